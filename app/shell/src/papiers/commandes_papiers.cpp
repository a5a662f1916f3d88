/*
 * Answers the page's commands on papers and their files. Each handler takes its arguments from the
 * request, rejects it at the first error, and otherwise makes one engine call on the base through
 * `EtatFoyer`, with `lire` for queries and `ecrire` for changes. The two commands that send bytes
 * back share `repondre_fichier` and differ only in the column they ask for.
 */
#include "papiers/commandes_papiers.hpp"

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "images/images.hpp"
#include "papiers/papiers.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

namespace {

// The base is needed only inside the lambda: finding the type and answering work afterwards on the
// bytes already read.
void repondre_fichier(RequetePage& requete, EtatFoyer& foyer, moteur::ColonneFichier colonne) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto octets = foyer.lire([&](Base& b) { return moteur::lire_fichier_papier(b, colonne, *id); });
  if (!octets) return rejeter(requete, octets.error());
  // The type is copied into its own string before the bytes are moved into the answer, since it is
  // worked out from them. Content of no recognised type goes out as `application/octet-stream`.
  const std::string type(moteur::type_fichier(*octets).value_or("application/octet-stream"));
  requete.canal.succes_octets(std::move(*octets), type);
}

}  // namespace

void papiers(RequetePage requete, EtatFoyer& foyer) {
  // `membreId` is optional: the empty value is passed on to `lister_papiers` as it is.
  auto membre = lire_argument_strict_optionnel<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  repondre(requete, foyer.lire([&](Base& b) { return moteur::lister_papiers(b, *membre); }));
}

void enregistrer_papier(RequetePage requete, EtatFoyer& foyer) {
  auto papier = lire_argument<moteur::Papier>(requete, "papier");
  if (!papier) return rejeter(requete, papier.error());
  repondre_entier(requete,
                  foyer.ecrire([&](Base& b) { return moteur::enregistrer_papier(b, *papier); }));
}

void supprimer_papier(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) { return moteur::supprimer_papier(b, *id); }));
}

void ajouter_fichier_papier(RequetePage requete, EtatFoyer& foyer) {
  // `corps` points into the request's own body, without a copy, so the request must stay in place
  // while it is being read.
  const Octets* corps = std::get_if<Octets>(&requete.corps);
  if (corps == nullptr) return rejeter(requete, Erreur("Le fichier doit être envoyé en binaire."));
  // The body is checked whole before the household is locked.
  auto envoi = moteur::lire_envoi_fichier(*corps);
  if (!envoi) return rejeter(requete, envoi.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) {
    return moteur::inserer_fichier_papier(b, envoi->entete.papier_id, envoi->fichier,
                                          envoi->miniature);
  }));
}

void supprimer_fichier_papier(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::supprimer_fichier_papier(b, *id); }));
}

void fichier_papier(RequetePage requete, EtatFoyer& foyer) {
  repondre_fichier(requete, foyer, moteur::ColonneFichier::Image);
}

void miniature_papier(RequetePage requete, EtatFoyer& foyer) {
  repondre_fichier(requete, foyer, moteur::ColonneFichier::Miniature);
}

}  // namespace kavelo::app
