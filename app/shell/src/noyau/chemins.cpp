#include "noyau/chemins.hpp"

#include <cstdlib>

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDossierDonnees = "donnees";
constexpr const char* kDossierApplication = "fr.kavelo.app";

bool est_dossier(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);  // links followed
}

}  // namespace

Environnement environnement_du_processus() {
  Environnement env;
  env.variable = [](const char* nom) -> std::optional<std::string> {
    const char* v = std::getenv(nom);
    if (v == nullptr) return std::nullopt;
    return std::string(v);
  };
  std::error_code ec;
  const fs::path programme = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) env.dossier_programme = programme.parent_path();
#ifdef KAVELO_RACINE_DEPOT
  env.racine_depot = KAVELO_RACINE_DEPOT;
#endif
  env.dossier_temporaire = fs::temp_directory_path(ec);
  if (ec) env.dossier_temporaire = "/tmp";
  return env;
}

std::optional<fs::path> trouver_dossier_portable(const std::optional<fs::path>& dossier_programme) {
  if (!dossier_programme) return std::nullopt;
  if (!est_dossier(*dossier_programme / kDossierDonnees)) return std::nullopt;
  return *dossier_programme;
}

ChoixChemins choisir_chemins(const Environnement& env) {
  ChoixChemins choix;
  fs::path racine;
  const auto racine_imposee = env.variable("TEMBRA_RACINE");
  const auto portable = trouver_dossier_portable(env.dossier_programme);
  if (racine_imposee) {
    racine = *racine_imposee;
  } else if (portable) {
    racine = *portable;
  } else if (!env.racine_depot.empty() && est_dossier(env.racine_depot / kDossierDonnees)) {
    racine = env.racine_depot;
  } else if (const auto xdg = env.variable("XDG_DATA_HOME"); xdg && !xdg->empty()) {
    racine = fs::path(*xdg) / kDossierApplication;
  } else if (const auto maison = env.variable("HOME"); maison && !maison->empty()) {
    racine = fs::path(*maison) / ".local" / "share" / kDossierApplication;
  } else {
    racine = env.dossier_temporaire / kDossierApplication;
  }
  choix.installe = !racine_imposee && !portable;

  std::error_code ec;
  fs::create_directories(racine, ec);
  if (fs::path canonique = fs::canonical(racine, ec); !ec) racine = std::move(canonique);

  choix.chemins.racine = racine;
  if (const auto donnees = env.variable("TEMBRA_DONNEES")) {
    choix.chemins.donnees = *donnees;
  } else {
    choix.chemins.donnees = racine / kDossierDonnees;
  }
  return choix;
}

std::optional<fs::path> trouver_outil(const fs::path& racine,
                                      const std::optional<fs::path>& dossier_programme,
                                      std::string_view nom) {
  std::vector<fs::path> candidats = {racine / "outils" / nom};
  if (dossier_programme) candidats.push_back(*dossier_programme / "outils" / nom);
  for (const auto& c : candidats) {
    std::error_code ec;
    if (fs::exists(c, ec) && !fs::is_directory(c, ec)) return c;
  }
  return std::nullopt;
}

}  // namespace kavelo::app
