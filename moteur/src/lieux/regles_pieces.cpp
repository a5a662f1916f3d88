#include "lieux/regles_pieces.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "synchro/synchro_foyer.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

struct NatureStructure {
  std::string_view genre;
  std::string_view nature;
  bool ouverte;  // open ground: no floors, no basement, no roof
};

constexpr NatureStructure kNatures[] = {
    {"maison", "maison", false},
    {"maison", "chalet", false},
    {"maison", "mobil-home", false},
    {"dependance", "garage", false},
    {"dependance", "abri-jardin", false},
    {"dependance", "atelier", false},
    {"dependance", "grange", false},
    {"dependance", "hangar", false},
    {"dependance", "etable", false},
    {"dependance", "poulailler", false},
    {"dependance", "serre", false},
    {"exterieur", "jardin", true},
    {"exterieur", "potager", true},
    {"exterieur", "verger", true},
    {"exterieur", "prairie", true},
    {"exterieur", "champ", true},
    {"exterieur", "bois", true},
    {"exterieur", "foret", true},
    {"exterieur", "haie", true},
    {"exterieur", "mare", true},
    {"exterieur", "ruisseau", true},
    {"exterieur", "cour", true},
    {"autre", "cabane", false},
    {"autre", "abri-enterre", false},
    {"autre", "citerne", true},
    {"autre", "piscine", true},
    {"autre", "autre", false},
};

constexpr std::string_view kToitsStructure[] = {"plat", "une-pente", "deux-pentes"};

constexpr std::string_view kUsages[] = {
    "wc",       "cave",      "autre",     "entree",        "sejour",         "bureau",
    "garage",   "cuisine",   "chambre",   "cellier",       "atelier",        "grenier",
    "escalier", "buanderie", "exterieur", "salle-de-bain", "chambre-enfant",
};

constexpr std::int64_t kNiveauMin = -1;
constexpr std::int64_t kNiveauMax = 30;
constexpr std::size_t kLibelleMax = 40;

template <class T, std::size_t N>
bool parmi_regles_pieces(const T (&liste)[N], std::string_view valeur) {
  return std::find(std::begin(liste), std::end(liste), valeur) != std::end(liste);
}

const NatureStructure* nature_de(const Structure& s) {
  for (const auto& n : kNatures) {
    if (n.genre == s.genre && n.nature == s.nature) return &n;
  }
  return nullptr;
}

bool dans(double v, double min, double max) {
  return v >= min && v <= max;  // NaN fails both
}

Resultat<void> valider_piece(const Piece& p, const std::vector<Structure>& structures,
                             std::string_view logement) {
  if (!parmi_regles_pieces(kUsages, p.usage)) return echec(Erreur("pièce inconnue : " + p.usage));
  for (const auto& e : p.equipements) {
    if (!equipement_de_piece_connu(e)) return echec(Erreur("équipement inconnu : " + e));
  }
  std::int64_t min = kNiveauMin;
  std::int64_t max = kNiveauMax;
  if (p.structure.empty()) {
    if (p.dependance) min = max = 0;
  } else {
    const auto s = std::find_if(structures.begin(), structures.end(),
                                [&](const Structure& x) { return x.uid == p.structure; });
    if (s == structures.end()) return echec(Erreur("structure inconnue : " + p.structure));
    if (!p.dependance || p.combles || p.demi) {
      return echec(Erreur("une pièce d'une structure est une dépendance d'un seul niveau"));
    }
    if (nature_de(*s)->ouverte) {
      min = max = 0;
    } else {
      min = s->sous_sol ? -1 : 0;
      max = s->etages - 1;
    }
  }
  if (p.niveau < min || p.niveau > max) {
    return echec(Erreur("niveau de pièce invalide : " + std::to_string(p.niveau)));
  }
  if (p.largeur && !dans(*p.largeur, 0.5, 4.0)) {
    return echec(Erreur("largeur de pièce invalide : " + texte_nombre(*p.largeur)));
  }
  for (const auto& pos : p.positions) {
    if (!dans(pos.x, 0, 1) || !dans(pos.y, 0, 1)) {
      return echec(Erreur("position d'équipement hors de la pièce"));
    }
  }
  for (const auto& [cle, n] : p.quantites) {
    if (!(n > 0 && n <= 10000)) return echec(Erreur("nombre d'unités d'un équipement invalide"));
  }
  if (p.combles &&
      (logement != "maison" || p.usage != "grenier" || p.dependance || !p.structure.empty())) {
    return echec(Erreur("seul un grenier de maison va sous le toit"));
  }
  if (p.demi && (p.niveau > 29 || p.dependance || !p.structure.empty() || p.combles)) {
    return echec(Erreur("demi-niveau impossible pour cette pièce"));
  }
  if (nombre_caracteres(rogner_blancs(p.nom)) > kLibelleMax) {
    return echec(Refus{"L'étiquette d'une pièce tient en 40 caractères.",
                       "A room label is at most 40 characters."});
  }
  return {};
}

bool meme_emplacement(const Piece& a, const Piece& b) {
  return a.usage == b.usage && a.niveau == b.niveau && a.dependance == b.dependance &&
         a.demi == b.demi && a.structure == b.structure;
}

}  // namespace

std::string texte_nombre(double valeur) {
  if (std::isnan(valeur)) return "NaN";
  if (std::isinf(valeur)) return valeur < 0 ? "-inf" : "inf";
  char tampon[400];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed);
  return std::string(tampon, fin.ptr);
}

Resultat<std::vector<Structure>> valider_structures(const std::vector<Structure>& structures) {
  if (structures.size() > kStructuresMax) {
    return echec(Refus{"12 structures au plus autour du logement.",
                       "At most 12 structures around the home."});
  }
  std::set<std::string> vus;
  std::vector<Structure> resultat;
  resultat.reserve(structures.size());
  for (const auto& s : structures) {
    if (s.uid.empty() || s.uid.size() > 40 || !vus.insert(s.uid).second) {
      return echec(Erreur("identifiant de structure invalide : " + s.uid));
    }
    const NatureStructure* nature = nature_de(s);
    if (nature == nullptr) return echec(Erreur("structure inconnue : " + s.genre + " " + s.nature));
    const bool forme_ok = nature->ouverte
                              ? s.etages == 0 && !s.sous_sol && s.toit.empty()
                              : s.etages >= 0 && s.etages <= 4 && (s.etages >= 1 || s.sous_sol) &&
                                    parmi_regles_pieces(kToitsStructure, s.toit);
    if (!forme_ok) return echec(Erreur("forme de structure invalide : " + s.nature));
    if (nombre_caracteres(rogner_blancs(s.nom)) > kLibelleMax) {
      return echec(Refus{"Le nom d'une structure tient en 40 caractères.",
                         "A structure name is at most 40 characters."});
    }
    Structure normalisee = s;
    normalisee.nom = std::string(rogner_blancs(s.nom));
    resultat.push_back(std::move(normalisee));
  }
  return resultat;
}

Resultat<void> valider_pieces(const std::vector<Piece>& pieces,
                              const std::vector<Structure>& structures, std::string_view logement) {
  std::size_t greniers = 0;
  for (const auto& p : pieces) {
    KAVELO_ESSAYER(valider_piece(p, structures, logement));
    if (p.combles) ++greniers;
  }
  if (greniers > kGreniersMax) return echec(Erreur("3 greniers au plus sous le toit"));
  return {};
}

std::optional<PositionEquipement> objet_de_toit_refuse(
    const std::vector<PositionEquipement>& toit) {
  for (const auto& p : toit) {
    if (!equipement_de_toit(p.equipement) || !dans(p.x, 0, 1) || !dans(p.y, 0, 1)) return p;
  }
  return std::nullopt;
}

std::optional<std::int64_t> niveau_principal_le_plus_haut(const std::vector<Piece>& pieces) {
  std::optional<std::int64_t> haut;
  for (const auto& p : pieces) {
    if (p.dependance || p.combles) continue;
    if (!haut || p.niveau > *haut) haut = p.niveau;
  }
  return haut;
}

std::vector<Piece> normaliser_pieces(const std::vector<Piece>& pieces, std::int64_t niveau_haut) {
  std::vector<Piece> resultat;
  resultat.reserve(pieces.size());
  for (const auto& p : pieces) {
    Piece n = p;
    const auto listee = [&](std::string_view cle) {
      return std::find(p.equipements.begin(), p.equipements.end(), cle) != p.equipements.end();
    };
    n.positions.clear();
    for (const auto& pos : p.positions) {
      if (listee(pos.equipement)) n.positions.push_back(pos);
    }
    n.quantites.clear();
    for (const auto& [cle, q] : p.quantites) {
      if (listee(cle)) n.quantites.emplace(cle, q);
    }
    n.nom = std::string(rogner_blancs(p.nom));
    if (p.combles) n.niveau = std::min(niveau_haut + 1, kNiveauMax);
    resultat.push_back(std::move(n));
  }
  return resultat;
}

namespace {

bool uid_utilisable(const Piece& p, const std::set<std::string>& gardes) {
  return !p.uid.empty() && p.uid != kPieceToit && p.uid.size() <= 64 && !gardes.contains(p.uid);
}

}  // namespace

bool uids_a_attribuer(const std::vector<Piece>& pieces) {
  std::set<std::string> gardes;
  for (const auto& p : pieces) {
    if (!uid_utilisable(p, gardes)) return true;
    gardes.insert(p.uid);
  }
  return false;
}

Resultat<void> attribuer_uid_pieces(Base& base, std::vector<Piece>& pieces,
                                    const std::vector<Piece>& stockees) {
  std::set<std::string> gardes;
  for (auto& p : pieces) {
    if (!uid_utilisable(p, gardes)) {
      p.uid.clear();
    } else {
      gardes.insert(p.uid);
    }
  }
  for (auto& p : pieces) {
    if (!p.uid.empty()) continue;
    const auto reprise = std::find_if(stockees.begin(), stockees.end(), [&](const Piece& s) {
      return !s.uid.empty() && !gardes.contains(s.uid) && meme_emplacement(s, p);
    });
    if (reprise != stockees.end()) {
      p.uid = reprise->uid;
    } else {
      KAVELO_LIRE(p.uid, nouvel_uid(base));
    }
    gardes.insert(p.uid);
  }
  return {};
}

}  // namespace kavelo::moteur
