// The provisioning file's text: any bytes. The reader never crashes, and a
// record it accepts keeps every bound and has no blank member left.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dotation/fichier_dotation.hpp"
#include "texte_unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo;
  using namespace kavelo::app;
  const auto d = lire_texte_dotation(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  if (!d) return 0;
  if (nombre_caracteres(d->titulaire) > kTitulaireMax || nombre_caracteres(d->canal) > kCanalMax ||
      nombre_caracteres(d->indicatif) > kIndicatifMax || nombre_caracteres(d->serveur_packs) > kServeurPacksMax ||
      d->packs.size() > kPacksMax)
    std::abort();
  if (rogner_blancs(d->indicatif) != d->indicatif || rogner_blancs(d->serveur_packs) != d->serveur_packs) std::abort();
  for (const auto& p : d->packs)
    if (p.empty() || nombre_caracteres(p) > kIdentifiantPackMax || rogner_blancs(p) != p) std::abort();
  return 0;
}
