// Power cuts during an update package's installation: a real tembra_pont is
// killed with SIGKILL at a random moment of `installer_mise_a_jour`, then
// started again. After each restart every file of the package is all the
// old version or all the new one, no temporary file is left, and the
// history holds the new version's line exactly once when it is in place.
//
// KAVELO_COUPURE_GRAINE replays a round sequence; the seed is printed.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <set>
#include <random>
#include <thread>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "paquets_essai.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using kavelo::test::PontFoyer;

std::uint64_t graine_coupure_paquets() {
  if (const char* g = std::getenv("KAVELO_COUPURE_GRAINE")) return std::stoull(g);
  return std::random_device{}();
}

// "1" or "2" when every file holds one version's bytes, else "mix".
std::string version_installee(const fs::path& donnees, const std::vector<std::string>& chemins,
                              const std::map<std::string, std::vector<std::string>>& versions) {
  std::set<std::string> vues;
  for (std::size_t i = 0; i < chemins.size(); ++i) {
    const fs::path f = donnees / chemins[i].substr(8);
    const std::string octets = fs::exists(f) ? kavelo::test::lire(f) : std::string();
    std::string v = "mix";
    for (const auto& [nom, contenus] : versions) {
      if (contenus[i] == octets) v = nom;
    }
    vues.insert(v);
  }
  return vues.size() == 1 ? *vues.begin() : "mix";
}

bool provisoire_restant(const fs::path& dossier) {
  for (const auto& e : fs::recursive_directory_iterator(dossier)) {
    if (e.path().filename().string().ends_with(".maj-provisoire")) return true;
  }
  return false;
}

TEST(PontCoupure, AnInstallationKilledAtAnyMomentLeavesTheOldPackOrTheNewOne) {
  const std::uint64_t semence = graine_coupure_paquets();
  SCOPED_TRACE("KAVELO_COUPURE_GRAINE=" + std::to_string(semence));
  std::printf("KAVELO_COUPURE_GRAINE=%llu\n", static_cast<unsigned long long>(semence));
  std::mt19937_64 hasard(semence);

  kavelo::test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  const kavelo::test::CleEssai cle = kavelo::test::cle_essai(racine / "cle");
  std::vector<std::string> chemins;
  for (int i = 0; i < 6; ++i) chemins.push_back("donnees/carte/tuiles/partie-" + std::to_string(i) + ".pmtiles");
  std::map<std::string, std::vector<std::string>> versions;
  for (const std::string v : {"1", "2"}) {
    Json fichiers = Json::array();
    for (const std::string& c : chemins) fichiers.push_back({{"chemin", c}, {"octets", 16 << 20}, {"graine", c + v}});
    const fs::path dossier = racine / "mises-a-jour" / ("carte-" + v);
    kavelo::test::ecrire_paquet_essai({{"dossier", dossier.string()}, {"nom", "Carte"}, {"version", v},
                               {"cle", cle.prive.string()}, {"fichiers", fichiers}});
    for (const std::string& c : chemins) versions[v].push_back(kavelo::test::lire(dossier / c));
  }
  const auto installer = [&](const std::string& v) {
    return Json{{"dossier", (racine / "mises-a-jour" / ("carte-" + v)).string()}}.dump();
  };
  const auto lignes_de = [&](const std::string& v) {
    const fs::path h = donnees / "mises-a-jour.jsonl";
    if (!fs::exists(h)) return 0;
    const std::string t = kavelo::test::lire(h);
    int n = 0;
    for (std::size_t i = t.find(R"("version":")" + v + "\""); i != std::string::npos; i = t.find(R"("version":")" + v + "\"", i + 1)) ++n;
    return n;
  };

  kavelo::test::OptionsPont options;
  options.environnement = {{"TEMBRA_CLE_PAQUETS", cle.publique_hex}};
  PontFoyer pont(racine.chemin(), options);
  ASSERT_TRUE(pont.pret());
  // Version 1 installed whole, and how long one installation takes here.
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_EQ(Json::parse(pont.appeler("installer_mise_a_jour", installer("1")))["fichiers"], 6);
  const auto duree = std::chrono::steady_clock::now() - debut;
  std::string en_place = "1";
  std::map<std::string, int> lignes{{"1", 1}, {"2", 0}};

  // A later installation also hashes what is in place, so it lasts longer:
  // the kills fall from early in the copies to past the end.
  for (int tour = 0; tour < 3; ++tour) {
    const std::string autre = en_place == "1" ? "2" : "1";
    SCOPED_TRACE("round " + std::to_string(tour) + ", installing version " + autre);
    const auto attente = std::chrono::duration_cast<std::chrono::microseconds>(duree) *
                         std::uniform_real_distribution<double>(0.3, 1.5)(hasard);
    std::thread appel([&] { (void)pont.essayer("installer_mise_a_jour", installer(autre)); });
    std::this_thread::sleep_for(attente);
    pont.tuer();
    appel.join();
    pont.redemarrer();
    ASSERT_TRUE(pont.pret());

    const std::string apres = version_installee(donnees, chemins, versions);
    ASSERT_NE(apres, "mix");
    EXPECT_FALSE(provisoire_restant(racine.chemin()));
    EXPECT_FALSE(fs::exists(donnees / "installation-en-cours.json"));
    if (apres == autre) ++lignes[autre];
    EXPECT_EQ(lignes_de(autre), lignes[autre]) << "the new version's line, once";
    EXPECT_EQ(lignes_de(en_place), lignes[en_place]);
    std::printf("round %d: killed after %lld ms, version %s in place\n", tour,
                static_cast<long long>(attente.count() / 1000), apres.c_str());
    en_place = apres;
  }
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
