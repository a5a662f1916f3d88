#pragma once
// The support commands of the page: the queue, a removal, a delivery asked
// for, the connection check and a new message.

#include "commandes/requete.hpp"

namespace kavelo::app {

void support_en_attente(RequetePage requete);
void retirer_support(RequetePage requete);
void transmettre_support(RequetePage requete);
void connexion_support(RequetePage requete);
void envoyer_support(RequetePage requete);

}  // namespace kavelo::app
