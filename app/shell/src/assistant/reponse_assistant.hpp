#pragma once
// The assistant's answer to one household question: the library opened (or
// reopened when one of its servers died), the question screened, the answer
// written by the chat model over the retrieval's passages (or the excerpts
// alone when no chat model runs), checked and completed for display.

#include <functional>
#include <optional>
#include <string_view>

#include "assistant/etat_assistant.hpp"
#include "bibliotheque/recherche_passages.hpp"
#include "erreur.hpp"
#include "fiche_foyer/fiche_foyer_assistant.hpp"
#include "json.hpp"
#include "reponse/reponse_assistant.hpp"

namespace kavelo::app {

// Receives each progress message ({"etape": …}) on the answering thread,
// with the assistant lock held: it must not take that lock.
using ProgressionReponse = std::function<void(const Json&)>;

// The generation over an opened library that has a chat server.
Resultat<moteur::ReponseGeneree> generer_reponse(EtatBibliotheque& bibliotheque, std::string_view question,
                                                 const std::vector<moteur::ArchiveAssistant>* archives,
                                                 const ProfilPalier& profil, moteur::Territoire territoire,
                                                 const std::optional<moteur::fiche_foyer::FicheFoyer>& fiche,
                                                 const ProgressionReponse& progression);

// Closes the opened library when one of its servers has ended; the caller
// holds the assistant lock.
void fermer_si_serveur_arrete(EtatAssistant& etat);

Resultat<moteur::ReponseAssistant> composer_reponse_assistant(
    EtatAssistant& etat, std::string_view question, const moteur::TerritoireFoyer& territoire, bool wikipedia,
    std::optional<moteur::fiche_foyer::FicheFoyer> fiche, const ProgressionReponse& progression);

}  // namespace kavelo::app
