// Random bytes as an opened transfer frame, and as one offer entry. Any crash
// or sanitizer report is a finding.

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
  Lecteur lecteur{octets, 0};
  if (lire_offre(lecteur) && lecteur.position > taille) std::abort();
  const auto reponse = lire_reponse_transfert([&]() -> std::expected<Octets, ErreurSession> {
    return Octets(octets.begin(), octets.end());
  });
  (void)reponse;
  return 0;
}
