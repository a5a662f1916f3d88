#include "plan_crise/verification_itineraire.hpp"

#include <cmath>
#include <limits>

#include "plan_crise/mesures.hpp"
#include "plan_crise/trace.hpp"

namespace kavelo::moteur {

namespace {

constexpr double kDepartLoinKm = 1;
constexpr double kMonteeM = 5;

ConstatPlan constat_verification_itineraire(EtatConstat etat, std::string texte) {
  return {etat, std::move(texte), std::nullopt, {}, nullptr};
}

void verifier_traversee(std::vector<ConstatPlan>& c, const std::vector<Position>& points,
                        const CouchesRisque& couches, Territoire t) {
  const bool fr = t == Territoire::France;
  bool avant_en_zone = false;
  bool premier = true;
  for (std::size_t i : indices_echantillons(points.size())) {
    std::optional<std::vector<ZoneCarte>> zones;
    if (couches.zones) zones = couches.zones(points[i].longitude, points[i].latitude);
    if (!zones) {
      c.push_back(constat_verification_itineraire(
          EtatConstat::Inconnu, fr ? "Carte des zones inondables absente : tracé non vérifié"
                                   : "Flood zone map missing: route not checked"));
      return;
    }
    const bool en_zone = !zones->empty();
    if (en_zone && !avant_en_zone && !premier) {
      const std::string quoi = decrire_zones_inondables(*zones, t);
      c.push_back(constat_verification_itineraire(
          EtatConstat::Menace, fr ? "Traverse une zone inondable de la carte : " + quoi
                                  : "Crosses a flood zone of the map: " + quoi));
      return;
    }
    avant_en_zone = en_zone;
    premier = false;
  }
  c.push_back(constat_verification_itineraire(
      EtatConstat::Sur, fr ? "Ne traverse aucune surface inondable de la carte"
                           : "Crosses no flood zone of the map"));
}

void verifier_montee(std::vector<ConstatPlan>& c, const std::vector<Position>& points,
                     const CouchesRisque& couches, Territoire t) {
  if (!couches.altitude) return;
  const auto depart = couches.altitude(points.front().longitude, points.front().latitude);
  const auto arrivee = couches.altitude(points.back().longitude, points.back().latitude);
  if (!depart || !arrivee) return;
  const double montee = *arrivee - *depart;
  if (montee > kMonteeM) {
    c.push_back(constat_verification_itineraire(
        EtatConstat::Sur,
        t == Territoire::France
            ? "Monte de " + hauteur_texte(montee, t) + " entre le départ et l'arrivée"
            : "Climbs " + hauteur_texte(montee, t) + " from start to end"));
  } else {
    c.push_back(constat_verification_itineraire(
        EtatConstat::Menace, t == Territoire::France
                                 ? "Ne monte pas : l'arrivée n'est pas plus haute que le départ"
                                 : "Does not climb: the end is not higher than the start"));
  }
}

void verifier_sites(std::vector<ConstatPlan>& c, std::string_view scenario,
                    const std::vector<Position>& points, const Position& lieu,
                    const CouchesRisque& couches, const CataloguePreparation& catalogue) {
  const Territoire t = catalogue.territoire;
  const bool fr = t == Territoire::France;
  const auto echantillons = indices_echantillons(points.size());
  for (const SiteRisque* s : sites_concernes(scenario, *couches.sites, lieu, catalogue)) {
    const Position site{s->lon, s->lat};
    const double o = distance_positions_km(lieu, site);
    const double e = distance_positions_km(points.back(), site);
    double m = std::numeric_limits<double>::infinity();
    for (std::size_t i : echantillons) {
      const double d = distance_positions_km(points[i], site);
      if (!std::isnan(d) && d < m) m = d;
    }
    const std::string nom = libeller_site(*s, t);
    if (o - kDepartLoinKm > m) {
      c.push_back(constat_verification_itineraire(
          EtatConstat::Menace,
          fr ? remplir("Se rapproche de {} : passe à {} km, contre {} km au lieu",
                       {nom, distance_km_texte(m), distance_km_texte(o)})
             : remplir("Comes closer to {}: passes {} from it, versus {} at home",
                       {nom, distance_anglaise(m), distance_anglaise(o)})));
    } else if (o < e) {
      c.push_back(constat_verification_itineraire(
          EtatConstat::Sur,
          fr ? remplir("S'éloigne de {} : arrivée à {} km", {nom, distance_km_texte(e)})
             : remplir("Leads away from {}: ends {} from it", {nom, distance_anglaise(e)})));
    } else {
      c.push_back(constat_verification_itineraire(
          EtatConstat::Menace,
          fr ? remplir("Ne s'éloigne pas de {} : arrivée à {} km", {nom, distance_km_texte(e)})
             : remplir("Does not lead away from {}: ends {} from it",
                       {nom, distance_anglaise(e)})));
    }
  }
}

}  // namespace

ItineraireAnalyse analyser_itineraire(const ElementCarte& trace, std::string_view scenario,
                                      const std::optional<Position>& lieu,
                                      const CouchesRisque& couches,
                                      const CataloguePreparation& catalogue) {
  return analyser_itineraire(trace, lire_trace(trace.geometrie), scenario, lieu, couches,
                             catalogue);
}

ItineraireAnalyse analyser_itineraire(const ElementCarte& trace, const TraceLue& lue,
                                      std::string_view scenario,
                                      const std::optional<Position>& lieu,
                                      const CouchesRisque& couches,
                                      const CataloguePreparation& catalogue) {
  ItineraireAnalyse r;
  const std::vector<Position>& points = lue.points;
  r.id = trace.id.value_or(0);
  r.nom = trace.nom;
  r.resume = trace.notes;
  const Territoire t = catalogue.territoire;
  if (points.empty()) {
    r.constats.push_back(constat_verification_itineraire(
        EtatConstat::Inconnu, t == Territoire::France ? "Tracé vide" : "Empty track"));
    r.menace = false;
    return r;
  }
  r.longueur_km = lue.longueur_km;
  r.arrivee = points.back();
  if (lieu) {
    const double a = distance_positions_km(*lieu, points.front());
    if (a > kDepartLoinKm) {
      r.constats.push_back(constat_verification_itineraire(
          EtatConstat::Info, t == Territoire::France
                                 ? "Part à " + distance_km_texte(a) + " km du lieu"
                                 : "Starts " + distance_anglaise(a) + " from home"));
    }
  }
  if (scenario == "inondation" || scenario == "submersion" || scenario == "barrage") {
    verifier_traversee(r.constats, points, couches, t);
    if (scenario != "inondation") verifier_montee(r.constats, points, couches, t);
  } else if ((scenario == "nucleaire" || scenario == "industriel") && couches.sites && lieu) {
    verifier_sites(r.constats, scenario, points, *lieu, couches, catalogue);
  }
  r.menace = a_une_menace(r.constats);
  return r;
}

}  // namespace kavelo::moteur
