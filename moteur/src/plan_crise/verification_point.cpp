#include "plan_crise/verification_point.hpp"

#include <cmath>
#include <limits>

#include "casse_unicode.hpp"
#include "plan_crise/mesures.hpp"

namespace kavelo::moteur {

namespace {

constexpr double kMemeHauteurM = 5;
constexpr double kRayonIndustrielKm = 10;

ConstatPlan constat(EtatConstat etat, std::string texte, std::string cle = {},
                    Json valeurs = nullptr) {
  return {etat, std::move(texte), std::nullopt, std::move(cle), std::move(valeurs)};
}

void verifier_inondation(std::vector<ConstatPlan>& c, const Position& point,
                         const CouchesRisque& couches, Territoire t) {
  const bool fr = t == Territoire::France;
  std::optional<std::vector<ZoneCarte>> zones;
  if (couches.zones) zones = couches.zones(point.longitude, point.latitude);
  if (!zones) {
    c.push_back(
        constat(EtatConstat::Inconnu, fr ? "Carte des zones inondables absente : point non vérifié"
                                         : "Flood zone map missing: place not checked"));
    return;
  }
  if (zones->empty()) {
    c.push_back(
        constat(EtatConstat::Sur, fr ? "Hors des surfaces inondables de la carte (Géorisques)"
                                     : "Outside the flood zones of the map"));
    return;
  }
  Json causes = Json::array();
  for (const ZoneCarte& z : *zones) causes.push_back(Json{{"genre", z.genre}, {"nom", z.nom}});
  const std::string quoi = decrire_zones_inondables(*zones, t);
  c.push_back(constat(
      EtatConstat::Menace,
      fr ? "Dans une zone inondable de la carte : " + quoi : "In a flood zone of the map: " + quoi,
      "point-inondable", Json{{"causes", std::move(causes)}}));
}

void verifier_hauteur(std::vector<ConstatPlan>& c, std::string_view scenario,
                      const std::optional<double>& d, bool relief_absent_lieu_connu, Territoire t) {
  const bool fr = t == Territoire::France;
  if (!d) {
    if (relief_absent_lieu_connu) {
      c.push_back(
          constat(EtatConstat::Inconnu,
                  fr ? "Relief absent : la hauteur du point n'est pas comparée à celle du lieu"
                     : "Elevation data missing: the height of this place is not compared "
                       "with home"));
    }
    return;
  }
  if (*d > kMemeHauteurM) {
    c.push_back(constat(EtatConstat::Sur, fr ? hauteur_texte(*d, t) + " plus haut que le lieu"
                                             : hauteur_texte(*d, t) + " higher than home"));
  } else if (*d < -kMemeHauteurM) {
    c.push_back(
        constat(EtatConstat::Menace,
                fr ? hauteur_texte(-*d, t) + " plus bas que le lieu : ce n'est pas un point haut"
                   : hauteur_texte(-*d, t) + " lower than home: this is not high ground",
                "point-plus-bas", Json{{"denivele_m", -*d}}));
  } else if (scenario == "inondation") {
    c.push_back(constat(EtatConstat::Info, fr ? "À peu près à la même hauteur que le lieu"
                                              : "About the same height as home"));
  } else {
    c.push_back(constat(EtatConstat::Menace,
                        fr ? "À la même hauteur que le lieu : ce n'est pas un point haut"
                           : "About the same height as home: this is not high ground",
                        "point-meme-hauteur"));
  }
}

ConstatPlan sites_absents(bool fr) {
  return constat(EtatConstat::Inconnu, fr ? "Sites à risque de la carte absents : point non vérifié"
                                          : "Hazard sites of the map missing: place not checked");
}

void verifier_nucleaire(std::vector<ConstatPlan>& c, const Position& point,
                        const CouchesRisque& couches, const CataloguePreparation& catalogue) {
  const Territoire t = catalogue.territoire;
  const bool fr = t == Territoire::France;
  if (!couches.sites) {
    c.push_back(sites_absents(fr));
    return;
  }
  const auto concernes = sites_concernes("nucleaire", *couches.sites, point, catalogue);
  if (concernes.empty()) {
    c.push_back(constat(EtatConstat::Sur,
                        fr ? "Hors des plans particuliers d'intervention des installations "
                             "nucléaires connues"
                           : "Outside the emergency planning zones of known nuclear power plants"));
    return;
  }
  const SiteRisque& s = *concernes.front();
  const double k = distance_positions_km(point, Position{s.lon, s.lat});
  c.push_back(constat(EtatConstat::Menace,
                      fr ? remplir("Dans le plan particulier d'intervention de {} ({} km)",
                                   {libeller_site(s, t), distance_km_texte(k)})
                         : remplir("Inside the emergency planning zone of {} ({})",
                                   {libeller_site(s, t), distance_anglaise(k)}),
                      "point-zone-nucleaire", Json{{"site", site_en_json(s)}, {"distance_km", k}}));
}

void verifier_industriel(std::vector<ConstatPlan>& c, const std::optional<Position>& lieu,
                         const Position& point, const CouchesRisque& couches, Territoire t) {
  const bool fr = t == Territoire::France;
  if (!couches.sites) {
    c.push_back(sites_absents(fr));
    return;
  }
  const SiteRisque* proche = nullptr;
  double k = std::numeric_limits<double>::infinity();
  for (const SiteRisque& s : *couches.sites) {
    if (!site_industriel(s)) continue;
    const double d = distance_positions_km(point, Position{s.lon, s.lat});
    if (proche == nullptr || d < k) {
      proche = &s;
      k = d;
    }
  }
  if (proche == nullptr || !(k <= kRayonIndustrielKm)) {
    c.push_back(constat(EtatConstat::Sur, fr ? "Aucun site Seveso connu à moins de 10 km"
                                             : "No known hazardous industrial site within " +
                                                   distance_anglaise(kRayonIndustrielKm)));
    return;
  }
  const std::string nom = libeller_site(*proche, t);
  if (lieu) {
    const double h = distance_positions_km(Position{proche->lon, proche->lat}, *lieu);
    if (k < h) {
      c.push_back(constat(
          EtatConstat::Menace,
          fr ? remplir("Plus près de {} que le lieu ({} km contre {} km)",
                       {nom, distance_km_texte(k), distance_km_texte(h)})
             : remplir("Closer to {} than home ({} versus {})",
                       {nom, distance_anglaise(k), distance_anglaise(h)}),
          "point-plus-pres-site",
          Json{{"site", site_en_json(*proche)}, {"distance_km", k}, {"distance_lieu_km", h}}));
      return;
    }
  }
  c.push_back(
      constat(EtatConstat::Info,
              fr ? remplir("{} à {} km", {majuscule_initiale(nom), distance_km_texte(k)})
                 : remplir("{}, {} away", {majuscule_initiale(nom), distance_anglaise(k)})));
}

}  // namespace

VerificationPoint verifier_point(std::string_view scenario, const std::optional<Position>& lieu,
                                 const Position& point, const CouchesRisque& couches,
                                 const CataloguePreparation& catalogue) {
  VerificationPoint v;
  if (couches.altitude && lieu) {
    const auto a_point = couches.altitude(point.longitude, point.latitude);
    const auto a_lieu = couches.altitude(lieu->longitude, lieu->latitude);
    if (a_point && a_lieu) v.denivele_m = *a_point - *a_lieu;
  }
  const Territoire t = catalogue.territoire;
  if (scenario == "inondation" || scenario == "submersion" || scenario == "barrage") {
    verifier_inondation(v.constats, point, couches, t);
    verifier_hauteur(v.constats, scenario, v.denivele_m, !couches.altitude && lieu.has_value(), t);
  } else if (scenario == "nucleaire") {
    verifier_nucleaire(v.constats, point, couches, catalogue);
  } else if (scenario == "industriel") {
    verifier_industriel(v.constats, lieu, point, couches, t);
  }
  return v;
}

PointAnalyse analyser_point_rendez_vous(const RendezVousVue& rv, std::string_view scenario,
                                        const std::optional<Position>& lieu,
                                        const CouchesRisque& couches,
                                        const CataloguePreparation& catalogue) {
  PointAnalyse p;
  p.id = rv.rendez_vous.id.value_or(0);
  p.nom = rv.rendez_vous.nom;
  p.niveau = rv.rendez_vous.niveau;
  p.libelle_niveau = rv.libelle_niveau;
  p.accueil = rv.accueil;
  p.trajet_fait_le = rv.rendez_vous.trajet_fait_le;
  if (rv.element) p.position = rv.element->position;
  if (p.position) {
    VerificationPoint v = verifier_point(scenario, lieu, *p.position, couches, catalogue);
    p.constats = std::move(v.constats);
    p.denivele_m = v.denivele_m;
    if (lieu) p.distance_km = distance_positions_km(*lieu, *p.position);
  } else {
    p.constats.push_back(constat(
        EtatConstat::Inconnu,
        catalogue.territoire == Territoire::France
            ? "Position inconnue : reliez ce point à un élément de la carte pour le vérifier"
            : "Unknown location: link this place to an item on the map to check it"));
  }
  p.menace = a_une_menace(p.constats);
  return p;
}

}  // namespace kavelo::moteur
