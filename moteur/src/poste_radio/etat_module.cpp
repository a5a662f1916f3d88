#include "poste_radio/etat_module.hpp"

namespace kavelo::moteur::poste_radio {

EtatModule creer_etat_module(std::unique_ptr<TransportModule> transport,
                             std::uint32_t identifiant, bool territoire_us,
                             const ParametresLora& lora) {
  EtatModule e;
  e.transport = std::move(transport);
  e.compteur_paquets = identifiant;
  e.numero_message = static_cast<std::uint16_t>(identifiant & 0xFFFF);
  e.fenetre.part = part_antenne(territoire_us);
  e.parametres_lora = lora;
  return e;
}

std::uint32_t prochain_id_paquet(EtatModule& etat) {
  etat.compteur_paquets = etat.compteur_paquets == 0xFFFFFFFF ? 1 : etat.compteur_paquets + 1;
  return etat.compteur_paquets;
}

Resultat<void> ecrire_module(EtatModule& etat, VueOctets message) {
  KAVELO_ESSAYER(etat.transport->ecrire_vers_module(message));
  etat.ecrit_depuis_lecture = true;
  return {};
}

}  // namespace kavelo::moteur::poste_radio
