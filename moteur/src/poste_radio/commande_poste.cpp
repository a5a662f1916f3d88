#include "poste_radio/commande_poste.hpp"

namespace kavelo::moteur::poste_radio {

std::pair<CanalPoste::Emetteur, CanalPoste::Recepteur> creer_canal_poste() {
  return CanalPoste::creer();
}

std::expected<void, CommandePoste> envoyer_commande_poste(const CanalPoste::Emetteur& emetteur,
                                                          CommandePoste commande) {
  return emetteur.envoyer(std::move(commande));
}

CanalPoste::Recu prendre_commande_poste(CanalPoste::Recepteur& recepteur) {
  return recepteur.prendre();
}

CanalPoste::Recu attendre_commande_poste(CanalPoste::Recepteur& recepteur,
                                         std::uint64_t secondes, std::uint32_t nanosecondes) {
  using std::chrono::nanoseconds;
  // Past about 292 years of nanoseconds the wait has no deadline.
  constexpr std::uint64_t kMaxSecondes = 9'000'000'000ULL;
  if (secondes > kMaxSecondes) return recepteur.attendre(std::nullopt);
  return recepteur.attendre(nanoseconds(static_cast<std::int64_t>(secondes) * 1'000'000'000LL +
                                        nanosecondes));
}

Resultat<void> appliquer_canal_poste(const CanalPoste::Emetteur& emetteur,
                                     kavelo::radio::CanalMaillage canal,
                                     std::chrono::nanoseconds delai) {
  auto [reponse, attente] = CanalReponse::creer();
  if (!envoyer_commande_poste(emetteur, commande::AppliquerCanal{std::move(reponse), std::move(canal)})) {
    return echec(Erreur(kFilPosteArrete).contexte(kPosteMuet));
  }
  auto recu = attente.attendre(delai);
  if (recu.issue == CanalReponse::Issue::Delai) return echec(Erreur(kDelaiDepasse).contexte(kPosteMuet));
  if (recu.issue != CanalReponse::Issue::Valeur) return echec(Erreur(kReponseAbandonnee).contexte(kPosteMuet));
  if (*recu.valeur) return echec(std::move(**recu.valeur));
  return {};
}

}  // namespace kavelo::moteur::poste_radio
