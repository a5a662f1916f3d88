#pragma once
// The encyclopedia's page commands and its `wikipedia` scheme.

#include <string>
#include <string_view>

#include "commandes/requete.hpp"
#include "coquille.hpp"
#include "erreur.hpp"
#include "wikipedia/etat_wikipedia.hpp"

namespace kavelo::app {

void livres_wikipedia(RequetePage requete);
void article_wikipedia(RequetePage requete);
void indexer_wikipedia(RequetePage requete);
void arreter_indexation_wikipedia(RequetePage requete);
void chercher_texte_wikipedia(RequetePage requete);
void chercher_titres_wikipedia(RequetePage requete);

// One indexing run of `fichier`, events included; at most one in the program.
Resultat<void> indexer_archive(EtatWikipedia& etat, const std::string& fichier);

// The scheme handler: pictures and other resources of an archive, never its
// pages or scripts, read on the blocking pool.
void servir_wikipedia(plateforme::RequeteSchema requete, plateforme::RepondeurSchema repondeur);
plateforme::ReponseSchema reponse_wikipedia(EtatWikipedia& etat, std::string_view chemin_url);

}  // namespace kavelo::app
