// The module station loop against a transport the test holds and a clock it
// sets: what leaves and when, what the module's answers do to the journal,
// the beacon, the saves and notifications, and how the loop ends.
#include "poste_radio/boucle_module.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "coffre/dossiers_proteges.hpp"
#include "economie.hpp"
#include "maillage/protobuf.hpp"
#include "module_essai.hpp"
#include "poste_radio/journal_poste.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace fs = std::filesystem;
using essai::BancBoucle;
using essai::kNoeudModule;
using nlohmann::json;

constexpr std::uint32_t kVoisin = 0x55667788;

ContenuRadio texte(const std::string& t, std::uint16_t numero = 1) {
  return contenu::TexteDirect{numero, t};
}
ContenuRadio sos() {
  return contenu::Sos{7, {488'566'000, 23'522'000, 0, 1, 255}};
}
ContenuRadio statut() {
  return contenu::Statut{1, std::nullopt};
}

// The payload kinds of the private packets written, in order.
std::vector<int> genres_emis(BancBoucle& b) {
  std::vector<int> genres;
  for (const auto& [paquet, charge] : b.paquets_prives()) {
    // A whole payload: 01 00 then the kind; a fragment's kind is in its first part.
    if (charge.size() >= 3 && charge[1] == 0) genres.push_back(charge[2]);
    if (charge.size() >= 7 && charge[1] == 1 && charge[4] == 0) genres.push_back(charge[6]);
  }
  return genres;
}

TEST(BoucleModule, TheFirstHeartbeatComesFiveMinutesAfterTheFirstPassAndAFailedOneIsRetried) {
  BancBoucle b;
  b.demarrer();
  const Octets battement = ecrire_battement();
  const auto battements = [&] {
    return std::count(b.echange->ecrits.begin(), b.echange->ecrits.end(), battement);
  };
  ASSERT_TRUE(b.tour());
  b.tours_pendant(299'000);
  EXPECT_EQ(battements(), 0);
  b.echange->erreur_ecriture = "ligne coupée";
  b.tours_pendant(1'500);
  EXPECT_EQ(battements(), 0);
  b.echange->erreur_ecriture.reset();
  ASSERT_TRUE(b.tour());
  EXPECT_EQ(battements(), 1);
  b.tours_pendant(200'000);
  EXPECT_EQ(battements(), 1);
}

TEST(BoucleModule, UntilTheModuleIsKnownOnlyStatusAndDistressLeave) {
  BancBoucle b;
  b.demarrer();
  const auto id_texte = b.envoyer_suivi(kVoisin, texte("bonjour"));
  b.envoyer(commande::Envoyer{std::nullopt, statut(), 0xFFFFFFFF});
  b.envoyer(commande::Envoyer{std::nullopt, sos(), 0xFFFFFFFF});
  ASSERT_TRUE(b.tour());  // queued
  ASSERT_TRUE(b.tour());  // sent
  EXPECT_EQ(genres_emis(b), (std::vector<int>{3, 2}));
  EXPECT_EQ(b.message(id_texte).etat, EtatMessage::EnAttente);
  b.recevoir({{{"configCompleteId", 1000}}});
  ASSERT_TRUE(b.tour());  // reads it after the send phase
  ASSERT_TRUE(b.tour());
  EXPECT_EQ(genres_emis(b), (std::vector<int>{9}));
  EXPECT_EQ(b.message(id_texte).etat, EtatMessage::Emis);
}

TEST(BoucleModule, ALicensedModuleRefusesTextsButStillSendsDistress) {
  BancBoucle b;
  b.demarrer();
  b.presenter(true);
  ASSERT_TRUE(b.tour());
  const auto id_texte = b.envoyer_suivi(kVoisin, texte("bonjour"));
  const auto id_sos = b.envoyer_suivi(0xFFFFFFFF, sos());
  ASSERT_TRUE(b.tour());
  ASSERT_TRUE(b.tour());
  EXPECT_EQ(genres_emis(b), (std::vector<int>{3}));
  const auto refuse = b.message(id_texte);
  EXPECT_EQ(refuse.etat, EtatMessage::NonEmis);
  EXPECT_EQ(refuse.erreur, "Module en mode radioamateur : message non envoyé par radio, le canal y est en "
                           "clair. Seuls les SOS et les statuts partent.");
  EXPECT_EQ(b.message(id_sos).etat, EtatMessage::Emis);
  std::lock_guard v(b.poste->verrou);
  EXPECT_EQ(b.poste->poste.mode_licencie, true);
}

TEST(BoucleModule, TheLastQuarterOfTheHourIsKeptForDistress) {
  BancBoucle b;
  b.demarrer();
  b.presenter();
  ASSERT_TRUE(b.tour());
  // 360 s of budget in Europe; 50 s left, under the 90 s reserve.
  b.boucle->etat().fenetre.passages.emplace_back(b.horloge.maintenant_ms(), 310'000.0);
  const auto id_texte = b.envoyer_suivi(kVoisin, texte("bonjour"));
  b.envoyer(commande::Envoyer{std::nullopt, sos(), 0xFFFFFFFF});
  ASSERT_TRUE(b.tour());
  ASSERT_TRUE(b.tour());
  EXPECT_EQ(genres_emis(b), (std::vector<int>{3}));
  EXPECT_EQ(b.message(id_texte).etat, EtatMessage::EnAttente);
  std::lock_guard v(b.poste->verrou);
  EXPECT_EQ(b.poste->poste.en_attente, 1u);
}

TEST(BoucleModule, ATextThatWaitedSixHoursIsDroppedAndSaidNotSentWhileDistressStays) {
  BancBoucle b;
  b.demarrer();
  // The whole budget used: nothing leaves until the hour has passed.
  b.boucle->etat().fenetre.passages.emplace_back(b.horloge.maintenant_ms(), 360'000.0);
  b.presenter();
  const auto id_texte = b.envoyer_suivi(kVoisin, texte("bonjour"));
  const auto id_sos = b.envoyer_suivi(0xFFFFFFFF, sos());
  ASSERT_TRUE(b.tour());
  ASSERT_TRUE(b.tour());
  EXPECT_TRUE(genres_emis(b).empty());
  b.boucle->etat().fenetre.passages.clear();
  b.boucle->etat().fenetre.passages.emplace_back(b.horloge.maintenant_ms() + 21'600'000, 360'000.0);
  b.horloge.avancer(21'600'000);
  ASSERT_TRUE(b.tour());
  EXPECT_TRUE(genres_emis(b).empty());
  EXPECT_EQ(b.message(id_texte).etat, EtatMessage::NonEmis);
  EXPECT_EQ(b.message(id_texte).erreur, std::nullopt);
  EXPECT_EQ(b.message(id_sos).etat, EtatMessage::EnAttente);
  EXPECT_EQ(b.boucle->envois_suivis().size(), 1u);
  b.boucle->etat().fenetre.passages.clear();
  ASSERT_TRUE(b.tour());
  EXPECT_EQ(genres_emis(b), (std::vector<int>{3}));
  EXPECT_EQ(b.message(id_sos).etat, EtatMessage::Emis);
}

TEST(BoucleModule, TwoTextsSentInOnePassLeaveInTheOrderTheyWereSent) {
  BancBoucle b;
  b.demarrer();
  b.presenter();
  ASSERT_TRUE(b.tour());
  b.envoyer_suivi(kVoisin, texte("premier", 1));
  b.envoyer_suivi(kVoisin, texte("second", 2));
  b.envoyer_suivi(kVoisin, texte("troisième", 3));
  ASSERT_TRUE(b.tour());
  ASSERT_TRUE(b.tour());
  std::vector<int> numeros;
  for (const auto& [paquet, charge] : b.paquets_prives()) numeros.push_back(charge.at(3));
  EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3}));
}

// A direct text of three fragments, each acknowledged in turn.
struct CasAccuses {
  const char* nom;
  std::vector<std::uint32_t> raisons;  // one per fragment acknowledged, in order
  bool deja_lu;
  EtatMessage etat;
  std::optional<std::string> erreur;
};

TEST(BoucleModule, ADirectMessageIsDeliveredOnlyWhenEveryFragmentIsAcknowledged) {
  const std::vector<CasAccuses> cas = {
      {"two of three", {0, 0}, false, EtatMessage::Emis, std::nullopt},
      {"all three", {0, 0, 0}, false, EtatMessage::Remis, std::nullopt},
      {"the module's airtime spent on the second",
       {0, 9, 0},
       false,
       EtatMessage::NonRemis,
       "temps d'émission épuisé sur le module"},
      {"an unknown reason", {15}, false, EtatMessage::NonRemis, "échec de l'envoi"},
      {"no route", {1}, false, EtatMessage::NonRemis, "aucun chemin vers le destinataire"},
      {"read stays read", {0, 0, 0}, true, EtatMessage::Lu, std::nullopt},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    BancBoucle b;
    b.demarrer();
    b.presenter();
    ASSERT_TRUE(b.tour());
    const auto id = b.envoyer_suivi(kVoisin, texte(std::string(500, 'a')));
    ASSERT_TRUE(b.tour());
    ASSERT_TRUE(b.tour());
    const auto paquets = b.paquets_prives();
    ASSERT_EQ(paquets.size(), 3u);
    EXPECT_EQ(b.message(id).etat, EtatMessage::Emis);
    if (c.deja_lu) {
      std::lock_guard v(b.poste->verrou);
      for (auto& m : b.poste->poste.journal_messages) {
        if (m.id == id) m.etat = EtatMessage::Lu;
      }
    }
    std::vector<json> accuses;
    for (std::size_t i = 0; i < c.raisons.size(); ++i) {
      EXPECT_EQ(paquets[i].first.value("wantAck", false), true);
      accuses.push_back(essai::accuse(kVoisin, paquets[i].first["id"], c.raisons[i]));
    }
    b.recevoir(accuses);
    ASSERT_TRUE(b.tour());
    const auto m = b.message(id);
    EXPECT_EQ(m.etat, c.etat);
    EXPECT_EQ(m.erreur, c.erreur);
  }
}

TEST(BoucleModule, AfterPacketIdFFFFFFFFComesOne) {
  BancBoucle b;
  b.demarrer(0xFFFFFFFE);
  b.presenter();
  ASSERT_TRUE(b.tour());
  b.envoyer(commande::Envoyer{std::nullopt, texte(std::string(300, 'b')), kVoisin});
  ASSERT_TRUE(b.tour());
  ASSERT_TRUE(b.tour());
  const auto paquets = b.paquets_prives();
  ASSERT_EQ(paquets.size(), 2u);
  EXPECT_EQ(paquets[0].first["id"], 0xFFFFFFFFu);
  EXPECT_EQ(paquets[1].first["id"], 1u);
}

// The position beacon every 15 minutes, as the current position moves.
TEST(BoucleModule, TheBeaconFollowsItsPeriodOrAMoveOfAtLeast250Metres) {
  struct Pas {
    std::uint64_t apres_ms;
    double nord_m;  // from the first position
    bool economie;
    bool attendu;
  };
  const std::vector<std::pair<const char*, std::vector<Pas>>> cas = {
      {"90 s and 1 km: not yet", {{0, 0, false, true}, {90'000, 1'000, false, false}}},
      {"130 s and 300 m", {{0, 0, false, true}, {130'000, 300, false, true}}},
      {"130 s and 200 m", {{0, 0, false, true}, {130'000, 200, false, false}}},
      {"15 minutes, not moved", {{0, 0, false, true}, {900'000, 0, false, true}}},
      {"economy: only the period",
       {{0, 0, true, true}, {130'000, 5'000, true, false}, {900'000, 0, true, true}}},
  };
  for (const auto& [nom, pas] : cas) {
    SCOPED_TRACE(nom);
    ReglagesBoucle r;
    r.partager_position = true;
    r.intervalle_position_min = 15;
    BancBoucle b(r);
    b.demarrer();
    b.presenter();
    const std::uint64_t debut = b.horloge.maintenant_ms();
    for (const auto& p : pas) {
      b.horloge.regler(debut + p.apres_ms);
      definir_economie(p.economie);
      {
        std::lock_guard v(b.positions->verrou);
        PositionConnue gps;
        gps.latitude = 48.0 + p.nord_m * 8.993203637245379e-6;
        gps.longitude = 2.0;
        gps.le_ms = b.horloge.maintenant_ms();
        b.positions->gps = gps;
      }
      (void)b.echange->ecrits.size();
      ASSERT_TRUE(b.tour());
      ASSERT_TRUE(b.tour());
      const auto genres = genres_emis(b);
      EXPECT_EQ(std::count(genres.begin(), genres.end(), 1), p.attendu ? 1 : 0) << p.apres_ms;
    }
    definir_economie(false);
  }
}

TEST(BoucleModule, NodeNewsIsSavedOnceAMinuteAndNotifiedOnceInFiveSeconds) {
  BancBoucle b;
  b.demarrer();
  b.presenter();
  ASSERT_TRUE(b.tour());
  const fs::path contacts = b.dossier / "radio" / "contacts.json";
  std::vector<json> rapports;
  for (std::uint32_t n = 1; n <= 10; ++n) {
    rapports.push_back({{"nodeInfo",
                         {{"num", 0x01000000 + n},
                          {"position", {{"latitudeI", 480000000 + static_cast<int>(n)}, {"longitudeI", 20000000}}}}}});
  }
  const auto octets = essai::depuis_radio(rapports);
  b.notifications.clear();
  const std::uint64_t debut = b.horloge.maintenant_ms();
  int sauvegardes = 0;
  std::string avant = fs::exists(contacts) ? test::lire(contacts) : "";
  while (b.horloge.maintenant_ms() < debut + 90'000) {
    for (const auto& o : octets) b.echange->a_lire.push_back(o);
    b.echange->annonce = true;
    ASSERT_TRUE(b.tour());
    const std::string apres = fs::exists(contacts) ? test::lire(contacts) : "";
    if (apres != avant) ++sauvegardes;
    avant = apres;
  }
  EXPECT_EQ(sauvegardes, 1);
  EXPECT_GE(b.notifications.size(), 16u);
  EXPECT_LE(b.notifications.size(), 19u);
}

TEST(BoucleModule, TheWaitIsOneSecondOnceIdleForFiveSecondsElse150Ms) {
  BancBoucle b;
  b.demarrer();
  b.presenter();
  ASSERT_TRUE(b.tour());
  b.tours_pendant(12'000);
  const auto attentes = b.horloge.attentes();
  ASSERT_GT(attentes.size(), 10u);
  EXPECT_EQ(attentes.front(), 150u);
  EXPECT_EQ(attentes.back(), 1'000u);
  // 150 ms until 5 s after the last activity, then 1 s.
  std::uint64_t t = 0;
  for (const auto a : attentes) {
    EXPECT_EQ(a, t < 5'000 ? 150u : 1'000u) << t;
    t += a;
  }
  // A command arriving is taken at once and makes the loop busy again.
  b.envoyer(commande::Envoyer{std::nullopt, statut(), 0xFFFFFFFF});
  ASSERT_TRUE(b.tour());
  ASSERT_TRUE(b.tour());
  EXPECT_EQ(b.horloge.attentes().back(), 150u);
}

TEST(BoucleModule, AStopAmongTheCommandsEndsTheLoopBeforeAnySendOfThatPass) {
  BancBoucle b;
  b.demarrer();
  b.presenter();
  ASSERT_TRUE(b.tour());
  (void)b.ecrits();
  b.envoyer(commande::Envoyer{std::nullopt, sos(), 0xFFFFFFFF});
  b.envoyer(commande::Arreter{});
  b.envoyer(commande::Envoyer{std::nullopt, sos(), 0xFFFFFFFF});
  auto fin = b.boucle->passe();
  ASSERT_TRUE(fin);
  EXPECT_FALSE(*fin);
  EXPECT_TRUE(b.echange->ecrits.size() == 0 || b.ecrits().empty());
}

TEST(BoucleModule, AFailingSaveEndsTheLoopWithItsErrorAndFreesTheLock) {
  BancBoucle b;
  b.demarrer();
  // The radio folder cannot be made: a file stands in its place.
  test::ecrire(b.dossier / "radio", "x");
  b.presenter();
  auto fin = b.boucle->passe();
  ASSERT_FALSE(fin);
  EXPECT_FALSE(fin.error().texte().empty());
  std::unique_lock v(b.poste->verrou, std::try_to_lock);
  EXPECT_TRUE(v.owns_lock());
}

TEST(BoucleModule, WithTheVaultLockedTheLoopKeepsListeningAndSavesOnceItCan) {
  BancBoucle b;
  const fs::path radio = b.dossier / "radio";
  fs::create_directories(radio);
  enregistrer_dossier_protege(b.dossier.chemin(), nullptr);
  b.demarrer();
  b.presenter();
  ASSERT_TRUE(b.tour());
  const Octets charge = [] {
    Octets c{1, 0};
    const Octets corps = encoder_contenu_radio(sos());
    c.insert(c.end(), corps.begin(), corps.end());
    return c;
  }();
  b.recevoir({essai::paquet_prive(kVoisin, 0xFFFFFFFF, charge)});
  ASSERT_TRUE(b.tour());
  EXPECT_FALSE(fs::exists(radio / "messages.jsonl"));
  ASSERT_TRUE(b.notifications.size() >= 1);
  bool sos_notifie = false;
  for (const auto& n : b.notifications) sos_notifie |= n && n->genre == "sos";
  EXPECT_TRUE(sos_notifie);
  Cle32 cle{};
  enregistrer_dossier_protege(b.dossier.chemin(), &cle);
  b.tours_pendant(61'000);
  EXPECT_TRUE(fs::exists(radio / "messages.jsonl"));
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
