#include "sources/source_publique.hpp"

#include <cstddef>
#include <initializer_list>

namespace kavelo::moteur {

bool est_page_precise(std::string_view adresse) {
  std::string_view reste;
  if (adresse.starts_with("https://")) {
    reste = adresse.substr(8);
  } else if (adresse.starts_with("http://")) {
    reste = adresse.substr(7);
  } else {
    return false;
  }
  const auto barre = reste.find('/');
  if (barre == 0 || barre == std::string_view::npos) return false;
  const std::string_view chemin = reste.substr(barre + 1);
  return !chemin.empty() && chemin.find_first_not_of("/?#") != std::string_view::npos;
}

bool est_jour_iso(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  const int mois = (t[5] - '0') * 10 + (t[6] - '0');
  const int jour = (t[8] - '0') * 10 + (t[9] - '0');
  return mois >= 1 && mois <= 12 && jour >= 1 && jour <= 31;
}

std::string defaut_source_publique(const SourcePublique& s) {
  if (!s.adresse.empty() && !s.edition.empty()) {
    return "une page a une adresse, un document nommé une édition : pas les deux";
  }
  if (!s.document_nomme() && !est_page_precise(s.adresse)) {
    return "l'adresse « " + s.adresse + " » doit être celle d'une page précise (http ou https)";
  }
  if (s.editeur.empty()) return "l'éditeur de la page manque";
  if (s.titre.empty()) return "le titre de la page manque";
  if (!est_jour_iso(s.consulte_le)) return "« consulte_le » doit être une date AAAA-MM-JJ";
  return {};
}

}  // namespace kavelo::moteur
