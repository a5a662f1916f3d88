#pragma once
// The household sheet's sections on prescriptions, important papers, the
// places' preparedness checklists and the latest logbook entries.

#include <cstdint>
#include <span>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "fiche_foyer/formulation_fiche.hpp"
#include "lieux/habitation.hpp"
#include "membres/membres.hpp"

namespace kavelo::moteur::fiche_foyer {

// The papers of kind "ordonnance", each with its member and validity.
Resultat<SectionFiche> section_ordonnances(Base& base, std::int64_t aujourdhui, bool anglais,
                                           std::span<const Membre> membres);

// Every paper, with its notes.
Resultat<SectionFiche> section_papiers(Base& base, std::int64_t aujourdhui, bool anglais,
                                       std::span<const Membre> membres);

// For each chosen scenario of each place, the tasks done out of all and the
// first five left to do.
Resultat<SectionFiche> section_check_lists(Base& base, Territoire territoire, bool anglais,
                                           std::span<const Habitation> lieux);

// The ten most recent logbook entries.
Resultat<SectionFiche> section_carnet(Base& base, const ContexteFiche& contexte);

}  // namespace kavelo::moteur::fiche_foyer
