#pragma once
// File names that come from another terminal or from the page, made safe to
// create under a folder of ours, the first free name in a folder, and the
// size text the sharing messages show.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kavelo::moteur::partage {

// The longest name kept: 100 characters and at most 200 bytes of UTF-8, so
// that " (n)" and ".provisoire" still fit in the 255 bytes a name may take.
inline constexpr std::size_t kNomCaracteresMax = 100;
inline constexpr std::size_t kNomOctetsMax = 200;

// Keeps what follows the last "/" or "\"; drops control characters
// (below U+0020 and U+007F to U+009F) and " * : < > ? |; stops after 100
// kept characters within 200 bytes (on a character boundary); trims white
// space, then leading dots, then white space again; "fichier" when nothing
// is left. Bytes that are not UTF-8 are dropped.
std::string nettoyer_nom_fichier(std::string_view nom);
inline std::string nom_de_fichier_sur(std::string_view nom) { return nettoyer_nom_fichier(nom); }

// The folder joined with `nom` when nothing exists there (a link counts,
// followed or not); otherwise "stem (n).ext" for n = 2, 3, ...
std::filesystem::path chemin_libre(const std::filesystem::path& dossier, std::string_view nom);

// 1,234,567 → "1,2 Mo"; 50,000,000 → "50,0 Mo"; in English "1.2 MB".
std::string taille_en_mo(std::uint64_t octets, bool anglais = false);

}  // namespace kavelo::moteur::partage
