#include "compte_rendu/compte_rendu.hpp"

#include "aides_ia/commandes_aides.hpp"
#include "aides_ia/consignes_aides.hpp"
#include "aides_ia/redaction.hpp"
#include "aides_ia/texte_aide.hpp"
#include "assistant/etat_assistant.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

using moteur::Aide;

Resultat<std::string> mettre_au_propre(EtatAssistant& assistant, bool anglais, std::string_view brute,
                                       const std::shared_ptr<plateforme::Canal>& fil) {
  const std::string note(rogner_blancs(brute));
  const std::size_t n = nombre_caracteres(note);
  if (n == 0) return echec(Erreur(moteur::texte_note_vide(anglais)));
  if (n > moteur::kMaxCaracteresNote) return echec(Erreur(moteur::texte_note_trop_longue(anglais, n)));
  const MessagesDiscussion messages = {
      MessageDiscussion{"system", std::string(moteur::prompt_aide(Aide::CompteRendu, anglais))},
      MessageDiscussion{"user", moteur::message_aide(Aide::CompteRendu, anglais, note)}};
  ProgressionAide progression([&](const std::string& texte) { fil->envoyer(Json(texte)); });
  std::string ecrit;
  KAVELO_LIRE(ecrit, appeler_llm_redaction(assistant, anglais, messages,
                                           moteur::limite_jetons_aide(Aide::CompteRendu, n),
                                           [&](const std::string& visible) { progression(visible); }));
  std::string texte = moteur::retirer_markdown(ecrit);
  if (texte.empty()) return echec(Erreur(moteur::texte_rien_redige(anglais)));
  std::vector<std::string> ajoutes = moteur::comparer_nombres(note, texte).ajoutes;
  Json j = Json::object();
  j["texte"] = std::move(texte);
  j["nombres_ajoutes"] = std::move(ajoutes);
  return json_compact(j);
}

}  // namespace

void lancer_rediger_compte_rendu(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto note = lire_argument_strict<std::string>(requete, "note");
    if (!note) return rejeter(requete, note.error());
    auto fil = lire_argument_canal(requete, "auFil");
    if (!fil) return rejeter(requete, fil.error());
    auto assistant = registre_etats().partage<EtatAssistant>();
    if (!assistant)
      return rejeter(requete, Erreur("state `assistant` of command `" + requete.nom + "` is not registered"));
    auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;
    const bool anglais = moteur::aide_en_anglais(territoire_aide(*foyer));
    auto canal = *fil;
    executer_aide(std::move(requete), canal, [assistant, canal, anglais, note = std::move(*note)] {
      return mettre_au_propre(*assistant, anglais, note, canal);
    });
  });
}

}  // namespace kavelo::app
