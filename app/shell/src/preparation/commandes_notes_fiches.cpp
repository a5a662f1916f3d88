#include "preparation/commandes_notes_fiches.hpp"

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "preparation/notes_fiches.hpp"

namespace kavelo::app {

using moteur::Base;

void notes_fiches(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto document = lire_argument_strict<std::string>(requete, "document");
  if (!document) return rejeter(requete, document.error());
  repondre(requete, foyer.lire([&](Base& b) { return moteur::lister_notes_fiches(b, *document); }));
}

void noter_fiche(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto document = lire_argument_strict<std::string>(requete, "document");
  if (!document) return rejeter(requete, document.error());
  auto numero = lire_argument_strict<std::int64_t>(requete, "numero");
  if (!numero) return rejeter(requete, numero.error());
  auto texte = lire_argument_strict<std::string>(requete, "texte");
  if (!texte) return rejeter(requete, texte.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::noter_fiche(b, *document, *numero, *texte);
  }));
}

}  // namespace kavelo::app
