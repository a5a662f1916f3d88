// A peer's failure text, as the household sync and the file transfers carry
// it in French: the parts this system writes read in English too.

#include "reseau_local/textes_pair.hpp"

#include <gtest/gtest.h>

#include "coffre/dossiers_proteges.hpp"

namespace kavelo::moteur::reseau_local {
namespace {

using namespace texte_session;

TEST(TextesPair, EachCauseThisSystemWritesReadsInEnglish) {
  struct Cas {
    const char* quoi;
    std::string pair;
    std::string anglais;
  };
  const Cas cas[] = {
      {"a whole text", std::string(kFichierPlusPartage.francais), "This file is no longer shared."},
      {"a frame after its start", "sommaire attendu, reçu Lot([1, 2])", "summary expected, received Lot([1, 2])"},
      {"a path before its end", "cartes/a.bin : reprise au-delà de la fin du fichier.",
       "cartes/a.bin: resuming past the end of the file."},
      {"a path, then the system's cause", "x.bin illisible chez ce terminal: No such file or directory",
       "x.bin unreadable on that terminal: No such file or directory"},
      {"known causes joined", "synchronisation arrêtée: données de synchronisation tronquées",
       "sync stopped: sync data cut short"},
      {"a colon within one cause", std::string(kAlteree.francais), std::string(kAlteree.anglais)},
      {"an unknown cause before a known one", "lignes à envoyer: entier trop long dans les données de synchronisation",
       "lignes à envoyer: integer too long in the sync data"},
      {"the locked data", refus_dossier_verrouille().francais, refus_dossier_verrouille().anglais},
  };
  for (const Cas& c : cas) {
    const auto refus = refus_texte_pair(c.pair);
    ASSERT_TRUE(refus) << c.quoi;
    EXPECT_EQ(refus->francais, c.pair) << c.quoi;
    EXPECT_EQ(refus->anglais, c.anglais) << c.quoi;
  }
}

TEST(TextesPair, APeersOwnTextStaysAsItCame) {
  for (const std::string_view t : {"Offre inconnue.", "base occupée", "", ": ", "reprise au-delà de la fin du fichier."}) {
    EXPECT_FALSE(refus_texte_pair(t)) << t;
  }
  // A frame reader's plain text becomes a refusal only when it is known.
  EXPECT_EQ(std::get<std::string>(erreur_du_pair(Erreur("Offre inconnue.")).source()), "Offre inconnue.");
  EXPECT_EQ(std::get<Refus>(erreur_du_pair(Erreur(std::string(kEnvoiArrete.francais))).source()),
            kEnvoiArrete.refus());
  // A chain made here is left as it is.
  const Erreur chaine = Erreur(std::string(kEnvoiArrete.francais)).contexte("lecture");
  EXPECT_EQ(erreur_du_pair(chaine).causes().size(), 2u);
  EXPECT_EQ(std::get<std::string>(erreur_du_pair(chaine).source()), kEnvoiArrete.francais);
}

}  // namespace
}  // namespace kavelo::moteur::reseau_local
