#include "poste_radio/journal_poste.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kavelo::moteur::poste_radio {
namespace {

std::uint64_t horloge_figee() {
  return 1'700'000'000'000;
}

TEST(JournalPoste, RecordsOneMillisecondApartStillGetGrowingIdsAndOnlyKeptKindsAreJournaled) {
  Poste poste;
  const auto a = journaliser_message_poste(poste, 7, 0xFFFFFFFF, contenu::Texte{""},
                                           EtatMessage::EnAttente, std::nullopt, horloge_figee);
  const auto b = journaliser_message_poste(poste, 9, 7, contenu::Statut{7, std::nullopt},
                                           EtatMessage::Recu, 6.25F, horloge_figee);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->id, 1'700'000'000'000u);
  EXPECT_EQ(b->id, a->id + 1);
  EXPECT_EQ(a->genre, "texte");
  EXPECT_EQ(a->texte, "");
  EXPECT_TRUE(a->lu);
  EXPECT_FALSE(b->lu);
  EXPECT_EQ(b->texte, "Blessé");
  EXPECT_FALSE(b->position);
  EXPECT_EQ(b->snr, 6.25F);
  ASSERT_EQ(poste.journal_messages.size(), 2u);
  EXPECT_EQ(poste.journal_messages[1], *b);
  // After the clock went back an hour: last id + 1.
  poste.dernier_id = 1'700'000'003'600'000;
  EXPECT_EQ(journaliser_message_poste(poste, 1, 2, contenu::Texte{"x"}, EtatMessage::Emis,
                                      std::nullopt, horloge_figee)
                ->id,
            1'700'000'003'600'001u);
  const auto avant = poste.dernier_id;
  for (const ContenuRadio& c :
       {ContenuRadio(contenu::Position{}), ContenuRadio(contenu::Objet{}),
        ContenuRadio(contenu::Indicatif{"F4"}), ContenuRadio(contenu::AccusesLecture{{1}}),
        ContenuRadio(contenu::AccusesReception{})}) {
    EXPECT_FALSE(journaliser_message_poste(poste, 1, 2, c, EtatMessage::Recu, std::nullopt));
  }
  EXPECT_EQ(poste.dernier_id, avant);
  EXPECT_EQ(poste.journal_messages.size(), 3u);
}

TEST(JournalPoste, StoredRecordsGiveBackTheirPayloads) {
  const auto depuis = [](const ContenuRadio& c) {
    const auto champs = journal_depuis_contenu(c).value();
    MessageRadio m;
    m.genre = std::string(champs.genre);
    m.texte = champs.texte;
    m.position = champs.position;
    m.numero = champs.numero;
    m.question = champs.question;
    return m;
  };
  const PositionRadio ici{488'566'000, 23'522'000, 35, 1'700'000'000, 80};
  const PositionRadio rendu{488'566'000, 23'522'000, 0, 0, 255};
  struct Cas {
    const char* nom;
    MessageRadio message;
    std::optional<ContenuRadio> attendu;
  };
  MessageRadio minuscules = depuis(contenu::Statut{1, std::nullopt});
  minuscules.texte = "tout va bien";
  MessageRadio sos_sans_position = depuis(contenu::Sos{7, ici});
  sos_sans_position.position.reset();
  const std::vector<Cas> cas = {
      {"status with position", depuis(contenu::Statut{4, ici}), contenu::Statut{4, rendu}},
      {"status without", depuis(contenu::Statut{4, std::nullopt}),
       contenu::Statut{4, std::nullopt}},
      {"distress", depuis(contenu::Sos{7, ici}), contenu::Sos{7, rendu}},
      {"lower-case label", minuscules, std::nullopt},
      {"distress without position", sos_sans_position, std::nullopt},
      {"direct text comes back to all", depuis(contenu::TexteDirect{42, "Arrivé"}),
       contenu::TexteGroupe{42, "Arrivé"}},
      {"plain text", depuis(contenu::Texte{"a"}), contenu::Texte{"a"}},
      {"question", depuis(contenu::Question{3, "Où ?"}), std::nullopt},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(contenu_depuis_journal(c.message), c.attendu);
  }
  EXPECT_DOUBLE_EQ(depuis(contenu::Sos{7, ici}).position->first, 48.8566);
  EXPECT_EQ(coordonnee_radio(48.8566), 488'566'000);
  EXPECT_EQ(coordonnee_radio(1e300), 2'147'483'647);
  EXPECT_EQ(coordonnee_radio(std::nan("")), 0);
}

TEST(JournalPoste, StatusLabelsAndCutsCountCharacters) {
  EXPECT_EQ(code_statut_radio("Arrivé au point prévu"), 3);
  EXPECT_EQ(code_statut_radio("Arrive au point prevu"), std::nullopt);
  EXPECT_EQ(libelle_statut_radio(10), "Restez sur place");
  // The label kept in French reads in English on an English page; a text
  // that is no label, the sender's own, is never translated.
  EXPECT_EQ(libelle_statut_affiche("Blessé", true), "Injured");
  EXPECT_EQ(libelle_statut_affiche("Blessé", false), "Blessé");
  EXPECT_EQ(libelle_statut_affiche("Blessé au bras", true), "Blessé au bras");
  for (std::uint8_t code = 1; code <= 10; ++code) {
    EXPECT_EQ(libelle_statut_affiche(libelle_statut(code), true), libelle_statut_anglais(code)) << int(code);
  }
  EXPECT_EQ(tronquer_caracteres_poste("Blessé", 6), "Blessé");
  EXPECT_EQ(tronquer_caracteres_poste("Blessé", 5), "Bless…");
  EXPECT_EQ(tronquer_caracteres_poste("Blessé!", 6), "Blessé…");
  EXPECT_EQ(tronquer_caracteres_poste("", 0), "");
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
