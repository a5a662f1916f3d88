#include "packs/zones_itineraires.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

std::optional<fs::path> trouver_tuiles_itineraires(const fs::path& donnees) {
  for (std::string_view reseau : kReseauxItineraires) {
    const fs::path zone = donnees / "carte" / "itineraires" / std::string(reseau);
    const fs::path tuiles = zone / "tuiles";
    std::error_code ec;
    if (!fs::is_directory(fs::status(tuiles, ec)) || ec) continue;
    const auto configuration = fs::status(zone / "valhalla.json", ec);
    if (!ec && fs::is_regular_file(configuration)) return tuiles;
  }
  return std::nullopt;
}

namespace {

// The whole content of a regular file, when it can be read.
std::optional<std::string> lire_texte_zone(const fs::path& chemin) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::status(chemin, ec)) || ec) return std::nullopt;
  std::ifstream entree(chemin, std::ios::binary);
  if (!entree) return std::nullopt;
  std::ostringstream tampon;
  tampon << entree.rdbuf();
  if (entree.bad()) return std::nullopt;
  return std::move(tampon).str();
}

}  // namespace

ZoneItineraires zone_depuis_texte(std::string nom, const std::optional<std::string>& contenu) {
  ZoneItineraires zone;
  zone.nom = std::move(nom);
  bool ligne_trouvee = false;
  if (contenu && est_utf8_valide(*contenu)) {
    std::string_view reste(*contenu);
    for (;;) {
      const auto fin = reste.find('\n');
      std::string_view ligne = reste.substr(0, fin);
      if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
      if (ligne.starts_with(kLigneConstruction)) {
        zone.construction = std::string(rogner_blancs(ligne.substr(kLigneConstruction.size())));
        const auto mots = couper_blancs(zone.construction);
        if (!mots.empty()) zone.reseau = std::string(mots.front());
        ligne_trouvee = true;
        break;
      }
      if (fin == std::string_view::npos) break;
      reste.remove_prefix(fin + 1);
    }
  }
  if (!ligne_trouvee) zone.reseau = zone.nom.starts_with("us-") ? "us" : "reseau";
  return zone;
}

LectureZonesItineraires::LectureZonesItineraires(const fs::path& dossier) {
  std::error_code ec;
  courant_ = fs::directory_iterator(dossier, ec);
  ouverte_ = !ec;
  if (ec) courant_ = fs::directory_iterator();
}

std::optional<ZoneItineraires> lire_zone_itineraires(LectureZonesItineraires& lecture) {
  while (lecture.courant_ != fs::directory_iterator()) {
    const fs::path chemin = lecture.courant_->path();
    std::error_code ec;
    lecture.courant_.increment(ec);
    if (ec) lecture.courant_ = fs::directory_iterator();
    const std::string nom = chemin.filename().string();
    if (nom.empty() || nom.starts_with('.') || !est_utf8_valide(nom)) continue;
    return zone_depuis_texte(nom, lire_texte_zone(chemin));
  }
  return std::nullopt;
}

std::vector<std::string> lister_zones_itineraires(const fs::path& dossier) {
  LectureZonesItineraires lecture(dossier);
  if (!lecture.ouverte()) return {};
  std::vector<ZoneItineraires> zones;
  while (auto zone = lire_zone_itineraires(lecture)) zones.push_back(std::move(*zone));
  std::vector<std::string> anciennes;
  for (const auto& x : zones) {
    const bool depassee = std::ranges::any_of(zones, [&](const ZoneItineraires& y) {
      return y.reseau == x.reseau && y.construction > x.construction;
    });
    if (depassee) anciennes.push_back(x.nom);
  }
  std::ranges::sort(anciennes);
  return anciennes;
}

std::string temoin_zone_itineraires(std::string_view nom) {
  return "carte/itineraires/reseau/zones/" + std::string(nom);
}

Resultat<void> verifier_version_reseau(const fs::path& donnees, const NomPackTemoin& nom_pack) {
  const auto tuiles = trouver_tuiles_itineraires(donnees);
  if (!tuiles) return {};
  const auto anciennes = lister_zones_itineraires(tuiles->parent_path() / "zones");
  if (anciennes.empty()) return {};
  std::string libelles;
  for (const auto& nom : anciennes) {
    std::optional<std::string> libelle;
    if (nom_pack) libelle = nom_pack(temoin_zone_itineraires(nom));
    if (!libelles.empty()) libelles += " », « ";
    libelles += libelle ? *libelle : nom;
  }
  return echec(Erreur(
      "Les itinéraires installés viennent de deux versions du réseau routier, qui ne se "
      "raccordent plus entre elles. Retéléchargez « " +
      libelles + " » depuis la page Packs pour calculer de nouveau des trajets."));
}

}  // namespace kavelo::moteur
