#include "effacement/effacement_fichiers.hpp"

#include <algorithm>
#include <system_error>

#include "chiffrement/chiffrement.hpp"
#include "fichier_atomique.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFichiersCoffre[] = {"coffre.json", "coffre.json.provisoire",
                                                "coffre.cle", "coffre.cle.provisoire"};

void avertir_chemin(BilanEffacement& bilan, const fs::path& chemin, const std::error_code& ec) {
  bilan.avertir(RangAvertissement::Arborescence,
                texte_chemin(chemin) + " : " + Erreur::systeme(ec).texte());
}

}  // namespace

void BilanEffacement::avertir(RangAvertissement rang, std::string texte) {
  avertissements_.emplace_back(rang, std::move(texte));
}

std::vector<std::string> BilanEffacement::avertissements() const {
  auto tries = avertissements_;
  std::stable_sort(tries.begin(), tries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> textes;
  for (auto& [rang, texte] : tries) textes.push_back(std::move(texte));
  return textes;
}

void effacer_arborescence(const fs::path& chemin, bool racine, BilanEffacement& bilan) {
  std::error_code ec;
  const fs::file_status etat = fs::symlink_status(chemin, ec);
  if (ec || !fs::exists(etat)) return;
  if (fs::is_directory(etat)) {
    std::vector<fs::path> entrees;
    for (fs::directory_iterator it(chemin, ec), fin; !ec && it != fin; it.increment(ec)) {
      entrees.push_back(it->path());
    }
    for (const fs::path& entree : entrees) effacer_arborescence(entree, false, bilan);
    if (racine) return;
    fs::remove(chemin, ec);
    if (ec) avertir_chemin(bilan, chemin, ec);
    return;
  }
  // A file larger than 64 MiB is deleted without being overwritten; an
  // overwrite that fails does not keep the file from going.
  if (fs::is_regular_file(etat)) (void)ecraser_de_zeros(chemin);
  fs::remove(chemin, ec);
  if (ec) {
    avertir_chemin(bilan, chemin, ec);
    return;
  }
  ++bilan.fichiers;
}

Resultat<void> effacer_fichiers_coffre(const fs::path& dossier) {
  for (std::string_view nom : kFichiersCoffre)
    KAVELO_ESSAYER(effacer_fichier_surement(dossier / nom));
  synchroniser_dossier(dossier);
  return {};
}

Resultat<void> poser_marque_effacement(const fs::path& donnees) {
  // Atomic write: flushed to the device, then the folder.
  return ::kavelo::ecrire_fichier_atomique(donnees / kMarqueEffacement,
                                           std::string_view("effacement\n"));
}

bool marque_effacement_presente(const fs::path& donnees) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(donnees / kMarqueEffacement, ec));
}

void retirer_marque_effacement(const fs::path& donnees) {
  std::error_code ec;
  fs::remove(donnees / kMarqueEffacement, ec);
  synchroniser_dossier(donnees);
}

}  // namespace kavelo::moteur
