#pragma once
// The checks an object passes before it is stored, and the small checks they
// are built from, which other object operations reuse.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "texte_borne.hpp"
#include "inventaire_objets/objet.hpp"
#include "lieux/habitation.hpp"

namespace kavelo::moteur::objets {

// None for none or a blank text; otherwise exactly YYYY-MM-DD in digits
// (month 1 to 12, day 1 to 31), and no later than tomorrow in UTC unless
// `futur_permis`.
Resultat<std::optional<std::string>> date_facultative(const std::optional<std::string>& date,
                                                      bool futur_permis, std::string_view libelle,
                                                      std::string_view label);

// The rooms of a place; a rooms text that does not decode gives none. A
// place that does not exist is refused with "Lieu d'habitation introuvable.".
Resultat<std::vector<Piece>> lire_pieces_habitation(Base& base, std::int64_t habitation_id);

// The place exists and the room is '', "toit" or one of its rooms.
Resultat<void> verifier_piece_du_lieu(Base& base, std::int64_t habitation_id,
                                      std::string_view piece_uid);

// The roof takes only wind turbines and antennas; then the room check.
Resultat<void> verifier_emplacement_objet(Base& base, std::int64_t habitation_id,
                                          std::string_view piece_uid, std::string_view genre);

// The genres that use or give electricity ("libre" among them).
bool genre_electrique(std::string_view genre);
// The genres in which something can be stored.
bool genre_contenant(std::string_view genre);
// The genres that close with a key or a code.
bool genre_a_cle(std::string_view genre);

std::optional<double> puissance_retenue(std::optional<double> puissance, std::string_view genre);

// "Quantité invalide : 0": the shortest decimal form, no exponent, no ".0".
std::string texte_quantite(double quantite);

// The record to store: texts trimmed and bounded, dates tidied, tags
// cleaned, fields that do not apply to the genre removed. The first failing
// check ends it.
Resultat<Objet> verifier_objet(Base& base, const Objet& objet);

}  // namespace kavelo::moteur::objets
