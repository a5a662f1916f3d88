#include "sauvegarde/flux.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "chiffrement/chiffrement.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

Erreur erreur_systeme(int code, std::string_view action, const fs::path& chemin) {
  return Erreur::systeme(std::error_code(code, std::generic_category()))
      .contexte(std::string(action) + texte_chemin(chemin));
}

}  // namespace

// ---------------------------------------------------------------- GCM

Resultat<FluxGcm> FluxGcm::chiffrer(const Cle32& cle, std::span<const std::uint8_t, 12> nonce,
                                    std::span<const std::uint8_t> associees) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (ctx == nullptr) return echec(Erreur("chiffrement impossible"));
  FluxGcm flux(ctx, true);
  int n = 0;
  const bool ok =
      EVP_EncryptInit_ex2(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1 &&
      EVP_EncryptInit_ex2(ctx, nullptr, cle.data(), nonce.data(), nullptr) == 1 &&
      (associees.empty() || EVP_EncryptUpdate(ctx, nullptr, &n, associees.data(),
                                              static_cast<int>(associees.size())) == 1);
  if (!ok) return echec(Erreur("chiffrement impossible"));
  return flux;
}

Resultat<FluxGcm> FluxGcm::dechiffrer(const Cle32& cle, std::span<const std::uint8_t, 12> nonce,
                                      std::span<const std::uint8_t> associees) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (ctx == nullptr) return echec(Erreur("déchiffrement impossible"));
  FluxGcm flux(ctx, false);
  int n = 0;
  const bool ok =
      EVP_DecryptInit_ex2(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1 &&
      EVP_DecryptInit_ex2(ctx, nullptr, cle.data(), nonce.data(), nullptr) == 1 &&
      (associees.empty() || EVP_DecryptUpdate(ctx, nullptr, &n, associees.data(),
                                              static_cast<int>(associees.size())) == 1);
  if (!ok) return echec(Erreur("déchiffrement impossible"));
  return flux;
}

FluxGcm::FluxGcm(FluxGcm&& autre) noexcept
    : ctx_(std::exchange(autre.ctx_, nullptr)), chiffre_(autre.chiffre_) {}

FluxGcm& FluxGcm::operator=(FluxGcm&& autre) noexcept {
  if (this != &autre) {
    if (ctx_ != nullptr) EVP_CIPHER_CTX_free(ctx_);
    ctx_ = std::exchange(autre.ctx_, nullptr);
    chiffre_ = autre.chiffre_;
  }
  return *this;
}

FluxGcm::~FluxGcm() {
  if (ctx_ != nullptr) EVP_CIPHER_CTX_free(ctx_);
}

bool FluxGcm::traiter(std::span<const std::uint8_t> entree, std::uint8_t* sortie) {
  std::size_t fait = 0;
  while (fait < entree.size()) {
    const int part = static_cast<int>(std::min<std::size_t>(entree.size() - fait, 1 << 30));
    int n = 0;
    const int ok = chiffre_ ? EVP_EncryptUpdate(ctx_, sortie + fait, &n, entree.data() + fait, part)
                            : EVP_DecryptUpdate(ctx_, sortie + fait, &n, entree.data() + fait, part);
    // GCM is a stream mode: every byte comes out at once.
    if (ok != 1 || n != part) return false;
    fait += static_cast<std::size_t>(part);
  }
  return true;
}

bool FluxGcm::etiquette(std::span<std::uint8_t, 16> sortie) {
  std::uint8_t reste[16];
  int n = 0;
  return chiffre_ && EVP_EncryptFinal_ex(ctx_, reste, &n) == 1 && n == 0 &&
         EVP_CIPHER_CTX_ctrl(ctx_, EVP_CTRL_GCM_GET_TAG, 16, sortie.data()) == 1;
}

bool FluxGcm::verifier(std::span<const std::uint8_t, 16> etiquette) {
  std::uint8_t copie[16];
  std::copy(etiquette.begin(), etiquette.end(), copie);
  std::uint8_t reste[16];
  int n = 0;
  return !chiffre_ && EVP_CIPHER_CTX_ctrl(ctx_, EVP_CTRL_GCM_SET_TAG, 16, copie) == 1 &&
         EVP_DecryptFinal_ex(ctx_, reste, &n) == 1;
}

// ---------------------------------------------------------------- files

Resultat<FichierEcrit> FichierEcrit::creer(const fs::path& chemin, bool remplacer) {
  const int drapeaux = O_WRONLY | O_CREAT | O_CLOEXEC | (remplacer ? O_TRUNC : O_EXCL);
  const int fd = ::open(chemin.c_str(), drapeaux, 0600);
  if (fd < 0) return echec(erreur_systeme(errno, "écriture de ", chemin));
  return FichierEcrit(fd, chemin);
}

FichierEcrit::FichierEcrit(FichierEcrit&& autre) noexcept
    : fd_(std::exchange(autre.fd_, -1)), chemin_(std::move(autre.chemin_)), taille_(autre.taille_) {}

FichierEcrit& FichierEcrit::operator=(FichierEcrit&& autre) noexcept {
  if (this != &autre) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(autre.fd_, -1);
    chemin_ = std::move(autre.chemin_);
    taille_ = autre.taille_;
  }
  return *this;
}

FichierEcrit::~FichierEcrit() {
  if (fd_ >= 0) ::close(fd_);
}

Resultat<void> FichierEcrit::ecrire(std::span<const std::uint8_t> octets) {
  std::size_t fait = 0;
  while (fait < octets.size()) {
    const ssize_t n = ::write(fd_, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return echec(erreur_systeme(errno, "écriture de ", chemin_));
    fait += static_cast<std::size_t>(n);
  }
  taille_ += octets.size();
  return {};
}

Resultat<void> FichierEcrit::terminer() {
  const int fd = std::exchange(fd_, -1);
  const int rc = ::fsync(fd);
  const int code = errno;
  if (::close(fd) != 0 && rc == 0) return echec(erreur_systeme(errno, "écriture de ", chemin_));
  if (rc != 0) return echec(erreur_systeme(code, "écriture de ", chemin_));
  return {};
}

Resultat<void> lire_par_morceaux(const fs::path& chemin, const Recepteur& recevoir) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return echec(erreur_systeme(errno, "lecture de ", chemin));
  Octets tampon(kTailleMorceau);
  Resultat<void> resultat;
  for (;;) {
    const ssize_t n = ::read(fd, tampon.data(), tampon.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      resultat = echec(erreur_systeme(errno, "lecture de ", chemin));
      break;
    }
    if (n == 0) break;
    resultat = recevoir(std::span(tampon.data(), static_cast<std::size_t>(n)));
    if (!resultat) break;
  }
  ::close(fd);
  effacer_memoire(tampon.data(), tampon.size());
  return resultat;
}

namespace {

// Reads exactly `taille` bytes at `position`.
bool lire_a(int fd, std::uint64_t position, std::uint8_t* sortie, std::size_t taille) {
  std::size_t fait = 0;
  while (fait < taille) {
    const ssize_t n = ::pread(fd, sortie + fait, taille - fait, static_cast<off_t>(position + fait));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

Resultat<bool> lire_fichier_protege_par_morceaux(const fs::path& chemin, const Cle32& cle_coffre,
                                                 const Recepteur& recevoir) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    return echec(erreur_systeme(errno, "lecture de ", chemin));
  }
  struct Fermeture {
    int fd;
    ~Fermeture() { ::close(fd); }
  } fermeture{fd};
  const off_t fin = ::lseek(fd, 0, SEEK_END);
  if (fin < 0) return echec(erreur_systeme(errno, "lecture de ", chemin));
  const auto taille = static_cast<std::uint64_t>(fin);
  std::uint8_t debut[kEnTeteChiffre];
  const bool chiffre = taille >= kLigneMagique.size() &&
                       lire_a(fd, 0, debut, kLigneMagique.size()) &&
                       commence_par_ligne_magique(std::span(debut, kLigneMagique.size()));
  Octets tampon(kTailleMorceau);
  struct Effacement {
    Octets& t;
    ~Effacement() { effacer_memoire(t.data(), t.size()); }
  } effacement{tampon};
  if (!chiffre) {
    for (std::uint64_t position = 0; position < taille;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(taille - position, tampon.size()));
      if (!lire_a(fd, position, tampon.data(), n)) return echec(erreur_systeme(EIO, "lecture de ", chemin));
      KAVELO_ESSAYER(recevoir(std::span(tampon.data(), n)));
      position += n;
    }
    return true;
  }
  if (taille < kEnTeteChiffre + kTailleEtiquette || !lire_a(fd, 0, debut, kEnTeteChiffre))
    return echec(Erreur("fichier chiffré tronqué").contexte(texte_chemin(chemin)));
  std::uint8_t etiquette[kTailleEtiquette];
  if (!lire_a(fd, taille - kTailleEtiquette, etiquette, kTailleEtiquette))
    return echec(erreur_systeme(EIO, "lecture de ", chemin));
  const Cle32 cle = cle_fichiers(cle_coffre);
  auto flux = FluxGcm::dechiffrer(
      cle, std::span<const std::uint8_t, 12>(debut + kLigneMagique.size(), 12),
      std::span(reinterpret_cast<const std::uint8_t*>(kLigneMagique.data()), kLigneMagique.size()));
  if (!flux) return echec(std::move(flux.error()));
  const std::uint64_t fin_chiffre = taille - kTailleEtiquette;
  for (std::uint64_t position = kEnTeteChiffre; position < fin_chiffre;) {
    const std::size_t n =
        static_cast<std::size_t>(std::min<std::uint64_t>(fin_chiffre - position, tampon.size()));
    if (!lire_a(fd, position, tampon.data(), n)) return echec(erreur_systeme(EIO, "lecture de ", chemin));
    if (!flux->traiter(std::span(tampon.data(), n), tampon.data()))
      return echec(Erreur("déchiffrement impossible").contexte(texte_chemin(chemin)));
    KAVELO_ESSAYER(recevoir(std::span(tampon.data(), n)));
    position += n;
  }
  if (!flux->verifier(std::span<const std::uint8_t, 16>(etiquette, 16)))
    return echec(Erreur("fichier illisible : clé incorrecte ou fichier endommagé")
                     .contexte(texte_chemin(chemin)));
  return true;
}

Resultat<EcrivainChiffre> EcrivainChiffre::creer(const fs::path& chemin, const Cle32& cle_coffre) {
  std::uint8_t tete[kEnTeteChiffre];
  std::copy(kLigneMagique.begin(), kLigneMagique.end(), tete);
  if (!tirer_aleatoire(tete + kLigneMagique.size(), kTailleNonce))
    return echec(Erreur("Générateur aléatoire du système indisponible."));
  const Cle32 cle = cle_fichiers(cle_coffre);
  auto flux = FluxGcm::chiffrer(
      cle, std::span<const std::uint8_t, 12>(tete + kLigneMagique.size(), 12),
      std::span(reinterpret_cast<const std::uint8_t*>(kLigneMagique.data()), kLigneMagique.size()));
  if (!flux) return echec(std::move(flux.error()));
  auto fichier = FichierEcrit::creer(chemin);
  if (!fichier) return echec(std::move(fichier.error()));
  KAVELO_ESSAYER(fichier->ecrire(std::span(tete, kEnTeteChiffre)));
  return EcrivainChiffre(std::move(*fichier), std::move(*flux));
}

Resultat<void> EcrivainChiffre::ecrire(std::span<const std::uint8_t> clair) {
  tampon_.resize(clair.size());
  if (!flux_.traiter(clair, tampon_.data())) return echec(Erreur("chiffrement impossible"));
  return fichier_.ecrire(tampon_);
}

Resultat<void> EcrivainChiffre::terminer() {
  std::uint8_t etiquette[kTailleEtiquette];
  if (!flux_.etiquette(std::span<std::uint8_t, 16>(etiquette, 16)))
    return echec(Erreur("chiffrement impossible"));
  KAVELO_ESSAYER(fichier_.ecrire(std::span(etiquette, kTailleEtiquette)));
  return fichier_.terminer();
}

}  // namespace kavelo::moteur
