#pragma once
// The fixed tables of the three preparation catalogues: scenarios, exposures,
// and the key, phase and condition of every task, in catalogue order. The
// tasks' wording and guide pages are content, kept in their own data file.

#include <span>
#include <string_view>

#include "preparation/catalogue_preparation.hpp"

namespace kavelo::moteur::donnees_preparation {

struct EntreeTache {
  std::string_view scenario;
  std::string_view cle;
  Phase phase;
  ConditionReflexe condition;
};

// A task cited from a document other than the territory's own guides.
struct SourceParticuliere {
  Territoire territoire;
  std::string_view scenario;
  std::string_view cle;
  std::string_view document;
  std::string_view libelle;
  std::optional<std::int64_t> page;
  std::string_view article;  // empty for none
};

struct Tables {
  std::span<const Scenario> scenarios;
  std::span<const Exposition> expositions;
  std::span<const EntreeTache> taches;
  std::string_view document;  // the territory's guides
  std::string_view libelle;
  double rayon_defaut_km;
};

Tables tables(Territoire territoire);
std::span<const SourceParticuliere> sources_particulieres();

}  // namespace kavelo::moteur::donnees_preparation
