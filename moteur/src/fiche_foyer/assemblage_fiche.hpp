#pragma once
// The household sheet put together within a size budget in bytes: the
// heading lines first, then the sections sharing what is left in turn.

#include <cstddef>
#include <span>
#include <string>

#include "fiche_foyer/formulation_fiche.hpp"

namespace kavelo::moteur::fiche_foyer {

// Appends each item and a line feed while what this call appended plus the
// item stays below `budget`; from the first item that does not fit, the rest
// are left out and one note counts them (the note may pass the budget). The
// bytes appended, the note included.
std::size_t ajouter_lignes_bornees(bool anglais, std::string& texte,
                                   std::span<const std::string> elements, std::size_t budget);

// The heading lines within half the budget when a section has lines (the
// whole budget otherwise), then each section with lines, its heading first,
// within an equal share of what remains; no final line feed.
std::string assembler_fiche(std::span<const std::string> entete,
                            std::span<const SectionFiche> sections, std::size_t budget,
                            bool anglais);

}  // namespace kavelo::moteur::fiche_foyer
