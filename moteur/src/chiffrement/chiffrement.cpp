#include "chiffrement/chiffrement.hpp"

#include "chiffrement/aes_gcm.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <memory>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSel = "gimtaw";
constexpr std::string_view kIllisible = "Fichier illisible avec cette clé, ou endommagé.";

std::span<const std::uint8_t> octets_de(std::string_view t) {
  return {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()};
}

std::error_code code_errno() {
  return {errno, std::generic_category()};
}

// A GCM stream sealed piece by piece.
struct LibererCtx {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxChiffre = std::unique_ptr<EVP_CIPHER_CTX, LibererCtx>;


}  // namespace

// The operating system's generator, then /dev/urandom as the second source.
bool tirer_aleatoire(std::uint8_t* sortie, std::size_t taille) {
  std::size_t fait = 0;
  while (fait < taille) {
    const ssize_t n = ::getrandom(sortie + fait, taille - fait, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    fait += static_cast<std::size_t>(n);
  }
  if (fait == taille) return true;
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  fait = 0;
  while (fait < taille) {
    const ssize_t n = ::read(fd, sortie + fait, taille - fait);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      break;
    }
    fait += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return fait == taille;
}

bool commence_par_ligne_magique(std::span<const std::uint8_t> contenu) {
  return contenu.size() >= kLigneMagique.size() &&
         std::equal(kLigneMagique.begin(), kLigneMagique.end(), contenu.begin());
}

Resultat<Octets> deriver_cle_hkdf(std::span<const std::uint8_t> sel,
                                  std::span<const std::uint8_t> cle,
                                  std::span<const std::uint8_t> info, std::size_t longueur) {
  EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
  if (kdf == nullptr) return echec(Erreur("HKDF indisponible"));
  EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
  EVP_KDF_free(kdf);
  if (ctx == nullptr) return echec(Erreur("HKDF indisponible"));
  char digest[] = "SHA256";
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<std::uint8_t*>(cle.data()),
                                        cle.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<std::uint8_t*>(sel.data()),
                                        sel.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<std::uint8_t*>(info.data()),
                                        info.size()),
      OSSL_PARAM_construct_end(),
  };
  Octets sortie(longueur, 0);
  const int ok = EVP_KDF_derive(ctx, sortie.data(), sortie.size(), params);
  EVP_KDF_CTX_free(ctx);
  if (ok != 1) {
    effacer_memoire(sortie.data(), sortie.size());
    return echec(Erreur("dérivation de clé impossible"));
  }
  return sortie;
}

Cle32 deriver_cle_coffre(const Cle32& cle_coffre, std::string_view label) {
  auto derivee = deriver_cle_hkdf(octets_de(kSel), cle_coffre.octets(), octets_de(label), 32);
  if (!derivee) {
    // Only a wrong output length or a broken crypto library gets here.
    std::fprintf(stderr, "dérivation de clé du coffre : %s\n", derivee.error().texte().c_str());
    std::abort();
  }
  Cle32 sous_cle(std::span<const std::uint8_t, 32>(derivee->data(), 32));
  effacer_memoire(derivee->data(), derivee->size());
  return sous_cle;
}

TexteSecret cle_base_sqlcipher(const Cle32& cle_coffre) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  Cle32 sous_cle = deriver_cle_coffre(cle_coffre, kLabelBase);
  std::string texte;
  texte.reserve(67);
  texte += "x'";
  for (std::uint8_t o : sous_cle.octets()) {
    texte += kHex[o >> 4];
    texte += kHex[o & 0x0F];
  }
  texte += '\'';
  return TexteSecret(std::move(texte));
}

Cle32 cle_fichiers(const Cle32& cle_coffre) {
  return deriver_cle_coffre(cle_coffre, kLabelFichiers);
}

Resultat<Octets> chiffrer_contenu(const Cle32& cle_coffre, std::span<const std::uint8_t> contenu) {
  Octets sortie(kEnTeteChiffre + contenu.size() + kTailleEtiquette);
  std::copy(kLigneMagique.begin(), kLigneMagique.end(), sortie.begin());
  std::uint8_t* nonce = sortie.data() + kLigneMagique.size();
  if (!tirer_aleatoire(nonce, kTailleNonce)) {
    return echec(Erreur("Générateur aléatoire du système indisponible."));
  }
  const Cle32 cle = cle_fichiers(cle_coffre);
  std::copy(contenu.begin(), contenu.end(), sortie.begin() + kEnTeteChiffre);
  KAVELO_ESSAYER(sceller_aes_gcm(
      cle.octets(), std::span<const std::uint8_t, kTailleNonce>(nonce, kTailleNonce),
      octets_de(kLigneMagique), std::span(sortie.data() + kEnTeteChiffre, contenu.size()),
      std::span<std::uint8_t, kTailleEtiquette>(sortie.data() + kEnTeteChiffre + contenu.size(),
                                                kTailleEtiquette)));
  return sortie;
}

Resultat<Octets> dechiffrer_contenu(const Cle32& cle_coffre,
                                    std::span<const std::uint8_t> fichier) {
  if (!commence_par_ligne_magique(fichier)) return echec(Erreur("fichier non chiffré"));
  if (fichier.size() < kEnTeteChiffre) return echec(Erreur("fichier chiffré tronqué"));
  if (fichier.size() < kEnTeteChiffre + kTailleEtiquette)
    return echec(Erreur(std::string(kIllisible)));
  const std::uint8_t* nonce = fichier.data() + kLigneMagique.size();
  const std::size_t taille = fichier.size() - kEnTeteChiffre - kTailleEtiquette;
  const Cle32 cle = cle_fichiers(cle_coffre);
  Octets clair(fichier.begin() + kEnTeteChiffre, fichier.begin() + kEnTeteChiffre + taille);
  if (!ouvrir_aes_gcm(cle.octets(), std::span<const std::uint8_t, kTailleNonce>(nonce, kTailleNonce),
                      octets_de(kLigneMagique), clair,
                      std::span<const std::uint8_t, kTailleEtiquette>(
                          fichier.data() + kEnTeteChiffre + taille, kTailleEtiquette))) {
    return echec(Erreur(std::string(kIllisible)));
  }
  return clair;
}

Resultat<void> ecrire_fichier_atomique_sans_synchro_dossier(const fs::path& chemin,
                                                            std::span<const std::uint8_t> contenu,
                                                            const Cle32* cle_coffre) {
  if (cle_coffre == nullptr) {
    return kavelo::ecrire_fichier_atomique_sans_synchro_dossier(chemin, contenu);
  }
  // Create the folders first, so that their failure is the plain system error.
  if (chemin.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(chemin.parent_path(), ec);
    if (ec) return echec(Erreur::systeme(ec));
  }
  auto chiffre = chiffrer_contenu(*cle_coffre, contenu);
  if (!chiffre) return echec(std::move(chiffre.error()));
  return kavelo::ecrire_fichier_atomique_sans_synchro_dossier(chemin, *chiffre);
}

Resultat<void> ecrire_fichier_atomique(const fs::path& chemin,
                                       std::span<const std::uint8_t> contenu,
                                       const Cle32* cle_coffre) {
  KAVELO_ESSAYER(ecrire_fichier_atomique_sans_synchro_dossier(chemin, contenu, cle_coffre));
  synchroniser_dossier(chemin.parent_path());
  return {};
}

Resultat<void> ecrire_fichier_atomique_depuis(const fs::path& chemin, const SourceOctets& source,
                                              const Cle32* cle_coffre) {
  constexpr std::size_t kMorceau = 256 * 1024;
  return kavelo::ecrire_fichier_atomique_par_morceaux(chemin, [&](const EcrireMorceau& ecrire) -> Resultat<void> {
    Octets clair(static_cast<std::size_t>(std::min<std::uint64_t>(kMorceau, source.taille)));
    Octets chiffre(clair.size() + kTailleEtiquette);
    struct Effacement {
      Octets& o;
      ~Effacement() { effacer_memoire(o.data(), o.size()); }
    } effacement{clair};
    const auto lire = [&](std::uint64_t position, std::size_t n) -> Resultat<void> {
      if (!source.lire(position, std::span(clair.data(), n))) return echec(Erreur("lecture du contenu interrompue"));
      return {};
    };
    if (cle_coffre == nullptr) {
      for (std::uint64_t position = 0; position < source.taille;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(clair.size(), source.taille - position));
        KAVELO_ESSAYER(lire(position, n));
        KAVELO_ESSAYER(ecrire(std::span(clair.data(), n)));
        position += n;
      }
      return {};
    }
    // One GCM stream, as chiffrer_contenu makes it: the magic line, the
    // nonce, the text, the tag.
    std::array<std::uint8_t, kEnTeteChiffre> entete{};
    std::copy(kLigneMagique.begin(), kLigneMagique.end(), entete.begin());
    std::uint8_t* nonce = entete.data() + kLigneMagique.size();
    if (!tirer_aleatoire(nonce, kTailleNonce)) return echec(Erreur("Générateur aléatoire du système indisponible."));
    const Cle32 cle = cle_fichiers(*cle_coffre);
    CtxChiffre ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    const auto magique = octets_de(kLigneMagique);
    if (!ctx || EVP_EncryptInit_ex2(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kTailleNonce, nullptr) != 1 ||
        EVP_EncryptInit_ex2(ctx.get(), nullptr, cle.data(), nonce, nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, magique.data(), static_cast<int>(magique.size())) != 1)
      return echec(Erreur("chiffrement impossible"));
    KAVELO_ESSAYER(ecrire(entete));
    for (std::uint64_t position = 0; position < source.taille;) {
      const std::size_t morceau = static_cast<std::size_t>(std::min<std::uint64_t>(clair.size(), source.taille - position));
      KAVELO_ESSAYER(lire(position, morceau));
      if (EVP_EncryptUpdate(ctx.get(), chiffre.data(), &n, clair.data(), static_cast<int>(morceau)) != 1)
        return echec(Erreur("chiffrement impossible"));
      KAVELO_ESSAYER(ecrire(std::span(chiffre.data(), static_cast<std::size_t>(n))));
      position += morceau;
    }
    int fin = 0;
    std::array<std::uint8_t, kTailleEtiquette> etiquette{};
    if (EVP_EncryptFinal_ex(ctx.get(), chiffre.data(), &fin) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTailleEtiquette, etiquette.data()) != 1)
      return echec(Erreur("chiffrement impossible"));
    if (fin > 0) KAVELO_ESSAYER(ecrire(std::span(chiffre.data(), static_cast<std::size_t>(fin))));
    return ecrire(etiquette);
  });
}

Resultat<std::optional<Octets>> lire_fichier_protege(const fs::path& chemin,
                                                     const Cle32* cle_coffre) {
  auto lu = lire_fichier(chemin);
  if (!lu) return std::move(lu).contexte("lecture de " + texte_chemin(chemin));
  if (!lu->has_value()) return std::optional<Octets>{};
  Octets& contenu = **lu;
  if (!commence_par_ligne_magique(contenu)) return lu;
  if (cle_coffre == nullptr) {
    return echec(Erreur(texte_chemin(chemin) + " est chiffré et la clé n'est pas ouverte."));
  }
  auto clair = dechiffrer_contenu(*cle_coffre, contenu);
  if (!clair) return echec(std::move(clair.error()).contexte(texte_chemin(chemin)));
  return std::optional<Octets>(std::move(*clair));
}

bool fichier_est_chiffre(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  // A path that does not exist at all holds nothing in clear.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  std::uint8_t debut[17];
  std::size_t lu = 0;
  while (lu < sizeof debut) {
    const ssize_t n = ::read(fd, debut + lu, sizeof debut - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    lu += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return lu == sizeof debut && commence_par_ligne_magique(std::span(debut, lu));
}

Resultat<void> supprimer_fichier(const fs::path& chemin) {
  std::error_code ec;
  fs::remove(chemin, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    return echec(Erreur::systeme(ec).contexte("suppression de " + texte_chemin(chemin)));
  }
  return {};
}

Resultat<void> ecraser_de_zeros(const fs::path& chemin) {
  std::error_code ec;
  const std::uintmax_t taille = fs::file_size(chemin, ec);
  if (ec) return echec(Erreur::systeme(ec));
  if (taille > kPlafondEcrasement) return {};
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return echec(Erreur::systeme(code_errno()));
  static const std::uint8_t kZeros[65536] = {};
  std::uintmax_t fait = 0;
  while (fait < taille) {
    const std::size_t morceau =
        static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof kZeros, taille - fait));
    const ssize_t n = ::pwrite(fd, kZeros, morceau, static_cast<off_t>(fait));
    if (n < 0) {
      if (errno == EINTR) continue;
      const auto e = code_errno();
      ::close(fd);
      return echec(Erreur::systeme(e));
    }
    fait += static_cast<std::uintmax_t>(n);
  }
  if (::fsync(fd) != 0) {
    const auto e = code_errno();
    ::close(fd);
    return echec(Erreur::systeme(e));
  }
  ::close(fd);
  return {};
}

Resultat<void> effacer_fichier_surement(const fs::path& chemin) {
  std::error_code ec;
  const fs::file_status etat = fs::symlink_status(chemin, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return {};
    return echec(Erreur::systeme(ec));
  }
  if (!fs::exists(etat)) return {};
  if (fs::is_regular_file(etat)) (void)ecraser_de_zeros(chemin);
  if (fs::is_directory(etat)) {
    return echec(Erreur::systeme(std::make_error_code(std::errc::is_a_directory))
                     .contexte("suppression de " + texte_chemin(chemin)));
  }
  return supprimer_fichier(chemin);
}

Resultat<bool> chiffrer_fichier_en_place(const fs::path& chemin, const Cle32& cle_coffre) {
  fs::path annexe = chemin;
  annexe += ".chiffrement";

  // 1. Finish or discard an interrupted run.
  if (auto lu = lire_fichier(annexe); lu && lu->has_value()) {
    if (dechiffrer_contenu(cle_coffre, **lu)) {
      std::error_code ec;
      const bool existe = fs::exists(chemin, ec);
      if (existe && fichier_est_chiffre(chemin)) {
        KAVELO_ESSAYER(supprimer_fichier(annexe));
      } else {
        if (existe) KAVELO_ESSAYER(ecraser_de_zeros(chemin));
        if (::rename(annexe.c_str(), chemin.c_str()) != 0)
          return echec(Erreur::systeme(code_errno()));
        synchroniser_dossier(chemin.parent_path());
        return true;
      }
    } else {
      KAVELO_ESSAYER(supprimer_fichier(annexe));
    }
  }

  // 2-3. Nothing to do for a missing or already encrypted file.
  auto lu = lire_fichier(chemin);
  if (!lu) return echec(std::move(lu.error()).contexte("lecture de " + texte_chemin(chemin)));
  if (!lu->has_value()) return false;
  Octets& clair = **lu;
  if (commence_par_ligne_magique(clair)) return false;

  // 4. Write the complete encrypted copy beside the file, on the device.
  const int fd = ::open(annexe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    return echec(Erreur::systeme(code_errno()).contexte("écriture de " + texte_chemin(annexe)));
  }
  auto chiffre = chiffrer_contenu(cle_coffre, clair);
  effacer_memoire(clair.data(), clair.size());
  if (!chiffre) {
    ::close(fd);
    return echec(std::move(chiffre.error()));
  }
  std::size_t fait = 0;
  while (fait < chiffre->size()) {
    const ssize_t n = ::write(fd, chiffre->data() + fait, chiffre->size() - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      const auto e = code_errno();
      ::close(fd);
      return echec(Erreur::systeme(e));
    }
    fait += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const auto e = code_errno();
    ::close(fd);
    return echec(Erreur::systeme(e));
  }
  ::close(fd);

  // 5. Zero the plain file, then put the encrypted copy in its place.
  KAVELO_ESSAYER(ecraser_de_zeros(chemin));
  if (::rename(annexe.c_str(), chemin.c_str()) != 0) return echec(Erreur::systeme(code_errno()));
  synchroniser_dossier(chemin.parent_path());
  return true;
}

}  // namespace kavelo::moteur
