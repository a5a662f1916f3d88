#include "lieux/json_habitation.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "json_strict.hpp"
#include "lecture_record.hpp"

namespace kavelo::moteur {

namespace {

// ---------------------------------------------------------------- reading

template <class R>
struct Champ {
  std::string_view nom;
  bool requis;
  void (*lire)(const Json&, R&);
};

std::vector<std::string> lire_textes(const Json& v) {
  if (!v.is_array()) refuser_type_json(v, "a sequence");
  std::vector<std::string> textes;
  textes.reserve(v.size());
  for (const auto& e : v) textes.push_back(lire_texte(e));
  return textes;
}

std::optional<double> lire_reel_optionnel(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return lire_f64(v);
}

std::optional<std::int64_t> lire_entier_optionnel(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return lire_i64(v);
}

std::optional<std::string> lire_texte_optionnel(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return lire_texte(v);
}

// The members of an object in byte order of their keys.
std::vector<std::pair<std::string_view, const Json*>> membres_tries(const Json& objet) {
  std::vector<std::pair<std::string_view, const Json*>> membres;
  membres.reserve(objet.size());
  for (auto it = objet.begin(); it != objet.end(); ++it) membres.emplace_back(it.key(), &*it);
  std::sort(membres.begin(), membres.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return membres;
}

// Reads the fields of `champs` from an object: each known key in byte order,
// then each missing required field in declaration order.
template <class R>
void lire_membres(const Json& objet, R& r, std::span<const Champ<R>> champs) {
  std::vector<bool> vus(champs.size(), false);
  for (const auto& [cle, valeur] : membres_tries(objet)) {
    for (std::size_t i = 0; i < champs.size(); ++i) {
      if (champs[i].nom == cle) {
        champs[i].lire(*valeur, r);
        vus[i] = true;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < champs.size(); ++i) {
    if (champs[i].requis && !vus[i])
      refuser_json("missing field `" + std::string(champs[i].nom) + "`");
  }
}

// A record given as an object, or as an array of its values in declaration
// order (missing trailing optional values take their defaults).
template <class R>
R lire_enregistrement(const Json& v, std::string_view nom, std::span<const Champ<R>> champs) {
  R r;
  if (v.is_object()) {
    lire_membres(v, r, champs);
    return r;
  }
  if (!v.is_array()) refuser_type_json(v, "struct " + std::string(nom));
  const std::size_t n = champs.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i < v.size()) {
      champs[i].lire(v[i], r);
    } else if (champs[i].requis) {
      refuser_json("invalid length " + std::to_string(v.size()) + ", expected struct " +
                   std::string(nom) + " with " + std::to_string(n) + " elements");
    }
  }
  if (v.size() > n) {
    refuser_json("invalid length " + std::to_string(v.size()) + ", expected " + std::to_string(n) +
                 (n == 1 ? " element in sequence" : " elements in sequence"));
  }
  return r;
}

const Champ<PositionEquipement> kChampsPosition[] = {
    {"equipement", true,
     [](const Json& v, PositionEquipement& p) { p.equipement = lire_texte(v); }},
    {"x", true, [](const Json& v, PositionEquipement& p) { p.x = lire_f64(v); }},
    {"y", true, [](const Json& v, PositionEquipement& p) { p.y = lire_f64(v); }},
};

std::vector<PositionEquipement> lire_positions(const Json& v) {
  if (!v.is_array()) refuser_type_json(v, "a sequence");
  std::vector<PositionEquipement> positions;
  positions.reserve(v.size());
  for (const auto& e : v) {
    positions.push_back(
        lire_enregistrement<PositionEquipement>(e, "PositionEquipement", kChampsPosition));
  }
  return positions;
}

std::map<std::string, double> lire_quantites(const Json& v) {
  if (!v.is_object()) refuser_type_json(v, "a map");
  std::map<std::string, double> quantites;
  for (const auto& [cle, valeur] : membres_tries(v))
    quantites[std::string(cle)] = lire_f64(*valeur);
  return quantites;
}

const Champ<Piece> kChampsPiece[] = {
    {"niveau", true, [](const Json& v, Piece& p) { p.niveau = lire_i64(v); }},
    {"usage", true, [](const Json& v, Piece& p) { p.usage = lire_texte(v); }},
    {"dependance", false, [](const Json& v, Piece& p) { p.dependance = lire_booleen(v); }},
    {"equipements", false, [](const Json& v, Piece& p) { p.equipements = lire_textes(v); }},
    {"positions", false, [](const Json& v, Piece& p) { p.positions = lire_positions(v); }},
    {"quantites", false, [](const Json& v, Piece& p) { p.quantites = lire_quantites(v); }},
    {"largeur", false, [](const Json& v, Piece& p) { p.largeur = lire_reel_optionnel(v); }},
    {"combles", false, [](const Json& v, Piece& p) { p.combles = lire_booleen(v); }},
    {"nom", false, [](const Json& v, Piece& p) { p.nom = lire_texte(v); }},
    {"uid", false, [](const Json& v, Piece& p) { p.uid = lire_texte(v); }},
    {"demi", false, [](const Json& v, Piece& p) { p.demi = lire_booleen(v); }},
    {"structure", false, [](const Json& v, Piece& p) { p.structure = lire_texte(v); }},
};

const Champ<Structure> kChampsStructure[] = {
    {"uid", true, [](const Json& v, Structure& s) { s.uid = lire_texte(v); }},
    {"genre", true, [](const Json& v, Structure& s) { s.genre = lire_texte(v); }},
    {"nature", true, [](const Json& v, Structure& s) { s.nature = lire_texte(v); }},
    {"etages", false, [](const Json& v, Structure& s) { s.etages = lire_i64(v); }},
    {"sous_sol", false, [](const Json& v, Structure& s) { s.sous_sol = lire_booleen(v); }},
    {"toit", false, [](const Json& v, Structure& s) { s.toit = lire_texte(v); }},
    {"nom", false, [](const Json& v, Structure& s) { s.nom = lire_texte(v); }},
};

std::vector<Piece> lire_pieces(const Json& v) {
  if (!v.is_array()) refuser_type_json(v, "a sequence");
  std::vector<Piece> pieces;
  pieces.reserve(v.size());
  for (const auto& e : v) pieces.push_back(lire_enregistrement<Piece>(e, "Piece", kChampsPiece));
  return pieces;
}

std::vector<Structure> lire_structures(const Json& v) {
  if (!v.is_array()) refuser_type_json(v, "a sequence");
  std::vector<Structure> structures;
  structures.reserve(v.size());
  for (const auto& e : v) {
    structures.push_back(lire_enregistrement<Structure>(e, "Structure", kChampsStructure));
  }
  return structures;
}

// The place's own fields, read first.
const Champ<Habitation> kChampsHabitation[] = {
    {"id", false, [](const Json& v, Habitation& h) { h.id = lire_entier_optionnel(v); }},
    {"nom", true, [](const Json& v, Habitation& h) { h.nom = lire_texte(v); }},
    {"role", true, [](const Json& v, Habitation& h) { h.role = lire_texte(v); }},
    {"adresse", false, [](const Json& v, Habitation& h) { h.adresse = lire_texte(v); }},
    {"code_postal", false, [](const Json& v, Habitation& h) { h.code_postal = lire_texte(v); }},
    {"commune", true, [](const Json& v, Habitation& h) { h.commune = lire_texte(v); }},
    {"lat", false, [](const Json& v, Habitation& h) { h.lat = lire_reel_optionnel(v); }},
    {"lon", false, [](const Json& v, Habitation& h) { h.lon = lire_reel_optionnel(v); }},
    {"logement", true, [](const Json& v, Habitation& h) { h.logement = lire_texte(v); }},
    {"etage", true, [](const Json& v, Habitation& h) { h.etage = lire_i64(v); }},
    {"espace_refuge", true,
     [](const Json& v, Habitation& h) { h.espace_refuge = lire_booleen(v); }},
    {"chauffage_combustion", true,
     [](const Json& v, Habitation& h) { h.chauffage_combustion = lire_booleen(v); }},
    {"groupe_electrogene", true,
     [](const Json& v, Habitation& h) { h.groupe_electrogene = lire_booleen(v); }},
    {"sous_sol", false, [](const Json& v, Habitation& h) { h.sous_sol = lire_booleen(v); }},
    {"puits", false, [](const Json& v, Habitation& h) { h.puits = lire_booleen(v); }},
    {"foyer_chauffage", false,
     [](const Json& v, Habitation& h) { h.foyer_chauffage = lire_texte(v); }},
    {"ramonage_le", false,
     [](const Json& v, Habitation& h) { h.ramonage_le = lire_texte_optionnel(v); }},
    {"expositions", true, [](const Json& v, Habitation& h) { h.expositions = lire_textes(v); }},
    {"notes", true, [](const Json& v, Habitation& h) { h.notes = lire_texte(v); }},
};

// The features, rooms, buildings and roof: read once the place's own required
// fields are all there.
const Champ<Habitation> kChampsAmenagement[] = {
    {"duplex", false, [](const Json& v, Habitation& h) { h.duplex = lire_booleen(v); }},
    {"cellier", false, [](const Json& v, Habitation& h) { h.cellier = lire_booleen(v); }},
    {"annexe", false, [](const Json& v, Habitation& h) { h.annexe = lire_booleen(v); }},
    {"jardin", false, [](const Json& v, Habitation& h) { h.jardin = lire_booleen(v); }},
    {"panneaux_solaires", false,
     [](const Json& v, Habitation& h) { h.panneaux_solaires = lire_booleen(v); }},
    {"batterie_solaire", false,
     [](const Json& v, Habitation& h) { h.batterie_solaire = lire_booleen(v); }},
    {"chaudiere", false, [](const Json& v, Habitation& h) { h.chaudiere = lire_texte(v); }},
    {"entretien_chaudiere_le", false,
     [](const Json& v, Habitation& h) { h.entretien_chaudiere_le = lire_texte_optionnel(v); }},
    {"sureleve", false, [](const Json& v, Habitation& h) { h.sureleve = lire_booleen(v); }},
    {"protection_inondation", false,
     [](const Json& v, Habitation& h) { h.protection_inondation = lire_booleen(v); }},
    {"toiture", false, [](const Json& v, Habitation& h) { h.toiture = lire_texte(v); }},
    {"pieces", false, [](const Json& v, Habitation& h) { h.pieces = lire_pieces(v); }},
    {"structures", false, [](const Json& v, Habitation& h) { h.structures = lire_structures(v); }},
    {"toit", false, [](const Json& v, Habitation& h) { h.toit = lire_positions(v); }},
};

// ---------------------------------------------------------------- writing

void ecrire_position(EcrivainJson& json, const PositionEquipement& p) {
  json.debut_objet();
  json.champ("equipement", p.equipement);
  json.champ("x", p.x);
  json.champ("y", p.y);
  json.fin_objet();
}

void ecrire_positions(EcrivainJson& json, const std::vector<PositionEquipement>& positions) {
  json.debut_liste();
  for (const auto& p : positions) ecrire_position(json, p);
  json.fin_liste();
}

void ecrire_piece(EcrivainJson& json, const Piece& p) {
  json.debut_objet();
  json.champ("niveau", p.niveau);
  json.champ("usage", p.usage);
  json.champ("dependance", p.dependance);
  json.cle("equipements");
  json.debut_liste();
  for (const auto& e : p.equipements) json.texte(e);
  json.fin_liste();
  if (!p.positions.empty()) {
    json.cle("positions");
    ecrire_positions(json, p.positions);
  }
  if (!p.quantites.empty()) {
    json.cle("quantites");
    json.debut_objet();
    for (const auto& [cle, n] : p.quantites) json.champ(cle, n);
    json.fin_objet();
  }
  if (p.largeur) json.champ("largeur", *p.largeur);
  if (p.combles) json.champ("combles", true);
  if (!p.nom.empty()) json.champ("nom", p.nom);
  if (!p.uid.empty()) json.champ("uid", p.uid);
  if (p.demi) json.champ("demi", true);
  if (!p.structure.empty()) json.champ("structure", p.structure);
  json.fin_objet();
}

void ecrire_structure(EcrivainJson& json, const Structure& s) {
  json.debut_objet();
  json.champ("uid", s.uid);
  json.champ("genre", s.genre);
  json.champ("nature", s.nature);
  json.champ("etages", s.etages);
  json.champ("sous_sol", s.sous_sol);
  json.champ("toit", s.toit);
  if (!s.nom.empty()) json.champ("nom", s.nom);
  json.fin_objet();
}

void ecrire_pieces(EcrivainJson& json, const std::vector<Piece>& pieces) {
  json.debut_liste();
  for (const auto& p : pieces) ecrire_piece(json, p);
  json.fin_liste();
}

void ecrire_structures(EcrivainJson& json, const std::vector<Structure>& structures) {
  json.debut_liste();
  for (const auto& s : structures) ecrire_structure(json, s);
  json.fin_liste();
}

template <class R, class F>
std::optional<std::vector<R>> decoder_liste(std::string_view texte, F&& lire) {
  auto json = lire_json_strict(texte);
  if (!json || !json->is_array()) return std::nullopt;
  try {
    std::vector<R> liste;
    liste.reserve(json->size());
    for (const auto& e : *json) liste.push_back(lire(e));
    return liste;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

Resultat<Habitation> lire_json_habitation(const Json& valeur) {
  try {
    if (!valeur.is_object()) refuser_type_json(valeur, "struct Habitation");
    Habitation h;
    lire_membres<Habitation>(valeur, h, kChampsHabitation);
    lire_membres<Habitation>(valeur, h, kChampsAmenagement);
    return h;
  } catch (const Json::exception& e) {
    return echec(Erreur(texte_exception_json(e)));
  }
}

std::string ecrire_pieces_json(const std::vector<Piece>& pieces) {
  EcrivainJson json;
  ecrire_pieces(json, pieces);
  return json.prendre();
}

std::string ecrire_structures_json(const std::vector<Structure>& structures) {
  EcrivainJson json;
  ecrire_structures(json, structures);
  return json.prendre();
}

void ecrire_json_habitation(EcrivainJson& json, const Habitation& h) {
  json.debut_objet();
  json.champ("id", h.id);
  json.champ("nom", h.nom);
  json.champ("role", h.role);
  json.champ("adresse", h.adresse);
  json.champ("code_postal", h.code_postal);
  json.champ("commune", h.commune);
  json.champ("lat", h.lat);
  json.champ("lon", h.lon);
  json.champ("logement", h.logement);
  json.champ("etage", h.etage);
  json.champ("espace_refuge", h.espace_refuge);
  json.champ("chauffage_combustion", h.chauffage_combustion);
  json.champ("groupe_electrogene", h.groupe_electrogene);
  json.champ("sous_sol", h.sous_sol);
  json.champ("puits", h.puits);
  json.champ("foyer_chauffage", h.foyer_chauffage);
  json.champ("ramonage_le", h.ramonage_le);
  json.cle("expositions");
  json.debut_liste();
  for (const auto& e : h.expositions) json.texte(e);
  json.fin_liste();
  json.champ("notes", h.notes);
  json.champ("duplex", h.duplex);
  json.champ("cellier", h.cellier);
  json.champ("annexe", h.annexe);
  json.champ("jardin", h.jardin);
  json.champ("panneaux_solaires", h.panneaux_solaires);
  json.champ("batterie_solaire", h.batterie_solaire);
  json.champ("chaudiere", h.chaudiere);
  json.champ("entretien_chaudiere_le", h.entretien_chaudiere_le);
  json.champ("sureleve", h.sureleve);
  json.champ("protection_inondation", h.protection_inondation);
  json.champ("toiture", h.toiture);
  json.cle("pieces");
  ecrire_pieces(json, h.pieces);
  json.cle("structures");
  ecrire_structures(json, h.structures);
  if (!h.toit.empty()) {
    json.cle("toit");
    ecrire_positions(json, h.toit);
  }
  json.fin_objet();
}

std::optional<std::vector<Piece>> decoder_pieces(std::string_view texte) {
  return decoder_liste<Piece>(
      texte, [](const Json& e) { return lire_enregistrement<Piece>(e, "Piece", kChampsPiece); });
}

std::optional<std::vector<Structure>> decoder_structures(std::string_view texte) {
  return decoder_liste<Structure>(texte, [](const Json& e) {
    return lire_enregistrement<Structure>(e, "Structure", kChampsStructure);
  });
}

}  // namespace kavelo::moteur
