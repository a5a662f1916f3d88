#pragma once
// The raw tables of the family plan's catalogue, read by catalogue_plan.cpp.

#include <string_view>

namespace kavelo::moteur::donnees_plan {

struct TacheBrute {
  std::string_view id;
  std::string_view libelle;
  std::string_view detail;
  int page;  // 0: no source
};

struct RappelBrut {
  int page;
  std::string_view texte;
};

extern const TacheBrute kTachesFrance[9];
extern const TacheBrute kTachesEtatsUnis[9];
extern const TacheBrute kTachesRoyaumeUni[9];
extern const RappelBrut kRappelsFrance[9];
extern const RappelBrut kRappelsEtatsUnis[9];
extern const RappelBrut kRappelsRoyaumeUni[12];

}  // namespace kavelo::moteur::donnees_plan
