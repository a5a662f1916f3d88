#pragma once
// The logbook as a plain-text file to read or print away from the program:
// a heading, the filter in words, then the entries oldest first, grouped by
// event, every time in the device's local time.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "carnet/carnet.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// A stored UTC time in local time, day first in French, month first in
// English, to the minute; a text SQLite cannot read is given back unchanged.
Resultat<std::string> date_export_carnet(Base& base, std::string_view instant, bool anglais);

// The whole text of the export, every line ending with LF.
Resultat<std::string> texte_export_carnet(Base& base, const FiltreCarnet& filtre, bool anglais);

// Writes the export to `<racine>/exports/carnet-de-bord-<local time>.txt`,
// never over an earlier export: a taken name gets "-2", "-3"… The file
// appears whole or not at all. Gives its path.
Resultat<std::filesystem::path> exporter_carnet(Base& base, const FiltreCarnet& filtre,
                                                bool anglais, const std::filesystem::path& racine);

}  // namespace kavelo::moteur
