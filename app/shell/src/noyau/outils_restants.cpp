#include "noyau/outils_restants.hpp"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <system_error>

#include "fichier_atomique.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefixesOutils[] = {"llama-server", "valhalla_service",
                                                "tembra_itineraires"};

std::optional<std::uint32_t> lire_nombre(std::string_view texte) {
  if (texte.starts_with('+')) texte.remove_prefix(1);
  std::uint32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size())
    return std::nullopt;
  return valeur;
}

std::string nom_de_fichier(std::string_view chemin) {
  const auto barre = chemin.rfind('/');
  return std::string(barre == std::string_view::npos ? chemin : chemin.substr(barre + 1));
}

bool est_outil(const std::string& image) {
  for (std::string_view prefixe : kPrefixesOutils) {
    if (image.starts_with(prefixe)) return true;
  }
  return false;
}

// The process is held by a descriptor before it is looked at, and the signal
// goes through that descriptor: should the number pass to another process in
// between, the signal reaches no one.
void arreter_si_outil(std::uint32_t pid) {
  const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
  if (fd < 0) return;
  if (auto image = lire_image_processus(pid); image && est_outil(*image)) {
    (void)::syscall(SYS_pidfd_send_signal, static_cast<int>(fd), SIGKILL, nullptr, 0);
  }
  ::close(static_cast<int>(fd));
}

}  // namespace

std::optional<NombresPid> lire_nombres_pid(std::string_view texte) {
  if (!est_utf8_valide(texte)) return std::nullopt;
  const auto mots = couper_blancs(texte);
  if (mots.size() < 2) return std::nullopt;
  const auto enfant = lire_nombre(mots[0]);
  const auto proprietaire = lire_nombre(mots[1]);
  if (!enfant || !proprietaire) return std::nullopt;
  return NombresPid{*enfant, *proprietaire};
}

std::optional<std::string> lire_image_processus(std::uint32_t pid) {
  const fs::path proc = fs::path("/proc") / std::to_string(pid);
  std::error_code ec;
  const fs::path exe = fs::read_symlink(proc / "exe", ec);
  if (!ec && !exe.empty()) return exe.filename().string();
  // The executable of another user's process cannot be read; its command line can.
  auto ligne = lire_fichier(proc / "cmdline");
  if (!ligne || !*ligne || (*ligne)->empty()) return std::nullopt;
  const std::string_view brut(reinterpret_cast<const char*>((*ligne)->data()), (*ligne)->size());
  const std::string image = nom_de_fichier(brut.substr(0, brut.find('\0')));
  if (image.empty()) return std::nullopt;
  return image;
}

void arreter_outils_restants(const fs::path& donnees) {
  std::error_code ec;
  fs::directory_iterator liste(donnees / "index" / "journaux", ec);
  if (ec) return;
  const auto moi = static_cast<std::uint32_t>(::getpid());
  const std::optional<std::string> mon_image = lire_image_processus(moi);
  for (auto it = fs::begin(liste); it != fs::end(liste); it.increment(ec)) {
    if (ec) break;
    const fs::path chemin = it->path();
    const std::string nom = chemin.filename().string();
    const auto point = nom.rfind('.');
    if (point == std::string::npos || point == 0 || nom.substr(point + 1) != "pid") continue;

    std::optional<NombresPid> nombres;
    if (auto lu = lire_fichier(chemin); lu && *lu) {
      nombres = lire_nombres_pid(
          std::string_view(reinterpret_cast<const char*>((*lu)->data()), (*lu)->size()));
    }
    if (nombres) {
      // Another instance of this program that is still running owns its helper.
      if (nombres->proprietaire != moi && mon_image) {
        if (lire_image_processus(nombres->proprietaire) == mon_image) continue;
      }
      arreter_si_outil(nombres->enfant);
    }
    std::error_code ignore;
    if (!fs::is_directory(fs::symlink_status(chemin, ignore))) fs::remove(chemin, ignore);
  }
}

}  // namespace kavelo::app
