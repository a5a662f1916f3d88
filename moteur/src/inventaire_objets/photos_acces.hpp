#pragma once
// An object's one photo, and the access data of what locks: where its keys
// are, its code, where it is fitted and what it holds. Replaced and removed
// content is overwritten in the database file (secure delete).

#include <cstdint>
#include <span>
#include <string>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur::objets {

// The stored bytes; empty for no photo or no such object.
Resultat<Octets> lire_photo_objet(Base& base, std::int64_t objet_id);
// Checks the picture, then the object (known, in service), then replaces.
Resultat<void> poser_photo_objet(Base& base, std::int64_t objet_id,
                                 std::span<const std::uint8_t> photo);
Resultat<void> supprimer_photo_objet(Base& base, std::int64_t objet_id);

struct AccesObjet {
  std::int64_t objet_id = 0;
  std::string cles;
  std::string code;
  std::string pose;
  std::string contenu;
};
void to_json(Json& json, const AccesObjet& acces);
void from_json(const Json& json, AccesObjet& acces);

// Four empty texts when the object has none (or does not exist).
Resultat<AccesObjet> lire_acces_objet(Base& base, std::int64_t objet_id);
// Four blank texts remove the row.
Resultat<void> enregistrer_acces_objet(Base& base, const AccesObjet& acces);

}  // namespace kavelo::moteur::objets
