#include "inventaire_objets/export_assurance.hpp"

#include "calendrier/dates.hpp"
#include "casse_unicode.hpp"
#include "csv.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {

namespace {
constexpr std::size_t kLongueurLabel = 80;
}

std::string slug_export(std::string_view label) {
  std::string slug;
  std::size_t pos = 0;
  for (std::size_t n = 0; n < kLongueurLabel && pos < label.size(); ++n) {
    const auto c = caractere_a(label, pos);
    if (c && est_lettre_ou_chiffre(c->point)) {
      slug.append(label.substr(pos, c->longueur));
    } else {
      slug.push_back('-');
    }
    pos += c ? c->longueur : 1;
  }
  const auto debut = slug.find_first_not_of('-');
  if (debut == std::string::npos) return {};
  return slug.substr(debut, slug.find_last_not_of('-') - debut + 1);
}

Resultat<std::filesystem::path> ecrire_inventaire_assurance_csv(
    std::string_view label, const std::vector<std::vector<std::string>>& lignes,
    std::string_view separateur, const std::filesystem::path& racine) {
  auto ecrivain = EcrivainCsv::creer(separateur);
  if (!ecrivain) return echec(std::move(ecrivain.error()));
  for (const auto& ligne : lignes) KAVELO_ESSAYER(ecrire_enregistrement_csv(*ecrivain, ligne));
  const std::string nom =
      slug_export(label) + "-" + date_depuis_jours(aujourdhui_en_jours()) + ".csv";
  return ecrire_export_csv(racine, nom, *ecrivain);
}

}  // namespace kavelo::moteur::objets
