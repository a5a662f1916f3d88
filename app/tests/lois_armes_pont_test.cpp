// The knife-law answer and the weapons review through the bridge, as the
// page reads them, after a restart.
#include <gtest/gtest.h>

#include <string>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

using test::id_de;
using test::PontFoyer;

constexpr const char* kAvertissement =
    "This is information, not legal advice. Kavelo quotes the law in force as published on "
    "legislation.gov.uk on the date shown, without review by a lawyer; byelaws and other local "
    "rules are not included. Check with the authority named, or take legal advice, before relying "
    "on it.";

TEST(PontLois, TheKnifeLawFollowsTheTerritoryAndTheNation) {
  test::DossierTemporaire racine;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    EXPECT_EQ(pont.appeler("loi_objets_tranchants", "{}"), "null");
    pont.appeler("choisir_territoire", R"({"id":"us","etat":"CA"})");
    EXPECT_EQ(pont.appeler("loi_objets_tranchants", "{}"), "null");
    pont.appeler("choisir_territoire", R"({"id":"uk","etat":null})");
    EXPECT_EQ(pont.appeler("loi_objets_tranchants", "{}"),
              std::string(R"({"nation":null,"nation_a_choisir":true,"avertissement":")") +
                  kAvertissement + R"(","sujets":[]})");
    pont.appeler("choisir_territoire", R"({"id":"uk","etat":"wls"})");
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json r = Json::parse(pont.appeler("loi_objets_tranchants", "{}"));
  EXPECT_EQ(r["nation"], "WLS");
  EXPECT_EQ(r["nation_a_choisir"], false);
  ASSERT_EQ(r["sujets"].size(), 1u);
  const Json& s = r["sujets"][0];
  std::vector<std::string> cles;
  for (const auto& [cle, v] : s.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"juridiction", "nom", "theme", "pratique", "fiche",
                                            "absence", "a_reverifier", "a_revoir", "agence"}));
  EXPECT_EQ(s["theme"], "couteaux_port");
  // The shipped England and Wales text covers the theme.
  EXPECT_EQ(s["juridiction"], "EAW");
  EXPECT_EQ(s["nom"], "England and Wales");
  ASSERT_TRUE(s["fiche"].is_object());
  EXPECT_FALSE(s["fiche"].contains("a_reverifier"));
  EXPECT_FALSE(s["fiche"].contains("adresses"));
  const Json& a = s["fiche"]["articles"].at(0);
  EXPECT_EQ(a["reference"], "Criminal Justice Act 1988, s 139");
  EXPECT_TRUE(a["url"].get<std::string>().starts_with("https://www.legislation.gov.uk/"));
  EXPECT_FALSE(a.contains("url_lecture"));
  EXPECT_TRUE(s["absence"].is_null());
}

Json article(const char* categorie, const char* nom, double quantite, const char* unite) {
  return {{"id", nullptr},          {"categorie", categorie}, {"nom", nom},
          {"quantite", quantite},   {"unite", unite},         {"emplacement", ""},
          {"peremption", nullptr},  {"litres_par_unite", nullptr}, {"kcal_par_unite", nullptr}};
}

TEST(PontArmes, DetailsAreCheckedSavedAndReviewedAfterARestart) {
  test::DossierTemporaire racine;
  std::int64_t fusil = 0, cartouches = 0, eau = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    fusil = id_de(pont.appeler("enregistrer_article_stock",
                               Json{{"article", article("armes", "Pistolets", 2, "u")}}.dump()));
    cartouches = id_de(pont.appeler(
        "enregistrer_article_stock",
        Json{{"article", article("munitions", "9 mm", 2001, "cartouche")}}.dump()));
    eau = id_de(pont.appeler("enregistrer_article_stock",
                             Json{{"article", article("eau", "Bidon", 5, "L")}}.dump()));
    // The status and the refusal's text, which the bridge sends as a JSON string.
    const auto texte = [&](const std::string& corps) {
      const auto [statut, reponse] = pont.essayer("enregistrer_details_arme", corps);
      const Json lu = Json::parse(reponse, nullptr, false);
      return std::pair<int, std::string>{statut, lu.is_string() ? lu.get<std::string>() : reponse};
    };
    const auto refus = [&](const Json& details) { return texte(Json{{"details", details}}.dump()); };
    EXPECT_EQ(refus({{"article_id", fusil}, {"classement", "a"}, {"type_arme", "fusil"}}),
              (std::pair<int, std::string>{400, "classement inconnu : « a »"}));
    EXPECT_EQ(refus({{"article_id", fusil}, {"conservation", "libre"}}),
              (std::pair<int, std::string>{400, "rangement inconnu : « libre »"}));
    EXPECT_EQ(refus({{"article_id", eau}}),
              (std::pair<int, std::string>{400, "Cet article n'est ni une arme ni des munitions."}));
    EXPECT_EQ(refus({{"article_id", 999}}).second, "Cet article n'est ni une arme ni des munitions.");
    EXPECT_NE(refus({{"classement", "B"}}).second.find("missing field `article_id`"),
              std::string::npos);
    EXPECT_NE(texte(R"({"details":{"article_id":1,"article_id":2}})").second.find("duplicate"),
              std::string::npos);
    pont.appeler("definir_langue", R"({"langue":"en"})");
    EXPECT_EQ(refus({{"article_id", eau}}).second, "This item is neither a weapon nor ammunition.");
    pont.appeler("definir_langue", R"({"langue":"fr"})");
    EXPECT_EQ(Json::parse(pont.appeler("bilan_armes", "{}"))["details"].size(), 0u);

    EXPECT_EQ(pont.appeler("enregistrer_details_arme",
                           Json{{"details", {{"article_id", fusil}, {"classement", "B"},
                                             {"type_arme", "poing"}, {"conservation", "aucune"},
                                             {"dechargee", true}}}}.dump()),
              "null");
    // Saving again replaces the row.
    pont.appeler("enregistrer_details_arme",
                 Json{{"details", {{"article_id", fusil}, {"classement", "B"}, {"type_arme", "poing"},
                                   {"conservation", "coffre"}, {"dechargee", true}}}}.dump());
    pont.appeler("enregistrer_details_arme",
                 Json{{"details", Json::array({cartouches, "B", "", "coffre-a-part"})}}.dump());
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  Json b = Json::parse(pont.appeler("bilan_armes", "{}"));
  EXPECT_EQ(b["armes"], 2.0);
  EXPECT_EQ(b["munitions"], 1);
  EXPECT_EQ(b["coffre_place"], false);
  ASSERT_EQ(b["details"].size(), 2u);
  EXPECT_EQ(b["details"][0]["article_id"], fusil);
  EXPECT_EQ(b["details"][0]["conservation"], "coffre");
  EXPECT_EQ(b["details"][1]["article_id"], cartouches);
  EXPECT_TRUE(b["details"][1]["dechargee"].is_null());
  ASSERT_EQ(b["recommandations"].size(), 2u);
  const Json& plafond = b["recommandations"][0];
  EXPECT_EQ(plafond["cle"], "munitions-plafond");
  EXPECT_EQ(plafond["texte"],
            "2001 cartouches de catégorie B pour 2 arme(s) de cette catégorie : la loi limite la "
            "détention à 1 000 munitions par arme.");
  EXPECT_EQ(plafond["valeurs"].dump(), R"({"armes":2,"n":2001})");
  const Json& coffre = b["recommandations"][1];
  EXPECT_EQ(coffre["cle"], "coffre-a-placer");
  EXPECT_EQ(coffre["niveau"], "prioritaire");
  EXPECT_EQ(coffre["source"]["article"], "R314-3");
  EXPECT_EQ(coffre["action"]["genre"], "lieu");
  EXPECT_EQ(coffre["valeurs"].dump(), R"({"noms":["Pistolets","9 mm"]})");

  // A safe on the plan of a secondary place.
  const Json chalet = {{"nom", "Chalet"}, {"role", "secondaire"}, {"commune", "Tulle"},
                       {"logement", "maison"}, {"etage", 0}, {"espace_refuge", false},
                       {"chauffage_combustion", false}, {"groupe_electrogene", false},
                       {"expositions", Json::array()}, {"notes", ""},
                 {"pieces", Json::array({{{"niveau", 0}, {"usage", "cave"}, {"uid", "c"},
                                          {"equipements", Json::array({"coffre-armes"})}}})}};
  const auto enregistre = pont.essayer("enregistrer_habitation", Json{{"habitation", chalet}}.dump());
  ASSERT_EQ(enregistre.first, 200) << enregistre.second;
  b = Json::parse(pont.appeler("bilan_armes", "{}"));
  EXPECT_EQ(b["coffre_place"], true);
  ASSERT_EQ(b["recommandations"].size(), 1u);
  EXPECT_EQ(b["recommandations"][0]["cle"], "munitions-plafond");

  // An article moved to water keeps its row out of the review; deleting one deletes its row.
  pont.appeler("enregistrer_article_stock",
               Json{{"article", [&] {
                      Json a = article("eau", "Pistolets", 2, "u");
                      a["id"] = fusil;
                      return a;
                    }()}}.dump());
  b = Json::parse(pont.appeler("bilan_armes", "{}"));
  ASSERT_EQ(b["details"].size(), 1u);
  EXPECT_EQ(b["details"][0]["article_id"], cartouches);
  pont.appeler("supprimer_article_stock", Json{{"id", cartouches}}.dump());
  EXPECT_EQ(Json::parse(pont.appeler("bilan_armes", "{}"))["details"].size(), 0u);
}

}  // namespace
}  // namespace kavelo
