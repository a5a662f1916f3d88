#include "base/reglages.hpp"

namespace kavelo::moteur {

Resultat<std::optional<std::string>> lire_reglage(Base& base, std::string_view cle) {
  auto requete = base.preparer("SELECT valeur FROM reglages WHERE cle = ?1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, cle);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return std::optional<std::string>{};
  auto valeur = requete->texte_utf8(0);
  if (!valeur) return echec(std::move(valeur.error()));
  return std::optional<std::string>(std::move(*valeur));
}

Resultat<void> ecrire_reglage(Base& base, std::string_view cle,
                              std::optional<std::string_view> valeur) {
  if (!valeur) return supprimer_reglage(base, cle);
  auto requete = base.preparer(
      "INSERT INTO reglages (cle, valeur) VALUES (?1, ?2) "
      "ON CONFLICT (cle) DO UPDATE SET valeur = excluded.valeur");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, cle).lier(2, *valeur).executer();
}

Resultat<void> supprimer_reglage(Base& base, std::string_view cle) {
  auto requete = base.preparer("DELETE FROM reglages WHERE cle = ?1");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, cle).executer();
}

Resultat<std::optional<std::string>> lire_derniere_sauvegarde(Base& base) {
  return lire_reglage(base, kCleDerniereSauvegarde);
}

Resultat<void> ecrire_derniere_sauvegarde(Base& base, std::optional<std::string_view> valeur) {
  return ecrire_reglage(base, kCleDerniereSauvegarde, valeur);
}

}  // namespace kavelo::moteur
