#pragma once
// The radio station's page commands: connecting and disconnecting, the
// texts, statuses and distress calls (on the blocking pool), the station's
// state, its journal and what is read or forgotten of it, a question to a
// base station, the airtime figures and the serial ports to choose from.

#include "commandes/requete.hpp"

namespace kavelo::app {

void lancer_connecter_radio(RequetePage requete);
void lancer_deconnecter_radio(RequetePage requete);
void etat_radio(RequetePage requete);
void messages_radio(RequetePage requete);
void statuts_radio(RequetePage requete);
void effacer_messages_radio(RequetePage requete);
void effacer_conversation_radio(RequetePage requete);
void marquer_lus_radio(RequetePage requete);
void envoyer_question_radio(RequetePage requete);
void budget_radio(RequetePage requete);
void cout_texte_radio(RequetePage requete);
void lancer_envoyer_texte_radio(RequetePage requete);
void lancer_envoyer_statut_radio(RequetePage requete);
void lancer_envoyer_sos_radio(RequetePage requete);
void lancer_ports_series(RequetePage requete);

}  // namespace kavelo::app
