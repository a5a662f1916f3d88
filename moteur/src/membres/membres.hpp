#pragma once
// The household's members: adults, children, babies and animals, kept in the
// table `membres`. Every feature that needs the members reads them through
// lister_membres, under the household lock its caller holds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct Membre {
  std::optional<std::int64_t> id;
  std::string prenom;
  std::string categorie;  // "adulte", "enfant", "bebe" or "animal"
  std::optional<std::int64_t> annee_naissance;
  std::optional<double> poids_kg;
  std::string traitements;
  std::string allergies;
  std::string notes;
  // Set only by marquer_sac_verifie; ignored when a member is saved.
  std::optional<std::string> sac_verifie_le;
  // Worked out from the avatar when listing; ignored when a member is saved.
  bool femme = false;
};

// Compact object, the ten keys in order; an absent value or a weight that is
// not a finite number is written null.
void to_json(Json& json, const Membre& membre);
// A JSON object, or an array of the ten values (the last may be left out).
void from_json(const Json& json, Membre& membre);

// A short reference to a member: a bag's carrier, a possible carrier.
struct ReferenceMembre {
  std::int64_t id = 0;
  std::string prenom;
};
void to_json(Json& json, const ReferenceMembre& reference);

// The special needs the system knows, in their fixed order.
inline constexpr std::string_view kBesoinsConnus[] = {"aines", "mobilite-reduite",
                                                      "sante-electrique", "sans-voiture"};

// Every member, by ascending id; the first failing row ends the reading.
Resultat<std::vector<Membre>> lister_membres(Base& base);
// The same with only what the needs are worked out from (name, category,
// birth year, weight, avatar): treatments, allergies, notes and the bag's
// check stay empty, and a kept answer on them stands when those change.
Resultat<std::vector<Membre>> lister_membres_pour_besoins(Base& base);
// Every field but the notes, left empty: for the household's review, which
// shows treatments and allergies and never the notes.
Resultat<std::vector<Membre>> lister_membres_sans_notes(Base& base);
// Nor the treatments and allergies.
Resultat<std::vector<Membre>> lister_membres_sans_textes(Base& base);

// Saves a member (inserts without id, updates with one) and gives its id. The
// category follows the birth year: a child under three becomes a baby, a
// baby or child of 18 an adult; an adult or an animal stays as given.
Resultat<std::int64_t> enregistrer_membre(Base& base, const Membre& membre);

// Deletes a member and, through the schema's references, its photo, avatar,
// bag articles, papers with their files and family-plan roles, all with
// secure delete. An unknown id is no error.
Resultat<void> supprimer_membre(Base& base, std::int64_t id);

// The declared special needs, each known one once, in the known order.
Resultat<std::vector<std::string>> besoins_particuliers_foyer(Base& base);

// The category stored for a given one, aligned with the birth year.
std::string categorie_alignee(std::string_view categorie,
                              std::optional<std::int64_t> annee_naissance,
                              std::int64_t annee_courante);

// True for the avatar models that draw a woman.
bool avatar_feminin(std::string_view modele);

// Each known value, in the table's order, equal to one of the pieces of the
// text cut at every ",", once.
std::vector<std::string> valeurs_connues_presentes(std::string_view texte,
                                                   std::span<const std::string_view> connues);

// "membre introuvable : <id>" / "household member not found: <id>".
Refus refus_membre_introuvable(std::int64_t id);

// Refuses an id that names no member.
Resultat<void> verifier_membre_existe(Base& base, std::int64_t id);

}  // namespace kavelo::moteur
