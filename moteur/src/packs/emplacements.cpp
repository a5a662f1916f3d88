#include "packs/emplacements.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "json_strict.hpp"
#include "packs/refus_telechargement.hpp"

namespace kavelo::moteur::packs {

namespace fs = std::filesystem;

namespace {

// More than any record of one key needs: a larger file is no record.
constexpr std::size_t kTailleMaxReglageStockage = 64 * 1024;

std::optional<std::string> lire_reglage_borne(const fs::path& chemin, std::size_t maximum) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::string texte;
  char bloc[4096];
  for (;;) {
    const ssize_t n = ::read(fd, bloc, sizeof bloc);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      if (n < 0) return std::nullopt;
      return texte;
    }
    texte.append(bloc, static_cast<std::size_t>(n));
    if (texte.size() > maximum) {
      ::close(fd);
      return std::nullopt;
    }
  }
}

bool dossier_carte_present(const fs::path& chemin) {
  std::error_code ec;
  return fs::is_directory(chemin, ec);
}

bool chemin_carte_existe(const fs::path& chemin) {
  std::error_code ec;
  return fs::exists(chemin, ec);
}

Erreur erreur_systeme_place(const std::error_code& ec) { return Erreur::systeme(ec); }

Resultat<void> parcourir_donnees_carte(const fs::path& racine, const fs::path& dossier, const fs::path& donnees,
                                       std::uint64_t& nombre) {
  std::error_code ec;
  fs::directory_iterator it(dossier, ec);
  if (ec) return echec(erreur_systeme_place(ec));
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return echec(erreur_systeme_place(ec));
    const fs::directory_entry& entree = *it;
    const std::string nom = entree.path().filename().string();
    if (nom.starts_with('.')) continue;
    if (dossier == racine && (nom == kNomReglageStockage || nom == "telechargements" || nom == "mises-a-jour.jsonl")) {
      continue;
    }
    std::error_code ec_type;
    if (entree.is_directory(ec_type) && !entree.is_symlink(ec_type)) {
      KAVELO_ESSAYER(parcourir_donnees_carte(racine, entree.path(), donnees, nombre));
      continue;
    }
    const fs::path interne = donnees / entree.path().lexically_relative(racine);
    if (chemin_carte_existe(interne)) continue;
    KAVELO_ESSAYER(lier_chemin(entree.path(), interne, false));
    ++nombre;
  }
  if (ec) return echec(erreur_systeme_place(ec));
  return {};
}

}  // namespace

std::optional<fs::path> lire_reglage_stockage(const fs::path& donnees) {
  const auto texte = lire_reglage_borne(donnees / kNomReglageStockage, kTailleMaxReglageStockage);
  if (!texte) return std::nullopt;
  return lire_texte_reglage_stockage(*texte);
}

std::optional<fs::path> lire_texte_reglage_stockage(std::string_view texte) {
  if (texte.size() > kTailleMaxReglageStockage) return std::nullopt;
  const auto json = lire_json_record_texte(texte);
  if (!json || !json->is_object()) return std::nullopt;
  const auto carte = json->find("carte");
  if (carte == json->end() || !carte->is_string()) return std::nullopt;
  return fs::path(carte->get<std::string>());
}

Resultat<void> ecrire_reglage_sans_carte(const fs::path& donnees) {
  static constexpr std::string_view kTexte = "{\n  \"carte\": null\n}";
  const fs::path chemin = donnees / kNomReglageStockage;
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return echec(Erreur::systeme(std::error_code(errno, std::generic_category())));
  std::size_t ecrits = 0;
  while (ecrits < kTexte.size()) {
    const ssize_t n = ::write(fd, kTexte.data() + ecrits, kTexte.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      ::close(fd);
      return echec(Erreur::systeme(std::error_code(code, std::generic_category())));
    }
    ecrits += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return echec(Erreur::systeme(std::error_code(errno, std::generic_category())));
  return {};
}

Resultat<PlaceStockage> trouver_donnees_carte(const PlaceStockage& chemins, bool interne) {
  const auto carte = lire_reglage_stockage(chemins.donnees);
  if (!carte || interne) return chemins;
  if (!dossier_carte_present(*carte)) {
    return echec(Erreur(refus_carte_absente(carte->string())));
  }
  std::error_code ec;
  fs::create_directories(*carte / "donnees", ec);
  if (ec) return echec(erreur_systeme_place(ec));
  return PlaceStockage{*carte, *carte / "donnees"};
}

fs::path trouver_dossier_telechargements(const PlaceStockage& chemins, const Pack& pack) {
  return sous_dossier_telechargements(chemins, pack).chemin();
}

CheminSous sous_dossier_telechargements(const PlaceStockage& chemins, const Pack& pack) {
  const auto place = trouver_donnees_carte(chemins, pack.gratuit);
  return dossier_telechargement_sous(place ? place->donnees : chemins.donnees, pack.id);
}

CheminSous dossier_telechargement_sous(const fs::path& donnees, std::string_view nom) {
  return CheminSous{donnees, {"telechargements", std::string(nom)}};
}

Resultat<PlaceStockage> trouver_dossier_pack(const PlaceStockage& defaut, const std::vector<Pack>& packs,
                                             std::string_view id) {
  const auto pack = trouver_pack(packs, id);
  if (!pack) return defaut;
  return trouver_donnees_carte(defaut, (*pack)->gratuit);
}

Resultat<void> lier_chemin(const fs::path& cible, const fs::path& lien, bool remplacer) {
  std::error_code ec;
  const fs::file_status etat = fs::symlink_status(lien, ec);
  if (!ec && fs::exists(etat)) {
    if (fs::is_symlink(etat)) {
      std::error_code ec_lu;
      const fs::path mene = fs::read_symlink(lien, ec_lu);
      if (!ec_lu && mene == cible) return {};
      std::error_code ec_retire;
      fs::remove(lien, ec_retire);
      if (ec_retire) return echec(erreur_systeme_place(ec_retire));
    } else if (fs::is_directory(etat)) {
      return {};
    } else if (!remplacer) {
      return {};
    }
  }
  std::error_code ec_parent;
  fs::create_directories(lien.parent_path(), ec_parent);
  if (ec_parent) return echec(erreur_systeme_place(ec_parent));
  return echec(Erreur(Refus{"lien " + lien.string() + " : pas de carte microSD sur ce système",
                            "link " + lien.string() + ": no microSD card on this system"}));
}

Resultat<std::uint64_t> lier_fichiers_carte(const fs::path& donnees) {
  const auto carte = lire_reglage_stockage(donnees);
  if (!carte) return std::uint64_t{0};
  const fs::path racine = *carte / "donnees";
  if (!dossier_carte_present(racine)) return std::uint64_t{0};
  std::uint64_t nombre = 0;
  KAVELO_ESSAYER(parcourir_donnees_carte(racine, racine, donnees, nombre));
  return nombre;
}

Resultat<void> lier_fichiers_paquet(const fs::path& donnees_internes, const PlaceStockage& place,
                                    const std::vector<FichierPaquet>& fichiers) {
  if (place.donnees == donnees_internes) return {};
  for (const FichierPaquet& fichier : fichiers) {
    auto destination = verifier_chemin_paquet(place, fichier.chemin);
    if (!destination) return echec(std::move(destination.error()));
    const fs::path relatif = destination->lexically_relative(place.donnees);
    if (relatif.empty() || *relatif.begin() == "..") continue;  // under `outils`
    KAVELO_ESSAYER(lier_chemin(*destination, donnees_internes / relatif, true));
  }
  return {};
}

Json emplacements_stockage(const fs::path& donnees) {
  const auto carte = lire_reglage_stockage(donnees);
  Json reponse = Json::object();
  reponse["interne"] = nullptr;
  reponse["cartes"] = Json::array();
  reponse["choisie"] = carte ? Json(carte->string()) : Json(nullptr);
  reponse["choisie_absente"] = carte.has_value() && !dossier_carte_present(*carte);
  reponse["indisponible"] = kCarteIndisponible;
  return reponse;
}

Resultat<std::uint64_t> choisir_emplacement_packs(const fs::path& donnees, const std::optional<std::string>& carte) {
  if (carte) {
    return echec(Erreur(Refus{std::string(kCarteIndisponible), "Choosing a microSD card only exists on Android."}));
  }
  KAVELO_ESSAYER(ecrire_reglage_sans_carte(donnees));
  return lier_fichiers_carte(donnees);
}

}  // namespace kavelo::moteur::packs
