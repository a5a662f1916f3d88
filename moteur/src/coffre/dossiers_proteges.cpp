#include "coffre/dossiers_proteges.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

#include "chiffrement/chiffrement.hpp"
#include "fichier_atomique.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

struct DossierProtege {
  fs::path dossier;
  std::optional<Cle32> cle;  // wiped when the entry goes
};

std::mutex& verrou_registre() {
  static std::mutex verrou;
  return verrou;
}

std::vector<DossierProtege>& dossiers_proteges() {
  static std::vector<DossierProtege> dossiers;
  return dossiers;
}

// The components that count: empty and "." ones are skipped.
std::vector<fs::path> composants(const fs::path& chemin) {
  std::vector<fs::path> resultat;
  for (const fs::path& c : chemin) {
    if (c.empty() || c == ".") continue;
    resultat.push_back(c);
  }
  return resultat;
}

bool contient(const fs::path& dossier, const fs::path& chemin) {
  const auto d = composants(dossier);
  const auto c = composants(chemin);
  if (d.size() > c.size()) return false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (d[i].native() != c[i].native()) return false;
  }
  return true;
}

bool meme_dossier(const fs::path& a, const fs::path& b) {
  const auto ca = composants(a);
  const auto cb = composants(b);
  return ca.size() == cb.size() && contient(a, b);
}

}  // namespace

void enregistrer_dossier_protege(const fs::path& dossier, const Cle32* cle) {
  std::lock_guard verrou(verrou_registre());
  auto& liste = dossiers_proteges();
  std::erase_if(liste, [&](const DossierProtege& e) { return meme_dossier(e.dossier, dossier); });
  DossierProtege entree{dossier, std::nullopt};
  if (cle != nullptr) entree.cle.emplace(*cle);
  liste.push_back(std::move(entree));
}

AccesDossier chercher_cle_dossier(const fs::path& chemin) {
  std::lock_guard verrou(verrou_registre());
  const DossierProtege* choisi = nullptr;
  for (const auto& e : dossiers_proteges()) {
    if (!contient(e.dossier, chemin)) continue;
    // The longest folder wins; between equals, the later registration.
    if (choisi == nullptr || e.dossier.native().size() >= choisi->dossier.native().size())
      choisi = &e;
  }
  AccesDossier acces;
  if (choisi == nullptr) return acces;
  if (choisi->cle) {
    acces.genre = AccesDossier::Genre::Ouvert;
    acces.cle.emplace(*choisi->cle);
  } else {
    acces.genre = AccesDossier::Genre::Verrouille;
  }
  return acces;
}

Refus refus_dossier_verrouille() {
  return {std::string(kDonneesVerrouillees), "Personal data locked: unlock Kavelo."};
}

bool est_refus_verrouille(const Erreur& erreur) {
  for (const auto& cause : erreur.causes()) {
    if (const auto* t = std::get_if<std::string>(&cause); t && *t == kDonneesVerrouillees) return true;
    if (const auto* r = std::get_if<Refus>(&cause); r && r->francais == kDonneesVerrouillees) return true;
  }
  return false;
}

Resultat<void> ecrire_fichier_personnel(const fs::path& chemin,
                                        std::span<const std::uint8_t> octets) {
  const AccesDossier acces = chercher_cle_dossier(chemin);
  switch (acces.genre) {
    case AccesDossier::Genre::Libre:
      return ecrire_fichier_atomique(chemin, octets, nullptr);
    case AccesDossier::Genre::Ouvert:
      return ecrire_fichier_atomique(chemin, octets, &*acces.cle);
    case AccesDossier::Genre::Verrouille:
      break;
  }
  return echec(Erreur(refus_dossier_verrouille()));
}

Resultat<void> ecrire_fichier_personnel(const fs::path& chemin, std::string_view texte) {
  return ecrire_fichier_personnel(
      chemin, std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()));
}

Resultat<void> ecrire_fichiers_personnels(std::span<const FichierPersonnel> fichiers) {
  std::vector<fs::path> a_synchroniser;
  Resultat<void> issue;
  for (const auto& [chemin, texte] : fichiers) {
    const std::span octets(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size());
    const AccesDossier acces = chercher_cle_dossier(chemin);
    if (acces.genre == AccesDossier::Genre::Verrouille) {
      issue = echec(Erreur(refus_dossier_verrouille()));
      break;
    }
    issue = ecrire_fichier_atomique_sans_synchro_dossier(chemin, octets,
                                                         acces.cle ? &*acces.cle : nullptr);
    if (!issue) break;
    if (std::find(a_synchroniser.begin(), a_synchroniser.end(), chemin.parent_path()) ==
        a_synchroniser.end()) {
      a_synchroniser.push_back(chemin.parent_path());
    }
  }
  // Also after a failure: the renames already made must reach the device.
  for (const auto& dossier : a_synchroniser) synchroniser_dossier(dossier);
  return issue;
}

std::optional<std::string> lire_texte_personnel(const fs::path& chemin) {
  const AccesDossier acces = chercher_cle_dossier(chemin);
  auto lu = lire_fichier_protege(chemin, acces.cle ? &*acces.cle : nullptr);
  if (!lu || !lu->has_value()) return std::nullopt;
  Octets& octets = **lu;
  std::string texte(octets.begin(), octets.end());
  effacer_memoire(octets.data(), octets.size());
  if (!est_utf8_valide(texte)) {
    effacer_memoire(texte.data(), texte.size());
    return std::nullopt;
  }
  return texte;
}

}  // namespace kavelo::moteur
