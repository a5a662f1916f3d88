#include "itineraires/calcul_itineraire.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavelo::moteur {

using JsonTrie = nlohmann::json;

namespace {

constexpr const char* kFerryFr = "Traversée en ferry : service non garanti en crise.";
constexpr const char* kFerryEn = "Ferry crossing: service not guaranteed in an emergency.";
constexpr const char* kHorsPisteFr = "Hors piste, en ligne droite jusqu'au point suivant.";
constexpr const char* kHorsPisteEn = "Off trail, in a straight line to the next waypoint.";

JsonTrie nombre_json(double v) { return std::isfinite(v) ? JsonTrie(v) : JsonTrie(nullptr); }

// A number member: 0 when missing or not a number.
double reel(const JsonTrie& o, const char* cle) {
  if (!o.is_object()) return 0;
  const auto it = o.find(cle);
  return it != o.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A non-negative integer member, when it is one.
std::optional<std::uint64_t> entier(const JsonTrie& o, const char* cle) {
  const auto it = o.find(cle);
  if (it == o.end()) return std::nullopt;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  if (it->is_number_integer() && it->get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(it->get<std::int64_t>());
  return std::nullopt;
}

std::string rogner(std::string s) {
  const auto debut = s.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  const auto fin = s.find_last_not_of(" \t\r\n");
  return s.substr(debut, fin - debut + 1);
}

}  // namespace

Json itineraire_en_json(const Itineraire& i) {
  Json j = Json::object();
  j["longueur_km"] = json_reel(i.longueur_km);
  j["duree_s"] = json_reel(i.duree_s);
  Json c = Json::array();
  for (const auto& p : i.coordonnees) c.push_back(Json::array({json_reel(p.lon), json_reel(p.lat)}));
  j["coordonnees"] = std::move(c);
  Json etapes = Json::array();
  for (const auto& e : i.etapes) {
    Json x = Json::object();
    x["instruction"] = e.instruction;
    x["longueur_km"] = json_reel(e.longueur_km);
    x["duree_s"] = json_reel(e.duree_s);
    x["type_manoeuvre"] = e.type_manoeuvre;
    x["debut_indice"] = e.debut_indice;
    x["fin_indice"] = e.fin_indice;
    x["voie"] = json_optionnel(e.voie);
    x["sortie_rond_point"] = json_optionnel(e.sortie_rond_point);
    x["ferry"] = e.ferry;
    x["hors_piste"] = e.hors_piste;
    etapes.push_back(std::move(x));
  }
  j["etapes"] = std::move(etapes);
  Json troncons = Json::array();
  for (const auto& t : i.troncons) {
    Json x = Json::object();
    x["profil"] = t.profil;
    x["longueur_km"] = json_reel(t.longueur_km);
    x["duree_s"] = json_reel(t.duree_s);
    x["debut"] = t.debut;
    troncons.push_back(std::move(x));
  }
  j["troncons"] = std::move(troncons);
  j["ferry"] = i.ferry;
  j["denivele_positif_m"] = json_reel(i.denivele_positif_m);
  j["denivele_negatif_m"] = json_reel(i.denivele_negatif_m);
  Json profil = Json::array();
  for (const auto& [d, a] : i.profil_altitude) profil.push_back(Json::array({json_reel(d), json_reel(a)}));
  j["profil_altitude"] = std::move(profil);
  j["duree_relief_s"] = json_reel(i.duree_relief_s);
  return j;
}

bool langue_anglaise(const std::optional<std::string>& langue) {
  return langue && (*langue == "en" || langue->starts_with("en-"));
}

Resultat<std::string> costing_du_profil(std::string_view profil) {
  if (profil == "voiture") return std::string("auto");
  if (profil == "pied") return std::string("pedestrian");
  if (profil == "velo") return std::string("bicycle");
  return echec(Erreur("profil inconnu : " + std::string(profil)));
}

JsonTrie polygones_en_json(const std::vector<std::vector<PointItineraire>>& polygones) {
  JsonTrie anneaux = JsonTrie::array();
  for (const auto& p : polygones) {
    if (p.size() < 3) continue;
    JsonTrie anneau = JsonTrie::array();
    for (const auto& s : p) anneau.push_back(JsonTrie::array({nombre_json(s.lon), nombre_json(s.lat)}));
    // Closed unless the first point is exactly the last (NaN never is).
    const auto& a = p.front();
    const auto& b = p.back();
    if (!(a.lon == b.lon && a.lat == b.lat)) anneau.push_back(anneau.front());
    anneaux.push_back(std::move(anneau));
  }
  return anneaux;
}

Resultat<std::vector<GroupeTroncons>> grouper_troncons(std::size_t points, const std::vector<std::string>& profils) {
  if (points < 2) return echec(Erreur("Il faut un départ et une arrivée."));
  const std::size_t troncons = points - 1;
  std::vector<std::string> par_troncon;
  if (profils.size() == 1) {
    par_troncon.assign(troncons, profils.front());
  } else if (profils.size() == troncons) {
    par_troncon = profils;
  } else {
    return echec(Erreur("Il faut un profil par tronçon : " + std::to_string(troncons) + " tronçons, " +
                        std::to_string(profils.size()) + " profils."));
  }
  std::vector<GroupeTroncons> groupes;
  for (std::size_t k = 0; k < troncons;) {
    std::size_t j = k + 1;
    while (j < troncons && par_troncon[j] == par_troncon[k]) ++j;
    groupes.push_back({k, j, par_troncon[k]});
    k = j;
  }
  return groupes;
}

JsonTrie requete_route(const std::vector<PointItineraire>& points, const std::string& costing,
                       const JsonTrie& exclusions, const OptionsItineraire& o) {
  JsonTrie lieux = JsonTrie::array();
  for (const auto& p : points) lieux.push_back({{"lon", nombre_json(p.lon)}, {"lat", nombre_json(p.lat)}});
  JsonTrie options = JsonTrie::object();
  if (o.eviter_ferries) options["use_ferry"] = 0.0;
  if (o.eviter_grands_axes) {
    if (costing == "auto") options["use_highways"] = 0.0;
    if (costing == "bicycle") options["use_roads"] = 0.1;
    if (costing == "pedestrian") {
      options["use_tracks"] = 1.0;
      options["walkway_factor"] = 0.7;
    }
  }
  JsonTrie r;
  r["locations"] = std::move(lieux);
  r["costing"] = costing;
  r["costing_options"] = options.empty() ? JsonTrie::object() : JsonTrie{{costing, std::move(options)}};
  r["exclude_polygons"] = exclusions;
  r["units"] = "kilometers";
  r["language"] = o.anglais ? "en-US" : "fr-FR";
  return r;
}

double distance_itineraire_m(const PointItineraire& a, const PointItineraire& b) {
  constexpr double k = 0.017453292519943295;
  const double p1 = a.lat * k, p2 = b.lat * k;
  const double s1 = std::sin((p2 - p1) / 2), s2 = std::sin((b.lon * k - a.lon * k) / 2);
  const double h = s1 * s1 + std::cos(p1) * std::cos(p2) * s2 * s2;
  return 12742017.6 * std::asin(std::sqrt(h));
}

void ajouter_hors_piste(Itineraire& i, const PointItineraire& a, const PointItineraire& b, bool anglais) {
  const double d = distance_itineraire_m(a, b) / 1000;
  const double t = d / 3 * 3600;
  if (i.coordonnees.empty() || !(i.coordonnees.back() == a)) i.coordonnees.push_back(a);
  i.coordonnees.push_back(b);
  EtapeItineraire e;
  e.instruction = anglais ? kHorsPisteEn : kHorsPisteFr;
  e.longueur_km = d;
  e.duree_s = t;
  e.type_manoeuvre = 0;
  e.debut_indice = i.coordonnees.size() - 2;
  e.fin_indice = i.coordonnees.size() - 1;
  e.hors_piste = true;
  i.etapes.push_back(std::move(e));
  i.longueur_km += d;
  i.duree_s += t;
  i.troncons.push_back({"hors-piste", d, t, i.coordonnees.size() - 2});
}

std::vector<PointItineraire> decoder_polyline(std::string_view texte) {
  std::vector<PointItineraire> points;
  std::int64_t lat = 0, lon = 0;
  std::size_t i = 0;
  auto valeur = [&](std::int64_t& sortie) {
    std::uint64_t resultat = 0;
    int decalage = 0;
    for (;;) {
      if (i >= texte.size() || decalage > 63) return false;
      const int octet = static_cast<unsigned char>(texte[i++]) - 63;
      resultat |= static_cast<std::uint64_t>(octet & 0x1f) << decalage;
      decalage += 5;
      if (octet < 0x20) break;
    }
    sortie = (resultat & 1) ? ~static_cast<std::int64_t>(resultat >> 1) : static_cast<std::int64_t>(resultat >> 1);
    return true;
  };
  while (i < texte.size()) {
    std::int64_t dlat = 0, dlon = 0;
    if (!valeur(dlat) || !valeur(dlon)) break;
    // Wrapping sums: a hostile reply may not overflow a signed integer.
    lat = static_cast<std::int64_t>(static_cast<std::uint64_t>(lat) + static_cast<std::uint64_t>(dlat));
    lon = static_cast<std::int64_t>(static_cast<std::uint64_t>(lon) + static_cast<std::uint64_t>(dlon));
    points.push_back({static_cast<double>(lon) / 1e6, static_cast<double>(lat) / 1e6});
  }
  return points;
}

void lire_reponse_route(Itineraire& it, const JsonTrie& reponse, const std::string& profil, bool anglais) {
  if (!reponse.is_object()) return;
  const auto trip = reponse.find("trip");
  if (trip == reponse.end() || !trip->is_object()) return;
  const auto legs = trip->find("legs");
  if (legs == trip->end() || !legs->is_array()) return;
  for (const JsonTrie& leg : *legs) {
    if (!leg.is_object()) continue;
    std::vector<PointItineraire> points;
    if (const auto s = leg.find("shape"); s != leg.end() && s->is_string()) {
      points = decoder_polyline(s->get_ref<const std::string&>());
    }
    const std::size_t avant = it.coordonnees.size();
    std::size_t depart = 0;
    bool retire = false;
    if (!it.coordonnees.empty() && !points.empty() && points.front() == it.coordonnees.back()) {
      depart = 1;
      retire = true;
    }
    const std::uint64_t decalage = retire ? (avant > 0 ? avant - 1 : 0) : avant;
    it.coordonnees.insert(it.coordonnees.end(), points.begin() + static_cast<std::ptrdiff_t>(depart), points.end());
    const std::uint64_t dernier = it.coordonnees.empty() ? 0 : it.coordonnees.size() - 1;
    bool ferry_precedent = false;
    if (const auto m = leg.find("maneuvers"); m != leg.end() && m->is_array()) {
      for (const JsonTrie& x : *m) {
        if (!x.is_object()) continue;
        const auto type = entier(x, "type");
        const auto mode = x.find("travel_type");
        const bool ferry = (type && (*type == 28 || *type == 29)) ||
                           (mode != x.end() && mode->is_string() && mode->get_ref<const std::string&>() == "ferry");
        EtapeItineraire e;
        if (const auto ins = x.find("instruction"); ins != x.end() && ins->is_string()) e.instruction = *ins;
        if (ferry && !ferry_precedent) e.instruction = rogner(e.instruction + " " + (anglais ? kFerryEn : kFerryFr));
        e.longueur_km = reel(x, "length");
        e.duree_s = reel(x, "time");
        e.type_manoeuvre = type ? static_cast<std::uint8_t>(*type % 256) : 0;
        const std::uint64_t b = entier(x, "begin_shape_index").value_or(0);
        const std::uint64_t f = entier(x, "end_shape_index").value_or(b);
        e.debut_indice = std::min(b + decalage, dernier);
        e.fin_indice = std::max(e.debut_indice, std::min(f + decalage, dernier));
        if (const auto n = x.find("street_names"); n != x.end() && n->is_array() && !n->empty() &&
                                                    (*n)[0].is_string() && !(*n)[0].get_ref<const std::string&>().empty()) {
          e.voie = (*n)[0].get<std::string>();
        }
        if (const auto s = entier(x, "roundabout_exit_count")) e.sortie_rond_point = static_cast<std::uint8_t>(*s % 256);
        e.ferry = ferry;
        it.etapes.push_back(std::move(e));
        if (ferry) it.ferry = true;
        ferry_precedent = ferry;
      }
    }
    const auto resume = leg.find("summary");
    const JsonTrie vide = JsonTrie::object();
    const JsonTrie& s = resume != leg.end() && resume->is_object() ? *resume : vide;
    if (const auto f = s.find("has_ferry"); f != s.end() && f->is_boolean() && f->get<bool>()) it.ferry = true;
    const double l = reel(s, "length"), t = reel(s, "time");
    it.longueur_km += l;
    it.duree_s += t;
    it.troncons.push_back({profil, l, t, std::min(decalage, dernier)});
  }
}

std::vector<EchantillonAltitude> echantillonner_altitudes(const std::vector<PointItineraire>& points,
                                                         const AltitudeAuPoint& altitude) {
  std::vector<EchantillonAltitude> e;
  double f = 0;
  for (std::size_t j = 0; j < points.size(); ++j) {
    if (const auto a = altitude(points[j].lat, points[j].lon)) e.push_back({f / 1000, *a, j});
    if (j + 1 < points.size()) {
      const double h = distance_itineraire_m(points[j], points[j + 1]);
      if (h > 75) {
        const auto n = static_cast<std::size_t>(std::ceil(h / 50));
        for (std::size_t l = 1; l < n; ++l) {
          const double x = static_cast<double>(l) / static_cast<double>(n);
          const double lat = points[j].lat + x * (points[j + 1].lat - points[j].lat);
          const double lon = points[j].lon + x * (points[j + 1].lon - points[j].lon);
          if (const auto a = altitude(lat, lon)) e.push_back({(x * h + f) / 1000, *a, j});
        }
      }
      f += h;
    }
  }
  return e;
}

std::pair<double, double> denivele(const std::vector<double>& altitudes) {
  double montee = 0, descente = 0;
  if (altitudes.empty()) return {0, 0};
  double reference = altitudes.front();
  for (std::size_t k = 1; k < altitudes.size(); ++k) {
    const double d = altitudes[k] - reference;
    if (d >= 3) {
      montee += d;
      reference = altitudes[k];
    } else if (d <= -3) {
      descente += -d;
      reference = altitudes[k];
    }
  }
  return {montee, descente};
}

void analyser_relief(Itineraire& i, const std::vector<EchantillonAltitude>& e) {
  if (e.size() < 2) return;
  std::vector<double> altitudes;
  altitudes.reserve(e.size());
  for (const auto& s : e) altitudes.push_back(s.altitude_m);
  const auto [montee, descente] = denivele(altitudes);
  i.denivele_positif_m = std::round(montee);
  i.denivele_negatif_m = std::round(descente);
  const std::size_t k = e.size();
  i.profil_altitude.clear();
  for (std::size_t d = 0; d < std::min<std::size_t>(k, 120); ++d) {
    const std::size_t n = k <= 120 ? d : d * (k - 1) / 119;
    i.profil_altitude.emplace_back(std::round(e[n].distance_km * 1000) / 1000, std::round(e[n].altitude_m));
  }
  double supplement = 0;
  for (std::size_t s = 0; s < i.troncons.size(); ++s) {
    const auto& t = i.troncons[s];
    const double facteur = t.profil == "pied" || t.profil == "hors-piste" ? 6.0 : t.profil == "velo" ? 3.6 : 0.0;
    if (facteur == 0) continue;
    const std::uint64_t debut = t.debut;
    const std::uint64_t fin = s + 1 < i.troncons.size() ? i.troncons[s + 1].debut
                                                        : std::numeric_limits<std::uint64_t>::max();
    std::vector<double> a;
    for (const auto& x : e) {
      if (x.indice >= debut && x.indice <= fin) a.push_back(x.altitude_m);
    }
    if (a.size() < 2) continue;
    const double m = std::round(denivele(a).first);
    if (m >= 20) supplement += facteur * m;
  }
  if (supplement >= 60) i.duree_relief_s = std::round(i.duree_s + supplement);
}

std::optional<std::string> geometrie_zone(const JsonTrie& r) {
  if (!r.is_object()) return std::nullopt;
  const auto f = r.find("features");
  if (f == r.end() || !f->is_array() || f->empty() || !(*f)[0].is_object()) return std::nullopt;
  const auto g = (*f)[0].find("geometry");
  if (g == (*f)[0].end() || g->is_null()) return std::nullopt;
  return g->dump(-1, ' ', false, JsonTrie::error_handler_t::replace);
}

JsonTrie requete_isochrone(const PointItineraire& p, const std::string& costing, std::uint32_t minutes,
                           const JsonTrie& exclusions) {
  JsonTrie r;
  r["locations"] = JsonTrie::array({{{"lon", nombre_json(p.lon)}, {"lat", nombre_json(p.lat)}}});
  r["costing"] = costing;
  r["exclude_polygons"] = exclusions;
  r["contours"] = JsonTrie::array({{{"time", minutes}}});
  r["polygons"] = true;
  r["denoise"] = 0.5;
  r["generalize"] = 50;
  return r;
}

}  // namespace kavelo::moteur
