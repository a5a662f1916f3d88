#pragma once
// A base's answer to a radio question made small enough for the air: the
// passages it may cite (shared library only, at most six, by id), its
// citations renumbered to them, its text cut to 420 bytes, and the
// fingerprint of the common index that lets the asker read the passages
// from its own copy.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "poste_radio/reponses_base.hpp"
#include "reponse/reponse_assistant.hpp"

namespace kavelo::moteur::partage_radio {

inline constexpr std::size_t kMaxTexteReponseRadio = 420;
inline constexpr std::size_t kMaxPassagesRadio = 6;

// SHA-256 over the shared documents' ids, counts and id ranges; its first
// four bytes little-endian, 0 read as 1.
Resultat<std::uint32_t> compter_passages_par_document(Base& index);

// Bracketed citation groups rewritten through `nouveaux`; a group left
// empty goes with the white space before it.
std::string renumeroter_citations(std::string_view texte, const std::map<std::uint64_t, std::uint64_t>& nouveaux);

// Trimmed, and past 420 bytes cut at a sentence end or a space with " […]".
std::string couper_reponse_radio(std::string_view texte);

// The assistant's answer turned into the radio answer; `anglais` for a
// household outside France.
poste_radio::ReponseQuestionRadio reponse_radio(const ReponseAssistant& reponse, bool anglais,
                                                std::uint32_t empreinte_index);

}  // namespace kavelo::moteur::partage_radio

namespace kavelo::moteur::partage_radio {

// The passages an answer cites, read from this station's own common index
// when its fingerprint is the base's; personal passages are never shown.
Resultat<std::string> passages_radio_json(Base& index, const std::vector<std::uint32_t>& ids,
                                          std::uint32_t empreinte);

}  // namespace kavelo::moteur::partage_radio
