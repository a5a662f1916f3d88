#pragma once
// The hypotheses every calculator shows beside its figures: the built-in
// entries with their cited sources, the reference text of a source in
// French, United States and United Kingdom English, and the adaptation of a
// French hypothesis to the two English-speaking territories.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"
#include "json.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

enum class NatureHypothese { Sourcee, ASourcer, Choix, Saisie };

std::string_view code_nature(NatureHypothese nature);

struct Hypothese {
  std::string cle;
  std::string libelle;
  double valeur = 0;
  std::string unite;
  NatureHypothese nature = NatureHypothese::Sourcee;
  std::string reference;
  std::optional<ReferenceSource> source;
  std::optional<std::string> citation;
  std::optional<std::string> remarque;
};

// A built-in entry, before its reference text is written.
struct EntreeHypothese {
  std::optional<ReferenceSource> source;
  std::string cle;
  std::string libelle;
  std::string unite;
  double valeur = 0;
  std::optional<std::string> citation;
  std::optional<std::string> remarque;
  NatureHypothese nature = NatureHypothese::Sourcee;
};

// The entry of a key for a territory: its own entry when it has one (water
// per person, order of use, food in days), else the single French one.
// None for a key no table holds.
const EntreeHypothese* entree_hypothese(std::string_view cle, Territoire territoire);
// Every built-in entry, in the order of the data file.
std::span<const EntreeHypothese> entrees_hypotheses();

Hypothese preparer_source_calculateur(const EntreeHypothese& entree);

std::string libelle_nature_source(NatureHypothese nature,
                                  const std::optional<ReferenceSource>& source);
std::string libelle_nature_source_us(NatureHypothese nature,
                                     const std::optional<ReferenceSource>& source);
std::string libelle_nature_source_uk(NatureHypothese nature,
                                     const std::optional<ReferenceSource>& source);

Hypothese adapter_hypothese_us(Hypothese hypothese);
Hypothese adapter_hypothese_uk(Hypothese hypothese);

// The United States water per person as shown: one gallon a day.
Hypothese hypothese_eau_us();

// Fixed notation with `decimales` digits, trailing zeros and point removed;
// the French form takes a decimal comma.
std::string nombre_decimal_fr(double x, int decimales);
std::string nombre_decimal_en(double x, int decimales);

void to_json(Json& json, const Hypothese& hypothese);
// Writes the member "hypotheses" as an array; non-finite values are null.
void ecrire_hypotheses(Json& objet, std::span<const Hypothese> hypotheses);

}  // namespace kavelo::moteur
