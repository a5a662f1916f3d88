#pragma once
// Catalogue sharing: once the household agrees, the names it made up outside
// the catalogues (each with its origin, a stock article's category and the
// nearest genre, with the territory and this version) go to the maker's
// service at /api/objets-crees, in batches of 200, each entry once, and a
// whole pass once per version. The consent and what was delivered are kept
// in "partage-catalogue.json", through the vault's protected folder.
//
// Passes take turns on their own lock; the file's lock is held only to read
// and write it, never across the network, so a consent, a withdrawal or the
// wipe never wait for a post and no pass undoes them: its one write merges
// what it delivered into the record as it is then, and writes nothing when
// the file is gone.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "objets/objets_crees.hpp"
#include "partage_catalogue/fichier_partage.hpp"
#include "service_editeur.hpp"
#include "support/service_web.hpp"

namespace kavelo::app {

using moteur::objets::ObjetCree;

struct VuePartageCatalogue {
  std::optional<bool> accord;
  std::vector<ObjetCree> a_partager;
  std::uint64_t envoyes = 0;
  std::optional<std::uint64_t> envoye_le;
};

void to_json(Json& j, const VuePartageCatalogue& v);

// The created entries with the household's territory; the error is a
// database's or the territory's.
using CollecteurObjetsCrees = std::function<Resultat<moteur::objets::ObjetsCrees>()>;

// The collector of the running program: the household database's entries,
// read in one snapshot of a reading connection.
Resultat<moteur::objets::ObjetsCrees> recenser_objets_crees();

struct EtatPartageCatalogue {
  EtatPartageCatalogue(std::filesystem::path chemin, CollecteurObjetsCrees collecteur,
                       plateforme::ServiceEditeur service, EmetteurService emettre)
      : chemin(std::move(chemin)),
        collecteur(std::move(collecteur)),
        service(std::move(service)),
        emettre(std::move(emettre)) {}

  const std::filesystem::path chemin;
  const CollecteurObjetsCrees collecteur;
  const plateforme::ServiceEditeur service;
  const EmetteurService emettre;
  std::mutex fichier;  // read-change-write of the file
  std::mutex passes;   // one pass at a time
};

inline constexpr std::size_t kFichierPartageMax = 16 * 1024 * 1024;
inline constexpr std::size_t kObjetsParEnvoi = 200;

// A missing file is the empty record. The caller holds the file's lock.
Resultat<EnregistrementPartage> lire_etat_partage(const std::filesystem::path& chemin);
Resultat<void> ecrire_etat_partage(const std::filesystem::path& chemin, const EnregistrementPartage& e);

// The origin's word, ":" and the name's key: "sac:lampe frontale".
std::string identifiant_objet_cree(const ObjetCree& objet);
std::vector<ObjetCree> objets_a_partager(const std::vector<ObjetCree>& objets,
                                         const std::vector<std::string>& envoyes);

Resultat<VuePartageCatalogue> vue_partage_catalogue(EtatPartageCatalogue& etat);
// Records the consent (nothing else changes), then answers the view.
Resultat<VuePartageCatalogue> choisir_accord(EtatPartageCatalogue& etat, bool accord);

// One sharing pass; its failures go to the error stream.
void envoyer_objets_crees(EtatPartageCatalogue& etat, std::stop_token arret = {});
// 45 s after its start, a pass; then one every 300 s.
void boucle_partage_catalogue(EtatPartageCatalogue& etat, const HorlogeService& horloge,
                              std::stop_token arret);

}  // namespace kavelo::app
