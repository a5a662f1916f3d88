// A pack of 1 GB downloaded and installed through a real tembra_pont from the
// tests' HTTPS pack server on loopback: two incompressible files of 400 MB,
// one compressible file of 200 MB with a default-level zstd copy, and small
// files. Reported beside curl's own download of the same bytes (four
// transfers at once, `--cacert`, same server, same run), with the
// decompression throughput, the bridge's peak memory above idle and the
// estimate's own time. Goals: the download and installation within 2× of
// curl, memory under 64 MiB above idle whatever the pack's size.

#include <benchmark/benchmark.h>
#include <httplib.h>
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "memoire.hpp"
#include "packs/telechargement_pack.hpp"
#include "paquets_essai.hpp"
#include "pont_bench.hpp"
#include "processus.hpp"
#include "serveur_packs_essai.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using HorlogeBanc = std::chrono::steady_clock;

constexpr std::uint64_t kIncompressible = 400'000'000;
constexpr std::uint64_t kCompressible = 200'000'000;

double secondes_banc(HorlogeBanc::time_point debut) { return std::chrono::duration<double>(HorlogeBanc::now() - debut).count(); }

void ecrire_aleatoire(const fs::path& p, std::uint64_t n, unsigned graine) {
  std::mt19937_64 g(graine);
  std::vector<std::uint64_t> bloc(1 << 17);
  std::ofstream f(p, std::ios::binary);
  for (std::uint64_t fait = 0; fait < n;) {
    for (auto& m : bloc) m = g();
    const std::size_t k = static_cast<std::size_t>(std::min<std::uint64_t>(n - fait, bloc.size() * 8));
    f.write(reinterpret_cast<const char*>(bloc.data()), static_cast<std::streamsize>(k));
    fait += k;
  }
}

// Text-like bytes that compress about tenfold.
void ecrire_compressible(const fs::path& p, std::uint64_t n) {
  std::mt19937 g(7);
  std::ofstream f(p, std::ios::binary);
  std::string ligne;
  for (std::uint64_t fait = 0; fait < n;) {
    ligne = "ligne " + std::to_string(g() % 100000) + " du registre des abris et des points d'eau, niveau " +
            std::to_string(g() % 50) + "\n";
    const std::size_t k = static_cast<std::size_t>(std::min<std::uint64_t>(n - fait, ligne.size()));
    f.write(ligne.data(), static_cast<std::streamsize>(k));
    fait += k;
  }
}

struct PackBanc {
  test::DossierTemporaire dossier;
  fs::path racine = dossier / "serveur";
  fs::path pack = racine / "suisse";
  test::CleEssai cle;
  std::vector<std::string> urls_curl;  // what the download fetches, for curl
  std::uint64_t zst_octets = 0;

  PackBanc() {
    // The test server is found in the build folder.
    ::setenv("KAVELO_BUILD", KAVELO_BUILD_DIR, 0);
    cle = test::cle_essai(dossier / "cle");
    const fs::path sources = dossier / "sources";
    fs::create_directories(sources);
    ecrire_aleatoire(sources / "a.bin", kIncompressible, 1);
    ecrire_aleatoire(sources / "b.bin", kIncompressible, 2);
    ecrire_compressible(sources / "c.txt", kCompressible);
    Json fichiers = Json::array({{{"chemin", "donnees/carte/tuiles/suisse.pmtiles"}, {"source", (sources / "a.bin").string()}},
                                 {{"chemin", "donnees/carte/relief/banc.bin"}, {"source", (sources / "b.bin").string()}},
                                 {{"chemin", "donnees/carte/lieux-suisse.sqlite"}, {"source", (sources / "c.txt").string()}},
                                 {{"chemin", "donnees/carte/itineraires/reseau/zones/suisse"}, {"texte", "zone\n"}}});
    for (int i = 0; i < 6; ++i) fichiers.push_back({{"chemin", "donnees/notes/note " + std::to_string(i) + ".txt"}, {"octets", 5000}});
    test::ecrire_paquet_essai({{"dossier", pack.string()}, {"nom", "Pack Suisse"}, {"version", "1"}, {"publie_le", "2026-03-01"},
                               {"cle", cle.prive.string()}, {"fichiers", fichiers}});
    fs::remove_all(sources);
    const fs::path c = pack / "donnees/carte/lieux-suisse.sqlite";
    test::executer_programme({"zstd", "-q", "-f", c.string(), "-o", c.string() + ".zst"});
    zst_octets = fs::file_size(c.string() + ".zst");
    std::ofstream(pack / "zst.json") << Json{{"donnees/carte/lieux-suisse.sqlite", {{"octets", zst_octets}, {"sha256", ""}}}}.dump();
    for (const Json& f : fichiers) {
      std::string chemin = f["chemin"];
      if (chemin == "donnees/carte/lieux-suisse.sqlite") chemin += ".zst";
      urls_curl.push_back(moteur::packs::encoder_espaces_url(chemin));
    }
  }
};

PackBanc& pack_banc() {
  static PackBanc p;
  return p;
}

void TelechargementPack(benchmark::State& etat) {
  PackBanc& p = pack_banc();
  test::ServeurPacksEssai serveur(p.racine, p.dossier / "https");
  if (!serveur.pret()) return etat.SkipWithError("serveur_packs_essai did not start");
  for (auto _ : etat) {
    // curl's own download of the same bytes, four transfers at once.
    const fs::path sortie = p.dossier / "curl";
    fs::create_directories(sortie);
    std::string ligne = "cd '" + sortie.string() + "' && printf '%s\\n'";
    for (const std::string& u : p.urls_curl) ligne += " '" + serveur.adresse() + "/suisse/" + u + "'";
    ligne += " | xargs -P 4 -n 1 curl -s -f -O --cacert '" + serveur.autorite().string() + "'";
    const auto debut_curl = HorlogeBanc::now();
    const auto curl = test::executer_programme({"sh", "-c", ligne});
    const double curl_s = secondes_banc(debut_curl);
    fs::remove_all(sortie);
    if (curl.statut != 0) return etat.SkipWithError(("curl: " + curl.sortie).c_str());

    bench::Pont pont({}, {{"TEMBRA_CLE_PAQUETS", p.cle.publique_hex}, {"TEMBRA_AUTORITES", serveur.autorite().string()}});
    if (pont.port == 0) return etat.SkipWithError("tembra_pont did not start");
    httplib::Client client("127.0.0.1", pont.port);
    client.set_read_timeout(std::chrono::minutes(10));
    const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
    auto reglages = Json::parse(client.Post("/ipc/lire_parametres", entetes, "{}", "application/json")->body);
    reglages["packs"]["adresse"] = serveur.adresse();
    client.Post("/ipc/enregistrer_parametres", entetes, Json{{"valeur", reglages}}.dump(), "application/json");
    const std::string pid = std::to_string(pont.processus->pid());
    bench::remettre_pic(pid);
    const double repos = bench::memoire_mio("VmRSS:", pid);

    const auto debut_estimation = HorlogeBanc::now();
    const auto estimation = client.Post("/ipc/estimer_telechargement_pack", entetes, R"({"id":"suisse"})", "application/json");
    const double estimation_s = secondes_banc(debut_estimation);
    if (!estimation || estimation->status != 200) return etat.SkipWithError("estimate failed");
    const Json e = Json::parse(estimation->body);

    const auto debut = HorlogeBanc::now();
    const auto r = client.Post("/ipc/telecharger_pack", entetes, R"({"id":"suisse"})", "application/json");
    const double pack_s = secondes_banc(debut);
    if (!r || r->status != 200) return etat.SkipWithError(("telecharger_pack: " + (r ? r->body : std::string("?"))).c_str());
    const double pic = bench::memoire_mio("VmHWM:", pid) - repos;

    // The decompression alone, in this process, on the server's copy.
    test::DossierTemporaire d;
    const moteur::packs::CheminSous cible{d.chemin(), {"c.txt"}};
    fs::copy_file(p.pack / "donnees/carte/lieux-suisse.sqlite.zst", d / "c.txt.zst");
    const auto manifeste = moteur::packs::lire_manifeste(*moteur::packs::lire_octets_manifeste(p.pack / "manifeste-tembra.json"));
    moteur::packs::FichierPaquet fc;
    for (const auto& f : manifeste->fichiers) if (f.chemin == "donnees/carte/lieux-suisse.sqlite") fc = f;
    std::atomic<bool> non{false};
    const auto debut_zstd = HorlogeBanc::now();
    const auto dz = app::decompresser_part_pack(cible, fc, non, non);
    const double zstd_s = secondes_banc(debut_zstd);
    if (!dz) return etat.SkipWithError(dz.error().texte().c_str());
    // The window of the default-level frames, as the frame header states it.
    std::ifstream zf(p.pack / "donnees/carte/lieux-suisse.sqlite.zst", std::ios::binary);
    std::string entete(ZSTD_FRAMEHEADERSIZE_MAX, '\0');
    zf.read(entete.data(), static_cast<std::streamsize>(entete.size()));
    ZSTD_frameHeader h{};
    ZSTD_getFrameHeader(&h, entete.data(), entete.size());

    etat.counters["curl_4x_s"] = curl_s;
    etat.counters["telecharger_pack_s"] = pack_s;
    etat.counters["pack_sur_curl"] = pack_s / curl_s;
    etat.counters["decompression_Mo_s"] = static_cast<double>(kCompressible) / 1e6 / zstd_s;
    etat.counters["pic_sup_repos_Mio"] = pic;
    etat.counters["fenetre_zstd_Mio"] = static_cast<double>(h.windowSize) / (1 << 20);
    etat.counters["estimation_s"] = estimation_s;
    etat.counters["debit_estime_Mo_s"] = e["debit"].is_number() ? e["debit"].get<double>() / 1e6 : 0;
  }
}
BENCHMARK(TelechargementPack)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
