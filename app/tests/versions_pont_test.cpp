// The program's own updates through the bridge. A copy started without
// TEMBRA_RACINE, from a folder of the test's own, checks, downloads and
// stages a release that the tests' HTTPS pack server serves on loopback (its
// authority trusted through TEMBRA_AUTORITES, its key made for the run),
// restarts on it with the same process id, and the next start swaps it in
// or rolls it back. The newer release is the real program relinked at
// 0.1.64 (build/essais/0.1.64/tembra_pont).
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "dossier_temporaire.hpp"
#include "paquets_essai.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"
#include "processus_enfant.hpp"
#include "publication_essai.hpp"
#include "serveur_packs_essai.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using kavelo::Json;

const std::string kManuelleVersionsPont =
    R"({"etat":"manuelle","fait":0,"message":null,"total":0,"verifie_le_ms":0,"version":null})";

fs::path pont_courant() { return kavelo::test::pont_des_essais(); }
fs::path pont_suivant() { return fs::path(kavelo::test::dossier_build()) / "essais" / "0.1.64" / "tembra_pont"; }

std::map<std::string, std::vector<std::uint8_t>> photo_programme(const fs::path& dossier) {
  std::map<std::string, std::vector<std::uint8_t>> photo;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    photo[fs::relative(e.path(), dossier).string()] =
        e.is_regular_file() ? kavelo::test::lire_octets(e.path()) : std::vector<std::uint8_t>{};
  return photo;
}

// A copy of the program in a folder of its own, started as a household
// starts an installed program: no TEMBRA_RACINE, its data under HOME.
class CopieInstallee {
 public:
  CopieInstallee(const fs::path& dossier, std::vector<std::pair<std::string, std::string>> environnement)
      : dossier_(dossier), environnement_(std::move(environnement)) {
    fs::create_directories(dossier_ / "programme");
    fs::copy_file(pont_courant(), programme(), fs::copy_options::overwrite_existing);
    environnement_.emplace_back("HOME", (dossier_ / "maison").string());
    environnement_.emplace_back("XDG_DATA_HOME", (dossier_ / "maison" / "donnees-xdg").string());
    environnement_.emplace_back("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus");
  }

  fs::path programme() const { return dossier_ / "programme" / "tembra_pont"; }
  fs::path dossier_programme() const { return dossier_ / "programme"; }
  fs::path erreurs() const { return dossier_ / "erreurs.txt"; }

  // `prefixe`: what runs the program (a mount namespace of the test's own).
  bool demarrer(std::vector<std::string> commande = {}) {
    if (commande.empty()) commande.push_back(programme().string());
    processus_ = std::make_unique<kavelo::test::ProcessusEnfant>(commande, environnement_, erreurs().string());
    return lire_pont();
  }
  // The next "PONT …" line of the same process (after its restart).
  bool lire_pont() {
    port_ = 0;
    const auto ligne = processus_->ligne(180s);
    derniere_ligne_ = ligne.value_or("(aucune ligne)");
    if (!ligne) return false;
    std::istringstream lecture(*ligne);
    std::string mot, adresse;
    lecture >> mot >> adresse >> jeton_;
    if (mot != "PONT") return false;
    port_ = std::stoi(adresse.substr(adresse.rfind(':') + 1));
    return true;
  }
  std::pair<int, std::string> appeler(const std::string& nom, std::chrono::seconds delai = 120s) {
    return appeler_sur(port_, jeton_, nom, delai);
  }
  // On a given address: a call made while the next line is awaited.
  static std::pair<int, std::string> appeler_sur(int port, const std::string& jeton, const std::string& nom,
                                                 std::chrono::seconds delai) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(delai);
    const auto r = c.Post(("/ipc/" + nom).c_str(), httplib::Headers{{"X-Jeton", jeton}}, "{}", "application/json");
    if (!r) return {0, {}};
    return {r->status, r->body};
  }
  Json etat() {
    const auto [statut, corps] = appeler("plugin:versions%7Cetat");
    EXPECT_EQ(statut, 200) << corps;
    return statut == 200 ? Json::parse(corps) : Json();
  }
  // The record once its `etat` is `etat`, asked every 50 ms for up to 60 s.
  Json attendre(std::string_view etat_attendu) {
    Json e;
    for (int i = 0; i < 1200; ++i) {
      e = etat();
      if (e.is_object() && e["etat"] == etat_attendu) return e;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "état " << etat_attendu << " jamais atteint : " << e.dump();
    return e;
  }
  pid_t pid() const { return processus_->pid(); }
  int port() const { return port_; }
  const std::string& jeton() const { return jeton_; }
  int arreter() {
    processus_->signaler(SIGTERM);
    return processus_->attendre(20s).value_or(-1);
  }
  std::optional<int> fin(std::chrono::seconds delai) { return processus_->attendre(delai); }
  std::string texte_erreurs() const {
    std::ifstream f(erreurs());
    return {std::istreambuf_iterator<char>(f), {}};
  }

 private:
  fs::path dossier_;
  std::vector<std::pair<std::string, std::string>> environnement_;
  std::unique_ptr<kavelo::test::ProcessusEnfant> processus_;
  std::string jeton_;
  int port_ = 0;

 public:
  std::string derniere_ligne_;
};

class PontVersions : public ::testing::Test {
 protected:
  void SetUp() override {
    cle = kavelo::test::cle_essai(travail.chemin() / "cle");
    fs::create_directories(travail.chemin() / "servi");
    serveur = std::make_unique<kavelo::test::ServeurPacksEssai>(travail.chemin() / "servi", travail.chemin() / "https");
    ASSERT_TRUE(serveur->pret());
    environnement = {{"TEMBRA_CLE_PAQUETS", cle.publique_hex},
                     {"TEMBRA_AUTORITES", serveur->autorite().string()},
                     {"TEMBRA_SERVEUR_PACKS", serveur->adresse()}};
  }

  void publier(const std::string& version, std::vector<std::uint8_t> pont,
               std::optional<std::vector<std::uint8_t>> servi = std::nullopt) {
    kavelo::test::PublicationEssai p;
    p.version = version;
    p.fichiers.push_back({"tembra_pont", std::move(pont), std::move(servi)});
    kavelo::test::ecrire_publication_essai(travail.chemin() / "servi", p, cle);
  }

  // A staging as an installation leaves it, written by the test.
  void preparer_a_la_main(const fs::path& programme, const std::string& version,
                          const std::vector<std::uint8_t>& pont) {
    kavelo::test::DossierTemporaire servi;
    kavelo::test::PublicationEssai p;
    p.version = version;
    p.fichiers.push_back({"tembra_pont", pont, std::nullopt});
    kavelo::test::ecrire_publication_essai(servi.chemin(), p, cle);
    const fs::path prepa = programme / ".mise-a-jour";
    fs::create_directories(prepa / "fichiers");
    fs::copy_file(servi.chemin() / "ordinateur" / "version-linux-x86_64.json", prepa / "manifeste-tembra.json");
    fs::copy_file(servi.chemin() / "ordinateur" / "version-linux-x86_64.sig", prepa / "manifeste-tembra.sig");
    std::ofstream(prepa / "fichiers" / "tembra_pont", std::ios::binary)
        .write(reinterpret_cast<const char*>(pont.data()), static_cast<std::streamsize>(pont.size()));
    fs::permissions(prepa / "fichiers" / "tembra_pont", fs::perms(0755));
  }

  kavelo::test::DossierTemporaire travail;
  kavelo::test::CleEssai cle;
  std::unique_ptr<kavelo::test::ServeurPacksEssai> serveur;
  std::vector<std::pair<std::string, std::string>> environnement;
};

TEST_F(PontVersions, ABuildWithADataRootIsManualAndNeverAsksTheServer) {
  kavelo::test::DossierTemporaire racine;
  publier("0.1.64", kavelo::test::lire_octets(pont_suivant()));
  kavelo::test::OptionsPont options;
  options.environnement = environnement;
  kavelo::test::PontFoyer pont(racine.chemin(), options);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("plugin:versions%7Cetat", "{}"), kManuelleVersionsPont);
  EXPECT_EQ(pont.appeler("plugin:versions%7Cverifier", "{}"), kManuelleVersionsPont);
  EXPECT_EQ(pont.essayer("plugin:versions%7Ctelecharger", "{}"),
            (std::pair<int, std::string>{400, "\"Aucune nouvelle version à télécharger.\""}));
  EXPECT_EQ(pont.essayer("plugin:versions%7Cinstaller", "{}"),
            (std::pair<int, std::string>{400, "\"Aucune nouvelle version téléchargée.\""}));
  EXPECT_TRUE(serveur->journal().empty());
}

TEST_F(PontVersions, AnInstalledCopyRefusesATamperedReleaseThenUpdatesItselfAndRestartsOnIt) {
  const auto suivant = kavelo::test::lire_octets(pont_suivant());
  ASSERT_GT(suivant.size(), 1000u);
  CopieInstallee copie(travail.chemin() / "installee", environnement);
  ASSERT_TRUE(copie.demarrer());
  EXPECT_EQ(copie.etat().dump(),
            R"({"etat":"inconnu","fait":0,"message":null,"total":0,"verifie_le_ms":0,"version":null})");

  publier("0.1.62", kavelo::test::lire_octets(pont_courant()));
  auto [s1, verifie] = copie.appeler("plugin:versions%7Cverifier");
  ASSERT_EQ(s1, 200) << verifie;
  Json e = Json::parse(verifie);
  EXPECT_EQ(e["etat"], "a-jour");
  EXPECT_EQ(e["version"], nullptr);
  EXPECT_GT(e["verifie_le_ms"].get<std::uint64_t>(), 0u);

  // One byte changed in the served program.
  const auto avant = photo_programme(copie.dossier_programme());
  auto abime = suivant;
  abime[abime.size() / 2] ^= 0x20;
  publier("0.1.64", suivant, abime);
  e = Json::parse(copie.appeler("plugin:versions%7Cverifier").second);
  EXPECT_EQ(e["etat"], "disponible");
  EXPECT_EQ(e["version"], "0.1.64");
  EXPECT_EQ(Json::parse(copie.appeler("plugin:versions%7Ctelecharger").second)["etat"], "telechargement");
  e = copie.attendre("echec");
  EXPECT_EQ(e["message"], "Téléchargement interrompu : tembra_pont ne correspond pas à son empreinte : le paquet "
                          "est abîmé ou a été modifié.");
  EXPECT_EQ(photo_programme(copie.dossier_programme()), avant);
  EXPECT_FALSE(fs::exists(copie.dossier_programme() / ".mise-a-jour"));

  // Cut half-way: the server announces the whole length and closes.
  publier("0.1.64", suivant);
  serveur->regles(Json::array({{{"chemin", "/ordinateur/0.1.64/linux-x86_64/tembra_pont"}, {"couper", suivant.size() / 2}}}));
  EXPECT_EQ(Json::parse(copie.appeler("plugin:versions%7Ctelecharger").second)["etat"], "telechargement");
  e = copie.attendre("echec");
  EXPECT_TRUE(e["message"].get<std::string>().starts_with("Téléchargement interrompu : ")) << e.dump();
  EXPECT_EQ(photo_programme(copie.dossier_programme()), avant);

  serveur->regles(Json::array());
  EXPECT_EQ(Json::parse(copie.appeler("plugin:versions%7Ctelecharger").second)["etat"], "telechargement");
  e = copie.attendre("prete");
  EXPECT_EQ(e["fait"], e["total"]);
  EXPECT_EQ(e["total"], suivant.size());

  const pid_t pid = copie.pid();
  std::pair<int, std::string> reponse_installer{-1, ""};
  std::thread installer([&, port = copie.port(), jeton = copie.jeton()] {
    reponse_installer = CopieInstallee::appeler_sur(port, jeton, "plugin:versions%7Cinstaller", 60s);
  });
  const bool relance = copie.lire_pont();
  installer.join();
  ASSERT_TRUE(relance) << copie.texte_erreurs() << " ligne: " << copie.derniere_ligne_ << " installer: " << reponse_installer.first << " "
                       << reponse_installer.second;
  EXPECT_NE(reponse_installer.first, 200) << "installer answered " << reponse_installer.second;
  EXPECT_EQ(copie.pid(), pid);
  EXPECT_EQ(copie.appeler("plugin:app%7Cversion").second, "\"0.1.64\"");
  EXPECT_EQ(Json::parse(copie.appeler("inventaire").second)["version"], "0.1.64");
  EXPECT_EQ(kavelo::test::lire_octets(copie.programme()), suivant);
  for (const auto& f : fs::recursive_directory_iterator(copie.dossier_programme()))
    EXPECT_FALSE(f.path().string().ends_with(".precedent")) << f.path();
  EXPECT_FALSE(fs::exists(copie.dossier_programme() / ".mise-a-jour"));
  EXPECT_EQ(copie.etat()["etat"], "inconnu");

  // The release it came from, served again, is nothing newer.
  publier("0.1.63", kavelo::test::lire_octets(pont_courant()));
  EXPECT_EQ(Json::parse(copie.appeler("plugin:versions%7Cverifier").second)["etat"], "a-jour");
  EXPECT_EQ(copie.arreter(), 0);
}

TEST_F(PontVersions, AStagingChangedOnDiskOrNotNewerIsDeletedAndTheProgramStartsAsItWas) {
  struct Cas {
    const char* nom;
    const char* version;
    bool abimer;
  };
  for (const Cas c : {Cas{"changed on disk", "0.1.64", true}, Cas{"not newer", "0.1.63", false}}) {
    kavelo::test::DossierTemporaire d;
    CopieInstallee copie(d.chemin(), environnement);
    const auto installe = kavelo::test::lire_octets(copie.programme());
    preparer_a_la_main(copie.dossier_programme(), c.version, kavelo::test::lire_octets(pont_suivant()));
    if (c.abimer) std::fstream(copie.dossier_programme() / ".mise-a-jour" / "fichiers" / "tembra_pont",
                               std::ios::in | std::ios::out | std::ios::binary).put('!');
    ASSERT_TRUE(copie.demarrer()) << c.nom;
    EXPECT_EQ(copie.appeler("plugin:app%7Cversion").second, "\"0.1.63\"") << c.nom;
    EXPECT_EQ(kavelo::test::lire_octets(copie.programme()), installe) << c.nom;
    EXPECT_FALSE(fs::exists(copie.dossier_programme() / ".mise-a-jour")) << c.nom;
    EXPECT_EQ(copie.arreter(), 0);
    const std::string erreurs = copie.texte_erreurs();
    std::size_t lignes = 0;
    for (std::size_t p = erreurs.find("mise à jour refusée"); p != std::string::npos;
         p = erreurs.find("mise à jour refusée", p + 1))
      ++lignes;
    EXPECT_EQ(lignes, 1u) << c.nom << ": " << erreurs;
  }
}

TEST_F(PontVersions, ANewVersionWhoseStartWasNeverConfirmedGivesWayToThePreviousOne) {
  CopieInstallee copie(travail.chemin() / "installee", environnement);
  const auto precedent = kavelo::test::lire_octets(copie.programme());
  // The swap was made and the new program's start counted, then it stopped
  // before the end of its set-up.
  fs::rename(copie.programme(), copie.dossier_programme() / "tembra_pont.precedent");
  fs::copy_file(pont_suivant(), copie.programme());
  kavelo::test::ecrire(copie.dossier_programme() / ".mise-a-jour" / "essai",
                       R"({"ancienne":"0.1.63","nouvelle":"0.1.64","demarrages":1,)"
                       R"("fichiers":[{"chemin":"tembra_pont","precedent":true}]})");
  ASSERT_TRUE(copie.demarrer()) << copie.texte_erreurs();
  EXPECT_EQ(copie.appeler("plugin:app%7Cversion").second, "\"0.1.63\"");
  EXPECT_EQ(kavelo::test::lire_octets(copie.programme()), precedent);
  EXPECT_FALSE(fs::exists(copie.dossier_programme() / "tembra_pont.precedent"));
  EXPECT_FALSE(fs::exists(copie.dossier_programme() / ".mise-a-jour"));
  EXPECT_EQ(copie.arreter(), 0);
  EXPECT_NE(copie.texte_erreurs().find("Nouvelle version 0.1.64 non démarrée : retour à la version 0.1.63."),
            std::string::npos)
      << copie.texte_erreurs();
}

TEST_F(PontVersions, AProgramFolderThatCannotBeWrittenFailsTheInstallationAndLeavesTheServicesRunning) {
  CopieInstallee copie(travail.chemin() / "installee", environnement);
  // The program's folder read-only in a mount namespace of the test's own.
  const std::string lancer = R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" && exec "$1/tembra_pont")";
  ASSERT_TRUE(copie.demarrer({"unshare", "-m", "--propagation", "private", "sh", "-c", lancer, "sh",
                              copie.dossier_programme().string()}))
      << copie.texte_erreurs();
  const auto avant = photo_programme(copie.dossier_programme());
  const std::string localisation = copie.appeler("etat_localisation").second;
  publier("0.1.64", kavelo::test::lire_octets(pont_suivant()));
  ASSERT_EQ(Json::parse(copie.appeler("plugin:versions%7Cverifier").second)["etat"], "disponible");
  copie.appeler("plugin:versions%7Ctelecharger");
  copie.attendre("prete");
  const auto [statut, corps] = copie.appeler("plugin:versions%7Cinstaller");
  EXPECT_EQ(statut, 400);
  const std::string texte = Json::parse(corps).get<std::string>();
  EXPECT_TRUE(texte.starts_with("écriture de .mise-a-jour : ")) << texte;
  const Json e = copie.etat();
  EXPECT_EQ(e["etat"], "echec");
  EXPECT_EQ(e["message"], "Installation impossible : " + texte);
  // Still serving, its services as they were, its folder unchanged.
  EXPECT_EQ(copie.appeler("etat_localisation").second, localisation);
  EXPECT_EQ(copie.appeler("plugin:app%7Cversion").second, "\"0.1.63\"");
  EXPECT_EQ(photo_programme(copie.dossier_programme()), avant);
  EXPECT_EQ(copie.arreter(), 0);
}

}  // namespace
