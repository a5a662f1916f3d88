#include "inventaire_objets/alertes_sites.hpp"

#include <optional>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "calendrier/dates.hpp"
#include "ecrivain_json.hpp"
#include "entretien/plan_entretien.hpp"
#include "objets/genres_objets.hpp"
#include "lieux/liste_habitations.hpp"

namespace kavelo::moteur::objets {

namespace {
constexpr std::int64_t kProches = 30;
}

namespace {

void compter(AlerteSite& a, const EntretienPrevu& p) {
  if (p.habitation_id != a.habitation_id || !p.jours) return;
  if (*p.jours < 0) ++a.retards;
  if (*p.jours >= 0 && *p.jours <= kProches) ++a.proches;
}

}  // namespace

std::vector<AlerteSite> compter_alertes(std::span<const std::int64_t> lieux,
                                        std::span<const EntretienPrevu> plan) {
  std::vector<AlerteSite> alertes;
  for (const std::int64_t lieu : lieux) {
    AlerteSite a{lieu, 0, 0};
    for (const EntretienPrevu& p : plan) compter(a, p);
    alertes.push_back(a);
  }
  return alertes;
}

Resultat<std::vector<AlerteSite>> alertes_sites(Base& base) {
  std::vector<Habitation> habitations;
  KAVELO_LIRE(habitations, lister_habitations_seules(base));
  std::vector<AlerteSite> alertes;
  for (const Habitation& h : habitations) alertes.push_back({h.id.value_or(0), 0, 0});
  // Each item counted as the plan makes it: neither the objects nor the
  // plan are kept, and the counts need no ranking.
  KAVELO_ESSAYER(parcourir_plan_entretien(base, habitations, aujourdhui_en_jours(),
                                          [&](const EntretienPrevu& p) {
                                            for (AlerteSite& a : alertes) compter(a, p);
                                          }));
  return alertes;
}

std::string ecrire_alertes_sites_json(const std::vector<AlerteSite>& alertes) {
  EcrivainJson json;
  json.debut_liste();
  for (const AlerteSite& a : alertes) {
    json.debut_objet();
    json.champ("habitation_id", a.habitation_id);
    json.champ("retards", a.retards);
    json.champ("proches", a.proches);
    json.fin_objet();
  }
  json.fin_liste();
  return json.prendre();
}

namespace {

// The plan follows the day and the genres' rules plugged in.
struct CleAlertesEcrites {
  std::uint64_t epoque = 0;
  std::int64_t jour = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleAlertesEcrites&) const = default;
};

DerniereLecture<CleAlertesEcrites, std::string>& alertes_ecrites_gardees() {
  static DerniereLecture<CleAlertesEcrites, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_alertes_sites(Base& base) {
  std::optional<CleAlertesEcrites> cle;
  if (const auto epoque = EtatFoyer::epoque_lue(base))
    cle = CleAlertesEcrites{*epoque, aujourdhui_en_jours(), catalogue_genres_branche()};
  return reprendre_ou_lire(
      alertes_ecrites_gardees(), cle,
      [&]() -> Resultat<std::string> {
        std::vector<AlerteSite> alertes;
        KAVELO_LIRE(alertes, alertes_sites(base));
        return ecrire_alertes_sites_json(alertes);
      },
      [&] { return aujourdhui_en_jours() == cle->jour; });
}

}  // namespace kavelo::moteur::objets
