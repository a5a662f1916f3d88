#pragma once
// A scoped folder for tests: created fresh, removed with everything in it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include <cstdint>

namespace kavelo::test {

class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }
  std::filesystem::path operator/(std::string_view nom) const { return chemin_ / nom; }

 private:
  std::filesystem::path chemin_;
};

void ecrire(const std::filesystem::path& chemin, std::string_view contenu);
std::string lire(const std::filesystem::path& chemin);
std::vector<std::uint8_t> lire_octets(const std::filesystem::path& chemin);

}  // namespace kavelo::test
