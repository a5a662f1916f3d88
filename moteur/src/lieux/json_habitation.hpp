#pragma once
// The JSON forms of a place: the page form read strictly from the page and
// written back in answers, and the compact texts of its rooms and buildings
// that the `habitations` row keeps and other devices receive unchanged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ecrivain_json.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "lieux/habitation.hpp"

namespace kavelo::moteur {

// Reads the page form. Each value must have its field's JSON type with no
// conversion; the keys of each object are visited in byte order and the
// first fault ends the reading; missing required fields are named after all
// keys were read, and the place's lists and features (`duplex` onwards) are
// read only once its own required fields are there. Rooms, buildings and
// positions may also come as arrays of their values in declaration order.
// The error is the reader's one text ("missing field `role`", "invalid type:
// string \"2\", expected i64", …).
Resultat<Habitation> lire_json_habitation(const Json& valeur);

// The texts kept in the columns `pieces` and `structures`.
std::string ecrire_pieces_json(const std::vector<Piece>& pieces);
std::string ecrire_structures_json(const std::vector<Structure>& structures);

// The page form of a place, as the answers write it.
void ecrire_json_habitation(EcrivainJson& json, const Habitation& habitation);

// A stored `pieces` or `structures` text decoded; none when it is not exactly
// one JSON array of such records (a key twice in one record, a value of the
// wrong type or a missing required field anywhere, anything after the array).
std::optional<std::vector<Piece>> decoder_pieces(std::string_view texte);
std::optional<std::vector<Structure>> decoder_structures(std::string_view texte);

}  // namespace kavelo::moteur
