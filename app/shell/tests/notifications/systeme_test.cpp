#include "notifications/systeme.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "lecture_record.hpp"
#include "notifications/commandes_notifications.hpp"

namespace kavelo::app {
namespace {

using moteur::ModeNotification;
using moteur::PrioriteNotification;

NotificationsPreparation calme(std::string debut, std::string fin) {
  NotificationsPreparation p;
  p.calme_debut = std::move(debut);
  p.calme_fin = std::move(fin);
  return p;
}

TEST(HeuresCalmes, TheWindowOfTheDayAndItsUnreadableBounds) {
  struct Cas {
    std::string debut;
    std::string fin;
    std::uint16_t minute;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {"22:00", "07:00", 23 * 60 + 30, true},  {"22:00", "07:00", 6 * 60 + 59, true},
      {"22:00", "07:00", 7 * 60, false},       {"22:00", "07:00", 21 * 60 + 59, false},
      {"08:00", "08:00", 8 * 60, false},       {"24:00", "07:00", 23 * 60, false},
      {" +9:05 ", "10:00", 9 * 60 + 5, true},  {"09:60", "10:00", 9 * 60 + 30, false},
      {"13:00", "14:00", 13 * 60 + 59, true},  {"13:00", "14:00", 14 * 60, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(dans_heures_calmes(calme(c.debut, c.fin), c.minute), c.attendu)
        << c.debut << "-" << c.fin << " @" << c.minute;
  }
  auto eteintes = calme("00:00", "23:59");
  eteintes.heures_calmes = false;
  EXPECT_FALSE(dans_heures_calmes(eteintes, 60));
}

TEST(HeuresCalmes, TimesReadAsUnsignedNumbersOfAnyLengthThatFit) {
  const std::vector<std::pair<std::string, std::optional<std::uint16_t>>> cas = {
      {"  07:30 ", 450},     {"7:5", 425},         {"+7:05", 425},
      {"0007:30", 450},      {"0000000000007:000030", 450},
      {"07:30:00", {}},      {"7 :30", {}},        {"-1:00", {}},
      {"+:30", {}},          {"7:", {}},           {":30", {}},
      {"4294967296:00", {}}, {"4294967295:00", {}}, {"23:59", 1439},
  };
  for (const auto& [texte, attendu] : cas) {
    EXPECT_EQ(lire_heure_minutes(texte), attendu) << texte;
  }
}

TEST(HeuresCalmes, TheClockIsTheLocalTime) {
  // 5 h 45 east of UTC: a window around the local minute is quiet, one around
  // the UTC minute is not.
  const char* ancien = std::getenv("TZ");
  const std::string sauve = ancien ? ancien : "";
  setenv("TZ", "<+0545>-5:45", 1);
  tzset();
  const std::time_t maintenant = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&maintenant, &utc);
  const int minute_utc = utc.tm_hour * 60 + utc.tm_min;
  const int locale = (minute_utc + 345) % 1440;
  auto autour = [](int m) {
    char debut[8];
    char fin[8];
    std::snprintf(debut, sizeof debut, "%02d:%02d", ((m + 1430) % 1440) / 60, ((m + 1430) % 1440) % 60);
    std::snprintf(fin, sizeof fin, "%02d:%02d", ((m + 10) % 1440) / 60, ((m + 10) % 1440) % 60);
    return calme(debut, fin);
  };
  // The two readings may straddle a minute.
  EXPECT_LE((minute_locale() - locale + 1440) % 1440, 1);
  EXPECT_TRUE(dans_heures_calmes(autour(locale)));
  EXPECT_FALSE(dans_heures_calmes(autour(minute_utc)));
  if (ancien) setenv("TZ", sauve.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

DemandePublication demande(ModeNotification mode, PrioriteNotification priorite, bool sos) {
  return {"cle", mode, priorite, "Titre", "Corps", std::nullopt, sos};
}

TEST(Publication, SettingsQuietHoursAndDistressSignalsDecideTheChannel) {
  struct Cas {
    ModeNotification mode;
    PrioriteNotification priorite;
    bool sos;
    bool sos_prioritaire;
    bool calme;
    std::optional<std::string_view> canal;
  };
  using M = ModeNotification;
  using P = PrioriteNotification;
  const std::vector<Cas> cas = {
      {M::Preparation, P::Critique, false, true, true, std::nullopt},
      {M::Operations, P::Attention, true, true, true, kCanalCritique},
      {M::Operations, P::Attention, true, false, true, std::nullopt},
      {M::Operations, P::Critique, false, false, true, kCanalCritique},
      {M::Preparation, P::Info, true, true, false, kCanalCritique},
      {M::Preparation, P::Critique, false, true, false, kCanalPreparation},
      {M::Operations, P::Info, false, true, false, kCanalOperations},
  };
  for (const Cas& c : cas) {
    Notifications n;
    n.operations.sos_prioritaire = c.sos_prioritaire;
    const auto publiee = decider_publication(demande(c.mode, c.priorite, c.sos), n, c.calme);
    ASSERT_EQ(publiee.has_value(), c.canal.has_value());
    if (!publiee) continue;
    EXPECT_EQ(publiee->canal, *c.canal);
    EXPECT_EQ(publiee->priorite, moteur::mot_priorite(c.priorite));
    EXPECT_EQ(publiee->titre, "Titre");
  }
  Notifications off;
  off.notifications_systeme = false;
  EXPECT_FALSE(decider_publication(demande(M::Operations, P::Critique, true), off, false));
  off = {};
  off.actives = false;
  EXPECT_FALSE(decider_publication(demande(M::Operations, P::Critique, true), off, false));
}

TEST(Publication, DiscreetModeShowsTheGenericPairOfTheModeAndPriority) {
  Notifications n;
  n.mode_discret = true;
  auto p = decider_publication(demande(ModeNotification::Operations, PrioriteNotification::Attention, true), n, false);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->canal, kCanalCritique);
  EXPECT_EQ(p->titre, "Kavelo · Opérations");
  const auto test = notification_de_test(ModeNotification::Operations, "T", "C", true);
  EXPECT_EQ(test.id, "test-operations");
  EXPECT_EQ(test.canal, kCanalCritique);
  EXPECT_EQ(test.titre, "Kavelo · Alerte critique");
  EXPECT_EQ(test.corps, "Ouvrez Kavelo pour consulter l'alerte opérationnelle.");
  const auto prep = notification_de_test(ModeNotification::Preparation, "T", "C", true);
  EXPECT_EQ(prep.titre, "Kavelo · Préparation");
  EXPECT_EQ(prep.priorite, "attention");
  EXPECT_EQ(notification_de_test(ModeNotification::Preparation, "T", "C", false).titre, "T");
}

TEST(Publication, TheRequestIsReadStrictly) {
  const Json sans_corps = Json::parse(R"({"id":"k","mode":"operations","priorite":"critique","titre":"T"})");
  const auto lu = lire_record<DemandePublication>(sans_corps);
  ASSERT_FALSE(lu);
  EXPECT_NE(lu.error().texte().find("corps"), std::string::npos);
  Json sos_nul = sans_corps;
  sos_nul["corps"] = "C";
  sos_nul["est_sos"] = nullptr;
  EXPECT_FALSE(lire_record<DemandePublication>(sos_nul));
  sos_nul.erase("est_sos");
  sos_nul["page"] = "";
  const auto d = lire_record<DemandePublication>(sos_nul);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->est_sos);
  EXPECT_EQ(d->page, "");
}

TEST(RappelsSysteme, TheFirst24ActiveRemindersDueWithinAYear) {
  std::vector<moteur::RappelNotification> rappels;
  for (int i = 0; i < 30; ++i) {
    moteur::RappelNotification r;
    r.id = i;
    r.titre = "R" + std::to_string(i);
    r.dans_s = 3600 * (i + 1);
    rappels.push_back(r);
  }
  auto choisis = selectionner_rappels_systeme(rappels);
  ASSERT_EQ(choisis.size(), 24u);
  EXPECT_EQ(choisis.back().id, 23);
  struct Cas {
    std::int64_t dans_s;
    bool actif;
    bool attendu;
  };
  for (const Cas& c : std::vector<Cas>{{31'536'000, true, true}, {31'536'001, true, false},
                                       {0, true, false}, {60, false, false}}) {
    moteur::RappelNotification r;
    r.dans_s = c.dans_s;
    r.actif = c.actif;
    EXPECT_EQ(selectionner_rappels_systeme({r}).size(), c.attendu ? 1u : 0u) << c.dans_s;
  }
  moteur::RappelNotification critique;
  critique.id = 4;
  critique.mode = ModeNotification::Operations;
  critique.priorite = PrioriteNotification::Critique;
  critique.titre = "Secret";
  const auto prets = preparer_rappels_systeme({critique}, true);
  EXPECT_EQ(prets[0].id, "rappel-4");
  EXPECT_EQ(prets[0].titre, "Kavelo · Alerte critique");
}

}  // namespace
}  // namespace kavelo::app
