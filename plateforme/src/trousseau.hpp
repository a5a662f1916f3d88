#pragma once
// The operating system's credential store, here the Secret Service of the
// desktop session (gnome-keyring, KWallet …) reached through libsecret. An
// entry is named by a service and a user name and holds a secret of bytes.
// Where no Secret Service answers, every operation says so.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace kavelo::plateforme {

struct ErreurTrousseau {
  enum class Genre {
    Absente,       // no entry of that name
    Indisponible,  // no Secret Service answers on the session bus
    Autre,         // the service answered with a failure
  };
  Genre genre;
  std::string texte;  // the service's own wording
};

template <class T>
using ResultatTrousseau = std::expected<T, ErreurTrousseau>;

class EntreeTrousseau {
 public:
  // Names an entry; refused when a name is empty.
  static ResultatTrousseau<EntreeTrousseau> creer(std::string service, std::string utilisateur);

  // Stores the secret, replacing the former one.
  ResultatTrousseau<void> stocker(std::span<const std::uint8_t> secret) const;
  // The secret; the caller wipes it after use.
  ResultatTrousseau<std::vector<std::uint8_t>> lire() const;
  // Deletes the entry; Absente when there was none.
  ResultatTrousseau<void> supprimer() const;

  const std::string& service() const { return service_; }
  const std::string& utilisateur() const { return utilisateur_; }

 private:
  EntreeTrousseau(std::string service, std::string utilisateur)
      : service_(std::move(service)), utilisateur_(std::move(utilisateur)) {}
  std::string service_;
  std::string utilisateur_;
};

}  // namespace kavelo::plateforme
