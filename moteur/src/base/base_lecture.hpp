#pragma once
// A database file that packs install and the program only reads (map data):
// opened read-only, with no key, and a small cache of prepared statements so
// that a lookup repeated on the same connection is prepared once.

#include <cstddef>
#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

class BaseLecture {
 public:
  static constexpr std::size_t kCapaciteCache = 16;

  // Opens an existing file for reading only; never creates or writes one.
  static Resultat<BaseLecture> ouvrir(const std::filesystem::path& chemin);

  BaseLecture(BaseLecture&&) noexcept = default;
  BaseLecture& operator=(BaseLecture&&) noexcept = default;

  Base& base() { return base_; }

  // The statement for `sql`, reset and with its bindings cleared, prepared
  // at its first use and kept; the least recently used one goes past 16.
  Resultat<Requete*> preparer_en_cache(std::string_view sql);
  std::size_t requetes_en_cache() const { return cache_.size(); }

 private:
  explicit BaseLecture(Base base) : base_(std::move(base)) {}
  Base base_;
  // Declared after the connection: the statements are finalised first.
  std::list<std::pair<std::string, Requete>> cache_;
};

}  // namespace kavelo::moteur
