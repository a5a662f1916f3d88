// The library's requests and radio frames through a real tty, as a mesh
// module on a serial line sees them, framed and read back by the serial
// line's own frame code: a stand-in module (outils/module_simule.py)
// on the other end of a socat pty pair checks them with the published
// definitions and answers a configuration dump and the frames, shuffled.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dossier_temporaire.hpp"
#include "file/file_envoi.hpp"
#include "fragment/fragment.hpp"
#include "liaison/trame_serie.hpp"
#include "maillage/module.hpp"
#include "processus_enfant.hpp"

namespace kavelo::radio {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kModule = 0x11223344;
constexpr std::uint32_t kVoisin = 0x55667788;

bool ecrire_trame(int fd, const Octets& message) {
  const Octets trame = encadrer_message_serie(message).value();
  return ::write(fd, trame.data(), trame.size()) == static_cast<ssize_t>(trame.size());
}

TEST(ModulePty, RequestsAndFragmentsGoThroughATtyAndTheAnswersReadBack) {
  kavelo::test::DossierTemporaire dossier;
  const auto a = dossier / "a";
  const auto b = dossier / "b";
  kavelo::test::ProcessusEnfant socat(
      {"socat", "pty,raw,echo=0,link=" + a.string(), "pty,raw,echo=0,link=" + b.string()}, {});
  ASSERT_TRUE(socat.demarre());
  const auto limite = std::chrono::steady_clock::now() + 60s;
  while (!(std::filesystem::exists(a) && std::filesystem::exists(b))) {
    ASSERT_LT(std::chrono::steady_clock::now(), limite) << "socat made no pty pair";
    ASSERT_FALSE(socat.attendre(20ms).has_value()) << "socat ended";
  }

  // A direct text of 700 bytes: 4 frames, acknowledged since it goes to one node.
  const ContenuRadio texte = contenu::TexteDirect{7, std::string(698, 'a')};
  const Octets charge = encoder_contenu_radio(texte);
  ASSERT_EQ(charge.size(), 700u);
  const auto trames = fragmenter_message(charge, 0x1234).value();
  ASSERT_EQ(trames.size(), 4u);

  const char* source = std::getenv("KAVELO_SOURCE");
  const auto erreurs = dossier / "module.err";
  kavelo::test::ProcessusEnfant module(
      {"python3", std::string(source ? source : ".") + "/radio/tests/outils/module_simule.py",
       b.string(), std::to_string(kVoisin), std::to_string(priorite_contenu(texte)), "4"},
      {}, erreurs.string());
  ASSERT_EQ(module.ligne(120s), "pret") << kavelo::test::lire(erreurs);

  const int fd = ::open(a.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  termios t{};
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  ::cfmakeraw(&t);
  ASSERT_EQ(::tcsetattr(fd, TCSANOW, &t), 0);

  ASSERT_TRUE(ecrire_trame(fd, ecrire_battement()));
  ASSERT_TRUE(ecrire_trame(fd, ecrire_demande_config(4242)));
  for (std::size_t i = 0; i < trames.size(); ++i) {
    PaquetMaillage p;
    p.charge = trames[i];
    p.vers = kVoisin;
    p.id = static_cast<std::uint32_t>(i + 1);
    p.port = kPortPrive;
    p.sauts = 3;
    p.priorite = priorite_contenu(texte);
    p.veut_accuse = p.vers != kTousLesNoeuds;
    ASSERT_TRUE(ecrire_trame(fd, encoder_paquet_maillage(p)));
  }

  std::optional<std::uint32_t> mon_noeud;
  std::optional<std::string> nom_voisin;
  bool config_lora = false;
  std::optional<std::uint32_t> config_finie;
  std::optional<Octets> recu;
  int refusees = 0;
  Reassembleur table;
  LecteurTramesSerie lecteur;
  const auto fin = std::chrono::steady_clock::now() + 120s;
  while (!(config_finie && recu) && std::chrono::steady_clock::now() < fin &&
         !module.attendre(0ms).has_value()) {
    pollfd attente{fd, POLLIN, 0};
    if (::poll(&attente, 1, 200) <= 0) continue;
    std::uint8_t bloc[1024];
    const auto n = ::read(fd, bloc, sizeof bloc);
    if (n <= 0) continue;
    std::vector<Octets> messages;
    lecteur.ajouter(VueOctets(bloc, static_cast<std::size_t>(n)), messages);
    for (const auto& message : messages) {
      const auto fait = lire_depuis_radio(message);
      ASSERT_TRUE(fait.has_value()) << fait.error().texte();
      if (const auto* m = std::get_if<recu::MonNoeud>(&*fait)) mon_noeud = m->noeud;
      if (const auto* i = std::get_if<recu::InfoNoeud>(&*fait)) nom_voisin = i->nom;
      if (std::holds_alternative<recu::ConfigLora>(*fait)) config_lora = true;
      if (const auto* c = std::get_if<recu::ConfigFinie>(&*fait)) config_finie = c->identifiant;
      if (const auto* p = std::get_if<recu::Paquet>(&*fait)) {
        EXPECT_EQ(p->paquet.port, kPortPrive);
        const auto r = reassembler_radio(table, p->paquet.de, p->paquet.charge, 1'000);
        if (!r) {
          ++refusees;
        } else if (*r) {
          recu = **r;
        }
      }
    }
  }
  ecrire_trame(fd, ecrire_battement());
  const auto statut = module.attendre(60s);
  ::close(fd);
  EXPECT_EQ(statut, 0) << kavelo::test::lire(erreurs);

  EXPECT_EQ(mon_noeud, kModule);
  EXPECT_EQ(nom_voisin, "Voisin");
  EXPECT_TRUE(config_lora);
  EXPECT_EQ(config_finie, 4242u);
  EXPECT_EQ(refusees, 0);
  ASSERT_TRUE(recu.has_value());
  EXPECT_EQ(*recu, charge);
  EXPECT_EQ(decoder_contenu_radio(*recu).value(), texte);
}

}  // namespace
}  // namespace kavelo::radio
