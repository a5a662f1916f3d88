#include "notifications/magasin.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foyer_essai.hpp"
#include "lecture_record.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::compter;
using test_foyer::refus_de;
using test_foyer::valeur;

RappelNotification rappel(std::string titre, std::string echeance = "2025-03-01T08:30") {
  RappelNotification r;
  r.titre = std::move(titre);
  r.echeance = std::move(echeance);
  return r;
}

AcquittementNotification item(std::string cle, std::string empreinte = "e1") {
  return {std::move(cle), std::move(empreinte), ModeNotification::Preparation,
          PrioriteNotification::Critique, "papiers", "Titre vu", "Détail vu"};
}

class MagasinEssai : public test_foyer::FoyerEssai {
 protected:
  std::string texte(std::string_view requete) { return test_foyer::liste(base, requete).at(0); }
};

TEST_F(MagasinEssai, AReminderIsNormalisedWhenSaved) {
  auto r = rappel("  Contrôler les sacs  ");
  r.page = " inventaire ";
  r.onglet = "";
  r.intervalle = 0;
  r.recurrence = RecurrenceRappel::Quotidienne;
  const std::int64_t id = valeur(enregistrer_rappel(base, r));
  const auto liste = valeur(lister_rappels(base));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].id, id);
  EXPECT_EQ(liste[0].titre, "Contrôler les sacs");
  EXPECT_EQ(liste[0].echeance, "2025-03-01 08:30:00");
  EXPECT_EQ(liste[0].page, "inventaire");
  EXPECT_FALSE(liste[0].onglet.has_value());
  EXPECT_EQ(liste[0].intervalle, 1);
  EXPECT_LT(liste[0].dans_s, 0);
  // 1000 steps are kept at 365.
  r.id = id;
  r.intervalle = 1000;
  valeur(enregistrer_rappel(base, r));
  EXPECT_EQ(compter(base, "SELECT intervalle FROM notifications_rappels"), 365);
}

TEST_F(MagasinEssai, ARefusedReminderWritesNothing) {
  struct Cas {
    RappelNotification r;
    std::string francais;
  };
  auto long_titre = rappel(std::string(141, 'e'));
  auto accentue = rappel("");
  for (int i = 0; i < 140; ++i) accentue.titre += "é";
  auto mauvaise_page = rappel("T");
  mauvaise_page.page = "Inventaire";
  auto introuvable = rappel("T");
  introuvable.id = 999999;
  const std::vector<Cas> cas = {
      {long_titre, "Le titre du rappel est trop long (140 caractères max)."},
      {rappel("   "), "Donnez un titre au rappel."},
      {rappel("T", " 31/12/2025"), "Date ou heure invalide :  31/12/2025"},
      {mauvaise_page, "page cible inconnue : Inventaire"},
      {introuvable, "rappel introuvable : 999999"},
  };
  for (const Cas& c : cas) {
    auto fait = enregistrer_rappel(base, c.r);
    ASSERT_FALSE(fait) << c.francais;
    const Refus refus = refus_de(fait.error());
    const std::string texte = refus.anglais.empty() ? fait.error().texte() : refus.francais;
    EXPECT_NE(texte.find(c.francais), std::string::npos) << texte;
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_rappels"), 0);
  EXPECT_EQ(refus_de(enregistrer_rappel(base, long_titre).error()).anglais,
            "Reminder title is too long (140 characters max).");
  // 140 accented characters are more bytes than that, and accepted.
  EXPECT_TRUE(enregistrer_rappel(base, accentue));
}

TEST_F(MagasinEssai, RemindersListActiveFirstThenByDueTimeAndAnUnreadableRowIsLeftOut) {
  sql("INSERT INTO notifications_rappels (id, mode, titre, echeance, actif) VALUES "
      "(1, 'preparation', 'Inactif', '2020-01-01 00:00:00', 0), "
      "(2, 'preparation', 'B', '2030-01-01 00:00:00', 1), "
      "(3, 'preparation', 'A', '2030-01-01 00:00:00', 1), "
      "(4, 'operations', 'Illisible', 'pas une date', 1), "
      "(5, 'preparation', 'Maintenant', datetime('now'), 1)");
  const auto liste = valeur(lister_rappels(base));
  std::vector<std::int64_t> ids;
  for (const auto& r : liste) ids.push_back(*r.id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 2, 3, 1}));
  // Due now: 0, or -1 when a second turned since the insert.
  EXPECT_LE(liste[0].dans_s, 0);
  EXPECT_GE(liste[0].dans_s, -1);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_rappels"), 5);
}

TEST_F(MagasinEssai, ValidatingMovesARecurringReminderPastNowAndSwitchesAOneOffOff) {
  struct Cas {
    std::string recurrence;
    std::int64_t intervalle;
    std::string echeance;
    std::string attendu;  // SQL giving the expected due time
  };
  const std::vector<Cas> cas = {
      // Every two days from a date five days ago at this minute plus an hour.
      {"quotidienne", 2, "datetime('now', '-5 days', '+1 hours')", "datetime('now', '+1 days', '+1 hours')"},
      // An hourly one ten years late: the 500 steps do not reach now.
      {"horaire", 1, "datetime('now', '-10 years')", "datetime('now', '+1 hours')"},
      // Already ahead: unchanged.
      {"hebdomadaire", -3, "datetime('now', '+3 days')", "datetime('now', '+3 days')"},
  };
  for (const Cas& c : cas) {
    sql("DELETE FROM notifications_rappels");
    sql("INSERT INTO notifications_rappels (id, mode, titre, echeance, recurrence, intervalle) VALUES (7, "
        "'preparation', 'R', " + c.echeance + ", '" + c.recurrence + "', " + std::to_string(c.intervalle) + ")");
    const std::string attendu = texte("SELECT " + c.attendu);
    sql("INSERT INTO notifications_etats VALUES ('rappel-7', 'x', datetime('now'), NULL)");
    valeur(valider_rappel(base, 7));
    // The clock may have turned one second between the two readings.
    const std::int64_t ecart = compter(base, "SELECT abs(strftime('%s', echeance) - strftime('%s', '" + attendu +
                                                 "')) FROM notifications_rappels");
    EXPECT_LE(ecart, 1) << c.recurrence;
    EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_etats"), 0);
    EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_rappels WHERE dernier_declenchement IS NOT NULL"), 1);
  }
  sql("DELETE FROM notifications_journal");
  sql("UPDATE notifications_rappels SET recurrence = 'aucune'");
  valeur(valider_rappel(base, 7));
  EXPECT_EQ(compter(base, "SELECT actif FROM notifications_rappels"), 0);
  EXPECT_EQ(texte("SELECT categorie || ':' || statut || ':' || cle FROM notifications_journal"),
            "rappel:acquittee:rappel-7");
  EXPECT_EQ(valider_rappel(base, 8).error().texte(), "rappel introuvable : 8");
}

TEST_F(MagasinEssai, TheStepOfEachRecurrence) {
  EXPECT_EQ(pas_recurrence(RecurrenceRappel::Aucune, 3), std::nullopt);
  EXPECT_EQ(pas_recurrence(RecurrenceRappel::Hebdomadaire, 0), "+7 days");
  EXPECT_EQ(pas_recurrence(RecurrenceRappel::Hebdomadaire, 1000), "+2555 days");
  EXPECT_EQ(pas_recurrence(RecurrenceRappel::Semestrielle, 1), "+6 months");
  EXPECT_EQ(pas_recurrence(RecurrenceRappel::Horaire, 2), "+2 hours");
}

TEST_F(MagasinEssai, AcknowledgementsPostponementsAndTheJournal) {
  valeur(reporter_notification(base, item("k"), 3));
  EXPECT_EQ(compter(base, "SELECT round((julianday(reportee_jusquau) - julianday('now')) * 1440) FROM notifications_etats"), 5);
  valeur(enregistrer_acquittement(base, item("k", "e2")));
  auto etats = valeur(lire_etats_notifications(base));
  ASSERT_EQ(etats.size(), 1u);
  EXPECT_TRUE(etats[0].acquittee_le.has_value());
  EXPECT_FALSE(etats[0].reportee_jusquau.has_value());
  EXPECT_EQ(etats[0].empreinte, "e2");
  EXPECT_EQ(valeur(reporter_notification(base, item("k"), 100000)), 43200);
  etats = valeur(lire_etats_notifications(base));
  EXPECT_FALSE(etats[0].acquittee_le.has_value());
  EXPECT_TRUE(etats[0].reportee_jusquau.has_value());

  const Json journal = valeur(lire_journal_notifications(base, 0));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0]["statut"], "reportee");
  EXPECT_EQ(journal[0]["titre"], "Titre vu");
  EXPECT_EQ(valeur(lire_journal_notifications(base, 1000)).size(), 3u);

  for (int i = 0; i < 250; ++i) valeur(enregistrer_acquittement(base, item("n" + std::to_string(i))));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_journal"), 200);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_journal WHERE cle = 'n49'"), 0);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_journal WHERE cle = 'n50'"), 1);
  EXPECT_FALSE(journaliser_notification(base, ModeNotification::Preparation, PrioriteNotification::Info, "c",
                                        "k", "t", "", "emise"));
  valeur(effacer_journal_notifications(base));
  EXPECT_TRUE(valeur(lire_journal_notifications(base, 10)).empty());
  EXPECT_EQ(compter(base, "SELECT count(*) FROM notifications_etats WHERE acquittee_le IS NOT NULL"), 250);
}

TEST(LectureNotifications, ThePageRecordsAreReadStrictly) {
  const Json minimal = Json::parse(
      R"({"mode":"preparation","priorite":{"info":null},"titre":"T","echeance":"now","recurrence":"aucune"})");
  const auto r = lire_record<RappelNotification>(minimal);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_FALSE(r->id.has_value());
  EXPECT_EQ(r->intervalle, 1);
  EXPECT_TRUE(r->actif);
  EXPECT_EQ(r->priorite, PrioriteNotification::Info);
  Json mauvais = minimal;
  mauvais["mode"] = "Preparation";
  EXPECT_NE(lire_record<RappelNotification>(mauvais).error().texte().find("unknown variant `Preparation`"),
            std::string::npos);
  mauvais = minimal;
  mauvais["actif"] = "oui";
  EXPECT_FALSE(lire_record<RappelNotification>(mauvais));
  const Json acquit = Json::parse(
      R"({"cle":"k","empreinte":"e","mode":"operations","priorite":"critique","categorie":"c","titre":"T"})");
  const auto a = lire_record<AcquittementNotification>(acquit);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->detail, "");
  Json sans_titre = acquit;
  sans_titre.erase("titre");
  EXPECT_FALSE(lire_record<AcquittementNotification>(sans_titre));
}

}  // namespace
}  // namespace kavelo::moteur

namespace kavelo::moteur {
namespace {

class LecteursNotifications : public test_foyer::FoyerEssai {
 protected:
  Resultat<Json> journal(std::string_view lignes) {
    auto requete = base.preparer(
        "SELECT column1, column2, column3, column4, column5, column6, column7, column8, column9 FROM (VALUES " +
        std::string(lignes) + ")");
    if (!requete) return echec(std::move(requete.error()));
    return lire_entrees_journal_notifications(*requete);
  }
  Resultat<std::vector<EtatNotification>> etats(std::string_view select) {
    auto requete = base.preparer(select);
    if (!requete) return echec(std::move(requete.error()));
    return lire_etats_notifications(*requete);
  }
};

TEST_F(LecteursNotifications, UnexpectedWordsReadAsTheDefaultAndANullTextFailsTheRead) {
  const Json lu = valeur(journal("(1, 'le', 'Operations', 'haute', 'c', 'k', 't', 'd', 's'), "
                                 "(2, 'le', 'operations', 'attention', 'c', 'k', 't', 'd', 's')"));
  ASSERT_EQ(lu.size(), 2u);
  EXPECT_EQ(lu[0]["mode"], "preparation");
  EXPECT_EQ(lu[0]["priorite"], "info");
  EXPECT_EQ(lu[1]["mode"], "operations");
  EXPECT_EQ(lu[1]["priorite"], "attention");
  std::vector<std::string> cles;
  for (const auto& [cle, v] : lu[0].items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"id", "le", "mode", "priorite", "categorie", "cle", "titre", "detail",
                                            "statut"}));

  const char* refus[] = {
      "(1, 'le', 'operations', 'info', 'c', 'k', 't', 'd', 's'), (2, 'le', 'operations', 'info', 'c', 'k', 't', NULL, 's')",
      "('1', 'le', 'operations', 'info', 'c', 'k', 't', 'd', 's')",
      "(1, 'le', 'operations', 'info', 'c', 'k', 't', 4, 's')",
      "(1, 'le', 'operations', 'info', 'c', 'k', 't', x'00', 's')",
      "(1, 'le', 'operations', 'info', 'c', 'k', 't', CAST(x'FF' AS TEXT), 's')",
  };
  for (const char* lignes : refus) EXPECT_FALSE(journal(lignes)) << lignes;
  EXPECT_TRUE(valeur(etats("SELECT 'a', 'b', NULL, NULL WHERE 0")).empty());
}

TEST_F(LecteursNotifications, ARunOutSnoozeReadsAsAbsentAndTheFirstStateOfAKeyWins) {
  const auto lus = valeur(etats(
      "SELECT column1, column2, column3, CASE WHEN column4 > datetime('now') THEN column4 END FROM (VALUES "
      "('k', 'e1', NULL, '2000-01-01 00:00:00'), ('k', 'e2', '2024-01-01', NULL), "
      "('j', 'e', NULL, '9999-01-01 00:00:00'))"));
  ASSERT_EQ(lus.size(), 3u);
  EXPECT_FALSE(lus[0].reportee_jusquau);
  EXPECT_EQ(lus[2].reportee_jusquau, "9999-01-01 00:00:00");
  NotificationCalculee n;
  n.cle = "k";
  n.empreinte = "e2";
  deriver_etat(n, lus);
  EXPECT_FALSE(n.acquittee);  // the first "k" row has another fingerprint
  EXPECT_FALSE(etats("SELECT 'k', NULL, NULL, NULL"));
  EXPECT_FALSE(etats("SELECT 'k', 'e'"));
}

}  // namespace
}  // namespace kavelo::moteur
