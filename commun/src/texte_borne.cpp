#include "texte_borne.hpp"

#include "texte_unicode.hpp"

namespace kavelo {

Resultat<std::string> texte_borne(std::string_view texte, std::size_t maximum,
                                  std::string_view libelle, std::string_view label) {
  const std::string_view rogne = rogner_blancs(texte);
  if (nombre_caracteres(rogne) > maximum) {
    const std::string m = std::to_string(maximum);
    return echec(Refus{std::string(libelle) + " : " + m + " caractères au plus.",
                       std::string(label) + ": at most " + m + " characters."});
  }
  return std::string(rogne);
}

Resultat<void> borner_texte(std::string& texte, std::size_t maximum, std::string_view libelle,
                            std::string_view label) {
  auto borne = texte_borne(texte, maximum, libelle, label);
  if (!borne) return echec(std::move(borne.error()));
  texte = std::move(*borne);
  return {};
}

}  // namespace kavelo
