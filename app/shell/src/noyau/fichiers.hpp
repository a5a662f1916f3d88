#pragma once
// The `tembra` scheme: the files under <data directory>/carte (map archives,
// styles, tiles), read only, with single byte ranges.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "coquille.hpp"

namespace kavelo::app {

// The scheme handler, registered by the start-up; uses the state `Chemins`.
// A style file (`style/…`: glyphs, sprite) that the data directory does not
// hold is the page's own copy from `page`.
void servir_fichiers_carte(const plateforme::Coquille& page, plateforme::RequeteSchema requete,
                           plateforme::RepondeurSchema repondeur);

// The page's copy of the style file at `chemin_url`, when it is one
// (`style/…`) and the page has it; any other answer is `reponse` unchanged.
plateforme::ReponseSchema style_de_la_page(const plateforme::Coquille& page, std::string_view chemin_url,
                                           plateforme::ReponseSchema reponse);

// The answer for `chemin_url` (the URL path, still encoded) under `dossier`,
// with the request's Range header when it has one.
plateforme::ReponseSchema reponse_fichier_carte(const std::filesystem::path& dossier,
                                                std::string_view chemin_url, const std::string* plage);

// The decoded path as a plain relative path, none when it is not one.
std::optional<std::filesystem::path> chemin_relatif_sur(std::string_view decode);

struct Plage {
  std::uint64_t debut, fin;  // inclusive
};
// The one byte range a Range header asks of a file of `taille` bytes; none
// when the header is unusable (the whole file is then sent).
std::optional<Plage> lire_plage(std::string_view entete, std::uint64_t taille);

}  // namespace kavelo::app
