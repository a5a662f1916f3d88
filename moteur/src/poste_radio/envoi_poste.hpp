#pragma once
// The one way the station's commands put a payload on its way: refused when
// no link runs, held back in amateur mode (statuses and distress aside),
// journaled, handed to the link thread and saved; and the payloads of the
// household's texts, statuses and SOS.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "poste_radio/etat_radio.hpp"
#include "poste_radio/positions.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::size_t kMaxTexteRadio = 400;
inline constexpr std::size_t kMaxQuestionRadio = 200;

// What refuses a send in a module's amateur radio mode: its channels are in
// the clear, so only SOS calls and statuses leave.
Refus refus_envoi_radioamateur();

// Once the link thread has taken the command, the send has succeeded: a
// store that cannot be written then is logged under `commande` (its name
// and the error's text, never the message), and the row reaches the files
// at the next write that succeeds.
Resultat<void> envoyer(EtatRadio& etat, std::uint32_t vers, ContenuRadio contenu,
                       std::string_view commande);

// A text trimmed and checked: empty, or longer than 400 characters, fails.
Resultat<std::string> texte_a_envoyer(std::string_view texte);

// The payload of a text taking the next number: to one node (kind 9), or
// to everyone (kind 11) when `vers` is absent or every node.
ContenuRadio contenu_texte(Poste& poste, const std::string& texte, std::optional<std::uint32_t> vers);

// The position part of a status or distress call, with the module battery.
PositionRadio position_radio_poste(const PositionConnue& position, std::uint8_t batterie,
                                   std::uint64_t maintenant_ms);

// "statut inconnu : {}" outside 1..10.
Resultat<void> verifier_code_statut(std::int64_t code);

// The wipe record `effacement.json`, {"le_ms":N} exactly; failures are dropped.
void noter_effacement_messages(const std::filesystem::path& dossier, std::uint64_t le_ms);

}  // namespace kavelo::moteur::poste_radio
