// Update packages through a real tembra_pont: a signed package found in the
// `mises-a-jour` folder or on a removable drive, installed by copy and seen
// at once by the place search, the map list and the elevation store, read
// back after a restart; a tampered package refused with nothing changed.
// The bridge trusts the test's throw-away key through TEMBRA_CLE_PAQUETS.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"
#include "fichier_atomique.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "paquets_essai.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using kavelo::test::PontFoyer;

std::string erreur_paquet(const std::pair<int, std::string>& r) {
  EXPECT_EQ(r.first, 400) << r.second;
  return r.first == 400 ? Json::parse(r.second).get<std::string>() : std::string();
}

std::map<std::string, std::string> fichiers_sous(const fs::path& dossier) {
  std::map<std::string, std::string> tous;
  if (!fs::exists(dossier)) return tous;
  for (const auto& e : fs::recursive_directory_iterator(dossier)) {
    const std::string nom = e.path().filename().string();
    if (nom.ends_with("-wal") || nom.ends_with("-shm")) continue;
    // The size and a digest of each file keep a failure's report readable.
    if (e.is_regular_file()) {
      const std::string octets = kavelo::test::lire(e.path());
      tous[fs::relative(e.path(), dossier).string()] =
          std::to_string(octets.size()) + ":" + std::to_string(std::hash<std::string>{}(octets));
    }
  }
  return tous;
}

// The fixtures of the Swiss pack, written by the tests' own tools: a place
// database, a map archive, a routing zone file and one elevation tile.
struct FixturesSuisse {
  explicit FixturesSuisse(const fs::path& dossier) : dossier(dossier) {
    fs::create_directories(dossier);
    const auto lieux = kavelo::test::executer_programme(
        {"python3", "-c",
         "import sys; sys.path.insert(0, sys.argv[1]); import bases_carte_essai as b; "
         "b.lieux(sys.argv[2], [('Genève', 'city', 6.1432, 46.2044, 1, 203000), ('Lausanne', 'city', 6.6323, 46.5197, 1, 140000)])",
         std::string(KAVELO_SOURCE_DIR) + "/moteur/tests/cartes", (dossier / "lieux-suisse.sqlite").string()});
    EXPECT_EQ(lieux.statut, 0) << lieux.sortie;
    EXPECT_EQ(kavelo::test::executer_programme({"python3", std::string(KAVELO_SOURCE_DIR) + "/moteur/tests/cartes/tuiles_essai.py",
                                        dossier.string(), "suisse"})
                  .statut,
              0);
    kavelo::test::ecrire(dossier / "zone-suisse", "Construction du graphe : reseau 2026-03-01\n");
    tuile = kavelo::test::ecrire_tuile_hgt(dossier / "relief", 46, 6, 121, [](double lat, double lon) {
      return 400.0 + 300.0 * (lat - 46.0) + 100.0 * (lon - 6.0);
    });
  }

  Json fichiers() const {
    return Json::array({{{"chemin", "donnees/carte/lieux-suisse.sqlite"}, {"source", (dossier / "lieux-suisse.sqlite").string()}},
                        {{"chemin", "donnees/./carte//tuiles/suisse.pmtiles"},
                         {"source", (dossier / "suisse.pmtiles").string()}},
                        {{"chemin", "donnees/carte/itineraires/reseau/zones/suisse"}, {"source", (dossier / "zone-suisse").string()}},
                        {{"chemin", "donnees/carte/relief/N46/N46E006.hgt"}, {"source", tuile.string()}}});
  }

  fs::path dossier;
  fs::path tuile;
};

// The test's own mount namespace: empty file systems over /media, /run/media
// and /mnt hide the machine's own drives from the search, and what is
// mounted under them vanishes with the test.
bool espace_montage_paquets() {
  static const bool pret = [] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    bool tous = true;
    for (const char* racine : {"/media", "/run/media", "/mnt"}) {
      if (fs::is_directory(racine)) tous = ::mount("tmpfs", racine, "tmpfs", 0, "size=16m,mode=0755") == 0 && tous;
    }
    return tous;
  }();
  return pret;
}

class PontPaquets : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!espace_montage_paquets()) std::printf("no mount namespace here: the machine's own drives are searched too\n");
    cle_ = kavelo::test::cle_essai(cles_.chemin());
    options_.environnement = {{"TEMBRA_CLE_PAQUETS", cle_.publique_hex}};
  }

  Json description(const fs::path& dossier, const std::string& version, Json fichiers) const {
    return {{"dossier", dossier.string()}, {"nom", "Pack Suisse"}, {"version", version}, {"publie_le", "2026-03-01"},
            {"cle", cle_.prive.string()}, {"forme", "HEX-crlf"}, {"fichiers", std::move(fichiers)}};
  }

  kavelo::test::DossierTemporaire cles_;
  kavelo::test::CleEssai cle_;
  kavelo::test::OptionsPont options_;
};

const std::string kVueGeneve = R"({"point":[6.15,46.2],"hauteurM":1.7,"hauteurCibleM":0,"rayonKm":5})";

TEST_F(PontPaquets, ASignedPackageIsInstalledAndSeenAtOnceByPlacesTheMapAndTheElevation) {
  kavelo::test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  FixturesSuisse fixtures(racine / "fixtures");
  const fs::path dossier = racine / "mises-a-jour" / "suisse-1";
  kavelo::test::ecrire_paquet_essai(description(dossier, "1", fixtures.fichiers()));

  PontFoyer pont(racine.chemin(), options_);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(erreur_paquet(pont.essayer("rechercher_lieux", R"({"texte":"Genève"})")),
            "Index des lieux absent : installez la base Kavelo.");
  EXPECT_EQ(erreur_paquet(pont.essayer("vue_depuis_point", kVueGeneve)), "Pas de relief installé à cet endroit.");

  const Json trouves = Json::parse(pont.appeler("rechercher_mises_a_jour", "{}"));
  ASSERT_EQ(trouves.size(), 1u) << trouves.dump();
  EXPECT_EQ(trouves[0]["dossier"], dossier.string());
  EXPECT_EQ(trouves[0]["signature"], "valide");
  EXPECT_EQ(trouves[0]["signataire"], "Équipe Kavelo (2026)");
  EXPECT_EQ(trouves[0]["probleme"], nullptr);
  EXPECT_EQ(trouves[0]["fichiers"][0]["action"], "ajout");

  kavelo::test::FluxEvenements flux(pont.port(), pont.jeton());
  const Json installation =
      Json::parse(pont.appeler("installer_mise_a_jour", Json{{"dossier", dossier.string()}}.dump()));
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : installation.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"le", "nom", "version", "fichiers", "octets"}));
  EXPECT_EQ(installation["nom"], "Pack Suisse");
  EXPECT_EQ(installation["fichiers"], 4);
  const std::uint64_t total = trouves[0]["octets"].get<std::uint64_t>();
  EXPECT_EQ(installation["octets"], total);
  ASSERT_TRUE(kavelo::test::FluxEvenements::attendre([&] {
    const auto p = flux.donnees("progression-mise-a-jour");
    return !p.empty() && p.back()["fait"] == total;
  })) << flux.recu();
  const auto progression = flux.donnees("progression-mise-a-jour");
  EXPECT_EQ(progression.back()["total"], total);
  EXPECT_EQ(progression.back()["fichier"].get<std::string>().empty(), false);

  // Without a restart.
  const auto verifier_installe = [&] {
    const Json geneve = Json::parse(pont.appeler("rechercher_lieux", R"({"texte":"Genève"})"));
    ASSERT_FALSE(geneve.empty());
    EXPECT_EQ(geneve[0]["nom"], "Genève");
    const Json statut = Json::parse(pont.appeler("statut", "{}"));
    EXPECT_EQ(statut["fonds_de_carte"], Json::array({"suisse.pmtiles"}));
    const Json vue = Json::parse(pont.appeler("vue_depuis_point", kVueGeneve));
    EXPECT_GT(vue["altitude_observateur_m"].get<double>(), 400.0);
  };
  verifier_installe();
  EXPECT_EQ(kavelo::test::lire(donnees / "mises-a-jour.jsonl"), installation.dump() + "\n");
  std::vector<fs::path> gardes;
  for (const auto& e : fs::directory_iterator(donnees / "paquets-installes")) gardes.push_back(e.path());
  ASSERT_EQ(gardes.size(), 1u);
  EXPECT_EQ(kavelo::test::lire(gardes[0] / "manifeste-tembra.json"), kavelo::test::lire(dossier / "manifeste-tembra.json"));
  EXPECT_EQ(kavelo::test::lire(gardes[0] / "manifeste-tembra.sig"), kavelo::test::lire(dossier / "manifeste-tembra.sig"));
  EXPECT_TRUE(kavelo::test::lire(dossier / "manifeste-tembra.sig").ends_with("\r\n"));
  // The package on the user's medium stays as it was.
  EXPECT_TRUE(fs::exists(dossier / "donnees/carte/lieux-suisse.sqlite"));

  // After a restart.
  EXPECT_EQ(pont.arreter(), 0);
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  verifier_installe();
  EXPECT_EQ(Json::parse(pont.appeler("rechercher_mises_a_jour", "{}"))[0]["fichiers"][0]["action"], "remplacement");

  // A version 2 signed, then one byte of a file changed: refused by the copy's
  // check, and what is installed stays byte for byte.
  Json fichiers_v2 = fixtures.fichiers();
  const fs::path tuile_v2 = kavelo::test::ecrire_tuile_hgt(racine / "fixtures-v2", 46, 6, 121, [](double lat, double) {
    return 900.0 + 100.0 * (lat - 46.0);
  });
  fichiers_v2[3]["source"] = tuile_v2.string();
  const fs::path v2 = racine / "mises-a-jour" / "suisse-2";
  kavelo::test::ecrire_paquet_essai(description(v2, "2", fichiers_v2));
  {
    std::fstream f(v2 / "donnees/carte/relief/N46/N46E006.hgt", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(1000);
    f.put('\x7F');
  }
  const auto avant = fichiers_sous(donnees);
  EXPECT_EQ(erreur_paquet(pont.essayer("installer_mise_a_jour", Json{{"dossier", v2.string()}}.dump())),
            "donnees/carte/relief/N46/N46E006.hgt ne correspond pas à son empreinte : le paquet est abîmé ou a été "
            "modifié.");
  EXPECT_EQ(fichiers_sous(donnees), avant);

  // A pack import answers the desktop's guidance and changes nothing.
  EXPECT_EQ(erreur_paquet(pont.essayer("importer_pack", "{}")),
            "Sur ordinateur, un pack copié sur un disque s'installe depuis Paramètres, Mises à jour.");
  EXPECT_EQ(fichiers_sous(donnees), avant);
  EXPECT_EQ(pont.arreter(), 0);
}

TEST_F(PontPaquets, UnsignedAndMissingPackagesAreRefusedAndInstallingTwiceWritesNothing) {
  kavelo::test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  const Json un = Json::array({{{"chemin", "donnees/carte/x.txt"}, {"texte", "x"}}});
  Json sans = description(racine / "choisi" / "non-signe", "1", un);
  sans["forme"] = "aucune";
  kavelo::test::ecrire_paquet_essai(sans);
  kavelo::test::ecrire_paquet_essai(description(racine / "mises-a-jour" / "signe", "1", un));

  PontFoyer pont(racine.chemin(), options_);
  ASSERT_TRUE(pont.pret());
  const Json trouves = Json::parse(
      pont.appeler("rechercher_mises_a_jour", Json{{"dossier", (racine / "choisi").string()}}.dump()));
  ASSERT_EQ(trouves.size(), 2u);
  EXPECT_EQ(trouves[0]["signature"], "valide");
  EXPECT_EQ(trouves[0]["signataire"], "Équipe Kavelo (2026)");
  EXPECT_EQ(trouves[1]["signature"], "absente");
  EXPECT_EQ(trouves[1]["signataire"], nullptr);
  EXPECT_EQ(trouves[1]["probleme"], nullptr);
  EXPECT_NE(erreur_paquet(pont.essayer("rechercher_mises_a_jour", R"({"dossier":3})")).find("dossier"), std::string::npos);

  EXPECT_EQ(erreur_paquet(pont.essayer("installer_mise_a_jour",
                                       Json{{"dossier", (racine / "choisi" / "non-signe").string()}}.dump())),
            "Paquet non signé : rien ne garantit son origine, il est refusé.");
  EXPECT_FALSE(fs::exists(donnees / "carte"));
  const std::string vide = (racine / "vide").string();
  fs::create_directories(vide);
  EXPECT_TRUE(erreur_paquet(pont.essayer("installer_mise_a_jour", Json{{"dossier", vide}}.dump()))
                  .starts_with("aucun manifeste-tembra.json dans " + vide + ": "));

  const std::string signe = Json{{"dossier", (racine / "mises-a-jour" / "signe").string()}}.dump();
  EXPECT_EQ(Json::parse(pont.appeler("installer_mise_a_jour", signe))["fichiers"], 1);
  EXPECT_EQ(Json::parse(pont.appeler("installer_mise_a_jour", signe))["fichiers"], 0);
  const std::string historique = kavelo::test::lire(donnees / "mises-a-jour.jsonl");
  EXPECT_EQ(std::count(historique.begin(), historique.end(), '\n'), 2);
  // The inventory's history: the second installation first.
  const Json inventaire = Json::parse(pont.appeler("inventaire", "{}"));
  ASSERT_EQ(inventaire["historique"].size(), 2u) << inventaire.dump();
  EXPECT_EQ(inventaire["historique"][0]["fichiers"], 0);
  EXPECT_EQ(inventaire["historique"][1]["fichiers"], 1);
  EXPECT_EQ(inventaire["historique"][0]["nom"], "Pack Suisse");
  EXPECT_EQ(pont.arreter(), 0);
}

// The household's bridge, the one `make run` builds, whatever its build
// type: the tests' variables in its environment replace no signer and no
// setting. The tests' bridge, given the same environment, trusts the key.
TEST_F(PontPaquets, TheHouseholdsBridgeTakesNoSignerNorServerFromItsEnvironment) {
  kavelo::test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  const fs::path dossier = racine / "mises-a-jour" / "signe";
  kavelo::test::ecrire_paquet_essai(
      description(dossier, "1", Json::array({{{"chemin", "donnees/carte/x.txt"}, {"texte", "x"}}})));
  kavelo::test::OptionsPont options = options_;
  options.environnement.emplace_back("TEMBRA_SERVEUR_PACKS", "https://127.0.0.1:9");
  options.programme = kavelo::test::dossier_build() + "/tembra_pont";
  const std::string installer = Json{{"dossier", dossier.string()}}.dump();
  {
    PontFoyer pont(racine.chemin(), options);
    ASSERT_TRUE(pont.pret());
    const Json trouves = Json::parse(pont.appeler("rechercher_mises_a_jour", "{}"));
    ASSERT_EQ(trouves.size(), 1u) << trouves.dump();
    EXPECT_EQ(trouves[0]["signature"], "invalide");
    EXPECT_EQ(trouves[0]["signataire"], nullptr);
    EXPECT_EQ(erreur_paquet(pont.essayer("installer_mise_a_jour", installer)),
              "Signature invalide : le paquet a été modifié après sa signature, ou ne vient pas d'un éditeur de "
              "confiance.");
    EXPECT_FALSE(fs::exists(donnees / "carte"));
    EXPECT_EQ(Json::parse(pont.appeler("catalogue_packs", "{}"))["serveur"], false);
    EXPECT_EQ(pont.arreter(), 0);
  }
  options.programme.clear();
  PontFoyer essais(racine.chemin(), options);
  ASSERT_TRUE(essais.pret());
  EXPECT_EQ(Json::parse(essais.appeler("rechercher_mises_a_jour", "{}"))[0]["signature"], "valide");
  EXPECT_EQ(Json::parse(essais.appeler("catalogue_packs", "{}"))["serveur"], true);
  EXPECT_EQ(Json::parse(essais.appeler("installer_mise_a_jour", installer))["fichiers"], 1);
  EXPECT_EQ(essais.arreter(), 0);
}

TEST_F(PontPaquets, TheInventoryShowsEachToolWhereTheProgramFindsItAndTheHistoryPastACutLine) {
  kavelo::test::DossierTemporaire racine;
  kavelo::test::DossierTemporaire ailleurs;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  // The engine named by its variable, outside the root; the routing tool
  // under the root's own `outils`, ahead of the one beside the program; the
  // recognition tool named by its variable where nothing lies.
  const fs::path llama = ailleurs / "llama-server";
  kavelo::test::ecrire(llama, "#!/bin/sh\n");
  fs::create_directories(racine / "outils" / "itineraires");
  kavelo::test::ecrire(racine / "outils" / "itineraires" / "tembra_itineraires", "#!/bin/sh\nexit 0\n");
  options_.environnement.emplace_back("TEMBRA_LLAMA_SERVER", llama.string());
  options_.environnement.emplace_back("TEMBRA_WHISPER", (racine / "outils" / "whisper" / "whisper-cli").string());

  PontFoyer pont(racine.chemin(), options_);
  ASSERT_TRUE(pont.pret());
  Json inv = Json::parse(pont.appeler("inventaire", "{}"));
  EXPECT_EQ(inv["version"], "0.1.63");
  std::vector<std::string> vus;
  for (const Json& c : inv["composants"]) vus.push_back(c["nom"].get<std::string>() + "|" + c["chemin"].get<std::string>() + "|" + (c["present"].get<bool>() ? "oui" : "non"));
  EXPECT_EQ(vus, (std::vector<std::string>{
                     "Index de recherche|donnees/index/tembra.sqlite|non",
                     "Registre des sources|sources/registre.csv|non",
                     "Index des lieux|donnees/carte/lieux.sqlite|non",
                     "Moteur de l'IA (llama-server)|" + llama.string() + "|oui",
                     "Reconnaissance vocale (whisper-cli)|outils/whisper/whisper-cli|non",
                     "Calcul d'itinéraires (tembra_itineraires)|outils/itineraires/tembra_itineraires|oui",
                 }));
  EXPECT_EQ(inv["composants"][5]["octets"], 17);
  EXPECT_TRUE(inv["historique"].empty());

  // Three good lines, one cut by a kill, then an installation appended.
  std::string lignes;
  for (int i = 1; i <= 3; ++i) {
    lignes += R"({"le":)" + std::to_string(1798000000 + i) + R"(,"nom":"Ligne )" + std::to_string(i) +
              R"(","version":"1","fichiers":1,"octets":1})" + "\n";
  }
  kavelo::test::ecrire(donnees / "mises-a-jour.jsonl", lignes + R"({"le":1798000004,"nom":"Coup)");
  kavelo::test::ecrire_paquet_essai(
      description(racine / "mises-a-jour" / "signe", "2", Json::array({{{"chemin", "donnees/carte/x.txt"}, {"texte", "x"}}})));
  EXPECT_EQ(Json::parse(pont.appeler("installer_mise_a_jour",
                                     Json{{"dossier", (racine / "mises-a-jour" / "signe").string()}}.dump()))["fichiers"],
            1);
  // A folder holding a link to its parent is sized, and the call ends.
  fs::create_directories(donnees / "modeles" / "x.gguf");
  kavelo::test::ecrire(donnees / "modeles" / "x.gguf" / "poids", "0123456789");
  fs::create_directory_symlink("..", donnees / "modeles" / "x.gguf" / "parent");
  // A background, three place databases and the registry in the data directory.
  fs::create_directories(donnees / "carte" / "tuiles");
  for (const char* f : {"carte/tuiles/france.pmtiles", "carte/lieux.sqlite", "carte/lieux-bretagne.sqlite",
                        "carte/lieux-europe.sqlite", "registre.csv"}) {
    kavelo::test::ecrire(donnees / f, "x");
  }
  inv = Json::parse(pont.appeler("inventaire", "{}"));
  std::vector<std::string> noms;
  for (const Json& c : inv["composants"]) noms.push_back(c["nom"].get<std::string>() + "|" + c["chemin"].get<std::string>());
  EXPECT_EQ(std::vector<std::string>(noms.begin(), noms.begin() + 6),
            (std::vector<std::string>{"Index de recherche|donnees/index/tembra.sqlite",
                                      "Registre des sources|donnees/registre.csv", "x.gguf|donnees/modeles/x.gguf",
                                      "Fond de carte « france »|donnees/carte/tuiles/france.pmtiles",
                                      "Index des lieux|donnees/carte/lieux.sqlite",
                                      "Index des lieux « bretagne »|donnees/carte/lieux-bretagne.sqlite"}));
  std::vector<std::string> historique;
  for (const Json& h : inv["historique"]) historique.push_back(h["nom"]);
  EXPECT_EQ(historique, (std::vector<std::string>{"Pack Suisse", "Ligne 3", "Ligne 2", "Ligne 1"}));
  const auto modele = std::ranges::find(inv["composants"], Json("x.gguf"), [](const Json& c) { return c["nom"]; });
  ASSERT_NE(modele, inv["composants"].end()) << inv.dump();
  EXPECT_EQ((*modele)["categorie"], "Modèles");
  EXPECT_EQ((*modele)["octets"], 12);
  EXPECT_EQ(pont.arreter(), 0);
}

TEST_F(PontPaquets, APackageOnAReadOnlyUsbKeyIsFoundWithoutArgumentAndInstalledByCopy) {
  if (!espace_montage_paquets()) {
    GTEST_SKIP() << "this test may not mount here: the removable drives are covered by the mountinfo table test "
                    "and the folder searches alone";
  }
  kavelo::test::DossierTemporaire racine;
  fs::create_directories(racine / "donnees");
  const Json un = Json::array({{{"chemin", "donnees/carte/tuiles/cle.pmtiles"}, {"octets", 200000}}});
  // The key's content, made into an ext2 image and mounted read-only by loop.
  const fs::path contenu = racine / "contenu-cle";
  kavelo::test::ecrire_paquet_essai(description(contenu / "paquets" / "suisse-1", "1", un));
  const fs::path point = "/media/essai/CLE";
  fs::create_directories(point);
  bool monte = false;
  const fs::path image = racine / "cle.img";
  if (kavelo::test::executer_programme({"mke2fs", "-q", "-t", "ext2", "-d", contenu.string(), image.string(), "4M"}).statut == 0 &&
      kavelo::test::executer_programme({"mount", "-o", "loop,ro", image.string(), point.string()}).statut == 0) {
    monte = true;
    std::printf("USB key: a loop-mounted read-only ext2 image\n");
  } else if (::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=8m") == 0) {
    fs::copy(contenu, point, fs::copy_options::recursive);
    monte = ::mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=8m") == 0;
    std::printf("USB key: a read-only tmpfs (no loop device here)\n");
  }
  ASSERT_TRUE(monte);
  ASSERT_FALSE(inscriptible(point));
  const fs::path paquet = point / "paquets" / "suisse-1";
  fs::create_directory_symlink(paquet, racine / "lien-cle");

  PontFoyer pont(racine.chemin(), options_);
  ASSERT_TRUE(pont.pret());
  const Json trouves = Json::parse(pont.appeler("rechercher_mises_a_jour", "{}"));
  ASSERT_EQ(trouves.size(), 1u) << trouves.dump();
  EXPECT_EQ(trouves[0]["dossier"], paquet.string());
  EXPECT_EQ(trouves[0]["signature"], "valide");
  // Reached through a chosen link too: once, under the link's path.
  const Json deux = Json::parse(pont.appeler("rechercher_mises_a_jour", Json{{"dossier", (racine / "lien-cle").string()}}.dump()));
  ASSERT_EQ(deux.size(), 1u) << deux.dump();
  EXPECT_EQ(deux[0]["dossier"], (racine / "lien-cle").string());

  const Json installation = Json::parse(pont.appeler("installer_mise_a_jour", Json{{"dossier", paquet.string()}}.dump()));
  EXPECT_EQ(installation["fichiers"], 1);
  EXPECT_EQ(fs::file_size(racine / "donnees/carte/tuiles/cle.pmtiles"), 200000u);
  EXPECT_TRUE(fs::exists(paquet / "donnees/carte/tuiles/cle.pmtiles"));
  EXPECT_EQ(pont.arreter(), 0);
  ::umount2(point.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace kavelo
