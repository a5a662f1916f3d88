#include "bibliotheque/commandes_bibliotheque.hpp"

#include <filesystem>

#include "assistant/etat_assistant.hpp"
#include "base/etat_foyer.hpp"
#include "bibliotheque/index_documents.hpp"
#include "bibliotheque/lecture.hpp"
#include "bibliotheque/ouverture_bibliotheque.hpp"
#include "bibliotheque/references.hpp"
#include "itineraires/commandes_itineraires.hpp"
#include "calendrier/territoire.hpp"
#include "cartes/bases_carte.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "entrees_audio.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "relief/relief.hpp"
#include "saisie_vocale/dictee.hpp"
#include "sauvegarde/documents_personnels.hpp"
#include "taches.hpp"
#include "texte_unicode.hpp"
#include "zim/archive_zim.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

Json passage_lu(const moteur::Passage& p) {
  Json j = Json::object();
  j["id"] = p.id;
  j["document_id"] = p.document_id;
  j["reference"] = moteur::libeller_source_citee(p);
  j["page"] = json_optionnel(p.page);
  j["langue"] = p.langue;
  j["texte"] = p.texte;
  return j;
}

Json passages_lus(const std::vector<moteur::Passage>& passages) {
  Json j = Json::array();
  for (const moteur::Passage& p : passages) j.push_back(passage_lu(p));
  return j;
}

Json ecrire_resultat(const std::vector<moteur::Passage>& passages) { return passages_lus(passages); }

Json ecrire_resultat(const std::vector<moteur::DocumentResume>& documents) {
  Json j = Json::array();
  for (const auto& d : documents) {
    Json e = Json::object();
    e["id"] = d.id;
    e["titre"] = d.titre;
    e["editeur"] = d.editeur;
    e["annee"] = json_optionnel(d.annee);
    e["langue"] = d.langue;
    e["domaine"] = d.domaine;
    e["passages"] = d.passages;
    j.push_back(std::move(e));
  }
  return j;
}

// Runs a read of the index on the blocking pool, on a connection of its own
// for this call, and answers what `ecrire` makes of its result.
template <class F>
void lire_index(RequetePage requete, F travail) {
  const Chemins* chemins = registre_etats().trouver<Chemins>();
  if (chemins == nullptr) return rejeter(requete, Erreur("state `Chemins` is not registered"));
  plateforme::executer_bloquant(
      [donnees = chemins->donnees, travail = std::move(travail)]() mutable -> Resultat<Json> {
        auto base = moteur::ouvrir_index_lecture(donnees);
        if (!base) return echec(std::move(base.error()));
        auto resultat = travail(*base);
        if (!resultat) return echec(std::move(resultat.error()));
        return ecrire_resultat(*resultat);
      },
      [requete = std::move(requete)](Resultat<Json> resultat) mutable {
        if (!resultat) return rejeter(requete, resultat.error());
        repondre_json(requete, *resultat);
      });
}

// The map background files of `carte/tuiles`, in listing order.
Json fonds_de_carte(const fs::path& donnees) {
  Json noms = Json::array();
  std::error_code ec;
  fs::directory_iterator it(donnees / "carte" / "tuiles", ec);
  if (ec) return noms;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code ec_statut;
    (void)fs::status(it->path(), ec_statut);
    if (ec_statut) continue;
    const std::string nom = moteur::nom_document_lisible(it->path().filename());
    if (nom.size() > 7 && nom.ends_with(".pmtiles") && !nom.starts_with("._")) noms.push_back(nom);
  }
  return noms;
}

// An encyclopedia archive in the household's language is present.
bool wikipedia_dans_la_langue(const fs::path& donnees, std::string_view langue) {
  std::error_code ec;
  fs::directory_iterator it(donnees / "wikipedia", ec);
  if (ec) return false;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string nom = it->path().filename().string();
    if (nom.size() <= 3 || !nom.ends_with(".zim") || nom.starts_with(".")) continue;
    auto archive = moteur::ouvrir_archive_zim(it->path());
    if (!archive) continue;
    auto valeur = moteur::lire_metadonnee(**archive, "Language");
    const bool en = valeur && *valeur && (*valeur)->size() >= 2 && (*valeur)->starts_with("en");
    if ((en ? "en" : "fr") == langue) return true;
  }
  return false;
}

bool existe_bibliotheque(const fs::path& chemin) {
  std::error_code ec;
  return fs::exists(chemin, ec);
}

}  // namespace

void documents(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    lire_index(std::move(requete), [](moteur::Base& base) { return moteur::lister_documents(base); });
  });
}

void lire_source(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto document = lire_argument_strict<std::string>(requete, "document");
    if (!document) return rejeter(requete, document.error());
    auto page = lire_argument_strict_optionnel<std::int64_t>(requete, "page");
    if (!page) return rejeter(requete, page.error());
    auto article = lire_argument_strict_optionnel<std::string>(requete, "article");
    if (!article) return rejeter(requete, article.error());
    lire_index(
        std::move(requete),
        [document = *document, page = *page, article = *article](moteur::Base& base) {
          return moteur::lire_source(base, document, page, article);
        });
  });
}

void lire_suite(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto document = lire_argument_strict<std::string>(requete, "document");
    if (!document) return rejeter(requete, document.error());
    auto passage = lire_argument_strict<std::int64_t>(requete, "passage");
    if (!passage) return rejeter(requete, passage.error());
    lire_index(
        std::move(requete),
        [document = *document, passage = *passage](moteur::Base& base) {
          return moteur::lire_suite(base, document, passage);
        });
  });
}

void rechercher_bibliotheque(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto texte = lire_argument_strict<std::string>(requete, "texte");
    if (!texte) return rejeter(requete, texte.error());
    auto document = lire_argument_strict_optionnel<std::string>(requete, "document");
    if (!document) return rejeter(requete, document.error());
    lire_index(
        std::move(requete),
        [texte = *texte, document = *document](moteur::Base& base) {
          return moteur::rechercher_bibliotheque(base, texte, document);
        });
  });
}

namespace {

// Dictation is installed: the tool, then its model.
bool dictee_disponible() {
  const auto* dictee = registre_etats().trouver<EtatDictee>();
  if (dictee == nullptr) return false;
  const OutilsDictee& outils = dictee->outils;
  return trouver_whisper(outils.racine, outils.dossier_programme) && choisir_modele_dictee(outils.donnees);
}

}  // namespace

void statut(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    const Chemins* chemins = etat_commande<Chemins>(requete, "chemins");
    if (chemins == nullptr) return;
    auto assistant = registre_etats().partage<EtatAssistant>();
    if (!assistant) return rejeter(requete, Erreur("state `EtatAssistant` of command `statut` is not registered"));
    moteur::EtatFoyer* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
    if (foyer == nullptr) return;
    plateforme::executer_bloquant(
        [chemins = *chemins, assistant, foyer]() -> Resultat<Json> {
          const auto territoire = foyer->lire([](moteur::Base& b) { return moteur::territoire_du_foyer(b); });
          const bool anglais = territoire && *territoire != moteur::Territoire::France;
          const std::string racine = chemins.racine.string();
          const std::string donnees = chemins.donnees.string();
          if (!est_utf8_valide(racine) || !est_utf8_valide(donnees))
            return echec(Erreur("chemin de données illisible en UTF-8"));
          Json j = Json::object();
          j["chemins"] = Json{{"racine", racine}, {"donnees", donnees}};
          // A snapshot of the library: the status never waits for an answer in progress.
          const ApercuBibliotheque apercu = assistant->lire_apercu();
          PalierAssistant palier = apercu.palier;
          Json modele = nullptr;
          if (apercu.actif) {
            if (!apercu.modele.empty()) modele = apercu.modele;
          } else {
            const ChoixPalier choix = choisir_palier_assistant(*assistant);
            palier = choix.palier;
            if (choix.modele) modele = moteur::nom_sans_extension(*choix.modele);
          }
          const fs::path& dossier = assistant->chemins_donnees.donnees;
          Json a = Json::object();
          a["actif"] = apercu.actif;
          a["modele"] = modele;
          a["index_present"] = existe_bibliotheque(moteur::chemin_index_commun(dossier));
          a["modele_recherche"] = existe_bibliotheque(dossier / kModeleVecteurs);
          a["wikipedia"] = wikipedia_dans_la_langue(dossier, anglais ? "en" : "fr");
          a["palier"] = texte_palier(palier);
          a["palier_auto"] = texte_palier(palier_automatique(assistant->memoire_installee));
          a["memoire_octets"] = json_optionnel(assistant->memoire_installee);
          j["assistant"] = std::move(a);
          j["fonds_de_carte"] = fonds_de_carte(chemins.donnees);
          j["itineraires"] = itineraires_disponibles(chemins.racine, chemins.donnees);
          const auto* relief = registre_etats().trouver<moteur::Relief>();
          j["relief"] = relief != nullptr && moteur::verifier_relief_installe(relief->dossier());
          const bool dictee = dictee_disponible();
          j["dictee"] = dictee;
          // Apart, so that a missing microphone is not told as a missing
          // tool; asked of the sound server only where dictation is installed.
          j["micro"] = dictee ? Json(plateforme::entree_audio_par_defaut().has_value()) : Json(nullptr);
          return j;
        },
        [requete = std::move(requete)](Resultat<Json> resultat) mutable {
          if (!resultat) return rejeter(requete, resultat.error());
          repondre_json(requete, *resultat);
        });
  });
}

}  // namespace kavelo::app
