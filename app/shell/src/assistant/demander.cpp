#include <chrono>
#include <iostream>
#include <memory>

#include "assistant/commandes_assistant.hpp"
#include "assistant/reponse_assistant.hpp"
#include "base/etat_foyer.hpp"
#include "bibliotheque/ouverture_bibliotheque.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "coquille.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "taches.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::app {

namespace {

namespace ff = moteur::fiche_foyer;

struct Preparation {
  moteur::TerritoireFoyer territoire;
  std::optional<ff::FicheFoyer> fiche;
};

std::int64_t jours_depuis_1970() {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return s.count() < 0 ? 0 : s.count() / 86'400;
}

}  // namespace

void demander(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto question = lire_argument_strict<std::string>(requete, "question");
    if (!question) return rejeter(requete, question.error());
    auto wikipedia = lire_argument_strict_optionnel<bool>(requete, "wikipedia");
    if (!wikipedia) return rejeter(requete, wikipedia.error());
    const Json* valeur_canal = nullptr;
    if (const Json* corps = std::get_if<Json>(&requete.corps); corps && corps->is_object() && corps->contains("auFil"))
      valeur_canal = &(*corps)["auFil"];
    if (valeur_canal == nullptr) return rejeter(requete, Erreur("invalid args `auFil` for command `demander`: missing"));
    auto canal = plateforme::lire_canal(*valeur_canal, requete.appelant);
    if (!canal) return rejeter(requete, canal.error());
    auto assistant = registre_etats().partage<EtatAssistant>();
    if (!assistant) return rejeter(requete, Erreur("state `EtatAssistant` of command `demander` is not registered"));
    moteur::EtatFoyer* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;

    // The tier decides the sheet's budget; none in the excerpts-only tier.
    PalierAssistant palier = assistant->lire_apercu().actif ? assistant->lire_apercu().palier
                                                            : choisir_palier_assistant(*assistant).palier;
    const std::size_t budget = profil_palier(palier).budget_extraits;
    auto preparation = foyer->lire([&](moteur::Base& base) -> Resultat<Preparation> {
      Preparation p;
      KAVELO_LIRE(p.territoire, moteur::charger_territoire_foyer(base));
      if (budget > 0) {
        auto fiche = ff::fiche_foyer_assistant(base, *question, budget, jours_depuis_1970());
        if (fiche)
          p.fiche = std::move(*fiche);
        else
          std::cerr << "Fiche du foyer non jointe à la question : " << fiche.error().texte() << '\n';
      }
      return p;
    });
    if (!preparation) return rejeter(requete, preparation.error());

    auto fil = std::make_shared<plateforme::Canal>(std::move(*canal));
    plateforme::executer_bloquant(
        [assistant, fil, question = std::move(*question), wikipedia = wikipedia->value_or(true),
         preparation = std::move(*preparation)]() mutable {
          return composer_reponse_assistant(*assistant, question, preparation.territoire, wikipedia,
                                            std::move(preparation.fiche),
                                            [fil](const Json& message) { fil->envoyer(message); });
        },
        [requete = std::move(requete), fil](Resultat<moteur::ReponseAssistant> reponse) mutable {
          fil->terminer();
          if (!reponse) return rejeter(requete, reponse.error());
          requete.canal.succes_json(moteur::ecrire_json_reponse(*reponse));
        });
  });
}

}  // namespace kavelo::app
