#include "entretien/date_geste.hpp"

#include "calendrier/dates.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

bool chiffres_en_place(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return true;
}

}  // namespace

Resultat<std::string> lire_date_geste(const std::optional<std::string>& le, std::int64_t aujourdhui,
                                      std::string_view sujet_fr, std::string_view sujet_en) {
  const std::string_view texte = le ? rogner_blancs(*le) : std::string_view();
  if (texte.empty()) return date_depuis_jours(aujourdhui);
  const auto jour = chiffres_en_place(texte) ? jours_depuis_date(texte) : std::nullopt;
  if (!jour) {
    return echec(Refus{std::string(sujet_fr) + " : date invalide (" + std::string(texte) + ").",
                       std::string(sujet_en) + ": invalid date (" + std::string(texte) + ")."});
  }
  if (*jour > aujourdhui + 1) {
    return echec(Refus{std::string(sujet_fr) + " : la date est à venir.",
                       std::string(sujet_en) + ": the date is in the future."});
  }
  return std::string(texte);
}

}  // namespace kavelo::moteur
