// Writes the starting corpus of the pairing datagram fuzzing, from a real
// exchange under the targets' fixed number: the joiner's request, the
// inviter's reply to it and the joiner's acknowledgement, alone, repeated,
// altered by one byte and after a stray datagram.

#include <filesystem>
#include <fstream>
#include <string>

#include "graines_commun.hpp"
#include "appairage_fuzz_commun.hpp"

int main(int argc, char** argv) {
  using namespace fuzz_appairage;
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  int n = 0;
  const auto ecrire = [&](std::initializer_list<Octets> datagrammes) {
    Octets entree;
    for (const Octets& d : datagrammes) ajouter(entree, d);
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(entree.data()), static_cast<std::streamsize>(entree.size()));
  };
  const kavelo::SecretVariable p = phrase();
  const Rejoint rejoint;
  auto depart = demarrer_spake2_rejoint(p, rejoint.graine);
  if (!depart) return 1;
  Octets demande;
  const EnteteAppairage entete = entete_appairage(GenreAppairage::Demande, rejoint.session);
  demande.insert(demande.end(), entete.begin(), entete.end());
  demande.insert(demande.end(), depart->message().begin(), depart->message().end());

  InvitantAppairage invitant(p, charge(), alea_fixe());
  SocketScripte socket;
  (void)invitant.traiter({expediteur(), demande}, socket);
  if (socket.envoyes.size() != 1) return 1;
  const Octets reponse = socket.envoyes.front();
  auto partagee = depart->finir(std::span(reponse).subspan(kTailleEnteteAppairage, 33));
  if (!partagee) return 1;
  auto cles = deriver_cles_appairage(*partagee, rejoint.session);
  if (!cles) return 1;
  static constexpr std::string_view nom = "Cuisine";
  auto accuse = sceller_appairage(cles->accuse, entete_appairage(GenreAppairage::Accuse, rejoint.session),
                                  std::span(reinterpret_cast<const std::uint8_t*>(nom.data()), nom.size()));
  if (!accuse) return 1;
  Octets alteree = reponse;
  alteree.back() ^= 0x01;
  const Octets parasite(40, 0x4B);
  ecrire({reponse});
  ecrire({parasite, alteree, reponse});
  ecrire({alteree});
  return 0;
}
