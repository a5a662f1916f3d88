#pragma once
// Between the radio payloads and the station's journal: what a payload puts
// in a journal record, the record appended with its id and time, and the
// payload a stored record gives back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "poste_radio/poste.hpp"

namespace kavelo::moteur::poste_radio {

struct ChampsJournal {
  std::string_view genre;  // "statut", "sos", "texte", "question" or "reponse"
  std::string texte;
  std::optional<std::pair<double, double>> position;
  std::optional<std::uint16_t> question;
  std::optional<std::uint16_t> numero;
  std::optional<ReponseRadio> reponse;
};

// None for the kinds the journal does not keep (positions, objects, callsigns
// and receipts).
std::optional<ChampsJournal> journal_depuis_contenu(const ContenuRadio& contenu);

// Milliseconds since 1970 (0 before it).
std::uint64_t heure_poste_ms();

// Appends the record to the journal; none, and nothing changed, for a kind
// the journal does not keep. The caller holds the station record's lock.
std::optional<MessageRadio> journaliser_message_poste(
    Poste& poste, std::uint32_t de, std::uint32_t vers, const ContenuRadio& contenu,
    EtatMessage etat, std::optional<float> snr, std::uint64_t (*horloge)() = heure_poste_ms);

// The payload a stored status, distress or text record stands for; none for
// the others and for a status label that is not one of the ten exactly.
std::optional<ContenuRadio> contenu_depuis_journal(const MessageRadio& message);

std::optional<std::uint8_t> code_statut_radio(std::string_view libelle);
std::string_view libelle_statut_radio(std::uint8_t code);

// At most n characters; a longer text is cut to n and given "…".
std::string tronquer_caracteres_poste(std::string_view texte, std::size_t n);

}  // namespace kavelo::moteur::poste_radio
