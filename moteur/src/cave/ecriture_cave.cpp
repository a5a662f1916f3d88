#include "cave/ecriture_cave.hpp"

#include <algorithm>
#include <cmath>

#include "base/colonnes.hpp"
#include "calendrier/dates.hpp"
#include "cave/liste_cave.hpp"
#include "lieux/json_habitation.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

std::string texte_entier(std::int64_t n) {
  return std::to_string(n);
}

// A field of digits only, at most ten of them.
std::optional<std::int64_t> champ_chiffres(std::string_view champ) {
  if (champ.empty() || champ.size() > 10) return std::nullopt;
  std::int64_t valeur = 0;
  for (const char c : champ) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
  }
  return valeur;
}

// The day number of "year-month-day" in exactly ten bytes, the day not held
// against its month's length.
std::optional<std::int64_t> jour_de_date_cave(std::string_view texte) {
  if (texte.size() != 10) return std::nullopt;
  const std::size_t t1 = texte.find('-');
  if (t1 == std::string_view::npos) return std::nullopt;
  const std::size_t t2 = texte.find('-', t1 + 1);
  if (t2 == std::string_view::npos || texte.find('-', t2 + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const auto annee = champ_chiffres(texte.substr(0, t1));
  const auto mois = champ_chiffres(texte.substr(t1 + 1, t2 - t1 - 1));
  const auto jour = champ_chiffres(texte.substr(t2 + 1));
  if (!annee || !mois || !jour || *mois < 1 || *mois > 12 || *jour < 1 || *jour > 31) {
    return std::nullopt;
  }
  return jours_depuis_date(texte);
}

// The rooms of a place as its record stores them; none for an unknown place.
// A stored list that does not read gives no room.
Resultat<std::optional<std::vector<std::string>>> pieces_du_lieu(Base& base, std::int64_t id) {
  using Sortie = std::optional<std::vector<std::string>>;
  auto requete = base.preparer("SELECT pieces FROM habitations WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, id);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return Sortie{};
  std::string texte;
  KAVELO_LIRE(texte, colonnes::texte(*requete, 0));
  // A stored plan that cannot be read offers no room.
  std::vector<std::string> uids;
  if (const auto pieces = decoder_pieces(texte)) {
    for (const Piece& piece : *pieces) uids.push_back(piece.uid);
  }
  return Sortie(std::move(uids));
}

Resultat<std::int64_t> inserer_ou_modifier_vin(Base& base, const Vin& v) {
  auto requete = base.preparer(
      v.id ? "UPDATE cave_vins SET domaine = ?1, cuvee = ?2, appellation = ?3, region = ?4, "
             "couleur = ?5, millesime = ?6, contenance_cl = ?7, notes = ?8 WHERE id = ?9"
           : "INSERT INTO cave_vins (domaine, cuvee, appellation, region, couleur, millesime, "
             "contenance_cl, notes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, v.domaine)
      .lier(2, v.cuvee)
      .lier(3, v.appellation)
      .lier(4, v.region)
      .lier(5, v.couleur)
      .lier(6, v.millesime)
      .lier(7, v.contenance_cl)
      .lier(8, v.notes);
  if (v.id) requete->lier(9, *v.id);
  KAVELO_ESSAYER(requete->executer());
  if (!v.id) return base.dernier_id();
  if (base.lignes_changees() == 0) return echec(Refus{"Vin introuvable.", "Wine not found."});
  return *v.id;
}

// The first stored wine that is the same one, ASCII case aside.
Resultat<std::optional<std::int64_t>> vin_identique(Base& base, const Vin& v) {
  auto requete = base.preparer(
      "SELECT id FROM cave_vins WHERE lower(domaine) = lower(?1) AND lower(cuvee) = lower(?2) "
      "AND lower(appellation) = lower(?3) AND couleur = ?4 AND millesime IS ?5 AND "
      "contenance_cl = ?6 ORDER BY id LIMIT 1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, v.domaine)
      .lier(2, v.cuvee)
      .lier(3, v.appellation)
      .lier(4, v.couleur)
      .lier(5, v.millesime)
      .lier(6, v.contenance_cl);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return std::optional<std::int64_t>{};
  return std::optional<std::int64_t>(requete->entier(0));
}

bool reference_seule(const Vin& v) {
  return v.id && v.domaine.empty() && v.cuvee.empty() && v.appellation.empty() &&
         v.region.empty() && v.couleur.empty() && v.notes.empty() && !v.millesime &&
         v.contenance_cl == 0;
}

}  // namespace

Resultat<std::string> verifier_texte(std::string_view texte, std::string_view libelle,
                                     std::string_view label, std::size_t maximum) {
  const std::string_view rogne = rogner_blancs(texte);
  if (nombre_caracteres(rogne) > maximum) {
    const std::string n = std::to_string(maximum);
    return echec(Refus{std::string(libelle) + " : " + n + " caractères au plus.",
                       std::string(label) + ": " + n + " characters at most."});
  }
  return std::string(rogne);
}

Resultat<std::optional<std::int64_t>> verifier_annee(std::optional<std::int64_t> annee,
                                                     std::string_view libelle,
                                                     std::string_view label) {
  if (annee && (*annee < 1800 || *annee > 2200)) {
    const std::string a = texte_entier(*annee);
    return echec(Refus{std::string(libelle) + " : année invalide (" + a + ").",
                       std::string(label) + ": invalid year (" + a + ")."});
  }
  return annee;
}

Resultat<std::string> verifier_date(const std::optional<std::string>& date,
                                    std::string_view libelle, std::string_view label) {
  const std::int64_t aujourdhui = aujourdhui_en_jours();
  const std::string_view texte = date ? rogner_blancs(*date) : std::string_view();
  if (texte.empty()) return date_depuis_jours(aujourdhui);
  const std::optional<std::int64_t> jour = jour_de_date_cave(texte);
  if (!jour) {
    return echec(Refus{std::string(libelle) + " : date invalide (" + std::string(texte) + ").",
                       std::string(label) + ": invalid date (" + std::string(texte) + ")."});
  }
  if (*jour > aujourdhui + 1) {
    return echec(Refus{std::string(libelle) + " : la date est à venir.",
                       std::string(label) + ": the date is in the future."});
  }
  return std::string(texte);
}

Resultat<std::int64_t> bouteilles_sorties(Base& base, std::int64_t lot_id) {
  auto requete =
      base.preparer("SELECT coalesce(sum(bouteilles), 0) FROM cave_sorties WHERE lot_id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, lot_id);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  return colonnes::entier(*requete, 0);
}

Resultat<Vin> verifier_vin(const Vin& entree) {
  Vin v;
  v.id = entree.id;
  v.couleur = entree.couleur.empty() ? "rouge" : entree.couleur;
  if (std::ranges::find(kCouleursVin, std::string_view(v.couleur)) == std::end(kCouleursVin)) {
    return echec(Erreur("couleur de vin inconnue : " + entree.couleur));
  }
  v.contenance_cl = entree.contenance_cl == 0 ? 75 : entree.contenance_cl;
  if (v.contenance_cl < 10 || v.contenance_cl > 3000) {
    return echec(Refus{"Contenance : de 10 cl à 30 l.", "Bottle size: 10 cl to 30 l."});
  }
  KAVELO_LIRE(v.domaine, verifier_texte(entree.domaine, "Domaine", "Estate", kTexteCave));
  KAVELO_LIRE(v.cuvee, verifier_texte(entree.cuvee, "Cuvée", "Cuvée", kTexteCave));
  KAVELO_LIRE(v.appellation,
              verifier_texte(entree.appellation, "Appellation", "Appellation", kTexteCave));
  KAVELO_LIRE(v.region, verifier_texte(entree.region, "Région", "Region", kTexteCave));
  KAVELO_LIRE(v.millesime, verifier_annee(entree.millesime, "Millésime", "Vintage"));
  KAVELO_LIRE(v.notes, verifier_texte(entree.notes, "Notes", "Notes", kNotesCave));
  if (v.domaine.empty() && v.cuvee.empty() && v.appellation.empty()) {
    return echec(Refus{"Notez au moins le domaine, la cuvée ou l'appellation.",
                       "Enter at least the estate, the cuvée or the appellation."});
  }
  return v;
}

Resultat<std::int64_t> ecrire_vin(Base& base, const Vin& vin) {
  auto v = verifier_vin(vin);
  if (!v) return echec(std::move(v.error()));
  return inserer_ou_modifier_vin(base, *v);
}

Resultat<std::int64_t> ecrire_lot_cave(Base& base, const LotCave& entree) {
  std::optional<std::vector<std::string>> pieces;
  KAVELO_LIRE(pieces, pieces_du_lieu(base, entree.habitation_id));
  if (!pieces) return echec(Refus{"Lieu introuvable.", "Place not found."});
  if (!entree.piece_uid.empty() && std::ranges::find(*pieces, entree.piece_uid) == pieces->end()) {
    return echec(Refus{"Cette pièce n'existe plus dans ce lieu.",
                       "This room no longer exists in this place."});
  }
  if (entree.entrees < 1 || entree.entrees > kBouteillesMax) {
    const std::string n = texte_entier(kBouteillesMax);
    return echec(Refus{"Bouteilles : de 1 à " + n + ".", "Bottles: 1 to " + n + "."});
  }
  if (entree.prix && !(std::isfinite(*entree.prix) && *entree.prix >= 0 && *entree.prix <= 1e6)) {
    return echec(Refus{"Prix invalide.", "Invalid price."});
  }
  LotCave l = entree;
  KAVELO_LIRE(l.boire_de, verifier_annee(entree.boire_de, "À boire à partir de", "Drink from"));
  KAVELO_LIRE(l.boire_a, verifier_annee(entree.boire_a, "À boire jusqu'à", "Drink until"));
  KAVELO_LIRE(l.apogee, verifier_annee(entree.apogee, "Apogée", "Peak"));
  if (l.boire_de && l.boire_a && *l.boire_a < *l.boire_de) {
    return echec(Refus{"La période pour le boire finit avant de commencer.",
                       "The drinking window ends before it starts."});
  }
  if (l.apogee &&
      ((l.boire_de && *l.apogee < *l.boire_de) || (l.boire_a && *l.apogee > *l.boire_a))) {
    return echec(Refus{"L'apogée doit être dans la période pour le boire.",
                       "The peak must fall within the drinking window."});
  }
  KAVELO_LIRE(l.emplacement,
              verifier_texte(entree.emplacement, "Emplacement", "Location", kTexteCave));
  KAVELO_LIRE(l.entre_le, verifier_date(entree.entre_le, "Entrée", "Added"));
  KAVELO_LIRE(l.provenance, verifier_texte(entree.provenance, "Provenance", "Source", kTexteCave));
  KAVELO_LIRE(l.notes, verifier_texte(entree.notes, "Notes", "Notes", kNotesCave));
  if (!l.vin_id) return echec(Refus{"Choisissez le vin du lot.", "Choose the lot's wine."});

  if (l.id) {
    std::int64_t sorties = 0;
    KAVELO_LIRE(sorties, bouteilles_sorties(base, *l.id));
    if (l.entrees < sorties) {
      return echec(Refus{"Plus de bouteilles sont déjà sorties de ce lot.",
                         "More bottles have already left this lot."});
    }
  }
  auto requete = base.preparer(
      l.id ? "UPDATE cave_lots SET vin_id = ?1, habitation_id = ?2, piece_uid = ?3, "
             "emplacement = ?4, entrees = ?5, entre_le = ?6, provenance = ?7, prix = ?8, "
             "boire_de = ?9, boire_a = ?10, apogee = ?11, notes = ?12 WHERE id = ?13"
           : "INSERT INTO cave_lots (vin_id, habitation_id, piece_uid, emplacement, entrees, "
             "entre_le, provenance, prix, boire_de, boire_a, apogee, notes) "
             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, *l.vin_id)
      .lier(2, l.habitation_id)
      .lier(3, l.piece_uid)
      .lier(4, l.emplacement)
      .lier(5, l.entrees)
      .lier(6, l.entre_le)
      .lier(7, l.provenance)
      .lier(8, l.prix)
      .lier(9, l.boire_de)
      .lier(10, l.boire_a)
      .lier(11, l.apogee)
      .lier(12, l.notes);
  if (l.id) requete->lier(13, *l.id);
  KAVELO_ESSAYER(requete->executer());
  if (!l.id) return base.dernier_id();
  if (base.lignes_changees() == 0) return echec(Refus{"Lot introuvable.", "Lot not found."});
  return *l.id;
}

Resultat<std::int64_t> entrer_en_cave(Base& base, const EntreeCave& entree) {
  std::int64_t vin_id = 0;
  if (reference_seule(entree.vin)) {
    Vin vin;
    KAVELO_LIRE(vin, charger_vin(base, *entree.vin.id));
    vin_id = *entree.vin.id;
  } else if (entree.vin.id) {
    KAVELO_LIRE(vin_id, ecrire_vin(base, entree.vin));
  } else {
    auto vin = verifier_vin(entree.vin);
    if (!vin) return echec(std::move(vin.error()));
    std::optional<std::int64_t> existant;
    KAVELO_LIRE(existant, vin_identique(base, *vin));
    if (existant) {
      vin_id = *existant;
    } else {
      KAVELO_LIRE(vin_id, inserer_ou_modifier_vin(base, *vin));
    }
  }

  LotCave lot = entree.lot;
  lot.id.reset();
  lot.vin_id = vin_id;
  if (!lot.boire_de && !lot.boire_a && !lot.apogee) {
    std::optional<PeriodeGarde> periode;
    KAVELO_LIRE(periode, derniere_periode_vin(base, vin_id));
    if (periode) {
      lot.boire_de = periode->boire_de;
      lot.boire_a = periode->boire_a;
      lot.apogee = periode->apogee;
    }
  }
  return ecrire_lot_cave(base, lot);
}

}  // namespace kavelo::moteur
