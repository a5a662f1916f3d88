#include "commandes/arguments.hpp"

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

}  // namespace kavelo::app::detail
