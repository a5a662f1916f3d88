// Protected files as they lie on disk, read as the program reads them: the
// encrypted format (magic line, nonce, ciphertext, tag) or a plain file.
// Any crash or sanitizer report is a finding; so is a file that decrypts
// without its magic line, a file the reader takes as plain although it
// carries the magic line, a round trip that changes the content, and a
// real encrypted file that still decrypts once cut or changed.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "chiffrement/chiffrement.hpp"
#include "cle_essai.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "fichier_protege_fuzz: %s\n", texte);
  std::abort();
}

// The one scratch file of this run, removed at its end.
struct Fichier {
  std::filesystem::path chemin =
      std::filesystem::temp_directory_path() / ("fichier-protege-fuzz-" + std::to_string(::getpid()));
  ~Fichier() {
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
  }
};

const std::filesystem::path& fichier() {
  static const Fichier f;
  return f.chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  static const Cle32 cle = fuzz::cle_essai();
  const std::span<const std::uint8_t> entree(donnees, taille);

  // The input as a file on disk, read as a protected file.
  if (!kavelo::ecrire_fichier_atomique(fichier(), entree)) constat("écriture impossible");
  auto lu = lire_fichier_protege(fichier(), &cle);
  if (lu && *lu && commence_par_ligne_magique(entree) && **lu == Octets(entree.begin(), entree.end()))
    constat("fichier chiffré rendu tel quel");
  auto clair = dechiffrer_contenu(cle, entree);
  if (clair && !commence_par_ligne_magique(entree)) constat("déchiffré sans ligne magique");

  // The input as content: written, read back the same; cut or changed, refused.
  auto chiffre = chiffrer_contenu(cle, entree);
  if (!chiffre) constat("chiffrement impossible");
  auto retour = dechiffrer_contenu(cle, *chiffre);
  if (!retour || *retour != Octets(entree.begin(), entree.end())) constat("aller-retour différent");
  if (taille > 0) {
    const std::size_t coupe = donnees[0] % chiffre->size();
    if (dechiffrer_contenu(cle, std::span(*chiffre).first(coupe))) constat("fichier coupé accepté");
    Octets change = *chiffre;
    change[donnees[taille - 1] % change.size()] ^= static_cast<std::uint8_t>(1u << (taille % 8));
    if (dechiffrer_contenu(cle, change)) constat("fichier changé accepté");
  }
  return 0;
}
