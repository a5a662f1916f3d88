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

Erreur erreur_poste_muet(SilencePoste raison) {
  Refus cause;
  switch (raison) {
    case SilencePoste::FilArrete: cause = {"le fil du poste radio est arrêté", "the radio station's thread has stopped"}; break;
    case SilencePoste::Delai: cause = {"aucune réponse dans le délai", "no answer in time"}; break;
    case SilencePoste::ReponseAbandonnee:
      cause = {"le fil du poste radio a abandonné la réponse", "the radio station's thread gave up the answer"};
      break;
  }
  return Erreur(std::move(cause)).contexte(Refus{"Le poste radio ne répond plus.", "The radio station no longer answers."});
}

Resultat<void> appliquer_canal_poste(const CanalPoste::Emetteur& emetteur,
                                     kavelo::radio::CanalMaillage canal,
                                     std::chrono::nanoseconds delai) {
  auto [reponse, attente] = CanalReponse::creer();
  if (!envoyer_commande_poste(emetteur, commande::AppliquerCanal{std::move(reponse), std::move(canal)})) {
    return echec(erreur_poste_muet(SilencePoste::FilArrete));
  }
  auto recu = attente.attendre(delai);
  if (recu.issue == CanalReponse::Issue::Delai) return echec(erreur_poste_muet(SilencePoste::Delai));
  if (recu.issue != CanalReponse::Issue::Valeur) return echec(erreur_poste_muet(SilencePoste::ReponseAbandonnee));
  if (*recu.valeur) return echec(std::move(**recu.valeur));
  return {};
}

}  // namespace kavelo::moteur::poste_radio
