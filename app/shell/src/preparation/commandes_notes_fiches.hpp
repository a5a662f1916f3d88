#pragma once
// The household's notes on guide sheets, as the page reads and writes them.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// {document}: the document's notes, [{numero, texte}] by number.
void notes_fiches(RequetePage requete, moteur::EtatFoyer& foyer);
// {document, numero, texte}: sets or clears one note; null.
void noter_fiche(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
