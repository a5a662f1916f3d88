#include "inventaire_objets/objets_dates.hpp"

#include <algorithm>
#include <string>

#include "base/colonnes.hpp"
#include "calendrier/territoire.hpp"
#include "inventaire_objets/chargement.hpp"

namespace kavelo::moteur::objets {

Resultat<std::vector<Objet>> lister_objets_dates(Base& base) {
  constexpr std::string_view kFiltre = "FROM objets o WHERE o.retire_le IS NULL ";
  auto compte = base.preparer("SELECT count(*) " + std::string(kFiltre));
  if (!compte) return echec(std::move(compte.error()));
  auto ligne = compte->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  std::vector<Objet> liste;
  liste.reserve(static_cast<std::size_t>(*ligne ? std::max<std::int64_t>(0, compte->entier(0)) : 0));

  auto requete = base.preparer(
      "SELECT o.id, o.habitation_id, o.piece_uid, o.genre, o.nom, o.quantite, o.acquis_le, "
      "o.mis_en_service_le, o.peremption, o.format, o.entretien_mois, o.entretien_le, "
      "o.etat_achat, o.garantie_mois, o.ajoute_le " +
      std::string(kFiltre) + "ORDER BY o.id");
  if (!requete) return echec(std::move(requete.error()));
  // Filled where it lies: these records are large, and moving ten thousand
  // of them into place costs as much as reading them.
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    Objet& o = liste.emplace_back();
    KAVELO_LIRE(o.id, colonnes::entier_optionnel(r, 0));
    KAVELO_LIRE(o.habitation_id, colonnes::entier(r, 1));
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
  auto territoire = territoire_du_foyer(base);
  if (!territoire) return echec(std::move(territoire.error()));
  completer_garanties(liste, *territoire);
  return liste;
}

}  // namespace kavelo::moteur::objets
