// When a station starts an answer to a question it heard: only as a base,
// only for a question addressed to it, and the question is journaled in
// every case.
#include <gtest/gtest.h>

#include "fragment/fragment.hpp"
#include "module_essai.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

using essai::BancBoucle;
using essai::kNoeudModule;

constexpr std::uint32_t kDemandeur = 0x0C0FFEE0;

struct Demande {
  std::uint32_t de;
  std::uint16_t numero;
  std::string texte;
};

TEST(QuestionBase, OnlyABaseAskedByNameStartsAnAnswer) {
  struct Cas {
    const char* nom;
    bool base;
    bool service;
    std::uint32_t vers;
    bool repond;
  };
  const std::vector<Cas> cas = {
      {"base asked by name", true, true, kNoeudModule, true},
      {"asked of every node", true, true, kTousLesNoeuds, false},
      {"asked of another node", true, true, 0x99, false},
      {"not a base", false, true, kNoeudModule, false},
      {"no answering service", true, false, kNoeudModule, false},
  };
  for (const Cas& c : cas) {
    BancBoucle b;
    std::vector<Demande> demandes;
    if (c.service) {
      b.contexte.repondre = [&](std::uint32_t de, std::uint16_t numero, const std::string& texte) {
        demandes.push_back({de, numero, texte});
      };
    }
    {
      std::lock_guard v(b.poste->verrou);
      b.poste->poste.station_de_base = c.base;
    }
    b.demarrer();
    b.presenter();
    ASSERT_TRUE(b.tour());
    auto trames = fragmenter_message(encoder_contenu_radio(contenu::Question{42, "Où est l'eau ?"}), 3);
    ASSERT_TRUE(trames);
    b.recevoir({essai::paquet_prive(kDemandeur, c.vers, (*trames)[0])});
    ASSERT_TRUE(b.tour());
    ASSERT_EQ(demandes.size(), c.repond ? 1U : 0U) << c.nom;
    if (c.repond) {
      EXPECT_EQ(demandes[0].de, kDemandeur);
      EXPECT_EQ(demandes[0].numero, 42);
      EXPECT_EQ(demandes[0].texte, "Où est l'eau ?");
    }
    std::lock_guard v(b.poste->verrou);
    const auto& journal = b.poste->poste.journal_messages;
    ASSERT_FALSE(journal.empty()) << c.nom;
    EXPECT_EQ(journal.back().genre, "question") << c.nom;
    EXPECT_EQ(journal.back().question, std::optional<std::uint16_t>(42)) << c.nom;
  }
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
