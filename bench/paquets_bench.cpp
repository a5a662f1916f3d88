// The installation engine on a package of 1 GB in 8 files of random bytes,
// on the data disk: the copying installation (check, then hash and copy),
// the installation of the same package once installed (hash only), and the
// moving installation with a verified-files map (renames only). Each is
// reported beside `cp` followed by `sha256sum` of the same files, and
// `sha256sum` alone, measured in the same run, with the installer's peak
// memory above idle. Goals: copying within 1.5× of cp + sha256sum,
// re-installing within 1.2× of sha256sum, moving under 50 ms, memory under
// 16 MiB above idle whatever the package's size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "memoire.hpp"
#include "packs/installation.hpp"
#include "packs/manifeste.hpp"
#include "paquets_essai.hpp"
#include "processus.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::moteur::packs;
using Horloge = std::chrono::steady_clock;

constexpr int kFichiers = 8;
constexpr std::size_t kOctetsFichier = 125'000'000;

double secondes_depuis(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// Runs a shell line and gives its wall time in seconds.
double chronometrer(const std::string& ligne) {
  const auto debut = Horloge::now();
  const auto r = test::executer_programme({"sh", "-c", ligne});
  if (r.statut != 0) return -1;
  return secondes_depuis(debut);
}

struct PaquetBanc {
  test::DossierTemporaire dossier;
  fs::path paquet = dossier / "paquet";
  std::vector<Signataire> signataires;
  std::vector<std::string> chemins;
  std::vector<std::string> sources;

  PaquetBanc() {
    const test::CleEssai cle = test::cle_essai(dossier / "cle");
    signataires = {Signataire{"Banc", *lire_cle_publique_hex(cle.publique_hex)}};
    std::mt19937_64 hasard(20260301);
    Json fichiers = Json::array();
    std::vector<std::uint64_t> bloc(1 << 17);
    for (int i = 0; i < kFichiers; ++i) {
      const fs::path source = dossier / ("source-" + std::to_string(i));
      std::ofstream f(source, std::ios::binary);
      for (std::size_t ecrit = 0; ecrit < kOctetsFichier;) {
        for (auto& m : bloc) m = hasard();
        const std::size_t n = std::min(kOctetsFichier - ecrit, bloc.size() * sizeof(std::uint64_t));
        f.write(reinterpret_cast<const char*>(bloc.data()), static_cast<std::streamsize>(n));
        ecrit += n;
      }
      const std::string chemin = "donnees/carte/tuiles/banc-" + std::to_string(i) + ".pmtiles";
      chemins.push_back(chemin);
      fichiers.push_back({{"chemin", chemin}, {"source", source.string()}});
    }
    test::ecrire_paquet_essai({{"dossier", paquet.string()}, {"nom", "Banc"}, {"version", "1"},
                               {"cle", cle.prive.string()}, {"fichiers", fichiers}});
    for (int i = 0; i < kFichiers; ++i) fs::remove(dossier / ("source-" + std::to_string(i)));
    for (const std::string& c : chemins) sources.push_back((paquet / c).string());
  }

  std::string liste_sources() const {
    std::string l;
    for (const std::string& s : sources) l += " '" + s + "'";
    return l;
  }
};

PaquetBanc& paquet_banc() {
  static PaquetBanc p;
  return p;
}

// One timed installation and the peak memory it took above idle.
struct Mesure {
  double secondes = -1;
  double pic_mio = 0;
};

Mesure installer_mesure(const PlaceStockage& place, const fs::path& dossier, const OptionsInstallation& options) {
  bench::remettre_pic();
  const double repos = bench::memoire_mio("VmRSS:");
  const auto debut = Horloge::now();
  auto r = installer_paquet(place, dossier, {}, paquet_banc().signataires, options);
  Mesure m;
  if (!r) return m;
  m.secondes = secondes_depuis(debut);
  m.pic_mio = bench::memoire_mio("VmHWM:") - repos;
  return m;
}

void BM_InstallationPaquet(benchmark::State& etat) {
  PaquetBanc& p = paquet_banc();
  for (auto _ : etat) {
    test::DossierTemporaire travail;
    // The references, in the same run and the same cache state.
    const fs::path copie = travail / "copie";
    fs::create_directories(copie);
    const double cp_sha = chronometrer("cp" + p.liste_sources() + " '" + copie.string() + "' && sha256sum '" +
                                       copie.string() + "'/* > /dev/null");
    const double sha = chronometrer("sha256sum" + p.liste_sources() + " > /dev/null");
    fs::remove_all(copie);

    const PlaceStockage place{travail / "racine", travail / "racine" / "donnees"};
    fs::create_directories(place.donnees);
    const Mesure copier = installer_mesure(place, p.paquet, {});
    const Mesure reinstaller = installer_mesure(place, p.paquet, {});

    // Moving, from a download folder on the same disk, every file verified
    // by the download already.
    const fs::path telechargement = travail / "telechargement";
    fs::copy(p.paquet, telechargement, fs::copy_options::recursive);
    auto manifeste = lire_manifeste(*lire_octets_manifeste(telechargement / kNomManifeste));
    EmpreintesVerifiees verifiees;
    for (const FichierPaquet& f : manifeste->fichiers) verifiees[f.chemin] = f.sha256;
    const PlaceStockage autre{travail / "autre", travail / "autre" / "donnees"};
    fs::create_directories(autre.donnees);
    OptionsInstallation deplacer;
    deplacer.deplacer = true;
    deplacer.verifiees = &verifiees;
    const Mesure deplacement = installer_mesure(autre, telechargement, deplacer);

    if (copier.secondes < 0 || reinstaller.secondes < 0 || deplacement.secondes < 0 || cp_sha < 0 || sha < 0) {
      etat.SkipWithError("une installation a échoué");
      return;
    }
    etat.counters["cp_sha256sum_s"] = cp_sha;
    etat.counters["sha256sum_s"] = sha;
    etat.counters["copie_s"] = copier.secondes;
    etat.counters["copie_sur_cp_sha"] = copier.secondes / cp_sha;
    etat.counters["reinstallation_s"] = reinstaller.secondes;
    etat.counters["reinstallation_sur_sha"] = reinstaller.secondes / sha;
    etat.counters["deplacement_ms"] = deplacement.secondes * 1000;
    etat.counters["pic_copie_Mio"] = copier.pic_mio;
    etat.counters["pic_reinstallation_Mio"] = reinstaller.pic_mio;
    etat.counters["pic_deplacement_Mio"] = deplacement.pic_mio;
  }
}
BENCHMARK(BM_InstallationPaquet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
