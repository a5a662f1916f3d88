#include "reponse_service.hpp"

#include <cstdint>

#include "lecture_json.hpp"
#include "texte_unicode.hpp"

namespace kavelo::plateforme {

namespace {
constexpr std::size_t kErreurServiceMax = 500;
constexpr std::size_t kProfondeurReponse = 32;
}  // namespace

std::optional<std::string> texte_erreur_service(const ReponseClientHttp& reponse) {
  if (reponse.tronque || reponse.corps.empty()) return std::nullopt;
  const auto* octets = reinterpret_cast<const std::uint8_t*>(reponse.corps.data());
  const auto json = lecture::analyser_strict({octets, reponse.corps.size()}, kProfondeurReponse);
  if (!json || !json->is_object()) return std::nullopt;
  const auto erreur = json->find("erreur");
  if (erreur == json->end() || !erreur->is_string()) return std::nullopt;
  return std::string(prefixe_caracteres(erreur->get_ref<const std::string&>(), kErreurServiceMax));
}

}  // namespace kavelo::plateforme
