#include "packs/paquets_installes.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "fichier_atomique.hpp"
#include "packs/empreinte.hpp"
#include "packs/refus_paquet.hpp"
#include "packs/signature.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::packs {

namespace fs = std::filesystem;

std::string identifiant_paquet_installe(std::span<const std::uint8_t> manifeste) {
  return sha256_hex(manifeste).substr(0, 16);
}

namespace {

// Leftovers of a keeping cut short: hidden folders ending in ".provisoire".
void retirer_restes_paquets_installes(const fs::path& racine) {
  std::error_code ec;
  for (fs::directory_iterator it(racine, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    if (nom.starts_with(".") && nom.ends_with(".provisoire")) {
      std::error_code ignore;
      fs::remove_all(it->path(), ignore);
    }
  }
}

}  // namespace

Resultat<void> garder_manifeste_octets(const fs::path& donnees, std::span<const std::uint8_t> manifeste,
                                       const std::optional<std::vector<std::uint8_t>>& signature) {
  auto lu = lire_manifeste(manifeste);
  if (!lu) return echec(std::move(lu.error()));
  const fs::path racine = donnees / kDossierPaquetsInstalles;
  // Kept manifests are written and old ones deleted only in a folder of the
  // data folder itself, never where a link would lead.
  struct stat etat {};
  if (::lstat(racine.c_str(), &etat) == 0 && S_ISLNK(etat.st_mode)) {
    return echec(Erreur(refus_lien_symbolique(texte_chemin(racine))));
  }
  retirer_restes_paquets_installes(racine);

  std::set<std::string> chemins;
  for (const FichierPaquet& f : lu->fichiers) chemins.insert(f.chemin);
  for (const PaquetInstalle& ancien : lister_paquets_installes(donnees)) {
    const bool partage = std::ranges::any_of(ancien.manifeste.fichiers,
                                             [&](const FichierPaquet& f) { return chemins.contains(f.chemin); });
    if (partage) {
      std::error_code ignore;
      fs::remove_all(ancien.dossier, ignore);
    }
  }

  const std::string id = identifiant_paquet_installe(manifeste);
  const fs::path cible = racine / id;
  const fs::path provisoire = racine / ("." + id + ".provisoire");
  std::error_code ec;
  fs::create_directories(provisoire, ec);
  if (ec) return echec(Erreur::systeme(ec).contexte(contexte_ecriture(texte_chemin(provisoire))));
  KAVELO_ESSAYER(ecrire_fichier_atomique_sans_synchro_dossier(provisoire / kNomManifeste, manifeste));
  if (signature) KAVELO_ESSAYER(ecrire_fichier_atomique_sans_synchro_dossier(provisoire / kNomSignature, *signature));
  synchroniser_dossier(provisoire);
  fs::remove_all(cible, ec);
  fs::rename(provisoire, cible, ec);
  if (ec) {
    std::error_code ignore;
    fs::remove_all(provisoire, ignore);
    return echec(Erreur::systeme(ec).contexte(contexte_ecriture(texte_chemin(cible))));
  }
  synchroniser_dossier(racine);
  return {};
}

Resultat<void> garder_manifeste_installe(const fs::path& donnees, const fs::path& dossier) {
  auto octets = lire_octets_manifeste(dossier / kNomManifeste);
  if (!octets) return echec(std::move(octets.error()).contexte(contexte_lecture(texte_chemin(dossier / kNomManifeste))));
  return garder_manifeste_octets(donnees, *octets, lire_fichier_signature(dossier));
}

std::vector<PaquetInstalle> lister_paquets_installes(const fs::path& donnees) {
  std::vector<PaquetInstalle> paquets;
  std::error_code ec;
  for (fs::directory_iterator it(donnees / kDossierPaquetsInstalles, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path& chemin = it->path();
    const std::string nom = chemin.filename().string();
    if (nom.empty() || nom.starts_with(".") || !est_utf8_valide(nom)) continue;
    auto octets = lire_octets_manifeste(chemin / kNomManifeste);
    if (!octets) continue;
    auto manifeste = lire_manifeste(*octets);
    if (!manifeste) continue;
    paquets.push_back(PaquetInstalle{chemin, std::move(*manifeste), std::move(*octets)});
  }
  std::ranges::sort(paquets, {}, &PaquetInstalle::dossier);
  return paquets;
}

}  // namespace kavelo::moteur::packs
