#include "poste_radio/reponse_base.hpp"

#include "langue.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/stockage.hpp"

namespace kavelo::app {

radio::ContenuRadio contenu_reponse_base(const Resultat<pr::ReponseQuestionRadio>& reponse,
                                         std::uint16_t numero, const std::string& question) {
  if (!reponse) {
    // The base writes on the air in its own household's language.
    const std::string texte =
        anglais() ? "The base cannot answer “" + question + "”: " + message_erreur_commande(reponse.error(), true)
                  : "La base ne peut pas répondre à « " + question + " » : " + reponse.error().texte();
    return radio::contenu::Texte{pr::tronquer_caracteres_poste(texte, kMaxTexteRefusBase)};
  }
  radio::contenu::Reponse r;
  r.numero = numero;
  r.texte = reponse->texte;
  r.passages = reponse->passages;
  r.empreinte_index = reponse->empreinte_index;
  r.refus = reponse->refus;
  return r;
}

void repondre_question_base(const ContexteReponseBase& contexte, std::uint32_t demandeur,
                            std::uint16_t numero, const std::string& question) {
  auto contenu = contenu_reponse_base(contexte.service(question), numero, question);
  std::optional<std::uint64_t> id;
  {
    std::lock_guard verrou(contexte.poste->verrou);
    pr::Poste& poste = contexte.poste->poste;
    if (auto m = pr::journaliser_message_poste(poste, poste.noeud.value_or(0), demandeur, contenu,
                                               pr::EtatMessage::EnAttente, std::nullopt)) {
      id = m->id;
    }
    (void)pr::stockage_messages_radio(contexte.dossier, poste);
  }
  (void)pr::envoyer_commande_poste(contexte.commandes,
                                   pr::commande::Envoyer{id, std::move(contenu), demandeur});
  if (contexte.notifier) contexte.notifier(nullptr);
}

void lancer_reponse_base(const ContexteReponseBase& contexte, std::uint32_t demandeur,
                         std::uint16_t numero, const std::string& question) {
  (void)contexte.file->deposer([contexte, demandeur, numero, question] {
    repondre_question_base(contexte, demandeur, numero, question);
  });
}

}  // namespace kavelo::app
