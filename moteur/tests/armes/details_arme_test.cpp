#include "armes/details_arme.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foyer_essai.hpp"
#include "lecture_record.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::compter;
using test_foyer::refus_de;
using test_foyer::valeur;

class DetailsArmes : public test_foyer::FoyerEssai {
 protected:
  void SetUp() override {
    sql("INSERT INTO stock_articles (id, categorie, nom, quantite, unite) VALUES "
        "(1, 'armes', 'Fusil', 1, 'u'), (2, 'munitions', 'Cartouches', 50, 'cartouche'), "
        "(3, 'eau', 'Bidon', 2, 'L'), (4, 'Armes', 'Sabre', 1, 'u')");
  }
  std::string ligne(std::int64_t id) {
    auto r = base.texte("SELECT classement || '|' || type_arme || '|' || conservation || '|' || "
                        "coalesce(dechargee, 'NULL') || '|' || neutralisee FROM stock_armes "
                        "WHERE article_id = " + std::to_string(id));
    return r && *r ? **r : "(aucune)";
  }
};

TEST_F(DetailsArmes, WordsAreCheckedInOrderAndNothingIsWrittenByARefusal) {
  struct Cas {
    DetailsArme d;
    std::string francais;
    std::string anglais;
  };
  const std::vector<Cas> cas = {
      {{1, "a", "fusil", "coffre", true, false}, "classement inconnu : « a »", "unknown classement: “a”"},
      {{1, "E", "", "", {}, false}, "classement inconnu : « E »", "unknown classement: “E”"},
      {{1, "B", "fusil", "coffre", {}, false}, "type d'arme inconnu : « fusil »",
       "unknown type d'arme: “fusil”"},
      {{1, "B", "poing", "libre", {}, false}, "rangement inconnu : « libre »",
       "unknown rangement: “libre”"},
      {{2, "B", "", "coffre", {}, false}, "rangement inconnu : « coffre »",
       "unknown rangement: “coffre”"},
      {{3, "", "", "", {}, false}, "Cet article n'est ni une arme ni des munitions.",
       "This item is neither a weapon nor ammunition."},
      {{4, "", "", "", {}, false}, "Cet article n'est ni une arme ni des munitions.",
       "This item is neither a weapon nor ammunition."},
      {{99, "", "", "", {}, false}, "Cet article n'est ni une arme ni des munitions.",
       "This item is neither a weapon nor ammunition."},
  };
  for (const Cas& c : cas) {
    auto r = enregistrer_details_arme(base, c.d);
    ASSERT_FALSE(r) << c.francais;
    EXPECT_EQ(refus_de(r.error()).francais, c.francais);
    EXPECT_EQ(refus_de(r.error()).anglais, c.anglais);
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM stock_armes"), 0);
}

TEST_F(DetailsArmes, SavingReplacesTheRowAndAmmunitionKeepsOnlyItsFields) {
  valeur(enregistrer_details_arme(base, {1, "", "", "", {}, false}));
  EXPECT_EQ(ligne(1), "|||NULL|0");
  valeur(enregistrer_details_arme(base, {1, "B", "epaule", "coffre", true, true}));
  EXPECT_EQ(ligne(1), "B|epaule|coffre|1|1");
  valeur(enregistrer_details_arme(base, {2, "B", "poing", "coffre-a-part", false, true}));
  EXPECT_EQ(ligne(2), "B||coffre-a-part|NULL|0");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM stock_armes"), 2);
  sql("DELETE FROM stock_articles WHERE id = 1");
  EXPECT_EQ(ligne(1), "(aucune)");
}

TEST(DetailsArmeJson, ReadingRules) {
  const auto lire = [](std::string_view texte) {
    auto r = lire_record<DetailsArme>(Json::parse(texte));
    return r ? std::to_string(r->article_id) + "|" + r->classement + "|" + r->type_arme + "|" +
                   r->conservation + "|" +
                   (r->dechargee ? (*r->dechargee ? "true" : "false") : "absent") + "|" +
                   (r->neutralisee ? "true" : "false")
             : r.error().texte();
  };
  EXPECT_EQ(lire(R"({"article_id":3})"), "3||||absent|false");
  EXPECT_EQ(lire(R"({"article_id":3,"dechargee":null,"autre":1})"), "3||||absent|false");
  EXPECT_EQ(lire(R"({"article_id":3,"classement":"B","dechargee":true,"neutralisee":true})"),
            "3|B|||true|true");
  EXPECT_EQ(lire(R"([3,"B","poing"])"), "3|B|poing||absent|false");
  EXPECT_EQ(lire(R"([3,"B","poing","coffre",false,true])"), "3|B|poing|coffre|false|true");
  EXPECT_NE(lire(R"([3,"B","poing","coffre",false,true,1])").find("invalid length"), std::string::npos);
  EXPECT_NE(lire(R"({"classement":"B"})").find("missing field `article_id`"), std::string::npos);
  EXPECT_NE(lire(R"({"article_id":3,"neutralisee":null})").find("invalid type"), std::string::npos);
}

}  // namespace
}  // namespace kavelo::moteur
