#pragma once
// Each member may have one photo, kept as its bytes inside the encrypted
// household database, and one drawn avatar: a figure's model and colour.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct Avatar {
  std::int64_t membre_id = 0;
  std::string modele;
  std::string origine;
};
void to_json(Json& json, const Avatar& avatar);
// A JSON object with the three keys, or an array of the three values.
void from_json(const Json& json, Avatar& avatar);

// The member's photo; no bytes when it has none (or there is no such member).
Resultat<Octets> lire_photo_membre(Base& base, std::int64_t membre_id);

// Checks the picture, then the member, then replaces the old photo (its bytes
// overwritten in the file) by the new one. Runs inside the caller's
// transaction, so a failure leaves the old photo in place.
Resultat<void> enregistrer_photo_membre(Base& base, std::int64_t membre_id,
                                        std::span<const std::uint8_t> photo);

// Removes the photo with secure delete; no photo is no error.
Resultat<void> supprimer_photo_membre(Base& base, std::int64_t membre_id);

// Every avatar by ascending member id.
Resultat<std::vector<Avatar>> lister_avatars(Base& base);

// Sets or replaces a member's avatar; an unknown member is refused.
Resultat<void> definir_avatar(Base& base, const Avatar& avatar);

}  // namespace kavelo::moteur
