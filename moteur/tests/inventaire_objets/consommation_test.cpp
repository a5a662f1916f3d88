#include "inventaire_objets/consommation.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "langue.hpp"
#include "lecture_record.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

struct Stock {
  std::string genre;
  double quantite;
  std::optional<double> remplissage = std::nullopt;
  std::optional<std::string> peremption = std::nullopt;
  std::string nom = "";
};

class Consommation : public FoyerObjets {
 protected:
  std::int64_t maison = lieu();

  std::int64_t poser(const Stock& s, std::int64_t habitation = 0) {
    auto r = base.preparer(
        "INSERT INTO objets (habitation_id, piece_uid, genre, nom, quantite, remplissage, "
        "peremption) VALUES (?1, 'cuisine', ?2, ?3, ?4, ?5, ?6)");
    EXPECT_TRUE(r);
    EXPECT_TRUE(r->lier(1, habitation ? habitation : maison)
                    .lier(2, s.genre)
                    .lier(3, s.nom)
                    .lier(4, s.quantite)
                    .lier(5, s.remplissage)
                    .lier(6, s.peremption)
                    .executer());
    return base.dernier_id();
  }
  // quantity|fill level|reason, as stored.
  std::string etat(std::int64_t id) {
    return test_foyer::liste(base,
                             "SELECT quantite || '|' || coalesce(remplissage, '-') || '|' "
                             "|| motif_retrait FROM objets WHERE id = " +
                                 std::to_string(id))
        .front();
  }
};

TEST_F(Consommation, PrendLePlusTotPerimeDAbord) {
  const struct {
    const char* nom;
    std::vector<Stock> stocks;
    std::string genre, demande;
    double quantite;
    // Per line: index of the object, amount taken, used up.
    std::vector<std::tuple<int, double, bool>> lignes;
    std::vector<std::string> apres;  // each object's state
    std::string refus;
  } cas[] = {
      {"vrac entamé",
       {{"aliments-secs", 3}},
       "aliments-secs",
       "",
       2.5,
       {{0, 2.5, false}},
       {"1.0|50.0|"},
       ""},
      {"vrac à 40 %",
       {{"aliments-secs", 2, 40}},
       "aliments-secs",
       "",
       1.4,
       {{0, 1.4, true}},
       {"2.0|40.0|consomme"},
       ""},
      {"eau", {{"eau", 3}}, "eau", "", 0.5, {{0, 0.5, false}}, {"2.5|-|"}, ""},
      {"péremption d'abord",
       {{"eau", 2, {}, "2030-06-01"}, {"eau", 2, {}, "2029-01-01"}},
       "eau",
       "",
       3,
       {{1, 2, true}, {0, 1, false}},
       {"1.0|-|", "2.0|-|consomme"},
       ""},
      {"même date par id, sans date après",
       {{"eau", 1}, {"eau", 1, {}, "2030-01-01"}, {"eau", 1, {}, "2030-01-01"}},
       "eau",
       "",
       2.5,
       {{1, 1, true}, {2, 1, true}, {0, 0.5, false}},
       {"0.5|-|", "1.0|-|consomme", "1.0|-|consomme"},
       ""},
      {"niveau 0 rencontré",
       {{"jerrican", 1, 0, "2020-01-01"}, {"jerrican", 2}},
       "jerrican",
       "",
       1,
       {{0, 0, true}, {1, 1, false}},
       {"1.0|0.0|consomme", "1.0|-|"},
       ""},
      {"à 1e-9 près",
       {{"eau", 1}},
       "eau",
       "",
       1.0000000005,
       {{0, 1, true}},
       {"1.0|-|consomme"},
       ""},
      {"trop demandé",
       {{"eau", 2.5}},
       "eau",
       "",
       3,
       {},
       {"2.5|-|"},
       "Il n'y en a que 2.5 dans ce lieu."},
      {"rien de tel", {}, "eau", "", 1, {}, {}, "Il n'y en a que 0 dans ce lieu."},
      {"zéro", {{"eau", 2}}, "eau", "", 0, {}, {"2.0|-|"}, "Quantité à prendre invalide."},
      {"négatif", {{"eau", 2}}, "eau", "", -1, {}, {"2.0|-|"}, "Quantité à prendre invalide."},
      {"libre par nom",
       {{"libre", 1, {}, {}, "lampe"}, {"libre", 1, {}, {}, "lampé"}},
       "libre",
       " Lampe ",
       1,
       {{0, 1, true}},
       {"1.0|-|consomme", "1.0|-|"},
       ""},
      {"le nom ne compte pas ailleurs",
       {{"bougies", 2, {}, {}, "Rouges"}},
       "bougies",
       "Bleues",
       1,
       {{0, 1, false}},
       {"1.0|-|"},
       ""},
  };
  for (const auto& c : cas) {
    sql("DELETE FROM objets");
    std::vector<std::int64_t> ids;
    for (const auto& s : c.stocks) ids.push_back(poser(s));
    auto r = appliquer_consommations_objets(base, maison, c.genre, c.demande, c.quantite);
    if (!c.refus.empty()) {
      ASSERT_FALSE(r) << c.nom;
      EXPECT_EQ(refus_de(r.error()).francais, c.refus) << c.nom;
    } else {
      ASSERT_TRUE(r) << c.nom << ": " << r.error().texte();
      ASSERT_EQ(r->size(), c.lignes.size()) << c.nom;
      for (std::size_t i = 0; i < r->size(); ++i) {
        const auto& [index, prise, epuise] = c.lignes[i];
        EXPECT_EQ((*r)[i].objet_id, ids[static_cast<std::size_t>(index)]) << c.nom;
        EXPECT_NEAR((*r)[i].quantite, prise, 1e-12) << c.nom;
        EXPECT_EQ((*r)[i].epuise, epuise) << c.nom;
      }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(etat(ids[i]), c.apres[i]) << c.nom;
  }
}

TEST_F(Consommation, ReponseEtMessagesTraduits) {
  const auto id = poser({"eau", 2.5, {}, "2031-01-01"});
  auto r = appliquer_consommations_objets(base, maison, "eau", "", 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(ecrire_consommations_objets(*r),
            "[{\"objet_id\":" + std::to_string(id) +
                ",\"piece_uid\":\"cuisine\",\"quantite\":1.0,\"peremption\":\"2031-01-01\","
                "\"epuise\":false}]");
  auto trop = appliquer_consommations_objets(base, maison, "eau", "", 3);
  ASSERT_FALSE(trop);
  EXPECT_EQ(refus_de(trop.error()).anglais, "There are only 1.5 in this place.");
  // A place that does not exist holds nothing, and says so that way.
  auto ailleurs = appliquer_consommations_objets(base, 999, "eau", "", 1);
  ASSERT_FALSE(ailleurs);
  EXPECT_EQ(refus_de(ailleurs.error()).francais, "Il n'y en a que 0 dans ce lieu.");
  EXPECT_TRUE(valeur(appliquer_consommations_objets(base, 999, "eau", "", 1e-10)).empty());
}

TEST_F(Consommation, PoserQuantiteGardeDesUnitesEntieresEnVrac) {
  const struct {
    std::string genre;
    double quantite;
    std::string attendu;
  } cas[] = {{"jerrican", 2.5, "3.0|50.0|"},
             {"jerrican", 3, "3.0|-|"},
             {"jerrican", 0.25, "1.0|25.0|"},
             {"eau", 2.5, "2.5|40.0|"}};
  for (const auto& c : cas) {
    const auto id = poser({c.genre, 9, 40});
    valeur(poser_quantite_objet(base, id, c.genre, c.quantite));
    EXPECT_EQ(etat(id), c.attendu) << c.genre << " " << c.quantite;
  }
}

class Reserves : public Consommation {
 protected:
  CaseInventaire eau{maison, "eau", ""};
  std::vector<std::string> journal() {
    return test_foyer::liste(base,
                             "SELECT genre || '|' || format || '|' || quantite || '|' || "
                             "(le = date('now')) FROM objets_consommations ORDER BY id");
  }
};

TEST_F(Reserves, PrendreEtRemettreSontJournalises) {
  const auto bouteilles = poser({"eau", 6});
  sql("UPDATE objets SET format = 'bouteille'");
  const auto lignes = valeur(consommer_reserve(base, eau, 1.5));
  ASSERT_EQ(lignes.size(), 1u);
  valeur(remettre_reserve(base, eau, 0.5));
  EXPECT_EQ(journal(), (std::vector<std::string>{"eau|bouteille|1.5|1", "eau|bouteille|-0.5|1"}));
  EXPECT_EQ(etat(bouteilles), "5.0|-|");
  // Another format of the genre is another slot.
  auto bidons = consommer_reserve(base, {maison, "eau", "bidon-5l"}, 1);
  ASSERT_FALSE(bidons);
  EXPECT_EQ(refus_de(bidons.error()).francais, "Il n'y en a que 0 dans ce lieu.");
}

TEST_F(Reserves, CaseRefusee) {
  const struct {
    CaseInventaire c;
    double quantite;
    std::string francais, anglais;
  } cas[] = {
      {{maison, "lampe-frontale", ""},
       0,
       "Cet objet ne se décompte pas.",
       "This item is not counted down."},
      {{maison, "eau", ""}, 0, "Quantité invalide.", "Invalid quantity."},
      {{maison, "eau", ""},
       std::numeric_limits<double>::infinity(),
       "Quantité invalide.",
       "Invalid quantity."},
      {{999, "eau", ""}, 1, "Lieu introuvable.", "Place not found."},
  };
  for (const auto& c : cas) {
    for (const bool remettre : {false, true}) {
      const auto refus = [&]() -> Refus {
        if (remettre) {
          auto r = remettre_reserve(base, c.c, c.quantite);
          return r ? Refus{} : refus_de(r.error());
        }
        auto r = consommer_reserve(base, c.c, c.quantite);
        return r ? Refus{} : refus_de(r.error());
      }();
      EXPECT_EQ(refus.francais, c.francais);
      EXPECT_EQ(refus.anglais, c.anglais);
    }
  }
  EXPECT_TRUE(journal().empty());
}

TEST_F(Reserves, RemettreRameneCeQueLaConsommationAEpuise) {
  const auto bidon = poser({"bouteille-gaz", 1, 50});
  const CaseInventaire bouteilles{maison, "bouteille-gaz", ""};
  valeur(consommer_reserve(base, bouteilles, 0.5));
  EXPECT_EQ(etat(bidon), "1.0|50.0|consomme");
  sql("UPDATE objets SET retire_le = date('now', '-1 day')");
  valeur(remettre_reserve(base, bouteilles, 2));
  EXPECT_EQ(etat(bidon), "2.0|-|");
  EXPECT_FALSE(valeur(lire_objet(base, bidon)).retire_le);

  // What was lost is not brought back.
  sql("UPDATE objets SET retire_le = '2024-01-01', motif_retrait = 'perdu'");
  auto r = remettre_reserve(base, bouteilles, 1);
  ASSERT_FALSE(r);
  EXPECT_EQ(refus_de(r.error()).francais, "Rien à remettre dans ce lieu.");
  EXPECT_EQ(refus_de(r.error()).anglais, "Nothing to put back in this place.");
  EXPECT_EQ(etat(bidon), "2.0|-|perdu");
}

TEST_F(Reserves, RemettreGardeLObjetRetireQuandLaLectureDuLieuEchoue) {
  const auto bidon = poser({"bouteille-gaz", 1});
  const CaseInventaire bouteilles{maison, "bouteille-gaz", ""};
  valeur(consommer_reserve(base, bouteilles, 1));
  // The room check meets a broken places table: the command fails whole.
  sql("ALTER TABLE habitations RENAME TO habitations_cassees");
  EXPECT_FALSE(annuler_retrait_objet(base, bidon));
  sql("ALTER TABLE habitations_cassees RENAME TO habitations");
  EXPECT_EQ(etat(bidon), "1.0|-|consomme");
  EXPECT_EQ(valeur(lire_objet(base, bidon)).piece_uid, "cuisine");
}

TEST(CaseInventaireLue, ObjetOuTableau) {
  const struct {
    const char* json;
    std::string attendu;
  } cas[] = {
      {R"({"habitation_id":3,"genre":"eau","format":"bouteille","x":1})", "3|eau|bouteille"},
      {R"({"habitation_id":3,"genre":"eau"})", "3|eau|"},
      {R"([3,"eau","bidon-5l"])", "3|eau|bidon-5l"},
      {R"({"habitation_id":3,"genre":"eau","format":null})", "!"},
      {R"({"habitation_id":3,"format":""})", "!"},
      {R"({"habitation_id":"3","genre":"eau"})", "!"},
  };
  for (const auto& c : cas) {
    auto r = lire_record<CaseInventaire>(Json::parse(c.json));
    EXPECT_EQ(r ? std::to_string(r->habitation_id) + "|" + r->genre + "|" + r->format : "!",
              c.attendu)
        << c.json;
  }
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
