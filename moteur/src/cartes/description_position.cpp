#include "cartes/description_position.hpp"

#include <limits>

#include "adresses/adresses.hpp"
#include "cartes/recherche_lieux.hpp"
#include "codes_postaux_uk/codes_postaux_uk.hpp"

namespace kavelo::moteur {

Json decrire_position(const std::filesystem::path& donnees, Territoire territoire, double lat,
                      double lon) {
  Json reponse = Json::object();
  std::optional<Adresse> adresse;
  if (auto bases = choisir_bases_adresses(donnees, territoire)) {
    double meilleure = std::numeric_limits<double>::max();
    for (BaseLecture& base : *bases) {
      auto trouvee = adresse_la_plus_proche(base, lat, lon);
      if (!trouvee || !*trouvee) continue;
      const double d = (*trouvee)->distance_m.value_or(std::numeric_limits<double>::max());
      if (!adresse || d < meilleure) {
        meilleure = d;
        adresse = std::move(**trouvee);
      }
    }
  }
  reponse["adresse"] = adresse ? ecrire_json_adresse(*adresse) : Json(nullptr);

  std::optional<CodePostalUk> code;
  std::optional<ConseilUk> conseil;
  if (territoire == Territoire::RoyaumeUni) {
    if (auto base = ouvrir_base_codes_postaux_uk(donnees); base && *base) {
      if (auto proche = code_postal_le_plus_proche(**base, lat, lon); proche && *proche) {
        code = std::move(**proche);
      }
      if (code && code->conseil) {
        conseil = code->conseil;
      } else if (auto trouve = trouver_conseil_au_point(**base, lon, lat); trouve) {
        conseil = std::move(*trouve);
      }
    }
  }

  std::vector<Lieu> candidats;
  for (const auto& chemin : choisir_bases_lieux(donnees, territoire)) {
    auto proches = lieux_proches(chemin, lat, lon);
    if (!proches) continue;
    candidats.insert(candidats.end(), proches->begin(), proches->end());
  }
  const auto lieu = lieu_le_plus_proche(lat, lon, candidats);
  reponse["lieu"] = lieu ? ecrire_json_lieu(*lieu) : Json(nullptr);

  if (code) {
    Json c = Json::object();
    c["code"] = code->code;
    c["lon"] = json_reel(code->lon);
    c["lat"] = json_reel(code->lat);
    c["conseil"] = ecrire_json_conseil_uk(code->conseil);
    c["distance_m"] = json_reel(code->distance_m);
    reponse["code_postal_uk"] = c;
  } else {
    reponse["code_postal_uk"] = nullptr;
  }
  reponse["conseil_uk"] = ecrire_json_conseil_uk(conseil);
  return reponse;
}

}  // namespace kavelo::moteur
