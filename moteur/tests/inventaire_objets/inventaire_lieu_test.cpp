#include "inventaire_objets/inventaire_lieu.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "inventaire_objets/mouvements.hpp"
#include "objets_essai.hpp"

namespace kavelo::moteur::objets::test {
namespace {

class Inventaire : public FoyerObjets {
 protected:
  std::int64_t maison = lieu({"cuisine", "cave"});

  std::int64_t poser(std::string genre, std::string piece, double quantite, std::string nom = "",
                     std::optional<std::string> peremption = std::nullopt) {
    auto r = base.preparer(
        "INSERT INTO objets (habitation_id, piece_uid, genre, nom, quantite, peremption) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    EXPECT_TRUE(r);
    EXPECT_TRUE(r->lier(1, maison)
                    .lier(2, piece)
                    .lier(3, genre)
                    .lier(4, nom)
                    .lier(5, quantite)
                    .lier(6, peremption)
                    .executer());
    return base.dernier_id();
  }
  void article(std::int64_t membre, std::string nom, double quantite, std::string extra_col = "",
               std::string extra_val = "") {
    sql("INSERT INTO sac_articles (membre_id, nom, quantite, present" + extra_col + ") VALUES (" +
        std::to_string(membre) + ", '" + nom + "', " + std::to_string(quantite) + ", 1" +
        extra_val + ")");
  }
  // genre/nom: rooms | bags | expiry, one text per line.
  std::vector<std::string> resume(const InventaireLieu& inv) {
    std::vector<std::string> r;
    for (const auto& l : inv.lignes) {
      std::string t = l.genre + "/" + l.nom + ": " + std::to_string(l.dans_pieces).substr(0, 4);
      for (const auto& [uid, q] : l.pieces) t += " " + uid + "=" + std::to_string(q).substr(0, 3);
      t += " |";
      for (const auto& s : l.sacs) {
        t += " " + s.prenom + "=" + std::to_string(s.quantite).substr(0, 3);
        if (s.litres) t += "(" + std::to_string(*s.litres).substr(0, 4) + " L)";
      }
      t += " | " + l.peremption.value_or("-");
      r.push_back(t);
    }
    return r;
  }
};

TEST_F(Inventaire, LignesParGenreEtNomPiecesEtSacs) {
  Objet malle = objet(maison, "libre", "cave");
  malle.nom = "Malle";
  const auto coffre = enregistrer(malle);
  poser("libre", "cuisine", 2, "Ouvre-boîte");
  poser("libre", "cave", 1, "Ouvre-boîte");
  poser("bougies", "cuisine", 3, "Rouges", "2031-01-01");
  poser("bougies", "cave", 2, "Blanches");
  Objet rangee = objet(maison, "bougies", "cuisine");
  rangee.quantite = 4;
  rangee.contenant_id = coffre;  // stands where the chest stands
  enregistrer(rangee);
  const auto retiree = poser("bougies", "cuisine", 10);
  valeur(marquer_objet_retire(base, retiree, "perdu"));
  const auto lea = ajouter_membre("Léa"), tom = ajouter_membre("Tom");
  article(lea, "Bougie chauffe-plat", 2, ", peremption", ", '2029-05-01'");
  article(tom, "Bougies", 1);
  article(tom, "Gourde", 2, ", litres", ", 0.75");
  article(lea, "Lampe frontale", 1, ", pile_format, piles_par_jeu, piles_rechange", ", 'AA', 2, 2");
  article(tom, "Radio à dynamo", 1, ", pile_format, piles_par_jeu", ", 'dynamo', 2");
  article(tom, "Harmonica", 1);
  sql("INSERT INTO sac_articles (membre_id, nom, quantite, present) VALUES (" +
      std::to_string(tom) + ", 'Bougies', 5, 0)");

  const InventaireLieu inv = valeur(construire_inventaire_lieu(base, maison));
  const auto r = resume(inv);
  const auto trouve = [&](std::string_view debut) {
    return std::find_if(r.begin(), r.end(),
                        [&](const std::string& t) { return t.starts_with(debut); }) != r.end();
  };
  EXPECT_TRUE(
      std::find(r.begin(), r.end(),
                "bougies/Rouges: 9.00 cuisine=3.0 cave=6.0 | Léa=2.0 Tom=1.0 | 2029-05-01") !=
      r.end())
      << testing::PrintToString(r);
  // One line per catalogue genre, named after its lowest-id object ("Rouges"
  // sorts after "Blanches"); a line a bag opened keeps an empty name.
  EXPECT_TRUE(trouve("libre/Malle: 1.00 cave=1.0 | | -"));
  EXPECT_TRUE(trouve("libre/Ouvre-boîte: 3.00 cuisine=2.0 cave=1.0 | | -"));
  EXPECT_TRUE(trouve("eau/: 0.00 | Tom=2.0(1.50 L) | -")) << testing::PrintToString(r);
  EXPECT_TRUE(trouve("lampe-frontale/: 0.00 | Léa=1.0 | -"));
  EXPECT_TRUE(trouve("piles/: 0.00 | Léa=4.0 | -")) << testing::PrintToString(r);
  // Lines follow the catalogue; free objects, outside it, come last by name.
  EXPECT_EQ(inv.lignes.back().nom, "Ouvre-boîte");
  EXPECT_EQ(inv.lignes[inv.lignes.size() - 2].nom, "Malle");
  EXPECT_TRUE(std::find(inv.a_prevoir.begin(), inv.a_prevoir.end(), "bougies") ==
              inv.a_prevoir.end());
  EXPECT_TRUE(std::find(inv.a_prevoir.begin(), inv.a_prevoir.end(), "lampe-torche") !=
              inv.a_prevoir.end());
  EXPECT_TRUE(std::find(inv.a_prevoir.begin(), inv.a_prevoir.end(), "chaudiere") ==
              inv.a_prevoir.end());

  // A place of no such id: only the bags.
  const InventaireLieu nulle_part = valeur(construire_inventaire_lieu(base, 999));
  EXPECT_TRUE(std::all_of(nulle_part.lignes.begin(), nulle_part.lignes.end(),
                          [](const LigneInventaire& l) { return l.pieces.empty(); }));
  EXPECT_FALSE(nulle_part.lignes.empty());
}

TEST_F(Inventaire, ReponseDansLOrdreDesCles) {
  poser("eau", "cuisine", 2);
  const auto tom = ajouter_membre("Tom");
  article(tom, "Bouteille", 1, ", litres", ", 1.5");
  EXPECT_EQ(ecrire_inventaire_lieu_json(
                InventaireLieu{valeur(construire_inventaire_lieu(base, maison)).lignes, {"radio"}}),
            "{\"lignes\":[{\"genre\":\"eau\",\"nom\":\"\",\"dans_pieces\":2.0,\"pieces\":[{\"piece_"
            "uid\":\"cuisine\",\"quantite\":2.0}],\"dans_sacs\":1.0,\"sacs\":[{\"membre_id\":" +
                std::to_string(tom) +
                ",\"prenom\":\"Tom\",\"quantite\":1.0,\"litres\":1.5}],\"peremption\":null}],"
                "\"a_prevoir\":[\"radio\"]}");
}

TEST_F(Inventaire, LaReponseNeNommeQueLesObjetsLibres) {
  LigneInventaire bougies;
  bougies.genre = "bougies";
  bougies.nom = "Rouges";
  LigneInventaire malle;
  malle.genre = "libre";
  malle.nom = "Malle";
  const std::string json = ecrire_inventaire_lieu_json(InventaireLieu{{bougies, malle}, {}});
  EXPECT_NE(json.find("{\"genre\":\"bougies\",\"nom\":\"\","), std::string::npos) << json;
  EXPECT_NE(json.find("{\"genre\":\"libre\",\"nom\":\"Malle\","), std::string::npos) << json;
}

}  // namespace
}  // namespace kavelo::moteur::objets::test
