#pragma once
// Age bands: what a member should carry, who may carry whose things and who
// has a light bag depend on the band, worked out from the stored category,
// the birth year and the current year. Nothing of it is stored.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

enum class Tranche { Animal, Bebe, PetitEnfant, Enfant, Adolescent, Adulte };

// "animal", "bebe", "petit-enfant", "enfant", "adolescent", "adulte".
std::string_view cle_tranche(Tranche tranche);

// The current UTC year as the household connection gives it.
Resultat<std::int64_t> annee_courante(Base& base);

// A birth year is usable from 1901 to the current year; without one, the
// category decides ("enfant", "bebe", anything else an adult). An animal
// stays an animal whatever its year.
Tranche tranche_d_age(std::string_view categorie, std::optional<std::int64_t> annee_naissance,
                      std::int64_t annee_courante);

// Babies and small children have a carrier for their things.
bool a_besoin_de_porteur(Tranche tranche);
// Teenagers and adults may carry another member's things.
bool peut_porter(Tranche tranche);
// Only adults have a light bag.
bool a_sac_leger(Tranche tranche);

}  // namespace kavelo::moteur
