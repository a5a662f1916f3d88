#pragma once
// The notification records: what the engine and the command layer compute for
// the page (never stored), the user's reminders, the acknowledgement the page
// sends back, the stored state of a key, the engine's view of the settings,
// and the order of a list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

enum class ModeNotification { Preparation, Operations };
enum class PrioriteNotification { Critique, Attention, Info };
enum class RecurrenceRappel { Aucune, Horaire, Quotidienne, Hebdomadaire, Mensuelle, Semestrielle };

std::string_view mot_mode(ModeNotification mode);
std::string_view mot_priorite(PrioriteNotification priorite);
std::string_view mot_recurrence(RecurrenceRappel recurrence);

// Lenient readings of stored words: an unknown word takes the fallback that
// the stored rows have always meant.
ModeNotification mode_depuis_mot(std::string_view mot);                // else preparation
PrioriteNotification priorite_depuis_mot(std::string_view mot);        // else attention
RecurrenceRappel recurrence_depuis_mot(std::string_view mot);          // else aucune

// Strict readings of the page's values: the word as a string, or an object
// whose only key is the word with a null value. Throw the JSON reader's error.
ModeNotification lire_mode_notification(const Json& valeur);
PrioriteNotification lire_priorite_notification(const Json& valeur);
RecurrenceRappel lire_recurrence_rappel(const Json& valeur);

// What a rule finds.
struct ChampsNotification {
  std::string cle;
  std::string empreinte;
  ModeNotification mode = ModeNotification::Preparation;
  PrioriteNotification priorite = PrioriteNotification::Info;
  std::string categorie;
  std::string code;
  Json valeurs = Json::object();
  std::optional<std::string> page;
  std::optional<std::string> onglet;
  std::optional<std::int64_t> rappel_id;
  std::optional<std::string> echeance;
};

// The same with what the household made of it.
struct NotificationCalculee : ChampsNotification {
  bool acquittee = false;
  std::optional<std::string> reportee_jusquau;
};
// The thirteen keys in order, absent values as null.
Json json_notification(const NotificationCalculee& n);

struct RappelNotification {
  std::optional<std::int64_t> id;
  ModeNotification mode = ModeNotification::Preparation;
  PrioriteNotification priorite = PrioriteNotification::Attention;
  std::string titre;
  std::string detail;
  std::string echeance;
  RecurrenceRappel recurrence = RecurrenceRappel::Aucune;
  std::int64_t intervalle = 1;
  std::optional<std::string> page;
  std::optional<std::string> onglet;
  bool actif = true;
  // Read side only.
  std::string cree_le;
  std::optional<std::string> dernier_declenchement;
  std::int64_t dans_s = 0;
};
// The eleven keys the page sends, object or array form ("struct RappelNotification").
void from_json(const Json& json, RappelNotification& rappel);
// The fourteen keys in order.
Json json_rappel(const RappelNotification& rappel);
Json json_rappels(const std::vector<RappelNotification>& rappels);

struct AcquittementNotification {
  std::string cle;
  std::string empreinte;
  ModeNotification mode = ModeNotification::Preparation;
  PrioriteNotification priorite = PrioriteNotification::Info;
  std::string categorie;
  std::string titre;
  std::string detail;
};
void from_json(const Json& json, AcquittementNotification& item);

struct EtatNotification {
  std::string cle;
  std::string empreinte;
  std::optional<std::string> acquittee_le;
  std::optional<std::string> reportee_jusquau;  // none once its end has passed
};

struct ReglagesCalcul {
  std::uint64_t horizon_peremption_jours = 30;
  std::uint64_t horizon_papiers_jours = 60;
  double autonomie_critique_jours = 3;
  std::uint32_t point_situation_min = 120;
  bool preparation_active = true;
  bool operations_active = true;
  bool sacs_et_energie = true;
  bool cave = true;
};

// Sets the acknowledged and postponed flags from the first stored state of
// the key; a state with another fingerprint does not apply.
void deriver_etat(NotificationCalculee& n, const std::vector<EtatNotification>& etats);

// Builds, derives and appends.
void ajouter_notification(const std::vector<EtatNotification>& etats,
                          std::vector<NotificationCalculee>& liste, ChampsNotification champs);

// Priority, then the mode word, then the key, as texts byte by byte.
bool comparer_notifications(const NotificationCalculee& a, const NotificationCalculee& b);
void trier_notifications(std::vector<NotificationCalculee>& liste);

// A figure to one decimal, half away from zero; and its text with exactly one
// decimal ("3.0").
double arrondi_dixieme(double valeur);
std::string texte_dixieme(double valeur);
// Texts joined with "|".
std::string joindre(const std::vector<std::string>& textes, std::string_view separateur = "|");

}  // namespace kavelo::moteur
