#include "plan_crise/couches_risque.hpp"

#include <algorithm>
#include <cstdio>

#include "plan_crise/mesures.hpp"
#include "plan_crise/risques_carte.hpp"

namespace kavelo::moteur {

namespace {

constexpr double kRayonIndustrielKm = 10;

}  // namespace

double distance_positions_km(const Position& a, const Position& b) {
  return distance_entre_km(a.longitude, a.latitude, b.longitude, b.latitude);
}

bool site_industriel(const SiteRisque& site) {
  return site.genre == "seveso" || site.genre == "industriel";
}

std::vector<const SiteRisque*> sites_concernes(std::string_view scenario,
                                               const std::vector<SiteRisque>& sites,
                                               const Position& position,
                                               const CataloguePreparation& catalogue) {
  std::vector<const SiteRisque*> retenus;
  const bool nucleaire = scenario == "nucleaire";
  if (!nucleaire && scenario != "industriel") return retenus;
  for (const SiteRisque& s : sites) {
    const double d = distance_positions_km(position, Position{s.lon, s.lat});
    if (nucleaire ? s.genre == "nucleaire" && d <= s.rayon_km.value_or(catalogue.rayon_defaut_km)
                  : site_industriel(s) && d <= kRayonIndustrielKm) {
      retenus.push_back(&s);
    }
  }
  return retenus;
}

std::string libeller_site(const SiteRisque& site, Territoire territoire) {
  if (!site_industriel(site)) {
    if (!site.nom.empty()) return site.nom;
    return territoire == Territoire::France ? "l'installation nucléaire"
                                            : "the nuclear power plant";
  }
  switch (territoire) {
    case Territoire::France:
      return site.nom.empty() ? "le site Seveso" : "le site Seveso « " + site.nom + " »";
    case Territoire::EtatsUnis:
      return site.nom.empty() ? "the hazardous industrial site"
                              : "the hazardous industrial site “" + site.nom + "”";
    case Territoire::RoyaumeUni:
      break;
  }
  return site.nom.empty() ? "the COMAH site" : "the COMAH site “" + site.nom + "”";
}

Json site_en_json(const SiteRisque& site) {
  return Json{{"genre", site.genre}, {"nom", site.nom}};
}

std::string decrire_zones_inondables(const std::vector<ZoneCarte>& zones, Territoire territoire) {
  std::vector<std::string> textes;
  for (const ZoneCarte& z : zones) {
    std::string texte = libelle_genre_inondation(territoire, z.genre);
    if (!z.nom.empty()) texte += " (" + z.nom + ")";
    if (std::ranges::find(textes, texte) == textes.end()) textes.push_back(std::move(texte));
  }
  std::string joint;
  for (const std::string& t : textes) {
    if (!joint.empty()) joint += ", ";
    joint += t;
  }
  return joint;
}

std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string texte;
  auto valeur = valeurs.begin();
  for (std::size_t i = 0; i < modele.size(); ++i) {
    if (modele.substr(i, 2) == "{}" && valeur != valeurs.end()) {
      texte += *valeur++;
      ++i;
    } else {
      texte += modele[i];
    }
  }
  return texte;
}

std::string hauteur_texte(double metres, Territoire territoire) {
  if (territoire == Territoire::EtatsUnis) return mesure_usuelle_us(metres, GenreMesure::Longueur);
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.0f m", metres);
  return tampon;
}

std::string distance_anglaise(double km) {
  return mesure_usuelle_us(km * 1000, GenreMesure::Longueur);
}

}  // namespace kavelo::moteur
