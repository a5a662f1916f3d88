#pragma once
// Where pack files go: the internal data folder, or the folder of a card
// recorded in `stockage.json`. This system offers no card: it only clears
// the choice, but a card already recorded is still honoured when pack paths
// are resolved, and reported when its folder is missing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "packs/catalogue.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/manifeste.hpp"

namespace kavelo::moteur::packs {

inline constexpr std::string_view kNomReglageStockage = "stockage.json";
inline constexpr std::string_view kCarteIndisponible = "Le choix de la carte microSD n'existe que sur Android.";

// The card folder recorded in `<donnees>/stockage.json`; none for a missing,
// unreadable or malformed file, or a `carte` that is absent or null.
std::optional<std::filesystem::path> lire_reglage_stockage(const std::filesystem::path& donnees);

// The same reading of the record's text.
std::optional<std::filesystem::path> lire_texte_reglage_stockage(std::string_view texte);

// Writes the record without a card, in place: exactly `{\n  "carte": null\n}`.
Resultat<void> ecrire_reglage_sans_carte(const std::filesystem::path& donnees);

// The place a pack's files go to: the given one when no card is recorded or
// `interne` asks for it; otherwise the card, its `donnees` folder created.
Resultat<PlaceStockage> trouver_donnees_carte(const PlaceStockage& chemins, bool interne);

// `<donnees>/telechargements/<id>` of the pack's place; the internal data
// folder when the recorded card is missing.
std::filesystem::path trouver_dossier_telechargements(const PlaceStockage& chemins, const Pack& pack);

// The same folder as reached from that data folder, for what writes there.
CheminSous sous_dossier_telechargements(const PlaceStockage& chemins, const Pack& pack);

// The download folder `<donnees>/telechargements/<nom>` of a place.
CheminSous dossier_telechargement_sous(const std::filesystem::path& donnees, std::string_view nom);

// The place of one pack by its id (the default place for an unknown id).
Resultat<PlaceStockage> trouver_dossier_pack(const PlaceStockage& defaut, const std::vector<Pack>& packs,
                                             std::string_view id);

// Makes `lien` lead to `cible`. A file at `lien` stays unless `remplacer`; a
// folder always stays. This system cannot make such links: it fails with
// "lien <L> : pas de carte microSD sur ce système".
Resultat<void> lier_chemin(const std::filesystem::path& cible, const std::filesystem::path& lien, bool remplacer);

// Links into `donnees` every file of the recorded card it lacks; the count.
Resultat<std::uint64_t> lier_fichiers_carte(const std::filesystem::path& donnees);

// After an installation into `place`: each file placed under its data folder
// is made reachable at the same path under `donnees_internes`.
Resultat<void> lier_fichiers_paquet(const std::filesystem::path& donnees_internes, const PlaceStockage& place,
                                    const std::vector<FichierPaquet>& fichiers);

// The answer of `emplacements_stockage`.
Json emplacements_stockage(const std::filesystem::path& donnees);

// `choisir_emplacement_packs`: a card is refused; none clears the choice and
// answers the links made afterwards.
Resultat<std::uint64_t> choisir_emplacement_packs(const std::filesystem::path& donnees,
                                                  const std::optional<std::string>& carte);

}  // namespace kavelo::moteur::packs
