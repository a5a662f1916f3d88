#pragma once
// The radio store: the journal (`messages.jsonl`), the node table
// (`contacts.json`) and the shared objects with their bookkeeping
// (`objets.jsonl`), written whole from the station record and read back
// leaving out whatever cannot be read.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "poste_radio/poste.hpp"

namespace kavelo::moteur::poste_radio {

std::string_view mot_etat(EtatMessage etat);

// One compact JSON object, keys in their fixed order, absent values null.
void ecrire_message_radio_json(const MessageRadio& message, std::string& sortie);
// The same for the page: the station's note in the interface language.
void ecrire_message_radio_page_json(const MessageRadio& message, std::string& sortie);
void ecrire_noeud_radio_json(const Contact& contact, std::string& sortie);

// One record as the store holds it: a JSON object, or an array of the values
// in key order. None for a bad record (also for one nested too deep or too
// long, refused before it is parsed).
std::optional<MessageRadio> lire_message_radio(std::string_view texte);
std::optional<Contact> lire_contact_radio(std::string_view texte);

struct ObjetEnregistre {
  ObjetRadio objet;
  SuiviObjet suivi;
};
std::optional<ObjetEnregistre> lire_objet_enregistre(std::string_view texte);

struct Contacts {
  std::map<std::uint32_t, Contact> noeuds;
  std::size_t ignores = 0;  // elements that were not valid node records
};
// A text that is not one JSON array gives an empty table; an element that is
// not a valid node record is skipped alone.
Contacts lire_contacts_radio(std::string_view texte);

// Rewrites the three files from the record; the caller holds its lock.
Resultat<void> stockage_messages_radio(const std::filesystem::path& dossier, const Poste& poste);
// Rewrites the objects file alone, after a change to the objects only: one
// file synced instead of three.
Resultat<void> stockage_objets_radio(const std::filesystem::path& dossier, const Poste& poste);

// The journal, node table, objects and counters read from the folder, for a
// station whose node number is `noeud`, at `maintenant_s` (Unix seconds).
// Writes nothing.
Poste charger_poste_radio(const std::filesystem::path& dossier, std::uint32_t noeud,
                          std::uint64_t maintenant_s);

}  // namespace kavelo::moteur::poste_radio
