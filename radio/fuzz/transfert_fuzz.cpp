// Random bytes as an opened transfer frame, as one offer entry and as a
// hello. A frame read is written back to the same bytes' meaning. Any crash
// or sanitizer report is a finding.

#include <algorithm>
#include <cstdlib>

#include "message/transfert.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::radio;
  const VueOctets octets(donnees, taille);
  if (const auto lu = lire_catalogue(octets)) {
    if (const auto* offres = std::get_if<trame_transfert::Offres>(&*lu)) {
      if (offres->offres.size() > kMaxOffresCatalogue) std::abort();
    }
  }
  if (const auto lu = lire_catalogue(octets)) {
    // What is read encodes to a frame that reads back the same.
    const auto relu = lire_catalogue(encoder_trame_transfert(*lu));
    if (!relu || *relu != *lu) std::abort();
    (void)afficher_trame_transfert(*lu);
  }
  if (taille >= kTailleSalutTransfert) {
    SalutTransfert salut{};
    std::copy_n(donnees, kTailleSalutTransfert, salut.begin());
    if (const auto lu = lire_salut_transfert(salut)) {
      std::array<std::uint8_t, 32> alea{};
      std::copy_n(donnees + 12, 32, alea.begin());
      if (ecrire_salut_transfert(lu->groupe, alea, lu->noeud) != salut) std::abort();
    }
  }
  Lecteur lecteur{octets, 0};
  if (lire_offre(lecteur) && lecteur.position > taille) std::abort();
  const auto reponse = lire_reponse_transfert([&]() -> std::expected<Octets, ErreurSession> {
    return Octets(octets.begin(), octets.end());
  });
  (void)reponse;
  return 0;
}
