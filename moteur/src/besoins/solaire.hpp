#pragma once
// Off-grid solar sizing: panel peak power and battery capacity for a list of
// appliances, with the formulas and every hypothesis behind the figures. The
// territory picks the irradiance table and the language of every text.

#include <optional>
#include <string>
#include <vector>

#include "besoins/hypotheses.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct Appareil {
  std::string nom;
  double puissance_w = 0;
  double heures_par_jour = 0;
  double quantite = 1;
  bool alternatif = false;  // runs on mains voltage through the inverter
};

struct DemandeSolaire {
  std::vector<Appareil> appareils;
  std::optional<std::string> region;
  std::optional<std::string> saison;
  std::optional<double> ensoleillement;
  double jours_autonomie = 0;
  double tension_v = 0;
  std::string batterie;
  std::optional<double> rendement_installation;
  std::optional<double> rendement_onduleur;
  std::optional<double> profondeur_decharge;
};

// Objects by key, or arrays in the declared order above.
void from_json(const Json& json, Appareil& appareil);
void from_json(const Json& json, DemandeSolaire& demande);

struct EnergieAppareil {
  std::string nom;
  double wh_par_jour = 0;
  bool alternatif = false;
};

struct DimensionnementSolaire {
  std::vector<EnergieAppareil> appareils;
  double energie_appareils_wh = 0;
  double energie_journaliere_wh = 0;
  double ensoleillement = 0;
  double puissance_crete_w = 0;
  double capacite_batterie_wh = 0;
  double capacite_batterie_ah = 0;
  std::vector<std::string> formules;
  std::vector<Hypothese> hypotheses;
};

void to_json(Json& json, const DimensionnementSolaire& d);

std::vector<EnergieAppareil> energies_appareils(const std::vector<Appareil>& appareils);

// The value to use and its hypothesis: the entered value when there is one,
// with the built-in value quoted in the remark.
struct ValeurHypothese {
  double valeur = 0;
  Hypothese hypothese;
};
ValeurHypothese hypothese_reglable(const EntreeHypothese& entree, Territoire territoire,
                                   std::optional<double> saisie);

std::vector<std::string> formules_solaires_us(bool avec_onduleur);
std::vector<std::string> formules_solaires_uk(bool avec_onduleur);

Resultat<DimensionnementSolaire> dimensionner_solaire(const DemandeSolaire& demande,
                                                      Territoire territoire);

}  // namespace kavelo::moteur
