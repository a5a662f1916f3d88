// The body of an error reply from the maker's web service: any bytes. The
// reader must never crash, and what it keeps is valid UTF-8 of at most 500
// characters taken from the body.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "reponse_service.hpp"
#include "texte_unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo;
  plateforme::ReponseClientHttp reponse{400, std::string(reinterpret_cast<const char*>(donnees), taille), false};
  const auto texte = plateforme::texte_erreur_service(reponse);
  if (texte) {
    if (!est_utf8_valide(*texte) || nombre_caracteres(*texte) > 500) std::abort();
  }
  reponse.tronque = true;
  if (plateforme::texte_erreur_service(reponse)) std::abort();
  return 0;
}
