#include "graphe/construction.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/sparse_file_array.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/visitor.hpp>
#include <unordered_map>

#include "fichier_atomique.hpp"
#include "graphe/profils.hpp"

namespace kavelo::itineraires {

namespace fs = std::filesystem;

namespace {

bool dit_non(const char* v) { return v != nullptr && std::string_view(v) == "no"; }
bool dit_oui(const char* v) {
  if (v == nullptr) return false;
  const std::string_view s(v);
  return s == "yes" || s == "designated" || s == "permissive" || s == "destination";
}

// The first of the tags present, from the most specific: whether it says no.
bool refuse_par(const osmium::TagList& tags, std::initializer_list<const char*> cles) {
  for (const char* cle : cles) {
    if (const char* v = tags[cle]) return dit_non(v);
  }
  return false;
}

// A `maxspeed` that reads as a number of km/h, or "<n> mph".
std::optional<double> lire_vitesse(const char* v) {
  if (v == nullptr) return std::nullopt;
  std::string_view s(v);
  double n = 0;
  const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || !(n > 0)) return std::nullopt;
  std::string_view reste(fin, static_cast<std::size_t>(s.data() + s.size() - fin));
  while (reste.starts_with(' ')) reste.remove_prefix(1);
  if (reste.empty()) return n;
  if (reste == "mph") return n * 1.609344;
  return std::nullopt;
}

// One-way of a way for a vehicle: 1 forward only, -1 backward only, 0 both.
int sens_unique(const char* v, bool implicite) {
  if (v == nullptr) return implicite ? 1 : 0;
  const std::string_view s(v);
  if (s == "yes" || s == "1" || s == "true") return 1;
  if (s == "-1") return -1;
  if (s == "no" || s == "0" || s == "false") return 0;
  return implicite ? 1 : 0;
}

std::uint16_t drapeaux_sens(int sens, std::uint16_t avant, std::uint16_t arriere) {
  if (sens > 0) return avant;
  if (sens < 0) return arriere;
  return static_cast<std::uint16_t>(avant | arriere);
}

struct VoieLue {
  Classe classe;
  std::uint16_t drapeaux;
  std::uint8_t vitesse;
  std::string nom;
  std::vector<std::uint64_t> ids;
  std::vector<PointGraphe> points;
};

// What a way gives the graph, when a costing can use it.
std::optional<VoieLue> lire_voie(const osmium::Way& w) {
  const osmium::TagList& tags = w.tags();
  VoieLue v{};
  const char* highway = tags["highway"];
  const char* route = tags["route"];
  const bool ferry = route != nullptr && std::string_view(route) == "ferry";
  if (ferry) {
    v.classe = Classe::ferry;
  } else if (highway == nullptr || !classe_de_highway(highway, v.classe)) {
    return std::nullopt;
  }
  const Classe c = v.classe;
  const bool autoroute = c == Classe::autoroute || c == Classe::bretelle_autoroute;
  const bool acces_non = dit_non(tags["access"]);

  // On foot: everything but motorways, unless foot or access says no.
  bool pied = !autoroute;
  if (const char* f = tags["foot"]) {
    if (dit_non(f)) pied = false;
  } else if (acces_non) {
    pied = false;
  }
  if (!ferry && autoroute) pied = false;

  // By bicycle: likewise, without footways, pedestrian ways and steps, nor
  // trunks, unless the way allows bicycles.
  const char* b = tags["bicycle"];
  bool velo = !autoroute;
  if (c == Classe::trottoir || c == Classe::pietonne || c == Classe::escalier) {
    velo = b != nullptr && (std::string_view(b) == "yes" || std::string_view(b) == "designated");
  } else if (c == Classe::voie_rapide || c == Classe::bretelle_voie_rapide) {
    velo = dit_oui(b);
  }
  if (b != nullptr) {
    if (dit_non(b)) velo = false;
  } else if (refuse_par(tags, {"vehicle", "access"})) {
    velo = false;
  }

  // By car: the road classes, unless the most specific access tag says no.
  bool voiture = ferry || !(c == Classe::trottoir || c == Classe::sentier || c == Classe::cyclable ||
                            c == Classe::pietonne || c == Classe::escalier || c == Classe::cavaliere);
  if (refuse_par(tags, {"motorcar", "motor_vehicle", "vehicle", "access"})) voiture = false;

  const char* jonction = tags["junction"];
  const bool rond_point = jonction != nullptr && std::string_view(jonction) == "roundabout";
  const int sens = sens_unique(tags["oneway"], rond_point || c == Classe::autoroute);
  int sens_velo = sens;
  if (const char* ov = tags["oneway:bicycle"]) sens_velo = sens_unique(ov, false);

  v.drapeaux = 0;
  if (voiture) v.drapeaux |= drapeaux_sens(sens, kVoitureAvant, kVoitureArriere);
  if (pied) v.drapeaux |= kPied;
  if (velo) v.drapeaux |= drapeaux_sens(sens_velo, kVeloAvant, kVeloArriere);
  if (v.drapeaux == 0) return std::nullopt;
  if (ferry) v.drapeaux |= kFerry;
  if (rond_point) v.drapeaux |= kRondPoint;
  if (const char* p = tags["bridge"]; p != nullptr && std::string_view(p) != "no") v.drapeaux |= kPont;
  if (const char* n = tags["name"]; n != nullptr && *n != '\0') {
    v.nom = n;
  } else if (const char* r = tags["ref"]; r != nullptr && *r != '\0') {
    v.nom = r;
    v.drapeaux |= kNomReference;
  }
  double vitesse = vitesse_classe_kmh(c);
  if (!ferry) {
    if (auto lue = lire_vitesse(tags["maxspeed"])) vitesse = *lue;
  }
  v.vitesse = static_cast<std::uint8_t>(std::clamp(std::lround(vitesse), 1L, 250L));
  return v;
}

class Collecteur : public osmium::handler::Handler {
 public:
  std::vector<VoieLue> voies;

  void way(const osmium::Way& w) {
    auto v = lire_voie(w);
    if (!v) return;
    // A node whose location is unknown cuts the way: each run of known nodes
    // stands on its own.
    VoieLue morceau = *v;
    auto finir = [&] {
      if (morceau.ids.size() >= 2) voies.push_back(morceau);
      morceau.ids.clear();
      morceau.points.clear();
    };
    for (const auto& ref : w.nodes()) {
      const osmium::Location l = ref.location();
      if (!l.valid()) {
        finir();
        continue;
      }
      const auto id = static_cast<std::uint64_t>(ref.ref());
      if (!morceau.ids.empty() && morceau.ids.back() == id) continue;
      morceau.ids.push_back(id);
      morceau.points.push_back({l.y(), l.x()});
    }
    finir();
  }
};

std::uint64_t morton(const PointGraphe& p) {
  const auto x = static_cast<std::uint32_t>(static_cast<std::int64_t>(p.lon_e7) + 1'800'000'000) >> 8;
  const auto y = static_cast<std::uint32_t>(static_cast<std::int64_t>(p.lat_e7) + 900'000'000) >> 8;
  std::uint64_t m = 0;
  for (int i = 0; i < 32; ++i) {
    m |= (static_cast<std::uint64_t>((x >> i) & 1u) << (2 * i)) |
         (static_cast<std::uint64_t>((y >> i) & 1u) << (2 * i + 1));
  }
  return m;
}

DonneesGraphe assembler(std::vector<VoieLue>& voies) {
  // Junctions: the nodes shared by two ways (or twice by one) and the ends.
  std::vector<std::uint64_t> tous;
  for (const auto& v : voies) tous.insert(tous.end(), v.ids.begin(), v.ids.end());
  std::sort(tous.begin(), tous.end());
  std::vector<std::uint64_t> jonctions;
  for (std::size_t i = 0; i + 1 < tous.size(); ++i) {
    if (tous[i] == tous[i + 1] && (jonctions.empty() || jonctions.back() != tous[i])) jonctions.push_back(tous[i]);
  }
  for (const auto& v : voies) {
    jonctions.push_back(v.ids.front());
    jonctions.push_back(v.ids.back());
  }
  std::sort(jonctions.begin(), jonctions.end());
  jonctions.erase(std::unique(jonctions.begin(), jonctions.end()), jonctions.end());
  tous.clear();
  tous.shrink_to_fit();
  auto indice = [&](std::uint64_t id) -> std::optional<std::uint32_t> {
    const auto it = std::lower_bound(jonctions.begin(), jonctions.end(), id);
    if (it == jonctions.end() || *it != id) return std::nullopt;
    return static_cast<std::uint32_t>(it - jonctions.begin());
  };

  DonneesGraphe d;
  d.noeuds.resize(jonctions.size());
  std::unordered_map<std::string, std::uint32_t> noms;
  d.noms.push_back('\0');  // offset 0 stays for the unnamed
  for (auto& v : voies) {
    std::uint32_t nom_debut = 0;
    if (!v.nom.empty()) {
      const auto [it, nouveau] = noms.try_emplace(v.nom, static_cast<std::uint32_t>(d.noms.size()));
      if (nouveau) d.noms += v.nom;
      nom_debut = it->second;
    }
    std::size_t debut = 0;
    for (std::size_t k = 1; k < v.ids.size(); ++k) {
      const auto j = indice(v.ids[k]);
      if (!j) continue;
      const std::uint32_t a = *indice(v.ids[debut]);
      d.noeuds[a] = v.points[debut];
      d.noeuds[*j] = v.points[k];
      Troncon t{};
      t.a = a;
      t.b = *j;
      t.forme_debut = static_cast<std::uint32_t>(d.points.size());
      t.forme_nombre = static_cast<std::uint32_t>(k - debut + 1);
      double longueur = 0;
      for (std::size_t p = debut; p <= k; ++p) {
        d.points.push_back(v.points[p]);
        if (p > debut) {
          longueur += distance_m(degres(v.points[p - 1].lat_e7), degres(v.points[p - 1].lon_e7),
                                 degres(v.points[p].lat_e7), degres(v.points[p].lon_e7));
        }
      }
      t.longueur_m = static_cast<float>(longueur);
      t.nom_debut = nom_debut;
      t.nom_longueur = static_cast<std::uint16_t>(std::min<std::size_t>(v.nom.size(), 65535));
      t.drapeaux = v.drapeaux;
      t.classe = static_cast<std::uint8_t>(v.classe);
      t.vitesse_kmh = v.vitesse;
      if (!(t.a == t.b && t.forme_nombre <= 2)) d.troncons.push_back(t);
      debut = k;
    }
    v = VoieLue{};
  }
  // Junctions near each other near each other in the file, for the searches' caches.
  std::vector<std::uint32_t> ordre(d.noeuds.size());
  for (std::uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::vector<std::uint64_t> cles(d.noeuds.size());
  for (std::size_t i = 0; i < cles.size(); ++i) cles[i] = morton(d.noeuds[i]);
  std::sort(ordre.begin(), ordre.end(), [&](std::uint32_t x, std::uint32_t y) { return cles[x] < cles[y]; });
  std::vector<std::uint32_t> nouveau(ordre.size());
  std::vector<PointGraphe> noeuds(ordre.size());
  for (std::uint32_t i = 0; i < ordre.size(); ++i) {
    nouveau[ordre[i]] = i;
    noeuds[i] = d.noeuds[ordre[i]];
  }
  d.noeuds = std::move(noeuds);
  for (auto& t : d.troncons) {
    t.a = nouveau[t.a];
    t.b = nouveau[t.b];
  }
  return d;
}

}  // namespace

Resultat<DonneesGraphe> lire_extrait(const fs::path& extrait) {
  std::error_code ec;
  if (!fs::is_regular_file(extrait, ec)) return echec(Erreur("extrait introuvable : " + extrait.string()));
  try {
    using Index = osmium::index::map::SparseFileArray<osmium::unsigned_object_id_type, osmium::Location>;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> fichier_index(std::tmpfile(), std::fclose);
    if (!fichier_index) return echec(Erreur("index des nœuds impossible à créer"));
    Index index(::fileno(fichier_index.get()));
    osmium::handler::NodeLocationsForWays<Index> emplacements(index);
    emplacements.ignore_errors();
    Collecteur collecteur;
    osmium::io::Reader lecteur(osmium::io::File(extrait.string()),
                               osmium::osm_entity_bits::node | osmium::osm_entity_bits::way);
    osmium::apply(lecteur, emplacements, collecteur);
    lecteur.close();
    if (collecteur.voies.empty()) {
      return echec(Erreur("aucune voie praticable dans " + extrait.string()));
    }
    DonneesGraphe d = assembler(collecteur.voies);
    if (d.troncons.empty()) return echec(Erreur("aucune voie praticable dans " + extrait.string()));
    return d;
  } catch (const std::exception& e) {
    return echec(Erreur(std::string("extrait illisible : ") + e.what()));
  }
}

Resultat<BilanConstruction> construire_graphe(const fs::path& extrait, const fs::path& dossier) {
  const auto debut = std::chrono::steady_clock::now();
  DonneesGraphe d;
  KAVELO_LIRE(d, lire_extrait(extrait));
  std::error_code ec;
  fs::create_directories(dossier, ec);
  if (ec) return echec(Erreur::systeme(ec).contexte("création de " + dossier.string()));
  KAVELO_ESSAYER(ecrire_graphe(dossier / std::string(kNomFichierGraphe), d));
  // The packaged configuration beside the folder, never overwritten.
  const fs::path configuration = dossier.parent_path() / "valhalla.json";
  if (!fs::exists(configuration, ec)) {
    const std::string texte =
        "{\n  \"itineraires\": {\n    \"format\": " + std::to_string(kVersionGraphe) +
        ",\n    \"graphe\": \"" + std::string(kNomFichierGraphe) + "\"\n  }\n}\n";
    KAVELO_ESSAYER(ecrire_fichier_atomique(configuration, texte));
  }
  BilanConstruction b;
  b.noeuds = static_cast<std::uint32_t>(d.noeuds.size());
  b.troncons = static_cast<std::uint32_t>(d.troncons.size());
  b.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  rusage u{};
  if (::getrusage(RUSAGE_SELF, &u) == 0) b.memoire_max_octets = static_cast<std::uint64_t>(u.ru_maxrss) * 1024;
  return b;
}

std::string texte_bilan(const BilanConstruction& b) {
  char texte[160];
  std::snprintf(texte, sizeof texte, "graphe construit : %u nœuds, %u tronçons, %.2f s, mémoire max %.1f Mio",
                b.noeuds, b.troncons, b.secondes, static_cast<double>(b.memoire_max_octets) / (1024.0 * 1024.0));
  return texte;
}

}  // namespace kavelo::itineraires
