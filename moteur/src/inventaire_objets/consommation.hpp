#pragma once
// Using up what a place holds: a quantity taken from the objects of one kind,
// the soonest to expire first, and the reserve slots of the inventory, whose
// takings and put-backs are logged for the recent pace.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur::objets {

// A reserve slot: a place, a genre and a format as the page knows it.
struct CaseInventaire {
  std::int64_t habitation_id = 0;
  std::string genre;
  std::string format;  // absent reads as ""
};
// An object {habitation_id, genre, format} or an array of the three.
void from_json(const Json& json, CaseInventaire& c);

struct ConsommationObjet {
  std::int64_t objet_id = 0;
  std::string piece_uid;
  double quantite = 0;
  std::optional<std::string> peremption;
  bool epuise = false;  // used up and withdrawn as "consomme"
};
std::string ecrire_consommations_objets(const std::vector<ConsommationObjet>& lignes);

// Sets what is left of one object; a bulk genre keeps whole units and the
// last one's fill level (2.5 gives 3 at 50 %).
Resultat<void> poser_quantite_objet(Base& base, std::int64_t id, std::string_view genre,
                                    double quantite);

// Checks a slot (counted-down genre, quantity above 0, place) and gives its
// effective format.
Resultat<std::string> verifier_case_inventaire(Base& base, const CaseInventaire& c,
                                               double quantite);

// Takes `quantite` of a genre (and, for "libre", of a name) from the
// place's objects in service; nothing is logged.
Resultat<std::vector<ConsommationObjet>> appliquer_consommations_objets(Base& base,
                                                                        std::int64_t habitation_id,
                                                                        std::string_view genre,
                                                                        std::string_view nom,
                                                                        double quantite);

// Takes from a slot and logs the taking.
Resultat<std::vector<ConsommationObjet>> consommer_reserve(Base& base, const CaseInventaire& c,
                                                           double quantite);

// Puts back into a slot: onto its first object in service, else onto the
// object of the slot last used up; logged as a negative taking.
Resultat<void> remettre_reserve(Base& base, const CaseInventaire& c, double quantite);

}  // namespace kavelo::moteur::objets
