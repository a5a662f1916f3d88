// The household's needs through the bridge, after a restart: the members'
// daily lines and the coverage of a reserve that expires tomorrow, the
// autonomy from the same needs, and the figures of a British household.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendrier/dates.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

using test::id_de;
using test::PontFoyer;

std::string jour(int decalage) {
  return moteur::date_depuis_jours(moteur::aujourdhui_en_jours() + decalage);
}

int annee() {
  return std::stoi(jour(0).substr(0, 4));
}

TEST(PontBesoins, NeedsCoverageAndAutonomyOfTheSavedHouseholdAfterARestart) {
  test::DossierTemporaire racine;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
    for (const auto& [prenom, age] : {std::pair{"Alix", 30}, std::pair{"Noé", 40}}) {
      const Json membre = {{"id", nullptr},
                           {"prenom", prenom},
                           {"categorie", "adulte"},
                           {"annee_naissance", annee() - age},
                           {"poids_kg", nullptr},
                           {"traitements", ""},
                           {"allergies", ""},
                           {"notes", ""},
                           {"sac_verifie_le", nullptr}};
      EXPECT_GT(id_de(pont.appeler("enregistrer_membre", Json{{"membre", membre}}.dump())), 0);
    }
    const Json eau = {{"id", nullptr},
                      {"categorie", "eau"},
                      {"nom", "Bidons"},
                      {"quantite", 10},
                      {"unite", "L"},
                      {"emplacement", "Cellier"},
                      {"peremption", jour(1)},
                      {"litres_par_unite", nullptr},
                      {"kcal_par_unite", nullptr}};
    EXPECT_GT(id_de(pont.appeler("enregistrer_article_stock", Json{{"article", eau}}.dump())), 0);
    EXPECT_EQ(pont.arreter(), 0);
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json b = Json::parse(pont.appeler("besoins_foyer", R"({"jours":3})"));
  ASSERT_EQ(b["membres"].size(), 2u);
  std::vector<std::string> lignes;
  for (const Json& m : b["membres"]) {
    lignes.push_back(m["prenom"].get<std::string>() + " " + m["hypothese_eau"].get<std::string>() +
                     " " + m["hypothese_kcal"].get<std::string>() + " " +
                     std::to_string(m["kcal_par_jour"].get<int>()));
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"Alix eau-personne kcal-30 2269",
                                              "Noé eau-personne kcal-40 2221"}));
  // 4 L a day over 3 days; the 10 L can be drunk today and tomorrow only.
  const Json& e = b["eau"];
  EXPECT_EQ(e["besoin"], 12.0);
  EXPECT_EQ(e["en_stock"], 10.0);
  EXPECT_EQ(e["utile"], 8.0);
  EXPECT_EQ(e["perdu"], 2.0);
  EXPECT_EQ(e["manque"], 4.0);
  EXPECT_EQ(e["jours_couverts"], 2.0);
  EXPECT_EQ(b["echeance"], jour(3));

  const Json a = Json::parse(pont.appeler("autonomie", "{}"));
  EXPECT_EQ(a["personnes"], 2);
  EXPECT_EQ(a["litres_eau_par_jour"], 4.0);
  EXPECT_EQ(a["kcal_par_jour"], 2269.0 + 2221.0);
  EXPECT_EQ(a["jours_eau"], 2.0);

  pont.appeler("choisir_territoire", R"({"id":"uk"})");
  const Json uk = Json::parse(pont.appeler("besoins_foyer", R"({"jours":3})"));
  EXPECT_TRUE(uk["nourriture"]["par_jour"] == 0.0);
  for (const Json& m : uk["membres"]) EXPECT_TRUE(m["kcal_par_jour"].is_null());
  std::vector<std::string> cles;
  for (const Json& h : uk["hypotheses"]) cles.push_back(h["cle"]);
  EXPECT_EQ(cles, (std::vector<std::string>{"eau-personne", "nourriture-jours", "rotation"}));
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
