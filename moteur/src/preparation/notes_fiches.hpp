#pragma once
// The household's own notes on the numbered parts of a document the page
// shows (a step of a guide sheet). One note per (document, number); the
// document keys are the page's own and are stored exactly as given.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// The longest note, in Unicode characters once trimmed.
inline constexpr std::size_t kNoteFicheMax = 20000;

struct NoteFiche {
  std::int64_t numero = 0;
  std::string texte;
};

void to_json(Json& json, const NoteFiche& note);

// One row of "SELECT numero, texte …"; a column of another type is an error.
Resultat<NoteFiche> ligne_note_fiche(const Requete& ligne);

// The notes of a document, by increasing number.
Resultat<std::vector<NoteFiche>> lister_notes_fiches(Base& base, std::string_view document);

// Sets, replaces or (for a blank text) clears one note. Saving the text
// already stored changes no row, so nothing reaches the sync registry.
Resultat<void> noter_fiche(Base& base, std::string_view document, std::int64_t numero,
                           std::string_view texte);

}  // namespace kavelo::moteur
