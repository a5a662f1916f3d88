#pragma once
// Calendar dates as the household keeps them: texts YYYY-MM-DD (the form of
// SQLite's date('now')), computed with as day numbers since 1970-01-01 in the
// proleptic Gregorian calendar. Everything here is pure, but for today's
// number, which reads the system clock in UTC.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavelo::moteur {

// The day number of a date text: only its first ten bytes are read, so a
// date followed by a time or a note reads as the date. Fields may carry
// leading zeros or one plus sign; a day past the month's end counts on into
// the next month (2023-02-30 is 2023-03-02). None when it is not a date.
std::optional<std::int64_t> jours_depuis_date(std::string_view texte);

// The canonical text of a day number: the year padded to four digits, then
// the month and the day padded to two.
std::string date_depuis_jours(std::int64_t jours);

// The year of a day number.
std::int64_t annee_depuis_jours(std::int64_t jours);

// Today in UTC; 0 for a clock set before 1970.
std::int64_t aujourdhui_en_jours();

// The same month one year later, the day kept inside that month
// (2024-02-29 gives 2025-02-28). None outside the years 0 to 9999.
std::optional<std::string> date_un_an_plus_tard(std::string_view texte);

// Adds (or with a negative count, takes away) months, the day kept inside
// the target month. Only an exact canonical date of a real day is accepted.
std::optional<std::string> ajouter_mois_a_date(std::string_view texte, std::int64_t mois);

}  // namespace kavelo::moteur
