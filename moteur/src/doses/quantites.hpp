#pragma once
// Reading doses written in free text: what a written quantity may mean as a
// number (its canonical readings), the canonical unit of a written unit,
// whether a dose is per kilogram or per day, whether the words after it name
// a drink or a food, and which substances a text ties to a dose.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendrier/territoire.hpp"
#include "doses/mentions.hpp"

namespace kavelo::moteur {

std::string unite_canonique(std::string_view unite);

struct ParKgParJour {
  bool par_kg = false;
  bool par_jour = false;
};
ParKgParJour lire_par_kg_par_jour(std::string_view suite);

std::vector<std::string> lectures_nombre(std::string_view quantite);
std::vector<std::string> lectures_chiffres(std::string_view texte);
std::string chiffres_canoniques(std::string_view texte);
std::string texte_fraction(std::uint64_t numerateur, std::uint64_t denominateur);
std::optional<std::string> fraction_de_decimal(std::string_view lecture);
std::vector<std::string> ajouter_fractions(std::vector<std::string> lectures);

// The words after a dose name water, salt, sugar and the like.
bool quantite_de_vehicule(std::string_view suite);

std::vector<std::size_t> substances_de_la_dose(const AnalyseTexte& analyse, std::size_t position);

// Pattern pieces shared by the dose readers.
const std::string& motif_chiffres_texte();
const std::string& motif_quantite_texte();
// The dose units; for the United States and the United Kingdom the English extra units come first.
const std::string& motif_unites_texte(Territoire territoire);

// True for a character that separates words as white space does (Unicode White_Space).
bool est_blanc_unicode(char32_t c);
// The text with each run of white space made one space, none at the ends.
std::string resserrer_blancs(std::string_view texte);

}  // namespace kavelo::moteur
