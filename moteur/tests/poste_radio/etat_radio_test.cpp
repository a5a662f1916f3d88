#include "poste_radio/etat_radio.hpp"

#include <gtest/gtest.h>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "poste_radio/stockage.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire;
using test::lire;

MessageRadio message(std::uint64_t id) {
  MessageRadio m;
  m.id = id;
  m.le_ms = id;
  m.genre = "texte";
  m.texte = "n° " + std::to_string(id);
  m.etat = EtatMessage::Recu;
  return m;
}

TEST(EtatRadio, AFreshFolderGivesAnEmptyStationWithAnIdentity) {
  DossierTemporaire d;
  const auto etat = charger_stockage_radio(d.chemin());
  EXPECT_EQ(etat->dossier, d / "radio");
  EXPECT_NE(etat->noeud, 0u);
  EXPECT_EQ(etat->poste->poste.table_objets.noeud, etat->noeud);
  EXPECT_TRUE(etat->poste->poste.journal_messages.empty());
  EXPECT_EQ(etat->poste->poste.dernier_id, 0u);
  EXPECT_FALSE(etat->maintenu->load());
  EXPECT_FALSE(etat->wifi_local->load());
  EXPECT_EQ(lire(d / "radio" / "identite.json"), "{\"noeud\":" + std::to_string(etat->noeud) + "}");
  ecrire(d / "radio" / "poste-maintenu", "");
  EXPECT_TRUE(charger_stockage_radio(d.chemin())->maintenu->load());
}

TEST(EtatRadio, AfterAnUnlockTheMessagesOfTheLockedTimeAreKeptAndSaved) {
  DossierTemporaire d;
  const auto radio = d / "radio";
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 7);
  enregistrer_dossier_protege(radio, &cle);
  Poste sur_disque;
  for (std::uint64_t id = 1; id <= 10; ++id) sur_disque.journal_messages.push_back(message(id));
  ASSERT_TRUE(stockage_messages_radio(radio, sur_disque));

  // Started locked: the files cannot be read.
  enregistrer_dossier_protege(radio, nullptr);
  auto etat = charger_stockage_radio(d.chemin());
  auto& poste = etat->poste->poste;
  EXPECT_TRUE(poste.journal_messages.empty());
  std::vector<std::uint64_t> donnes;
  for (int i = 0; i < 3; ++i) {
    poste.journal_messages.push_back(message(nouvel_id_journal(poste, 1'700'000'000'000)));
    donnes.push_back(poste.journal_messages.back().id);
  }
  EXPECT_FALSE(stockage_messages_radio(radio, poste));

  enregistrer_dossier_protege(radio, &cle);
  recharger_poste(*etat, d.chemin(), Rechargement::Deverrouillage);
  ASSERT_EQ(poste.journal_messages.size(), 13u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(poste.journal_messages[i].id, i + 1);
  const auto suivant = nouvel_id_journal(poste, 0);
  for (const auto id : donnes) EXPECT_GT(suivant, id);
  EXPECT_GT(suivant, 10u);
  // Saved once: a later start finds all 13.
  EXPECT_EQ(charger_stockage_radio(d.chemin())->poste->poste.journal_messages.size(), 13u);
}

TEST(EtatRadio, AfterAWipeTheJournalNodesAndObjectsAreEmpty) {
  DossierTemporaire d;
  auto etat = charger_stockage_radio(d.chemin());
  auto& poste = etat->poste->poste;
  poste.journal_messages = {message(4)};
  poste.dernier_id = 4;
  poste.noeuds[3] = Contact{3, "B", 1};
  poste.connecte = true;
  const auto objet = ajouter_objet_radio(poste.table_objets, RetireObjet{});
  poste.suivi_objets[objet.cle] = {1, 0, true};
  ASSERT_TRUE(stockage_messages_radio(etat->dossier, poste));
  ecrire(etat->dossier / "poste-maintenu", "");

  for (const auto* nom : {"messages.jsonl", "contacts.json", "objets.jsonl", "poste-maintenu"}) {
    fs::remove(etat->dossier / nom);
  }
  recharger_poste(*etat, d.chemin(), Rechargement::Effacement);
  EXPECT_TRUE(poste.journal_messages.empty());
  EXPECT_TRUE(poste.noeuds.empty());
  EXPECT_TRUE(poste.table_objets.objets.empty());
  EXPECT_TRUE(poste.suivi_objets.empty());
  EXPECT_EQ(poste.dernier_id, 4u);
  EXPECT_TRUE(poste.connecte);
  EXPECT_FALSE(etat->maintenu->load());
  // Nothing is written back by a wipe's reload.
  EXPECT_FALSE(fs::exists(etat->dossier / "messages.jsonl"));
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
