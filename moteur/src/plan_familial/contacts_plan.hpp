#pragma once
// The people the household calls, in a set order, when something happens.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "plan_familial/enregistrements_plan.hpp"

namespace kavelo::moteur {

// Inserts a contact without id, or replaces every column of the row with
// that id (a field left out clears it); gives the id. Refused, with nothing
// written: a blank name, a call order below 1, an id that names no contact.
Resultat<std::int64_t> enregistrer_contact_plan(Base& base, const ContactPlan& contact);

// Deletes the contact, its roles with it; meeting places it hosts keep their
// row without a host. An id that names no contact is no error.
Resultat<void> supprimer_contact_plan(Base& base, std::int64_t id);

}  // namespace kavelo::moteur
