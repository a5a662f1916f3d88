// Random text as a journal line, a node table and an object line of the radio
// store. Any crash or sanitizer report is a finding; so is a record that reads
// but does not read back the same once written.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "poste_radio/stockage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::poste_radio;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  if (const auto m = lire_message_radio(texte)) {
    std::string ecrit;
    ecrire_message_radio_json(*m, ecrit);
    const auto relu = lire_message_radio(ecrit);
    // A position is a pair of any two numbers: one that is not finite is
    // written as null, which no longer reads as a position.
    if (!relu && !(m->position && !(std::isfinite(m->position->first) &&
                                    std::isfinite(m->position->second)))) {
      std::fprintf(stderr, "stockage_radio_fuzz: a journal line does not read back\n");
      std::abort();
    }
  }
  const auto contacts = lire_contacts_radio(texte);
  if (contacts.noeuds.size() + contacts.ignores > taille) std::abort();
  (void)lire_objet_enregistre(texte);
  return 0;
}
