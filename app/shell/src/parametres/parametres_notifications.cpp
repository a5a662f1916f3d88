/*
 * Converts the notification settings to JSON and back, as a main record with two nested sections,
 * preparation and operations. Each type has a to_json and a lire listing the same member names,
 * and the main record's pair relies on those of its sections. Nothing here holds state or checks
 * ranges.
 */
#include "parametres/parametres_notifications.hpp"

namespace kavelo::app {

using lecture::membre;

// The empty braces build the record from the type's own default member values, so the defaults are
// not repeated here.
NotificationsPreparation preparation_par_defaut() {
  return {};
}

void to_json(Json& j, const NotificationsPreparation& n) {
  // A braced list of name and value pairs becomes a JSON object. A new field must be added here
  // and in the matching lire: missing here, it would not be saved; missing there, its saved value
  // would not come back.
  j = Json{{"actives", n.actives},
           {"seuil_peremption_jours", n.seuil_peremption_jours},
           {"seuil_papiers_jours", n.seuil_papiers_jours},
           {"sacs_et_energie", n.sacs_et_energie},
           {"cave", n.cave},
           {"sauvegarde_jours", n.sauvegarde_jours},
           {"heures_calmes", n.heures_calmes},
           {"calme_debut", n.calme_debut},
           {"calme_fin", n.calme_fin}};
}

void to_json(Json& j, const NotificationsOperations& n) {
  j = Json{{"actives", n.actives},
           {"sos_prioritaire", n.sos_prioritaire},
           {"messages_radio", n.messages_radio},
           {"signalements_danger", n.signalements_danger},
           {"liaison_radio", n.liaison_radio},
           {"autonomie_critique_jours", n.autonomie_critique_jours},
           {"point_situation_min", n.point_situation_min},
           {"silence_contact_min", n.silence_contact_min},
           {"batterie_faible", n.batterie_faible},
           {"seuil_batterie_module", n.seuil_batterie_module}};
}

// The library finds the to_json overloads above for preparation and operations, so each becomes an
// object inside this one.
void to_json(Json& j, const Notifications& n) {
  j = Json{{"actives", n.actives},           {"notifications_systeme", n.notifications_systeme},
           {"mode_discret", n.mode_discret}, {"son", n.son},
           {"vibrations", n.vibrations},     {"preparation", n.preparation},
           {"operations", n.operations}};
}

// Ties each JSON name to a field of `n`, then leaves the reading to lire_struct, whose refusal
// goes back to the caller.
lecture::Lu<void> lire(const Json& v, NotificationsPreparation& n) {
  const lecture::Membre membres[] = {
      membre("actives", n.actives),
      membre("seuil_peremption_jours", n.seuil_peremption_jours),
      membre("seuil_papiers_jours", n.seuil_papiers_jours),
      membre("sacs_et_energie", n.sacs_et_energie),
      membre("cave", n.cave),
      membre("sauvegarde_jours", n.sauvegarde_jours),
      membre("heures_calmes", n.heures_calmes),
      membre("calme_debut", n.calme_debut),
      membre("calme_fin", n.calme_fin),
  };
  return lecture::lire_struct(v, "NotificationsPreparation", membres);
}

// "actives" also appears in the preparation section and in the main record. The three are separate
// switches, kept apart by the object they sit in.
lecture::Lu<void> lire(const Json& v, NotificationsOperations& n) {
  const lecture::Membre membres[] = {
      membre("actives", n.actives),
      membre("sos_prioritaire", n.sos_prioritaire),
      membre("messages_radio", n.messages_radio),
      membre("signalements_danger", n.signalements_danger),
      membre("liaison_radio", n.liaison_radio),
      membre("autonomie_critique_jours", n.autonomie_critique_jours),
      membre("point_situation_min", n.point_situation_min),
      membre("silence_contact_min", n.silence_contact_min),
      membre("batterie_faible", n.batterie_faible),
      membre("seuil_batterie_module", n.seuil_batterie_module),
  };
  return lecture::lire_struct(v, "NotificationsOperations", membres);
}

// The last two members are whole sections, read by the two overloads above, while the others are
// plain values.
lecture::Lu<void> lire(const Json& v, Notifications& n) {
  const lecture::Membre membres[] = {
      membre("actives", n.actives),
      membre("notifications_systeme", n.notifications_systeme),
      membre("mode_discret", n.mode_discret),
      membre("son", n.son),
      membre("vibrations", n.vibrations),
      membre("preparation", n.preparation),
      membre("operations", n.operations),
  };
  return lecture::lire_struct(v, "Notifications", membres);
}

}  // namespace kavelo::app
