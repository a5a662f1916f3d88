#include "plan_crise/couches_risque.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo::moteur {
namespace {

// One kilometre along a meridian, in degrees of latitude.
constexpr double kDegreParKm = 1 / 111.19492664455873;
const Position kIci{2.0, 45.0};

SiteRisque au_nord(std::string genre, double km, std::string nom = "",
                   std::optional<double> rayon = std::nullopt) {
  SiteRisque s;
  s.genre = std::move(genre);
  s.nom = std::move(nom);
  s.lon = kIci.longitude;
  s.lat = kIci.latitude + km * kDegreParKm;
  s.rayon_km = rayon;
  return s;
}

std::vector<std::string> noms(const std::vector<const SiteRisque*>& sites) {
  std::vector<std::string> n;
  for (const SiteRisque* s : sites) n.push_back(s->nom);
  return n;
}

TEST(CouchesRisque, LesSitesQuiConcernentUnPointSuiventLeursRayons) {
  const auto& france = catalogue_preparation(Territoire::France);
  const std::vector<SiteRisque> sites = {
      au_nord("nucleaire", 6, "Petit rayon", 5),  // out of its own 5 km
      au_nord("nucleaire", 19.9, "Sans rayon"),   // the default 20 km
      au_nord("nucleaire", 20.1, "Trop loin"),
      au_nord("Nucleaire", 1, "Majuscule"),  // the kind compares exactly
      au_nord("seveso", 10, "Seveso à 10"),  // 10 km counts
      au_nord("industriel", 9, "Usine"),
      au_nord("seveso", 10.01, "Seveso au-delà"),
  };
  EXPECT_EQ(noms(sites_concernes("nucleaire", sites, kIci, france)),
            (std::vector<std::string>{"Sans rayon"}));
  EXPECT_EQ(noms(sites_concernes("industriel", sites, kIci, france)),
            (std::vector<std::string>{"Seveso à 10", "Usine"}));
  EXPECT_TRUE(sites_concernes("inondation", sites, kIci, france).empty());
  // The United Kingdom's default radius is 30 km.
  EXPECT_EQ(noms(sites_concernes("nucleaire", sites, kIci,
                                 catalogue_preparation(Territoire::RoyaumeUni))),
            (std::vector<std::string>{"Sans rayon", "Trop loin"}));
}

TEST(CouchesRisque, UnSiteSeNommeSelonSonGenreEtLeTerritoire) {
  struct Cas {
    std::string genre, nom;
    Territoire territoire;
    std::string attendu;
  };
  for (const Cas& c : {
           Cas{"seveso", "Raffinerie", Territoire::France, "le site Seveso « Raffinerie »"},
           Cas{"industriel", "", Territoire::France, "le site Seveso"},
           Cas{"nucleaire", "Centrale du Bugey", Territoire::France, "Centrale du Bugey"},
           Cas{"nucleaire", "", Territoire::France, "l'installation nucléaire"},
           Cas{"Nucleaire", "", Territoire::France, "l'installation nucléaire"},
           Cas{"seveso", "Plant", Territoire::EtatsUnis, "the hazardous industrial site “Plant”"},
           Cas{"seveso", "", Territoire::EtatsUnis, "the hazardous industrial site"},
           Cas{"nucleaire", "", Territoire::EtatsUnis, "the nuclear power plant"},
           Cas{"industriel", "Works", Territoire::RoyaumeUni, "the COMAH site “Works”"},
           Cas{"seveso", "", Territoire::RoyaumeUni, "the COMAH site"},
           Cas{"nucleaire", "", Territoire::RoyaumeUni, "the nuclear power plant"},
       }) {
    EXPECT_EQ(libeller_site(au_nord(c.genre, 1, c.nom), c.territoire), c.attendu) << c.genre;
  }
  EXPECT_EQ(site_en_json(au_nord("seveso", 1, "Usine")).dump(),
            R"({"genre":"seveso","nom":"Usine"})");
}

TEST(CouchesRisque, LesZonesSeDecriventUneFoisChacune) {
  const std::vector<ZoneCarte> zones = {
      {"debordement", "La Loire", "", ""},
      {"debordement", "La Loire", "", ""},
      {"ruissellement", "", "", ""},
  };
  EXPECT_EQ(decrire_zones_inondables(zones, Territoire::France),
            "débordement de cours d'eau (La Loire), ruissellement");
  EXPECT_EQ(decrire_zones_inondables(zones, Territoire::RoyaumeUni),
            "river flooding (La Loire), runoff");
  EXPECT_EQ(
      decrire_zones_inondables({{"X", "", "", ""}, {"AE", "", "", ""}}, Territoire::EtatsUnis),
      "flooding, FEMA Zone AE (1% annual chance)");
  EXPECT_EQ(decrire_zones_inondables({}, Territoire::France), "");
}

}  // namespace
}  // namespace kavelo::moteur
