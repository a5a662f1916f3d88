#pragma once
// The shared map objects as the page and the notifications show them: one
// entry per point, zone and route with its words, its coordinates in
// degrees, its bookkeeping, the contributions aimed at it, and what those
// say of it (last seen, confirmed by someone else, last activity).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "poste_radio/poste.hpp"

namespace kavelo::moteur::poste_radio {

struct ContributionVue {
  std::string id;
  std::string cible;
  std::string genre;
  std::optional<std::string> etat;
  std::optional<std::string> gravite;
  std::string texte;
  std::uint32_t de = 0;
  std::uint64_t le_ms = 0;
  bool en_attente = false;
};

struct InfosSpotVue {
  std::string etat;
  std::string gravite;
  std::string fiabilite;
  std::string acces;
  std::string quantite;
  std::string horaires;
  std::string contact;
  std::vector<std::string> attributs;
};

struct ObjetRadioActuel {
  std::string id;
  std::string forme;
  std::string categorie;
  std::string nom;
  std::string note;
  std::vector<std::pair<double, double>> coordonnees;
  std::uint32_t de = 0;
  std::uint64_t le_ms = 0;
  bool en_attente = false;
  std::vector<std::string> profils;
  std::optional<std::uint64_t> signale_le_ms;
  bool confirme = false;
  std::optional<InfosSpotVue> infos;
  std::vector<ContributionVue> contributions;
  std::uint64_t derniere_activite_ms = 0;
};

// Words of the codes.
std::string_view mot_categorie_point(std::uint8_t code);
std::string_view mot_categorie_zone(std::uint8_t code);
std::string_view mot_profil_trajet(std::uint8_t code);
std::string_view mot_genre_contribution(std::uint8_t code);
std::string_view mot_etat_spot(std::uint8_t code);
std::string_view mot_gravite_spot(std::uint8_t code);
std::string_view mot_fiabilite_spot(std::uint8_t code);
std::string_view mot_acces_spot(std::uint8_t code);

using ContributionsParCible = std::unordered_map<std::uint64_t, std::vector<ContributionVue>>;

// One stored contribution as listed under its target.
ContributionVue vue_contribution(std::uint64_t cle, const ContributionObjet& contribution, const SuiviObjet& suivi);

// A target's contributions in listing order: time, then id as text.
void ranger_contributions(std::vector<ContributionVue>& groupe);

// One stored object as listed, or none for what is not listed (withdrawal
// markers, household sheets, contributions); takes its group out of
// `contributions`.
std::optional<ObjetRadioActuel> vue_objet_radio(const ObjetRadio& objet,
                                                const std::map<std::uint64_t, SuiviObjet>& suivi,
                                                ContributionsParCible& contributions);
// The same with its bookkeeping entry and its group, ordered, at hand.
std::optional<ObjetRadioActuel> vue_objet_radio(const ObjetRadio& objet, const SuiviObjet& suivi,
                                                std::vector<ContributionVue> contributions);

// The list, latest activity first (ties in ascending key). The caller
// holds the station record's lock.
std::vector<ObjetRadioActuel> objets_radio_actuels(const Poste& poste);

}  // namespace kavelo::moteur::poste_radio
