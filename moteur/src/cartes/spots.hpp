#pragma once
// The places of the map the household follows (spots): at most one
// subscription and any number of local contributions per spot key, the key
// being "local:<element id>" for an element of its own map and
// "radio:<object number>" once that element is shared over the radio.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

struct AbonnementSpot {
  std::string cle_spot;
  std::string nom;
  std::string categorie;
  std::int64_t abonne_le_ms = 0;
  std::int64_t vu_le_ms = 0;
};

struct ContributionSpot {
  std::optional<std::int64_t> id;
  std::string cle_spot;
  std::string auteur;
  std::string genre;
  std::optional<std::string> etat;
  std::optional<std::string> gravite;
  std::string texte;
  std::int64_t le_ms = 0;
};

// The listings' statements, whose rows the two readers below read.
inline constexpr std::string_view kRequeteAbonnementsSpots =
    "SELECT cle_spot, nom, categorie, abonne_le_ms, vu_le_ms FROM spot_abonnements "
    "ORDER BY abonne_le_ms DESC";
inline constexpr std::string_view kRequeteContributionsSpots =
    "SELECT id, cle_spot, auteur, genre, etat, gravite, texte, le_ms FROM spot_contributions "
    "ORDER BY le_ms, id";

Resultat<AbonnementSpot> lire_abonnement_spot(const Requete& r);
Resultat<ContributionSpot> lire_contribution_spot(const Requete& r);

// Moves a spot's subscription and contributions to another key. Onto a key
// that already has a subscription, that row keeps its subscription time,
// takes the old name and category and the later seen time. The caller holds
// the household lock; the first failing statement ends it.
Resultat<void> renommer_spot(Base& base, std::string_view ancienne, std::string_view nouvelle);

// Removes a spot's subscription, then its contributions.
Resultat<void> supprimer_spot(Base& base, std::string_view cle);

// Stores (or clears, with none) the radio object's key of a map element.
Resultat<void> lier_objet_radio_element(Base& base, std::int64_t id,
                                        const std::optional<std::string>& objet_radio);

}  // namespace kavelo::moteur
