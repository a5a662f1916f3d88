// The usage measurement on real files and a loopback HTTPS service: its
// record, the first-day stamping, the opening and journey reports, the
// recorded steps and the pace of its two threads on a held clock.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <future>
#include <thread>

#include "dossier_temporaire.hpp"
#include "mesure/mesure.hpp"
#include "processus.hpp"
#include "service_enregistreur.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kAujourdhui = 20454;  // 2026-01-01

TEST(Mesure, TheRecordIsReadWithItsDefaultsAndADamagedOneReadsSwitchedOff) {
  kavelo::test::DossierTemporaire dossier;
  const fs::path chemin = dossier / "mesure.json";
  EXPECT_EQ(lire_etat_mesure(chemin), Mesure{});  // missing: on, nothing else
  Mesure complet{true, 20000, 20001, true, {"territoire", "foyer"}, {"territoire"}};
  ASSERT_TRUE(ecrire_etat_mesure(chemin, complet));
  EXPECT_EQ(kavelo::test::lire(chemin),
            R"({"active":true,"premier_jour":20000,"signale_le":20001,"anterieur":true,)"
            R"("etapes":["territoire","foyer"],"etapes_signalees":["territoire"]})");
  EXPECT_EQ(lire_etat_mesure(chemin), complet);

  struct Cas {
    std::string texte;
    std::optional<Mesure> lue;
  };
  Mesure eteinte;
  eteinte.active = false;
  const Cas cas[] = {
      {"{}", Mesure{}},
      {R"({"active":false,"inconnu":[1]})", eteinte},
      {R"({"premier_jour":null,"etapes":["fin"]})", Mesure{true, std::nullopt, std::nullopt, false, {"fin"}, {}}},
      {"pas du JSON", std::nullopt},
      {R"({"active":true,"active":false})", std::nullopt},
      {R"({"active":"oui"})", std::nullopt},
      {R"({"premier_jour":-3})", std::nullopt},
      {R"({"premier_jour":1.5})", std::nullopt},
      {R"({"etapes":[1]})", std::nullopt},
      {R"({"etapes":null})", std::nullopt},
      {"[true]", std::nullopt},
      {R"({"etapes":)" + std::string(20, '[') + std::string(20, ']') + "}", std::nullopt},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(lire_texte_mesure(c.texte), c.lue) << c.texte;
    kavelo::test::ecrire(chemin, c.texte);
    EXPECT_EQ(lire_etat_mesure(chemin), c.lue.value_or(eteinte)) << c.texte;
  }
  kavelo::test::remplir(chemin, kFichierMesureMax + 1, ' ');
  EXPECT_EQ(lire_etat_mesure(chemin), eteinte);
}

void vieillir(const fs::path& chemin, const std::string& quand) {
  ASSERT_EQ(kavelo::test::executer_programme({"touch", "-d", quand, chemin.string()}).statut, 0);
}

TEST(Mesure, TheFirstDayIsTheOldestEntryOfTheDataFolderWhenItIsOlderThanToday) {
  const std::uint64_t aujourdhui = jour_unix(std::chrono::system_clock::now());
  struct Cas {
    const char* nom;
    std::function<void(const fs::path&)> preparer;
    std::uint64_t premier_jour;
    bool anterieur;
  };
  const Cas cas[] = {
      {"only today's entries", [](const fs::path& d) { fs::create_directories(d / "foyer"); }, aujourdhui, false},
      {"a folder ten days old",
       [](const fs::path& d) {
         fs::create_directories(d / "foyer");
         vieillir(d / "foyer", "10 days ago");
       },
       aujourdhui - 10, true},
      {"a file twelve days old among newer ones",
       [](const fs::path& d) {
         kavelo::test::ecrire(d / "parametres.json", "{}");
         vieillir(d / "parametres.json", "12 days ago");
         kavelo::test::ecrire(d / "verrou.json", "{}");
       },
       aujourdhui - 12, true},
      {"an old temporary sibling of the record does not count",
       [](const fs::path& d) {
         kavelo::test::ecrire(d / "mesure.json.provisoire", "{");
         vieillir(d / "mesure.json.provisoire", "40 days ago");
         kavelo::test::ecrire(d / "coffre.json", "{}");
       },
       aujourdhui, false},
      {"an empty folder", [](const fs::path&) {}, aujourdhui, false},
  };
  for (const Cas& c : cas) {
    kavelo::test::DossierTemporaire dossier;
    c.preparer(dossier.chemin());
    EtatMesure etat(dossier / "mesure.json", {});
    initialiser_mesure(etat, aujourdhui);
    const Mesure m = lire_etat_mesure(etat.chemin);
    EXPECT_EQ(m.premier_jour, c.premier_jour) << c.nom;
    EXPECT_EQ(m.anterieur, c.anterieur) << c.nom;
    EXPECT_TRUE(m.active) << c.nom;
  }
}

TEST(Mesure, TheStampingLeavesAStampedRecordAloneAndKeepsWhatARecordWithoutFirstDayHolds) {
  kavelo::test::DossierTemporaire dossier;
  EtatMesure etat(dossier / "mesure.json", {});
  const std::string stampe = R"({"active":true,"premier_jour":20000,"signale_le":null,"anterieur":false,"etapes":[],"etapes_signalees":[]} )";
  kavelo::test::ecrire(etat.chemin, stampe);
  initialiser_mesure(etat, kAujourdhui);
  EXPECT_EQ(kavelo::test::lire(etat.chemin), stampe);  // byte for byte

  kavelo::test::ecrire(etat.chemin, R"({"active":false,"premier_jour":null,"etapes":["territoire"]})");
  initialiser_mesure(etat, kAujourdhui);
  EXPECT_EQ(lire_etat_mesure(etat.chemin), (Mesure{false, kAujourdhui, std::nullopt, false, {"territoire"}, {}}));

  // Not JSON: replaced by a record stamped today, still switched off.
  kavelo::test::ecrire(etat.chemin, "{pas du JSON");
  initialiser_mesure(etat, kAujourdhui);
  EXPECT_EQ(lire_etat_mesure(etat.chemin), (Mesure{false, kAujourdhui, std::nullopt, false, {}, {}}));

  // A folder that takes no file: one line, and the start goes on.
  EtatMesure impossible(dossier / "fichier" / "mesure.json", {});
  kavelo::test::ecrire(dossier / "fichier", "un fichier, pas un dossier");
  testing::internal::CaptureStderr();
  initialiser_mesure(impossible, kAujourdhui);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Compteur d'ouvertures : ", 0), 0u);
}

class RapportsMesure : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(autorite.prete());
    ::setenv(plateforme::kVariableAutorites, autorite.autorite().c_str(), 1);
  }
  void TearDown() override { ::unsetenv(plateforme::kVariableAutorites); }

  std::unique_ptr<EtatMesure> etat(const std::string& hote) {
    return std::make_unique<EtatMesure>(dossier / "mesure.json", plateforme::lire_hote_service(hote, "Kavelo/0.1.63"));
  }
  std::vector<Json> rapports() {
    std::vector<Json> r;
    for (const auto& q : service.recues("/api/mesure")) r.push_back(Json::parse(q.corps));
    return r;
  }

  kavelo::test::DossierTemporaire dossier;
  kavelo::test::AutoriteEssai autorite{dossier / "autorite"};
  kavelo::test::ServiceEnregistreur service{autorite};
};

TEST_F(RapportsMesure, TheOpeningReportSaysTheAgeBandAndWhetherTheInstallationIsNewOncePerDay) {
  struct Cas {
    std::uint64_t jours;
    bool anterieur;
    const char* bande;
  };
  const Cas cas[] = {{0, false, "j0"},  {1, false, "j1"},   {2, false, "j2-7"},     {7, false, "j2-7"},
                     {8, true, "j8-30"}, {30, false, "j8-30"}, {31, false, "j31-plus"}, {400, true, "j31-plus"}};
  auto e = etat(service.hote());
  for (const Cas& c : cas) {
    service.vider();
    ASSERT_TRUE(ecrire_etat_mesure(e->chemin, {true, kAujourdhui - c.jours, std::nullopt, c.anterieur, {}, {}}));
    signaler_ouverture(*e, kAujourdhui);
    signaler_ouverture(*e, kAujourdhui);  // the same UTC day: nothing more
    const auto r = rapports();
    ASSERT_EQ(r.size(), 1u) << c.jours;
    EXPECT_EQ(json_compact(r[0]), std::string(R"({"type":"ouverture","plateforme":"linux","anciennete":")") +
                                      c.bande + R"(","nouvel":)" + (c.anterieur ? "false" : "true") + "}");
    EXPECT_EQ(lire_etat_mesure(e->chemin).signale_le, kAujourdhui);
  }
  // The next day: reported again, no longer new.
  service.vider();
  signaler_ouverture(*e, kAujourdhui + 1);
  ASSERT_EQ(rapports().size(), 1u);
  EXPECT_EQ(rapports()[0]["nouvel"], false);
  // A first day in the future counts as today.
  service.vider();
  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, {true, kAujourdhui + 5, std::nullopt, false, {}, {}}));
  signaler_ouverture(*e, kAujourdhui);
  EXPECT_EQ(rapports().at(0)["anciennete"], "j0");
  const auto entetes = service.recues("/api/mesure")[0];
  EXPECT_EQ(entetes.entete("User-Agent"), "Kavelo/0.1.63");
  EXPECT_EQ(entetes.entete("Content-Type"), "application/json");
}

TEST_F(RapportsMesure, AnAbsentOrRefusingHostPostsNothingOrRecordsNothingAndTheNextCycleTriesAgain) {
  auto absent = etat("127.0.0.1:1");
  ASSERT_TRUE(ecrire_etat_mesure(absent->chemin, {true, kAujourdhui, std::nullopt, false, {"territoire"}, {}}));
  const std::string avant = kavelo::test::lire(absent->chemin);
  testing::internal::CaptureStderr();
  signaler_ouverture(*absent, kAujourdhui);
  signaler_parcours(*absent);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // unreachable is no failure
  EXPECT_EQ(kavelo::test::lire(absent->chemin), avant);

  auto present = etat(service.hote());
  service.prevoir("/api/mesure", {{.statut = 503}});
  testing::internal::CaptureStderr();
  signaler_ouverture(*present, kAujourdhui);
  signaler_parcours(*present);
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_NE(erreurs.find("Ouverture pas encore signalée : "), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("Parcours pas encore signalé : "), std::string::npos) << erreurs;
  EXPECT_EQ(kavelo::test::lire(present->chemin), avant);

  service.prevoir("/api/mesure", {{.statut = 200}});
  signaler_ouverture(*present, kAujourdhui);
  signaler_parcours(*present);
  EXPECT_EQ(lire_etat_mesure(present->chemin),
            (Mesure{true, kAujourdhui, kAujourdhui, false, {"territoire"}, {"territoire"}}));
  EXPECT_EQ(service.recues("/api/mesure").size(), 4u);
}

TEST_F(RapportsMesure, StepsAreRecordedFromAFirstOneOnceEachAndOnlyOnANewInstallationSwitchedOn) {
  auto e = etat(service.hote());
  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, {true, kAujourdhui, std::nullopt, false, {}, {}}));
  const auto etapes = [&] { return lire_etat_mesure(e->chemin).etapes; };
  noter_etape(*e, "foyer", false);  // a journey begins only with a first step
  EXPECT_TRUE(etapes().empty());
  noter_etape(*e, "Territoire", true);
  noter_etape(*e, "inconnue", true);
  EXPECT_TRUE(etapes().empty());
  noter_etape(*e, "territoire", true);
  noter_etape(*e, "foyer", false);
  noter_etape(*e, "territoire", false);
  EXPECT_EQ(etapes(), (std::vector<std::string>{"territoire", "foyer"}));
  EXPECT_TRUE(e->parcours_prevu.load());

  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, {false, kAujourdhui, std::nullopt, false, {}, {}}));
  noter_etape(*e, "territoire", true);
  EXPECT_TRUE(etapes().empty());
  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, {true, kAujourdhui - 12, std::nullopt, true, {}, {}}));
  noter_etape(*e, "territoire", true);
  EXPECT_TRUE(etapes().empty());
}

// A clock held by the test: each sleep is recorded and waits until the test
// lets it go; `fin` ends the thread at its next sleep.
struct HorlogeTenue {
  std::mutex mutex;
  std::condition_variable_any changement;
  std::vector<long> sommeils;
  std::size_t permis = 0;
  bool fin = false;

  HorlogeService horloge() {
    return {[] { return std::chrono::system_clock::now(); },
            [this](std::chrono::seconds s, std::stop_token arret) {
              std::unique_lock v(mutex);
              sommeils.push_back(static_cast<long>(s.count()));
              changement.notify_all();
              // A thread asked to stop wakes too, so a failed check never hangs the join.
              changement.wait(v, arret, [&] { return fin || permis >= sommeils.size(); });
              return !fin && !arret.stop_requested();
            }};
  }
  bool attendre_sommeil(std::size_t n) {
    std::unique_lock v(mutex);
    return changement.wait_for(v, std::chrono::seconds(30), [&] { return sommeils.size() >= n; });
  }
  void laisser(std::size_t n) {
    std::lock_guard v(mutex);
    permis = n;
    changement.notify_all();
  }
  void finir() {
    std::lock_guard v(mutex);
    fin = true;
    changement.notify_all();
  }
};

TEST_F(RapportsMesure, TheThreadsKeepTheirPaceAndStepsWithin20SecondsMakeOneJourney) {
  auto e = etat(service.hote());
  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, {true, jour_unix(std::chrono::system_clock::now()), std::nullopt, false, {}, {}}));
  HorlogeTenue tenue;
  std::jthread parcours([&](std::stop_token arret) { boucle_parcours(*e, tenue.horloge(), arret); });
  noter_etape(*e, "territoire", true);
  ASSERT_TRUE(tenue.attendre_sommeil(1));
  noter_etape(*e, "foyer", false);
  noter_etape(*e, "lieux", false);
  tenue.laisser(1);
  ASSERT_TRUE(service.attendre(1));
  ASSERT_TRUE(tenue.attendre_sommeil(1));
  EXPECT_EQ(tenue.sommeils, std::vector<long>{20});
  ASSERT_EQ(rapports().size(), 1u);
  EXPECT_EQ(json_compact(rapports()[0]), R"({"type":"parcours","plateforme":"linux","etapes":["territoire","foyer","lieux"]})");
  // A step after the report: one more report, with it alone, after its own 20 s.
  noter_etape(*e, "risques", false);
  ASSERT_TRUE(tenue.attendre_sommeil(2));
  tenue.laisser(2);
  ASSERT_TRUE(service.attendre(2));
  EXPECT_EQ(rapports()[1]["etapes"], Json::array({"risques"}));
  // Received is not yet recorded: stopping before the answer is read would
  // leave the step to report again at the next cycle.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (lire_etat_mesure(e->chemin).etapes_signalees.size() < 4 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(lire_etat_mesure(e->chemin).etapes_signalees.size(), 4u);
  tenue.finir();
  parcours.request_stop();
  parcours.join();

  // The measurement thread: 60 s, then every 1800 s; one opening a day.
  HorlogeTenue boucle;
  std::jthread mesure([&](std::stop_token arret) { boucle_mesure(*e, boucle.horloge(), arret); });
  ASSERT_TRUE(boucle.attendre_sommeil(1));
  EXPECT_EQ(service.recues().size(), 2u);  // nothing before the first 60 s
  boucle.laisser(1);
  ASSERT_TRUE(boucle.attendre_sommeil(2));
  boucle.laisser(2);
  ASSERT_TRUE(boucle.attendre_sommeil(3));
  EXPECT_EQ(boucle.sommeils, (std::vector<long>{60, 1800, 1800}));
  ASSERT_EQ(rapports().size(), 3u);
  EXPECT_EQ(rapports()[2]["type"], "ouverture");
  boucle.finir();
}

TEST_F(RapportsMesure, SwitchedOffNothingIsReportedOrRecordedAndBackOnTheDaysAreUnchanged) {
  auto e = etat(service.hote());
  const Mesure depart{true, kAujourdhui - 3, std::nullopt, false, {"territoire"}, {}};
  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, depart));
  Mesure eteinte = depart;
  eteinte.active = false;
  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, eteinte));
  signaler_ouverture(*e, kAujourdhui);
  signaler_parcours(*e);
  noter_etape(*e, "foyer", false);
  EXPECT_TRUE(service.recues().empty());
  EXPECT_EQ(lire_etat_mesure(e->chemin), eteinte);
  ASSERT_TRUE(ecrire_etat_mesure(e->chemin, depart));
  signaler_ouverture(*e, kAujourdhui);
  signaler_parcours(*e);
  ASSERT_EQ(rapports().size(), 2u);
  EXPECT_EQ(rapports()[0]["anciennete"], "j2-7");
  EXPECT_EQ(rapports()[1]["etapes"], Json::array({"territoire"}));
}

}  // namespace
}  // namespace kavelo::app
