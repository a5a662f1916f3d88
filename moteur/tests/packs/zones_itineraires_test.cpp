// The routing tile folder in use and the outdated regions, over folders the
// test makes.
#include "packs/zones_itineraires.hpp"

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;

// What a candidate network folder holds: "T" a tiles folder, "t" a file named
// tuiles, "V" valhalla.json beside it, "v" a folder named valhalla.json, "I"
// valhalla.json inside the tiles folder.
void preparer_reseau(const fs::path& donnees, const std::string& reseau, std::string_view forme) {
  const fs::path zone = donnees / "carte" / "itineraires" / reseau;
  fs::create_directories(zone);
  for (char c : forme) {
    switch (c) {
      case 'T': fs::create_directories(zone / "tuiles"); break;
      case 't': kavelo::test::ecrire(zone / "tuiles", "x"); break;
      case 'V': kavelo::test::ecrire(zone / "valhalla.json", "{}"); break;
      case 'v': fs::create_directories(zone / "valhalla.json"); break;
      case 'I': kavelo::test::ecrire(zone / "tuiles" / "valhalla.json", "{}"); break;
    }
  }
}

TEST(ZonesItineraires, TheFirstCompleteNetworkFolderIsTheOneInUse) {
  const struct {
    std::vector<std::pair<std::string, std::string>> reseaux;
    const char* attendu;  // nullptr: none
  } cas[] = {
      {{{"france", "TV"}}, "france"},
      {{{"france", "TV"}, {"reseau", "TV"}}, "reseau"},
      {{{"reseau", "T"}, {"france", "TV"}}, "france"},
      {{{"reseau", "Tv"}}, nullptr},
      {{{"reseau", "TI"}}, nullptr},
      {{{"reseau", "tV"}}, nullptr},
      {{{"reseau", "tV"}, {"essai-corse", "TV"}}, "essai-corse"},
      {{{"autre", "TV"}}, nullptr},
      {{}, nullptr},
  };
  for (const auto& c : cas) {
    DossierTemporaire d;
    std::string description;
    for (const auto& [reseau, forme] : c.reseaux) {
      preparer_reseau(d.chemin(), reseau, forme);
      description += reseau + ":" + forme + " ";
    }
    const auto trouve = trouver_tuiles_itineraires(d.chemin());
    if (c.attendu == nullptr) {
      EXPECT_FALSE(trouve) << description;
    } else {
      ASSERT_TRUE(trouve) << description;
      EXPECT_EQ(*trouve, d.chemin() / "carte" / "itineraires" / c.attendu / "tuiles") << description;
    }
  }
}

TEST(ZonesItineraires, ALinkedTileFolderCounts) {
  DossierTemporaire d;
  fs::create_directories(d / "graphe");
  preparer_reseau(d.chemin(), "reseau", "V");
  fs::create_directory_symlink(d / "graphe", d / "carte" / "itineraires" / "reseau" / "tuiles");
  EXPECT_TRUE(trouver_tuiles_itineraires(d.chemin()));
}

// A zones folder: each entry a file name and its content, or a folder (content nullptr).
struct Entree {
  std::string nom;
  const char* contenu;
};

TEST(ZonesItineraires, OutdatedRegionsOfEachNetwork) {
  const struct {
    std::vector<Entree> entrees;
    std::vector<std::string> anciennes;
  } cas[] = {
      {{{"france", "Construction du graphe : reseau 2026-01-10\n"},
        {"benelux", "Construction du graphe : reseau 2026-03-02\n"}},
       {"france"}},
      {{{"us-region-1", "rien\n"}, {"france", "Construction du graphe : reseau 2026-01-10"}}, {}},
      {{{"us-region-1", ""}, {"us-region-2", "Construction du graphe : us 2026-02-01\n"}},
       {"us-region-1"}},
      {{{"a", "x\n"}, {"b", ""}}, {}},
      {{{".france", "Construction du graphe : reseau 2025\n"},
        {"suisse", "Construction du graphe : reseau 2026\n"},
        {"\xff\xfe", "Construction du graphe : reseau 2027\n"}},
       {}},
      {{{"italie", nullptr}, {"suisse", "Construction du graphe : reseau 2026\n"}}, {"italie"}},
      {{{"espagne", "Construction du graphe :reseau 2020\n"},
        {"suisse", "Construction du graphe : reseau 2026\n"}},
       {"espagne"}},
      {{{"france", "Construction du graphe : reseau 1\n"},
        {"allemagne", "Construction du graphe : reseau 1\n"},
        {"pologne", "Construction du graphe : reseau 2\n"}},
       {"allemagne", "france"}},
      // A prefix is the smaller stamp; equal stamps are not outdated.
      {{{"a", "Construction du graphe : reseau 2026\n"},
        {"b", "Construction du graphe : reseau 2026-1\n"},
        {"c", "Construction du graphe : reseau 2026-1\n"}},
       {"a"}},
      // The first build line counts, after a carriage return and with blanks around.
      {{{"a", "titre\r\nConstruction du graphe :   reseau 3  \r\nConstruction du graphe : reseau 9\n"},
        {"b", "Construction du graphe : reseau 3"}},
       {}},
      // A file that is not UTF-8 has no build line.
      {{{"a", "Construction du graphe : reseau 3\n\xff"}, {"b", "Construction du graphe : reseau 3"}},
       {"a"}},
      // Another network's stamp does not count, whatever its order.
      {{{"a", "Construction du graphe : nord 1"}, {"b", "Construction du graphe : sud 9"}}, {}},
  };
  for (const auto& c : cas) {
    DossierTemporaire d;
    std::string description;
    for (const auto& e : c.entrees) {
      if (e.contenu == nullptr) {
        fs::create_directories(d / e.nom);
      } else {
        kavelo::test::ecrire(d / e.nom, e.contenu);
      }
      description += e.nom + " ";
    }
    EXPECT_EQ(lister_zones_itineraires(d.chemin()), c.anciennes) << description;
  }
}

TEST(ZonesItineraires, TheStampAndItsNetworkAsRead) {
  const struct {
    const char* nom;
    const char* contenu;
    const char* reseau;
    const char* construction;
  } cas[] = {
      {"france", "Construction du graphe : reseau 2026-01-10 12:00\n", "reseau", "reseau 2026-01-10 12:00"},
      {"us-x", "Construction du graphe : \n", "", ""},
      {"us-x", "autre", "us", ""},
      {"us", "", "reseau", ""},
      {"f", "Construction du graphe : reseau\u00a0v2", "reseau", "reseau\u00a0v2"},
  };
  for (const auto& c : cas) {
    const auto z = zone_depuis_texte(c.nom, std::string(c.contenu));
    EXPECT_EQ(z.reseau, c.reseau) << c.contenu;
    EXPECT_EQ(z.construction, c.construction) << c.contenu;
  }
  EXPECT_EQ(zone_depuis_texte("us-1", std::nullopt).reseau, "us");
}

TEST(ZonesItineraires, AFolderThatCannotBeListedHasNoOutdatedRegion) {
  DossierTemporaire d;
  EXPECT_TRUE(lister_zones_itineraires(d / "absent").empty());
  kavelo::test::ecrire(d / "fichier", "x");
  EXPECT_TRUE(lister_zones_itineraires(d / "fichier").empty());
}

TEST(ZonesItineraires, TwoBuildsOfOneNetworkNameThePacksToDownloadAgain) {
  DossierTemporaire d;
  EXPECT_TRUE(verifier_version_reseau(d.chemin()));  // nothing installed
  preparer_reseau(d.chemin(), "france", "TV");
  const fs::path zones = d / "carte" / "itineraires" / "france" / "zones";
  fs::create_directories(zones);
  kavelo::test::ecrire(zones / "france", "Construction du graphe : reseau 1\n");
  kavelo::test::ecrire(zones / "allemagne", "Construction du graphe : reseau 1\n");
  EXPECT_TRUE(verifier_version_reseau(d.chemin()));
  kavelo::test::ecrire(zones / "pologne", "Construction du graphe : reseau 2\n");
  const std::string attendu =
      "Les itinéraires installés viennent de deux versions du réseau routier, qui ne se raccordent "
      "plus entre elles. Retéléchargez « allemagne », « france » depuis la page Packs pour calculer "
      "de nouveau des trajets.";
  auto r = verifier_version_reseau(d.chemin());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), attendu);

  // A pack that lists the zone's witness file gives its name; the path is
  // always the "reseau" one, whichever folder is in use.
  std::vector<std::string> demandes;
  r = verifier_version_reseau(d.chemin(), [&](std::string_view temoin) -> std::optional<std::string> {
    demandes.emplace_back(temoin);
    if (temoin == "carte/itineraires/reseau/zones/france") return "Routes de France";
    return std::nullopt;
  });
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().texte().find("« allemagne », « Routes de France » depuis"), std::string::npos);
  EXPECT_EQ(demandes, (std::vector<std::string>{"carte/itineraires/reseau/zones/allemagne",
                                                "carte/itineraires/reseau/zones/france"}));
}

}  // namespace
}  // namespace kavelo::moteur
