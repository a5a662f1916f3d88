#include "inventaire_objets/objets_dates.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/colonnes.hpp"
#include "calendrier/territoire.hpp"
#include "inventaire_objets/chargement.hpp"

namespace kavelo::moteur::objets {

Resultat<std::vector<Objet>> lister_objets_dates(Base& base) {
  constexpr std::string_view kFiltre = "FROM objets o WHERE o.retire_le IS NULL ";
  // Each place's share counted first, places in id order: every row then
  // goes straight to its slot, its place's objects together in id order,
  // and no record is moved afterwards.
  auto compte = base.preparer("SELECT o.habitation_id, count(*) " + std::string(kFiltre) +
                              "GROUP BY o.habitation_id ORDER BY o.habitation_id");
  if (!compte) return echec(std::move(compte.error()));
  std::unordered_map<std::int64_t, std::size_t> suivant;
  std::size_t total = 0;
  KAVELO_ESSAYER(compte->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    std::int64_t lieu = 0;
    KAVELO_LIRE(lieu, colonnes::entier(r, 0));
    suivant[lieu] = total;
    total += static_cast<std::size_t>(std::max<std::int64_t>(0, r.entier(1)));
    return {};
  }));
  std::vector<Objet> liste(total);

  auto requete = base.preparer(
      "SELECT o.id, o.habitation_id, o.piece_uid, o.genre, o.nom, o.quantite, o.acquis_le, "
      "o.mis_en_service_le, o.peremption, o.format, o.entretien_mois, o.entretien_le, "
      "o.etat_achat, o.garantie_mois, o.ajoute_le " +
      std::string(kFiltre) + "ORDER BY o.id");
  if (!requete) return echec(std::move(requete.error()));
  std::size_t lus = 0;
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    std::int64_t lieu = 0;
    KAVELO_LIRE(lieu, colonnes::entier(r, 1));
    const auto place = suivant.find(lieu);
    // Both reads run on one snapshot: a row the count did not see is a fault.
    if (place == suivant.end() || place->second >= total || ++lus > total) {
      return echec(Erreur("objets : lecture incohérente du lieu " + std::to_string(lieu)));
    }
    Objet& o = liste[place->second++];
    o.habitation_id = lieu;
    KAVELO_LIRE(o.id, colonnes::entier_optionnel(r, 0));
    KAVELO_LIRE(o.piece_uid, colonnes::texte(r, 2));
    KAVELO_LIRE(o.genre, colonnes::texte(r, 3));
    KAVELO_LIRE(o.nom, colonnes::texte(r, 4));
    KAVELO_LIRE(o.quantite, colonnes::reel(r, 5));
    KAVELO_LIRE(o.acquis_le, colonnes::texte_optionnel(r, 6));
    KAVELO_LIRE(o.mis_en_service_le, colonnes::texte_optionnel(r, 7));
    KAVELO_LIRE(o.peremption, colonnes::texte_optionnel(r, 8));
    KAVELO_LIRE(o.format, colonnes::texte(r, 9));
    KAVELO_LIRE(o.entretien_mois, colonnes::entier_optionnel(r, 10));
    KAVELO_LIRE(o.entretien_le, colonnes::texte_optionnel(r, 11));
    KAVELO_LIRE(o.etat_achat, colonnes::texte(r, 12));
    KAVELO_LIRE(o.garantie_mois, colonnes::entier_optionnel(r, 13));
    KAVELO_LIRE(o.ajoute_le, colonnes::texte_optionnel(r, 14));
    completer_objet_catalogue(o);
    return {};
  }));
  if (lus != total) return echec(Erreur("objets : lecture incohérente"));
  auto territoire = territoire_du_foyer(base);
  if (!territoire) return echec(std::move(territoire.error()));
  completer_garanties(liste, *territoire);
  return liste;
}

}  // namespace kavelo::moteur::objets
