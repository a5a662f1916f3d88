// The module's serial line over a real tty: a socat pty pair whose far end
// the test reads and writes itself, stops reading, or pulls away.
#include "poste_radio/transport_serie.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "dossier_temporaire.hpp"
#include "processus_enfant.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct PairePty {
  kavelo::test::DossierTemporaire dossier;
  fs::path station = dossier / "station";
  fs::path module = dossier / "module";
  kavelo::test::ProcessusEnfant socat{
      {"socat", "pty,raw,echo=0,link=" + station.string(), "pty,raw,echo=0,link=" + module.string()}, {}};
  int fd = -1;

  PairePty() {
    const auto fin = std::chrono::steady_clock::now() + 30s;
    while (!(fs::exists(station) && fs::exists(module)) && std::chrono::steady_clock::now() < fin) {
      if (socat.attendre(10ms)) break;
    }
    fd = ::open(module.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
  }
  ~PairePty() {
    if (fd >= 0) ::close(fd);
  }
  // What the far end reads within `delai`.
  std::string lire(std::size_t au_moins, std::chrono::milliseconds delai = 5s) {
    std::string lu;
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (lu.size() < au_moins && std::chrono::steady_clock::now() < fin) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char bloc[4096];
      const ssize_t n = ::read(fd, bloc, sizeof bloc);
      if (n > 0) lu.append(bloc, static_cast<std::size_t>(n));
    }
    return lu;
  }
  void ecrire(const radio::Octets& o) { ASSERT_EQ(::write(fd, o.data(), o.size()), static_cast<ssize_t>(o.size())); }
};

radio::Octets trame(const radio::Octets& m) { return radio::encadrer_message_serie(m).value(); }

TEST(TransportSerie, ThePortWakesTheModuleThenFramesEachMessageBothWays) {
  PairePty pty;
  ASSERT_GE(pty.fd, 0);
  auto transport = ouvrir_module_serie(pty.station.string());
  ASSERT_TRUE(transport) << transport.error().texte();
  EXPECT_EQ(pty.lire(32), std::string(32, '\xC3'));
  ASSERT_TRUE((*transport)->ecrire_vers_module(radio::Octets{1, 2, 3}));
  EXPECT_EQ(pty.lire(7), std::string("\x94\xC3\x00\x03\x01\x02\x03", 7));
  const auto trop = (*transport)->ecrire_vers_module(radio::Octets(513, 0));
  ASSERT_FALSE(trop);
  EXPECT_EQ(trop.error().texte(), "message de 513 octets, au-delà des 512 octets admis");
  EXPECT_TRUE(pty.lire(1, 200ms).empty()) << "nothing reaches the port";

  // Noise, a frame cut in two writes, then two frames at once; each a
  // FromRadio (config_complete_id 5, rebooted, empty).
  const radio::Octets a = trame({0x38, 0x05}), b = trame({0x40, 0x01}), c = trame({});
  radio::Octets tout{0x00, 0x94};
  tout.insert(tout.end(), a.begin(), a.begin() + 3);
  pty.ecrire(tout);
  std::this_thread::sleep_for(50ms);
  ASSERT_TRUE((*transport)->sonder_module());
  auto rien = (*transport)->lire_depuis_module();
  ASSERT_TRUE(rien);
  EXPECT_FALSE(*rien) << "half a frame gives nothing yet";
  radio::Octets suite(a.begin() + 3, a.end());
  suite.insert(suite.end(), b.begin(), b.end());
  suite.insert(suite.end(), c.begin(), c.end());
  pty.ecrire(suite);
  std::this_thread::sleep_for(50ms);
  ASSERT_TRUE((*transport)->sonder_module());
  std::vector<radio::Octets> recus;
  while (auto m = (*transport)->lire_depuis_module()) {
    if (!*m) break;
    recus.push_back(**m);
  }
  EXPECT_EQ(recus, (std::vector<radio::Octets>{{0x38, 0x05}, {0x40, 0x01}, {}}));
  EXPECT_EQ((*transport)->trames_ignorees(), 0u);

  // A header that promises 500 bytes, then a frame and silence: the frame
  // waits inside the promise until the line has been quiet long enough,
  // then comes out and the cut one is counted.
  radio::Octets coupee{0x94, 0xC3, 0x01, 0xF4, 0x12, 0x00};
  coupee.insert(coupee.end(), a.begin(), a.end());
  pty.ecrire(coupee);
  recus.clear();
  const auto debut = std::chrono::steady_clock::now();
  while (recus.empty() && std::chrono::steady_clock::now() - debut < 5s) {
    ASSERT_TRUE((*transport)->sonder_module());
    auto m = (*transport)->lire_depuis_module();
    ASSERT_TRUE(m);
    if (*m) recus.push_back(**m);
  }
  EXPECT_GE(std::chrono::steady_clock::now() - debut, kSilenceTrameSerie);
  EXPECT_EQ(recus, (std::vector<radio::Octets>{{0x38, 0x05}}));
  EXPECT_EQ((*transport)->trames_ignorees(), 1u);
}

// A port that does not open is said once, in the household's words and in
// both languages, never with the system's English under it.
TEST(TransportSerie, APortThatDoesNotOpenNamesItselfInTheHouseholdsWords) {
  kavelo::test::DossierTemporaire d;
  const std::string absent = (d / "aucun").string();
  const std::string fichier = (d / "fichier").string();
  std::ofstream(fichier) << "x";
  struct Cas {
    std::string port;
    std::string francais;
    std::string anglais;
  };
  const std::vector<Cas> cas = {
      {absent, "Impossible d'ouvrir " + absent + " : module débranché, ou port déjà utilisé par une autre application",
       "Cannot open " + absent + ": the module is unplugged, or another program is using the port"},
      {fichier, "Impossible d'ouvrir " + fichier + " : ce n'est pas un port série.",
       "Cannot open " + fichier + ": it is not a serial port."},
  };
  for (const auto& c : cas) {
    const auto r = ouvrir_module_serie(c.port);
    ASSERT_FALSE(r) << c.port;
    EXPECT_EQ(message_erreur_commande(r.error(), false), c.francais);
    EXPECT_EQ(message_erreur_commande(r.error(), true), c.anglais);
  }
}

TEST(TransportSerie, AModuleThatStopsReadingMakesAWriteFailWithinTwoSeconds) {
  PairePty pty;
  auto transport = ouvrir_module_serie(pty.station.string());
  ASSERT_TRUE(transport);
  const radio::Octets gros(500, 0x55);
  Resultat<void> r;
  std::chrono::steady_clock::duration plus_long{};
  for (int i = 0; i < 2'000 && r; ++i) {
    const auto debut = std::chrono::steady_clock::now();
    r = (*transport)->ecrire_vers_module(gros);
    plus_long = std::max(plus_long, std::chrono::steady_clock::now() - debut);
  }
  ASSERT_FALSE(r) << "the line took everything";
  EXPECT_NE(r.error().texte().find("le périphérique ne lit plus la ligne"), std::string::npos) << r.error().texte();
  EXPECT_LT(plus_long, 3s);
}

TEST(TransportSerie, ThePulledCableIsAReadFailureNotSilence) {
  PairePty pty;
  auto transport = ouvrir_module_serie(pty.station.string());
  ASSERT_TRUE(transport);
  pty.socat.signaler(SIGTERM);
  pty.socat.attendre(5s);
  Resultat<std::optional<radio::Octets>> lu = std::optional<radio::Octets>();
  for (int i = 0; i < 100 && lu; ++i) {
    (void)(*transport)->sonder_module();
    lu = (*transport)->lire_depuis_module();
  }
  ASSERT_FALSE(lu);
  EXPECT_EQ(lu.error().texte(),
            "Liaison perdue avec le module sur " + pty.station.string() + " : câble débranché ou module éteint");
}

}  // namespace
}  // namespace kavelo::app
