#pragma once
// The medicines and remedies that the answer checks recognise, by territory:
// each with the names it goes by and the name shown in reports.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

struct SubstanceConnue {
  std::vector<std::vector<std::string>> noms;  // each name as its normalised words
  std::string nom_affiche;
};

struct RemedeFrance {
  std::string_view nom_affiche;
  std::vector<std::string_view> noms;  // already normalised
  std::vector<std::string_view> cles;  // names under which the public database lists it
};

// The 61 French remedies, in their fixed order.
std::span<const RemedeFrance> remedes_france();

struct LigneSubstance {
  std::string substance;
  std::string noms;  // separated by "|"
};

// The compiled-in English substance table, read once.
std::span<const LigneSubstance> lire_table_substances();
// The same reading of any CSV text of that shape (header required; a line
// that does not read is left out).
std::vector<LigneSubstance> lire_lignes_substances(std::string_view csv);

// France: the French list; the United States and the United Kingdom: the
// English list completed by the US correspondence table. The order is part
// of the contract (reports list substances by index).
std::vector<SubstanceConnue> substances_du_territoire(Territoire territoire);

// A recognised name as its normalised words.
std::vector<std::string> mots_du_nom(std::string_view nom);

// The reading error of an unknown dispensing status.
std::string erreur_delivrance_inconnue(std::string_view texte);

}  // namespace kavelo::moteur
