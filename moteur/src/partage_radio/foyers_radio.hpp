#pragma once
// The household sheet the station shares with its radio group (who lives
// there, what it holds, optionally where), and the sheets of the group as
// the page lists them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "message/contenu.hpp"
#include "poste_radio/poste.hpp"

namespace kavelo::moteur::partage_radio {

inline constexpr std::size_t kMaxMembresFiche = 16;
inline constexpr std::size_t kMaxNomFiche = 60;
inline constexpr std::size_t kMaxPrenomFiche = 24;

struct MembreSaisi {
  std::string prenom;
  std::string categorie;
  std::optional<std::uint16_t> annee_naissance;
};
struct RessourceSaisie {
  std::string code;
  std::uint32_t valeur = 0;
};
struct PartageFoyer {
  std::string nom;
  bool position = false;
  std::vector<MembreSaisi> membres;
  std::vector<RessourceSaisie> ressources;
};

// An object of the four keys, or an array of the four values in order; the
// same for members and resources. A missing key, a key given twice or a
// wrong type is refused.
Resultat<PartageFoyer> lire_partage_foyer(const Json& json);

// The sheet, checked in the page's order; `position` is asked only when the
// sheet wants one.
Resultat<kavelo::radio::FoyerObjet> fiche_foyer(const PartageFoyer& partage, std::string_view indicatif,
                                                const std::function<std::optional<std::pair<double, double>>()>& position,
                                                std::uint64_t maintenant_ms);

// The station's own sheet: the first sheet in key order recorded from here.
std::optional<std::uint64_t> fiche_propre(const poste_radio::Poste& poste);

// Every sheet, this station's first, then newest first.
std::string ecrire_foyers_radio_json(const poste_radio::Poste& poste);

}  // namespace kavelo::moteur::partage_radio
