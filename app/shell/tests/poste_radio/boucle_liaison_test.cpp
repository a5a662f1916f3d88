// The link thread's outage rules with the clock set by the test: when it
// tries again, what it holds meanwhile, when it gives up and what it leaves
// in the station record.
#include "poste_radio/boucle_liaison.hpp"
#include "poste_radio/transport_serie.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <mutex>

#include "dossier_temporaire.hpp"
#include "maillage/protobuf.hpp"

namespace kavelo::app {
namespace {

using pr::CanalPoste;
using pr::CommandePoste;

constexpr std::uint64_t kDepart = 1'800'000'000'000;

// A module whose line fails after a few passes, or never opens.
struct BancLiaison {
  kavelo::test::DossierTemporaire dossier;
  pr::HorlogeManuelle horloge{kDepart};
  std::shared_ptr<pr::PosteVerrouille> poste = std::make_shared<pr::PosteVerrouille>();
  std::shared_ptr<std::atomic<bool>> maintenu = std::make_shared<std::atomic<bool>>(false);
  std::pair<CanalPoste::Emetteur, CanalPoste::Recepteur> canal = pr::creer_canal_poste();
  std::pair<pr::CanalReponse::Emetteur, pr::CanalReponse::Recepteur> rapport = pr::CanalReponse::creer();
  std::vector<std::uint64_t> essais;               // when each opening was tried
  std::vector<std::string> envois;                 // payload texts written, in order
  std::mutex verrou_envois;                        // the link thread writes them as the test reads
  std::function<bool(std::size_t)> ouvre;          // whether attempt n opens
  std::size_t passes_par_liaison = 3;              // before the line fails
  std::function<void(std::size_t, CanalPoste::Emetteur&)> apres_essai;
  int notifications = 0;

  struct Transport : pr::TransportModule {
    BancLiaison* b;
    std::size_t sondages = 0;
    explicit Transport(BancLiaison* banc) : b(banc) {}
    Resultat<void> ecrire_vers_module(radio::VueOctets m) override {
      std::lock_guard g(b->verrou_envois);
      b->envois.emplace_back(m.begin(), m.end());
      return {};
    }
    Resultat<std::optional<radio::Octets>> lire_depuis_module() override {
      return std::optional<radio::Octets>();
    }
    Resultat<bool> sonder_module() override {
      if (++sondages > b->passes_par_liaison) return echec(Erreur("Liaison perdue avec le module"));
      return false;
    }
  };

  ContexteLiaison contexte(std::string port = "/dev/ttyFAUX") {
    ContexteLiaison c;
    c.emetteur = canal.first;
    c.dossier = dossier / "radio";
    c.notifier = [this](const pr::MessageRadio*) { ++notifications; };
    c.poste = poste;
    c.positions = std::make_shared<pr::EtatPositions>();
    c.wifi_local = std::make_shared<std::atomic<bool>>(false);
    c.maintenu = maintenu;
    c.recepteur.emplace(std::move(canal.second));
    c.rapport = rapport.first;
    c.port = std::move(port);
    c.horloge = &horloge;
    c.fini = std::make_shared<std::atomic<bool>>(false);
    c.ouvrir_serie = [this](const std::string& p) -> Resultat<std::unique_ptr<pr::TransportModule>> {
      const std::size_t n = essais.size();
      essais.push_back(horloge.maintenant_ms());
      if (apres_essai) apres_essai(n, canal.first);
      // A port that does not open fails as the real opening does.
      if (!ouvre(n)) return ouvrir_module_serie(p);
      return std::unique_ptr<pr::TransportModule>(std::make_unique<Transport>(this));
    };
    return c;
  }
  std::vector<std::string> envois_lus() {
    std::lock_guard g(verrou_envois);
    return envois;
  }
  pr::Poste lire() {
    std::lock_guard v(poste->verrou);
    return poste->poste;
  }
};

std::vector<std::uint64_t> ecarts_essais(const std::vector<std::uint64_t>& t) {
  std::vector<std::uint64_t> e;
  for (std::size_t i = 1; i < t.size(); ++i) e.push_back(t[i] - t[i - 1]);
  return e;
}

TEST(BoucleLiaison, AFirstAttemptThatFailsEndsTheConnectionWithItsError) {
  BancLiaison b;
  b.ouvre = [](std::size_t) { return false; };
  boucle_liaison(b.contexte());
  auto recu = b.rapport.second.prendre();
  ASSERT_EQ(recu.issue, pr::CanalReponse::Issue::Valeur);
  ASSERT_TRUE(*recu.valeur);
  // Said once, in both languages, without the system's own wording.
  const Refus attendu{
      "Impossible d'ouvrir /dev/ttyFAUX : module débranché, ou port déjà utilisé par une autre application",
      "Cannot open /dev/ttyFAUX: the module is unplugged, or another program is using the port"};
  EXPECT_EQ(refus_bilingue(**recu.valeur), attendu);
  EXPECT_EQ(b.essais.size(), 1u);
  const auto poste = b.lire();
  EXPECT_FALSE(poste.connecte);
  EXPECT_FALSE(poste.reconnexion);
  EXPECT_EQ(poste.erreur, attendu);
}

TEST(BoucleLiaison, AKeptStationTriesAgain3sApartThen15sThen30sUntilStopped) {
  BancLiaison b;
  b.maintenu->store(true);
  // Open at first, then the module is gone for good.
  b.ouvre = [](std::size_t n) { return n == 0; };
  b.apres_essai = [&](std::size_t, CanalPoste::Emetteur& e) {
    if (b.horloge.maintenant_ms() > kDepart + 700'000) (void)pr::envoyer_commande_poste(e, pr::commande::Arreter{});
  };
  boucle_liaison(b.contexte());
  ASSERT_GT(b.essais.size(), 30u);
  const auto e = ecarts_essais(b.essais);
  // The outage began at the first failure, 3 s before the first retry: then
  // 3 s while under a minute of outage, 15 s while under ten, then 30 s.
  const std::uint64_t panne = b.essais[1] - 3'000;
  std::set<std::uint64_t> vus;
  for (std::size_t i = 1; i < e.size(); ++i) {
    const std::uint64_t duree = b.essais[i] - panne;
    const std::uint64_t attendu = duree < 60'000 ? 3'000 : duree < 600'000 ? 15'000 : 30'000;
    EXPECT_EQ(e[i], attendu) << "after " << duree << " ms of outage";
    vus.insert(e[i]);
  }
  EXPECT_EQ(vus, (std::set<std::uint64_t>{3'000, 15'000, 30'000}));
  const auto poste = b.lire();
  EXPECT_FALSE(poste.connecte);
  EXPECT_FALSE(poste.reconnexion) << "the thread has ended";
  EXPECT_EQ(poste.erreur.value_or(Refus{}).francais.rfind("Impossible d'ouvrir /dev/ttyFAUX", 0), 0u)
      << "a stop during a wait keeps the last failure's text";
  EXPECT_EQ(b.rapport.second.prendre().issue, pr::CanalReponse::Issue::Valeur) << "the start was reported";
}

// Whether the written messages carry these whole payloads, in this order.
bool charges_dans_l_ordre(const std::vector<std::string>& envois, const std::vector<radio::ContenuRadio>& contenus) {
  std::size_t k = 0;
  for (const auto& e : envois) {
    if (k == contenus.size()) break;
    const radio::Octets corps = radio::encoder_contenu_radio(contenus[k]);
    std::string attendu = {'\x01', '\x00'};
    attendu.append(corps.begin(), corps.end());
    if (e.find(attendu) != std::string::npos) ++k;
  }
  return k == contenus.size();
}

TEST(BoucleLiaison, CommandsSentDuringTheOutageLeaveAfterTheReconnectionInOrder) {
  BancLiaison b;
  b.maintenu->store(true);
  b.ouvre = [](std::size_t n) { return n == 0 || n >= 4; };
  std::optional<pr::Poste> pendant;
  const radio::ContenuRadio premier = radio::contenu::Statut{1, std::nullopt};
  const radio::ContenuRadio second = radio::contenu::Statut{2, std::nullopt};
  b.apres_essai = [&](std::size_t n, CanalPoste::Emetteur& e) {
    if (n == 1) pendant = b.lire();
    if (n == 2) {
      (void)pr::envoyer_commande_poste(e, pr::commande::Envoyer{std::nullopt, premier, 0xFFFFFFFF});
      (void)pr::envoyer_commande_poste(e, pr::commande::Envoyer{std::nullopt, second, 0xFFFFFFFF});
    }
    if (n == 4) b.passes_par_liaison = 1'000'000;
  };
  std::thread fil([&, c = b.contexte()]() mutable { boucle_liaison(std::move(c)); });
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!charges_dans_l_ordre(b.envois_lus(), {premier, second}) && std::chrono::steady_clock::now() < fin) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  (void)pr::envoyer_commande_poste(b.canal.first, pr::commande::Arreter{});
  fil.join();
  ASSERT_TRUE(pendant);
  EXPECT_FALSE(pendant->connecte);
  EXPECT_TRUE(pendant->reconnexion);
  EXPECT_EQ(pendant->erreur.value_or(Refus{}).francais, "Liaison perdue avec le module");
  EXPECT_TRUE(charges_dans_l_ordre(b.envois, {premier, second}));
  const auto e = ecarts_essais(b.essais);
  EXPECT_EQ(std::vector<std::uint64_t>(e.begin() + 1, e.end()), (std::vector<std::uint64_t>(3, 3'000)));
}

TEST(BoucleLiaison, AModuleThatDropsAfterAChangeIsRetriedFor60sEvenWhenNotKept) {
  BancLiaison b;
  b.ouvre = [](std::size_t n) { return n == 0; };
  b.passes_par_liaison = 1;
  // The station changed the module's settings just before it dropped.
  b.apres_essai = [&](std::size_t n, CanalPoste::Emetteur&) {
    if (n == 0) {
      std::lock_guard v(b.poste->verrou);
      b.poste->poste.canal_applique_le_ms = b.horloge.maintenant_ms();
    }
  };
  boucle_liaison(b.contexte());
  const auto e = ecarts_essais(b.essais);
  ASSERT_GE(e.size(), 10u);
  for (std::size_t i = 1; i < e.size(); ++i) EXPECT_EQ(e[i], 3'000u);
  EXPECT_LT(b.essais.back() - b.essais[1], 60'000u);
  EXPECT_GE(b.essais.back() - b.essais[1] + 3'000, 60'000u);
  const auto poste = b.lire();
  EXPECT_FALSE(poste.reconnexion);
  EXPECT_EQ(poste.erreur.value_or(Refus{}).francais.rfind("Impossible d'ouvrir", 0), 0u) << "the last error";
}

TEST(BoucleLiaison, PendingMessagesAreNotSentWhenTheLinkDropsAndABluetoothPortNeedsItsPlugIn) {
  BancLiaison b;
  {
    std::lock_guard v(b.poste->verrou);
    pr::MessageRadio m;
    m.id = 1;
    m.etat = pr::EtatMessage::EnAttente;
    b.poste->poste.journal_messages.push_back(m);
  }
  b.ouvre = [](std::size_t) { return false; };
  boucle_liaison(b.contexte("ble:  "));
  EXPECT_TRUE(b.essais.empty());
  const auto poste = b.lire();
  EXPECT_EQ(poste.erreur, (Refus{"Le Bluetooth n'est pas disponible sur cet appareil.",
                                 "Bluetooth is not available on this device."}));
  EXPECT_EQ(poste.journal_messages[0].etat, pr::EtatMessage::NonEmis);
  EXPECT_TRUE(std::filesystem::exists(b.dossier / "radio" / "messages.jsonl"));

  BancLiaison sans_adresse;
  sans_adresse.ouvre = [](std::size_t) { return false; };
  auto c = sans_adresse.contexte("ble: \t ");
  c.connecteur_ble = [](const std::string&) -> Resultat<std::unique_ptr<pr::TransportModule>> {
    return echec(Erreur("jamais appelé"));
  };
  boucle_liaison(std::move(c));
  EXPECT_EQ(sans_adresse.lire().erreur, (Refus{"Choisissez le module Bluetooth dans Paramètres, Messagerie.",
                                               "Choose the Bluetooth module in Settings, Messages."}));
  BancLiaison majuscules;  // "BLE:" is a serial port's name
  majuscules.ouvre = [](std::size_t) { return false; };
  boucle_liaison(majuscules.contexte("BLE:AA"));
  EXPECT_EQ(majuscules.essais.size(), 1u);
}

}  // namespace
}  // namespace kavelo::app
