#pragma once
// What a text costs on the air for a modem preset: the bytes and number of
// radio frames it travels in and their total time on air.

#include <cstdint>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::radio {

struct CoutTexte {
  std::uint64_t octets = 0;
  std::uint64_t trames = 0;
  double temps_ms = 0;
};

// `prereglage` is "medium-fast", "long-fast" or "long-slow", exactly. The
// text is priced as the numbered text that would carry it (to one node when
// `prive`), with its number at its longest; no length limit applies here.
Resultat<CoutTexte> cout_texte(std::string_view prereglage, std::string_view texte, bool prive);

}  // namespace kavelo::radio
