/*
 * Checks how a question is turned into keywords, how these score against stored words, and which
 * lines objets_designes then returns for objects, bag articles and supplies. The fixture fills the
 * tables directly through ranger and stock, and chercher runs the search on the same database.
 * Expected orders follow from the scores: a match in a name, tag or genre word counts 2, one in
 * the notes counts 1, and ties go to objects, then bag articles, then supplies.
 */
#include "fiche_foyer/objets_designes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reglages.hpp"
#include "lieux/lieu_essai.hpp"
#include "objets/catalogue_objets.hpp"

namespace kavelo::moteur::fiche_foyer {
namespace {

using test_foyer::compter;
using test_foyer::maison;
using test_foyer::piece_de;
using test_foyer::valeur;

class ObjetsDesignes : public test_foyer::LieuxEssai {
 protected:
  // The genre catalogue is plugged in from outside and is not owned by the fixture. It has to be
  // there for genre words to match, and the destructor unplugs it so that it does not carry over
  // into other tests.
  ObjetsDesignes() { objets::brancher_catalogue_objets(); }
  ~ObjetsDesignes() override { brancher_catalogue_genres(nullptr); }

  std::vector<std::string> chercher(std::string_view texte) {
    return valeur(objets_designes(base, texte));
  }
  // An object with a name, in a room or a container; its id. Containers are
  // tied by their storage key, as the objects' store keeps them.
  std::int64_t ranger(std::int64_t lieu, std::string genre, std::string nom, std::string piece = "",
                      std::optional<std::int64_t> dans = std::nullopt, double quantite = 1,
                      std::string notes = "") {
    // One counter gives both the row id and the storage key: object 3 is stored under "k3". That
    // is why a caller can pass the id returned for a container as dans and have it turned into the
    // key.
    const std::string cle = "k" + std::to_string(++rangements);
    const std::string range_dans = dans ? "k" + std::to_string(*dans) : "";
    auto r = base.preparer(
        "INSERT INTO objets (id, habitation_id, piece_uid, genre, nom, quantite, rangement, "
        "range_dans, notes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    EXPECT_TRUE(r) << (r ? "" : r.error().texte());
    if (!r) return 0;
    EXPECT_TRUE(r->lier(1, rangements)
                    .lier(2, lieu)
                    .lier(3, piece)
                    .lier(4, genre)
                    .lier(5, nom)
                    .lier(6, quantite)
                    .lier(7, cle)
                    .lier(8, range_dans)
                    .lier(9, notes)
                    .executer());
    return rangements;
  }
  // Never reset, even when a test empties the table, so an id or key is not reused within a test.
  std::int64_t rangements = 0;
  void stock(std::string categorie, std::string nom, double quantite,
             std::string emplacement = "") {
    sql("INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement) VALUES ('" +
        categorie + "', '" + nom + "', " + std::to_string(quantite) + ", 'boîtes', '" +
        emplacement + "')");
  }
};

// Words are lowercased, stripped of accents and rid of stop words, then lose a final s and nothing
// more: "boxes" becomes "boxe", and "gaz" keeps its z.
TEST(MotsCles, FoldingStopWordsAndPlurals) {
  EXPECT_EQ(mots_cles_texte("Où sont rangées les Lampes frontales ?"),
            (std::vector<std::string>{"lampe", "frontale"}));
  EXPECT_EQ(mots_cles_texte("Where are the boxes, kept?"), (std::vector<std::string>{"boxe"}));
  EXPECT_EQ(mots_cles_texte("la clé du gaz"), (std::vector<std::string>{"cle", "gaz"}));
  EXPECT_TRUE(mots_cles_texte("où est le et la ?").empty());
}

TEST(MotsCles, ScoreByPrimaryThenSecondaryWords) {
  const std::vector<std::string> principaux = {"couverture", "laine"};
  const std::vector<std::string> secondaires = {"grenier"};
  struct Cas {
    std::vector<std::string> cles;
    std::uint64_t score;
  };
  // A primary match gives 2 and a secondary one 1, so "grenier" with "laine" makes 1 + 2 = 3. A
  // keyword may be the start of a stored word, but "lai" with its 3 letters is too short for that.
  // Repeated keywords add up: "laine" twice gives 4.
  for (const Cas& c :
       {Cas{{"couv"}, 2}, Cas{{"couvertures"}, 2}, Cas{{"lain"}, 2}, Cas{{"grenier", "laine"}, 3},
        Cas{{"lai"}, 0}, Cas{{"laine", "laine"}, 4}, Cas{{"chaussette"}, 0}}) {
    EXPECT_EQ(score_designation(c.cles, principaux, secondaires), c.score) << c.cles.front();
  }
  // A stored word of 4 bytes or more that begins the keyword matches.
  EXPECT_EQ(
      score_designation(std::vector<std::string>{"lainage"}, std::vector<std::string>{"lain"}, {}),
      2u);
}

TEST_F(ObjetsDesignes, RoomsContainersAndQuantitiesAreNamed) {
  const std::int64_t lieu = sauver([] {
    Habitation h = maison();
    Piece cellier = piece_de("cellier");
    cellier.uid = "cellier";
    h.pieces = {cellier};
    return h;
  }());
  const std::int64_t armoire = ranger(lieu, "libre", "Armoire", "cellier");
  const std::int64_t boite = ranger(lieu, "libre", "Boîte rouge", "cellier", armoire);
  // The object has no name, so only the words of its genre can designate it.
  ranger(lieu, "lampe-frontale", "", "cellier", boite, 2.25);
  // The house has the cellar as its only room, yet "toit" must still be worded as a place.
  ranger(lieu, "bougies", "Bougies", "toit");
  const auto lignes = chercher("Où est la lampe frontale ?");
  ASSERT_EQ(lignes.size(), 1u);
  // The quantity is looked for before the first " : ", in the label, so that a number further
  // along the line cannot satisfy the check.
  EXPECT_EQ(lignes[0].substr(0, lignes[0].find(" : ")).find("(2,3)") != std::string::npos, true)
      << lignes[0];
  EXPECT_NE(lignes[0].find("dans « Boîte rouge », lui-même dans « Armoire »"), std::string::npos)
      << lignes[0];
  // Seen from the outside, the wardrobe lists the box it holds, and the box's own contents follow
  // in brackets.
  const auto armoires = chercher("armoire");
  ASSERT_EQ(armoires.size(), 1u);
  EXPECT_NE(armoires[0].find("contient : Boîte rouge [dedans : "), std::string::npos)
      << armoires[0];
  EXPECT_NE(chercher("bougies").at(0).find("Sur le toit"), std::string::npos);

  // The territory changes both the wording and the genre words that match, so "headlamp" now finds
  // the same object. Names typed by the user stay as they are.
  valeur(ecrire_reglage(base, "territoire", "us"));
  const auto us = chercher("headlamp");
  ASSERT_EQ(us.size(), 1u);
  EXPECT_NE(us[0].find("(2.3)"), std::string::npos) << us[0];
  EXPECT_NE(us[0].find("inside « Boîte rouge », itself inside « Armoire »"), std::string::npos)
      << us[0];
}

TEST_F(ObjetsDesignes, WeaponsAndWhatAGunSafeHoldsAreNeverNamed) {
  const std::int64_t lieu = sauver(maison());
  // Every name here contains the search word, so each one would match on its text; whatever is
  // absent from the result was held back for another reason. The lamp inside the safe has an
  // ordinary genre and is excluded by its container alone.
  const std::int64_t coffre = ranger(lieu, "coffre-armes", "Coffre lampe");
  ranger(lieu, "libre", "Lampe de secours", "", coffre);
  ranger(lieu, "arme-longue", "Fusil lampe");
  ranger(lieu, "munitions", "Cartouches lampe");
  // The counterpart of the safe: an ordinary container and its contents are both named, and these
  // are the two lines expected below.
  const std::int64_t sac = ranger(lieu, "libre", "Sac lampe");
  ranger(lieu, "libre", "Lampe torche", "", sac);
  stock("armes", "Lampe tactique", 1);
  stock("munitions", "Balles lampe", 1);
  // A supply whose quantity is down to zero is not something to point to, even though its name
  // matches.
  stock("energie", "Lampe vide", 0);
  const auto lignes = chercher("lampe");
  ASSERT_EQ(lignes.size(), 2u);
  for (const auto& l : lignes) {
    for (const char* interdit :
         {"Coffre", "secours", "Fusil", "Cartouches", "tactique", "Balles", "vide"}) {
      EXPECT_EQ(l.find(interdit), std::string::npos) << l;
    }
  }
}

TEST_F(ObjetsDesignes, TheTwentyBestObjectsBeforeBagArticlesBeforeSupplies) {
  const std::int64_t lieu = sauver(maison());
  stock("nourriture", "Radio en boîte", 2, "cave");
  const auto zoe = ajouter_membre("Zoé");
  sql("INSERT INTO sac_articles (membre_id, nom, present) VALUES (" + std::to_string(zoe) +
      ", 'Radio à manivelle', 1)");
  // Twenty-five objects tie at 2 points and keep the order in which they were added, so the limit
  // of twenty lines stops at Radio 19 and leaves no room for the bag article or the supply.
  for (int i = 0; i < 25; ++i) ranger(lieu, "libre", "Radio " + std::to_string(i));
  ranger(lieu, "libre", "Poste", "", std::nullopt, 1, "radio de secours");  // notes only: 1
  auto lignes = chercher("radio");
  ASSERT_EQ(lignes.size(), 20u);
  EXPECT_TRUE(lignes.front().starts_with("Radio 0 : ")) << lignes.front();
  EXPECT_TRUE(lignes.back().starts_with("Radio 19 : ")) << lignes.back();

  // The number starts at the 7th character of "Radio 12", and keeping only 0 leaves two objects.
  // The bag article is in another table and is not touched.
  sql("DELETE FROM objets WHERE nom LIKE 'Radio %' AND CAST(substr(nom, 7) AS INTEGER) > 0");
  lignes = chercher("radio");
  // Score goes before kind: the object "Poste" comes after the supply because only its notes
  // match, for 1 point against 2.
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_TRUE(lignes[0].starts_with("Radio 0")) << lignes[0];
  EXPECT_EQ(lignes[1], "Radio à manivelle : dans le sac d'évacuation de Zoé");
  EXPECT_EQ(lignes[2], "Radio en boîte (réserve) : 2 boîtes, cave");
  EXPECT_TRUE(lignes[3].starts_with("Poste : ")) << lignes[3];
}

TEST_F(ObjetsDesignes, EachKeywordCountsWhereverItStandsInALongQuestion) {
  const std::int64_t lieu = sauver(maison());
  ranger(lieu, "libre", "Ficelle");                                       // 2
  ranger(lieu, "libre", "Zz", "", std::nullopt, 1, "boussole perdue");    // 1
  ranger(lieu, "libre", "Boussole", "", std::nullopt, 1, "et ficelle");  // 2 + 1
  ranger(lieu, "libre", "Rien");
  // The keywords that match come after more than sixty-four that do not.
  std::string question;
  // Makes 3 × 26 = 78 filler words, from "qxaa" to "qxcz", none of which begins a stored word.
  for (char a = 'a'; a <= 'c'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) question += std::string("qx") + a + b + " ";
  // Scores for the first ending: Boussole 2 + 1 = 3, Ficelle 2, Zz 1. With "ficelle" alone,
  // Boussole keeps only the point from its notes and falls behind. With the word doubled, Boussole
  // has 4 and Zz 2.
  for (const auto& [fin, attendus] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"boussole ficelle", {"Boussole", "Ficelle", "Zz"}},
           {"ficelle", {"Ficelle", "Boussole"}},
           {"boussole boussole", {"Boussole", "Zz"}},
       }) {
    SCOPED_TRACE(fin);
    const auto lignes = chercher(question + fin);
    ASSERT_EQ(lignes.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i)
      EXPECT_TRUE(lignes[i].starts_with(attendus[i] + " : ")) << lignes[i];
  }
}

TEST_F(ObjetsDesignes, TagsAndTheGenresWordsArePrimaryAndWithdrawnObjectsAreNone) {
  const std::int64_t lieu = sauver(maison());
  ranger(lieu, "libre", "Machin", "", std::nullopt, 1, "une lampe dedans");  // notes only: 1
  const std::int64_t etiquete = ranger(lieu, "libre", "Truc");
  sql("UPDATE objets SET etiquettes = '[\"lampe\", \"nuit\"]' WHERE id = " +
      std::to_string(etiquete));
  ranger(lieu, "lampe-frontale", "Zorglub");  // its genre's words: 2
  const std::int64_t cassee = ranger(lieu, "libre", "Lampe cassée");
  // The name matches, but an object with a withdrawal date is left out of the results.
  sql("UPDATE objets SET retire_le = '2025-01-01' WHERE id = " + std::to_string(cassee));
  const auto lignes = chercher("lampe");
  // Truc and Zorglub both score 2 and keep their order of insertion; Machin was added first but
  // comes last with the 1 point of its notes.
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_TRUE(lignes[0].starts_with("Truc : ")) << lignes[0];
  EXPECT_NE(lignes[0].find("étiquettes : lampe, nuit"), std::string::npos) << lignes[0];
  EXPECT_TRUE(lignes[1].starts_with("Zorglub : ")) << lignes[1];
  EXPECT_TRUE(lignes[2].starts_with("Machin : ")) << lignes[2];
  // A tag alone designates its object.
  EXPECT_EQ(chercher("nuit").size(), 1u);
}

TEST_F(ObjetsDesignes, ChainsStopAtEightContainersAndNotesAreCut) {
  const std::int64_t lieu = sauver(maison());
  // Empty on the first turn, then the id of the box just stored, so box 1 is the outermost and box
  // 9 the one that holds the compass.
  std::optional<std::int64_t> dans;
  for (int i = 1; i <= 9; ++i)
    dans = ranger(lieu, "libre", "Caisse " + std::to_string(i), "", dans);
  ranger(lieu, "libre", "Boussole", "", dans, 1, std::string(300, 'n'));
  const auto lignes = chercher("boussole");
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_NE(lignes[0].find("dans « Caisse 9 »"), std::string::npos);
  // Counting inwards out, boxes 9 to 2 are the eight containers named; box 1 would be the ninth
  // and is dropped.
  EXPECT_NE(lignes[0].find("lui-même dans « Caisse 2 »"), std::string::npos);
  EXPECT_EQ(lignes[0].find("Caisse 1 »"), std::string::npos);
  EXPECT_TRUE(lignes[0].ends_with(" ; notes : " + std::string(240, 'n') + "…")) << lignes[0];
  // A question made only of stop words leaves no keyword, and then nothing is designated, just as
  // for an empty text.
  EXPECT_TRUE(chercher("où sont les").empty());
  EXPECT_TRUE(chercher("").empty());
}

TEST_F(ObjetsDesignes, WhatIsDesignatedIsWhatTheKeywordsOfEachTextMatch) {
  // Texts whose words are skipped unread when no keyword can match them:
  // a shorter stored word, capitals, accents, joined words, 3-letter
  // keywords, plurals dropped to 3 letters.
  struct Cas {
    std::string question, texte;
  };
  // Both outcomes are needed. "Lain" folds to 4 letters and so can begin "lainage"; "Pots" folds
  // to "pot", which with 3 letters is too short to begin "potage".
  const std::vector<Cas> cas = {
      {"lainage", "Lain"},          {"Lampes ?", "LAMPE torche"},  {"lampe", "Lampé"},
      {"gaz", "Gazinière"},         {"gaz", "Robinet de gaz"},     {"la clé", "Clés"},
      {"pot", "Pots"},              {"potage", "Pots"},            {"couvertures", "couv"},
      {"boussole", "Sac-boussole"}, {"frontale", "Lampe"},         {"lampe frontale", "Frontal"},
      {"œufs", "Oeufs frais"},      {"scie à bûches", "Bûcheron"}, {"radios", "Radio-réveil"},
      {"lampe", "Ampoule"},         {"clé", "Clef"},               {"secours", "Sec"},
  };
  const std::int64_t lieu = sauver(maison());
  std::size_t designes = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.question + " / " + c.texte);
    sql("DELETE FROM objets");
    sql("DELETE FROM stock_articles");
    // The same text is placed in four spots, an object's name, another's notes, a third's tag and
    // a supply's name, so a search must return all four lines or none.
    ranger(lieu, "libre", c.texte);
    ranger(lieu, "libre", "Zz", "", std::nullopt, 1, c.texte);
    const std::int64_t etiquete = ranger(lieu, "libre", "Yy");
    sql("UPDATE objets SET etiquettes = json_array('" + c.texte + "') WHERE id = " +
        std::to_string(etiquete));
    stock("nourriture", c.texte, 1);
    const auto cles = mots_cles_texte(c.question);
    // The expected outcome comes from scoring the folded words directly, so any shortcut the
    // search takes is held to the result of the full comparison.
    const bool attendu = score_designation(cles, mots_cles_texte(c.texte), {}) > 0;
    EXPECT_EQ(chercher(c.question).size(), attendu ? 4U : 0U);
    designes += attendu;
  }
  // Guards the table itself: with nearly all cases on one side, a search that always or never
  // matched could go almost unnoticed.
  EXPECT_GT(designes, 4U);
  EXPECT_GT(cas.size() - designes, 4U);
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
