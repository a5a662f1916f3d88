#pragma once
// A scoped folder for tests: created fresh, removed with everything in it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// A file of `taille` bytes all equal to `octet`, written a MiB at a time.
void remplir(const std::filesystem::path& chemin, std::uintmax_t taille, char octet);
// True for a file that is not empty and holds only zero bytes.
bool que_des_zeros(const std::filesystem::path& chemin);

}  // namespace kavelo::test
