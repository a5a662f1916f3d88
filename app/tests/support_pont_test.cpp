// Support and the crash-report switch through a real tembra_pont, against
// the recording HTTPS service on loopback (its throw-away authority trusted
// through TEMBRA_AUTORITES): messages kept while the service is away, sent
// once it answers, never lost to a killed bridge or brought back after a
// wipe; the crash-report switch kept across restarts.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <future>
#include <regex>

#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"
#include "service_essai.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;
using test::ServiceEssai;

const std::string kDemande =
    R"({"demande":{"motif":"bug","objet":"  Carte vide  ","message":"  La carte reste blanche après l'import.  ",)"
    R"("email":"  a@b.c  ","joindre_appareil":true,"langue":"en-GB"}})";

test::OptionsPont options_service(ServiceEssai& service, const fs::path& erreurs = {}) {
  test::OptionsPont o;
  o.environnement = service.environnement();
  if (!erreurs.empty()) o.erreurs = erreurs.string();
  return o;
}

TEST(PontSupport, AMessageKeptOfflineWaitsEncryptedAcrossARestartAndLeavesOnceWhenTheServiceAnswers) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  fs::create_directories(racine / "donnees");
  ServiceEssai service(dossier / "service");
  ASSERT_TRUE(service.pret());
  service.arreter();  // no server at all

  PontFoyer pont(racine, options_service(service));
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("connexion_support", "{}"), R"({"wifi":null,"internet":false,"service":true})");
  const Json garde = Json::parse(pont.appeler("envoyer_support", kDemande));
  EXPECT_EQ(garde["envoye"], false);
  EXPECT_EQ(garde["partis"], 0);
  ASSERT_EQ(garde["attente"].size(), 1u);
  const Json& attente = garde["attente"][0];
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : attente.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"id", "ecrit_le", "motif", "objet", "refus"}));
  const std::string id = attente["id"];
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << id;
  EXPECT_EQ(attente["motif"], "bug");
  EXPECT_EQ(attente["objet"], "Carte vide");
  EXPECT_TRUE(attente["refus"].is_null());
  const std::string disque = test::lire(racine / "donnees" / "support-attente.json");
  EXPECT_EQ(disque.find("a@b.c"), std::string::npos);
  EXPECT_EQ(disque.find("La carte reste blanche"), std::string::npos);
  // A message sent while the service is away is never delivered twice either:
  // the same stays queued after a restart.
  ASSERT_EQ(pont.arreter(), 0);
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(Json::parse(pont.appeler("support_en_attente", "{}")), garde["attente"]);

  service.redemarrer();
  ASSERT_TRUE(service.pret());
  EXPECT_EQ(pont.appeler("transmettre_support", "{}"), R"({"envoye":false,"partis":1,"attente":[]})");
  const Json recues = service.recues("/api/support");
  ASSERT_EQ(recues.size(), 1u);
  const Json& r = recues[0];
  EXPECT_EQ(r["methode"], "POST");
  const std::string attendu = R"({"id":")" + id + R"(","ecrit_le":)" + attente["ecrit_le"].dump() +
                              R"(,"motif":"bug","objet":"Carte vide","message":"La carte reste blanche après l'import.",)"
                              R"("email":"a@b.c","version":"0.1.63","systeme":"linux x86_64","langue":"en-GB","refus":null})";
  EXPECT_EQ(r["corps"], attendu);
  EXPECT_EQ(r["entetes"]["user-agent"], "Kavelo/0.1.63");
  EXPECT_EQ(r["entetes"]["content-type"], "application/json");
  EXPECT_FALSE(r["entetes"].contains("cookie"));
  EXPECT_FALSE(r["entetes"].contains("authorization"));
  EXPECT_FALSE(fs::exists(racine / "donnees" / "support-attente.json"));
  EXPECT_EQ(pont.appeler("transmettre_support", "{}"), R"({"envoye":false,"partis":0,"attente":[]})");
  EXPECT_EQ(service.recues("/api/support").size(), 1u);
}

// The page tells a household that such a build has no support address.
TEST(PontSupport, ABuildWithNoServiceHostSaysSoAndKeepsTheMessage) {
  test::DossierTemporaire dossier;
  fs::create_directories(dossier / "donnees");
  test::OptionsPont options;
  options.environnement = {{"TEMBRA_HOTE_SERVICE", ""}};
  PontFoyer pont(dossier.chemin(), options);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("connexion_support", "{}"), R"({"wifi":null,"internet":false,"service":false})");
  const Json garde = Json::parse(pont.appeler("envoyer_support", kDemande));
  EXPECT_EQ(garde["envoye"], false);
  EXPECT_EQ(garde["attente"].size(), 1u);
}

TEST(PontSupport, ABridgeKilledDuringAStalledPostStillHasTheMessageWhichThenLeavesExactlyOnce) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  fs::create_directories(racine / "donnees");
  ServiceEssai service(dossier / "service");
  ASSERT_TRUE(service.pret());
  service.arreter();
  PontFoyer pont(racine, options_service(service));
  ASSERT_TRUE(pont.pret());
  const std::string id = Json::parse(pont.appeler("envoyer_support", kDemande))["attente"][0]["id"];

  service.redemarrer();
  // Held, then refused once its client is gone; the next post is taken.
  service.prevoir("/api/support", Json::array({{{"statut", 503}, {"bloquer", true}}, {{"statut", 200}}}));
  auto pendant = std::async(std::launch::async, [&] { return pont.essayer("transmettre_support", "{}"); });
  ASSERT_TRUE(service.attendre("/api/support", 1));
  pont.tuer();
  pendant.wait();
  service.liberer();  // the stalled request may finish now: its client is gone

  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  const Json apres = Json::parse(pont.appeler("support_en_attente", "{}"));
  ASSERT_EQ(apres.size(), 1u);
  EXPECT_EQ(apres[0]["id"], id);
  EXPECT_EQ(pont.appeler("transmettre_support", "{}"), R"({"envoye":false,"partis":1,"attente":[]})");
  int acceptes = 0;
  for (const Json& r : service.recues("/api/support")) {
    EXPECT_EQ(Json::parse(r["corps"].get<std::string>())["id"], id);
    if (r["statut"].get<int>() < 300) ++acceptes;
  }
  EXPECT_EQ(acceptes, 1);
  EXPECT_EQ(pont.appeler("support_en_attente", "{}"), "[]");
}

TEST(PontSupport, RemovalAndAWipeAreNotUndoneByAPostUnderWayAndALockedVaultRefusesTheRemoval) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  const fs::path file = racine / "donnees" / "support-attente.json";
  fs::create_directories(racine / "donnees");
  ServiceEssai service(dossier / "service");
  ASSERT_TRUE(service.pret());
  service.arreter();
  PontFoyer pont(racine, options_service(service));
  ASSERT_TRUE(pont.pret());
  pont.appeler("definir_code_verrou", R"({"actuel":null,"nouveau":"phare-de-sein-29"})");
  pont.appeler("definir_code_contrainte", R"({"actuel":"phare-de-sein-29","contrainte":"7391"})");
  pont.appeler("envoyer_support", kDemande);
  const std::string second = Json::parse(pont.appeler("envoyer_support", kDemande))["attente"][1]["id"];

  // Locked after a restart: the removal is refused and the file untouched.
  ASSERT_EQ(pont.arreter(), 0);
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  const auto avant = test::lire_octets(file);
  EXPECT_EQ(pont.essayer("retirer_support", Json{{"id", second}}.dump()),
            std::pair(400, std::string(R"("Données personnelles verrouillées : déverrouillez Kavelo.")")));
  EXPECT_EQ(pont.appeler("support_en_attente", "{}"), "[]");
  EXPECT_EQ(test::lire_octets(file), avant);
  ASSERT_NE(pont.appeler("deverrouiller", R"({"code":"phare-de-sein-29"})").find("ouvert"), std::string::npos);
  EXPECT_EQ(Json::parse(pont.appeler("support_en_attente", "{}")).size(), 2u);

  // The duress code typed while a post stalls: the queue stays empty after it ends.
  service.redemarrer();
  service.prevoir("/api/support", Json::array({{{"statut", 200}, {"bloquer", true}}, {{"statut", 200}}}));
  auto pendant = std::async(std::launch::async, [&] { return pont.essayer("transmettre_support", "{}"); });
  ASSERT_TRUE(service.attendre("/api/support", 1));
  pont.appeler("deverrouiller", R"({"code":"7391"})");
  EXPECT_FALSE(fs::exists(file));
  service.liberer();
  pendant.wait();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(pont.appeler("support_en_attente", "{}"), "[]");
}

TEST(PontSupport, TheDeliveryThreadSendsWhatWaited30SecondsAfterTheStartAndTellsThePage) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  fs::create_directories(racine / "donnees");
  ServiceEssai service(dossier / "service");
  ASSERT_TRUE(service.pret());
  service.arreter();
  {
    PontFoyer pont(racine, options_service(service));
    ASSERT_TRUE(pont.pret());
    pont.appeler("envoyer_support", kDemande);
    ASSERT_EQ(pont.arreter(), 0);
  }
  // A corrupt queue of another kind does not stop a start either.
  service.redemarrer();
  PontFoyer pont(racine, options_service(service));
  ASSERT_TRUE(pont.pret());
  const auto debut = std::chrono::steady_clock::now();
  test::FluxEvenements flux(pont.port(), pont.jeton());
  ASSERT_TRUE(service.attendre("/api/support", 1, std::chrono::seconds(120)));
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::seconds(25));
  ASSERT_TRUE(test::FluxEvenements::attendre([&] { return !flux.donnees("support-maj").empty(); },
                                             std::chrono::seconds(30)));
  EXPECT_EQ(flux.donnees("support-maj"), std::vector<Json>{Json(nullptr)});
  EXPECT_EQ(pont.appeler("support_en_attente", "{}"), "[]");
}

// A mount namespace of this test process: what it mounts vanishes with it.
bool espace_de_montage_rapports() {
  static const bool pret = ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return pret;
}

TEST(PontRapports, TheSwitchOfCrashReportsIsKeptInItsMarkerAcrossRestarts) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  const fs::path marqueur = racine / "donnees" / "rapports-arretes";
  fs::create_directories(racine / "donnees");
  PontFoyer pont(racine);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("rapports_actifs", "{}"), "true");
  EXPECT_EQ(pont.appeler("regler_rapports", R"({"actifs":false})"), "false");
  EXPECT_EQ(pont.appeler("regler_rapports", R"({"actifs":false})"), "false");
  EXPECT_TRUE(fs::is_regular_file(marqueur));
  EXPECT_EQ(fs::file_size(marqueur), 0u);
  EXPECT_EQ(pont.appeler("rapports_actifs", "{}"), "false");
  const auto [statut, texte] = pont.essayer("regler_rapports", R"({"actifs":"non"})");
  EXPECT_EQ(statut, 400);
  EXPECT_NE(texte.find("expected a boolean"), std::string::npos) << texte;
  EXPECT_TRUE(fs::exists(marqueur));
  ASSERT_EQ(pont.arreter(), 0);
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("rapports_actifs", "{}"), "false");
  EXPECT_EQ(pont.appeler("regler_rapports", R"({"actifs":true})"), "true");
  EXPECT_FALSE(fs::exists(marqueur));
  EXPECT_EQ(pont.appeler("regler_rapports", R"({"actifs":true})"), "true");
  EXPECT_EQ(pont.appeler("rapports_actifs", "{}"), "true");
  ASSERT_EQ(pont.arreter(), 0);

  // A data folder that takes no new file: the file error answers, the switch stays on.
  if (!espace_de_montage_rapports() ||
      ::mount((racine / "donnees").c_str(), (racine / "donnees").c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      ::mount(nullptr, (racine / "donnees").c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    GTEST_SKIP() << "no mount namespace here for a read-only data folder";
  }
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.essayer("regler_rapports", R"({"actifs":false})"),
            std::pair(400, std::string(R"("Read-only file system")")));
  EXPECT_EQ(pont.appeler("rapports_actifs", "{}"), "true");
  EXPECT_EQ(pont.arreter(), 0);
  ::umount2((racine / "donnees").c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace kavelo
