#pragma once
// What the objects ask about a genre and a format: the format under which
// they are counted, the built-in values, which data apply to the genre, its
// stock category, and whether a place has a hearth to sweep. Pure functions
// of their arguments and of the built-in tables; texts are compared byte for
// byte, without trimming or case folding.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavelo::moteur::objets {

inline constexpr std::array<std::string_view, 5> kCategoriesStock = {"eau", "energie", "hygiene",
                                                                     "medicaments", "nourriture"};

// `format` when the genre has a format of that key; else the genre's first
// format; the empty text for a genre without formats or outside the table.
std::string format_effectif(std::string_view genre, std::string_view format);

struct ValeursPrevues {
  std::optional<double> kcal;
  double poids_g;
  std::optional<std::uint16_t> mois;  // keeping time
};

// The values of the genre's format of that key (else of its first format,
// else of the genre itself); the format's keeping time, else the genre's.
// None for a genre outside the table.
std::optional<ValeursPrevues> valeurs_prevues(std::string_view genre, std::string_view format);

// Unit weight applies (false only for the five tanks).
bool genre_pese(std::string_view genre);
// Kept in bulk with a fill level.
bool genre_vrac(std::string_view genre);
// Purchase data apply (false for fixtures and papers; true outside the catalogue).
bool genre_achete(std::string_view genre);
// Durable equipment with a legal warranty.
bool genre_materiel(std::string_view genre);

// "eau", "energie", "hygiene", "medicaments" or "nourriture"; none otherwise.
std::optional<std::string_view> categorie_du_genre(std::string_view genre);

// A place heated by combustion through a closed or open hearth.
bool lieu_a_ramoner(bool chauffage_combustion, std::string_view foyer_chauffage);

}  // namespace kavelo::moteur::objets
