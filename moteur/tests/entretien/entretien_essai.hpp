#pragma once
// A household with places, objects and upkeep records written row by row,
// for the upkeep and car log tests.

#include <cstdint>
#include <string>

#include "calendrier/dates.hpp"
#include "foyer_essai.hpp"
#include "objets/catalogue_objets.hpp"

namespace kavelo::moteur::test_foyer {

class EntretienEssai : public FoyerEssai {
 protected:
  EntretienEssai() { objets::brancher_catalogue_objets(); }

  const std::int64_t aujourdhui = *jours_depuis_date("2025-01-10");

  // A place with these extra columns (a SQL list and its values); its id.
  std::int64_t lieu(const std::string& colonnes = "", const std::string& valeurs = "",
                    const std::string& nom = "Maison") {
    const bool premier = compter(base, "SELECT count(*) FROM habitations") == 0;
    sql("INSERT INTO habitations (nom, role" + colonnes + ") VALUES ('" + nom + "', '" +
        (premier ? "principal" : "secondaire") + "'" + valeurs + ")");
    return base.dernier_id();
  }

  std::int64_t objet(std::int64_t lieu, const std::string& genre, const std::string& colonnes = "",
                     const std::string& valeurs = "", const std::string& nom = "") {
    sql("INSERT INTO objets (habitation_id, genre, nom" + colonnes + ") VALUES (" +
        std::to_string(lieu) + ", '" + genre + "', '" + nom + "'" + valeurs + ")");
    return base.dernier_id();
  }

  std::int64_t fait(std::int64_t lieu, std::int64_t objet, const std::string& geste,
                    const std::string& le) {
    sql("INSERT INTO entretiens_faits (habitation_id, objet_id, geste, le) VALUES (" +
        std::to_string(lieu) + ", " + std::to_string(objet) + ", '" + geste + "', '" + le + "')");
    return base.dernier_id();
  }

  std::int64_t releve(std::int64_t voiture, const std::string& le, std::int64_t km,
                      std::optional<std::int64_t> entretien = std::nullopt) {
    sql("INSERT INTO voitures_releves (objet_id, entretien_id, le, km) VALUES (" +
        std::to_string(voiture) + ", " + (entretien ? std::to_string(*entretien) : "NULL") + ", '" +
        le + "', " + std::to_string(km) + ")");
    return base.dernier_id();
  }
};

}  // namespace kavelo::moteur::test_foyer
