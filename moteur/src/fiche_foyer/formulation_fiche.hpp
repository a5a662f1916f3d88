#pragma once
// The small wordings of the household sheet: a date against today, a user's
// text made compact, a quantity for reading.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur::fiche_foyer {

// What a section of the household sheet is built from.
struct ContexteFiche {
  std::int64_t aujourdhui = 0;  // days since 1970-01-01, UTC
  std::int64_t annee = 0;
  Territoire territoire = Territoire::France;
  bool anglais = false;
};

// One section of the household sheet.
struct SectionFiche {
  std::string titre;
  std::vector<std::string> lignes;
  bool trouve = false;  // the text designated something
};

// "aujourd'hui", "demain", "dans 3 jours", "dépassé de 2 jours" (English
// "today", "tomorrow", "in 3 days", "2 days ago"); empty when the text does
// not start with a date.
std::string echeance_relative(std::int64_t aujourdhui, bool anglais, std::string_view date);

// The words joined by single spaces, cut after 240 characters with "…".
std::string texte_resserre(std::string_view texte);

// One decimal at most, halves away from zero, a decimal comma in French:
// 2.25 gives "2,3", 3.0 gives "3".
std::string nombre_lisible(bool anglais, double nombre);

}  // namespace kavelo::moteur::fiche_foyer
