#include "commandes/arguments.hpp"

#include <cmath>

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

void verifier_flottant_i64(const Json& valeur) {
  if (!valeur.is_number_float()) return;
  constexpr double kBorne = 9223372036854775808.0;  // 2^63, exact in a double
  const double tronque = std::trunc(valeur.get<double>());
  if (!(tronque >= -kBorne && tronque < kBorne))
    refuser_json("invalid value: " + decrire_valeur_json(valeur) + ", expected i64");
}

}  // namespace kavelo::app::detail
