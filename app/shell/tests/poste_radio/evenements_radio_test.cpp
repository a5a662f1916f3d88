// What the radio events handler raises for a station record and settings the
// test sets: the page events it emits and the native requests it hands over.
#include "poste_radio/evenements_radio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "dossier_temporaire.hpp"
#include "langue.hpp"
#include "notifications/crochets_natifs.hpp"
#include "notifications/systeme.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/journal_poste.hpp"

namespace kavelo::app {
namespace {

using namespace std::chrono_literals;

// The handler over real states, with its events and requests recorded.
struct BancEvenements {
  kavelo::test::DossierTemporaire dossier;
  std::shared_ptr<EtatParametres> parametres = creer_etat_parametres(dossier.chemin());
  std::shared_ptr<pr::EtatRadio> radio = pr::charger_stockage_radio(
      dossier.chemin(), std::make_shared<pr::EtatPositions>(), std::make_shared<pr::LecteurGps>());
  AlerteBatterieModule alerte;
  std::mutex verrou;
  std::vector<std::pair<std::string, Json>> evenements;
  std::vector<DemandeNotificationNative> demandes;
  GestionnaireEvenementsRadio gestionnaire{parametres, radio,
                                           [this](std::string_view nom, const Json& d) {
                                             std::lock_guard v(verrou);
                                             evenements.emplace_back(std::string(nom), d);
                                           },
                                           alerte};

  BancEvenements() {
    // The default quiet hours would make a test depend on the time it runs.
    regler([](Notifications& n) { n.preparation.heures_calmes = false; });
    observer_notifications_natives([this](const DemandeNotificationNative* d) {
      std::lock_guard v(verrou);
      if (d) demandes.push_back(*d);
    });
    std::lock_guard v(radio->poste->verrou);
    pr::Contact ruche;
    ruche.noeud = 0x55667788;
    ruche.indicatif = "Ruche";
    ruche.tembra = true;
    radio->poste->poste.noeuds[ruche.noeud] = ruche;
  }
  ~BancEvenements() { observer_notifications_natives({}); }

  void regler(const std::function<void(Notifications&)>& f) {
    parametres->sous_verrou([&](EtatParametres::Contenu& c) { f(c.parametres.notifications); });
  }
  pr::MessageRadio recevoir(std::string genre, std::string texte, std::uint32_t de = 0x55667788) {
    std::lock_guard v(radio->poste->verrou);
    pr::MessageRadio m;
    m.id = pr::nouvel_id_journal(radio->poste->poste, 1);
    m.de = de;
    m.genre = std::move(genre);
    m.texte = std::move(texte);
    m.etat = pr::EtatMessage::Recu;
    m.lu = false;
    radio->poste->poste.journal_messages.push_back(m);
    return m;
  }
  // The requests handed over so far, waiting a moment for the detached threads.
  std::vector<DemandeNotificationNative> attendues(std::size_t n, std::chrono::milliseconds delai = 5s) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
      {
        std::lock_guard v(verrou);
        if (demandes.size() >= n || std::chrono::steady_clock::now() > fin) return demandes;
      }
      std::this_thread::sleep_for(5ms);
    }
  }
  std::vector<std::string> noms() {
    std::lock_guard v(verrou);
    std::vector<std::string> n;
    for (const auto& [nom, d] : evenements) n.push_back(nom);
    return n;
  }
};

// Quiet hours from now to two minutes later, local time.
void heures_calmes_maintenant(Notifications& n) {
  const std::uint16_t m = minute_locale();
  char debut[8], fin[8];
  std::snprintf(debut, sizeof debut, "%02d:%02d", m / 60, m % 60);
  std::snprintf(fin, sizeof fin, "%02d:%02d", ((m + 2) % 1440) / 60, ((m + 2) % 1440) % 60);
  n.preparation.heures_calmes = true;
  n.preparation.calme_debut = debut;
  n.preparation.calme_fin = fin;
}

TEST(EvenementsRadio, TheSenderIsItsCallsignElseItsNumberInHexadecimal) {
  std::vector<pr::Contact> contacts(2);
  contacts[0].noeud = 7000;
  contacts[1].noeud = 5;
  contacts[1].indicatif = "Ruche";
  EXPECT_EQ(etiquette_emetteur(contacts, 7000), "!1b58") << "an empty callsign";
  EXPECT_EQ(etiquette_emetteur(contacts, 7001), "!1b59") << "unknown";
  EXPECT_EQ(etiquette_emetteur(contacts, 0), "!0");
  EXPECT_EQ(etiquette_emetteur(contacts, 5), "Ruche");
}

TEST(EvenementsRadio, TitlesBodiesAndDurationsInBothLanguages) {
  EXPECT_EQ(titre_messages_radio(1, "Ruche", false), "Message radio de Ruche");
  EXPECT_EQ(titre_messages_radio(0, "Ruche", false), "Message radio de Ruche");
  EXPECT_EQ(titre_messages_radio(3, "Ruche", false), "3 messages radio non lus (dernier : Ruche)");
  EXPECT_EQ(titre_messages_radio(1, "Ruche", true), "Radio message from Ruche");
  EXPECT_EQ(titre_messages_radio(3, "Ruche", true), "3 unread radio messages (latest: Ruche)");
  EXPECT_EQ(corps_message_radio(" \n\t ", false), "Ouvrez la messagerie du groupe.");
  EXPECT_EQ(corps_message_radio("", true), "Open group messages.");
  EXPECT_EQ(corps_message_radio(std::string(300, 'x'), false), std::string(120, 'x'));
  EXPECT_EQ(corps_message_radio("  " + std::string(130, 'e') + "é", false), std::string(120, 'e'));
  const struct {
    std::uint32_t minutes;
    const char* francais;
    const char* anglais;
  } durees[] = {{59, "59 min", "59 min"},   {60, "1 h", "1 h"},           {89, "1 h", "1 h"},
                {90, "2 h", "2 h"},         {2'879, "48 h", "48 h"},      {2'880, "2 jours", "2 days"},
                {3'599, "2 jours", "2 days"}, {3'600, "3 jours", "3 days"}};
  for (const auto& d : durees) {
    EXPECT_EQ(duree_autonomie(d.minutes, false), d.francais);
    EXPECT_EQ(duree_autonomie(d.minutes, true), d.anglais);
  }
}

TEST(EvenementsRadio, TheLowBatteryWarningComesOncePerBucketGoingDown) {
  AlerteBatterieModule alerte;
  std::vector<int> avertis;
  for (const int charge : {19, 17, 15, 14, 25, 19}) {
    pr::BatterieModule b;
    b.charge = static_cast<std::uint8_t>(charge);
    if (decider_alerte_batterie(alerte, true, b, 20)) avertis.push_back(charge);
  }
  EXPECT_EQ(avertis, (std::vector<int>{19, 14, 19}));
  pr::BatterieModule b;
  b.charge = 20;
  AlerteBatterieModule autre;
  EXPECT_TRUE(decider_alerte_batterie(autre, true, b, 20)) << "at the threshold is low";
  AlerteBatterieModule jamais;
  EXPECT_FALSE(decider_alerte_batterie(jamais, true, b, 0));
  EXPECT_FALSE(decider_alerte_batterie(jamais, false, b, 20)) << "not connected";
  b.secteur = true;
  EXPECT_FALSE(decider_alerte_batterie(jamais, true, b, 20));
}

TEST(EvenementsRadio, AMessageRaisesOneRequestWithTheUnreadCountAndNoPageEvent) {
  BancEvenements b;
  b.recevoir("texte", "premier");
  b.recevoir("sos", "Blessé");  // not counted
  const auto m = b.recevoir("texte", std::string(300, 'y'));
  b.gestionnaire.traiter_evenement_radio(&m);
  ASSERT_EQ(b.attendues(1).size(), 1u);  // each request runs on a thread of its own
  const auto SOS = b.recevoir("SOS", "en capitales");
  b.gestionnaire.traiter_evenement_radio(&SOS);
  const auto d = b.attendues(2);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].titre, "2 messages radio non lus (dernier : Ruche)");
  EXPECT_EQ(d[0].corps, std::string(120, 'y'));
  EXPECT_EQ(d[0].canal, "kavelo_operations");
  EXPECT_TRUE(d[0].ordinaire);
  EXPECT_EQ(d[1].titre, "3 messages radio non lus (dernier : Ruche)") << "\"SOS\" is an ordinary kind";
  EXPECT_TRUE(b.noms().empty());

  BancEvenements calme;
  calme.regler(heures_calmes_maintenant);
  const auto tard = calme.recevoir("texte", "la nuit");
  calme.gestionnaire.traiter_evenement_radio(&tard);
  EXPECT_TRUE(calme.attendues(1, 100ms).empty()) << "an ordinary message waits out the quiet hours";
}

TEST(EvenementsRadio, ADistressSignalAlwaysReachesThePageAndKeepsItsWholeText) {
  BancEvenements b;
  const auto sos = b.recevoir("sos", std::string(300, 'z'));
  b.gestionnaire.traiter_evenement_radio(&sos);
  const auto d = b.attendues(1);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].titre, "SOS · Ruche");
  EXPECT_EQ(d[0].corps, std::string(300, 'z'));
  EXPECT_EQ(d[0].etiquette, "sos-" + std::to_string(sos.id));
  ASSERT_EQ(b.noms(), (std::vector<std::string>{"sos-radio"}));
  EXPECT_EQ(b.evenements[0].second["genre"], "sos");
  EXPECT_EQ(b.evenements[0].second["etat"], "recu");
  EXPECT_EQ(b.evenements[0].second["lu"], false);

  BancEvenements eteintes;
  eteintes.regler([](Notifications& n) { n.actives = false; });
  const auto autre = eteintes.recevoir("sos", "Blessé");
  eteintes.gestionnaire.traiter_evenement_radio(&autre);
  eteintes.gestionnaire.traiter_evenement_radio(&autre);
  EXPECT_EQ(eteintes.noms(), (std::vector<std::string>{"sos-radio", "sos-radio"}));
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(eteintes.attendues(0).empty());
}

TEST(EvenementsRadio, ABatteryAt10PercentIsCriticalEvenInQuietHoursAnd11IsHeldBack) {
  const auto essayer = [](std::uint8_t charge, bool discret, std::size_t attendu) {
    BancEvenements b;
    b.regler([&](Notifications& n) {
      heures_calmes_maintenant(n);
      n.operations.seuil_batterie_module = 20;
      n.mode_discret = discret;
    });
    {
      std::lock_guard v(b.radio->poste->verrou);
      b.radio->poste->poste.connecte = true;
      pr::BatterieModule batterie;
      batterie.charge = charge;
      batterie.autonomie_min = 90;
      b.radio->poste->poste.batterie_module = batterie;
    }
    b.gestionnaire.traiter_evenement_radio(nullptr);
    EXPECT_EQ(b.noms(), (std::vector<std::string>{"radio-maj"}));
    auto d = b.attendues(attendu);
    if (attendu == 0) d = b.attendues(1, 100ms);
    // Held back or not, the bucket counts as warned.
    std::lock_guard v(b.alerte.verrou);
    EXPECT_TRUE(b.alerte.averti);
    return d;
  };
  const auto critique = essayer(10, false, 1);
  ASSERT_EQ(critique.size(), 1u);
  EXPECT_EQ(critique[0].canal, "kavelo_critique");
  EXPECT_FALSE(critique[0].ordinaire);
  EXPECT_EQ(critique[0].titre, "Batterie du module radio : 10 %");
  EXPECT_EQ(critique[0].corps,
            "Encore environ 2 h au rythme actuel. Rechargez le module LoRa ou changez sa batterie : à "
            "plat, il ne transmet plus ni messages ni SOS.");
  EXPECT_TRUE(essayer(11, false, 0).empty());
  const auto discret = essayer(10, true, 1);
  ASSERT_EQ(discret.size(), 1u);
  EXPECT_EQ(discret[0].titre, "Kavelo · Alerte critique");
  EXPECT_EQ(discret[0].corps, "Ouvrez Kavelo pour consulter l'alerte opérationnelle.");
}

}  // namespace
}  // namespace kavelo::app
