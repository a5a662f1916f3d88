#include "commun_greffons/encodage_json.hpp"

#include "langue.hpp"

namespace kavelo::app {

void encoder_corps_json(plateforme::Repondeur& repondeur, const Json& valeur) {
  std::string texte;
  try {
    texte = valeur.dump();
  } catch (const Json::exception& e) {
    repondeur.rejeter(e.what());
    return;
  }
  repondeur.repondre(plateforme::ReponseAppel{true, std::move(texte), {}});
}

void rejeter_erreur(plateforme::Repondeur& repondeur, const Erreur& erreur) {
  repondeur.rejeter(message_erreur_commande(erreur, anglais()));
}

}  // namespace kavelo::app
