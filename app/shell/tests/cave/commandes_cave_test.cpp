// The cellar commands, called as the dispatcher calls them, on a real
// encrypted household database. Each write runs in one transaction.

#include "cave/commandes_cave.hpp"

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "lieux/json_habitation.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

class CommandesCave : public CommandesFoyer {
 protected:
  std::int64_t lieu() {
    // A cellar room kept as places keep their rooms.
    moteur::Piece cave;
    cave.niveau = -1;
    cave.usage = "cave";
    cave.uid = "cave-1";
    auto id = foyer.ecrire([&](Base& b) -> Resultat<std::int64_t> {
      auto ins = b.preparer(
          "INSERT INTO habitations (nom, role, pieces) VALUES ('Maison', 'principal', ?1)");
      if (!ins) return echec(std::move(ins.error()));
      KAVELO_ESSAYER(ins->lier(1, moteur::ecrire_pieces_json({cave})).executer());
      return b.dernier_id();
    });
    EXPECT_TRUE(id) << id.error().texte();
    return id.value_or(-1);
  }
  std::string entrer(const Json& vin, const Json& lot) {
    return texte(
        appeler(entrer_en_cave, "entrer_en_cave", Json{{"entree", {{"vin", vin}, {"lot", lot}}}}));
  }
  std::int64_t compter(std::string_view sql) {
    return foyer.lire([&](Base& b) { return b.entier(sql).value().value_or(-1); });
  }
  Json liste(bool vides) {
    return Json::parse(texte(appeler(cave, "cave", Json{{"vides", vides}})));
  }
};

TEST_F(CommandesCave, WinesAndLotsAreCheckedAndStored) {
  const std::int64_t maison = lieu();
  const Json lot = {{"habitation_id", maison}, {"entrees", 6}};
  EXPECT_EQ(entrer({{"domaine", "Clos"}, {"couleur", "Rouge"}}, lot),
            "REJET: couleur de vin inconnue : Rouge");
  choisir_langue("en");
  EXPECT_EQ(entrer({{"domaine", "Clos"}, {"couleur", "Rouge"}}, lot),
            "REJET: couleur de vin inconnue : Rouge");
  EXPECT_EQ(entrer({{"domaine", "Clos"}, {"contenance_cl", 9}}, lot),
            "REJET: Bottle size: 10 cl to 30 l.");
  choisir_langue("fr");
  EXPECT_EQ(entrer({{"domaine", "Clos"}, {"contenance_cl", 3001}}, lot),
            "REJET: Contenance : de 10 cl à 30 l.");
  EXPECT_EQ(entrer({{"domaine", "Clos"}}, {{"habitation_id", maison}, {"entrees", 10001}}),
            "REJET: Bouteilles : de 1 à 10000.");
  const std::string apres_demain =
      foyer.lire([](Base& b) { return b.texte("SELECT date('now', '+2 days')").value().value(); });
  EXPECT_EQ(entrer({{"domaine", "Clos"}},
                   {{"habitation_id", maison}, {"entrees", 1}, {"entre_le", apres_demain}}),
            "REJET: Entrée : la date est à venir.");
  // The lot refused after the new wine was written: the wine goes with it.
  EXPECT_EQ(entrer({{"domaine", "Nouveau"}}, {{"habitation_id", maison + 1}, {"entrees", 1}}),
            "REJET: Lieu introuvable.");
  EXPECT_EQ(compter("SELECT count(*) FROM cave_vins"), 0);

  EXPECT_EQ(entrer({{"domaine", "Clos"}, {"couleur", ""}, {"contenance_cl", 0}}, lot), "1");
  EXPECT_EQ(entrer({{"domaine", "CLOS"}}, lot), "2");
  EXPECT_EQ(entrer({{"domaine", "Éclat"}}, lot), "3");
  EXPECT_EQ(entrer({{"domaine", "éclat"}}, lot), "4");
  EXPECT_EQ(compter("SELECT count(*) FROM cave_vins"), 3);
  EXPECT_EQ(compter("SELECT count(*) FROM cave_vins WHERE couleur = 'rouge' AND "
                    "contenance_cl = 75"),
            3);
  EXPECT_EQ(entrer({{"id", 1}}, {{"habitation_id", maison}, {"entrees", 1}, {"boire_de", 2030}}),
            "5");
  EXPECT_EQ(compter("SELECT count(*) FROM cave_lots WHERE id = 5 AND boire_de = 2030 AND "
                    "boire_a IS NULL AND apogee IS NULL"),
            1);

  EXPECT_EQ(texte(appeler(enregistrer_vin, "enregistrer_vin",
                          Json{{"vin", {{"id", 1}, {"domaine", "Clos neuf"}}}})),
            "1");
  EXPECT_EQ(
      texte(appeler(enregistrer_vin, "enregistrer_vin", Json{{"vin", {{"millesime", 2015.0}}}})),
      "REJET: invalid args `vin` for command `enregistrer_vin`: invalid type: floating point "
      "`2015.0`, expected i64");
  EXPECT_EQ(texte(appeler(enregistrer_lot_cave, "enregistrer_lot_cave",
                          Json{{"lot",
                                {{"id", 1},
                                 {"vin_id", 1},
                                 {"habitation_id", maison},
                                 {"entrees", 12},
                                 {"piece_uid", "cave-1"}}}})),
            "1");
  EXPECT_EQ(compter("SELECT entrees FROM cave_lots WHERE id = 1"), 12);
}

TEST_F(CommandesCave, ExitsListingAndDeletion) {
  const std::int64_t maison = lieu();
  ASSERT_EQ(entrer({{"domaine", "Clos"}}, {{"habitation_id", maison}, {"entrees", 6}}), "1");
  const auto sortir = [&](std::int64_t n) {
    return texte(appeler(sortir_de_cave, "sortir_de_cave",
                         Json{{"sortie", {{"lot_id", 1}, {"bouteilles", n}, {"motif", "bue"}}}}));
  };
  EXPECT_EQ(sortir(2), "1");
  EXPECT_EQ(sortir(3), "2");
  EXPECT_EQ(sortir(1), "3");
  EXPECT_EQ(sortir(1), "REJET: Il reste 0 bouteille(s) dans ce lot.");
  EXPECT_EQ(texte(appeler(supprimer_lot_cave, "supprimer_lot_cave", Json{{"lotId", 1}})),
            "REJET: Des bouteilles sont sorties de ce lot : corrigez-le plutôt que de l'effacer.");
  EXPECT_EQ(Json::parse(texte(appeler(sorties_cave, "sorties_cave", Json{{"lotId", 1}})))[0]["id"],
            3);

  EXPECT_EQ(liste(false)["lots"].size(), 0u);
  EXPECT_EQ(liste(true)["lots"][0]["restantes"], 0);
  EXPECT_EQ(liste(false)["vins"][0]["restantes"], 0);
  EXPECT_EQ(liste(false)["indicateurs"]["references"], 0);
  EXPECT_EQ(texte(appeler(cave, "cave", Json{{"habitationId", maison}})),
            "REJET: invalid args `vides` for command `cave`: command cave missing required key "
            "vides");
  EXPECT_EQ(texte(appeler(cave, "cave", Json{{"habitationId", "1"}, {"vides", true}})),
            "REJET: invalid args `habitationId` for command `cave`: invalid type: string \"1\", "
            "expected i64");

  ASSERT_EQ(entrer({{"domaine", "Erreur"}}, {{"habitation_id", maison}, {"entrees", 6}}), "2");
  EXPECT_EQ(texte(appeler(supprimer_lot_cave, "supprimer_lot_cave", Json{{"lotId", 2}})), "null");
  EXPECT_EQ(compter("SELECT count(*) FROM cave_vins"), 1);
}

}  // namespace
}  // namespace kavelo::app
