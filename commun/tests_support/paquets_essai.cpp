#include "paquets_essai.hpp"

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"
#include "processus.hpp"
#include "processus_enfant.hpp"

namespace kavelo::test {

namespace fs = std::filesystem;

fs::path script_paquets_essai() { return fs::path(dossier_build()) / "essais" / "paquet_essai.py"; }

CleEssai cle_essai(const fs::path& dossier) {
  const auto r = executer_programme({"python3", script_paquets_essai().string(), "cle", dossier.string()});
  EXPECT_EQ(r.statut, 0) << "paquet_essai.py cle";
  std::string hex = r.sortie;
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  EXPECT_EQ(hex.size(), 64u);
  return CleEssai{dossier / "cle.pem", hex};
}

void ecrire_paquet_essai(const Json& description) {
  const fs::path dossier = description.at("dossier").get<std::string>();
  fs::create_directories(dossier.parent_path());
  const fs::path fichier = dossier.parent_path() / (dossier.filename().string() + ".description.json");
  ecrire(fichier, description.dump());
  const auto r = executer_programme({"python3", script_paquets_essai().string(), "paquet", fichier.string()});
  fs::remove(fichier);
  ASSERT_EQ(r.statut, 0) << "paquet_essai.py paquet " << description.dump();
}

std::string signer_openssl(const fs::path& dossier_cle, const fs::path& manifeste, const fs::path& signature) {
  const fs::path cle = dossier_cle / "openssl.pem";
  if (!fs::exists(cle)) {
    fs::create_directories(dossier_cle);
    EXPECT_EQ(executer_programme({"openssl", "genpkey", "-algorithm", "ed25519", "-out", cle.string()}).statut, 0);
  }
  EXPECT_EQ(executer_programme({"openssl", "pkeyutl", "-sign", "-rawin", "-inkey", cle.string(), "-in",
                                manifeste.string(), "-out", signature.string()})
                .statut,
            0);
  const fs::path der = dossier_cle / "openssl.pub.der";
  EXPECT_EQ(executer_programme({"openssl", "pkey", "-in", cle.string(), "-pubout", "-outform", "DER", "-out",
                                der.string()})
                .statut,
            0);
  const auto octets = lire_octets(der);
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = octets.size() >= 32 ? octets.size() - 32 : 0; i < octets.size(); ++i) {
    hex += kChiffres[octets[i] >> 4];
    hex += kChiffres[octets[i] & 15];
  }
  return hex;
}

}  // namespace kavelo::test
