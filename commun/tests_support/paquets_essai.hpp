#pragma once
// Signed package folders for the tests, written by an independent signer:
// python3-cryptography (moteur/tests/packs/paquet_essai.py) with a key pair
// made for each run and never committed, or OpenSSL's own command.

#include <filesystem>
#include <string>

#include "json.hpp"

namespace kavelo::test {

struct CleEssai {
  std::filesystem::path prive;  // PEM, in the test's folder
  std::string publique_hex;     // 64 hexadecimal digits
};

// A fresh key pair in `dossier`.
CleEssai cle_essai(const std::filesystem::path& dossier);

// Writes the package the description gives (see paquet_essai.py); the test
// fails when the script does.
void ecrire_paquet_essai(const Json& description);

// Signs a manifest file with `openssl pkeyutl -sign -rawin` over a key that
// `openssl genpkey -algorithm ed25519` made in `dossier_cle` (made once);
// gives the public key in hexadecimal.
std::string signer_openssl(const std::filesystem::path& dossier_cle, const std::filesystem::path& manifeste,
                           const std::filesystem::path& signature);

// The script's path in the source tree.
std::filesystem::path script_paquets_essai();  // in the build folder

}  // namespace kavelo::test
