#pragma once
// The embedded page: the table of compressed files compiled into the program,
// the content type of each kind of file, and the content security policy.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavelo::plateforme {

// One file of the page, compressed with Brotli; the key is its absolute path.
struct EntreeRessource {
  std::string_view cle;
  const std::uint8_t* contenu;
  std::size_t taille;
};

struct TableRessources {
  std::span<const EntreeRessource> entrees;  // sorted by key
  // One policy source 'sha256-<Base64>' per script file of the table.
  std::span<const std::string_view> sources_scripts;
};

// The decompressed file at `chemin`, none when the table has no such key or
// its content does not decompress.
std::optional<std::vector<std::uint8_t>> lire_ressource(const TableRessources& table,
                                                        std::string_view chemin);

// The stored Brotli bytes of the file at `chemin`, served as they are to a
// client that accepts them; none when the table has no such key.
std::optional<std::span<const std::uint8_t>> ressource_compressee(const TableRessources& table,
                                                                  std::string_view chemin);

// Whether an Accept-Encoding value admits `br` (named, and not weighted q=0).
bool accepte_brotli(std::string_view accept_encoding);

// The Cache-Control value of a page file: a build file whose name carries its
// content hash never changes; any other is checked again at each load.
std::string_view cache_page(std::string_view chemin);

// The content type of a page file, by its extension.
std::string_view type_contenu_page(std::string_view chemin);

// The policy as a list of directives, each with its sources.
struct PolitiqueContenu {
  std::vector<std::pair<std::string, std::vector<std::string>>> directives;

  // The header value; `scripts` are added to `script-src` only.
  std::string texte(std::span<const std::string_view> scripts = {}) const;
};

}  // namespace kavelo::plateforme
