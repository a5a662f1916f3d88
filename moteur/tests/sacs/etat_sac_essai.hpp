#pragma once
// A household database with go-bag articles written row by row, and the
// go-bag state read back, for the tests of the go-bags and of what they ask
// of other domains.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "foyer_essai.hpp"
#include "sacs/etat_sac.hpp"

namespace kavelo::moteur::test_foyer {

class EtatSacFoyer : public FoyerEssai {
 protected:
  // Inserts an article with the columns given as SQL values; gives its id.
  std::int64_t article(std::int64_t membre, std::string_view nom, std::string_view colonnes = "",
                       std::string_view valeurs = "") {
    auto ins = base.preparer("INSERT INTO sac_articles (membre_id, nom" +
                             (colonnes.empty() ? std::string() : ", " + std::string(colonnes)) +
                             ") VALUES (?1, ?2" +
                             (valeurs.empty() ? std::string() : ", " + std::string(valeurs)) + ")");
    EXPECT_TRUE(ins) << (ins ? "" : ins.error().texte());
    EXPECT_TRUE(ins->lier(1, membre).lier(2, nom).executer());
    return base.dernier_id();
  }

  EtatSac etat(std::int64_t membre, bool leger = false) {
    auto e = valeur(etat_sacs_foyer(base, membre, leger));
    EXPECT_TRUE(e.has_value());
    return e.value_or(EtatSac{});
  }

  const ArticleSacLu& le(const EtatSac& e, std::string_view nom) {
    for (const auto& a : e.articles) {
      if (a.nom == nom) return a;
    }
    ADD_FAILURE() << "no article " << nom;
    static const ArticleSacLu vide;
    return vide;
  }
};

}  // namespace kavelo::moteur::test_foyer
