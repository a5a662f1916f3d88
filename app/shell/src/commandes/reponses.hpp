#pragma once
// The answer shapes every command shares, and the failure path: the error's
// chain rendered in the interface language of the moment.

#include <cstdint>
#include <string>

#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "langue.hpp"

namespace kavelo::app {

// The decimal text of a 64-bit integer.
std::string entier_en_texte(std::int64_t valeur);

// Renders the error with the interface language read now, and rejects.
void rejeter(RequetePage& requete, const Erreur& erreur);

void repondre_null(RequetePage& requete);
void repondre_json(RequetePage& requete, const Json& valeur);
void repondre_entier(RequetePage& requete, const Resultat<std::int64_t>& resultat);

// A unit result: null on success, the rejection otherwise.
void repondre_vide(RequetePage& requete, const Resultat<void>& resultat);

// A JSON text the engine wrote itself (exact reals, fixed key order).
void repondre_texte_json(RequetePage& requete, const Resultat<std::string>& resultat);

// A record or list: anything with a to_json, compact.
template <class T>
void repondre(RequetePage& requete, const Resultat<T>& resultat) {
  if (!resultat) return rejeter(requete, resultat.error());
  repondre_json(requete, Json(*resultat));
}

}  // namespace kavelo::app
