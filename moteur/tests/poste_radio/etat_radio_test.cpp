#include "poste_radio/etat_radio.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "poste_radio/stockage.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire;
using test::lire;

// The radio state as the set-up builds it: fresh location handles.
std::unique_ptr<EtatRadio> charger(const fs::path& donnees) {
  return charger_stockage_radio(donnees, std::make_shared<EtatPositions>(),
                                std::make_shared<LecteurGps>());
}

MessageRadio message_etat(std::uint64_t id) {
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
  const auto etat = charger(d.chemin());
  EXPECT_EQ(etat->dossier, d / "radio");
  EXPECT_NE(etat->noeud, 0u);
  EXPECT_EQ(etat->poste->poste.table_objets.noeud, etat->noeud);
  EXPECT_TRUE(etat->poste->poste.journal_messages.empty());
  EXPECT_EQ(etat->poste->poste.dernier_id, 0u);
  EXPECT_FALSE(etat->maintenu->load());
  EXPECT_FALSE(etat->wifi_local->load());
  EXPECT_EQ(lire(d / "radio" / "identite.json"), "{\"noeud\":" + std::to_string(etat->noeud) + "}");
  ecrire(d / "radio" / "poste-maintenu", "");
  EXPECT_TRUE(charger(d.chemin())->maintenu->load());
}

TEST(EtatRadio, AfterAnUnlockTheMessagesOfTheLockedTimeAreKeptAndSaved) {
  DossierTemporaire d;
  const auto radio = d / "radio";
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 7);
  enregistrer_dossier_protege(radio, &cle);
  Poste sur_disque;
  for (std::uint64_t id = 1; id <= 10; ++id) sur_disque.journal_messages.push_back(message_etat(id));
  ASSERT_TRUE(stockage_messages_radio(radio, sur_disque));

  // Started locked: the files cannot be read.
  enregistrer_dossier_protege(radio, nullptr);
  auto etat = charger(d.chemin());
  auto& poste = etat->poste->poste;
  EXPECT_TRUE(poste.journal_messages.empty());
  std::vector<std::uint64_t> donnes;
  for (int i = 0; i < 3; ++i) {
    poste.journal_messages.push_back(message_etat(nouvel_id_journal(poste, 1'700'000'000'000)));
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
  EXPECT_EQ(charger(d.chemin())->poste->poste.journal_messages.size(), 13u);
}

TEST(EtatRadio, AfterAWipeTheJournalNodesAndObjectsAreEmpty) {
  DossierTemporaire d;
  auto etat = charger(d.chemin());
  auto& poste = etat->poste->poste;
  poste.journal_messages = {message_etat(4)};
  poste.dernier_id = 4;
  poste.noeuds[3] = Contact{3, "B", 1};
  poste.connecte = true;
  const auto objet = ajouter_objet_radio(poste.table_objets, RetireObjet{});
  poste.suivi_objets[objet.cle] = {1, 0, true};
  ASSERT_TRUE(stockage_messages_radio(etat->dossier, poste));
  ecrire(etat->dossier / "poste-maintenu", "");

  // A listing keeps a copy of the objects: the wipe drops it too.
  const auto ecrire_id = [](EcrivainJson& j, const ObjetRadioActuel& o) { j.texte(o.id); };
  etat->objets_gardes->liste_json(etat->poste->verrou, poste, +ecrire_id);
  ASSERT_FALSE(etat->objets_gardes->vide());

  for (const auto* nom : {"messages.jsonl", "contacts.json", "objets.jsonl", "poste-maintenu"}) {
    fs::remove(etat->dossier / nom);
  }
  recharger_poste(*etat, d.chemin(), Rechargement::Effacement);
  EXPECT_TRUE(etat->objets_gardes->vide());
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

TEST(EtatRadio, TheLocationHandlesAreTheOnesHandedOverAndSurviveEveryReload) {
  DossierTemporaire d;
  auto positions = std::make_shared<EtatPositions>();
  auto lecteur = std::make_shared<LecteurGps>();
  auto etat = charger_stockage_radio(d.chemin(), positions, lecteur);
  EXPECT_EQ(etat->positions, positions);
  EXPECT_EQ(etat->lecteur_gps, lecteur);
  EXPECT_FALSE(etat->positions->gps);
  EXPECT_FALSE(etat->lecteur_gps->fil.joinable());

  // A fix stored through the location service's handle is the station's.
  {
    std::lock_guard verrou(positions->verrou);
    positions->gps = PositionConnue{.latitude = 48.8566, .longitude = 2.3522, .le_ms = 5};
  }
  for (const auto raison : {Rechargement::Deverrouillage, Rechargement::Effacement}) {
    recharger_poste(*etat, d.chemin(), raison);
    EXPECT_EQ(etat->positions, positions);
    EXPECT_EQ(etat->lecteur_gps, lecteur);
    ASSERT_TRUE(etat->positions->gps);
    EXPECT_EQ(etat->positions->gps->latitude, 48.8566);
  }
}

TEST(EtatRadio, AReaderStillRunningWhenItsSlotIsReleasedIsStoppedAndWaitedFor) {
  std::atomic<bool> fini = false;
  {
    DossierTemporaire d;
    auto lecteur = std::make_shared<LecteurGps>();
    lecteur->arret = std::make_shared<std::atomic<bool>>(false);
    lecteur->fil = std::thread([arret = lecteur->arret, &fini] {
      while (!arret->load()) std::this_thread::yield();
      fini = true;
    });
    auto etat = charger_stockage_radio(d.chemin(), nullptr, lecteur);
  }
  EXPECT_TRUE(fini);
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
