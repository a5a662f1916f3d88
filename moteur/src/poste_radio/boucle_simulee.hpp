#pragma once
// Trying the radio without hardware: the station's module and a base
// station are two nodes of a medium inside the program. The common loop
// runs over it, and the base answers each payload with fixed texts within
// the same pass.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "erreur.hpp"
#include "liaison/milieu_simule.hpp"
#include "poste_radio/boucle_module.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::uint32_t kNoeudBaseSimulee = 0x54454D42;
inline constexpr double kLatitudeBaseSimulee = 48.853;
inline constexpr double kLongitudeBaseSimulee = 2.3499;

using Degres = std::pair<double, double>;

struct BaseSimulee {
  LiaisonSimulee liaison;
  std::uint16_t numero_texte = 0;  // the last number given to a numbered text
  // The base speaks the household's language and stays near the station:
  // what it last announced, to announce again when either changes.
  bool anglais = false;
  Degres position{kLatitudeBaseSimulee, kLongitudeBaseSimulee};
  bool pres_de_la_station = false;
  std::uint64_t version_point = 1;
};

struct SimulationPoste {
  MilieuSimule milieu;
  LiaisonSimulee station;
  BaseSimulee base;
  // The station's current position, asked at each pass; none: the base
  // stays where it was placed.
  std::function<std::optional<Degres>()> position_station;
};

// Where the base sits for a station at `station`: a little north-east.
Degres position_base_simulee(Degres station);

// Odd, from the clock's low 32 bits: a new one at every connection.
std::uint32_t noeud_station_simule(std::uint64_t maintenant_ms);

// The medium, the two nodes with their queues, the station module's first
// report and the base's three broadcasts, in English when `anglais`, placed
// near `position` (degrees), else at `repli`: the household's own place, or
// a town of its territory.
SimulationPoste preparer_simulation(bool territoire_us, const ParametresLora& lora,
                                    std::optional<Degres> position, std::uint64_t maintenant_ms,
                                    Degres repli = {kLatitudeBaseSimulee, kLongitudeBaseSimulee},
                                    bool anglais = false);

// Announces the base again when the interface language changed or the
// station's position is far from where the base was placed; true when it did.
bool actualiser_base_simulee(BaseSimulee& base, std::optional<Degres> station, bool anglais,
                             std::uint64_t maintenant_ms);

// What the base says back to one payload: (destination, payload) in order.
std::vector<std::pair<std::uint32_t, ContenuRadio>> reponses_base_simulee(BaseSimulee& base,
                                                                         const RecuRadio& recu);

// The station's side of each pass over the simulation.
class EchangeSimule : public EchangeModule {
 public:
  explicit EchangeSimule(SimulationPoste& simulation) : sim_(simulation) {}
  Resultat<void> echanger(EtatModule& etat, std::uint64_t maintenant_ms,
                          std::vector<EnvoiSimule>& emis, std::vector<RecuRadio>& recus) override;
  Resultat<void> regler(const ChangementModule& changement) override;

 private:
  SimulationPoste& sim_;
};

// The module state the loop starts with: the station's node already known.
EtatModule etat_module_simule(const SimulationPoste& simulation);

// The simulated base leaves the station's contacts and map once its
// connection is over: it is in range only while it runs.
void oublier_base_simulee(Poste& poste);

// The whole simulated connection, until a stop or the channel closes.
Resultat<void> boucle_poste_simulee(ContexteBoucle& contexte, SimulationPoste simulation);

}  // namespace kavelo::moteur::poste_radio
