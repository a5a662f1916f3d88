#pragma once
// The private radio channel's page commands: its view, its creation, the
// import of a link, forgetting it (in place), and tuning the module to it
// (on the task pool, its wait on the blocking pool). None emits an event.

#include <cstdint>
#include <memory>
#include <string_view>

#include "canal_prive/vue_canal.hpp"
#include "commandes/requete.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {
class EtatFoyer;
}

namespace kavelo::app {

class EtatParametres;

// The preset's name into the settings' `messagerie.prereglage`, saved only
// when it changes; codes outside the three offered change nothing.
Resultat<void> nom_prereglage(std::uint32_t code, EtatParametres& parametres);

// A new channel for the household's band, stored, its preset recorded, and
// its view.
Resultat<moteur::canal_prive::VueCanalPrive> generer_canal_prive(
    std::string_view nom, std::string_view prereglage, moteur::canal_prive::EtatCanalPrive& canal,
    moteur::poste_radio::EtatRadio& radio, EtatParametres& parametres, moteur::EtatFoyer& foyer);

// A channel link made the private channel: read, its preset checked and, unless
// any region will do, its band (verifier_lien_canal), stored, its preset
// recorded in the settings, and the channel's view. A channel stored stays so
// when the settings or the view fail. What a pasted link and a provisioning
// file go through.
Resultat<moteur::canal_prive::VueCanalPrive> rejoindre_lien_canal(std::string_view lien,
                                                                  moteur::canal_prive::RegionVoulue region,
                                                                  moteur::canal_prive::EtatCanalPrive& canal,
                                                                  moteur::poste_radio::EtatRadio& radio,
                                                                  EtatParametres& parametres);

// Answers the view's JSON, or the failure.
void vue_canal_prive(RequetePage& requete, const Resultat<moteur::canal_prive::VueCanalPrive>& vue);

// The station's two readers of the channel: the channel a new connection
// tunes the module to, and the Wi-Fi group's key.
void brancher_canal_prive_poste(moteur::poste_radio::EtatRadio& radio,
                                std::shared_ptr<moteur::canal_prive::EtatCanalPrive> canal);

void canal_prive(RequetePage requete);
void creer_canal_prive(RequetePage requete);
void importer_canal_prive(RequetePage requete);
void oublier_canal_prive(RequetePage requete);
void lancer_appliquer_canal_prive(RequetePage requete);

}  // namespace kavelo::app
