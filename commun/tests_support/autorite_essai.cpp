#include "autorite_essai.hpp"

#include <string>
#include <vector>

#include "dossier_temporaire.hpp"
#include "processus.hpp"

namespace kavelo::test {

namespace fs = std::filesystem;

namespace {

bool openssl(const std::vector<std::string>& arguments) {
  std::vector<std::string> commande{"openssl"};
  commande.insert(commande.end(), arguments.begin(), arguments.end());
  return executer_programme(commande).statut == 0;
}

bool cle_ec(const fs::path& chemin) {
  return openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                  chemin.string()});
}

}  // namespace

AutoriteEssai::AutoriteEssai(const fs::path& dossier) : dossier_(dossier) {
  std::error_code ec;
  fs::create_directories(dossier_, ec);
  if (fs::exists(autorite()) && fs::exists(certificat()) && fs::exists(cle()) &&
      fs::exists(certificat_inconnu())) {
    prete_ = true;
    return;
  }
  const fs::path cle_autorite = dossier_ / "autorite.cle";
  const fs::path demande = dossier_ / "serveur.csr";
  const fs::path extensions = dossier_ / "serveur.ext";
  ecrire(extensions,
         "basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\n"
         "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1\n");
  prete_ =
      cle_ec(cle_autorite) &&
      openssl({"req", "-x509", "-new", "-key", cle_autorite.string(), "-subj",
               "/CN=Autorite d'essai Kavelo", "-days", "3", "-addext",
               "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
               "-out", autorite().string()}) &&
      cle_ec(cle()) &&
      openssl({"req", "-new", "-key", cle().string(), "-subj", "/CN=127.0.0.1", "-out",
               demande.string()}) &&
      openssl({"x509", "-req", "-in", demande.string(), "-CA", autorite().string(), "-CAkey",
               cle_autorite.string(), "-CAcreateserial", "-days", "3", "-extfile",
               extensions.string(), "-out", certificat().string()}) &&
      cle_ec(cle_inconnue()) &&
      openssl({"req", "-x509", "-new", "-key", cle_inconnue().string(), "-subj", "/CN=127.0.0.1",
               "-days", "3", "-addext", "subjectAltName=IP:127.0.0.1", "-out",
               certificat_inconnu().string()});
}

}  // namespace kavelo::test
