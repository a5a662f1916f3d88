#include "partage_radio/carte_radio.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "nombres.hpp"
#include "poste_radio/journal_poste.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::partage_radio {

namespace {

using kavelo::radio::PointGeo;
using poste_radio::tronquer_caracteres_poste;

constexpr std::array<std::string_view, 19> kMotsPoint = {
    "autre",      "eau",     "abri",      "danger",       "cache",   "rendez-vous", "soins",
    "ressource",  "obstacle", "observation", "passage",    "accident", "barrage",   "incendie",
    "inondation", "hostile", "carburant", "hors-service", "detruit"};
constexpr std::array<std::string_view, 8> kMotsZone = {"autre",      "repli",      "danger",
                                                       "chasse",     "peche",      "cueillette",
                                                       "ressources", "contaminee"};
constexpr std::array<std::string_view, 4> kMotsProfil = {"pied", "velo", "voiture", "hors-piste"};

template <std::size_t N>
std::uint8_t code_mot(const std::array<std::string_view, N>& mots, std::string_view mot) {
  for (std::size_t i = 0; i < N; ++i) {
    if (mots[i] == mot) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

// Attribute words after trimming; the words of code 0 and any other give 0.
std::uint8_t code_attribut(std::string_view mot, std::initializer_list<std::string_view> mots) {
  mot = rogner_blancs(mot);
  std::uint8_t code = 1;
  for (const auto m : mots) {
    if (m == mot) return code;
    ++code;
  }
  return 0;
}

Refus hors_limites(double latitude, double longitude) {
  const std::string point = texte_reel(latitude) + ", " + texte_reel(longitude);
  return {"Coordonnées hors limites : " + point, "Coordinates out of range: " + point};
}

Resultat<std::string> nom_partage(std::string_view nom) {
  const auto n = rogner_blancs(nom);
  if (n.empty()) return echec(Erreur(Refus{"Donnez un nom au point ou à la zone.", "Give the point or the area a name."}));
  return tronquer_caracteres_poste(n, kMaxNomObjet);
}

// One position of a GeoJSON list: an array whose first two members are numbers.
Resultat<std::pair<double, double>> position_geojson(const Json& v) {
  if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) {
    return echec(Erreur("coordonnée invalide : " + v.dump()));
  }
  return std::pair{v[0].get<double>(), v[1].get<double>()};
}

Resultat<std::vector<std::pair<double, double>>> positions_geojson(const Json& liste) {
  if (!liste.is_array()) return echec(Erreur("liste de coordonnées attendue"));
  std::vector<std::pair<double, double>> p;
  p.reserve(liste.size());
  for (const auto& v : liste) {
    std::pair<double, double> un;
    KAVELO_LIRE(un, position_geojson(v));
    p.push_back(un);
  }
  return p;
}

// (longitude, latitude): longitudes scaled by the cosine of a's latitude,
// computed once per segment by the caller.
double echelle_segment(const std::pair<double, double>& a) { return std::cos(a.second * 3.14159265358979323846 / 180.0); }

// The square of p's distance to the segment a–b: its root, taken only when
// needed, is the distance.
double carre_distance_segment(const std::pair<double, double>& p, const std::pair<double, double>& a,
                              const std::pair<double, double>& b, double echelle) {
  const double dlat = b.second - a.second;
  const double dlon = (b.first - a.first) * echelle;
  const double plat = p.second - a.second;
  const double plon = (p.first - a.first) * echelle;
  const double longueur = dlat * dlat + dlon * dlon;
  double u = longueur == 0 ? 0 : (plat * dlat + plon * dlon) / longueur;
  u = std::clamp(u, 0.0, 1.0);
  const double x = plat - u * dlat;
  const double y = plon - u * dlon;
  return x * x + y * y;
}

Resultat<TrajetObjet> corps_trajet(std::string_view nom,
                                   const std::vector<std::pair<double, double>>& points_lon_lat,
                                   const std::vector<std::string>& profils) {
  if (points_lon_lat.size() > kMaxPointsPartages) {
    return echec(Erreur(Refus{"Trop de points de passage pour la radio : 25 au plus.",
                              "Too many waypoints for the radio: 25 at most."}));
  }
  if (points_lon_lat.size() < 2) {
    return echec(Erreur(Refus{"Un trajet partagé compte de 2 à 25 points de passage.",
                              "A shared route has 2 to 25 waypoints."}));
  }
  if (profils.size() + 1 != points_lon_lat.size()) return echec(Erreur("Il faut un profil par tronçon."));
  TrajetObjet t;
  for (const auto& mot : profils) {
    std::uint8_t code = 0;
    KAVELO_LIRE(code, coder_profil(mot));
    t.profils.push_back(code);
  }
  for (const auto& [lon, lat] : points_lon_lat) {
    PointGeo p;
    KAVELO_LIRE(p, position_partagee(lat, lon));
    t.points.push_back(p);
  }
  KAVELO_LIRE(t.nom, nom_partage(nom));
  return t;
}

std::vector<std::pair<double, double>> anneau_simplifie(std::vector<std::pair<double, double>> anneau);

Resultat<std::vector<std::pair<double, double>>> anneau_zone(const Json& coordonnees) {
  if (!coordonnees.is_array() || coordonnees.empty() || !coordonnees[0].is_array()) {
    return echec(Erreur("liste de coordonnées attendue"));
  }
  std::vector<std::pair<double, double>> anneau;
  KAVELO_LIRE(anneau, positions_geojson(coordonnees[0]));
  return anneau_simplifie(std::move(anneau));
}

std::vector<std::pair<double, double>> anneau_simplifie(std::vector<std::pair<double, double>> anneau) {
  if (anneau.size() >= 2 && anneau.back() == anneau.front()) anneau.pop_back();
  const std::size_t n = anneau.size();
  if (n <= kMaxSommetsElement) return anneau;
  auto ferme = anneau;
  ferme.push_back(anneau.front());
  auto simple = simplifier_ligne(ferme, kMaxSommetsElement + 1);
  if (simple.size() > 3) {
    simple.pop_back();
    return simple;
  }
  std::vector<std::pair<double, double>> pris;
  const double q = static_cast<double>(n) / static_cast<double>(kMaxSommetsElement);
  for (std::size_t k = 0; k < kMaxSommetsElement; ++k) {
    pris.push_back(anneau[static_cast<std::size_t>(std::floor(static_cast<double>(k) * q))]);
  }
  return pris;
}

// A tree of a hundred thousand small arrays costs more than the rest of the
// sharing. Anything not plainly written (escapes, other members, a repeated
// one, other nesting, numbers the grammar or the range refuses) gives
// nothing, and the whole reading says what is wrong with it.
class LecteurGeometrieSimple {
 public:
  explicit LecteurGeometrieSimple(std::string_view texte) : t_(texte) {}

  std::optional<GeometrieSimple> lire() {
    GeometrieSimple g;
    bool type_lu = false, coordonnees_lues = false;
    int niveau = 0;
    if (!lit('{')) return std::nullopt;
    do {
      const auto cle = texte();
      if (!cle || !lit(':')) return std::nullopt;
      if (*cle == "type" && !type_lu) {
        const auto v = texte();
        if (!v) return std::nullopt;
        g.type = *v;
        type_lu = true;
      } else if (*cle == "coordinates" && !coordonnees_lues) {
        if (!coordonnees(g.positions, niveau)) return std::nullopt;
        coordonnees_lues = true;
      } else {
        return std::nullopt;
      }
    } while (lit(','));
    if (!lit('}') || !type_lu || !coordonnees_lues) return std::nullopt;
    blancs();
    if (i_ != t_.size()) return std::nullopt;
    if ((g.type == "Polygon" && niveau == 3) || (g.type == "LineString" && niveau == 2)) return g;
    return std::nullopt;
  }

 private:
  std::string_view t_;
  std::size_t i_ = 0;

  void blancs() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  bool lit(char c) {
    blancs();
    if (i_ == t_.size() || t_[i_] != c) return false;
    ++i_;
    return true;
  }
  bool devant(char c) {
    blancs();
    return i_ < t_.size() && t_[i_] == c;
  }
  // Printable ASCII without escapes only.
  std::optional<std::string_view> texte() {
    if (!lit('"')) return std::nullopt;
    const std::size_t debut = i_;
    while (i_ < t_.size() && t_[i_] != '"') {
      const auto c = static_cast<unsigned char>(t_[i_]);
      if (c == '\\' || c < 0x20 || c >= 0x80) return std::nullopt;
      ++i_;
    }
    if (i_ == t_.size()) return std::nullopt;
    return t_.substr(debut, i_++ - debut);
  }
  bool chiffres() {
    const std::size_t debut = i_;
    while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
    return i_ > debut;
  }
  // JSON's number grammar, then the nearest double, as the whole reading
  // gives it: an integer converted from its exact value (so "-0" is 0).
  bool reel_json(double& v) {
    blancs();
    const std::size_t debut = i_;
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    if (i_ < t_.size() && t_[i_] == '0') {
      ++i_;
    } else if (!chiffres()) {
      return false;
    }
    bool entier = true;
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (!chiffres()) return false;
      entier = false;
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (!chiffres()) return false;
      entier = false;
    }
    const char* fin = t_.data() + i_;
    const auto [p, ec] = std::from_chars(t_.data() + debut, fin, v);
    if (ec != std::errc{} || p != fin) return false;
    if (entier && v == 0) v = 0;
    return true;
  }
  // `[[a, b], …]`, at least one position.
  bool positions(std::vector<std::pair<double, double>>& sortie) {
    if (!lit('[')) return false;
    do {
      double a = 0, b = 0;
      if (!lit('[') || !reel_json(a) || !lit(',') || !reel_json(b) || !lit(']')) return false;
      sortie.emplace_back(a, b);
    } while (lit(','));
    return lit(']');
  }
  // A line's positions (level 2) or a polygon's single ring (level 3).
  bool coordonnees(std::vector<std::pair<double, double>>& sortie, int& niveau) {
    const std::size_t debut = (blancs(), i_);
    if (!lit('[') || !lit('[')) return false;
    const bool anneau = devant('[');
    i_ = debut;
    if (!anneau) {
      niveau = 2;
      return positions(sortie);
    }
    niveau = 3;
    return lit('[') && positions(sortie) && lit(']');
  }
};

Resultat<Json> lire_json_entier(std::string_view texte, const char* contexte) {
  try {
    return Json::parse(texte);
  } catch (const std::exception& e) {
    return echec(Erreur(e.what()).contexte(contexte));
  }
}

}  // namespace

Resultat<InfosSpotSaisie> lire_infos_spot(const Json& json) {
  if (!json.is_object()) return echec(Erreur("infos : objet attendu"));
  InfosSpotSaisie i;
  const auto texte = [&](const char* cle, std::string& champ) -> Resultat<void> {
    const auto v = json.find(cle);
    if (v == json.end()) return {};
    if (!v->is_string()) return echec(Erreur(std::string("infos.") + cle + " : texte attendu"));
    champ = v->get<std::string>();
    return {};
  };
  KAVELO_ESSAYER(texte("etat", i.etat));
  KAVELO_ESSAYER(texte("gravite", i.gravite));
  KAVELO_ESSAYER(texte("fiabilite", i.fiabilite));
  KAVELO_ESSAYER(texte("acces", i.acces));
  KAVELO_ESSAYER(texte("quantite", i.quantite));
  KAVELO_ESSAYER(texte("horaires", i.horaires));
  KAVELO_ESSAYER(texte("contact", i.contact));
  if (const auto a = json.find("attributs"); a != json.end()) {
    if (!a->is_array()) return echec(Erreur("infos.attributs : liste de textes attendue"));
    for (const auto& v : *a) {
      if (!v.is_string()) return echec(Erreur("infos.attributs : liste de textes attendue"));
      i.attributs.push_back(v.get<std::string>());
    }
  }
  return i;
}

std::optional<GeometrieSimple> lire_geometrie_simple(std::string_view texte) {
  return LecteurGeometrieSimple(texte).lire();
}

std::uint8_t code_categorie_point(std::string_view mot) { return code_mot(kMotsPoint, mot); }
std::uint8_t code_categorie_zone(std::string_view mot) { return code_mot(kMotsZone, mot); }

Resultat<std::uint8_t> coder_profil(std::string_view mot) {
  for (std::size_t i = 0; i < kMotsProfil.size(); ++i) {
    if (kMotsProfil[i] == mot) return static_cast<std::uint8_t>(i);
  }
  return echec(Erreur("profil inconnu : " + std::string(mot)));
}

std::uint32_t minutes_radio(std::uint64_t maintenant_ms) {
  const std::uint64_t m = maintenant_ms / 60'000;
  return m > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<std::uint32_t>(m);
}

Resultat<kavelo::radio::PointGeo> position_partagee(double latitude, double longitude) {
  if (!(std::abs(latitude) <= 90) || !(std::abs(longitude) <= 180)) {
    return echec(Erreur(hors_limites(latitude, longitude)));
  }
  return PointGeo{kavelo::radio::coordonnee_radio(latitude), kavelo::radio::coordonnee_radio(longitude)};
}

std::vector<std::pair<double, double>> simplifier_ligne(const std::vector<std::pair<double, double>>& points,
                                                        std::size_t maximum) {
  if (points.size() <= maximum) return points;
  // The split tree does not depend on the tolerance, only where splitting
  // stops. A point is kept under a tolerance below its distance capped by its
  // ancestors', so the splits are taken largest first: once `maximum - 1`
  // are known, the tolerance of the growing series that keeps at most
  // `maximum` points is fixed, and the deep, many small splits (a noisy line
  // splits very unevenly there) are never made.
  const double infini = std::numeric_limits<double>::infinity();
  struct Segment {
    std::size_t a, b, indice;
    double garde;
  };
  const auto mesurer = [&](std::size_t a, std::size_t b, double plafond) -> std::optional<Segment> {
    double plus_loin = -1;
    std::size_t indice = a;
    const double echelle = echelle_segment(points[a]);
    // The farthest, the first of equals: a root only where the square grows,
    // since a root never falls as its square grows.
    double plus_grand_carre = -infini;
    for (std::size_t i = a + 1; i < b; ++i) {
      const double carre = carre_distance_segment(points[i], points[a], points[b], echelle);
      if (!(carre > plus_grand_carre)) continue;
      plus_grand_carre = carre;
      const double d = std::sqrt(carre);
      if (d > plus_loin) {
        plus_loin = d;
        indice = i;
      }
    }
    if (indice == a) return std::nullopt;
    return Segment{a, b, indice, std::min(plus_loin, plafond)};
  };
  const auto moindre = [](const Segment& x, const Segment& y) { return x.garde < y.garde; };
  std::vector<Segment> tas;
  std::vector<std::pair<std::size_t, double>> pris;  // split point and its tolerance, largest first
  if (auto s = mesurer(0, points.size() - 1, infini)) tas.push_back(*s);
  while (!tas.empty() && pris.size() + 1 < maximum) {
    std::pop_heap(tas.begin(), tas.end(), moindre);
    const Segment s = tas.back();
    tas.pop_back();
    pris.emplace_back(s.indice, s.garde);
    for (const auto& [a, b] : {std::pair{s.a, s.indice}, std::pair{s.indice, s.b}}) {
      if (auto enfant = mesurer(a, b, s.garde)) {
        tas.push_back(*enfant);
        std::push_heap(tas.begin(), tas.end(), moindre);
      }
    }
  }
  // Kept at tolerance t: both ends and the splits above t; at most
  // `maximum` once t reaches the `maximum - 1`-th largest split.
  const double limite = pris.size() + 1 < maximum ? 0.0 : pris.back().second;
  double tolerance = 0.00001;
  while (tolerance < limite) tolerance *= 1.5;
  std::vector<bool> garde(points.size(), false);
  garde.front() = garde.back() = true;
  for (const auto& [i, seuil] : pris) {
    if (seuil > tolerance) garde[i] = true;
  }
  std::vector<std::pair<double, double>> gardes;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (garde[i]) gardes.push_back(points[i]);
  }
  return gardes;
}

Resultat<PointObjet> corps_point_radio(std::string_view nom, std::string_view note,
                                       std::string_view categorie, double latitude, double longitude,
                                       const std::optional<InfosSpotSaisie>& infos,
                                       std::uint64_t maintenant_ms) {
  PointObjet p;
  p.categorie = code_categorie_point(categorie);
  PointGeo position;
  KAVELO_LIRE(position, position_partagee(latitude, longitude));
  p.latitude = position.latitude;
  p.longitude = position.longitude;
  KAVELO_LIRE(p.nom, nom_partage(nom));
  p.note = tronquer_caracteres_poste(rogner_blancs(note), kMaxNoteObjet);
  p.signale_le_min = minutes_radio(maintenant_ms);
  if (infos) {
    p.infos.etat = code_attribut(infos->etat, {"partiel", "incertain", "resolu"});
    p.infos.gravite = code_attribut(infos->gravite, {"moderee", "elevee", "critique"});
    p.infos.fiabilite = code_attribut(infos->fiabilite, {"rapporte", "incertain"});
    p.infos.acces = code_attribut(infos->acces, {"pied", "velo", "voiture", "bloque"});
    p.infos.quantite = tronquer_caracteres_poste(rogner_blancs(infos->quantite), kMaxTexteSpot);
    p.infos.horaires = tronquer_caracteres_poste(rogner_blancs(infos->horaires), kMaxTexteSpot);
    p.infos.contact = tronquer_caracteres_poste(rogner_blancs(infos->contact), kMaxTexteSpot);
    for (const auto& a : infos->attributs) {
      const auto t = rogner_blancs(a);
      if (t.empty()) continue;
      if (p.infos.attributs.size() == kMaxAttributs) break;
      p.infos.attributs.push_back(tronquer_caracteres_poste(t, kMaxAttribut));
    }
  }
  return p;
}

Resultat<ZoneObjet> corps_zone_radio(std::string_view nom, std::string_view categorie,
                                     const std::vector<std::pair<double, double>>& sommets) {
  if (sommets.size() < 3 || sommets.size() > kMaxSommetsPartages) {
    return echec(Erreur(Refus{"Une zone partagée compte de 3 à 200 sommets.", "A shared area has 3 to 200 corners."}));
  }
  ZoneObjet z;
  z.categorie = code_categorie_zone(categorie);
  for (const auto& [lat, lon] : sommets) {
    PointGeo p;
    KAVELO_LIRE(p, position_partagee(lat, lon));
    z.sommets.push_back(p);
  }
  KAVELO_LIRE(z.nom, nom_partage(nom));
  return z;
}

Resultat<ElementConverti> convertir_element_carte(const ElementCarte& element, std::uint64_t maintenant_ms) {
  ElementConverti c;
  // An unusable link is no error: the element is then shared anew.
  if (auto cle = lire_cle_objet_radio(element.objet_radio); cle) c.remplace = *cle;
  std::string type;
  Json coordonnees;
  auto simple = lire_geometrie_simple(element.geometrie);
  if (simple && (simple->type == "Polygon" || !element.trajet)) {
    type = simple->type;
  } else {
    simple.reset();
    Json geometrie;
    KAVELO_LIRE(geometrie, lire_json_entier(element.geometrie, "géométrie illisible"));
    if (geometrie.is_object()) {
      if (const auto t = geometrie.find("type"); t != geometrie.end() && t->is_string()) type = t->get<std::string>();
    }
    if (geometrie.is_object() && geometrie.contains("coordinates")) coordonnees = geometrie["coordinates"];
  }
  if (type == "Point") {
    std::pair<double, double> lon_lat;
    KAVELO_LIRE(lon_lat, position_geojson(coordonnees));
    std::optional<InfosSpotSaisie> infos;
    if (element.infos && !rogner_blancs(*element.infos).empty()) {
      // Details that do not read leave a point without details.
      try {
        if (auto lu = lire_infos_spot(Json::parse(*element.infos))) infos = std::move(*lu);
      } catch (const std::exception&) {
      }
    }
    PointObjet p;
    KAVELO_LIRE(p, corps_point_radio(element.nom, element.notes, element.categorie, lon_lat.second,
                                     lon_lat.first, infos, maintenant_ms));
    c.corps = std::move(p);
    return c;
  }
  if (type == "Polygon") {
    std::vector<std::pair<double, double>> anneau;
    if (simple) {
      anneau = anneau_simplifie(std::move(simple->positions));
    } else {
      KAVELO_LIRE(anneau, anneau_zone(coordonnees));
    }
    std::vector<std::pair<double, double>> sommets;
    for (const auto& [lon, lat] : anneau) sommets.emplace_back(lat, lon);
    ZoneObjet z;
    KAVELO_LIRE(z, corps_zone_radio(element.nom, element.categorie, sommets));
    c.corps = std::move(z);
    return c;
  }
  if (type == "LineString") {
    std::vector<std::pair<double, double>> points;
    std::vector<std::string> profils;
    if (!element.trajet) {
      if (simple) {
        points = std::move(simple->positions);
      } else {
        KAVELO_LIRE(points, positions_geojson(coordonnees));
      }
      points = simplifier_ligne(points, kMaxPointsPartages);
      if (!points.empty()) profils.assign(points.size() - 1, "hors-piste");
    } else {
      Json trajet;
      KAVELO_LIRE(trajet, lire_json_entier(*element.trajet, "trajet illisible"));
      const auto illisible = [](const char* pourquoi) { return echec(Erreur(pourquoi).contexte("trajet illisible")); };
      if (!trajet.is_object() || !trajet.contains("points") || !trajet.contains("profils")) {
        return illisible("`points` et `profils` attendus");
      }
      if (!trajet["points"].is_array() || !trajet["profils"].is_array()) return illisible("listes attendues");
      for (const auto& p : trajet["points"]) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
          return illisible("point de passage : deux nombres attendus");
        }
        points.emplace_back(p[0].get<double>(), p[1].get<double>());
      }
      for (const auto& m : trajet["profils"]) {
        if (!m.is_string()) return illisible("profil : texte attendu");
        profils.push_back(m.get<std::string>());
      }
    }
    TrajetObjet t;
    KAVELO_LIRE(t, corps_trajet(element.nom, points, profils));
    c.corps = std::move(t);
    return c;
  }
  return echec(Erreur(Refus{"Cet élément ne peut pas être partagé : géométrie " + type + ".",
                            "This item cannot be shared: " + type + " geometry."}));
}

}  // namespace kavelo::moteur::partage_radio
