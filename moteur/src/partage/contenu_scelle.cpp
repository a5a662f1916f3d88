#include "partage/contenu_scelle.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "chiffrement/aes_gcm.hpp"
#include "chiffrement/chiffrement.hpp"
#include "reseau_local/alea.hpp"

namespace kavelo::moteur::partage {

namespace {

constexpr std::string_view kMagieMorceaux = "KAVELO-MORCEAUX-1\n";  // 18 bytes
constexpr std::string_view kLabelMorceaux = "kavelo-morceaux-1";
constexpr std::size_t kIdentifiantMorceaux = 16;
constexpr std::size_t kEnTeteMorceaux = 18 + kIdentifiantMorceaux;
constexpr std::size_t kSurcoutMorceau = kTailleNonceGcm + kTailleTagGcm;
constexpr std::size_t kMorceauScelle = kMorceauClair + kSurcoutMorceau;

Erreur erreur_systeme_morceaux() { return Erreur::systeme(std::error_code(errno, std::generic_category())); }

bool tout_ecrire(int fd, std::span<const std::uint8_t> o, std::uint64_t position) {
  while (!o.empty()) {
    const ssize_t n = ::pwrite(fd, o.data(), o.size(), static_cast<off_t>(position));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    o = o.subspan(static_cast<std::size_t>(n));
    position += static_cast<std::uint64_t>(n);
  }
  return true;
}

bool tout_lire(int fd, std::span<std::uint8_t> o, std::uint64_t position) {
  while (!o.empty()) {
    const ssize_t n = ::pread(fd, o.data(), o.size(), static_cast<off_t>(position));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    o = o.subspan(static_cast<std::size_t>(n));
    position += static_cast<std::uint64_t>(n);
  }
  return true;
}

Cle32 cle_du_fichier(const Cle32& cle_dossier, std::span<const std::uint8_t> identifiant) {
  const std::span<const std::uint8_t> info(reinterpret_cast<const std::uint8_t*>(kLabelMorceaux.data()),
                                           kLabelMorceaux.size());
  auto o = deriver_cle_hkdf(identifiant, cle_dossier.octets(), info, 32);
  Cle32 cle;
  if (o) {
    std::copy_n(o->begin(), 32, cle.data());
    effacer_memoire(o->data(), o->size());
  }
  return cle;
}

std::array<std::uint8_t, 8> rang_associe(std::uint64_t rang) {
  std::array<std::uint8_t, 8> a{};
  for (int i = 0; i < 8; ++i) a[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(rang >> (56 - 8 * i));
  return a;
}

// Whole pieces, and the sealed length of the last partial one (0: none).
std::pair<std::uint64_t, std::size_t> decouper(std::uint64_t longueur) {
  const std::uint64_t corps = longueur - kEnTeteMorceaux;
  return {corps / kMorceauScelle, static_cast<std::size_t>(corps % kMorceauScelle)};
}

}  // namespace

ContenuScelle::ContenuScelle(ContenuScelle&& autre) noexcept
    : fd_(std::exchange(autre.fd_, -1)),
      cle_(autre.cle_),
      taille_(autre.taille_),
      dernier_(std::move(autre.dernier_)),
      couper_a_(autre.couper_a_) {}

ContenuScelle::~ContenuScelle() {
  if (fd_ >= 0) ::close(fd_);
  if (!dernier_.empty()) effacer_memoire(dernier_.data(), dernier_.size());
}

Resultat<ContenuScelle> ContenuScelle::creer(const std::filesystem::path& chemin, const Cle32& cle) {
  std::array<std::uint8_t, kEnTeteMorceaux> entete{};
  std::copy(kMagieMorceaux.begin(), kMagieMorceaux.end(), entete.begin());
  if (!tirer_aleatoire(entete.data() + 18, kIdentifiantMorceaux)) {
    return echec(Erreur(reseau_local::refus_alea_indisponible()));
  }
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return echec(erreur_systeme_morceaux());
  ContenuScelle c(fd, cle_du_fichier(cle, std::span(entete).subspan(18)));
  if (!tout_ecrire(fd, entete, 0)) return echec(erreur_systeme_morceaux());
  return c;
}

Resultat<ContenuScelle> ContenuScelle::ouvrir(const std::filesystem::path& chemin, const Cle32& cle) {
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return echec(erreur_systeme_morceaux());
  struct stat etat {};
  std::array<std::uint8_t, kEnTeteMorceaux> entete{};
  if (::fstat(fd, &etat) != 0 || static_cast<std::uint64_t>(etat.st_size) < kEnTeteMorceaux ||
      !tout_lire(fd, entete, 0) ||
      !std::equal(kMagieMorceaux.begin(), kMagieMorceaux.end(), entete.begin())) {
    ::close(fd);
    return echec(Erreur(chemin.string() + " : contenu chiffré illisible"));
  }
  ContenuScelle c(fd, cle_du_fichier(cle, std::span(entete).subspan(18)));
  auto [entiers, reste] = decouper(static_cast<std::uint64_t>(etat.st_size));
  // The first piece proves the key: a wrong one must never cut anything.
  if (entiers > 0 || reste > 0) {
    std::vector<std::uint8_t> premier;
    if (!c.lire_morceau(0, entiers > 0 ? kMorceauScelle : reste, premier)) {
      return echec(Erreur(chemin.string() + " : contenu chiffré illisible"));
    }
  }
  // A partial piece that does not open (a write cut by a crash), or a whole
  // last piece that does not, is left out; the content ends before it.
  bool coupe = false;
  if (reste > 0 && (reste <= kSurcoutMorceau || !c.lire_morceau(entiers, reste, c.dernier_))) {
    c.dernier_.clear();
    reste = 0;
    coupe = true;
  }
  if (reste == 0 && entiers > 0) {
    std::vector<std::uint8_t> essai;
    if (!c.lire_morceau(entiers - 1, kMorceauScelle, essai)) {
      --entiers;
      coupe = true;
    }
  }
  if (coupe) c.couper_a_ = kEnTeteMorceaux + entiers * kMorceauScelle;
  c.taille_ = entiers * kMorceauClair + c.dernier_.size();
  return c;
}

bool ContenuScelle::lire_morceau(std::uint64_t rang, std::size_t taille_scellee,
                                 std::vector<std::uint8_t>& clair) {
  std::vector<std::uint8_t> scelle(taille_scellee);
  if (taille_scellee <= kSurcoutMorceau ||
      !tout_lire(fd_, scelle, kEnTeteMorceaux + rang * kMorceauScelle)) {
    return false;
  }
  const auto associe = rang_associe(rang);
  std::span<std::uint8_t> texte(scelle.data() + kTailleNonceGcm, taille_scellee - kSurcoutMorceau);
  if (!ouvrir_aes_gcm(cle_.octets(), std::span<const std::uint8_t, kTailleNonceGcm>(scelle.data(), kTailleNonceGcm),
                      associe, texte,
                      std::span<const std::uint8_t, kTailleTagGcm>(scelle.data() + scelle.size() - kTailleTagGcm,
                                                                   kTailleTagGcm))) {
    return false;
  }
  clair.assign(texte.begin(), texte.end());
  effacer_memoire(texte.data(), texte.size());
  return true;
}

Resultat<void> ContenuScelle::ecrire_morceau(std::uint64_t rang, std::span<const std::uint8_t> clair) {
  std::vector<std::uint8_t> scelle(clair.size() + kSurcoutMorceau);
  // A fresh nonce each time: the last piece is sealed again as it grows.
  if (!tirer_aleatoire(scelle.data(), kTailleNonceGcm)) {
    return echec(Erreur(reseau_local::refus_alea_indisponible()));
  }
  std::copy(clair.begin(), clair.end(), scelle.begin() + kTailleNonceGcm);
  const auto associe = rang_associe(rang);
  KAVELO_ESSAYER(sceller_aes_gcm(
      cle_.octets(), std::span<const std::uint8_t, kTailleNonceGcm>(scelle.data(), kTailleNonceGcm), associe,
      std::span(scelle.data() + kTailleNonceGcm, clair.size()),
      std::span<std::uint8_t, kTailleTagGcm>(scelle.data() + kTailleNonceGcm + clair.size(), kTailleTagGcm)));
  const std::uint64_t position = kEnTeteMorceaux + rang * kMorceauScelle;
  if (!tout_ecrire(fd_, scelle, position)) return echec(erreur_systeme_morceaux());
  return {};
}

Resultat<void> ContenuScelle::ajouter(std::span<const std::uint8_t> octets) {
  if (couper_a_) {
    if (::ftruncate(fd_, static_cast<off_t>(*couper_a_)) != 0) return echec(erreur_systeme_morceaux());
    couper_a_.reset();
  }
  while (!octets.empty()) {
    const std::size_t n = std::min(octets.size(), kMorceauClair - dernier_.size());
    dernier_.insert(dernier_.end(), octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(n));
    octets = octets.subspan(n);
    const std::uint64_t rang = taille_ / kMorceauClair;
    taille_ += n;
    if (dernier_.size() == kMorceauClair || octets.empty()) {
      KAVELO_ESSAYER(ecrire_morceau(rang, dernier_));
      if (dernier_.size() == kMorceauClair) {
        effacer_memoire(dernier_.data(), dernier_.size());
        dernier_.clear();
      }
    }
  }
  return {};
}

Resultat<std::size_t> ContenuScelle::lire(std::uint64_t position, std::span<std::uint8_t> sortie) {
  std::size_t lus = 0;
  std::vector<std::uint8_t> clair;
  while (lus < sortie.size() && position < taille_) {
    const std::uint64_t rang = position / kMorceauClair;
    const std::uint64_t debut = rang * kMorceauClair;
    const std::size_t longueur = static_cast<std::size_t>(std::min<std::uint64_t>(kMorceauClair, taille_ - debut));
    if (longueur == dernier_.size() && debut + longueur == taille_ && !dernier_.empty()) {
      clair = dernier_;
    } else if (!lire_morceau(rang, longueur + kSurcoutMorceau, clair)) {
      return echec(Erreur(Refus{"contenu chiffré altéré", "encrypted content altered"}));
    }
    const std::size_t depuis = static_cast<std::size_t>(position - debut);
    const std::size_t n = std::min(sortie.size() - lus, clair.size() - depuis);
    std::memcpy(sortie.data() + lus, clair.data() + depuis, n);
    lus += n;
    position += n;
  }
  if (!clair.empty()) effacer_memoire(clair.data(), clair.size());
  return lus;
}

Resultat<void> ContenuScelle::synchroniser() {
  if (::fsync(fd_) != 0) return echec(erreur_systeme_morceaux());
  return {};
}

std::optional<std::uint64_t> taille_contenu_scelle(const std::filesystem::path& chemin) {
  std::error_code code;
  const auto longueur = std::filesystem::file_size(chemin, code);
  if (code || longueur < kEnTeteMorceaux) return std::nullopt;
  const auto [entiers, reste] = decouper(longueur);
  if (reste != 0 && reste <= kSurcoutMorceau) return std::nullopt;
  return entiers * kMorceauClair + (reste == 0 ? 0 : reste - kSurcoutMorceau);
}

}  // namespace kavelo::moteur::partage
