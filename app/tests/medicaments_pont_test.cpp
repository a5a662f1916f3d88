// The medicine rotation and the resource simulation through the bridge, on
// a household saved and read back after a restart.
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

Json article(const char* categorie, const char* nom, double quantite, const char* unite,
             const char* emplacement, Json peremption = nullptr) {
  return {{"id", nullptr},
          {"categorie", categorie},
          {"nom", nom},
          {"quantite", quantite},
          {"unite", unite},
          {"emplacement", emplacement},
          {"peremption", std::move(peremption)},
          {"litres_par_unite", nullptr},
          {"kcal_par_unite", nullptr}};
}

std::int64_t enregistrer(PontFoyer& pont, const Json& a) {
  return id_de(pont.appeler("enregistrer_article_stock", Json{{"article", a}}.dump()));
}

TEST(PontMedicaments, RotationDuFoyerApresRedemarrage) {
  test::DossierTemporaire racine;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
    const Json membre = {{"id", nullptr},
                         {"prenom", "Alix"},
                         {"categorie", "adulte"},
                         {"annee_naissance", 1990},
                         {"poids_kg", nullptr},
                         {"traitements", "Paracétamol matin et soir"},
                         {"allergies", ""},
                         {"notes", ""},
                         {"sac_verifie_le", nullptr}};
    EXPECT_GT(id_de(pont.appeler("enregistrer_membre", Json{{"membre", membre}}.dump())), 0);
    enregistrer(pont, article("medicaments", "Paracétamol", 10, "comprimés", "salle de bain", jour(60)));
    const std::int64_t dix = enregistrer(
        pont, article("medicaments", "paracetamol", 10, "comprimés", "salle de bain", jour(10)));
    enregistrer(pont, article("medicaments", "PARACÉTAMOL", 0, "comprimés", "salle de bain", jour(5)));
    enregistrer(pont, article("medicaments", "Ibuprofène", 6, "comprimés", "salle de bain", jour(-1)));
    EXPECT_EQ(pont.appeler("consommer", Json{{"id", dix}, {"quantite", 2}}.dump()), "null");
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json r = Json::parse(pont.appeler("rotation_medicaments", "{}"));
  EXPECT_EQ(r["aujourd_hui"], jour(0));
  ASSERT_EQ(r["medicaments"].size(), 4u);
  std::vector<std::string> ordre;
  for (const Json& l : r["medicaments"]) ordre.push_back(l["article"]["nom"]);
  EXPECT_EQ(ordre, (std::vector<std::string>{"Ibuprofène", "PARACÉTAMOL", "paracetamol",
                                             "Paracétamol"}));
  const Json& perime = r["medicaments"][0];
  EXPECT_EQ(perime["perime"], true);
  EXPECT_EQ(perime["rang"], 0);
  const Json& dix = r["medicaments"][2];
  EXPECT_EQ(dix["article"]["quantite"], 8.0);
  EXPECT_EQ(dix["consomme"], 2.0);
  EXPECT_EQ(dix["jours_observes"], 1);
  EXPECT_EQ(dix["par_jour"], 2.0);
  EXPECT_EQ(dix["epuisement"], jour(4));
  EXPECT_EQ(dix["en_premier"], true);
  EXPECT_EQ(dix["meme_nom"], 3);
  EXPECT_EQ(dix["pour"], Json::parse(R"(["Alix"])"));
  EXPECT_EQ(dix["inventaire"], nullptr);
  EXPECT_EQ(r["medicaments"][3]["rang"], 2);
  EXPECT_EQ(r["traitements"], Json::parse(R"([{"prenom":"Alix","traitement":"Paracétamol matin et soir","articles":["paracetamol","Paracétamol"]}])"));
  EXPECT_EQ(r["source_reserve"], Json::parse(R"({"document":"kavelo-preparation","libelle":"Kavelo, fiches de préparation","page":5,"article":null})"));
  ASSERT_EQ(r["hypotheses"].size(), 3u);
  EXPECT_EQ(r["hypotheses"][0]["cle"], "rotation");
}

TEST(PontMedicaments, SimulationSelonLeLieu) {
  test::DossierTemporaire racine;
  std::int64_t chalet = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    Json place = {{"nom", "Maison"},
                  {"role", "principal"},
                  {"commune", "Brive"},
                  {"expositions", Json::array()},
                  {"notes", ""},
                  {"logement", "maison"},
                  {"etage", 0},
                  {"espace_refuge", false},
                  {"chauffage_combustion", false},
                  {"groupe_electrogene", false},
                  {"pieces", Json::array()}};
    EXPECT_GT(id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump())), 0);
    place["nom"] = "Chalet";
    place["role"] = "secondaire";
    chalet = id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
    EXPECT_GT(chalet, 0);
    enregistrer(pont, article("divers", "Lampe frontale", 1, "", "cave"));
    enregistrer(pont, article("eau", "Eau", 6, "L", "cellier"));
    enregistrer(pont, article("eau", "Eau du chalet", 10, "L", "chalet, garage"));
    EXPECT_EQ(pont.arreter(), 0);
  }
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  auto simuler = [&](const Json& args) {
    return Json::parse(pont.appeler("ressources_simulation", args.dump()));
  };
  auto lampe = [](const Json& s) { return s["equipements"][0]["dans_stock"].get<bool>(); };

  const Json d = simuler({{"lieu", "domicile"}, {"jours", 3}});
  EXPECT_EQ(d["besoins"]["eau"]["en_stock"], 6.0);
  EXPECT_EQ(d["articles_sur_place"], 2);
  EXPECT_TRUE(lampe(d));
  EXPECT_EQ(d["eau_sacs"], 0.0);
  std::vector<std::string> cles;
  for (const Json& e : d["equipements"]) cles.push_back(e["cle"]);
  EXPECT_EQ(cles, (std::vector<std::string>{"lampe", "piles", "radio", "batterie_externe", "chaud",
                                            "calfeutrage", "masque", "iode",
                                            "aliments_sans_cuisson", "sifflet", "desinfection_eau",
                                            "rechaud"}));

  const Json r = simuler({{"lieu", "refuge"}, {"refugeId", chalet}, {"jours", 3}});
  EXPECT_EQ(r["besoins"]["eau"]["en_stock"], 10.0);
  EXPECT_EQ(r["articles_sur_place"], 1);
  EXPECT_FALSE(lampe(r));

  const Json c = simuler({{"lieu", "chemin"}, {"refugeId", nullptr}, {"jours", 3}});
  EXPECT_EQ(c["articles_sur_place"], 0);
  EXPECT_EQ(c["besoins"]["eau"]["en_stock"], 0.0);
  EXPECT_FALSE(lampe(c));

  auto refus = [&](const Json& args) {
    const auto [statut, corps] = pont.essayer("ressources_simulation", args.dump());
    EXPECT_EQ(statut, 400) << corps;
    return statut == 400 ? Json::parse(corps).get<std::string>() : corps;
  };
  EXPECT_EQ(refus({{"lieu", "refuge"}, {"jours", 3}}), "Lieu introuvable.");
  EXPECT_EQ(refus({{"lieu", "domicile"}, {"jours", 0}}),
            "La durée doit être un nombre de jours positif.");
  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(refus({{"lieu", "refuge"}, {"jours", 3}}), "Place not found.");
  EXPECT_EQ(refus({{"lieu", "Domicile"}, {"jours", 3}}), "Unknown place: Domicile.");
}

}  // namespace
}  // namespace kavelo
