#include "sacs/commandes_sacs.hpp"

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "sacs/articles_sac.hpp"
#include "sacs/etat_sac.hpp"
#include "sacs/listes_sac.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void enregistrer_article_sac(RequetePage requete, EtatFoyer& foyer) {
  auto article = lire_argument<moteur::ArticleSac>(requete, "article");
  if (!article) return rejeter(requete, article.error());
  repondre_entier(requete,
                  foyer.ecrire([&](Base& b) { return moteur::sauver_article_sac(b, *article); }));
}

void supprimer_article_sac(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::supprimer_article_sac(b, *id); }));
}

void sac(RequetePage requete, EtatFoyer& foyer) {
  auto membre = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  auto leger = lire_argument_strict_optionnel<bool>(requete, "leger");
  if (!leger) return rejeter(requete, leger.error());
  auto etat = foyer.lire(
      [&](Base& b) { return moteur::etat_sacs_foyer(b, *membre, leger->value_or(false)); });
  if (!etat) return rejeter(requete, etat.error());
  if (!*etat) return repondre_null(requete);
  repondre_json(requete, Json(**etat));
}

void remplir_liste_de_depart(RequetePage requete, EtatFoyer& foyer) {
  auto membre = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  auto formule = lire_argument_strict_optionnel<std::string>(requete, "formule");
  if (!formule) return rejeter(requete, formule.error());
  auto leger = lire_argument_strict_optionnel<bool>(requete, "leger");
  if (!leger) return rejeter(requete, leger.error());
  repondre_entier(requete, foyer.ecrire([&](Base& b) {
    return moteur::remplir_liste_de_depart(b, *membre, *formule, leger->value_or(false));
  }));
}

void liste_conseillee_sac(RequetePage requete, EtatFoyer& foyer) {
  auto membre = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  auto leger = lire_argument_strict<bool>(requete, "leger");
  if (!leger) return rejeter(requete, leger.error());
  repondre(requete,
           foyer.lire([&](Base& b) { return moteur::liste_conseillee_sac(b, *membre, *leger); }));
}

void definir_porteur(RequetePage requete, EtatFoyer& foyer) {
  auto membre = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  auto porteur = lire_argument_strict_optionnel<std::int64_t>(requete, "porteurId");
  if (!porteur) return rejeter(requete, porteur.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::definir_porteur(b, *membre, *porteur);
  }));
}

void definir_volume_sac(RequetePage requete, EtatFoyer& foyer) {
  auto membre = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  auto litres = lire_argument_strict<double>(requete, "litres");
  if (!litres) return rejeter(requete, litres.error());
  auto leger = lire_argument_strict_optionnel<bool>(requete, "leger");
  if (!leger) return rejeter(requete, leger.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::definir_volume_sac(b, *membre, *litres, leger->value_or(false));
  }));
}

void marquer_sac_verifie(RequetePage requete, EtatFoyer& foyer) {
  auto membre = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!membre) return rejeter(requete, membre.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::marquer_sac_verifie(b, *membre); }));
}

}  // namespace kavelo::app
