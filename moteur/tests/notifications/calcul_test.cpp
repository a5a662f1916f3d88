#include "notifications/calcul.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "inventaire_objets/consommations.hpp"
#include "lieux/lieu_essai.hpp"
#include "notifications/magasin.hpp"
#include "objets/catalogue_objets.hpp"
#include "preparation/analyse_habitation.hpp"
#include "preparation/etat_general.hpp"
#include "preparation/evaluation_habitation.hpp"
#include "stocks/autonomie.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::compter;
using test_foyer::maison;
using test_foyer::valeur;

const BesoinsFoyerReels kBesoins;
const objets::ReservesInventaire kReserves;

std::string dans_jours(std::int64_t jours) {
  return date_depuis_jours(aujourdhui_en_jours() + jours);
}

class CalculEssai : public test_foyer::LieuxEssai {
 protected:
  CalculEssai() { objets::brancher_catalogue_objets(); }
  ~CalculEssai() override { brancher_catalogue_genres(nullptr); }

  ReglagesCalcul reglages;
  std::int64_t aujourdhui = aujourdhui_en_jours();

  ResultatCalculNotifications calculer() {
    valeur(semer_listes_des_lieux(base));
    return valeur(calculer_notifications(base, reglages, {kBesoins, kReserves, aujourdhui}));
  }
  const NotificationCalculee* trouver(const ResultatCalculNotifications& r, std::string_view cle) {
    for (const auto& n : r.alertes) {
      if (n.cle == cle) return &n;
    }
    return nullptr;
  }
  std::vector<std::string> cles(const ResultatCalculNotifications& r) {
    std::vector<std::string> c;
    for (const auto& n : r.alertes) c.push_back(n.cle);
    return c;
  }
  void stock(std::string nom, std::string categorie, double quantite, std::string unite,
             std::string peremption = "") {
    sql("INSERT INTO stock_articles (categorie, nom, quantite, unite, peremption) VALUES ('" +
        categorie + "', '" + nom + "', " + std::to_string(quantite) + ", '" + unite + "', " +
        (peremption.empty() ? "NULL" : "'" + peremption + "'") + ")");
  }
  void papier(std::int64_t membre, std::string intitule, std::string expire,
              std::string date_document = "2019-01-01") {
    sql("INSERT INTO papiers (membre_id, genre, intitule, date_document, expire_le) VALUES (" +
        std::to_string(membre) + ", 'identite', '" + intitule + "', '" + date_document + "', '" +
        expire + "')");
  }
  double litres_par_jour() {
    return valeur(calculer_autonomie(base, kBesoins, aujourdhui_en_jours())).litres_eau_par_jour;
  }
};

TEST_F(CalculEssai, AnEmptyHouseholdHasNothingAndOnePlaceIsEnoughToBeFilledIn) {
  auto vide = calculer();
  EXPECT_TRUE(vide.alertes.empty());
  EXPECT_TRUE(vide.rappels.empty());
  EXPECT_FALSE(vide.foyer_renseigne);
  EXPECT_FALSE(vide.operation_active);
  EXPECT_FALSE(vide.operation_titre.has_value());
  sauver(maison());
  EXPECT_TRUE(calculer().foyer_renseigne);
}

TEST_F(CalculEssai, StockExpiriesSplitIntoExpiredAndNearWithThePriorityOfTheFewestDays) {
  struct Cas {
    std::int64_t jours;
    std::string cle;
    PrioriteNotification priorite;
  };
  const std::vector<Cas> cas = {
      {0, "prep-peremptions-proches", PrioriteNotification::Attention},
      {-1, "prep-perimes", PrioriteNotification::Critique},
      {7, "prep-peremptions-proches", PrioriteNotification::Attention},
      {8, "prep-peremptions-proches", PrioriteNotification::Info},
  };
  for (const Cas& c : cas) {
    sql("DELETE FROM stock_articles");
    stock("Riz", "nourriture", 2, "kg", dans_jours(c.jours));
    auto r = calculer();
    ASSERT_EQ(r.alertes.size(), 1u) << c.jours;
    EXPECT_EQ(r.alertes[0].cle, c.cle) << c.jours;
    EXPECT_EQ(r.alertes[0].priorite, c.priorite) << c.jours;
  }
  // The horizon, clamped to a year, travels as the threshold.
  reglages.horizon_peremption_jours = 400;
  auto r = calculer();
  EXPECT_EQ(r.alertes[0].valeurs["seuil"], 365);
  EXPECT_EQ(r.alertes[0].empreinte, "n=1:min=8:Riz");
  reglages.horizon_peremption_jours = 0;
  sql("UPDATE stock_articles SET peremption = '" + dans_jours(1) + "'");
  EXPECT_EQ(calculer().alertes[0].valeurs["seuil"], 1);
}

TEST_F(CalculEssai, GoBagsAreDueAfterHalfAYearAndTheirMissingArticlesAreCounted) {
  const std::int64_t a = ajouter_membre("Ana");
  const std::int64_t b = ajouter_membre("Bea");
  const std::int64_t c = ajouter_membre("Cy");
  const std::int64_t vide = ajouter_membre("Dan");
  auto articles = [&](std::int64_t membre, int presents, int manquants) {
    for (int i = 0; i < presents; ++i) {
      sql("INSERT INTO sac_articles (membre_id, nom, present) VALUES (" + std::to_string(membre) + ", 'x', 1)");
    }
    for (int i = 0; i < manquants; ++i) {
      sql("INSERT INTO sac_articles (membre_id, nom, present) VALUES (" + std::to_string(membre) + ", 'y', 0)");
    }
  };
  articles(a, 1, 2);
  articles(b, 3, 0);
  articles(c, 0, 5);
  sql("UPDATE membres SET sac_verifie_le = date('now', '-183 days') WHERE id = " + std::to_string(a));
  sql("UPDATE membres SET sac_verifie_le = date('now', '-181 days') WHERE id IN (" + std::to_string(b) +
      ", " + std::to_string(c) + ", " + std::to_string(vide) + ")");
  auto r = calculer();
  const auto* verif = trouver(r, "prep-sacs-verification");
  ASSERT_NE(verif, nullptr);
  EXPECT_EQ(verif->valeurs["membres"], Json::array({"Ana"}));
  EXPECT_EQ(verif->valeurs["jamais"], 0);
  EXPECT_EQ(verif->empreinte, "verif:Ana");
  const auto* inc = trouver(r, "prep-sacs-incomplets");
  ASSERT_NE(inc, nullptr);
  EXPECT_EQ(inc->valeurs["n"], 2);
  EXPECT_EQ(inc->valeurs["manquants"], 7);
  EXPECT_EQ(inc->empreinte, "inc:2:7");

  // A bag never checked is due as well, and counted as never checked.
  sql("UPDATE membres SET sac_verifie_le = NULL WHERE id = " + std::to_string(b));
  r = calculer();
  verif = trouver(r, "prep-sacs-verification");
  ASSERT_NE(verif, nullptr);
  EXPECT_EQ(verif->valeurs["membres"], Json::array({"Ana", "Bea"}));
  EXPECT_EQ(verif->valeurs["n"], 2);
  EXPECT_EQ(verif->valeurs["jamais"], 1);

  // Without the bag checks, neither shows.
  reglages.sacs_et_energie = false;
  r = calculer();
  EXPECT_EQ(trouver(r, "prep-sacs-verification"), nullptr);
  EXPECT_EQ(trouver(r, "prep-sacs-incomplets"), nullptr);
}

TEST_F(CalculEssai, EnergyEntriesFollowTheSettingWhileBagExpiriesStillCount) {
  const std::int64_t m = ajouter_membre("Ana");
  sql("INSERT INTO sac_articles (membre_id, nom, present, peremption, energie_le, pile_format) VALUES (" +
      std::to_string(m) + ", 'Lampe', 1, '" + dans_jours(-2) + "', '" + dans_jours(-1) + "', 'AA')");
  sql("UPDATE membres SET sac_verifie_le = date('now')");
  auto r = calculer();
  EXPECT_NE(trouver(r, "prep-perimes"), nullptr);
  reglages.sacs_et_energie = false;
  r = calculer();
  EXPECT_NE(trouver(r, "prep-perimes"), nullptr);
  EXPECT_EQ(trouver(r, "prep-energie-sacs"), nullptr);
}

TEST_F(CalculEssai, PapersNearTheirExpiryAndExpiredOnes) {
  const std::int64_t m = ajouter_membre("Ana");
  struct Cas {
    std::int64_t jours;
    std::string cle;
    PrioriteNotification priorite;
  };
  for (const Cas& c : std::vector<Cas>{{14, "prep-papiers-proches", PrioriteNotification::Attention},
                                       {15, "prep-papiers-proches", PrioriteNotification::Info},
                                       {-1, "prep-papiers-expires", PrioriteNotification::Critique}}) {
    sql("DELETE FROM papiers");
    papier(m, "Passeport", dans_jours(c.jours));
    const auto r = calculer();
    const auto* n = trouver(r, c.cle);
    ASSERT_NE(n, nullptr) << c.jours;
    EXPECT_EQ(n->priorite, c.priorite) << c.jours;
  }
  // Two expired: member, kind, newest document first.
  papier(m, "Carte vitale", "2020-01-01", "2019-06-01");
  const auto r = calculer();
  const auto* n = trouver(r, "prep-papiers-expires");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->empreinte, "exp:2:Carte vitale|Passeport");
  EXPECT_EQ(n->page, "foyer");
  EXPECT_EQ(n->onglet, "papiers");
}

TEST_F(CalculEssai, WaterUnderThreeDaysIsRoundedToOneDecimal) {
  ajouter_membre("Ana");
  const double besoin = litres_par_jour();
  ASSERT_GT(besoin, 0);
  struct Cas {
    double jours;
    bool attendu;
    std::string empreinte;
  };
  for (const Cas& c : std::vector<Cas>{{2.96, true, "eau:3.0"}, {3.0, false, ""}}) {
    sql("DELETE FROM stock_articles");
    stock("Eau", "eau", besoin * c.jours, "L");
    const auto r = calculer();
    const auto* n = trouver(r, "prep-eau-72h");
    ASSERT_EQ(n != nullptr, c.attendu) << c.jours;
    if (!n) continue;
    EXPECT_EQ(n->empreinte, c.empreinte);
    EXPECT_EQ(n->valeurs["jours"], 3.0);
    EXPECT_EQ(n->priorite, PrioriteNotification::Info);
  }
}

TEST_F(CalculEssai, ChimneySweepAndBoilerServiceWithinThirtyDays) {
  struct Cas {
    std::int64_t jours;
    std::optional<std::string> suffixe;
  };
  for (const Cas& c : std::vector<Cas>{{30, ":proche"}, {31, std::nullopt}, {-1, ":retard"}}) {
    sql("DELETE FROM habitations");
    auto h = maison();
    h.chauffage_combustion = true;
    h.foyer_chauffage = "ferme";
    h.ramonage_le = ajouter_mois_a_date(dans_jours(c.jours), -12);
    const std::int64_t id = sauver(h);
    const auto r = calculer();
    const auto* n = trouver(r, "prep-ramonage-" + std::to_string(id));
    ASSERT_EQ(n != nullptr, c.suffixe.has_value()) << c.jours;
    if (!n) continue;
    EXPECT_EQ(n->empreinte, dans_jours(c.jours) + *c.suffixe);
    EXPECT_EQ(n->priorite, c.jours < 0 ? PrioriteNotification::Attention : PrioriteNotification::Info);
    EXPECT_EQ(n->onglet, "entretien-" + std::to_string(id));
  }
  // A boiler serviced on the 29th of February is due on the 28th a year later.
  sql("DELETE FROM habitations");
  auto h = maison();
  h.chaudiere = "gaz";
  h.entretien_chaudiere_le = "2024-02-29";
  const std::int64_t id = sauver(h);
  aujourdhui = *jours_depuis_date("2025-02-20");
  const auto r = calculer();
  const auto* n = trouver(r, "prep-chaudiere-" + std::to_string(id));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->valeurs["prochain"], "2025-02-28");
  EXPECT_EQ(n->valeurs["jours"], 8);
}

// The alert opens a place's address tab, which counts the priority points of
// the place itself: the alert's number is their sum over the places, each
// household-wide point (water, food) left to that tab's other list and
// never counted once per place.
TEST_F(CalculEssai, PriorityPointsAreThoseOfThePlacesThemselves) {
  sql("INSERT INTO membres (prenom, categorie) VALUES ('Léo', 'adulte')");
  auto h = maison();
  h.chauffage_combustion = true;
  h.foyer_chauffage = "ferme";
  std::vector<std::int64_t> lieux{sauver(h)};
  std::int64_t attendu = 0;
  bool foyer = false;
  for (int tour = 0; tour < 2; ++tour) {
    const auto r = calculer();
    attendu = 0;
    for (const std::int64_t id : lieux) {
      const auto revue = valeur(evaluer_habitation(base, id, std::nullopt, {}, {}, aujourdhui));
      for (const Recommandation& rec : revue.recommandations) {
        if (rec.niveau != NiveauRecommandation::Prioritaire) continue;
        if (rec.theme == ThemeRecommandation::Lieu) ++attendu;
        else foyer = true;
      }
    }
    ASSERT_GT(attendu, 0) << tour;
    const auto* n = trouver(r, "prep-prioritaires");
    ASSERT_NE(n, nullptr) << tour;
    EXPECT_EQ(n->valeurs["n"], attendu) << tour;
    EXPECT_EQ(n->empreinte, "prio:" + std::to_string(attendu)) << tour;
    // A second place brings its own points and no second copy of the household's.
    lieux.push_back(sauver(maison("Chalet", "secondaire")));
  }
  EXPECT_TRUE(foyer);
}

TEST_F(CalculEssai, ObjectsExpiringAndWarrantiesEnding) {
  const std::int64_t lieu = sauver(maison());
  struct Cas {
    std::int64_t jours;
    std::optional<std::string> cle;
  };
  for (const Cas& c : std::vector<Cas>{{0, "prep-objets-peremptions"},
                                       {-1, "prep-objets-perimes"},
                                       {31, std::nullopt}}) {
    sql("DELETE FROM objets");
    const std::int64_t id = objet(lieu, "", "extincteur", 1, ", peremption", ", '" + dans_jours(c.jours) + "'");
    const auto r = calculer();
    const bool perimes = trouver(r, "prep-objets-perimes") != nullptr;
    const bool proches = trouver(r, "prep-objets-peremptions") != nullptr;
    EXPECT_EQ(perimes, c.cle == "prep-objets-perimes") << c.jours;
    EXPECT_EQ(proches, c.cle == "prep-objets-peremptions") << c.jours;
    if (c.cle) {
      EXPECT_EQ(trouver(r, *c.cle)->empreinte, "objets:" + std::to_string(id));
    }
  }
  sql("DELETE FROM objets");
  for (const std::int64_t jours : {0, -1}) {
    sql("DELETE FROM objets");
    objet(lieu, "", "libre", 1, ", acquis_le, garantie_mois",
          ", '" + ajouter_mois_a_date(dans_jours(jours), -12).value_or("") + "', 12");
    const auto r = calculer();
    EXPECT_EQ(trouver(r, "prep-garanties") != nullptr, jours == 0) << jours;
  }
}

TEST_F(CalculEssai, PlaceGesturesAndExpiryGesturesNeverShowAmongTheUpkeepTasks) {
  auto h = maison();
  h.chauffage_combustion = true;
  h.foyer_chauffage = "ferme";
  h.ramonage_le = ajouter_mois_a_date(dans_jours(-3), -12);
  const std::int64_t lieu = sauver(h);
  objet(lieu, "", "extincteur", 1, ", peremption", ", '" + dans_jours(-3) + "'");
  const auto r = calculer();
  for (const char* cle : {"prep-entretiens-retard", "prep-entretiens-proches"}) {
    if (const auto* n = trouver(r, cle)) {
      EXPECT_EQ(n->empreinte.find(":peremption:"), std::string::npos);
      for (const auto& o : n->valeurs["objets"]) EXPECT_NE(o["geste"], "peremption");
    }
  }
  EXPECT_NE(trouver(r, "prep-ramonage-" + std::to_string(lieu)), nullptr);
}

TEST_F(CalculEssai, WaterDuringAnOperationAgainstTheCriticalThreshold) {
  ajouter_membre("Ana");
  const double besoin = litres_par_jour();
  reglages.preparation_active = false;
  struct Cas {
    double autonomie;
    double jours;
    bool operation;
    std::optional<std::string> empreinte;
  };
  for (const Cas& c : std::vector<Cas>{{1, 0.95, true, "op-eau:crit:1.0"},
                                       {1, 1.0, true, std::nullopt},
                                       {1, 0.4, false, std::nullopt}}) {
    sql("DELETE FROM stock_articles");
    sql("DELETE FROM operation");
    if (c.operation) sql("INSERT INTO operation (id, scenario) VALUES (1, 'socle')");
    reglages.autonomie_critique_jours = c.autonomie;
    stock("Eau", "eau", besoin * c.jours, "L");
    const auto r = calculer();
    const auto* n = trouver(r, "op-eau-critique");
    ASSERT_EQ(n != nullptr, c.empreinte.has_value()) << c.jours;
    if (!n) continue;
    EXPECT_EQ(n->empreinte, *c.empreinte);
    EXPECT_EQ(n->priorite, PrioriteNotification::Critique);
    EXPECT_EQ(n->valeurs["rythme"], false);
  }
  // At the observed pace: 24.6 L held, 70 L used in the 7 days.
  sql("DELETE FROM stock_articles");
  sql("DELETE FROM operation");
  reglages.autonomie_critique_jours = 3;
  stock("Eau", "eau", 24.6, "L");
  sql("INSERT INTO consommations (article_id, quantite, le) SELECT id, 70, date('now') FROM stock_articles");
  const auto r = calculer();
  const auto* n = trouver(r, "op-eau-critique");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->empreinte, "op-eau:att:2.5");
  EXPECT_EQ(n->valeurs["rythme"], true);
  EXPECT_EQ(n->priorite, PrioriteNotification::Attention);
}

TEST_F(CalculEssai, AtMostThreeArticlesRunningOutAreNamed) {
  reglages.preparation_active = false;
  for (const char* nom : {"A", "B", "C", "D", "E"}) stock(nom, "divers", 1, "u");
  stock("Vide", "divers", 0, "u");
  sql("INSERT INTO consommations (article_id, quantite, le) SELECT id, 7, date('now') FROM stock_articles");
  const auto r = calculer();
  const auto* n = trouver(r, "op-articles-critiques");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->valeurs["n"], 3);
  EXPECT_EQ(n->valeurs["exemples"].size(), 3u);
  EXPECT_EQ(n->empreinte.find("Vide"), std::string::npos);
}

TEST_F(CalculEssai, TheStatusUpdateFallsDueByWholeCadences) {
  reglages.preparation_active = false;
  reglages.point_situation_min = 60;
  struct Cas {
    int minutes;
    std::optional<std::string> quotient;
  };
  for (const Cas& c : std::vector<Cas>{{59, std::nullopt}, {60, "1"}, {125, "2"}}) {
    sql("DELETE FROM operation");
    sql("INSERT INTO operation (id, scenario, debut) VALUES (1, 'socle', datetime('now', '-" +
        std::to_string(c.minutes) + " minutes'))");
    const std::string debut = test_foyer::liste(base, "SELECT debut FROM operation").at(0);
    const auto r = calculer();
    const auto* n = trouver(r, "op-point-situation");
    ASSERT_EQ(n != nullptr, c.quotient.has_value()) << c.minutes;
    if (n) {
      EXPECT_EQ(n->empreinte, debut + ":" + *c.quotient);
    }
  }
  reglages.point_situation_min = 0;
  EXPECT_EQ(trouver(calculer(), "op-point-situation"), nullptr);
}

TEST_F(CalculEssai, DueRemindersAreListedAndSortedByTheirKeyText) {
  for (int i = 1; i <= 12; ++i) {
    sql("INSERT INTO notifications_rappels (id, mode, priorite, titre, echeance) VALUES (" +
        std::to_string(i) + ", 'preparation', 'info', 'R', datetime('now', '-1 minutes'))");
  }
  sql("DELETE FROM notifications_rappels WHERE id NOT IN (1, 2, 12)");
  auto r = calculer();
  EXPECT_EQ(cles(r), (std::vector<std::string>{"rappel-1", "rappel-12", "rappel-2"}));
  EXPECT_EQ(r.alertes[0].code, "rappel-personnalise");
  EXPECT_EQ(r.alertes[0].rappel_id, 1);
  // Due exactly now, or a second ahead.
  sql("DELETE FROM notifications_rappels");
  sql("INSERT INTO notifications_rappels (id, mode, titre, echeance) VALUES (5, 'operations', 'Maintenant', datetime('now'))");
  sql("INSERT INTO notifications_rappels (id, mode, titre, echeance) VALUES (6, 'operations', 'Bientot', datetime('now', '+2 seconds'))");
  r = calculer();
  EXPECT_EQ(cles(r), (std::vector<std::string>{"rappel-5"}));
  EXPECT_EQ(r.rappels.size(), 2u);
  // Off with its mode, still listed.
  reglages.operations_active = false;
  r = calculer();
  EXPECT_TRUE(r.alertes.empty());
  EXPECT_EQ(r.rappels.size(), 2u);
}

TEST_F(CalculEssai, StoredStatesApplyOnlyToTheSameFingerprintAndARunningPostponement) {
  sql("INSERT INTO notifications_rappels (id, mode, titre, echeance) VALUES (1, 'preparation', 'R', '2025-01-01 08:00:00')");
  struct Cas {
    std::string empreinte;
    std::string acquittee_le;
    std::string reportee;
    bool acquittee;
    bool reportee_attendue;
  };
  for (const Cas& c : std::vector<Cas>{
           {"ech:2025-01-01 08:00:00", "datetime('now')", "NULL", true, false},
           {"ech:autre", "datetime('now')", "NULL", false, false},
           {"ech:2025-01-01 08:00:00", "NULL", "datetime('now', '+1 hours')", false, true},
           {"ech:2025-01-01 08:00:00", "NULL", "datetime('now', '-1 minutes')", false, false}}) {
    sql("DELETE FROM notifications_etats");
    sql("INSERT INTO notifications_etats VALUES ('rappel-1', '" + c.empreinte + "', " + c.acquittee_le +
        ", " + c.reportee + ")");
    const auto r = calculer();
    ASSERT_EQ(r.alertes.size(), 1u);
    EXPECT_EQ(r.alertes[0].acquittee, c.acquittee) << c.empreinte << c.reportee;
    EXPECT_EQ(r.alertes[0].reportee_jusquau.has_value(), c.reportee_attendue) << c.reportee;
  }
}

// Through the household state, as the program reads, the findings kept
// between two calls must answer exactly what a fresh reading on another
// connection of the same file does, a save or another day seen at once.
TEST_F(CalculEssai, WhatIsKeptBetweenCallsNeverOutlivesASaveOrTheDay) {
  const std::int64_t lieu = sauver(maison());
  const std::int64_t ana = ajouter_membre("Ana");
  stock("Riz", "nourriture", 2, "kg", dans_jours(10));
  stock("Eau", "eau", 4, "L");
  papier(ana, "Passeport", dans_jours(20));
  valeur(semer_listes_des_lieux(base));

  const std::filesystem::path chemin = dossier / "foyer" / "foyer.sqlite";
  auto ecrivain = ouvrir_base_chiffree(chemin, test_foyer::cle_essai(7));
  ASSERT_TRUE(ecrivain);
  auto pret = preparer_base_foyer(std::move(*ecrivain));
  ASSERT_TRUE(pret);
  auto vide = ouvrir_base_en_memoire();
  ASSERT_TRUE(vide);
  EtatFoyer etat(std::move(*vide));
  etat.remplacer_base(std::move(*pret), [chemin] {
    return ouvrir_base_foyer_en_lecture(chemin, test_foyer::cle_essai(7));
  });

  // The notifications and the place's review, as written for the page.
  const auto ecrire_tout = [&](Base& b, std::int64_t jour) -> Resultat<std::string> {
    ResultatCalculNotifications r;
    KAVELO_LIRE(r, calculer_notifications(b, reglages, {kBesoins, kReserves, jour}));
    Json alertes = Json::array();
    for (const auto& n : r.alertes) alertes.push_back(json_notification(n));
    RevueHabitation revue;
    KAVELO_LIRE(revue, evaluer_habitation_semee(b, lieu, std::nullopt, {}, {}, jour));
    return alertes.dump() + "\n" + ecrire_json_analyse_habitation(revue);
  };
  const auto par_l_etat = [&](std::int64_t jour) {
    return valeur(etat.lire([&](Base& b) { return ecrire_tout(b, jour); }));
  };
  // The fixture's own connection is no read of the state: nothing is kept.
  const auto a_neuf = [&](std::int64_t jour) { return valeur(ecrire_tout(base, jour)); };
  const auto sauver_par_l_etat = [&](std::string requete) {
    ASSERT_TRUE(etat.ecrire([&](Base& b) { return b.executer(requete); }));
  };

  const std::string premier = par_l_etat(aujourdhui);
  EXPECT_EQ(premier, a_neuf(aujourdhui));
  EXPECT_EQ(par_l_etat(aujourdhui), premier);
  EXPECT_NE(premier.find("prep-peremptions-proches"), std::string::npos);
  EXPECT_EQ(premier.find("prep-papiers-expires"), std::string::npos);

  struct Etape {
    std::string quoi;
    std::string requete;  // none: only the day moves
    std::int64_t jour;
    std::string_view montre;  // what the answer now holds
    bool change = true;       // whether it differs from the answer before
  };
  const std::vector<Etape> etapes = {
      {"an expired paper saved", "INSERT INTO papiers (membre_id, genre, intitule, date_document, expire_le) "
       "VALUES (" + std::to_string(ana) + ", 'identite', 'Permis', '2019-01-01', '2020-01-01')",
       aujourdhui, "Permis"},
      {"three weeks later", "", aujourdhui + 21, "exp:2:"},
      {"the water drunk", "UPDATE stock_articles SET quantite = 0.5 WHERE nom = 'Eau'", aujourdhui + 21,
       "prep-eau-72h"},
      {"back to today", "", aujourdhui, "prep-eau-72h"},
      {"a second member", "INSERT INTO membres (prenom, categorie) VALUES ('Léo', 'adulte')", aujourdhui,
       "prep-eau-72h"},
      {"water used at a pace", "INSERT INTO consommations (article_id, quantite, le) "
       "SELECT id, 3, date('now') FROM stock_articles WHERE nom = 'Eau'", aujourdhui, "op-eau-critique"},
      // The members' notes are read by no rule; their categories by the
      // water's and the pace's.
      {"a member's note written", "UPDATE membres SET notes = 'Clé chez la voisine' WHERE prenom = 'Léo'",
       aujourdhui, "op-eau-critique", false},
      {"a member now counted as an animal", "UPDATE membres SET categorie = 'animal' WHERE prenom = 'Léo'",
       aujourdhui, "op-eau-critique"},
      {"a member renamed", "UPDATE membres SET prenom = 'Léon' WHERE prenom = 'Léo'", aujourdhui,
       "Léon"},
      // Read by the places' rules through the places shared by several
      // kept findings.
      {"a boiler serviced eleven months ago", "UPDATE habitations SET chaudiere = 'gaz', "
       "entretien_chaudiere_le = date('now', '-340 days') WHERE id = " + std::to_string(lieu),
       aujourdhui, "prep-chaudiere"},
      {"an object past its date", "INSERT INTO objets (habitation_id, genre, quantite, peremption) "
       "VALUES (" + std::to_string(lieu) + ", 'piles', 2, '2020-01-01')", aujourdhui, "prep-objets-perimes"},
  };
  std::string precedent = premier;
  for (const Etape& e : etapes) {
    if (!e.requete.empty()) sauver_par_l_etat(e.requete);
    const std::string vu = par_l_etat(e.jour);
    EXPECT_EQ(vu, a_neuf(e.jour)) << e.quoi;
    EXPECT_EQ(vu != precedent, e.change) << e.quoi;
    EXPECT_NE(vu.find(e.montre), std::string::npos) << e.quoi;
    EXPECT_EQ(par_l_etat(e.jour), vu) << e.quoi;
    precedent = vu;
  }

  // An acknowledgement is saved like the rest and marks the kept finding.
  sauver_par_l_etat("INSERT INTO notifications_etats (cle, empreinte, acquittee_le) "
                    "VALUES ('prep-eau-72h', '" +
                    valeur(etat.lire([&](Base& b) -> Resultat<std::string> {
                      ResultatCalculNotifications r;
                      KAVELO_LIRE(r, calculer_notifications(b, reglages, {kBesoins, kReserves, aujourdhui}));
                      for (const auto& n : r.alertes)
                        if (n.cle == "prep-eau-72h") return n.empreinte;
                      return std::string();
                    })) +
                    "', datetime('now'))");
  EXPECT_EQ(par_l_etat(aujourdhui), a_neuf(aujourdhui));
  EXPECT_NE(par_l_etat(aujourdhui), precedent);
}

TEST(OrdreNotifications, OperationsComeBeforePreparationAtEqualPriority) {
  std::vector<NotificationCalculee> liste(3);
  liste[0].cle = "a";
  liste[0].mode = ModeNotification::Preparation;
  liste[0].priorite = PrioriteNotification::Attention;
  liste[1].cle = "z";
  liste[1].mode = ModeNotification::Operations;
  liste[1].priorite = PrioriteNotification::Attention;
  liste[2].cle = "m";
  liste[2].priorite = PrioriteNotification::Critique;
  trier_notifications(liste);
  EXPECT_EQ(liste[0].cle, "m");
  EXPECT_EQ(liste[1].cle, "z");
  EXPECT_EQ(liste[2].cle, "a");
}

}  // namespace
}  // namespace kavelo::moteur
