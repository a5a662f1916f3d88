#pragma once
// The stored records of the family plan, one per row of its five tables,
// as the page sends them to the save commands and reads them back; and the
// two refusals that the save commands share.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// A person the household calls (not a radio contact).
struct ContactPlan {
  std::optional<std::int64_t> id;
  std::string nom;
  std::string lien;
  std::string telephone;
  std::string autre_telephone;
  std::string indicatif_radio;
  std::string adresse;
  std::string role;                         // free text
  bool hors_zone = false;                   // lives out of the exposed area
  std::optional<std::int64_t> ordre_appel;  // from 1
  std::string notes;
};

// One task of the catalogue given to one member or one contact.
struct Role {
  std::optional<std::int64_t> id;
  std::string tache;
  std::string precision;
  std::optional<std::int64_t> membre_id;
  std::optional<std::int64_t> contact_id;
};

struct RendezVous {
  std::optional<std::int64_t> id;
  std::string niveau;
  std::string nom;
  std::string adresse;
  std::optional<std::int64_t> element_carte_id;  // no reference: may outlive its element
  std::optional<std::int64_t> habitation_id;
  std::optional<std::string> trajet_fait_le;  // YYYY-MM-DD once stored
  std::string notes;
  std::optional<std::int64_t> contact_id;  // the contact who hosts the household there
};

// A school or childcare place, optionally tied to the member it looks after.
struct Etablissement {
  std::optional<std::int64_t> id;
  std::string nom;
  std::optional<std::int64_t> membre_id;
  std::string adresse;
  std::string telephone;
  std::string notes;
};

// The household's communication rules: the single row of plan_communication.
struct Communication {
  std::string consignes;
  std::string creneaux_radio;
  std::string frequences;

  bool operator==(const Communication&) const = default;
};

// Each record reads from a JSON object (unknown keys ignored) or from an
// array of its values in field order; a text left out is empty, null in a
// text is refused; only `id` and the required texts must be given.
void from_json(const Json& json, ContactPlan& contact);
void from_json(const Json& json, Role& role);
void from_json(const Json& json, RendezVous& rendez_vous);
void from_json(const Json& json, Etablissement& etablissement);
void from_json(const Json& json, Communication& communication);

// Written with their keys in field order, an absent value as null.
void to_json(Json& json, const ContactPlan& contact);
void to_json(Json& json, const Communication& communication);

// The text without Unicode white space at its ends; when nothing is left,
// "{label} est obligatoire." / "{English label} is required.".
Resultat<std::string> texte_obligatoire(std::string_view texte, std::string_view libelle);

// "Date du trajet invalide : {texte}" / "Invalid trip date: {texte}".
Refus refus_date_trajet(std::string_view texte);

// What a save answers once its statement ran: the new row's id after an
// insert; the given id when a row had it, else "<fr> introuvable : <id>" /
// "<en> not found: <id>" (the transaction then writes nothing).
Resultat<std::int64_t> id_enregistre(Base& base, std::optional<std::int64_t> id,
                                     std::string_view francais, std::string_view anglais);

// Runs a statement whose one parameter ?1 is a row's id (the deletes).
Resultat<void> executer_sur_id(Base& base, std::string_view sql, std::int64_t id);

}  // namespace kavelo::moteur
