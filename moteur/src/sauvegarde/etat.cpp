#include "sauvegarde/etat.hpp"

#include <set>
#include <string>
#include <system_error>

#include "base/foyer.hpp"
#include "bibliotheque/index_documents.hpp"
#include "chiffrement/chiffrement.hpp"
#include "sauvegarde/documents_personnels.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

ComptesDocuments compter_documents_personnels(const fs::path& donnees) {
  ComptesDocuments comptes;
  const fs::path registre = chemin_registre_personnel(donnees);
  for (const fs::path& document : lister_documents_personnels(donnees)) {
    if (document == registre) continue;
    ++comptes.documents;
    std::error_code ec;
    const std::uintmax_t taille = fs::file_size(document, ec);
    if (!ec) comptes.octets += taille;
  }
  return comptes;
}

bool verifier_marqueurs_chiffrement(const fs::path& dossier) {
  std::error_code ec;
  fs::directory_iterator it(dossier, ec);
  if (ec) return true;
  std::set<std::string> noms;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code ec_type;
    if (it->symlink_status(ec_type).type() == fs::file_type::directory) continue;
    std::string nom = it->path().filename().native();
    if (nom.starts_with("._") || nom.ends_with(".provisoire")) continue;
    if (nom.ends_with(".chiffrement")) nom.resize(nom.size() - std::string_view(".chiffrement").size());
    noms.insert(nom);
  }
  for (const std::string& nom : noms) {
    if (!fichier_est_chiffre(dossier / nom)) return false;
    std::error_code ec_temp;
    if (fs::exists(fs::symlink_status(dossier / (nom + ".chiffrement"), ec_temp))) return false;
  }
  return true;
}

bool foyer_chiffre(const fs::path& donnees) {
  auto etat = base_est_en_clair(donnees / "foyer" / "foyer.sqlite");
  return etat && *etat == EtatBase::Chiffree;
}

// A household document still in the common index is in the clear there; a
// check that fails counts as none.
bool documents_chiffres(const fs::path& donnees) {
  if (!fichier_est_chiffre(chemin_registre_personnel(donnees))) return false;
  auto dans_commun = documents_personnels_dans_index_commun(donnees);
  return !(dans_commun && *dans_commun);
}

bool radio_chiffree(const fs::path& donnees) {
  for (const char* relatif : {"radio/groupe.json", "radio/messages.jsonl", "radio/contacts.json",
                              "radio/objets.jsonl", "radio/transcriptions.jsonl",
                              "radio/partage/transferts.json"}) {
    if (!fichier_est_chiffre(donnees / relatif)) return false;
  }
  return verifier_marqueurs_chiffrement(donnees / "radio" / "enregistrements");
}

bool fichiers_parametres_chiffres(const fs::path& donnees) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(donnees / "parametres.json.clair", ec))) return false;
  return fichier_est_chiffre(donnees / "parametres-personnels.json");
}

}  // namespace kavelo::moteur
