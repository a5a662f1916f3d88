#pragma once
// What a text costs on the air for a modem preset: the bytes and number of
// radio frames it travels in and their total time on air.

#include <cstdint>
#include <optional>
#include <string_view>

#include "erreur.hpp"
#include "file/file_envoi.hpp"
#include "message/contenu.hpp"

namespace kavelo::radio {

// The LoRa settings of a preset named "long-fast", "long-slow" or
// "medium-fast", exactly; none for any other name.
std::optional<ParametresLora> parametres_prereglage(std::string_view nom);
// "préréglage radio inconnu : <nom>", with its English.
Refus refus_prereglage_inconnu(std::string_view nom);

struct CoutTexte {
  std::uint64_t octets = 0;
  std::uint64_t trames = 0;
  double temps_ms = 0;
};

// `prereglage` is "medium-fast", "long-fast" or "long-slow", exactly. The
// text is priced as the numbered text that would carry it (to one node when
// `prive`), with its number at its longest; no length limit applies here.
Resultat<CoutTexte> cout_texte(std::string_view prereglage, std::string_view texte, bool prive);

// The time on air of any payload, cut as the radio cuts it: the sum over its
// frames with these LoRa settings, or the cutting's error.
Resultat<double> temps_messages_types(const ContenuRadio& contenu, const ParametresLora& lora);

// How many sends of `temps_ms` fit in one hour's budget (10 %, or 20 % for a
// wide territory) once a quarter of it is kept for status and distress.
std::uint64_t compter_envois_budget(double temps_ms, bool large);

}  // namespace kavelo::radio
