// Random bytes as an invitation payload and as a pasted pairing link. Any
// crash or sanitizer report is a finding; so is a payload read that breaks
// its rules (a name past 40 characters, a group invitation that kept the
// household key, a household one without it) or that does not read back
// the same once written again.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "reseau_local/charge_liaison.hpp"
#include "texte_unicode.hpp"

namespace {

using namespace kavelo::moteur::reseau_local;

void verifier(const Charge& c, const char* quoi) {
  const bool hors_regles = kavelo::nombre_caracteres(c.de) > kDeMax ||
                           (c.role == RoleLiaison::Groupe && (c.foyer.has_value() || !c.groupe.has_value())) ||
                           (c.role == RoleLiaison::Foyer && !c.foyer.has_value());
  if (hors_regles) {
    std::fprintf(stderr, "charge_liaison_fuzz: %s read outside its rules\n", quoi);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::span<const std::uint8_t> octets(donnees, taille);
  if (auto lue = lire_charge(octets)) {
    verifier(*lue, "a payload");
    const kavelo::SecretVariable json = ecrire_charge_json(*lue);
    auto relue = lire_charge(json.octets());
    if (!relue || relue->role != lue->role || relue->de != lue->de || relue->foyer != lue->foyer ||
        relue->groupe != lue->groupe) {
      std::fprintf(stderr, "charge_liaison_fuzz: a payload written again reads otherwise\n");
      std::abort();
    }
  }
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  if (auto lue = lire_lien_liaison_texte(texte, "https://kavelo.example")) verifier(*lue, "a link");
  return 0;
}
