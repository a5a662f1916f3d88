// Random texts read as the date of a gesture or an odometer reading, and as
// the gesture record the page sends. Any crash or sanitizer report is a
// finding; so is a date kept that is not ten bytes of YYYY-MM-DD no later
// than tomorrow.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendrier/dates.hpp"
#include "entretien/date_geste.hpp"
#include "entretien/entretiens_faits.hpp"
#include "json.hpp"
#include "lecture_record.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "date_geste_fuzz: %s\n", texte);
  std::abort();
}

constexpr std::int64_t kAujourdhui = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  auto date = lire_date_geste(texte, kAujourdhui, "Entretien", "Maintenance");
  if (date) {
    if (date->size() != 10 || (*date)[4] != '-' || (*date)[7] != '-')
      constat("date kept badly formed");
    const auto jour = jours_depuis_date(*date);
    if (!jour || *jour > kAujourdhui + 1) constat("date kept unread or in the future");
  }

  const Json valeur = lire_json_ou_rejet(texte);
  if (valeur.is_discarded()) return 0;
  (void)lire_record<NouvelEntretien>(valeur);
  return 0;
}
