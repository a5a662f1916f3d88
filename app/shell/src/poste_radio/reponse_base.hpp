#pragma once
// A base station's answer to a question asked of it by radio: built off the
// station loop by the answering service, journaled, saved and handed to the
// loop to send back to the asker.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "poste_radio/boucle_module.hpp"
#include "poste_radio/commande_poste.hpp"
#include "poste_radio/etat_radio.hpp"
#include "poste_radio/reponses_base.hpp"

namespace kavelo::app {

namespace pr = moteur::poste_radio;

inline constexpr std::size_t kMaxTexteRefusBase = 400;

struct ContexteReponseBase {
  pr::ServiceReponseRadio service;
  std::shared_ptr<pr::PosteVerrouille> poste;
  pr::CanalPoste::Emetteur commandes;
  std::filesystem::path dossier;
  pr::NotificateurPoste notifier;
  std::shared_ptr<pr::FileReponsesBase> file;
};

// Hands the question to the answers' threads and returns at once; a
// question beyond what they take is left unanswered (it is journaled).
void lancer_reponse_base(const ContexteReponseBase& contexte, std::uint32_t demandeur,
                         std::uint16_t numero, const std::string& question);

// The answer's whole course, on the calling thread.
void repondre_question_base(const ContexteReponseBase& contexte, std::uint32_t demandeur,
                            std::uint16_t numero, const std::string& question);

// The payload sent back: the answer as it came, or the refusal text.
radio::ContenuRadio contenu_reponse_base(const Resultat<pr::ReponseQuestionRadio>& reponse,
                                         std::uint16_t numero, const std::string& question);

}  // namespace kavelo::app
