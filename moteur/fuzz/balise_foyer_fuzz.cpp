// Random datagrams as household announces under a fixed key. Any crash or
// sanitizer report is a finding; so is an announce read with a port past
// 65535 or a name of more than 64 characters.

#include <cstdio>
#include <cstdlib>

#include "reseau_local/balise_foyer.hpp"
#include "texte_unicode.hpp"

namespace {

kavelo::Cle32 cle_fixe() {
  kavelo::Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::reseau_local;
  static const kavelo::Cle32 cle = cle_fixe();
  static const IdentifiantFoyer identifiant = deriver_identifiant_foyer(cle);
  static const kavelo::Cle32 balise = deriver_cle_balise(cle);
  const auto expediteur = *kavelo::radio::lire_adresse_socket("192.168.1.20:5000");
  const auto lue = lire_balise(balise, identifiant, expediteur, {donnees, taille});
  if (lue && (kavelo::nombre_caracteres(lue->nom) > kNomBaliseMax || lue->adresse.port != lue->port)) {
    std::fprintf(stderr, "balise_foyer_fuzz: an announce read out of its bounds\n");
    std::abort();
  }
  return 0;
}
