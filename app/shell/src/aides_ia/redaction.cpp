#include "aides_ia/redaction.hpp"

#include "aides_ia/consignes_aides.hpp"
#include "aides_ia/texte_aide.hpp"
#include "assistant/reponse_assistant.hpp"
#include "bibliotheque/ouverture_bibliotheque.hpp"

namespace kavelo::app {

namespace {
constexpr auto kIntervalle = std::chrono::milliseconds(150);
}

ProgressionAide::ProgressionAide(SortieProgression sortie, Horloge horloge)
    : sortie_(std::move(sortie)), horloge_(std::move(horloge)), dernier_envoi_(horloge_() - kIntervalle) {}

void ProgressionAide::operator()(const std::string& visible) {
  const auto maintenant = horloge_();
  const auto ecart = maintenant > dernier_envoi_ ? maintenant - dernier_envoi_ : std::chrono::steady_clock::duration{};
  if (ecart < kIntervalle) return;
  dernier_envoi_ = maintenant;
  sortie_(moteur::retirer_markdown(visible));
}

Resultat<std::string> appeler_llm_redaction(EtatAssistant& etat, bool anglais, const MessagesDiscussion& messages,
                                            std::uint32_t limite_jetons,
                                            const std::function<void(const std::string&)>& progression) {
  std::lock_guard verrou(etat.verrou_assistant);
  fermer_si_serveur_arrete(etat);
  if (!etat.bibliotheque_ouverte) {
    if (choisir_palier_assistant(etat).palier == PalierAssistant::extraits_seuls)
      return echec(Erreur(moteur::texte_aucun_modele_redaction(anglais)));
    EtatBibliotheque ouverte;
    KAVELO_LIRE(ouverte,
                ouvrir_bibliotheque(etat, anglais ? moteur::Territoire::EtatsUnis : moteur::Territoire::France));
    installer_bibliotheque(etat, std::move(ouverte));
  }
  EtatBibliotheque& b = *etat.bibliotheque_ouverte;
  if (!b.serveur_discussion) return echec(Erreur(moteur::texte_aucun_modele_redaction(anglais)));
  std::string texte;
  KAVELO_LIRE(texte, discuter_en_flux(*b.serveur_discussion, messages, limite_jetons, progression));
  etat.noter_utilisation();
  return texte;
}

Resultat<std::string> preparer_messages_redaction(EtatAssistant& etat, bool anglais, std::string_view systeme,
                                                  std::string_view utilisateur, std::uint32_t limite_jetons,
                                                  SortieProgression sortie_progression) {
  const MessagesDiscussion messages = {MessageDiscussion{"system", std::string(systeme)},
                                       MessageDiscussion{"user", std::string(utilisateur)}};
  ProgressionAide progression(std::move(sortie_progression));
  std::string texte;
  KAVELO_LIRE(texte, appeler_llm_redaction(etat, anglais, messages, limite_jetons,
                                           [&](const std::string& visible) { progression(visible); }));
  std::string propre = moteur::retirer_markdown(texte);
  if (propre.empty()) return echec(Erreur(moteur::texte_rien_redige(anglais)));
  return propre;
}

}  // namespace kavelo::app
