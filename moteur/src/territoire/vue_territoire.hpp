#pragma once
// The territory view that every page shows: the territory's code, its area,
// unit system, emergency numbers and radio region. One record, given by the
// territory commands and by the event that tells the pages of a change.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// One emergency number; its texts are French in every interface language.
struct NumeroUrgence {
  std::string_view id;
  std::string_view numero;
  std::string_view service;
  std::string_view court;
  std::optional<std::string_view> detail;
};

// The territory's numbers, in the order the page lists them.
std::span<const NumeroUrgence> numeros_urgence(Territoire territoire);

struct Personnels {
  std::string id;                    // "fr", "us" or "uk"
  std::optional<std::string> etat;   // state or nation, as stored; none in France
  std::optional<std::string> comte;  // county or council, as stored; none in France
  std::string unites;                // "metrique", "imperial", "britannique"
  std::span<const NumeroUrgence> numeros;
  std::string region_radio;  // "EU_868" or "US"
};

Personnels vue_territoire(Territoire territoire, std::optional<std::string> etat,
                          std::optional<std::string> comte);

// The view of the stored settings; the caller holds the household lock.
Resultat<Personnels> lire_vue_territoire(Base& base);

// {"id","etat","comte","unites","numeros_urgence","region_radio"}.
Json json_personnels(const Personnels& vue);

}  // namespace kavelo::moteur
