// The installation journal read at start-up: any bytes give a journal or a
// refusal, never a fault, and a journal read writes back to a text that
// reads to the same journal.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "packs/journal_installation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::packs;
  const auto lu = lire_journal_installation(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  if (!lu) return 0;
  const std::string texte = ecrire_journal_installation(*lu);
  const auto relu = lire_journal_installation(texte);
  if (!relu || ecrire_journal_installation(*relu) != texte) std::abort();
  return 0;
}
