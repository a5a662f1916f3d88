#pragma once
// The notes a station writes in a journal message's `erreur`: stored in
// French, as the journal's file keeps them, and read by the page in the
// interface language through one table.

#include <string_view>

namespace kavelo::moteur::poste_radio {

struct NoteJournal {
  std::string_view francais;
  std::string_view anglais;
};

namespace note {
inline constexpr NoteJournal kSansChemin{"aucun chemin vers le destinataire", "no route to the recipient"};
inline constexpr NoteJournal kRefuseParDestinataire{"refusé par le destinataire", "refused by the recipient"};
inline constexpr NoteJournal kHorsPortee{"destinataire hors de portée", "recipient out of range"};
inline constexpr NoteJournal kTropGrand{"message trop grand", "message too large"};
inline constexpr NoteJournal kTempsEpuise{"temps d'émission épuisé sur le module", "the module's airtime is used up"};
inline constexpr NoteJournal kEchecEnvoi{"échec de l'envoi", "sending failed"};
inline constexpr NoteJournal kRadioamateur{
    "Module en mode radioamateur : message non envoyé par radio, le canal y est en clair. Seuls les SOS et les "
    "statuts partent.",
    "Module in amateur radio mode: message not sent by radio, the channel is in the clear there. Only SOS calls "
    "and statuses go out."};
inline constexpr NoteJournal kWifiSeulement{
    "parti par le Wi-Fi local seulement : module en mode radioamateur, canal radio en clair",
    "sent over the local Wi-Fi only: module in amateur radio mode, radio channel in the clear"};
inline constexpr NoteJournal kHorsPorteeWifi{"hors de portée du Wi-Fi local, et pas de module radio",
                                             "out of reach of the local Wi-Fi, and no radio module"};
inline constexpr NoteJournal kWifiHorsService{"Wi-Fi local hors service, et pas de module radio",
                                              "local Wi-Fi out of service, and no radio module"};
inline constexpr NoteJournal kSansReponseWifi{"le terminal ne répond plus sur le Wi-Fi",
                                              "the terminal no longer answers on the Wi-Fi"};
}  // namespace note

inline constexpr NoteJournal kNotesJournal[] = {
    note::kSansChemin,    note::kRefuseParDestinataire, note::kHorsPortee,      note::kTropGrand,
    note::kTempsEpuise,   note::kEchecEnvoi,            note::kRadioamateur,    note::kWifiSeulement,
    note::kHorsPorteeWifi, note::kWifiHorsService,      note::kSansReponseWifi,
};

// The note in English when `anglais`; a text the table does not hold is
// given back as it is.
constexpr std::string_view note_journal_affichee(std::string_view note, bool anglais) {
  if (!anglais) return note;
  for (const auto& n : kNotesJournal) {
    if (n.francais == note) return n.anglais;
  }
  return note;
}

}  // namespace kavelo::moteur::poste_radio
