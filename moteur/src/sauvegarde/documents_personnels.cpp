#include "sauvegarde/documents_personnels.hpp"

#include <algorithm>
#include <system_error>

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFinsExclues[] = {".provisoire", ".chiffrement", ".clair", ".recue",
                                             ".restauration"};

}  // namespace

// The name as text for the name rules, each byte that begins no valid
// sequence replaced on its own.
std::string nom_document_lisible(const fs::path& nom) {
  return utf8_avec_remplacement(nom.native(), RemplacementUtf8::ParOctet);
}

fs::path dossier_documents_personnels(const fs::path& donnees) { return donnees / kDossierDocuments; }
fs::path chemin_index_personnel(const fs::path& donnees) {
  return dossier_documents_personnels(donnees) / "index.sqlite";
}
fs::path chemin_registre_personnel(const fs::path& donnees) {
  return dossier_documents_personnels(donnees) / "registre.csv";
}

bool nom_document_liste(std::string_view nom) {
  if (nom.starts_with("._") || nom.starts_with("index.sqlite")) return false;
  return std::none_of(std::begin(kFinsExclues), std::end(kFinsExclues),
                      [&](std::string_view fin) { return nom.ends_with(fin); });
}

std::vector<fs::path> lister_documents_personnels(const fs::path& donnees) {
  std::vector<fs::path> chemins;
  std::error_code ec;
  fs::directory_iterator it(dossier_documents_personnels(donnees), ec);
  if (ec) return chemins;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code ec_type;
    const fs::file_status statut = it->symlink_status(ec_type);
    if (ec_type || statut.type() != fs::file_type::regular) continue;
    if (!nom_document_liste(nom_document_lisible(it->path().filename()))) continue;
    chemins.push_back(it->path());
  }
  std::sort(chemins.begin(), chemins.end());
  return chemins;
}

fs::path chemin_document_personnel(const fs::path& donnees, std::string_view nom) {
  return dossier_documents_personnels(donnees) / fs::path(std::string(nom));
}

Resultat<void> verifier_nom_document(const fs::path& donnees, std::string_view membre,
                                     std::string_view nom) {
  const bool controle = std::any_of(nom.begin(), nom.end(), [](char c) {
    const auto o = static_cast<unsigned char>(c);
    return o < 0x20 || o == 0x7F;
  });
  bool refuse = nom.empty() || nom.find('/') != std::string_view::npos ||
                nom.find('\\') != std::string_view::npos || nom.starts_with(".") ||
                nom.starts_with("index.sqlite") || controle || !nom_document_liste(nom);
  if (!refuse) {
    const fs::path chemin = chemin_document_personnel(donnees, nom);
    refuse = chemin.parent_path() != dossier_documents_personnels(donnees) ||
             chemin.filename().native() != nom;
  }
  if (refuse) return echec(Erreur("entrée refusée : " + std::string(membre)));
  return {};
}

}  // namespace kavelo::moteur
