#pragma once
// The writing aids' page commands: the reaction list, the situation report,
// the listening report and the shortened radio message. Each reads its
// arguments and the household's territory on the task pool, writes on the
// blocking pool through the shared model call, streams on `auFil` and
// answers its record.

#include <memory>
#include <string_view>
#include <vector>

#include "aides_ia/resultat_aide.hpp"
#include "base/etat_foyer.hpp"
#include "calendrier/territoire.hpp"
#include "commandes/requete.hpp"
#include "coquille.hpp"
#include "erreur.hpp"

namespace kavelo::app {

// The household's territory, France when it cannot be read.
moteur::Territoire territoire_aide(moteur::EtatFoyer& foyer);

// The argument `lignes`: oldest first, as the page gives them.
Resultat<std::vector<moteur::LigneDatee>> lire_lignes_datees(const RequetePage& requete);

// The progress channel named by the argument `cle`.
Resultat<std::shared_ptr<plateforme::Canal>> lire_argument_canal(const RequetePage& requete, std::string_view cle);

// Runs an aid's work on the blocking pool, then answers its JSON text or
// its error; the channel is closed once the work is over.
void executer_aide(RequetePage requete, std::shared_ptr<plateforme::Canal> fil,
                   std::function<Resultat<std::string>()> travail);

void lancer_rediger_reactions(RequetePage requete);
void lancer_point_de_situation(RequetePage requete);
void lancer_resumer_ecoute(RequetePage requete);
void lancer_raccourcir_message(RequetePage requete);

}  // namespace kavelo::app
