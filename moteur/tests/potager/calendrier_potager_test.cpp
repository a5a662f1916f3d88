#include "potager/calendrier_potager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dossier_temporaire.hpp"
#include "table_reference.hpp"

namespace kavelo::moteur {
namespace {

const LegumePotager* legume(const BasePotager& b, std::string_view nom) {
  for (const LegumePotager& l : b.legumes)
    if (l.nom == nom) return &l;
  return nullptr;
}

std::vector<std::string> periodes(const Json& liste, std::string_view nom, bool abri) {
  for (const Json& c : liste)
    if (c["legume"] == nom && c["abri"] == abri) return c["periodes"];
  return {};
}

TEST(BasePotager, ContenuLivre) {
  const BasePotager& b = (*base_potager().value());
  EXPECT_EQ(b.legumes.size(), 71u);
  std::size_t cycles = 0, abri = 0, plantation = 0, non_precisee = 0, semis = 0;
  for (const LegumePotager& l : b.legumes)
    for (const CyclePotager& c : l.cycles) {
      ++cycles;
      abri += c.abri;
      plantation += c.implantation == "plantation";
      non_precisee += c.implantation == "non précisée";
      semis += c.implantation == "semis";
    }
  EXPECT_EQ(cycles, 516u);
  EXPECT_EQ(abri, 185u);
  EXPECT_EQ(plantation, 257u);
  EXPECT_EQ(non_precisee, 173u);
  EXPECT_EQ(semis, 86u);
  for (const auto& [nom, section] : std::vector<std::pair<std::string, std::int64_t>>{
           {"Ail conservation", 2}, {"Chou-fleur", 20}, {"Crosne", 30}, {"Radis frais", 64},
           {"Topinambour", 72}}) {
    ASSERT_NE(legume(b, nom), nullptr) << nom;
    EXPECT_EQ(legume(b, nom)->section, section) << nom;
  }
  EXPECT_EQ(legume(b, "Radis frais")->cycles.size(), 42u);
  EXPECT_EQ(legume(b, "Ail conservation")->famille, "Alliacées");
  bool chou_fleur_sur_l_annee_suivante = false;
  for (const CyclePotager& c : legume(b, "Chou-fleur")->cycles)
    chou_fleur_sur_l_annee_suivante |= c.semaines_recolte == std::array<std::uint32_t, 2>{53, 104};
  EXPECT_TRUE(chou_fleur_sur_l_annee_suivante);
  EXPECT_EQ(legume(b, "Topinambour")->cycles[0].semaines_recolte,
            (std::array<std::uint32_t, 2>{42, 66}));
}

TEST(BasePotager, Lecture) {
  const struct {
    const char* texte;
    bool lu;
  } cas[] = {
      {R"({"extrait_le":"x","version":"1","legumes":[]} )", true},
      {R"({"extrait_le":"x","version":"1","legumes":[],"autre":1,"doi":null})", true},
      {R"({"extrait_le":"x","version":"1","legumes":[]} x)", false},
      {R"({"version":"1","legumes":[]})", false},
      {R"({"extrait_le":"x","version":"1","legumes":[{"nom":"A","famille":"F","cycles":[],"section":2}]})",
       true},
      {R"({"extrait_le":"x","version":"1","legumes":[{"nom":"A","famille":"F","cycles":[{"abri":true,"implantation":"semis","semaines_implantation":[1,2,3],"semaines_recolte":[4,5],"ligne":""}],"section":2}]})",
       false},
      {R"({"extrait_le":"x","version":"1","legumes":[{"nom":"A","famille":"F","cycles":[{"abri":true,"implantation":"semis","semaines_implantation":[-1,2],"semaines_recolte":[4,5],"ligne":""}],"section":2}]})",
       false},
      {R"({"extrait_le":"x","version":"1","legumes":[{"nom":"A","famille":"F","cycles":[{"abri":true,"implantation":"semis","semaines_implantation":[1,4294967296],"semaines_recolte":[4,5],"ligne":""}],"section":2}]})",
       false},
  };
  for (const auto& c : cas) EXPECT_EQ(lire_base_potager(c.texte).has_value(), c.lu) << c.texte;
}

// The generator rebuilds the shipped file byte for byte from the public data.
TEST(BasePotager, GenerateurReproduitLeFichier) {
  const char* source = std::getenv("KAVELO_SOURCE");
  if (source == nullptr) GTEST_SKIP() << "KAVELO_SOURCE absent";
  const std::filesystem::path racine(source);
  std::filesystem::path publique;
  for (const char* c : {"../shared/data/garden/itp-inrae-mesclun-v1.1.json",
                        "../../shared/data/garden/itp-inrae-mesclun-v1.1.json"})
    if (std::filesystem::exists(racine / c)) publique = racine / c;
  if (publique.empty()) GTEST_SKIP() << "public transcription not on this machine";
  test::DossierTemporaire dossier;
  const auto sortie = dossier.chemin() / "base.json";
  const std::string commande = "python3 '" + (racine / "scripts/potager/generer.py").string() +
                               "' base '" + publique.string() + "' '" + sortie.string() + "'";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  const auto lire = [](const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  };
  EXPECT_EQ(lire(sortie), lire(racine / "moteur/donnees/sources/potager/pepiniere-mesclun.json"));
}

TEST(CalendrierPotager, LibellesDePeriode) {
  const struct {
    std::uint32_t a, b;
    const char* texte;
  } cas[] = {
      {3, 7, "semaines 3 à 7 (janvier à février)"},
      {9, 9, "semaine 9 (février à mars)"},
      {40, 42, "semaines 40 à 42 (octobre)"},
      {44, 70, "semaines 44 à 18 de l'année suivante (octobre à mai)"},
      {50, 55, "semaines 50 à 3 de l'année suivante (décembre à janvier)"},
      {53, 104, "semaines 53 à 52 de l'année suivante (janvier à décembre)"},
      {42, 66, "semaines 42 à 14 de l'année suivante (octobre à avril)"},
  };
  for (const auto& c : cas) EXPECT_EQ(libelle_periode(c.a, c.b), c.texte);
}

TEST(CalendrierPotager, SemainesEtMois) {
  const struct {
    std::uint32_t a, b;
    std::vector<int> mois;
  } cas[] = {
      {39, 39, {9}},
      {40, 40, {10}},
      {13, 13, {3, 4}},
      {44, 70, {1, 2, 3, 4, 5, 10, 11, 12}},
      {42, 14, {1, 2, 3, 4, 10, 11, 12}},  // last below first: the next year
      {53, 104, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& c : cas) {
    std::vector<int> touches;
    for (int m = 1; m <= 12; ++m)
      if (touche_le_mois(c.a, c.b, m)) touches.push_back(m);
    EXPECT_EQ(touches, c.mois) << c.a << "-" << c.b;
  }
}

TEST(CalendrierPotager, MarsNordOuest) {
  const struct {
    std::optional<bool> abri;
    std::size_t semer, planter, recolter;
  } cas[] = {{std::nullopt, 6, 32, 27}, {false, 4, 21, 9}, {true, 2, 11, 18}};
  for (const auto& c : cas) {
    auto r = calendrier_potager((*base_potager().value()), "nord-ouest", 3, c.abri);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)["semer"].size(), c.semer);
    EXPECT_EQ((*r)["planter"].size(), c.planter);
    EXPECT_EQ((*r)["recolter"].size(), c.recolter);
  }
  auto r = calendrier_potager("nord-ouest", 3, std::nullopt);
  ASSERT_TRUE(r);
  EXPECT_EQ(periodes((*r)["semer"], "Radis frais", false),
            (std::vector<std::string>{"semaine 10 (mars)", "semaine 11 (mars)", "semaine 12 (mars)",
                                      "semaine 13 (mars à avril)"}));
  EXPECT_EQ(periodes((*r)["semer"], "Radis frais", true),
            (std::vector<std::string>{"semaine 10 (mars)", "semaine 9 (février à mars)"}));
  EXPECT_EQ((*r)["libelle_mois"], "Mars");
  EXPECT_TRUE((*r)["message"].is_null());
  EXPECT_EQ((*r)["source"]["page"], 1);
  EXPECT_EQ((*r)["hypotheses"].size(), 1u);
  EXPECT_EQ((*r)["hypotheses"][0]["reference"], "choix de calcul de Kavelo");
  std::vector<std::string> cles;
  for (auto& [k, v] : r->items()) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<std::string>{"zone", "mois", "libelle_mois", "message", "semer",
                                            "planter", "recolter", "source", "hypotheses"}));
}

TEST(CalendrierPotager, GestesEtAbri) {
  // One vegetable, three kinds of cycle, two with the same range.
  BasePotager b{"d", "1", {}};
  b.legumes.push_back({"Essai", "F",
                       {{false, "non précisée", {10, 12}, {10, 12}, ""},
                        {false, "semis", {10, 12}, {20, 22}, ""},
                        {false, "semis", {10, 12}, {20, 22}, ""},
                        {true, "plantation", {10, 12}, {10, 12}, ""}},
                       std::nullopt,
                       2});
  EXPECT_EQ(cultures_du_mois(b, 3, std::nullopt, Geste::Semer).size(), 1u);
  EXPECT_EQ(cultures_du_mois(b, 3, std::nullopt, Geste::Semer)[0].periodes.size(), 1u);
  const auto planter = cultures_du_mois(b, 3, std::nullopt, Geste::Planter);
  ASSERT_EQ(planter.size(), 1u);
  EXPECT_TRUE(planter[0].abri);
  const auto recolter = cultures_du_mois(b, 3, std::nullopt, Geste::Recolter);
  ASSERT_EQ(recolter.size(), 2u);  // open field first, then sheltered
  EXPECT_FALSE(recolter[0].abri);
  EXPECT_TRUE(recolter[1].abri);
  EXPECT_EQ(cultures_du_mois(b, 3, false, Geste::Recolter).size(), 1u);
  EXPECT_TRUE(cultures_du_mois(b, 3, false, Geste::Planter).empty());
}

TEST(CalendrierPotager, ZonesEtErreurs) {
  for (const char* zone : {"Nord-Ouest", " nord-ouest", ""}) {
    auto r = calendrier_potager(zone, 13, std::nullopt);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), "zone climatique inconnue : " + std::string(zone));
  }
  for (std::uint64_t m : {0u, 13u}) {
    auto r = calendrier_potager("nord-ouest", m, std::nullopt);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), "mois invalide : " + std::to_string(m));
  }
  const std::string texte_a =
      "Aucune source ouverte et réutilisable ne donne de calendrier pour cette zone. Kavelo n'en "
      "affiche pas plutôt que de décaler celui du Nord-Ouest : ses dates ne valent pas ici.";
  for (const char* zone : {"sud", "nord-est", "montagne"}) {
    auto r = calendrier_potager(zone, 6, std::nullopt);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)["message"], texte_a);
    EXPECT_TRUE((*r)["semer"].empty() && (*r)["planter"].empty() && (*r)["recolter"].empty());
    EXPECT_TRUE((*r)["source"].is_null());
    EXPECT_TRUE((*r)["hypotheses"].empty());
  }
  const BasePotager vide{"d", "1", {}};
  auto r = calendrier_potager(vide, "nord-ouest", 3, std::nullopt);
  ASSERT_TRUE(r);
  EXPECT_EQ((*r)["message"],
            "La base Pépinière-Mesclun (INRAE, Licence Ouverte) couvre cette zone, mais ses "
            "données ne sont pas encore importées dans Kavelo (scripts/potager).");
  EXPECT_FALSE((*r)["zone"]["couverte"]);
  for (const Json& z : catalogue_potager(vide)["zones"]) EXPECT_FALSE(z["couverte"]);
}

TEST(CataloguePotager, Contenu) {
  const Json c = catalogue_potager((*base_potager().value()));
  EXPECT_EQ(c["legumes"], 71);
  EXPECT_EQ(c["cycles"], 516);
  EXPECT_EQ(c["version"], "1.1");
  EXPECT_EQ(c["extrait_le"], "2026-07-29");
  std::vector<std::string> couvertes;
  for (const Json& z : c["zones"])
    if (z["couverte"]) couvertes.push_back(z["id"]);
  EXPECT_EQ(couvertes, std::vector<std::string>{"nord-ouest"});
  EXPECT_EQ(c["mois"].size(), 12u);
  ASSERT_EQ(c["hypotheses"].size(), 5u);
  EXPECT_EQ(c["hypotheses"][1]["cle"], "portions-fruits-legumes");
  EXPECT_EQ(c["hypotheses"][1]["reference"],
            "Commission européenne, repères de consommation de fruits et légumes, section 3");
  for (int i : {0, 3, 4}) EXPECT_EQ(c["hypotheses"][i]["reference"], "choix de calcul de Kavelo");
}

// The five hypotheses, word for word, with their sources, excerpts and notes.
TEST(CataloguePotager, HypothesesConformesALaTableDeReference) {
  test_reference::Champs livres;
  test_reference::aplatir(
      Json{{"hypotheses", catalogue_potager((*base_potager().value()))["hypotheses"]}}, "", livres);
  const auto ecart = test_reference::premier_ecart(
      test_reference::lire_table_reference("potager/table_reference/potager.tsv"), livres);
  EXPECT_FALSE(ecart.has_value()) << *ecart;
}

TEST(HypothesePotager, References) {
  const struct {
    std::optional<ReferenceSource> source;
    const char* reference;
  } cas[] = {
      {ReferenceSource{"autre", "Doc", std::nullopt, std::nullopt}, "Doc"},
      {ReferenceSource{"kavelo-preparation", "Fiches", 12, std::nullopt}, "Fiches, fiche 12"},
      {ReferenceSource{"arrete-plantes-toxiques-2020", "Arrêté", 5, std::nullopt},
       "Arrêté, section 5"},
      {ReferenceSource{"nhs-poisoning", "NHS", 1, std::nullopt}, "NHS, p. 1"},
  };
  for (const auto& c : cas) {
    EntreeHypothese e{c.source, "x", "X", "", 1, std::nullopt, std::nullopt,
                      NatureHypothese::Sourcee};
    EXPECT_EQ(hypothese_potager(e).reference, c.reference);
  }
}

}  // namespace
}  // namespace kavelo::moteur
