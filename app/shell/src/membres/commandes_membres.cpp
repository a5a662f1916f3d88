#include "membres/commandes_membres.hpp"

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "images/images.hpp"
#include "membres/membres.hpp"
#include "membres/photos_membres.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

void membres(RequetePage requete, EtatFoyer& foyer) {
  auto liste = foyer.lire([](Base& b) { return moteur::lister_membres(b); });
  repondre(requete, liste);
}

void enregistrer_membre(RequetePage requete, EtatFoyer& foyer) {
  auto membre = lire_argument<moteur::Membre>(requete, "membre");
  if (!membre) return rejeter(requete, membre.error());
  auto id = foyer.ecrire([&](Base& b) { return moteur::enregistrer_membre(b, *membre); });
  repondre_entier(requete, id);
}

void supprimer_membre(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) { return moteur::supprimer_membre(b, *id); }));
}

void photo_membre(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!id) return rejeter(requete, id.error());
  auto photo = foyer.lire([&](Base& b) { return moteur::lire_photo_membre(b, *id); });
  if (!photo) return rejeter(requete, photo.error());
  const std::string type(moteur::type_image(*photo).value_or("application/octet-stream"));
  requete.canal.succes_octets(std::move(*photo), type);
}

void definir_photo_membre(RequetePage requete, EtatFoyer& foyer) {
  const Octets* photo = std::get_if<Octets>(&requete.corps);
  if (photo == nullptr) return rejeter(requete, Erreur("La photo doit être envoyée en binaire."));
  const auto id = entier_d_entete(requete, "membre-id");
  if (!id) return rejeter(requete, Erreur("Membre de la photo non précisé."));
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::enregistrer_photo_membre(b, *id, *photo);
  }));
}

void supprimer_photo_membre(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "membreId");
  if (!id) return rejeter(requete, id.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::supprimer_photo_membre(b, *id); }));
}

void avatars(RequetePage requete, EtatFoyer& foyer) {
  repondre(requete, foyer.lire([](Base& b) { return moteur::lister_avatars(b); }));
}

void definir_avatar(RequetePage requete, EtatFoyer& foyer) {
  auto avatar = lire_argument<moteur::Avatar>(requete, "avatar");
  if (!avatar) return rejeter(requete, avatar.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) { return moteur::definir_avatar(b, *avatar); }));
}

}  // namespace kavelo::app
