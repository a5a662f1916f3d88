#pragma once
// Saving an object the page sent: checked, stored in its container when it
// names one, and brought to where that container stands.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"

namespace kavelo::moteur::objets {

// The container key of an object: its own when it has one, else a new one
// of 32 lower-case hexadecimal digits given to it now.
Resultat<std::string> cle_de_rangement(Base& base, std::int64_t contenant_id);

// Creates (no id) or changes the object; its id.
Resultat<std::int64_t> enregistrer_objet(Base& base, const Objet& objet);

}  // namespace kavelo::moteur::objets
