#include "stocks/consommations_stock.hpp"

#include <cmath>

#include "nombres.hpp"

namespace kavelo::moteur {

namespace {

Resultat<void> journaliser(Base& base, std::int64_t id, double quantite) {
  auto requete = base.preparer("INSERT INTO consommations (article_id, quantite) VALUES (?1, ?2)");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, id).lier(2, quantite).executer();
}

}  // namespace

Resultat<void> consommer(Base& base, std::int64_t id, double quantite) {
  KAVELO_ESSAYER(journaliser(base, id, quantite));
  auto requete =
      base.preparer("UPDATE stock_articles SET quantite = max(quantite - ?1, 0) WHERE id = ?2");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, quantite).lier(2, id).executer();
}

Resultat<void> remettre(Base& base, std::int64_t id, double quantite) {
  if (!(quantite > 0) || !std::isfinite(quantite)) {
    const std::string texte = texte_reel(quantite);
    return echec(
        Refus{"quantité à remettre invalide : " + texte, "invalid quantity to put back: " + texte});
  }
  KAVELO_ESSAYER(journaliser(base, id, -quantite));
  auto requete = base.preparer("UPDATE stock_articles SET quantite = quantite + ?1 WHERE id = ?2");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, quantite).lier(2, id).executer();
}

}  // namespace kavelo::moteur
