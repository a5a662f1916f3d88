#pragma once
// A throw-away certificate authority for tests, made with the openssl
// command: its certificate (which the client under test is told to trust,
// never the system's store), and a server certificate it signed for
// IP:127.0.0.1 with its key. A second, self-signed certificate for the same
// address plays a server nobody trusts.

#include <filesystem>

namespace kavelo::test {

class AutoriteEssai {
 public:
  // Makes the files in `dossier` (created when missing); an authority
  // already there is kept, so that a server started again is still trusted.
  explicit AutoriteEssai(const std::filesystem::path& dossier);

  bool prete() const { return prete_; }
  std::filesystem::path autorite() const { return dossier_ / "autorite.pem"; }
  std::filesystem::path certificat() const { return dossier_ / "serveur.pem"; }
  std::filesystem::path cle() const { return dossier_ / "serveur.cle"; }
  std::filesystem::path certificat_inconnu() const { return dossier_ / "inconnu.pem"; }
  std::filesystem::path cle_inconnue() const { return dossier_ / "inconnu.cle"; }

 private:
  std::filesystem::path dossier_;
  bool prete_ = false;
};

}  // namespace kavelo::test
