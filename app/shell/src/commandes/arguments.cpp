#include "commandes/arguments.hpp"

#include <cmath>
#include <cstdint>

namespace kavelo::app::detail {

std::string prefixe_arguments(const RequetePage& requete, std::string_view cle) {
  return "invalid args `" + std::string(cle) + "` for command `" + requete.nom + "`: ";
}

Resultat<const Json*> valeur_argument(const RequetePage& requete, std::string_view cle,
                                      bool refuser_doublons) {
  const Json* corps = std::get_if<Json>(&requete.corps);
  if (corps == nullptr) {
    return echec(Erreur(prefixe_arguments(requete, cle) + "command " + requete.nom +
                        " expected a value for key " + std::string(cle) +
                        " but the IPC call used a bytes payload"));
  }
  if (!corps->is_object()) return static_cast<const Json*>(nullptr);
  for (const auto& doublon : requete.doublons) {
    if (refuser_doublons && doublon.argument == cle) {
      return echec(
          Erreur(prefixe_arguments(requete, cle) + "duplicate field `" + doublon.cle + "`"));
    }
  }
  const auto it = corps->find(cle);
  if (it == corps->end()) return static_cast<const Json*>(nullptr);
  return &*it;
}

void verifier_i64_representable(const Json& valeur) {
  constexpr double kBorne = 9223372036854775808.0;  // 2^63, exact in a double
  bool dedans = true;
  if (valeur.is_number_unsigned()) {
    dedans = valeur.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
  } else if (valeur.is_number_float()) {
    const double tronque = std::trunc(valeur.get<double>());
    dedans = tronque >= -kBorne && tronque < kBorne;  // false for NaN too
  }
  if (!dedans) refuser_json("invalid value: " + decrire_valeur_json(valeur) + ", expected i64");
}

}  // namespace kavelo::app::detail
