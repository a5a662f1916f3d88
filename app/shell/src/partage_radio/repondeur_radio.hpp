#pragma once
// The answerer of a base station: a question received by radio answered by
// the local assistant from the shared library, made small for the air.

#include <memory>
#include <string>

#include "assistant/etat_assistant.hpp"
#include "noyau/chemins.hpp"
#include "poste_radio/reponses_base.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::app {

Resultat<moteur::poste_radio::ReponseQuestionRadio> repondre_question_radio(
    EtatAssistant& assistant, const std::filesystem::path& donnees, const moteur::TerritoireFoyer& territoire,
    const std::string& question);

// The service a connection keeps while the station is a base: copies of the
// data folder and the territory of that moment, and the assistant's state.
moteur::poste_radio::ServiceReponseRadio creer_repondeur_radio(std::shared_ptr<EtatAssistant> assistant,
                                                               std::filesystem::path donnees,
                                                               moteur::TerritoireFoyer territoire);

}  // namespace kavelo::app
