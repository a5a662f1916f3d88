// The household sheet: what the page sends, the checks in their order, the
// cuts and the resource merge, the station's own sheet, and the listing.
#include "partage_radio/foyers_radio.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::partage_radio {
namespace {

namespace pr = poste_radio;
constexpr std::uint64_t kInstantFiche = 1'800'000'000'000;

std::optional<std::pair<double, double>> ici() { return std::pair{48.85, 2.35}; }

PartageFoyer partage(std::string nom = "Les Martin") {
  PartageFoyer p;
  p.nom = std::move(nom);
  return p;
}

std::string refus_fiche(const Resultat<kavelo::radio::FoyerObjet>& r) { return r ? "" : r.error().texte(); }

TEST(FoyersRadio, ThePagesRecordReadsAsObjectOrArray) {
  auto o = lire_partage_foyer(Json::parse(
      R"({"nom":"N","position":true,"membres":[{"prenom":"Ana","categorie":"adulte"},["Léo","enfant",2015]],"ressources":[{"code":"eau","valeur":20}],"autre":1})"));
  ASSERT_TRUE(o) << o.error().texte();
  EXPECT_TRUE(o->position);
  ASSERT_EQ(o->membres.size(), 2U);
  EXPECT_FALSE(o->membres[0].annee_naissance);
  EXPECT_EQ(o->membres[1].annee_naissance, std::optional<std::uint16_t>(2015));
  EXPECT_TRUE(lire_partage_foyer(Json::parse(R"(["N",false,[],[]])")));
  for (const char* mauvais : {R"({"nom":"N","position":true,"membres":[]})", R"({"nom":"N","position":"oui","membres":[],"ressources":[]})",
                              R"({"nom":"N","position":false,"membres":[{"prenom":"A","categorie":"adulte","annee_naissance":70000}],"ressources":[]})",
                              R"({"nom":"N","position":false,"membres":[],"ressources":[{"code":"eau","valeur":-1}]})"}) {
    EXPECT_FALSE(lire_partage_foyer(Json::parse(mauvais))) << mauvais;
  }
}

TEST(FoyersRadio, ChecksCutsAndTheResourceMerge) {
  auto p = partage("  " + std::string(70, 'n'));
  p.membres = {{std::string(30, 'p'), "bebe", 0}, {" Ana ", "animal", std::nullopt}};
  p.ressources = {{"eau", 20}, {"eau", 5}, {"puits", 1}, {"energie", 3}};
  auto f = fiche_foyer(p, "Renard", nullptr, kInstantFiche);
  ASSERT_TRUE(f) << refus_fiche(f);
  EXPECT_EQ(f->nom, std::string(60, 'n') + "…");
  EXPECT_EQ(f->membres[0].prenom, std::string(24, 'p') + "…");
  EXPECT_EQ(f->membres[0].categorie, 2);
  EXPECT_EQ(f->membres[1].prenom, "Ana");
  EXPECT_EQ(f->ressources, (std::vector<kavelo::radio::RessourceFoyer>{{1, 5}, {5, 3}, {10, 1}}));
  EXPECT_FALSE(f->position);  // not asked: none looked up, even with no position known
  EXPECT_EQ(f->le_min, kInstantFiche / 60'000);

  EXPECT_EQ(fiche_foyer(partage(" "), " Renard ", nullptr, 0)->nom, "Renard");
  EXPECT_EQ(refus_fiche(fiche_foyer(partage(" "), "  ", nullptr, 0)),
            "Donnez un nom au foyer, ou un indicatif au poste dans Paramètres, Messagerie.");
  auto seize = partage();
  seize.membres.assign(16, {"a", "adulte", std::nullopt});
  EXPECT_TRUE(fiche_foyer(seize, "", nullptr, 0));
  seize.membres.push_back({"a", "adulte", std::nullopt});
  EXPECT_EQ(refus_fiche(fiche_foyer(seize, "", nullptr, 0)), "Une fiche de foyer compte au plus 16 membres.");
  auto position = partage();
  position.position = true;
  EXPECT_EQ(refus_fiche(fiche_foyer(position, "", [] { return std::optional<std::pair<double, double>>(); }, 0)),
            "Position inconnue : branchez un GPS ou renseignez-la dans Paramètres, Messagerie.");
  EXPECT_EQ(refus_fiche(fiche_foyer(position, "", [] { return std::optional(std::pair{91.0, 2.0}); }, 0)),
            "Coordonnées hors limites : 91, 2");
  EXPECT_EQ(fiche_foyer(position, "", ici, 0)->position, (kavelo::radio::PointGeo{488'500'000, 23'500'000}));
  for (const char* c : {"Adulte", " adulte"}) {
    auto m = partage();
    m.membres = {{"a", c, std::nullopt}};
    EXPECT_EQ(refus_fiche(fiche_foyer(m, "", nullptr, 0)), std::string("catégorie de membre inconnue : ") + c);
  }
  auto r = partage();
  r.ressources = {{"Eau", 1}};
  EXPECT_EQ(refus_fiche(fiche_foyer(r, "", nullptr, 0)), "ressource inconnue : Eau");
}

TEST(FoyersRadio, TheOwnSheetComesFirstThenTheNewest) {
  pr::Poste poste;
  poste.table_objets.noeud = 0xA;
  const auto fiche = [](std::string nom, std::uint32_t le_min, std::uint16_t annee) {
    return kavelo::radio::FoyerObjet{std::move(nom), le_min, std::nullopt, {{"Ana", 0, annee}}, {{1, 20}}};
  };
  poste.table_objets.objets[5] = {5, 1, 0xB, fiche("Ancien", 10, 0)};
  poste.table_objets.objets[6] = {6, 1, 0xC, fiche("Récent", 20, 1990)};
  poste.table_objets.objets[9] = {9, 1, 0xA, fiche("Nous", 1, 0)};
  poste.suivi_objets[5] = {100, 0xB, false};
  poste.suivi_objets[6] = {100, 0xC, false};
  EXPECT_FALSE(fiche_propre(poste));  // a sheet without bookkeeping is nobody's
  poste.suivi_objets[9] = {100, 0, true};
  EXPECT_EQ(fiche_propre(poste), std::optional<std::uint64_t>(9));
  const Json v = Json::parse(ecrire_foyers_radio_json(poste));
  ASSERT_EQ(v.size(), 3U);
  EXPECT_EQ(v[0]["nom"], "Nous");
  EXPECT_EQ(v[0]["en_attente"], true);
  EXPECT_EQ(v[1]["nom"], "Récent");
  EXPECT_EQ(v[2]["nom"], "Ancien");
  EXPECT_EQ(v[2]["membres"][0]["annee_naissance"], nullptr);
  EXPECT_EQ(v[1]["membres"][0]["annee_naissance"], 1990);
  EXPECT_EQ(v[1]["ressources"][0]["code"], "eau");
  EXPECT_EQ(v[1]["le_ms"], 20 * 60'000);
  EXPECT_EQ(v[0]["position"], nullptr);
  EXPECT_EQ(v[0].begin().key(), "id");
}

}  // namespace
}  // namespace kavelo::moteur::partage_radio
