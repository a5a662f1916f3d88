#include "poste_radio/identite.hpp"

#include <unistd.h>

#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>

#include "fichier_atomique.hpp"
#include "json_strict.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::poste_radio {

namespace fs = std::filesystem;

namespace {

std::optional<std::uint32_t> lire_fichier_identite(const fs::path& chemin) {
  const auto lu = lire_fichier(chemin);
  if (!lu || !*lu) return std::nullopt;
  const std::string_view texte(reinterpret_cast<const char*>((*lu)->data()), (*lu)->size());
  if (!est_utf8_valide(texte)) return std::nullopt;
  const auto json = lire_json_strict(texte);
  if (!json) return std::nullopt;
  const Json* valeur = nullptr;
  if (json->is_object()) {
    const auto it = json->find("noeud");
    if (it != json->end()) valeur = &*it;
  } else if (json->is_array() && json->size() == 1) {
    valeur = &(*json)[0];
  }
  if (!valeur || !valeur->is_number_unsigned()) return std::nullopt;
  const auto n = valeur->get<std::uint64_t>();
  if (n == 0 || n > 0xFFFFFFFF) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

// The first four bytes of a digest over the time, the process and the
// folder: different between terminals and between first starts.
std::uint32_t nouvelle_identite(const fs::path& dossier) {
  const auto depuis_1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  const std::string graine = std::to_string(depuis_1970 / 100 + 116'444'736'000'000'000LL) +
                             std::to_string(::getpid()) + dossier.string();
  std::array<unsigned char, EVP_MAX_MD_SIZE> empreinte{};
  unsigned int taille = 0;
  EVP_Digest(graine.data(), graine.size(), empreinte.data(), &taille, EVP_sha256(), nullptr);
  const std::uint32_t n = static_cast<std::uint32_t>(empreinte[0]) |
                          (static_cast<std::uint32_t>(empreinte[1]) << 8) |
                          (static_cast<std::uint32_t>(empreinte[2]) << 16) |
                          (static_cast<std::uint32_t>(empreinte[3]) << 24);
  return n == 0 ? 1 : n;
}

}  // namespace

std::uint32_t lire_identite(const fs::path& dossier) {
  const fs::path chemin = dossier / "identite.json";
  if (const auto n = lire_fichier_identite(chemin)) return *n;
  const std::uint32_t n = nouvelle_identite(dossier);
  std::error_code code;
  fs::create_directories(dossier, code);
  const std::string texte = "{\"noeud\":" + std::to_string(n) + "}";
  // A failed write leaves the number to this run alone.
  (void)ecrire_fichier_atomique(
      chemin, std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()),
      dossier / "identite.provisoire");
  return n;
}

}  // namespace kavelo::moteur::poste_radio
