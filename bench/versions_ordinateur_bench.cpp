// A release of the program of 150 MB in two files, downloaded by the real
// self-updater from the tests' HTTPS pack server on loopback (its authority
// trusted through TEMBRA_AUTORITES): the time from `telecharger` to
// "prete", and the peak memory above idle, the release being held in memory
// by design. Goals: under 3 s, and under 1.2 times the release's size.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>

#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "dossier_temporaire.hpp"
#include "processus_enfant.hpp"
#include "memoire.hpp"
#include "packs/signature.hpp"
#include "paquets_essai.hpp"
#include "publication_essai.hpp"
#include "serveur_packs_essai.hpp"
#include "versions/ordinateur/ordinateur.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;

std::vector<std::uint8_t> octets_aleatoires_version(std::size_t n, unsigned graine) {
  std::mt19937_64 g(graine);
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    const std::uint64_t x = g();
    std::memcpy(v.data() + i, &x, 8);
  }
  return v;
}

void TelechargementVersionOrdinateur(benchmark::State& state) {
  constexpr std::size_t kMoitie = 75'000'000;
  test::DossierTemporaire travail;
  const test::CleEssai cle = test::cle_essai(travail.chemin() / "cle");
  fs::create_directories(travail.chemin() / "servi");
  fs::create_directories(travail.chemin() / "programme");
  {
    test::PublicationEssai p;
    p.version = "0.1.64";
    p.fichiers.push_back({"tembra_pont", octets_aleatoires_version(kMoitie, 1), std::nullopt});
    p.fichiers.push_back({"outils/gros", octets_aleatoires_version(kMoitie, 2), std::nullopt});
    test::ecrire_publication_essai(travail.chemin() / "servi", p, cle);
  }
  test::ServeurPacksEssai serveur(travail.chemin() / "servi", travail.chemin() / "https");
  ::setenv("TEMBRA_AUTORITES", serveur.autorite().c_str(), 1);
  app::versions::ConfigurationMiseAJour c;
  c.serveur = serveur.adresse();
  moteur::packs::Signataire s;
  s.nom = "Équipe Kavelo (2026)";
  s.cle = *moteur::packs::lire_cle_publique_hex(cle.publique_hex);
  c.signataires = {s};
  c.version_courante = "0.1.63";
  c.dossier_programme = travail.chemin() / "programme";

  for (auto _ : state) {
    auto o = std::make_shared<app::versions::Ordinateur>(true, c);
    std::mutex verrou;
    std::condition_variable cv;
    std::string etat;
    o->emettre = [&](const Json& v) {
      std::lock_guard t(verrou);
      etat = v["etat"].get<std::string>();
      cv.notify_all();
    };
    (void)app::versions::commande_version(o, "verifier", {});
    const double repos = bench::memoire_mio("VmRSS:");
    bench::remettre_pic();
    std::thread tache;
    const auto debut = std::chrono::steady_clock::now();
    (void)app::versions::commande_version(o, "telecharger",
                                          [&](std::function<void()> f) { tache = std::thread(std::move(f)); });
    {
      std::unique_lock t(verrou);
      cv.wait(t, [&] { return etat == "prete" || etat == "echec"; });
    }
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    tache.join();
    const double pic = bench::memoire_mio("VmHWM:") - repos;
    state.SetIterationTime(secondes);
    state.counters["secondes"] = secondes;
    state.counters["pic_Mio_au_dessus_du_repos"] = pic;
    state.counters["pic_sur_taille"] = pic * 1024 * 1024 / (2.0 * kMoitie);
    if (etat != "prete") state.SkipWithError("download failed");
  }
}

BENCHMARK(TelechargementVersionOrdinateur)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

namespace {

// An installed copy of the bridge with its release downloaded: the time from
// `installer` until the restarted program answers its version. Goal: under
// 2 s.
struct CopieBanc {
  std::unique_ptr<test::ProcessusEnfant> processus;
  int port = 0;
  std::string jeton;

  bool lire_pont() {
    const auto ligne = processus->ligne(std::chrono::seconds(120));
    if (!ligne || !ligne->starts_with("PONT ")) return false;
    const auto espace = ligne->find(' ', 5);
    const std::string adresse = ligne->substr(5, espace - 5);
    jeton = ligne->substr(espace + 1);
    port = std::stoi(adresse.substr(adresse.rfind(':') + 1));
    return true;
  }
  static std::pair<int, std::string> appeler(int port, const std::string& jeton, const std::string& nom) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(std::chrono::seconds(60));
    const auto r = c.Post(("/ipc/" + nom).c_str(), httplib::Headers{{"X-Jeton", jeton}}, "{}", "application/json");
    return r ? std::pair{r->status, r->body} : std::pair{0, std::string()};
  }
};

void RedemarrageVersionOrdinateur(benchmark::State& state) {
  const fs::path build = KAVELO_BUILD_DIR;
  test::DossierTemporaire travail;
  const test::CleEssai cle = test::cle_essai(travail.chemin() / "cle");
  fs::create_directories(travail.chemin() / "servi");
  fs::create_directories(travail.chemin() / "programme");
  {
    test::PublicationEssai p;
    p.version = "0.1.64";
    p.fichiers.push_back({"tembra_pont", test::lire_octets(build / "essais" / "0.1.64" / "tembra_pont"), std::nullopt});
    test::ecrire_publication_essai(travail.chemin() / "servi", p, cle);
  }
  test::ServeurPacksEssai serveur(travail.chemin() / "servi", travail.chemin() / "https");
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(build / "tembra_pont_essais", travail.chemin() / "programme" / "tembra_pont",
                  fs::copy_options::overwrite_existing);
    CopieBanc copie;
    copie.processus = std::make_unique<test::ProcessusEnfant>(
        std::vector<std::string>{(travail.chemin() / "programme" / "tembra_pont").string()},
        std::vector<std::pair<std::string, std::string>>{
            {"HOME", (travail.chemin() / "maison").string()},
            {"XDG_DATA_HOME", (travail.chemin() / "maison" / "xdg").string()},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus"},
            {"TEMBRA_CLE_PAQUETS", cle.publique_hex},
            {"TEMBRA_AUTORITES", serveur.autorite().string()},
            {"TEMBRA_SERVEUR_PACKS", serveur.adresse()}});
    if (!copie.lire_pont()) return state.SkipWithError("no bridge");
    CopieBanc::appeler(copie.port, copie.jeton, "plugin:versions%7Cverifier");
    CopieBanc::appeler(copie.port, copie.jeton, "plugin:versions%7Ctelecharger");
    for (int i = 0; i < 1200; ++i) {
      if (CopieBanc::appeler(copie.port, copie.jeton, "plugin:versions%7Cetat").second.find("\"prete\"") !=
          std::string::npos)
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto debut = std::chrono::steady_clock::now();
    std::thread installer([port = copie.port, jeton = copie.jeton] {
      (void)CopieBanc::appeler(port, jeton, "plugin:versions%7Cinstaller");
    });
    const bool relance = copie.lire_pont();
    const auto version = relance ? CopieBanc::appeler(copie.port, copie.jeton, "plugin:app%7Cversion").second : "";
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    installer.join();
    copie.processus->signaler(SIGTERM);
    (void)copie.processus->attendre(std::chrono::seconds(20));
    state.ResumeTiming();
    state.SetIterationTime(secondes);
    state.counters["secondes"] = secondes;
    if (version != "\"0.1.64\"") state.SkipWithError("the restarted program is not 0.1.64");
  }
}

BENCHMARK(RedemarrageVersionOrdinateur)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
