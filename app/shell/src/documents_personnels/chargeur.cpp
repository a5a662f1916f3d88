#include "documents_personnels/chargeur.hpp"

#include <thread>

#include "assistant/etat_assistant.hpp"
#include "bibliotheque/index_documents.hpp"
#include "bibliotheque/registre.hpp"
#include "demarrage_fil.hpp"
#include "documents_personnels/deplacement.hpp"
#include "documents_personnels/import.hpp"
#include "documents_personnels/import_documents.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefixeRadio = "Fichiers de la radio : ";

void noter_etape(Coffre& coffre, std::string etape) {
  coffre.modifier_migration([&](MigrationChiffrement& m) { m.etape = std::move(etape); });
}

// Stored files a killed import left, only while no import may be between
// its stored file and its commit.
void effacer_restes_import(const TravailDeplacement& t) {
  if (!t.import) return;
  std::unique_lock verrou(t.import->verrou, std::try_to_lock);
  if (!verrou.owns_lock()) return;
  auto registre = moteur::lire_registre_personnel(t.donnees, &t.cle);
  if (!registre) return;
  std::error_code ec;
  if (!fs::exists(t.donnees / moteur::kDossierImportPersonnel / "index.sqlite", ec)) return;
  auto index = moteur::ouvrir_index_personnel(t.donnees, t.cle);
  if (!index) return;
  (void)moteur::effacer_fichiers_orphelins(t.donnees, *registre, *index);
}

}  // namespace

void deplacer_documents_personnels(const TravailDeplacement& t) {
  std::optional<std::string> echec_documents;
  std::size_t deplaces = 0;
  auto documents = moteur::deplacer_documents_index(t.donnees, t.cle);
  if (!documents) {
    echec_documents = documents.error().texte();
  } else {
    deplaces = *documents;
    if (auto r = moteur::proteger_fichiers_documents(t.donnees, t.cle); !r)
      echec_documents = r.error().texte();
  }
  if (!echec_documents && deplaces > 0) {
    if (auto* assistant = registre_etats().trouver<EtatAssistant>())
      (void)recharger_index_assistant(*assistant);
    noter_etape(*t.coffre, "Compactage de l'index commun");
    (void)moteur::compacter_index_commun(moteur::chemin_index_commun(t.donnees));
  }
  effacer_restes_import(t);

  noter_etape(*t.coffre, "Fichiers reçus et enregistrements radio");
  std::optional<std::string> echec_fichiers;
  auto recus = moteur::chiffrer_fichiers_dossier(t.racine / "recus", t.cle);
  if (!recus) {
    echec_fichiers = recus.error().texte();
  } else if (auto radio =
                 moteur::chiffrer_fichiers_dossier(t.donnees / "radio" / "enregistrements", t.cle);
             !radio) {
    echec_fichiers = radio.error().texte();
  }

  t.coffre->modifier_migration([&](MigrationChiffrement& m) {
    m.en_cours = false;
    m.etape.reset();
    std::vector<std::string> messages;
    // The vault's own message of this opening stays first.
    if (m.erreur && m.erreur->starts_with(kPrefixeRadio)) messages.push_back(*m.erreur);
    if (echec_documents) {
      messages.push_back("Documents personnels : " + *echec_documents);
    } else {
      m.documents_deplaces = deplaces;
    }
    if (echec_fichiers)
      messages.push_back("Fichiers reçus et enregistrements radio : " + *echec_fichiers);
    if (messages.empty()) return;
    std::string erreur;
    for (const std::string& message : messages) erreur += (erreur.empty() ? "" : " ; ") + message;
    m.erreur = std::move(erreur);
  });
}

Resultat<void> charger_documents_personnels() {
  // Without the vault or the paths (a partial set-up) there is nothing to move.
  auto coffre = registre_etats().partage<Coffre>();
  const Chemins* trouves = registre_etats().trouver<Chemins>();
  if (!coffre || trouves == nullptr) return {};
  std::optional<Cle32> cle = coffre->copie_cle();
  if (!cle) return {};
  const Chemins& chemins = *trouves;
  auto import = registre_etats().partage<EtatImportDocuments>();
  coffre->modifier_migration([](MigrationChiffrement& m) {
    m.en_cours = true;
    m.etape = "Documents personnels";
    if (m.erreur && !m.erreur->starts_with(kPrefixeRadio)) m.erreur.reset();
  });
  // A run already going makes one more pass, for what a restore brought in.
  if (import && !import->commencer_deplacement()) return {};
  TravailDeplacement travail{chemins.racine, chemins.donnees, coffre, import, *cle};
  auto fil = demarrer_fil("documents personnels", [travail = std::move(travail)]() mutable {
    deplacer_documents_personnels(travail);
    while (travail.import && travail.import->finir_deplacement()) {
      // A restore may have brought another key: the pass takes the current one.
      std::optional<Cle32> actuelle = travail.coffre->copie_cle();
      if (!actuelle) continue;
      travail.cle = *actuelle;
      travail.coffre->modifier_migration([](MigrationChiffrement& m) {
        m.en_cours = true;
        m.etape = "Documents personnels";
      });
      deplacer_documents_personnels(travail);
    }
  });
  if (!fil) {
    // Nothing runs: the record and the import state say so, and the next unlock tries again.
    if (import) {
      while (import->finir_deplacement()) {
      }
    }
    coffre->modifier_migration([&](MigrationChiffrement& m) {
      m.en_cours = false;
      m.etape.reset();
      m.erreur = "Documents personnels : " + fil.error().texte();
    });
    return echec(std::move(fil.error()));
  }
  fil->detach();
  return {};
}

}  // namespace kavelo::app
