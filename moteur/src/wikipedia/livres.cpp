#include "wikipedia/livres.hpp"

#include <algorithm>

#include "texte_unicode.hpp"
#include "wikipedia/index_plein_texte.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

std::vector<std::string> lister_fichiers_zim(const fs::path& donnees) {
  std::vector<std::string> noms;
  std::error_code ec;
  fs::directory_iterator it(donnees / "wikipedia", ec);
  if (ec) return noms;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string nom = utf8_avec_remplacement(it->path().filename().string());
    if (nom.size() >= 4 && nom.ends_with(".zim") && !nom.starts_with(".")) noms.push_back(std::move(nom));
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

Resultat<Json> decrire_livre(const ArchiveZim& a, const fs::path& dossier_index, bool indexation_en_cours) {
  std::string valeurs[6];
  const char* noms[6] = {"Title", "Description", "Language", "Date", "Creator", "Publisher"};
  for (int i = 0; i < 6; ++i) {
    std::optional<std::string> v;
    KAVELO_LIRE(v, lire_metadonnee(a, noms[i]));
    valeurs[i] = v.value_or("");
  }
  const std::string fichier = a.chemin.filename().string();
  bool images = false;
  for (const auto& t : a.types_mime)
    if (t.starts_with("image/") && t != "image/svg+xml") images = true;
  Json j = Json::object();
  j["fichier"] = fichier;
  j["titre"] = valeurs[0].empty() ? fichier : valeurs[0];
  j["description"] = valeurs[1];
  j["langue"] = valeurs[2];
  j["date"] = valeurs[3];
  j["createur"] = valeurs[4];
  j["editeur"] = valeurs[5];
  j["articles"] = a.ordre_titres.taille();
  j["octets"] = a.taille_fichier;
  j["images"] = images;
  j["index"] = etat_index_en_json(lire_etat_index(chemin_index_archive(dossier_index, a.chemin), a));
  j["plein_texte_possible"] = a.taille_fichier <= TAILLE_MAX_PLEIN_TEXTE;
  j["indexation_en_cours"] = indexation_en_cours;
  return j;
}

}  // namespace kavelo::moteur
