// The group's shared objects through a real tembra_pont: sharing a point, a
// zone and a map element, the listing the page reads, confirming,
// contributing, withdrawing, and the base's water point on the simulation.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

using test::id_de;
using test::PontFoyer;

std::string refus_partage(const std::pair<int, std::string>& r) {
  EXPECT_EQ(r.first, 400) << r.second;
  return r.first == 400 ? Json::parse(r.second).get<std::string>() : std::string();
}

Json objet_nomme(const Json& objets, const std::string& nom) {
  for (const auto& o : objets) {
    if (o["nom"] == nom) return o;
  }
  return nullptr;
}

TEST(PontPartageRadio, PointsAndZonesAreSharedListedConfirmedCommentedAndWithdrawn) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("objets_radio", "{}"), "[]");

  const Json point = {{"nom", " Puits "}, {"note", "eau claire"}, {"categorie", "eau"}, {"latitude", 48.85},
                      {"longitude", 2.35}, {"infos", {{"horaires", "8h-20h"}, {"attributs", {"potable"}}}}};
  const std::string cle = Json::parse(pont.appeler("partager_point_radio", point.dump())).get<std::string>();
  Json remplace = point;
  remplace["remplace"] = cle;
  remplace["nom"] = "Puits du village";
  EXPECT_EQ(Json::parse(pont.appeler("partager_point_radio", remplace.dump())).get<std::string>(), cle);

  const std::string zone = Json::parse(pont.appeler("partager_zone_radio", Json{{"nom", "Crue"}, {"categorie", "danger"},
      {"sommets", {{48.8, 2.3}, {48.81, 2.3}, {48.81, 2.31}}}}.dump())).get<std::string>();
  EXPECT_NE(zone, cle);

  Json objets = Json::parse(pont.appeler("objets_radio", "{}"));
  ASSERT_EQ(objets.size(), 2U) << objets.dump();
  const Json puits = objet_nomme(objets, "Puits du village");
  ASSERT_FALSE(puits.is_null());
  EXPECT_EQ(puits["id"], cle);
  EXPECT_EQ(puits["forme"], "point");
  EXPECT_EQ(puits["categorie"], "eau");
  EXPECT_EQ(puits["coordonnees"], Json::parse("[[48.85,2.35]]"));
  EXPECT_EQ(puits["de"], 0);
  EXPECT_EQ(puits["en_attente"], true);
  EXPECT_EQ(puits["infos"]["horaires"], "8h-20h");
  EXPECT_EQ(puits["infos"]["attributs"], Json::parse(R"(["potable"])"));
  EXPECT_EQ(objet_nomme(objets, "Crue")["infos"], nullptr);
  EXPECT_EQ(objet_nomme(objets, "Crue")["signale_le_ms"], nullptr);

  // A confirmation with no text is enough; an observation needs something.
  const std::string contribution = Json::parse(pont.appeler("contribuer_objet_radio",
      Json{{"id", cle}, {"genre", "confirmation"}, {"texte", ""}}.dump())).get<std::string>();
  EXPECT_EQ(refus_partage(pont.essayer("contribuer_objet_radio",
                                       Json{{"id", cle}, {"genre", "observation"}, {"etat", "  "}, {"texte", ""}}.dump())),
            "Ajoutez un commentaire ou précisez un changement d'état.");
  objets = Json::parse(pont.appeler("objets_radio", "{}"));
  const Json avec = objet_nomme(objets, "Puits du village");
  ASSERT_EQ(avec["contributions"].size(), 1U);
  EXPECT_EQ(avec["contributions"][0]["id"], contribution);
  EXPECT_EQ(avec["contributions"][0]["etat"], nullptr);
  EXPECT_EQ(avec["confirme"], true);

  EXPECT_EQ(pont.appeler("confirmer_objet_radio", Json{{"id", "+" + cle}}.dump()), "null");
  EXPECT_EQ(refus_partage(pont.essayer("confirmer_objet_radio", Json{{"id", zone}}.dump())), "Point ou zone introuvable.");
  EXPECT_EQ(pont.appeler("retirer_objet_radio", Json{{"id", zone}}.dump()), "null");
  EXPECT_EQ(pont.appeler("retirer_objet_radio", Json{{"id", zone}}.dump()), "null");
  objets = Json::parse(pont.appeler("objets_radio", "{}"));
  EXPECT_EQ(objets.size(), 1U);

  struct Cas {
    const char* commande;
    Json arguments;
    std::string refus;
  };
  const std::vector<Cas> cas = {
      {"retirer_objet_radio", {{"id", "-1"}}, "Identifiant invalide : -1"},
      {"retirer_objet_radio", {{"id", ""}}, "Identifiant invalide : "},
      {"retirer_objet_radio", {{"id", "18446744073709551616"}}, "Identifiant invalide : 18446744073709551616"},
      {"retirer_objet_radio", {{"id", "77"}}, "Point ou zone introuvable."},
      {"partager_point_radio", {{"nom", "a"}, {"note", ""}, {"categorie", "eau"}, {"latitude", 1}, {"longitude", 2}, {"remplace", " 42"}},
       "Identifiant invalide :  42"},
      {"partager_point_radio", {{"nom", "a"}, {"note", ""}, {"categorie", "eau"}, {"latitude", 91}, {"longitude", -200.5}},
       "Coordonnées hors limites : 91, -200.5"},
      {"partager_zone_radio", {{"nom", "Z"}, {"categorie", "danger"}, {"sommets", {{95.0, 2.3}, {48, 2}, {48.1, 2}}}},
       "Coordonnées hors limites : 95, 2.3"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(refus_partage(pont.essayer(c.commande, c.arguments.dump())), c.refus) << c.commande << c.arguments.dump();
  }
  // A station whose library was never indexed cannot show cited passages, and creates no index.
  const auto index = racine.chemin() / "donnees" / "index" / "tembra.sqlite";
  ASSERT_FALSE(std::filesystem::exists(index));
  {
    EXPECT_EQ(refus_partage(pont.essayer("passages_radio", R"({"passages":[1,2],"empreinte":5})")),
              "La bibliothèque de ce poste n'est pas indexée : les passages cités ne peuvent pas être affichés.");
    EXPECT_FALSE(std::filesystem::exists(index));
  }
  // No radio group on this station: no household sheet.
  EXPECT_EQ(pont.appeler("foyers_radio", "{}"), "[]");
  EXPECT_EQ(refus_partage(pont.essayer("partager_foyer_radio",
                                       R"({"partage":{"nom":"Nous","position":false,"membres":[],"ressources":[]}})")),
            "Ce poste n'a pas de groupe : créez-en un ou rejoignez-en un dans Paramètres, Messagerie.");
  // A pair of three numbers is the argument reader's refusal.
  EXPECT_EQ(pont.essayer("partager_zone_radio", Json{{"nom", "Z"}, {"categorie", "x"},
                                                     {"sommets", {{1, 2, 3}, {1, 2}, {1, 3}}}}.dump()).first, 400);
}

TEST(PontPartageRadio, AMapElementIsLinkedToItsObjectAndUnlinkedOnWithdrawal) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const std::string element =
      R"({"genre":"point","nom":"Abri","notes":"","couleur":"#e03131","categorie":"abri","geometrie":"{\"type\":\"Point\",\"coordinates\":[2.35,48.85]}"})";
  const auto id = id_de(pont.appeler("enregistrer_element_carte", R"({"element":)" + element + "}"));

  const std::string local = "local:" + std::to_string(id);
  EXPECT_EQ(pont.appeler("abonner_spot", Json{{"cleSpot", local}, {"nom", "Abri"}, {"categorie", "abri"}}.dump()), "null");
  const std::string cle = Json::parse(pont.appeler("partager_element_carte", Json{{"id", id}}.dump())).get<std::string>();
  EXPECT_EQ(Json::parse(pont.appeler("abonnements_spots", "{}"))[0]["cle_spot"], "radio:" + cle);
  EXPECT_EQ(Json::parse(pont.appeler("partager_element_carte", Json{{"id", id}}.dump())).get<std::string>(), cle);
  const Json elements = Json::parse(pont.appeler("elements_carte", "{}"));
  ASSERT_EQ(elements.size(), 1U);
  EXPECT_EQ(elements[0]["objet_radio"], cle);
  EXPECT_EQ(Json::parse(pont.appeler("objets_radio", "{}"))[0]["categorie"], "abri");

  EXPECT_EQ(pont.appeler("retirer_partage_element_carte", Json{{"id", id}}.dump()), "null");
  EXPECT_EQ(Json::parse(pont.appeler("elements_carte", "{}"))[0]["objet_radio"], nullptr);
  EXPECT_EQ(pont.appeler("objets_radio", "{}"), "[]");
  // The subscription made before sharing is back under the element's own key.
  EXPECT_EQ(Json::parse(pont.appeler("abonnements_spots", "{}"))[0]["cle_spot"], local);
  EXPECT_EQ(pont.appeler("retirer_partage_element_carte", Json{{"id", id}}.dump()), "null");
  EXPECT_EQ(refus_partage(pont.essayer("partager_element_carte", R"({"id":999})")), "élément de carte 999 introuvable");

  const std::string multi =
      R"({"genre":"zone","nom":"M","notes":"","couleur":"#e03131","geometrie":"{\"type\":\"MultiPolygon\",\"coordinates\":[]}"})";
  const auto id_multi = id_de(pont.appeler("enregistrer_element_carte", R"({"element":)" + multi + "}"));
  EXPECT_EQ(refus_partage(pont.essayer("partager_element_carte", Json{{"id", id_multi}}.dump())),
            "Cet élément ne peut pas être partagé : géométrie MultiPolygon.");
}

TEST(PontPartageRadio, SpotsAreFollowedSeenAndCommentedOnThisDevice) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("abonnements_spots", "{}"), "[]");
  EXPECT_EQ(pont.appeler("abonner_spot", R"({"cleSpot":"radio:9","nom":"Gué","categorie":"passage"})"), "null");
  const Json premier = Json::parse(pont.appeler("abonnements_spots", "{}"))[0];
  EXPECT_EQ(premier["abonne_le_ms"], premier["vu_le_ms"]);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(pont.appeler("abonner_spot", R"({"cleSpot":"radio:9","nom":"Gué nord","categorie":"obstacle"})"), "null");
  Json a = Json::parse(pont.appeler("abonnements_spots", "{}"))[0];
  EXPECT_EQ(a["nom"], "Gué nord");
  EXPECT_EQ(a["categorie"], "obstacle");
  EXPECT_EQ(a["abonne_le_ms"], premier["abonne_le_ms"]);
  EXPECT_EQ(a["vu_le_ms"], premier["vu_le_ms"]);
  EXPECT_EQ(pont.appeler("marquer_spot_vu", R"({"cleSpot":"radio:9"})"), "null");
  EXPECT_GE(Json::parse(pont.appeler("abonnements_spots", "{}"))[0]["vu_le_ms"].get<std::int64_t>(),
            premier["vu_le_ms"].get<std::int64_t>());
  EXPECT_EQ(pont.appeler("marquer_spot_vu", R"({"cleSpot":"inconnu"})"), "null");

  EXPECT_EQ(refus_partage(pont.essayer("contribuer_spot_local",
                                       R"({"cleSpot":"radio:9","genre":"observation","etat":"  ","texte":"   "})")),
            "Ajoutez un commentaire ou précisez un changement d'état.");
  const auto id1 = Json::parse(pont.appeler("contribuer_spot_local",
                                            R"({"cleSpot":"radio:9","genre":"resolu","etat":"  ","texte":"  "})"));
  const auto id2 = Json::parse(pont.appeler("contribuer_spot_local",
                                            R"({"cleSpot":"radio:9","genre":"observation","gravite":"elevee","texte":" eau haute "})"));
  ASSERT_TRUE(id1.is_number_integer());
  const Json c = Json::parse(pont.appeler("contributions_locales_spots", "{}"));
  ASSERT_EQ(c.size(), 2U);
  EXPECT_EQ(c[0]["id"], id1);
  EXPECT_EQ(c[0]["etat"], nullptr);
  EXPECT_EQ(c[0]["texte"], "");
  EXPECT_EQ(c[0]["auteur"], "");
  EXPECT_EQ(c[1]["id"], id2);
  EXPECT_EQ(c[1]["gravite"], "elevee");
  EXPECT_EQ(c[1]["texte"], "eau haute");

  EXPECT_EQ(pont.appeler("desabonner_spot", R"({"cleSpot":"radio:9"})"), "null");
  EXPECT_EQ(pont.appeler("desabonner_spot", R"({"cleSpot":"radio:9"})"), "null");
  EXPECT_EQ(pont.appeler("abonnements_spots", "{}"), "[]");
  EXPECT_EQ(Json::parse(pont.appeler("contributions_locales_spots", "{}")).size(), 2U);
}

TEST(PontPartageRadio, TheSimulatedBasesWaterPointIsListed) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  Json p = Json::parse(pont.appeler("lire_parametres", "{}"));
  p["messagerie"]["port"] = "simulation";
  ASSERT_EQ(pont.appeler("enregistrer_parametres", Json{{"valeur", p}}.dump()), "null");
  ASSERT_EQ(pont.appeler("connecter_radio", "{}"), "null");
  Json objets;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    objets = Json::parse(pont.appeler("objets_radio", "{}"));
    if (!objets.empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < fin);
  ASSERT_EQ(objets.size(), 1U);
  EXPECT_EQ(objets[0]["nom"], "Source (simulée)");
  EXPECT_EQ(objets[0]["de"], 1413827906);
  EXPECT_NEAR(objets[0]["coordonnees"][0][0].get<double>(), 48.849, 1e-7);
  EXPECT_NEAR(objets[0]["coordonnees"][0][1].get<double>(), 2.3529, 1e-7);
  EXPECT_EQ(pont.appeler("deconnecter_radio", "{}"), "null");
}

}  // namespace
}  // namespace kavelo
