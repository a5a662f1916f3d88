#include "fiche_foyer/sections_lieux.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lieux/lieu_essai.hpp"

namespace kavelo::moteur::fiche_foyer {
namespace {

using test_foyer::maison;
using test_foyer::valeur;

// Degrees of latitude for a distance north along a meridian.
double nord(double km) {
  return km / 6371.0 / 0.017453292519943295;
}

class SectionsLieux : public test_foyer::LieuxEssai {
 protected:
  void element(std::string genre, std::string nom, std::string geometrie,
               std::string categorie = "", std::string infos = "NULL", std::string trajet = "NULL",
               std::string lieu = "NULL") {
    sql("INSERT INTO elements_carte (genre, nom, geometrie, categorie, infos, trajet, lieu) "
        "VALUES ('" +
        genre + "', '" + nom + "', '" + geometrie + "', '" + categorie + "', " + infos + ", " +
        trajet + ", " + lieu + ")");
  }
  static std::string point(double lat, double lon) {
    return R"({"type":"Point","coordinates":[)" + std::to_string(lon) + "," + std::to_string(lat) +
           "]}";
  }
  std::vector<std::string> lignes(bool anglais) {
    const std::vector<Habitation> lieux = valeur(lister_habitations(base));
    const Habitation* principal = lieux.empty() ? nullptr : &lieux.front();
    return valeur(section_lieux(base, Territoire::France, anglais, lieux, principal)).lignes;
  }
};

TEST_F(SectionsLieux, MapLinesNearestFirstFromTheMainPlace) {
  Habitation h = maison("Maison");
  h.lat = 45.0;
  h.lon = 1.5;
  h.adresse = "3 rue Haute";
  h.code_postal = "19100";
  sauver(h);
  element("point", "Loin", point(45.0 + nord(2.0), 1.5));
  element("point", "Illisible", "pas du json");
  element("zone", "Près", point(45.0 + nord(0.34), 1.5), "barrage",
          R"('{"etat":"resolu","acces":"pied","quantite":" 2  bidons ","attributs":["a",1,"b"]}')",
          "'[]'", "'x'");
  element("trace", "Sentier", R"({"type":"LineString","coordinates":[]})", "autre",
          R"('{"etat":"actif","acces":5,"horaires":"  "}')");

  EXPECT_EQ(
      lignes(false),
      (std::vector<std::string>{
          "- Adresse de « Maison » : 3 rue Haute, 19100 Brive.",
          "Points, zones et tracés de la carte, du plus proche au plus lointain :",
          "- Zone « Près » (barrage routier), à 0,3 km de « Maison » : état : résolu ; accès "
          ": à pied ; quantité : 2 bidons ; a, b ; signale un lieu de la carte hors service ; "
          "itinéraire calculé.",
          "- Point « Loin », à 2 km de « Maison ».",
          "- Point « Illisible ».",
          "- Tracé « Sentier » (autre).",
      }));
  EXPECT_EQ(
      lignes(true)[2],
      "- Area « Près » (roadblock), 0.3 km from « Maison »: status: resolved; access: on foot; "
      "quantity: 2 bidons; a, b; marks a map place as out of service; calculated route.");
}

TEST_F(SectionsLieux, WithoutPositionTheMapKeepsItsOrderAndOtherPlacesGetTheirAddress) {
  Habitation principal = maison("Maison");  // a commune only: no address line
  sauver(principal);
  Habitation chalet = maison("Chalet", "secondaire");
  chalet.adresse = "Route du col";
  chalet.commune = "Ax";
  sauver(chalet);
  element("point", "B", point(45, 1));
  element("point", "A", point(44, 1));
  EXPECT_EQ(lignes(false),
            (std::vector<std::string>{
                "- « Chalet » (lieu secondaire) : Route du col, Ax ; maison ; scénarios préparés : "
                "Socle commun.",
                "Points, zones et tracés de la carte, du plus proche au plus "
                "lointain :",
                "- Point « B ».", "- Point « A »."}));
}

TEST_F(SectionsLieux, FamilyPlanLinesInBothSections) {
  EXPECT_TRUE(lignes(false).empty());
  EXPECT_EQ(valeur(section_plan_familial(base, false)).lignes,
            std::vector<std::string>{"- Plan familial pas encore rempli."});
  EXPECT_EQ(valeur(section_plan_familial(base, true)).lignes,
            std::vector<std::string>{"- Family plan not filled in yet."});

  const std::int64_t lea = ajouter_membre("Léa", "enfant");
  sql("INSERT INTO plan_contacts (nom, lien, hors_zone, ordre_appel) VALUES ('Jean', ' frère ', 1, "
      "1)");
  sql("INSERT INTO plan_contacts (nom, telephone, notes) VALUES ('Anne', '06 01', ' le  soir ')");
  sql("INSERT INTO plan_roles (tache, precision, membre_id) VALUES ('autre', 'Chercher Léa', " +
      std::to_string(lea) + ")");
  sql("INSERT INTO plan_rendez_vous (niveau, nom) VALUES ('domicile', 'Le chêne')");
  sql("INSERT INTO plan_rendez_vous (niveau, nom, adresse, trajet_fait_le, contact_id) VALUES "
      "('base-arriere', 'Tante', 'Lyon', '2024-05-01', 1)");
  sql("INSERT INTO plan_etablissements (nom, membre_id, telephone) VALUES ('École', " +
      std::to_string(lea) + ", '05 55')");
  sql("INSERT INTO plan_communication (id, frequences) VALUES (1, '446.00625')");

  EXPECT_EQ(valeur(section_plan_familial(base, false)).lignes,
            (std::vector<std::string>{
                "- Contact Jean (frère), appel n° 1, hors de la zone exposée.",
                "- Contact Anne : téléphone : 06 01 ; notes : le soir.",
                "- Rôle « Chercher Léa » : Léa.",
                "- Rendez-vous (Près du domicile) « Le chêne » : trajet jamais fait.",
                "- Rendez-vous (Base arrière, hors de la zone exposée) « Tante » : Lyon ; accueil "
                ": Jean ; trajet déjà fait le 2024-05-01.",
                "- Établissement « École » (Léa) : 05 55.",
                "- Fréquences locales : 446.00625.",
            }));
  const std::vector<std::string> en = valeur(section_plan_familial(base, true)).lignes;
  EXPECT_EQ(en[0], "- Contact Jean (frère), call no. 1, outside the exposed area.");
  EXPECT_EQ(en[3], "- Meeting point (near home) « Le chêne »: route never walked.");
  EXPECT_EQ(en[5], "- School or childcare « École » (Léa): 05 55.");
  // The places section repeats the meeting places and establishments.
  EXPECT_EQ(lignes(false),
            (std::vector<std::string>{
                "- Rendez-vous (Près du domicile) « Le chêne » : trajet jamais fait.",
                "- Rendez-vous (Base arrière, hors de la zone exposée) « Tante » : "
                "Lyon ; accueil : Jean ; trajet déjà fait le 2024-05-01.",
                "- Établissement « École » (Léa) : 05 55."}));
}

TEST(TrierLignesParDistance, StableWithUnknownDistancesLast) {
  std::vector<LigneCarteFiche> l;
  for (int i = 0; i < 30; ++i) {
    l.push_back({i % 3 == 0 ? std::nullopt : std::optional<double>(i % 2), std::to_string(i)});
  }
  trier_lignes_par_distance(l);
  std::string ordre;
  for (const LigneCarteFiche& x : l) ordre += x.texte + " ";
  EXPECT_EQ(ordre,
            "2 4 8 10 14 16 20 22 26 28 1 5 7 11 13 17 19 23 25 29 0 3 6 9 12 15 18 21 24 27 ");
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
