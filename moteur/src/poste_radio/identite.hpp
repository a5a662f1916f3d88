#pragma once
// The station's own node number where no module gives one: kept in
// `identite.json` of the radio folder, made once and then only read. It is
// broadcast on the air, so it is not a secret and stays plain JSON.

#include <cstdint>
#include <filesystem>

namespace kavelo::moteur::poste_radio {

// Never 0 and never fails: a missing or bad file gets a new number, written
// back when the folder allows it.
std::uint32_t lire_identite(const std::filesystem::path& dossier);

}  // namespace kavelo::moteur::poste_radio
