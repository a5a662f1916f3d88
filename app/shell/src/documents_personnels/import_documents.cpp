#include "documents_personnels/import_documents.hpp"
#include "documents_personnels/lecteur_pdftotext.hpp"

#include <signal.h>

#include <cstdio>
#include <system_error>

#include "assistant/client_llm.hpp"
#include "assistant/serveur_llama.hpp"
#include "bibliotheque/index_documents.hpp"
#include "bibliotheque/ouverture_bibliotheque.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "commandes/arguments.hpp"
#include "commandes/corps_brut.hpp"
#include "commandes/reponses.hpp"
#include "coquille.hpp"
#include "documents_personnels/commandes_documents_personnels.hpp"
#include "documents_personnels/import.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "secret.hpp"
#include "taches.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

std::stop_token EtatImportDocuments::nouvel_arret() {
  std::lock_guard garde(garde_);
  arret_ = std::stop_source();
  return arret_.get_token();
}

void EtatImportDocuments::noter_serveur(pid_t pid) {
  std::lock_guard garde(garde_);
  serveur_ = pid;
}

void EtatImportDocuments::arreter_travaux() {
  {
    std::lock_guard garde(garde_);
    arret_.request_stop();
    // The server is only ever reaped after its pid is cleared here.
    if (serveur_ > 0) ::kill(serveur_, SIGKILL);
  }
  { std::lock_guard attente(verrou); }
  std::unique_lock garde(garde_);
  fin_deplacement_.wait(garde, [&] { return !deplacement_; });
}

bool EtatImportDocuments::commencer_deplacement() {
  std::lock_guard garde(garde_);
  if (deplacement_) {
    encore_ = true;
    return false;
  }
  deplacement_ = true;
  return true;
}

bool EtatImportDocuments::finir_deplacement() {
  std::lock_guard garde(garde_);
  if (encore_) {
    encore_ = false;
    return true;
  }
  deplacement_ = false;
  fin_deplacement_.notify_all();
  return false;
}

bool EtatImportDocuments::deplacement_en_cours() const {
  std::lock_guard garde(garde_);
  return deplacement_;
}

ReglagesServeur reglages_serveur_import() {
  // With several slots the server shares one cache of 8192 tokens among
  // them, and each passage's attention also runs over the other passages
  // held in it: about twice the work for the same vectors. One slot keeps
  // the whole 8192 tokens for each passage, in the same memory.
  ReglagesServeur r{std::nullopt, 8192, 8192, false};
  r.emplacements = 1;
  return r;
}

void emettre_progression_import(std::string_view etape, std::uint64_t fait, std::uint64_t total) {
  plateforme::Coquille* application = poignee_application();
  if (application == nullptr) return;
  Json j = Json::object();
  j["etape"] = etape;
  j["fait"] = fait;
  j["total"] = total;
  try {
    application->evenements().emettre("import-progression", j);
  } catch (...) {
    // A lost progress event must not end the import.
  }
}

Resultat<void> recharger_index_assistant(EtatAssistant& assistant) {
  std::lock_guard verrou(assistant.verrou_assistant);
  if (!assistant.bibliotheque_ouverte || !assistant.bibliotheque_ouverte->index) return {};
  EtatBibliotheque& b = *assistant.bibliotheque_ouverte;
  const fs::path& donnees = assistant.chemins_donnees.donnees;
  moteur::attacher_index_personnel(b.index->base, donnees);
  auto vecteurs = moteur::charger_vecteurs_passages(b.index->base);
  if (!vecteurs) return echec(std::move(vecteurs.error()));
  b.vecteurs_passages = std::make_shared<VecteursPassages>(VecteursPassages{std::move(*vecteurs)});
  b.archives = lister_archives_wikipedia(donnees);
  return {};
}

namespace {

// The key of the data folder, or why there is none.
Resultat<Cle32> cle_documents(const fs::path& donnees) {
  moteur::AccesDossier acces = moteur::chercher_cle_dossier(donnees);
  if (acces.genre == moteur::AccesDossier::Genre::Libre)
    return echec(Erreur("Stockage chiffré indisponible.").contexte("Documents personnels"));
  if (!acces.cle)
    return echec(
        Erreur(std::string(moteur::kDonneesVerrouillees)).contexte("Documents personnels"));
  return *acces.cle;
}

Erreur interrompu() {
  return Erreur("ajout interrompu par l'effacement des données personnelles");
}

// What a killed import left behind; a failure here is only reported.
void nettoyer_orphelins(const fs::path& donnees, std::span<const moteur::Source> registre,
                        moteur::Base& index) {
  if (auto r = moteur::effacer_fichiers_orphelins(donnees, registre, index); !r)
    std::fprintf(stderr, "Documents personnels : %s\n", r.error().texte().c_str());
}

void signaler_rechargement(EtatAssistant& assistant) {
  if (auto r = recharger_index_assistant(assistant); !r) {
    // The document is imported or deleted whatever happens here: the next
    // question opens the library again on the current indexes.
    std::fprintf(stderr, "Rechargement de la bibliothèque : %s\n", r.error().texte().c_str());
    arreter_moteur_assistant(assistant);
  }
}

Resultat<std::vector<std::vector<float>>> vecteurs_document(
    const ServeurLlama& serveur, std::string_view titre,
    std::span<const moteur::PassageExtrait> passages, const std::stop_token& arret) {
  std::vector<std::vector<float>> vecteurs;
  vecteurs.reserve(passages.size());
  for (std::size_t debut = 0; debut < passages.size(); debut += moteur::kTailleLotVecteurs) {
    const std::size_t fin = std::min(passages.size(), debut + moteur::kTailleLotVecteurs);
    std::vector<std::string> textes;
    for (std::size_t i = debut; i < fin; ++i)
      textes.push_back(moteur::texte_a_vectoriser(titre, passages[i].texte));
    auto lot = calculer_embeddings(serveur, textes);
    if (arret.stop_requested()) return echec(interrompu());
    if (!lot) return echec(std::move(lot.error()));
    if (lot->size() < textes.size()) return echec(Erreur("réponse d'embeddings incomplète"));
    for (std::size_t i = 0; i < textes.size(); ++i) {
      std::vector<float>& v = (*lot)[i];
      if (v.empty() || (!vecteurs.empty() && v.size() != vecteurs.front().size()))
        return echec(Erreur("réponse d'embeddings incomplète"));
      vecteurs.push_back(std::move(v));
    }
    emettre_progression_import("vecteurs", vecteurs.size(), passages.size());
  }
  return vecteurs;
}

}  // namespace

Resultat<moteur::Source> ajouter_document_bloquant(const std::shared_ptr<EtatImportDocuments>& etat,
                                                   std::span<const std::uint8_t> corps) {
  return ajouter_document_bloquant(etat, SourceOctets::en_memoire(corps));
}

Resultat<moteur::Source> ajouter_document_bloquant(const std::shared_ptr<EtatImportDocuments>& etat,
                                                   const SourceOctets& corps) {
  auto envoi = moteur::lire_envoi_document(corps);
  if (!envoi) return echec(std::move(envoi.error()));
  // A text is read whole, its decoding needs it; a PDF stays where the
  // transport keeps it and is read piece by piece.
  std::string texte;
  struct Effacement {
    std::string& t;
    ~Effacement() { effacer_memoire(t.data(), t.size()); }
  } effacement{texte};
  SourceOctets document = envoi->document;
  if (const auto extension = moteur::extension_document(envoi->fiche.nom_fichier);
      extension && *extension != "pdf" && envoi->document.taille > 0) {
    texte.resize(static_cast<std::size_t>(envoi->document.taille));
    if (!envoi->document.lire(0, std::span(reinterpret_cast<std::uint8_t*>(texte.data()), texte.size())))
      return echec(Erreur("envoi du document incomplet"));
    // A text file that is not text is refused before the model starts: it
    // would give thousands of meaningless passages to read for minutes.
    KAVELO_ESSAYER(moteur::verifier_texte_lisible(texte));
    document = SourceOctets::en_memoire(texte);
  }
  std::unique_lock verrou(etat->verrou, std::try_to_lock);
  if (!verrou.owns_lock()) return echec(Erreur("Un document est déjà en cours d'ajout."));
  const std::stop_token arret = etat->nouvel_arret();
  const fs::path& donnees = etat->donnees;

  // Key copies wipe themselves on every return.
  auto cle = cle_documents(donnees);
  if (!cle) return echec(std::move(cle.error()));
  emettre_progression_import("demarrage", 0, 0);

  const fs::path journal = donnees / "index" / "journaux" / "app-import.log";
  auto demarre = lancer_llama_server(donnees / kModeleVecteurs, kPortImport, ModeServeur::Vecteurs,
                                     reglages_serveur_import(), journal);
  if (!demarre) return echec(std::move(demarre.error()));
  ServeurLlama serveur = std::move(*demarre);
  etat->noter_serveur(serveur.processus().pid());
  struct Arret {
    EtatImportDocuments& etat;
    ServeurLlama& serveur;
    bool fait = false;
    void operator()() {
      if (fait) return;
      fait = true;
      etat.noter_serveur(-1);
      arreter_serveur_llama(serveur);
    }
    ~Arret() { (*this)(); }
  } arreter_serveur{*etat, serveur};
  if (arret.stop_requested()) return echec(interrompu());

  auto index = moteur::ouvrir_index_personnel(donnees, *cle);
  if (!index) return echec(std::move(index.error()));

  const std::string titre(rogner_blancs(envoi->fiche.titre));
  if (titre.empty()) return echec(Erreur("Le titre du document est obligatoire."));
  const auto extension = moteur::extension_document(envoi->fiche.nom_fichier);
  if (!extension)
    return echec(Erreur(
        "Format non pris en charge : seuls les fichiers PDF, TXT et MD peuvent être ajoutés."));
  if (document.taille == 0) return echec(Erreur("Le document est vide."));

  auto registre = moteur::lire_registre_personnel(donnees, &*cle);
  if (!registre) return echec(std::move(registre.error()));
  nettoyer_orphelins(donnees, *registre, *index);
  auto id = moteur::nouvel_id_document_personnel(*index, titre, *registre);
  if (!id) return echec(std::move(id.error()));

  if (arret.stop_requested()) return echec(interrompu());
  const fs::path dossier = donnees / moteur::kDossierImportPersonnel;
  std::error_code ec;
  fs::create_directories(dossier, ec);
  if (ec) return echec(Erreur::systeme(ec).contexte("création de " + dossier.string()));

  const LecteurPdftotext pdftotext;
  moteur::OptionsExtraction options;
  options.arret = arret;
  options.pdf = &pdftotext;
  auto passages = moteur::extraire_passages(*id, *extension, document, options);
  if (!passages) return echec(std::move(passages.error()));

  if (arret.stop_requested()) return echec(interrompu());
  const fs::path stocke = dossier / (*id + "." + *extension);
  // Copied from where the upload lies, piece by piece, under the vault key.
  if (auto r = moteur::ecrire_fichier_atomique_depuis(stocke, document, &*cle); !r)
    return echec(std::move(r.error()));
  const auto retirer_stocke = [&](Erreur e) -> Resultat<moteur::Source> {
    std::error_code ignore;
    fs::remove(stocke, ignore);
    return echec(std::move(e));
  };

  if (passages->empty())
    return retirer_stocke(
        Erreur("Aucun texte lisible dans ce document. S'il s'agit d'un PDF scanné, il faut d'abord "
               "le passer à la "
               "reconnaissance de caractères (OCR)."));
  auto date = index->texte("SELECT date('now', 'localtime')");
  if (!date) return retirer_stocke(std::move(date.error()));
  moteur::Source ligne =
      moteur::ligne_document_personnel(envoi->fiche, *id, *extension, date->value_or(""));

  auto vecteurs = vecteurs_document(serveur, titre, *passages, arret);
  if (!vecteurs) return retirer_stocke(std::move(vecteurs.error()));
  if (arret.stop_requested()) return retirer_stocke(interrompu());
  if (auto r = moteur::ecrire_document_personnel(*index, ligne, *passages, *vecteurs); !r)
    return retirer_stocke(std::move(r.error()));

  registre->push_back(ligne);
  auto ecrit = arret.stop_requested()
                   ? Resultat<void>(echec(interrompu()))
                   : moteur::ecrire_registre_personnel(donnees, *registre, &*cle);
  if (!ecrit) {
    (void)moteur::supprimer_document_index(*index, ligne.id);
    return retirer_stocke(std::move(ecrit.error()));
  }
  arreter_serveur();
  signaler_rechargement(*etat->assistant);
  return ligne;
}

Resultat<void> supprimer_document_bloquant(std::string_view id,
                                           const std::shared_ptr<EtatImportDocuments>& etat) {
  std::unique_lock verrou(etat->verrou, std::try_to_lock);
  if (!verrou.owns_lock()) return echec(Erreur("Attendre la fin de l'ajout en cours."));
  const fs::path& donnees = etat->donnees;
  // Key copies wipe themselves on every return.
  auto cle = cle_documents(donnees);
  if (!cle) return echec(std::move(cle.error()));
  auto index = moteur::ouvrir_index_personnel(donnees, *cle);
  if (!index) return echec(std::move(index.error()));
  auto registre = moteur::lire_registre_personnel(donnees, &*cle);
  if (!registre) return echec(std::move(registre.error()));
  const auto trouve = std::find_if(registre->begin(), registre->end(),
                                   [&](const moteur::Source& s) { return s.id == id; });
  if (trouve == registre->end())
    return echec(Erreur(std::string(id) + " n'est pas un document ajouté par l'utilisateur."));
  const moteur::Source ligne = *trouve;
  registre->erase(trouve);

  KAVELO_ESSAYER(index->executer("PRAGMA secure_delete = ON;"));
  KAVELO_ESSAYER(moteur::supprimer_document_index(*index, ligne.id));
  // A row naming a file outside the folder (a restored registry) touches none.
  if (const auto fichier = moteur::chemin_fichier_document(donnees, ligne.fichier))
    (void)moteur::effacer_fichier_surement(*fichier);
  KAVELO_ESSAYER(moteur::ecrire_registre_personnel(donnees, *registre, &*cle));
  nettoyer_orphelins(donnees, *registre, *index);

  const fs::path commun = moteur::chemin_index_commun(donnees);
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(commun, ec))) {
    auto base = moteur::ouvrir_index_commun(commun);
    if (!base) return echec(std::move(base.error()));
    KAVELO_ESSAYER(base->executer("PRAGMA secure_delete = ON;"));
    KAVELO_ESSAYER(moteur::supprimer_document_index(*base, ligne.id));
  }
  signaler_rechargement(*etat->assistant);
  return {};
}

void ajouter_document(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    if (!std::holds_alternative<Octets>(requete.corps))
      return rejeter(requete, Erreur("Le document doit être envoyé en binaire."));
    auto etat = registre_etats().partage<EtatImportDocuments>();
    if (!etat) return (void)etat_commande<EtatImportDocuments>(requete, "etat");
    // The request stays in place while the body is read, then answers.
    auto appel = std::make_shared<RequetePage>(std::move(requete));
    plateforme::executer_bloquant(
        [etat, appel]() -> Resultat<moteur::Source> {
          try {
            // Read where the transport keeps it (a large upload on disk),
            // never gathered whole but for a text's extraction.
            const auto lecteur = lecteur_corps(*appel);
            if (!lecteur) return echec(Erreur("envoi du document incomplet"));
            const SourceOctets corps{lecteur->taille(),
                                     [&lecteur](std::uint64_t position, std::span<std::uint8_t> sortie) {
                                       return lecteur->lire(position, sortie);
                                     }};
            return ajouter_document_bloquant(etat, corps);
          } catch (const std::exception& e) {
            return echec(Erreur(std::string("l'ajout s'est arrêté : ") + e.what()));
          }
        },
        [appel](Resultat<moteur::Source> resultat) mutable {
          if (!resultat) return rejeter(*appel, resultat.error());
          repondre_json(*appel, ecrire_source_json(*resultat));
        });
  });
}

void supprimer_document(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto id = lire_argument<std::string>(requete, "id");
    if (!id) return rejeter(requete, id.error());
    auto etat = registre_etats().partage<EtatImportDocuments>();
    if (!etat) return (void)etat_commande<EtatImportDocuments>(requete, "etat");
    std::string identifiant = std::move(*id);
    plateforme::executer_bloquant(
        [etat, id = std::move(identifiant)]() -> Resultat<void> {
          try {
            return supprimer_document_bloquant(id, etat);
          } catch (const std::exception& e) {
            return echec(Erreur(std::string("la suppression s'est arrêtée : ") + e.what()));
          }
        },
        [requete = std::move(requete)](Resultat<void> resultat) mutable {
          if (!resultat) return rejeter(requete, resultat.error());
          repondre_null(requete);
        });
  });
}

}  // namespace kavelo::app
