// The send path against a link the test holds: what is refused before
// anything is journaled, what is journaled and queued, and a store that
// cannot be written.
#include "poste_radio/envoi_poste.hpp"

#include <gtest/gtest.h>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "poste_radio/journal_poste.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace fs = std::filesystem;

struct StationEnvoi {
  test::DossierTemporaire dossier;
  std::unique_ptr<EtatRadio> etat =
      charger_stockage_radio(dossier.chemin(), std::make_shared<EtatPositions>(), std::make_shared<LecteurGps>());
  std::optional<CanalPoste::Recepteur> recepteur;
  std::shared_ptr<std::atomic<bool>> fin = std::make_shared<std::atomic<bool>>(false);
  std::thread fil;

  // A link whose thread runs until `couper`.
  void relier() {
    auto [e, r] = creer_canal_poste();
    recepteur.emplace(std::move(r));
    LiaisonPoste l;
    l.emetteur = std::move(e);
    l.fini = std::make_shared<std::atomic<bool>>(false);
    l.fil = std::thread([f = fin, fini = l.fini] {
      while (!f->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      fini->store(true);
    });
    std::lock_guard v(etat->verrou_liaison);
    etat->liaison = std::move(l);
  }
  void couper() {
    fin->store(true);
    std::lock_guard v(etat->verrou_liaison);
    if (etat->liaison && etat->liaison->fil.joinable()) etat->liaison->fil.join();
  }
  ~StationEnvoi() { couper(); }
  std::vector<CommandePoste> recus() {
    std::vector<CommandePoste> c;
    for (auto r = prendre_commande_poste(*recepteur); r.issue == CanalPoste::Issue::Valeur;
         r = prendre_commande_poste(*recepteur)) {
      c.push_back(std::move(*r.valeur));
    }
    return c;
  }
  std::size_t journal() {
    std::lock_guard v(etat->poste->verrou);
    return etat->poste->poste.journal_messages.size();
  }
};

TEST(EnvoiPoste, WithoutARunningLinkNothingIsJournaled) {
  StationEnvoi s;
  const auto r = envoyer(*s.etat, 0xFFFFFFFF, contenu::Texte{"a"}, "essai");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "Le poste radio n'est pas connecté.");
  s.relier();
  s.couper();  // its thread has ended: still not connected
  EXPECT_EQ(envoyer(*s.etat, 0xFFFFFFFF, contenu::Texte{"a"}, "essai").error().texte(), "Le poste radio n'est pas connecté.");
  EXPECT_EQ(s.journal(), 0u);
}

TEST(EnvoiPoste, AnAmateurModuleTakesOnlyStatusesAndDistressUnlessTheWifiCarries) {
  StationEnvoi s;
  s.relier();
  {
    std::lock_guard v(s.etat->poste->verrou);
    s.etat->poste->poste.mode_licencie = true;
    s.etat->poste->poste.noeud = 77;
  }
  const auto refus = envoyer(*s.etat, 5, contenu::TexteDirect{1, "a"}, "essai");
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error().texte(), "Module en mode radioamateur : message non envoyé par radio, le canal y est en clair. "
                                   "Seuls les SOS et les statuts partent.");
  EXPECT_EQ(s.journal(), 0u);
  ASSERT_TRUE(envoyer(*s.etat, 0xFFFFFFFF, contenu::Statut{1, std::nullopt}, "essai"));
  ASSERT_TRUE(envoyer(*s.etat, 0xFFFFFFFF, contenu::Sos{7, {}}, "essai"));
  s.etat->wifi_local->store(true);
  ASSERT_TRUE(envoyer(*s.etat, 5, contenu::TexteDirect{1, "a"}, "essai"));
  ASSERT_TRUE(envoyer(*s.etat, 5, contenu::Position{}, "essai")) << "a kind the journal does not keep";
  const auto commandes = s.recus();
  ASSERT_EQ(commandes.size(), 4u);
  EXPECT_FALSE(std::get<commande::Envoyer>(commandes[3]).id_journal);
  std::lock_guard v(s.etat->poste->verrou);
  const auto& j = s.etat->poste->poste.journal_messages;
  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j[0].de, 77u);
  EXPECT_EQ(j[0].etat, EtatMessage::EnAttente);
  EXPECT_EQ(std::get<commande::Envoyer>(commandes[0]).id_journal, j[0].id);
  EXPECT_GT(j[1].id, j[0].id);
}

TEST(EnvoiPoste, AStoreThatCannotBeWrittenLeavesTheMessageQueuedAndTheSendAccepted) {
  StationEnvoi s;
  s.relier();
  enregistrer_dossier_protege(s.dossier.chemin(), nullptr);  // the vault locked
  ASSERT_TRUE(envoyer(*s.etat, 0xFFFFFFFF, contenu::Sos{6, {}}, "envoyer_sos_radio"));
  EXPECT_EQ(s.recus().size(), 1u);
  EXPECT_EQ(s.journal(), 1u);
  EXPECT_FALSE(fs::exists(s.dossier / "radio" / "messages.jsonl"));
}

TEST(EnvoiPoste, TextsAreTrimmedCheckedAndNumberedStatusCodesBounded) {
  EXPECT_EQ(texte_a_envoyer(" \n\t ").error().texte(), "Le message est vide.");
  EXPECT_EQ(texte_a_envoyer(std::string(401, 'a')).error().texte(),
            "Message trop long pour la radio : 400 caractères au plus.");
  std::string accents;
  for (int i = 0; i < 400; ++i) accents += "é";
  EXPECT_EQ(texte_a_envoyer("  " + accents + " ").value(), accents);
  Poste p;
  p.compteur_textes = 65535;
  EXPECT_EQ(std::get<contenu::TexteGroupe>(contenu_texte(p, "a", std::nullopt)).numero, 0);
  EXPECT_EQ(std::get<contenu::TexteGroupe>(contenu_texte(p, "a", 0xFFFFFFFF)).numero, 1);
  EXPECT_EQ(std::get<contenu::TexteDirect>(contenu_texte(p, "a", 9)).numero, 2);
  EXPECT_EQ(verifier_code_statut(0).error().texte(), "statut inconnu : 0");
  EXPECT_EQ(verifier_code_statut(11).error().texte(), "statut inconnu : 11");
  EXPECT_TRUE(verifier_code_statut(10));
}

TEST(EnvoiPoste, APositionIsCarriedInTenMillionthsWithItsAltitudeRounded) {
  PositionConnue p;
  p.latitude = 48.8566;
  p.longitude = 2.3522;
  p.altitude_m = 35.5;
  const auto r = position_radio_poste(p, 101, 1'800'000'000'999);
  EXPECT_EQ(r.latitude, 488'566'000);
  EXPECT_EQ(r.longitude, 23'522'000);
  EXPECT_EQ(r.altitude, 36);
  EXPECT_EQ(r.heure, 1'800'000'000u);
  EXPECT_EQ(r.batterie, 101);
  p.altitude_m.reset();
  EXPECT_EQ(position_radio_poste(p, 255, 0).altitude, 0);
  Poste poste;
  EXPECT_EQ(octet_batterie_module(poste), 255);
  poste.connecte = true;
  poste.batterie_module = BatterieModule{};
  EXPECT_EQ(octet_batterie_module(poste), 255) << "a report without a charge";
  poste.batterie_module->charge = 40;
  EXPECT_EQ(octet_batterie_module(poste), 40);
  poste.batterie_module->secteur = true;
  EXPECT_EQ(octet_batterie_module(poste), 101);
}

TEST(EnvoiPoste, TheWipeRecordIsExactlyOneCompactObject) {
  test::DossierTemporaire d;
  const fs::path radio = d / "radio";  // made when missing
  noter_effacement_messages(radio, 1'800'000'000'123);
  EXPECT_EQ(test::lire(radio / "effacement.json"), R"({"le_ms":1800000000123})");
  noter_effacement_messages(radio, 7);
  EXPECT_EQ(test::lire(radio / "effacement.json"), R"({"le_ms":7})");
  EXPECT_FALSE(fs::exists(radio / "effacement.provisoire"));
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
