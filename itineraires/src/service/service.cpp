#include "service/service.hpp"

#include <arpa/inet.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "geometrie/polygones.hpp"
#include "trajet/manoeuvres.hpp"
#include "trajet/polyline.hpp"

namespace kavelo::itineraires {

namespace fs = std::filesystem;
using JsonTrie = nlohmann::json;  // keys in ascending byte order

void journal_itineraires(const std::string& ligne) {
  std::fprintf(stdout, "tembra_itineraires : %s\n", ligne.c_str());
  std::fflush(stdout);
}

ReponseService refus_itineraires(int statut, const std::string& texte) {
  JsonTrie j;
  j["error"] = texte;
  return {statut, j.dump(-1, ' ', false, JsonTrie::error_handler_t::replace)};
}

namespace {

ReponseService reponse(const JsonTrie& j) { return {200, j.dump(-1, ' ', false, JsonTrie::error_handler_t::replace)}; }

// A refused request: its status and text.
struct Refus400 {
  std::string texte;
};

// Nesting deeper than any request needs is refused before parsing.
bool imbrication_raisonnable(std::string_view corps) {
  int profondeur = 0;
  bool chaine = false, echappe = false;
  for (char c : corps) {
    if (chaine) {
      if (echappe) echappe = false;
      else if (c == '\\') echappe = true;
      else if (c == '"') chaine = false;
      continue;
    }
    if (c == '"') chaine = true;
    else if (c == '[' || c == '{') {
      if (++profondeur > 32) return false;
    } else if (c == ']' || c == '}') {
      --profondeur;
    }
  }
  return true;
}

JsonTrie lire_corps(std::string_view corps) {
  if (!imbrication_raisonnable(corps)) throw Refus400{"requête trop imbriquée"};
  JsonTrie j = JsonTrie::parse(corps, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw Refus400{"requête illisible : un objet JSON est attendu"};
  return j;
}

double nombre(const JsonTrie& v, const std::string& quoi) {
  if (!v.is_number()) throw Refus400{quoi + " : un nombre est attendu"};
  const double d = v.get<double>();
  if (!std::isfinite(d)) throw Refus400{quoi + " : un nombre est attendu"};
  return d;
}

struct Lieu {
  double lat, lon;
};

std::vector<Lieu> lire_lieux(const JsonTrie& j, std::size_t minimum, std::size_t maximum) {
  const auto it = j.find("locations");
  if (it == j.end() || !it->is_array()) throw Refus400{"locations : une liste est attendue"};
  if (it->size() < minimum) throw Refus400{"locations : au moins " + std::to_string(minimum) + " points"};
  if (it->size() > maximum) throw Refus400{"locations : au plus " + std::to_string(maximum) + " points"};
  std::vector<Lieu> lieux;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const JsonTrie& l = (*it)[i];
    const std::string quoi = "locations[" + std::to_string(i) + "]";
    if (!l.is_object() || !l.contains("lat") || !l.contains("lon")) throw Refus400{quoi + " : lat et lon attendus"};
    const double lat = nombre(l["lat"], quoi + ".lat"), lon = nombre(l["lon"], quoi + ".lon");
    if (lat < -90 || lat > 90 || lon < -180 || lon > 180) throw Refus400{quoi + " : coordonnée hors limites"};
    lieux.push_back({lat, lon});
  }
  return lieux;
}

Mode lire_costing(const JsonTrie& j) {
  const auto it = j.find("costing");
  if (it == j.end() || !it->is_string()) throw Refus400{"costing : un texte est attendu"};
  const std::string c = it->get<std::string>();
  if (c == "auto") return Mode::voiture;
  if (c == "pedestrian") return Mode::pied;
  if (c == "bicycle") return Mode::velo;
  throw Refus400{"costing inconnu : " + c};
}

const char* nom_costing(Mode m) {
  switch (m) {
    case Mode::voiture: return "auto";
    case Mode::pied: return "pedestrian";
    case Mode::velo: return "bicycle";
  }
  return "auto";
}

Couts lire_couts(const JsonTrie& j, Mode mode) {
  Couts c;
  c.mode = mode;
  const auto it = j.find("costing_options");
  if (it == j.end() || it->is_null()) return c;
  if (!it->is_object()) throw Refus400{"costing_options : un objet est attendu"};
  const auto o = it->find(nom_costing(mode));
  if (o == it->end() || o->is_null()) return c;
  if (!o->is_object()) throw Refus400{"costing_options : un objet est attendu"};
  auto reel = [&](const char* cle, double& cible, double bas, double haut) {
    if (const auto v = o->find(cle); v != o->end() && !v->is_null()) {
      cible = std::clamp(nombre(*v, cle), bas, haut);
    }
  };
  reel("use_ferry", c.use_ferry, 0, 1);
  reel("use_highways", c.use_highways, 0, 1);
  reel("use_roads", c.use_roads, 0, 1);
  reel("use_tracks", c.use_tracks, 0, 1);
  reel("walkway_factor", c.walkway_factor, 0.5, 10);
  if (const auto v = o->find("shortest"); v != o->end() && !v->is_null()) {
    if (!v->is_boolean()) throw Refus400{"shortest : un booléen est attendu"};
    c.plus_court = v->get<bool>();
  }
  return c;
}

std::vector<Anneau> lire_polygones(const JsonTrie& j) {
  std::vector<Anneau> anneaux;
  const auto it = j.find("exclude_polygons");
  if (it == j.end() || it->is_null()) return anneaux;
  if (!it->is_array()) throw Refus400{"exclude_polygons : une liste est attendue"};
  std::size_t sommets = 0;
  for (const JsonTrie& p : *it) {
    if (!p.is_array()) throw Refus400{"exclude_polygons : chaque polygone est une liste de points"};
    sommets += p.size();
    if (sommets > kSommetsMax) throw Refus400{"exclude_polygons : au plus 100000 sommets en tout"};
    Anneau a;
    for (const JsonTrie& s : p) {
      if (!s.is_array() || s.size() != 2) throw Refus400{"exclude_polygons : un point est [longitude, latitude]"};
      const double lon = nombre(s[0], "exclude_polygons"), lat = nombre(s[1], "exclude_polygons");
      if (lat < -90 || lat > 90 || lon < -180 || lon > 180) throw Refus400{"exclude_polygons : coordonnée hors limites"};
      a.emplace_back(lon, lat);
    }
    anneaux.push_back(std::move(a));
  }
  return anneaux;
}

bool anglais(const JsonTrie& j) {
  const auto it = j.find("language");
  if (it == j.end() || it->is_null()) return false;
  if (!it->is_string()) throw Refus400{"language : un texte est attendu"};
  return it->get<std::string>().starts_with("en");
}

std::string texte_sans_voie(std::size_t n, bool en) {
  return en ? "No usable way within 5 km of point " + std::to_string(n) + "."
            : "Aucune voie praticable à moins de 5 km du point " + std::to_string(n) + ".";
}

std::string texte_dans_zone(std::size_t n, bool en) {
  return en ? "Point " + std::to_string(n) + " lies inside an area to avoid."
            : "Le point " + std::to_string(n) + " est dans une zone à éviter.";
}

// The avoided areas and the segments they leave out; a location inside one is refused.
struct Evitement {
  ZonesEvitees zones;
  Exclusions exclus;
};

Evitement preparer_evitement(const Graphe& g, const JsonTrie& j, const std::vector<Lieu>& lieux, bool en) {
  auto zones = ZonesEvitees::creer(lire_polygones(j));
  if (!zones) throw Refus400{zones.error().texte()};
  for (std::size_t i = 0; i < lieux.size(); ++i) {
    if (zones->contient(lieux[i].lat, lieux[i].lon)) throw Refus400{texte_dans_zone(i + 1, en)};
  }
  Exclusions exclus = zones->troncons_exclus(g);
  return {std::move(*zones), std::move(exclus)};
}

double arrondi(double v, double pas) { return std::round(v / pas) * pas; }

JsonTrie manoeuvre_json(const Manoeuvre& m) {
  JsonTrie j;
  j["type"] = m.type;
  j["travel_type"] = m.mode;
  j["instruction"] = m.instruction;
  j["begin_shape_index"] = m.debut;
  j["end_shape_index"] = m.fin;
  if (m.nom) j["street_names"] = JsonTrie::array({*m.nom});
  if (m.sorties) j["roundabout_exit_count"] = *m.sorties;
  j["length"] = arrondi(m.longueur_km, 1e-6);
  j["time"] = arrondi(m.duree_s, 1e-3);
  return j;
}

}  // namespace

ReponseService Service::route(std::string_view corps) {
  try {
    const JsonTrie j = lire_corps(corps);
    const bool en = anglais(j);
    const auto lieux = lire_lieux(j, 2, kLieuxMax);
    const Mode mode = lire_costing(j);
    const Couts couts = lire_couts(j, mode);
    if (const auto u = j.find("units"); u != j.end() && !u->is_null() && *u != "kilometers") {
      throw Refus400{"units : seul \"kilometers\" est reconnu"};
    }
    const Evitement evitement = preparer_evitement(graphe_, j, lieux, en);
    std::vector<PointAccroche> points;
    for (std::size_t i = 0; i < lieux.size(); ++i) {
      auto p = accrocher(graphe_, couts, lieux[i].lat, lieux[i].lon, kRayonAccrochageM, evitement.exclus);
      if (!p) throw Refus400{texte_sans_voie(i + 1, en)};
      points.push_back(*p);
    }
    auto espace = espaces_.emprunter();
    const auto debut_recherche = std::chrono::steady_clock::now();
    double recherche_ms = 0;
    JsonTrie legs = JsonTrie::array();
    double longueur = 0, duree = 0;
    bool ferry = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const auto chemin = chercher_chemin(graphe_, couts, evitement.exclus, points[i], points[i + 1], *espace);
      recherche_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut_recherche).count();
      if (!chemin) {
        throw Refus400{en ? "No route found between point " + std::to_string(i + 1) + " and point " +
                                std::to_string(i + 2) + "."
                          : "Aucun trajet trouvé entre le point " + std::to_string(i + 1) + " et le point " +
                                std::to_string(i + 2) + "."};
      }
      const Etape e = decrire_etape(graphe_, couts, *chemin, points[i], points[i + 1], en);
      JsonTrie leg;
      leg["shape"] = encoder_polyline6(e.forme);
      JsonTrie manoeuvres = JsonTrie::array();
      for (const auto& m : e.manoeuvres) manoeuvres.push_back(manoeuvre_json(m));
      leg["maneuvers"] = std::move(manoeuvres);
      leg["summary"] = {{"has_ferry", e.ferry}, {"length", arrondi(e.longueur_km, 1e-6)}, {"time", arrondi(e.duree_s, 1e-3)}};
      legs.push_back(std::move(leg));
      longueur += e.longueur_km;
      duree += e.duree_s;
      ferry = ferry || e.ferry;
    }
    JsonTrie trip;
    trip["legs"] = std::move(legs);
    trip["summary"] = {{"has_ferry", ferry}, {"length", arrondi(longueur, 1e-6)}, {"time", arrondi(duree, 1e-3)}};
    trip["units"] = "kilometers";
    trip["language"] = en ? "en-US" : "fr-FR";
    trip["status"] = 0;
    auto r = reponse({{"trip", std::move(trip)}});
    r.duree_recherche_ms = recherche_ms;
    return r;
  } catch (const Refus400& r) {
    return refus_itineraires(400, r.texte);
  }
}

ReponseService Service::isochrone(std::string_view corps) {
  try {
    const JsonTrie j = lire_corps(corps);
    const bool en = anglais(j);
    const auto lieux = lire_lieux(j, 1, 1);
    const Mode mode = lire_costing(j);
    Couts couts = lire_couts(j, mode);
    couts.plus_court = false;
    const auto contours = j.find("contours");
    if (contours == j.end() || !contours->is_array() || contours->size() != 1 || !(*contours)[0].is_object() ||
        !(*contours)[0].contains("time")) {
      throw Refus400{"contours : un seul contour {\"time\": minutes} est attendu"};
    }
    const double minutes = nombre((*contours)[0]["time"], "contours[0].time");
    if (minutes < 0 || minutes > kMinutesMax) throw Refus400{"contours : de 0 à 600 minutes"};
    if (const auto p = j.find("polygons"); p == j.end() || *p != true) {
      throw Refus400{"polygons : seul true est reconnu"};
    }
    double debruitage = 1.0, generalise = 0.0;
    if (const auto d = j.find("denoise"); d != j.end() && !d->is_null()) {
      debruitage = std::clamp(nombre(*d, "denoise"), 0.0, 1.0);
    }
    if (const auto g = j.find("generalize"); g != j.end() && !g->is_null()) {
      generalise = std::clamp(nombre(*g, "generalize"), 0.0, 10000.0);
    }
    const Evitement evitement = preparer_evitement(graphe_, j, lieux, en);
    const auto depart = accrocher(graphe_, couts, lieux[0].lat, lieux[0].lon, kRayonAccrochageM, evitement.exclus);
    if (!depart) throw Refus400{texte_sans_voie(1, en)};
    PointsAtteints points;
    const auto debut_recherche = std::chrono::steady_clock::now();
    {
      auto espace = espaces_.emprunter();
      points = points_atteints(graphe_, couts, evitement.exclus, *depart, minutes * 60, *espace);
    }
    const double recherche_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut_recherche).count();
    auto contour = contour_atteint(points, generalise, debruitage);
    if (!contour) return refus_itineraires(500, contour.error().texte());
    JsonTrie features = JsonTrie::array();
    if (*contour && minutes > 0) {
      JsonTrie f;
      f["type"] = "Feature";
      f["properties"] = {{"contour", minutes}};
      f["geometry"] = std::move(**contour);
      features.push_back(std::move(f));
    }
    auto r = reponse({{"type", "FeatureCollection"}, {"features", std::move(features)}});
    r.duree_recherche_ms = recherche_ms;
    return r;
  } catch (const Refus400& r) {
    return refus_itineraires(400, r.texte);
  }
}

ReponseService Service::traiter(std::string_view methode, std::string_view chemin, std::string_view corps) {
  try {
    if (chemin == "/status") {
      if (methode != "GET") return refus_itineraires(405, "méthode non prise en charge");
      JsonTrie j;
      j["service"] = "tembra_itineraires";
      j["graphe"] = {{"noeuds", graphe_.nb_noeuds()}, {"troncons", graphe_.nb_troncons()}};
      return reponse(j);
    }
    if (chemin == "/route" || chemin == "/isochrone") {
      if (methode != "POST") return refus_itineraires(405, "méthode non prise en charge");
      if (corps.size() > kCorpsMax) return refus_itineraires(400, "requête trop grande : au plus 16 Mio");
      return chemin == "/route" ? route(corps) : isochrone(corps);
    }
    return refus_itineraires(404, "adresse inconnue");
  } catch (const std::exception& e) {
    journal_itineraires(std::string("erreur interne : ") + e.what());
    return refus_itineraires(500, std::string("erreur interne : ") + e.what());
  }
}

Resultat<ConfigurationService> lire_configuration(const fs::path& fichier) {
  std::ifstream entree(fichier, std::ios::binary);
  if (!entree) return echec(Erreur("configuration illisible : " + fichier.string()));
  std::stringstream tampon;
  tampon << entree.rdbuf();
  const JsonTrie j = JsonTrie::parse(tampon.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return echec(Erreur("configuration illisible : pas un objet JSON"));
  ConfigurationService c;
  const auto mjolnir = j.find("mjolnir");
  if (mjolnir == j.end() || !mjolnir->is_object() || !mjolnir->contains("tile_dir") ||
      !(*mjolnir)["tile_dir"].is_string()) {
    return echec(Erreur("configuration sans mjolnir.tile_dir"));
  }
  c.dossier_tuiles = (*mjolnir)["tile_dir"].get<std::string>();
  const auto httpd = j.find("httpd");
  if (httpd == j.end() || !httpd->is_object() || !httpd->contains("service") || !(*httpd)["service"].is_object() ||
      !(*httpd)["service"].contains("listen") || !(*httpd)["service"]["listen"].is_string()) {
    return echec(Erreur("configuration sans httpd.service.listen"));
  }
  const std::string adresse = (*httpd)["service"]["listen"].get<std::string>();
  constexpr std::string_view kPrefixe = "tcp://";
  const auto deux_points = adresse.rfind(':');
  if (!adresse.starts_with(kPrefixe) || deux_points == std::string::npos || deux_points < kPrefixe.size()) {
    return echec(Erreur("adresse d'écoute illisible : " + adresse));
  }
  const std::string hote = adresse.substr(kPrefixe.size(), deux_points - kPrefixe.size());
  in_addr a{};
  if (::inet_pton(AF_INET, hote.c_str(), &a) != 1 || (ntohl(a.s_addr) >> 24) != 127) {
    return echec(Erreur("adresse d'écoute refusée : seule une adresse de bouclage (127.0.0.0/8) est permise"));
  }
  unsigned port = 0;
  const std::string_view texte_port(adresse.data() + deux_points + 1, adresse.size() - deux_points - 1);
  const auto [fin, ec] = std::from_chars(texte_port.data(), texte_port.data() + texte_port.size(), port);
  if (ec != std::errc() || fin != texte_port.data() + texte_port.size() || port == 0 || port > 65535) {
    return echec(Erreur("port d'écoute illisible : " + adresse));
  }
  c.adresse = ntohl(a.s_addr);
  c.port = static_cast<std::uint16_t>(port);
  return c;
}

}  // namespace kavelo::itineraires
