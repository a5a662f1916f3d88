#include "mise_a_jour/publication.hpp"

#include <algorithm>
#include <cctype>

#include "mise_a_jour/refus_publication.hpp"
#include "packs/chemin_paquet.hpp"

namespace kavelo::moteur::mise_a_jour {

std::optional<std::vector<std::uint32_t>> lire_version(std::string_view texte) {
  std::vector<std::uint32_t> nombres;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t point = texte.find('.', debut);
    const std::string_view morceau = texte.substr(debut, point == std::string_view::npos ? texte.npos : point - debut);
    if (morceau.empty() || morceau.size() > 9) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : morceau) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    nombres.push_back(n);
    if (point == std::string_view::npos) return nombres;
    debut = point + 1;
  }
}

std::optional<std::strong_ordering> comparer_versions(std::string_view a, std::string_view b) {
  const auto va = lire_version(a);
  const auto vb = lire_version(b);
  if (!va || !vb) return std::nullopt;
  // Missing numbers count as 0: 1.0 is 1.0.0.
  const std::size_t n = std::max(va->size(), vb->size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t x = i < va->size() ? (*va)[i] : 0;
    const std::uint32_t y = i < vb->size() ? (*vb)[i] : 0;
    if (x != y) return x <=> y;
  }
  return std::strong_ordering::equal;
}

Resultat<std::vector<std::string>> composants_chemin_publication(std::string_view chemin) {
  auto composants = packs::composants_chemin_paquet(chemin);
  if (!composants) return composants;
  const auto refus = [&] { return echec(Erreur(refus_chemin_publication(chemin))); };
  if (composants->empty()) return refus();
  // No hidden name anywhere: the staging folder is one.
  for (const std::string& c : *composants)
    if (c.starts_with('.')) return refus();
  std::string premier = composants->front();
  std::transform(premier.begin(), premier.end(), premier.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (premier == "donnees" || premier == kDossierMiseAJour) return refus();
  return composants;
}

}  // namespace kavelo::moteur::mise_a_jour
