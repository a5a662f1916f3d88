#pragma once
// How the reaction sheet speaks of the household: a line per member, who
// carries a bag, how many people, numbers of days, texts cut to a line.
// French unless `anglais`. Pure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "membres/membres.hpp"

namespace kavelo::moteur {

// "Léa (enfant, 8 ans, allergies : arachide)"; `separateur` sits between a
// label and its text (" : " in French, ": " in English).
std::vector<std::string> decrire_membres(const std::vector<Membre>& membres, bool anglais,
                                         std::int64_t annee, std::string_view separateur);

// White space runs made single spaces, then at most `maximum` characters,
// "…" marking a cut.
std::string condenser_texte(std::string_view texte, std::size_t maximum);

// The persons (animals aside) whose trimmed first name is among `prenoms`,
// and the others.
struct RepartitionPersonnes {
  std::vector<const Membre*> avec;
  std::vector<const Membre*> sans;
};
RepartitionPersonnes repartir_personnes(const std::vector<Membre>& membres,
                                        const std::vector<std::string>& prenoms);

std::string joindre_prenoms(const std::vector<const Membre*>& membres);

bool a_des_enfants(const std::vector<Membre>& membres);  // a child or a baby
bool a_des_animaux(const std::vector<Membre>& membres);
std::int64_t nombre_personnes(const std::vector<Membre>& membres);

// One decimal at most, halves away from zero; a decimal comma in French.
std::string formater_nombre(double valeur, bool anglais);

// A ready text, or a subject with a number of days ("eau pour 2,3 jours").
struct DureeSujet {
  std::string sujet;
  double jours = 0;
};
using EntreeDuree = std::variant<std::string, DureeSujet>;
std::vector<std::string> libeller_durees(const std::vector<EntreeDuree>& entrees, bool anglais);

}  // namespace kavelo::moteur
