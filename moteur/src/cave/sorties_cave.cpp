#include "cave/sorties_cave.hpp"

#include <algorithm>

#include "base/colonnes.hpp"
#include "cave/ecriture_cave.hpp"

namespace kavelo::moteur {

void to_json(Json& json, const SortieCave& s) {
  json = Json::object();
  json["id"] = s.id;
  json["lot_id"] = s.lot_id;
  json["le"] = s.le;
  json["bouteilles"] = s.bouteilles;
  json["motif"] = s.motif;
  json["note"] = s.note;
}

Resultat<std::int64_t> sortir_de_cave(Base& base, const NouvelleSortie& s) {
  if (std::ranges::find(kMotifsSortie, std::string_view(s.motif)) == std::end(kMotifsSortie)) {
    return echec(Erreur("motif de sortie inconnu : " + s.motif));
  }
  auto lot = base.preparer("SELECT entrees FROM cave_lots WHERE id = ?1");
  if (!lot) return echec(std::move(lot.error()));
  lot->lier(1, s.lot_id);
  auto ligne = lot->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return echec(Refus{"Lot introuvable.", "Lot not found."});
  std::int64_t entrees = 0;
  KAVELO_LIRE(entrees, colonnes::entier(*lot, 0));
  std::int64_t sorties = 0;
  KAVELO_LIRE(sorties, bouteilles_sorties(base, s.lot_id));
  const std::int64_t reste = entrees - sorties;
  if (s.bouteilles < 1 || s.bouteilles > reste) {
    const std::string n = std::to_string(reste);
    return echec(
        Refus{"Il reste " + n + " bouteille(s) dans ce lot.", n + " bottle(s) left in this lot."});
  }
  std::string le;
  KAVELO_LIRE(le, verifier_date(s.le, "Sortie", "Removed"));
  std::string note;
  KAVELO_LIRE(note, verifier_texte(s.note, "Note", "Note", kNotesCave));
  auto requete = base.preparer(
      "INSERT INTO cave_sorties (lot_id, le, bouteilles, motif, note) VALUES (?1, ?2, ?3, ?4, ?5)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, s.lot_id).lier(2, le).lier(3, s.bouteilles).lier(4, s.motif).lier(5, note);
  KAVELO_ESSAYER(requete->executer());
  return base.dernier_id();
}

Resultat<std::vector<SortieCave>> sorties_cave(Base& base, std::int64_t lot_id) {
  auto requete = base.preparer(
      "SELECT id, lot_id, le, bouteilles, motif, note FROM cave_sorties WHERE lot_id = ?1 "
      "ORDER BY le DESC, id DESC");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, lot_id);
  return requete->lire_lignes([](const Requete& r) -> Resultat<SortieCave> {
    SortieCave s;
    KAVELO_LIRE(s.id, colonnes::entier(r, 0));
    KAVELO_LIRE(s.lot_id, colonnes::entier(r, 1));
    KAVELO_LIRE(s.le, colonnes::texte(r, 2));
    KAVELO_LIRE(s.bouteilles, colonnes::entier(r, 3));
    KAVELO_LIRE(s.motif, colonnes::texte(r, 4));
    KAVELO_LIRE(s.note, colonnes::texte(r, 5));
    return s;
  });
}

Resultat<void> supprimer_lot_cave(Base& base, std::int64_t lot_id) {
  std::int64_t sorties = 0;
  KAVELO_LIRE(sorties, bouteilles_sorties(base, lot_id));
  if (sorties > 0) {
    return echec(
        Refus{"Des bouteilles sont sorties de ce lot : corrigez-le plutôt que de l'effacer.",
              "Bottles have left this lot: correct it rather than delete it."});
  }
  auto requete = base.preparer("DELETE FROM cave_lots WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  KAVELO_ESSAYER(requete->lier(1, lot_id).executer());
  return base.executer("DELETE FROM cave_vins WHERE id NOT IN (SELECT vin_id FROM cave_lots)");
}

}  // namespace kavelo::moteur
