// The orderly stop (SIGTERM) of a real tembra_pont while its services run,
// each bridge in a network namespace of the test's own: the GPS reader on a
// socat pseudo-terminal, the sharing station's transfer server listening with
// a terminal connected to it, and either the household sync worker keeping
// two devices in step or a pairing invitation waiting. (What the transfer
// server sends is not exercised here: a connected terminal stands for it.) The bridge ends with
// 0 within 2 s and leaves no process behind.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "chiffrement/chiffrement.hpp"
#include "demarrage_fil.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_espace.hpp"
#include "proc_essai.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::EspacesReseau;
using test::PontEspace;
using test::kCleGroupeWifiEssai;
using test::regler_station;

void lier_arret(PontEspace& p, const std::string& cle, const std::string& nom) {
  p.arreter();
  std::ofstream(p.donnees() / "radio" / "foyer.json")
      << R"({"cle":")" << cle << R"(","actif":true,"nom":")" << nom << R"(","appareils":[]})";
  p.demarrer();
  ASSERT_TRUE(p.pret());
}

std::string membre_arret(const std::string& prenom) {
  return Json{{"membre",
               {{"prenom", prenom}, {"categorie", "adulte"}, {"annee_naissance", 1990}, {"poids_kg", 60},
                {"traitements", ""}, {"allergies", ""}, {"notes", ""}}}}
      .dump();
}

bool a_le_membre(PontEspace& p, const std::string& prenom) { return test::prenoms_membres(p).contains(prenom); }

TEST(PontArretServices, SigtermWithEveryServiceRunningEndsAtOnceAndLeavesNothing) {
  for (const bool invitation : {true, false}) {
    SCOPED_TRACE(invitation ? "an invitation waiting" : "the sync worker in step");
    EspacesReseau espaces("kar", 2);
    if (!espaces.espaces()) std::printf("[arrêt] espaces de noms indisponibles : adresses de bouclage\n");
    test::DossierTemporaire dossier;
    const fs::path gps = dossier / "gps-a";
    test::ProcessusEnfant socat(
        std::vector<std::string>{"socat", "pty,raw,echo=0,link=" + gps.string(),
                                 "pty,raw,echo=0,link=" + (dossier / "gps-b").string()},
        std::vector<std::pair<std::string, std::string>>{});
    ASSERT_TRUE(test::FluxEvenements::attendre([&] { return fs::exists(gps); }, 5s));

    PontEspace a(espaces, 1, dossier / "a", {kCleGroupeWifiEssai});
    PontEspace b(espaces, 2, dossier / "b", {kCleGroupeWifiEssai});
    ASSERT_TRUE(a.pret() && b.pret());
    if (!invitation) {
      std::uint8_t octets[32];
      ASSERT_TRUE(moteur::tirer_aleatoire(octets, 32));
      const std::string cle = moteur::encoder_base64(octets, moteur::kBase64Url);
      lier_arret(a, cle, "Salon");
      lier_arret(b, cle, "Cuisine");
    }
    // The group's private channel keys the Wi-Fi the transfer server serves.
    const Json canal = a.json("creer_canal_prive", R"({"nom":"Renards","prereglage":"long-slow"})");
    ASSERT_TRUE(canal["groupe"].is_object());
    regler_station(a, "Salon", {{"port_gps", gps.string()}});
    ASSERT_EQ(a.appeler("connecter_radio"), "null");

    // The transfer server listens, and the other terminal is connected to it.
    Json partage;
    ASSERT_TRUE(test::FluxEvenements::attendre([&] {
      partage = a.json("etat_partage");
      return partage["en_service"] == true;
    })) << partage.dump();
    const int port = partage["port"].get<int>();
    int connexion = -1;
    espaces.dans(2, [&] {
      connexion = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in adresse{};
      adresse.sin_family = AF_INET;
      adresse.sin_port = htons(static_cast<std::uint16_t>(port));
      ::inet_pton(AF_INET, espaces.adresse(1).c_str(), &adresse.sin_addr);
      if (::connect(connexion, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
        ::close(connexion);
        connexion = -1;
      }
    });
    ASSERT_GE(connexion, 0) << "transfer server at " << espaces.adresse(1) << ":" << port;

    if (invitation) {
      const Json vue = a.json("inviter_appareil", R"({"role":"foyer"})");
      ASSERT_EQ(vue["invitation"]["etat"], "attente") << vue.dump();
    } else {
      ASSERT_GT(std::stoll(a.appeler("enregistrer_membre", membre_arret("Alice"))), 0);
      EXPECT_TRUE(test::FluxEvenements::attendre([&] { return a_le_membre(b, "Alice"); })) << "the sync worker carried nothing";
      // One more change, so that an exchange is under way at the stop.
      ASSERT_GT(std::stoll(a.appeler("enregistrer_membre", membre_arret("Bruno"))), 0);
    }

    const pid_t pid = a.pid();
    ASSERT_GT(pid, 0);
    const auto fils = test::fils_du_processus(pid);
    EXPECT_TRUE(fils.contains(nom_systeme_fil("lecteur GPS")));
    EXPECT_TRUE(fils.contains(nom_systeme_fil("serveur de partage")));
    if (!invitation) {
        EXPECT_TRUE(fils.contains(nom_systeme_fil("synchronisation du foyer")));
    }
    const auto enfants = test::descendants_du_processus(pid);

    const auto debut = std::chrono::steady_clock::now();
    EXPECT_EQ(a.arreter(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 2s);
    for (pid_t p : enfants) EXPECT_FALSE(test::processus_vivant(p)) << "process " << p << " outlived the bridge";
    ::close(connexion);
    EXPECT_EQ(b.arreter(), 0);
    socat.signaler(SIGTERM);
    (void)socat.attendre(5s);
  }
}

}  // namespace
}  // namespace kavelo
