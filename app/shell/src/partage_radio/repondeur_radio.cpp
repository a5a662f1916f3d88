#include "partage_radio/repondeur_radio.hpp"

#include "assistant/reponse_assistant.hpp"
#include "bibliotheque/index_documents.hpp"
#include "partage_radio/questions_radio.hpp"

namespace kavelo::app {

Resultat<moteur::poste_radio::ReponseQuestionRadio> repondre_question_radio(
    EtatAssistant& assistant, const std::filesystem::path& donnees, const moteur::TerritoireFoyer& territoire,
    const std::string& question) {
  moteur::ReponseAssistant reponse;
  KAVELO_LIRE(reponse, composer_reponse_assistant(assistant, question, territoire, false, std::nullopt,
                                                  [](const Json&) {}));
  auto index = moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees));
  if (!index) return echec(std::move(index.error()));
  std::uint32_t empreinte = 0;
  KAVELO_LIRE(empreinte, moteur::partage_radio::compter_passages_par_document(*index));
  const bool anglais = territoire.territoire != moteur::Territoire::France;
  return moteur::partage_radio::reponse_radio(reponse, anglais, empreinte);
}

moteur::poste_radio::ServiceReponseRadio creer_repondeur_radio(std::shared_ptr<EtatAssistant> assistant,
                                                               std::filesystem::path donnees,
                                                               moteur::TerritoireFoyer territoire) {
  return [assistant = std::move(assistant), donnees = std::move(donnees),
          territoire = std::move(territoire)](const std::string& question) {
    return repondre_question_radio(*assistant, donnees, territoire, question);
  };
}

}  // namespace kavelo::app
