// The program's own updates over the real self-updater: releases signed by a
// key made for the run, served by the tests' HTTPS pack server on loopback
// under a throw-away authority, checked, downloaded, staged and checked
// again; and the periodic check's schedule on a held clock.
#include "versions/ordinateur/ordinateur.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "dossier_temporaire.hpp"
#include "packs/signature.hpp"
#include "paquets_essai.hpp"
#include "publication_essai.hpp"
#include "serveur_packs_essai.hpp"

namespace kavelo::app::versions {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::uint8_t> octets_texte(std::string_view t) { return {t.begin(), t.end()}; }

std::vector<std::uint8_t> gros_fichier(std::size_t n) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>((i * 131) ^ (i >> 7));
  return v;
}

// Everything in a folder, path by path, with its bytes.
std::map<std::string, std::string> photo_dossier(const fs::path& dossier) {
  std::map<std::string, std::string> photo;
  for (const auto& e : fs::recursive_directory_iterator(dossier)) {
    std::string contenu;
    if (e.is_regular_file()) {
      std::ifstream f(e.path(), std::ios::binary);
      contenu.assign(std::istreambuf_iterator<char>(f), {});
    }
    photo[fs::relative(e.path(), dossier).string()] = contenu;
  }
  return photo;
}

class BancVersions {
 public:
  BancVersions() {
    fs::create_directories(servi_);
    fs::create_directories(programme_);
    ::kavelo::test::ecrire(programme_ / "tembra_pont", "programme installé");
    serveur_ = std::make_unique<::kavelo::test::ServeurPacksEssai>(servi_, dossier_ / "travail");
    ::setenv("TEMBRA_AUTORITES", serveur_->autorite().c_str(), 1);
  }
  ~BancVersions() {
    for (auto& t : taches_) t.join();
  }

  ::kavelo::test::ServeurPacksEssai& serveur() { return *serveur_; }
  const fs::path& programme() const { return programme_; }
  const ::kavelo::test::CleEssai& cle() const { return cle_; }

  void publier(const ::kavelo::test::PublicationEssai& p) { cle_publique_ = ::kavelo::test::ecrire_publication_essai(servi_, p, cle_); }
  fs::path fichier_servi(std::string_view nom) const { return servi_ / "ordinateur" / nom; }

  ConfigurationMiseAJour configuration() const {
    ConfigurationMiseAJour c;
    c.serveur = serveur_->adresse();
    moteur::packs::Signataire s;
    s.nom = "Équipe Kavelo (2026)";
    s.cle = *moteur::packs::lire_cle_publique_hex(cle_.publique_hex);
    c.signataires = {s};
    c.version_courante = "0.1.63";
    c.dossier_programme = programme_;
    c.delai_verification = 10s;
    return c;
  }

  std::shared_ptr<Ordinateur> ordinateur(bool automatique = true) {
    auto o = std::make_shared<Ordinateur>(automatique, configuration());
    o->emettre = [this](const Json& v) {
      std::lock_guard t(verrou_);
      evenements_.push_back(v);
      cv_.notify_all();
    };
    return o;
  }

  Lanceur lanceur() {
    return [this](std::function<void()> travail) { taches_.emplace_back(std::move(travail)); };
  }

  // The last event once its `etat` is `etat`; fails after 60 s.
  Json attendre(std::string_view etat) {
    std::unique_lock t(verrou_);
    const bool vu = cv_.wait_for(t, 60s, [&] { return !evenements_.empty() && evenements_.back()["etat"] == etat; });
    EXPECT_TRUE(vu) << "état " << etat << " jamais atteint, dernier : "
                    << (evenements_.empty() ? "aucun" : evenements_.back().dump());
    return evenements_.empty() ? Json() : evenements_.back();
  }
  std::vector<Json> evenements() {
    std::lock_guard t(verrou_);
    return evenements_;
  }
  void oublier_evenements() {
    std::lock_guard t(verrou_);
    evenements_.clear();
  }

 private:
  ::kavelo::test::DossierTemporaire dossier_;
  fs::path servi_ = dossier_ / "servi";
  fs::path programme_ = dossier_ / "programme";
  ::kavelo::test::CleEssai cle_ = ::kavelo::test::cle_essai(dossier_ / "cle");
  std::string cle_publique_;
  std::unique_ptr<::kavelo::test::ServeurPacksEssai> serveur_;
  std::mutex verrou_;
  std::condition_variable cv_;
  std::vector<Json> evenements_;
  std::vector<std::thread> taches_;
};

::kavelo::test::PublicationEssai publication_essai(std::string version, std::vector<std::uint8_t> pont = octets_texte("pont neuf")) {
  ::kavelo::test::PublicationEssai p;
  p.version = std::move(version);
  p.fichiers.push_back({"tembra_pont", std::move(pont), std::nullopt});
  return p;
}

std::size_t requetes_annonce(const std::vector<Json>& journal) {
  std::size_t n = 0;
  for (const auto& l : journal)
    if (l.dump().find("version-linux-x86_64.json") != std::string::npos) ++n;
  return n;
}

TEST(VersionsOrdinateur, TheRecordListsItsKeysAlphabeticallyWithNulls) {
  EtatVersion e;
  e.etat = "inconnu";
  EXPECT_EQ(json_etat_version(e).dump(),
            R"({"etat":"inconnu","fait":0,"message":null,"total":0,"verifie_le_ms":0,"version":null})");
}

TEST(VersionsOrdinateur, AManualCopyNeverAsksTheServerAndRefusesDownloadAndInstall) {
  BancVersions banc;
  banc.publier(publication_essai("0.1.64"));
  auto o = banc.ordinateur(false);
  const std::string manuelle =
      R"({"etat":"manuelle","fait":0,"message":null,"total":0,"verifie_le_ms":0,"version":null})";
  for (const char* commande : {"etat", "verifier"}) {
    const auto r = commande_version(o, commande, banc.lanceur());
    ASSERT_TRUE(r && *r) << commande;
    EXPECT_EQ((*r)->dump(), manuelle) << commande;
  }
  EXPECT_TRUE(banc.serveur().journal().empty());
  EXPECT_EQ(commande_version(o, "telecharger", banc.lanceur())->error().texte(), refus_aucune_version_a_telecharger().francais);
  EXPECT_EQ(commande_version(o, "installer", banc.lanceur())->error().texte(), refus_aucune_version_telechargee().francais);
  EXPECT_TRUE(banc.evenements().empty());
}

TEST(VersionsOrdinateur, ChecksFindNoNewerOrANewerReleaseAndRefuseEveryBadAnnouncement) {
  struct Cas {
    const char* nom;
    std::function<void(BancVersions&)> servir;
    const char* etat;
    const char* version;  // null: none
  };
  const Cas cas[] = {
      {"older signed", [](BancVersions& b) { b.publier(publication_essai("0.1.62")); }, "a-jour", nullptr},
      {"same signed", [](BancVersions& b) { b.publier(publication_essai("0.1.63")); }, "a-jour", nullptr},
      {"newer signed", [](BancVersions& b) { b.publier(publication_essai("0.1.64")); }, "disponible", "0.1.64"},
      {"newer signed with openssl",
       [](BancVersions& b) {
         auto p = publication_essai("0.1.64");
         p.openssl = true;  // another key than the trusted one
         b.publier(p);
       },
       "indisponible", nullptr},
      {"unsigned",
       [](BancVersions& b) {
         auto p = publication_essai("0.1.64");
         p.signee = false;
         b.publier(p);
       },
       "indisponible", nullptr},
      {"manifest changed after signing",
       [](BancVersions& b) {
         b.publier(publication_essai("0.1.64"));
         std::ofstream(b.fichier_servi("version-linux-x86_64.json"), std::ios::app) << " ";
       },
       "indisponible", nullptr},
      {"for windows",
       [](BancVersions& b) {
         auto p = publication_essai("0.1.64");
         p.cible = "windows";
         b.publier(p);
         fs::copy_file(b.fichier_servi("version-windows-x86_64.json"), b.fichier_servi("version-linux-x86_64.json"),
                       fs::copy_options::overwrite_existing);
         fs::copy_file(b.fichier_servi("version-windows-x86_64.sig"), b.fichier_servi("version-linux-x86_64.sig"),
                       fs::copy_options::overwrite_existing);
       },
       "indisponible", nullptr},
      {"manifest of 5 MiB",
       [](BancVersions& b) {
         auto p = publication_essai("0.1.64");
         p.cles_en_plus = {{"remplissage", std::string(5u << 20, 'x')}};
         b.publier(p);
       },
       "indisponible", nullptr},
      {"signature of 5 KiB",
       [](BancVersions& b) {
         b.publier(publication_essai("0.1.64"));
         std::ofstream(b.fichier_servi("version-linux-x86_64.sig"), std::ios::app) << std::string(5u << 10, '0');
       },
       "indisponible", nullptr},
      {"declaring 2 GiB",
       [](BancVersions& b) {
         auto p = publication_essai("0.1.64");
         p.octets_declares = std::uint64_t{2} << 30;
         b.publier(p);
       },
       "indisponible", nullptr},
      {"nothing served", [](BancVersions&) {}, "indisponible", nullptr},
  };
  for (const auto& c : cas) {
    BancVersions banc;
    c.servir(banc);
    auto o = banc.ordinateur();
    const auto avant = photo_dossier(banc.programme());
    const auto r = commande_version(o, "verifier", banc.lanceur());
    ASSERT_TRUE(r && *r) << c.nom;
    const Json& e = **r;
    EXPECT_EQ(e["etat"], c.etat) << c.nom << " " << e.dump();
    EXPECT_EQ(e["version"], c.version ? Json(c.version) : Json(nullptr)) << c.nom;
    const bool reussi = std::string_view(c.etat) != "indisponible";
    EXPECT_EQ(e["verifie_le_ms"].get<std::uint64_t>() > 0, reussi) << c.nom;
    EXPECT_EQ(banc.evenements().size(), 1u) << c.nom;
    EXPECT_EQ(photo_dossier(banc.programme()), avant) << c.nom;
  }
}

TEST(VersionsOrdinateur, AFailedOrReplayedCheckLeavesAnOfferedReleaseOffered) {
  BancVersions banc;
  banc.publier(publication_essai("0.1.65"));
  auto o = banc.ordinateur();
  const Json offerte = **commande_version(o, "verifier", banc.lanceur());
  ASSERT_EQ(offerte["etat"], "disponible");
  // An older signed release served again, then nothing at all.
  banc.publier(publication_essai("0.1.64"));
  EXPECT_EQ(**commande_version(o, "verifier", banc.lanceur()), offerte);
  fs::remove(banc.fichier_servi("version-linux-x86_64.json"));
  EXPECT_EQ(**commande_version(o, "verifier", banc.lanceur()), offerte);
  EXPECT_EQ(banc.evenements().size(), 3u);
}

TEST(VersionsOrdinateur, DownloadsEndInEchecWithTheFaultAndWriteNothing) {
  struct Cas {
    const char* nom;
    std::function<void(BancVersions&)> servir;
    std::string message;  // whole, or a prefix when it ends with "…"
  };
  const auto bon = gros_fichier(300000);
  auto abime = bon;
  abime[150000] ^= 1;
  const Cas cas[] = {
      {"one byte changed",
       [&](BancVersions& b) {
         auto p = publication_essai("0.1.64", bon);
         p.fichiers[0].servis = abime;
         b.publier(p);
       },
       "Téléchargement interrompu : tembra_pont ne correspond pas à son empreinte : le paquet est abîmé ou a été "
       "modifié."},
      {"cut half-way",
       [&](BancVersions& b) {
         b.publier(publication_essai("0.1.64", bon));
         b.serveur().regles(Json::array({{{"chemin", "/ordinateur/0.1.64/linux-x86_64/tembra_pont"}, {"couper", 150000}}}));
       },
       "Téléchargement interrompu : …"},
      {"longer than declared",
       [&](BancVersions& b) {
         b.publier(publication_essai("0.1.64", bon));
         b.serveur().regles(Json::array({{{"chemin", "/ordinateur/0.1.64/linux-x86_64/tembra_pont"}, {"trop_long", 4096}}}));
       },
       "Téléchargement interrompu : tembra_pont est absent du paquet ou incomplet."},
      {"shorter than declared",
       [&](BancVersions& b) {
         auto p = publication_essai("0.1.64", bon);
         p.fichiers[0].servis = std::vector<std::uint8_t>(bon.begin(), bon.begin() + 1000);
         b.publier(p);
       },
       "Téléchargement interrompu : tembra_pont est absent du paquet ou incomplet."},
      {"missing file",
       [&](BancVersions& b) {
         b.publier(publication_essai("0.1.64", bon));
         b.serveur().regles(Json::array({{{"chemin", "/ordinateur/0.1.64/linux-x86_64/tembra_pont"}, {"statut", 404}}}));
       },
       "Téléchargement interrompu : …"},
  };
  for (const auto& c : cas) {
    BancVersions banc;
    c.servir(banc);
    auto o = banc.ordinateur();
    ASSERT_EQ((**commande_version(o, "verifier", banc.lanceur()))["etat"], "disponible") << c.nom;
    const auto avant = photo_dossier(banc.programme());
    EXPECT_EQ((**commande_version(o, "telecharger", banc.lanceur()))["etat"], "telechargement") << c.nom;
    const Json fin = banc.attendre("echec");
    const std::string message = fin["message"].is_string() ? fin["message"].get<std::string>() : "";
    if (c.message.ends_with("…"))
      EXPECT_TRUE(message.starts_with(c.message.substr(0, c.message.size() - 3))) << c.nom << ": " << message;
    else
      EXPECT_EQ(message, c.message) << c.nom;
    EXPECT_EQ(fin["version"], "0.1.64") << c.nom;
    EXPECT_EQ(photo_dossier(banc.programme()), avant) << c.nom;
    EXPECT_EQ(commande_version(o, "installer", banc.lanceur())->error().texte(), refus_aucune_version_telechargee().francais) << c.nom;
  }
}

TEST(VersionsOrdinateur, AGoodDownloadIsReadyThenStagedAndCheckedAgainFromTheDisk) {
  BancVersions banc;
  const auto pont = gros_fichier(2'000'000);
  auto p = publication_essai("0.1.64", pont);
  p.fichiers.push_back({"outils/itineraires/tembra_itineraires", octets_texte("outil"), std::nullopt});
  banc.publier(p);
  // Slow enough that a second request finds the first download running.
  banc.serveur().regles(Json::array({{{"chemin", "/ordinateur/0.1.64/linux-x86_64/tembra_pont"}, {"debit", 4'000'000}}}));
  auto o = banc.ordinateur();
  ASSERT_EQ((**commande_version(o, "verifier", banc.lanceur()))["etat"], "disponible");
  EXPECT_EQ(commande_version(o, "installer", banc.lanceur())->error().texte(), refus_aucune_version_telechargee().francais);
  banc.oublier_evenements();
  const Json premier = **commande_version(o, "telecharger", banc.lanceur());
  EXPECT_EQ(premier["etat"], "telechargement");
  const Json second = **commande_version(o, "telecharger", banc.lanceur());
  EXPECT_EQ(second["etat"], "telechargement");
  // A check while downloading changes nothing but still tells the page.
  const auto r = commande_version(o, "verifier", banc.lanceur());
  EXPECT_EQ((**r)["etat"], "telechargement");
  const Json pret = banc.attendre("prete");
  EXPECT_EQ(pret["fait"], pret["total"]);
  EXPECT_EQ(pret["total"], pont.size() + 5);
  EXPECT_LE(banc.evenements().size(), 101u + 2u);
  // One download only: each file asked once.
  std::size_t demandes = 0;
  for (const auto& l : banc.serveur().journal())
    if (l.dump().find("/linux-x86_64/tembra_pont") != std::string::npos) ++demandes;
  EXPECT_EQ(demandes, 1u);
  EXPECT_EQ(commande_version(o, "telecharger", banc.lanceur())->error().texte(), refus_aucune_version_a_telecharger().francais);
  EXPECT_FALSE(fs::exists(banc.programme() / ".mise-a-jour"));

  bool arrete = false;
  bool redemarre = false;
  o->avant_installation = [&] { arrete = true; };
  o->redemarrer = [&] { redemarre = true; };
  EXPECT_FALSE(commande_version(o, "installer", banc.lanceur()).has_value());
  EXPECT_TRUE(arrete);
  EXPECT_TRUE(redemarre);
  const fs::path staged = banc.programme() / ".mise-a-jour" / "fichiers" / "tembra_pont";
  EXPECT_EQ(::kavelo::test::lire_octets(staged), pont);
  EXPECT_EQ(fs::status(staged).permissions() & fs::perms::all,
            fs::status(banc.programme() / "tembra_pont").permissions() & fs::perms::all);
  EXPECT_EQ(fs::status(banc.programme() / ".mise-a-jour" / "fichiers" / "outils" / "itineraires" / "tembra_itineraires")
                    .permissions() &
                fs::perms::all,
            fs::perms(0755));
  const auto verifiee = verifier_preparation(banc.configuration());
  ASSERT_TRUE(verifiee) << verifiee.error().texte();
  EXPECT_EQ(verifiee->version, "0.1.64");
  // Changed on the disk after the staging: refused at the next start.
  std::fstream(staged, std::ios::in | std::ios::out | std::ios::binary).put('!');
  const auto refusee = verifier_preparation(banc.configuration());
  ASSERT_FALSE(refusee);
  EXPECT_NE(refusee.error().texte().find("ne correspond pas à son empreinte"), std::string::npos);
  // Not newer than the running program: refused too.
  auto configuration = banc.configuration();
  configuration.version_courante = "0.1.64";
  EXPECT_FALSE(verifier_preparation(configuration));
}

TEST(VersionsOrdinateur, ACheckThatEndsWhileADownloadRunsIsDiscardedButStillTellsThePage) {
  BancVersions banc;
  banc.publier(publication_essai("0.1.64", gros_fichier(1'000'000)));
  auto o = banc.ordinateur();
  ASSERT_EQ((**commande_version(o, "verifier", banc.lanceur()))["etat"], "disponible");
  // The next check stalls on the announcement until the download has begun.
  banc.serveur().regles(Json::array({{{"chemin", "/ordinateur/version-linux-x86_64.json"}, {"bloquer", 0}},
                                     {{"chemin", "/ordinateur/0.1.64/linux-x86_64/tembra_pont"}, {"debit", 2'000'000}}}));
  std::optional<Resultat<Json>> verifie;
  std::thread verification([&] { verifie = *commande_version(o, "verifier", banc.lanceur()); });
  for (int i = 0; i < 400 && requetes_annonce(banc.serveur().journal()) < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  banc.oublier_evenements();
  ASSERT_EQ((**commande_version(o, "telecharger", banc.lanceur()))["etat"], "telechargement");
  banc.serveur().regles(Json::array({{{"chemin", "/ordinateur/0.1.64/linux-x86_64/tembra_pont"}, {"debit", 2'000'000}}}));
  verification.join();
  ASSERT_TRUE(verifie && *verifie);
  EXPECT_NE((**verifie)["etat"], "disponible") << (**verifie).dump();
  bool emis = false;
  for (const auto& e : banc.evenements()) emis = emis || e == **verifie;
  EXPECT_TRUE(emis);
  EXPECT_EQ(banc.attendre("prete")["fait"], 1'000'000);
}

TEST(VersionsOrdinateur, AFailedInstallationKeepsTheServicesAndDownloadsAgainFromZero) {
  BancVersions banc;
  banc.publier(publication_essai("0.1.64"));
  auto configuration = banc.configuration();
  // A program folder that cannot hold a staging.
  const fs::path fichier = banc.programme() / "pas-un-dossier";
  ::kavelo::test::ecrire(fichier, "x");
  configuration.dossier_programme = fichier;
  auto o = std::make_shared<Ordinateur>(true, configuration);
  std::mutex verrou;
  std::vector<Json> evenements;
  o->emettre = [&](const Json& v) {
    std::lock_guard t(verrou);
    evenements.push_back(v);
  };
  bool arrete = false;
  o->avant_installation = [&] { arrete = true; };
  std::vector<std::thread> taches;
  const Lanceur lancer = [&](std::function<void()> f) { taches.emplace_back(std::move(f)); };
  ASSERT_EQ((**commande_version(o, "verifier", lancer))["etat"], "disponible");
  ASSERT_TRUE(*commande_version(o, "telecharger", lancer));
  for (auto& t : taches) t.join();
  taches.clear();
  ASSERT_EQ(lire_etat_version(*o)["etat"], "prete");
  const auto r = commande_version(o, "installer", lancer);
  ASSERT_TRUE(r.has_value());
  ASSERT_FALSE(*r);
  EXPECT_TRUE(r->error().texte().starts_with("écriture de .mise-a-jour : ")) << r->error().texte();
  EXPECT_FALSE(arrete);
  const Json echec = lire_etat_version(*o);
  EXPECT_EQ(echec["etat"], "echec");
  EXPECT_EQ(echec["message"], "Installation impossible : " + r->error().texte());
  EXPECT_EQ(commande_version(o, "installer", lancer)->error().texte(), refus_aucune_version_telechargee().francais);
  const Json relance = **commande_version(o, "telecharger", lancer);
  EXPECT_EQ(relance["etat"], "telechargement");
  EXPECT_EQ(relance["fait"], 0);
  for (auto& t : taches) t.join();
  EXPECT_EQ(lire_etat_version(*o)["etat"], "prete");
}

// The periodic check on a held clock: each sleep moves the clock on, and
// the server's journal says at which wake-up a check asked it.
class HorlogeTenue {
 public:
  explicit HorlogeTenue(BancVersions& banc) : banc_(banc) {}
  std::chrono::system_clock::time_point maintenant() const { return t_; }
  // The wake-ups (counted from 1, one a minute) at which a check reached the server.
  std::vector<std::size_t> verifications;
  std::function<void(std::size_t reveil, std::chrono::system_clock::time_point&)> au_reveil;

  Horloge horloge() {
    return [this] { return t_; };
  }
  Sommeil sommeil() {
    return [this](std::chrono::seconds d) {
      const std::size_t n = banc_.serveur().journal().size();
      if (n > vues_) verifications.push_back(reveils_);
      vues_ = n;
      t_ += d;
      ++reveils_;
      if (au_reveil) au_reveil(reveils_, t_);
    };
  }

 private:
  BancVersions& banc_;
  std::chrono::system_clock::time_point t_ = std::chrono::system_clock::time_point(1'800'000'000s);
  std::size_t vues_ = 0;
  std::size_t reveils_ = 0;
};

TEST(VersionsOrdinateur, ThePeriodicCheckWaitsAMinuteThenSixHoursAfterASuccessAndTenMinutesAfterAFailure) {
  BancVersions banc;
  banc.publier(publication_essai("0.1.62"));
  auto o = banc.ordinateur();
  HorlogeTenue h(banc);
  // Successes for the first two checks, then the endpoint fails.
  h.au_reveil = [&](std::size_t, auto&) {
    if (requetes_annonce(banc.serveur().journal()) >= 2 && fs::exists(banc.fichier_servi("version-linux-x86_64.json")))
      fs::remove(banc.fichier_servi("version-linux-x86_64.json"));
  };
  boucle_verification_versions(o, h.horloge(), h.sommeil(), 6 * 60 * 2 + 30);
  ASSERT_GE(h.verifications.size(), 4u);
  // None before the first wake-up; then 6 h, 6 h, and 10 min after the failure.
  EXPECT_EQ(h.verifications[0], 1u);
  EXPECT_EQ(h.verifications[1], 1u + 360);
  EXPECT_EQ(h.verifications[2], 1u + 720);
  EXPECT_EQ(h.verifications[3], 1u + 730);
}

TEST(VersionsOrdinateur, TheClockSetForwardChecksWithinAMinuteAndSetBackDelaysAsMuch) {
  BancVersions banc;
  banc.publier(publication_essai("0.1.62"));
  {
    auto o = banc.ordinateur();
    HorlogeTenue h(banc);
    // After the first check (at 60 s), the clock jumps 7 hours at wake-up 3.
    h.au_reveil = [](std::size_t reveil, auto& t) {
      if (reveil == 3) t += 7h;
    };
    boucle_verification_versions(o, h.horloge(), h.sommeil(), 6);
    ASSERT_EQ(h.verifications.size(), 2u);
    EXPECT_EQ(h.verifications[1], 3u);
  }
  banc.serveur().vider_journal();
  {
    auto o = banc.ordinateur();
    HorlogeTenue h(banc);
    // Set back one hour after the first check: the next one an hour late.
    h.au_reveil = [](std::size_t reveil, auto& t) {
      if (reveil == 2) t -= 1h;
    };
    boucle_verification_versions(o, h.horloge(), h.sommeil(), 7 * 60 + 10);
    ASSERT_EQ(h.verifications.size(), 2u);
    EXPECT_EQ(h.verifications[1], 1u + 360 + 60);
  }
}

TEST(VersionsOrdinateur, ASkippedCheckInPreteCountsAsASuccessAndAFirstFailureLeavesNoDate) {
  BancVersions banc;
  auto o = banc.ordinateur();
  {
    std::lock_guard t(o->verrou);
    o->etat.etat = "prete";
  }
  HorlogeTenue h(banc);
  // Once the skipped check has passed, the endpoint would be asked again.
  h.au_reveil = [&](std::size_t reveil, auto&) {
    if (reveil == 2) {
      std::lock_guard t(o->verrou);
      o->etat.etat = "inconnu";
    }
  };
  boucle_verification_versions(o, h.horloge(), h.sommeil(), 6 * 60 + 5);
  ASSERT_EQ(h.verifications.size(), 1u);
  EXPECT_EQ(h.verifications[0], 1u + 360);
  // Nothing served: the first failure.
  const Json e = lire_etat_version(*o);
  EXPECT_EQ(e["etat"], "indisponible");
  EXPECT_EQ(e["verifie_le_ms"], 0);
}

}  // namespace
}  // namespace kavelo::app::versions
