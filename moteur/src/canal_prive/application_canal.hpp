#pragma once
// Tuning the connected module to the private channel through the station's
// link thread: refused on a module in licensed mode or without a link, then
// one command and at most five seconds for its answer.

#include <chrono>

#include "canal_prive/canal_prive.hpp"
#include "erreur.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::moteur::canal_prive {

inline constexpr const char* kConnectezLePoste = "Connectez d'abord le poste radio.";

// Blocks for the link thread's answer: run it off the command threads.
Resultat<void> appliquer_canal_au_poste(const CanalPrive& canal, poste_radio::EtatRadio& radio,
                                        std::chrono::nanoseconds delai = poste_radio::kDelaiReponsePoste);

}  // namespace kavelo::moteur::canal_prive
