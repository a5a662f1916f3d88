#include "reactions/noms_pieces.hpp"

#include <map>

#include "objets/libelles.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

std::string ordinal_anglais(std::int64_t n) {
  const std::int64_t centaine = n % 100;
  std::string_view suffixe = "th";
  if (centaine < 11 || centaine > 13) {
    switch (n % 10) {
      case 1:
        suffixe = "st";
        break;
      case 2:
        suffixe = "nd";
        break;
      case 3:
        suffixe = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(n) + std::string(suffixe);
}

bool sans_nom(const Piece& p) {
  return rogner_blancs(p.nom).empty();
}

bool prend_le_nom_du_batiment(const Piece& p) {
  return sans_nom(p) && (p.usage == "exterieur" || p.usage == "autre");
}

const Structure* batiment_de(const Habitation& lieu, const Piece& p) {
  if (p.structure.empty()) return nullptr;
  for (const Structure& s : lieu.structures) {
    if (s.uid == p.structure) return &s;
  }
  return nullptr;
}

}  // namespace

std::string libelle_niveau(bool anglais, std::int64_t niveau, bool decale, std::int64_t etage,
                           bool combles, bool demi) {
  std::string texte;
  const std::int64_t n = niveau + (decale ? etage : 0);
  if (combles) {
    texte = anglais ? "attic" : "combles";
  } else if (niveau < 0) {
    texte = decale ? (anglais ? "cellar" : "cave") : (anglais ? "basement" : "sous-sol");
  } else if (n < 0) {
    // A flat below street level: its rooms are underground, not a "-1st floor".
    texte = anglais ? "basement" : "sous-sol";
  } else if (n == 0) {
    texte = anglais ? "ground floor" : "rez-de-chaussée";
  } else if (anglais) {
    texte = ordinal_anglais(n) + " floor";
  } else {
    texte = n == 1 ? "1er étage" : std::to_string(n) + "e étage";
  }
  if (demi) texte += anglais ? ", half level" : ", demi-niveau";
  return texte;
}

std::string libelle_structure(Territoire territoire, const Structure& structure) {
  const std::string_view nom = rogner_blancs(structure.nom);
  if (!nom.empty()) return std::string(nom);
  return objets::libelle_nature(territoire, structure.nature);
}

std::vector<PieceNommee> nommer_pieces(const Habitation& lieu, Territoire territoire,
                                       bool anglais) {
  std::map<std::string, int> par_usage;
  std::map<std::string, int> par_batiment;  // unnamed outdoor or other rooms of each building
  for (const Piece& p : lieu.pieces) {
    if (sans_nom(p)) ++par_usage[p.usage];
    if (prend_le_nom_du_batiment(p)) {
      if (const Structure* s = batiment_de(lieu, p)) ++par_batiment[s->uid];
    }
  }

  std::map<std::string, int> rang_usage;
  std::map<std::string, int> rang_batiment;
  const bool appartement = lieu.logement == "appartement";
  std::vector<PieceNommee> noms;
  noms.reserve(lieu.pieces.size());
  for (const Piece& p : lieu.pieces) {
    std::string base;
    if (!sans_nom(p)) {
      base = std::string(rogner_blancs(p.nom));
    } else {
      base = objets::libelle_usage(territoire, p.usage);
      const int rang = ++rang_usage[p.usage];
      if (par_usage[p.usage] >= 2) base += " " + std::to_string(rang);
    }

    std::string emplacement;
    if (const Structure* s = batiment_de(lieu, p)) {
      const std::string batiment = libelle_structure(territoire, *s);
      if (prend_le_nom_du_batiment(p)) {
        std::string libelle = batiment;
        const int rang = ++rang_batiment[s->uid];
        if (par_batiment[s->uid] >= 2) libelle += " " + std::to_string(rang);
        noms.push_back({p.uid, std::move(libelle)});
        continue;
      }
      emplacement = "« " + batiment + " »";
      if (s->etages > 1 || s->sous_sol) {
        emplacement += ", " + libelle_niveau(anglais, p.niveau, false, 0, p.combles, p.demi);
      }
    } else if (p.dependance) {
      emplacement = anglais ? "outbuilding" : "dépendance";
    } else {
      emplacement = libelle_niveau(anglais, p.niveau, appartement, lieu.etage, p.combles, p.demi);
    }
    noms.push_back({p.uid, base + " (" + emplacement + ")"});
  }
  return noms;
}

const PieceNommee* trouver_piece_nommee(const std::vector<PieceNommee>& pieces,
                                        std::string_view uid) {
  for (const PieceNommee& p : pieces) {
    if (p.uid == uid) return &p;
  }
  return nullptr;
}

std::string libelle_emplacement(bool anglais, const std::vector<PieceNommee>& pieces,
                                std::string_view uid) {
  if (uid == "toit") return anglais ? "on the roof" : "sur le toit";
  if (const PieceNommee* p = trouver_piece_nommee(pieces, uid)) return p->libelle;
  return anglais ? "no specific room" : "pièce non précisée";
}

}  // namespace kavelo::moteur
