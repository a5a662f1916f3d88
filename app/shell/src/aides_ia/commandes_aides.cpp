#include "aides_ia/commandes_aides.hpp"

#include <algorithm>
#include <exception>

#include "aides_ia/consignes_aides.hpp"
#include "aides_ia/redaction.hpp"
#include "aides_ia/texte_aide.hpp"
#include "assistant/etat_assistant.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "file/cout_texte.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "reactions/commandes_reactions.hpp"
#include "reactions/gestes.hpp"
#include "taches.hpp"
#include "territoire/territoire_foyer.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

using moteur::Aide;

moteur::Territoire territoire_aide(moteur::EtatFoyer& foyer) {
  auto lu = foyer.lire([](moteur::Base& base) { return moteur::charger_territoire_foyer(base); });
  return lu ? lu->territoire : moteur::Territoire::France;
}

Resultat<std::vector<moteur::LigneDatee>> lire_lignes_datees(const RequetePage& requete) {
  return lire_argument<std::vector<moteur::LigneDatee>>(requete, "lignes");
}

Resultat<std::shared_ptr<plateforme::Canal>> lire_argument_canal(const RequetePage& requete, std::string_view cle) {
  auto valeur = detail::valeur_argument(requete, cle);
  if (!valeur) return echec(std::move(valeur.error()));
  if (*valeur == nullptr)
    return echec(Erreur(detail::prefixe_arguments(requete, cle) + "command " + requete.nom +
                        " missing required key " + std::string(cle)));
  auto canal = plateforme::lire_canal(**valeur, requete.appelant);
  if (!canal) return echec(Erreur(detail::prefixe_arguments(requete, cle) + canal.error().texte()));
  return std::make_shared<plateforme::Canal>(std::move(*canal));
}

void executer_aide(RequetePage requete, std::shared_ptr<plateforme::Canal> fil,
                   std::function<Resultat<std::string>()> travail) {
  plateforme::executer_bloquant(
      [travail = std::move(travail)]() -> Resultat<std::string> {
        try {
          return travail();
        } catch (const std::exception& e) {
          return echec(Erreur(std::string("la rédaction s'est arrêtée : ") + e.what()));
        } catch (...) {
          return echec(Erreur("la rédaction s'est arrêtée"));
        }
      },
      [requete = std::move(requete), fil](Resultat<std::string> reponse) mutable {
        fil->terminer();
        if (!reponse) return rejeter(requete, reponse.error());
        requete.canal.succes_json(std::move(*reponse));
      });
}

namespace {

// Each partial text as one JSON string; a page that has gone is ignored.
SortieProgression progression_texte(std::shared_ptr<plateforme::Canal> fil) {
  return [fil = std::move(fil)](const std::string& texte) { fil->envoyer(Json(texte)); };
}

std::shared_ptr<EtatAssistant> etat_assistant(RequetePage& requete) {
  auto assistant = registre_etats().partage<EtatAssistant>();
  if (!assistant)
    rejeter(requete, Erreur("state `assistant` of command `" + requete.nom + "` is not registered"));
  return assistant;
}

// The situation and listening reports: the newest lines, then the model.
Resultat<moteur::ResultatAide> resumer_lignes(EtatAssistant& assistant, Aide aide, bool anglais,
                                              const std::vector<moteur::LigneDatee>& lignes,
                                              const SortieProgression& sortie) {
  moteur::BlocLignes bloc = moteur::bloc_lignes_datees(lignes);
  if (bloc.texte.empty()) return echec(Erreur(moteur::texte_rien_a_resumer(aide, anglais)));
  const std::uint32_t limite = moteur::limite_jetons_aide(aide, nombre_caracteres(bloc.texte));
  moteur::ResultatAide r;
  KAVELO_LIRE(r.texte, preparer_messages_redaction(assistant, anglais, moteur::prompt_aide(aide, anglais),
                                                   moteur::message_aide(aide, anglais, bloc.texte), limite, sortie));
  r.nombres_ajoutes = moteur::comparer_nombres(bloc.texte, r.texte).ajoutes;
  r.lignes_ignorees = bloc.lignes_ignorees;
  return r;
}

void resumer(RequetePage requete, Aide aide) {
  auto lignes = lire_lignes_datees(requete);
  if (!lignes) return rejeter(requete, lignes.error());
  auto fil = lire_argument_canal(requete, "auFil");
  if (!fil) return rejeter(requete, fil.error());
  auto assistant = etat_assistant(requete);
  if (!assistant) return;
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  const bool anglais = moteur::aide_en_anglais(territoire_aide(*foyer));
  auto canal = *fil;
  executer_aide(std::move(requete), canal,
                [assistant, canal, aide, anglais, lignes = std::move(*lignes)]() -> Resultat<std::string> {
                  moteur::ResultatAide r;
                  KAVELO_LIRE(r, resumer_lignes(*assistant, aide, anglais, lignes, progression_texte(canal)));
                  return moteur::ecrire_resultat_aide(r);
                });
}

}  // namespace

void lancer_rediger_reactions(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto arguments = lire_arguments_reactions(requete);
    if (!arguments) return rejeter(requete, arguments.error());
    auto fil = lire_argument_canal(requete, "auFil");
    if (!fil) return rejeter(requete, fil.error());
    auto assistant = etat_assistant(requete);
    if (!assistant) return;
    auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;
    const moteur::Territoire territoire = territoire_aide(*foyer);
    auto fiche = lire_fiche_reactions(*foyer, *arguments);
    if (!fiche) return rejeter(requete, fiche.error());
    const bool secours = std::any_of(fiche->priorites.begin(), fiche->priorites.end(),
                                     [](const moteur::PrioriteReaction& p) { return p.cle == "secours"; });
    auto canal = *fil;
    executer_aide(std::move(requete), canal,
                  [assistant, canal, secours, territoire,
                   source = std::move(fiche->source)]() -> Resultat<std::string> {
                    const bool anglais = moteur::aide_en_anglais(territoire);
                    // The page sees the partial list in the shape of the final one.
                    SortieProgression progression_reactions = [&](const std::string& texte) {
                      canal->envoyer(Json(moteur::mettre_en_forme_gestes(texte, secours, territoire)));
                    };
                    std::string texte;
                    KAVELO_LIRE(texte, preparer_messages_redaction(
                                           *assistant, anglais, moteur::prompt_aide(Aide::Reactions, anglais),
                                           moteur::message_aide(Aide::Reactions, anglais, source),
                                           moteur::limite_jetons_aide(Aide::Reactions, 0), progression_reactions));
                    moteur::ResultatAide r;
                    r.texte = moteur::mettre_en_forme_gestes(texte, secours, territoire);
                    r.nombres_ajoutes = moteur::nombres_ajoutes_reactions(territoire, source, r.texte);
                    return moteur::ecrire_resultat_aide(r);
                  });
  });
}

void lancer_point_de_situation(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) { resumer(std::move(requete), Aide::PointSituation); });
}

void lancer_resumer_ecoute(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) { resumer(std::move(requete), Aide::Ecoute); });
}

void lancer_raccourcir_message(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto texte = lire_argument_strict<std::string>(requete, "texte");
    if (!texte) return rejeter(requete, texte.error());
    auto prive = lire_argument_strict<bool>(requete, "prive");
    if (!prive) return rejeter(requete, prive.error());
    auto fil = lire_argument_canal(requete, "auFil");
    if (!fil) return rejeter(requete, fil.error());
    auto assistant = etat_assistant(requete);
    if (!assistant) return;
    auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
    if (parametres == nullptr) return;
    auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;
    const bool anglais = moteur::aide_en_anglais(territoire_aide(*foyer));
    std::string prereglage = copier_parametres(*parametres).messagerie.prereglage;
    auto canal = *fil;
    executer_aide(
        std::move(requete), canal,
        [assistant, canal, anglais, prive = *prive, prereglage = std::move(prereglage),
         texte = std::move(*texte)]() -> Resultat<std::string> {
          const std::string message(rogner_blancs(texte));
          const std::size_t n = nombre_caracteres(message);
          if (n == 0) return echec(Erreur(moteur::texte_message_vide(anglais)));
          if (n > moteur::kMaxCaracteresMessage) return echec(Erreur(moteur::texte_message_trop_long(anglais, n)));
          std::string ecrit;
          KAVELO_LIRE(ecrit, preparer_messages_redaction(*assistant, anglais,
                                                         moteur::prompt_aide(Aide::Raccourcir, anglais),
                                                         moteur::message_aide(Aide::Raccourcir, anglais, message),
                                                         moteur::limite_jetons_aide(Aide::Raccourcir, n),
                                                         progression_texte(canal)));
          const std::string court = moteur::sur_une_ligne(ecrit);
          radio::CoutTexte avant, apres;
          KAVELO_LIRE(avant, radio::cout_texte(prereglage, message, prive));
          KAVELO_LIRE(apres, radio::cout_texte(prereglage, court, prive));
          const moteur::NombresCompares nombres = moteur::comparer_nombres(message, court);
          Json j = moteur::ResultatAide{court, nombres.ajoutes, nombres.perdus, 0};
          j["octets_avant"] = avant.octets;
          j["octets_apres"] = apres.octets;
          j["trames_avant"] = avant.trames;
          j["trames_apres"] = apres.trames;
          return json_compact(j);
        });
  });
}

}  // namespace kavelo::app
