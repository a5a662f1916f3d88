#include "gpx/ecriture_gpx.hpp"

#include "casse_unicode.hpp"
#include "nombres.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::gpx {

namespace {

constexpr std::string_view kEspaceGpx = "http://www.topografix.com/GPX/1/1";

bool blanc_seul(std::string_view texte) { return rogner_blancs(texte).empty(); }

// The lines that describe an element: its attributes, then its notes.
std::string description_element(const ElementCarte& e) {
  static constexpr std::pair<std::string_view, std::string_view> kCles[] = {
      {"etat", "État"},      {"gravite", "Gravité"},   {"fiabilite", "Fiabilité"},
      {"acces", "Accès"},    {"quantite", "Capacité"}, {"horaires", "Horaires"},
      {"contact", "Contact"},
  };
  std::vector<std::string> lignes;
  if (e.infos && !blanc_seul(*e.infos)) {
    if (auto infos = lire_json(*e.infos); infos && infos->is_object()) {
      for (const auto& [cle, libelle] : kCles) {
        const auto it = infos->find(std::string(cle));
        if (it == infos->end() || !it->is_string()) continue;
        const std::string& valeur = it->get_ref<const std::string&>();
        if (blanc_seul(valeur)) continue;
        lignes.push_back(std::string(libelle) + " : " + std::string(rogner_blancs(valeur)));
      }
      const auto attributs = infos->find("attributs");
      if (attributs != infos->end() && attributs->is_array()) {
        std::string ligne;
        for (const Json& a : *attributs) {
          if (!a.is_string() || a.get_ref<const std::string&>().empty()) continue;
          if (!ligne.empty()) ligne += ", ";
          ligne += a.get_ref<const std::string&>();
        }
        if (!ligne.empty()) lignes.push_back(std::move(ligne));
      }
    }
  }
  if (!blanc_seul(e.notes)) lignes.emplace_back(rogner_blancs(e.notes));
  std::string texte;
  for (const std::string& l : lignes) {
    if (!texte.empty()) texte += " | ";
    texte += l;
  }
  return texte;
}

std::string type_en_texte(const Json& geometrie) {
  const auto it = geometrie.is_object() ? geometrie.find("type") : geometrie.end();
  if (!geometrie.is_object() || it == geometrie.end() || !it->is_string()) return "None";
  std::string s = "Some(\"";
  for (char c : it->get_ref<const std::string&>()) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + "\")";
}

}  // namespace

std::string echapper_xml(std::string_view texte) {
  // XML 1.0 has no way to write the other C0 controls, U+FFFE and U+FFFF or
  // bytes that are not UTF-8, not even as references: each becomes U+FFFD,
  // so that the file stays one that every reader takes.
  constexpr std::string_view kRemplacement = "\xEF\xBF\xBD";
  std::string s;
  s.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (c >= 0x80) {
      const auto caractere = caractere_a(texte, i);
      if (!caractere || caractere->point == 0xFFFE || caractere->point == 0xFFFF) {
        s += kRemplacement;
        i += caractere ? caractere->longueur : 1;
      } else {
        s.append(texte.substr(i, caractere->longueur));
        i += caractere->longueur;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      // A reader turns a raw CR into a line feed; the reference keeps it.
      case '\r': s += "&#13;"; break;
      case '\t':
      case '\n': s += static_cast<char>(c); break;
      default:
        if (c < 0x20) s += kRemplacement;
        else s += static_cast<char>(c);
    }
  }
  return s;
}

Resultat<PositionGeo> lire_position_geojson(const Json& valeur) {
  if (!valeur.is_array() || valeur.empty() || !valeur[0].is_number())
    return echec(Erreur("longitude manquante"));
  if (valeur.size() < 2 || !valeur[1].is_number()) return echec(Erreur("latitude manquante"));
  return PositionGeo{valeur[0].get<double>(), valeur[1].get<double>()};
}

Resultat<std::string> ecrire_trace_gpx(std::string_view nom, std::string_view description,
                                       const std::vector<const Json*>& segments) {
  std::string s = "  <trk>\n    <name>";
  s += nom;
  s += "</name>\n    <desc>";
  s += description;
  s += "</desc>\n";
  for (const Json* segment : segments) {
    if (segment == nullptr || !segment->is_array()) return echec(Erreur("segment invalide"));
    s += "    <trkseg>\n";
    for (const Json& position : *segment) {
      PositionGeo p;
      KAVELO_LIRE(p, lire_position_geojson(position));
      s += "      <trkpt lat=\"" + texte_reel(p.lat) + "\" lon=\"" + texte_reel(p.lon) + "\"/>\n";
    }
    s += "    </trkseg>\n";
  }
  s += "  </trk>\n";
  return s;
}

Resultat<std::string> document_gpx(const std::vector<ElementCarte>& elements) {
  std::string waypoints, traces;
  static const Json kNul;
  for (const ElementCarte& e : elements) {
    auto geometrie = lire_json(e.geometrie);
    if (!geometrie) {
      return echec(std::move(geometrie.error()).contexte("géométrie illisible pour « " + e.nom + " »"));
    }
    const std::string nom = echapper_xml(e.nom);
    const std::string desc = echapper_xml(description_element(e));
    const Json& g = *geometrie;
    const std::string type = g.is_object() && g.contains("type") && g["type"].is_string()
                                 ? g["type"].get<std::string>()
                                 : std::string();
    const Json* coordonnees = g.is_object() && g.contains("coordinates") ? &g["coordinates"] : &kNul;
    std::vector<const Json*> segments;
    if (type == "Point") {
      PositionGeo p;
      KAVELO_LIRE(p, lire_position_geojson(*coordonnees));
      waypoints += "  <wpt lat=\"" + texte_reel(p.lat) + "\" lon=\"" + texte_reel(p.lon) +
                   "\">\n    <name>" + nom + "</name>\n    <desc>" + desc + "</desc>\n  </wpt>\n";
      continue;
    } else if (type == "LineString") {
      segments.push_back(coordonnees);
    } else if (type == "MultiLineString" || type == "Polygon") {
      if (!coordonnees->is_array()) return echec(Erreur("anneaux manquants"));
      for (const Json& s : *coordonnees) segments.push_back(&s);
    } else if (type == "MultiPolygon") {
      if (!coordonnees->is_array()) return echec(Erreur("polygones manquants"));
      for (const Json& polygone : *coordonnees) {
        if (!polygone.is_array() || polygone.empty()) continue;
        for (const Json& anneau : polygone) segments.push_back(&anneau);
      }
    } else {
      return echec(Erreur("géométrie non prise en charge pour « " + e.nom + " » : " + type_en_texte(g)));
    }
    std::string trace;
    KAVELO_LIRE(trace, ecrire_trace_gpx(nom, desc, segments));
    traces += trace;
  }
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" "
                         "creator=\"Kavelo\" xmlns=\"";
  document += kEspaceGpx;
  document += "\">\n";
  document += waypoints;
  document += traces;
  document += "</gpx>\n";
  return document;
}

std::string nom_export_gpx(const std::vector<ElementCarte>& elements) {
  if (elements.size() != 1) return "mes-elements";
  const std::string_view nom = elements.front().nom;
  std::string slug;
  bool tiret = false;
  for (std::size_t i = 0; i < nom.size();) {
    const auto c = caractere_a(nom, i);
    const std::size_t longueur = c ? c->longueur : 1;
    if (c && est_lettre_ou_chiffre(c->point)) {
      if (tiret && !slug.empty()) slug += '-';
      tiret = false;
      slug.append(nom.substr(i, longueur));
    } else {
      tiret = true;
    }
    i += longueur;
  }
  return slug.empty() ? "element" : slug;
}

}  // namespace kavelo::moteur::gpx
