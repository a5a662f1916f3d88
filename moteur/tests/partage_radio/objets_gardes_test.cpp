// The listing kept between calls against a fresh fold of the same record,
// byte for byte, after every kind of change a station sees: its own
// publications, merges from other stations, contributions, withdrawals,
// bookkeeping changes, a record reloaded whole, and a restart.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "dossier_temporaire.hpp"
#include "partage_radio/carte_radio.hpp"
#include "partage_radio/objets_poste.hpp"
#include "poste_radio/stockage.hpp"

namespace kavelo::moteur::partage_radio {
namespace {

namespace pr = poste_radio;
using kavelo::radio::ObjetRadio;
constexpr std::uint32_t kNoeudListe = 0x0000BEEF;
constexpr std::uint32_t kVoisinListe = 0x0000CAFE;
constexpr std::uint64_t kMaintenantListe = 1'800'000'000'000;

std::uint64_t cle_voisin(std::uint32_t n) { return (std::uint64_t{kVoisinListe} << 32) | n; }

kavelo::radio::ContributionObjet contribution_liste(std::uint64_t cible, std::uint8_t genre, std::uint32_t le_min,
                                                    std::string texte) {
  kavelo::radio::ContributionObjet c;
  c.cible = cible;
  c.genre = genre;
  c.le_min = le_min;
  c.texte = std::move(texte);
  return c;
}

struct StationListee {
  kavelo::test::DossierTemporaire dossier;
  pr::EtatRadio etat;
  std::uint64_t point = 0, zone = 0;

  StationListee() {
    etat.dossier = dossier / "radio";
    std::filesystem::create_directories(etat.dossier);
    etat.poste->poste.table_objets.noeud = kNoeudListe;
    point = *publier_objet_radio(etat, *corps_point_radio("Puits", "au bourg", "eau", 48.85, 2.35, std::nullopt,
                                                          kMaintenantListe),
                                 std::nullopt, kMaintenantListe);
    zone = *publier_objet_radio(etat,
                                *corps_zone_radio("Crue", "danger", {{48.8, 2.3}, {48.9, 2.3}, {48.9, 2.4}}),
                                std::nullopt, kMaintenantListe + 1);
    kavelo::radio::TrajetObjet t;
    t.nom = "Chemin \"haut\"";
    t.points = {{488'000'000, 23'000'000}, {488'100'000, 23'100'000}, {-1, 1}};
    t.profils = {0, 3};
    recevoir({cle_voisin(1), 2, kVoisinListe, t}, kMaintenantListe - 5'000);
    // Two contributions of one minute: "10" lists before "9".
    recevoir({cle_voisin(10), 1, kVoisinListe, contribution_liste(point, 1, 30'000'000, "vu")}, kMaintenantListe);
    recevoir({cle_voisin(9), 1, kVoisinListe, contribution_liste(point, 0, 30'000'000, "eau claire")},
             kMaintenantListe);
    // Aimed at nothing listed: never shown.
    recevoir({cle_voisin(11), 1, kVoisinListe, contribution_liste(cle_voisin(500), 0, 0, "perdu")},
             kMaintenantListe);
    recevoir({cle_voisin(2), 1, kVoisinListe, kavelo::radio::FoyerObjet{"Les Tilleuls", 29'000'000, {}, {}, {}}},
             kMaintenantListe);
    recevoir({cle_voisin(12), 1, kVoisinListe, contribution_liste(cle_voisin(2), 0, 0, "sur la fiche")},
             kMaintenantListe);
  }

  // As the link merges a received record.
  void recevoir(const ObjetRadio& objet, std::uint64_t le_ms) {
    std::lock_guard verrou(etat.poste->verrou);
    if (kavelo::radio::fusionner_objet_radio(etat.poste->poste.table_objets, objet)) {
      etat.poste->poste.suivi_objets[objet.cle] = pr::SuiviObjet{le_ms, kVoisinListe, false};
    }
  }
  std::string frais() {
    std::lock_guard verrou(etat.poste->verrou);
    return ecrire_objets_radio_json(pr::objets_radio_actuels(etat.poste->poste));
  }
};

TEST(ObjetsRadioGardes, TheKeptListingIsTheFreshOneAfterEveryKindOfChange) {
  StationListee s;
  struct Cas {
    const char* quoi;
    std::function<void(StationListee&)> changer;
  };
  const std::vector<Cas> cas = {
      {"nothing changed", [](StationListee&) {}},
      {"a point published",
       [](StationListee& s) {
         ASSERT_TRUE(publier_objet_radio(s.etat, *corps_point_radio("Abri", "", "abri", 1, 2, std::nullopt, kMaintenantListe),
                                         std::nullopt, kMaintenantListe + 10));
       }},
      {"the zone published again under its key",
       [](StationListee& s) {
         ASSERT_TRUE(publier_objet_radio(s.etat, *corps_zone_radio("Crue haute", "danger", {{1, 1}, {2, 2}, {3, 1}, {1, 0}}),
                                         s.zone, kMaintenantListe + 20));
       }},
      {"a newer version of the route merged",
       [](StationListee& s) {
         kavelo::radio::TrajetObjet t;
         t.nom = "Chemin bas";
         t.points = {{1, 2}, {3, 4}};
         t.profils = {2};
         s.recevoir({cle_voisin(1), 7, kVoisinListe, t}, kMaintenantListe + 30);
       }},
      {"an older version refused by the merge",
       [](StationListee& s) { s.recevoir({cle_voisin(1), 3, kVoisinListe, kavelo::radio::RetireObjet{}}, 1); }},
      {"a contribution written here",
       [](StationListee& s) {
         ASSERT_TRUE(contribuer_objet_poste(s.etat, *lire_contribution(s.zone, "alerte", "partiel", std::nullopt, "monte",
                                                                        kMaintenantListe + 40'000'000),
                                            kMaintenantListe + 40'000'000));
       }},
      {"the point confirmed here",
       [](StationListee& s) { ASSERT_TRUE(confirmer_objet_poste(s.etat, s.point, kMaintenantListe + 50'000'000)); }},
      {"everything sent: nothing left to broadcast",
       [](StationListee& s) {
         std::lock_guard verrou(s.etat.poste->verrou);
         for (auto& [cle, suivi] : s.etat.poste->poste.suivi_objets) suivi.a_diffuser = false;
       }},
      {"a contribution received before its target, then the target",
       [](StationListee& s) {
         s.recevoir({cle_voisin(20), 1, kVoisinListe, contribution_liste(cle_voisin(21), 1, 31'000'000, "ici")},
                    kMaintenantListe);
         kavelo::radio::PointObjet p;
         p.nom = "Source";
         s.recevoir({cle_voisin(21), 1, kVoisinListe, p}, kMaintenantListe + 60);
       }},
      {"a contribution moved to another target by a newer version",
       [](StationListee& s) {
         s.recevoir({cle_voisin(20), 2, kVoisinListe, contribution_liste(s.point, 3, 32'000'000, "ailleurs")},
                    kMaintenantListe);
       }},
      {"a contribution withdrawn", [](StationListee& s) { ASSERT_TRUE(retirer_objet_poste(s.etat, cle_voisin(9), kMaintenantListe)); }},
      {"the point withdrawn with its contributions still stored",
       [](StationListee& s) { ASSERT_TRUE(retirer_objet_poste(s.etat, s.point, kMaintenantListe + 70)); }},
      {"the withdrawn key given a body again",
       [](StationListee& s) {
         ASSERT_TRUE(publier_objet_radio(s.etat, *corps_point_radio("Puits", "revu", "eau", 48.85, 2.35, std::nullopt, kMaintenantListe),
                                         s.point, kMaintenantListe + 80));
       }},
      {"a household sheet replaced: nothing listed moves",
       [](StationListee& s) {
         s.recevoir({cle_voisin(2), 9, kVoisinListe, kavelo::radio::FoyerObjet{"Les Tilleuls", 29'000'001, {}, {}, {}}},
                    kMaintenantListe + 90);
       }},
      {"only the bookkeeping of a route changed",
       [](StationListee& s) {
         std::lock_guard verrou(s.etat.poste->verrou);
         s.etat.poste->poste.suivi_objets[cle_voisin(1)].le_ms = kMaintenantListe + 100'000'000;
       }},
      {"a body changed in place under the same version",
       [](StationListee& s) {
         std::lock_guard verrou(s.etat.poste->verrou);
         std::get<kavelo::radio::TrajetObjet>(s.etat.poste->poste.table_objets.objets.at(cle_voisin(1)).corps).nom =
             "Chemin renommé";
       }},
      {"a bookkeeping entry lost",
       [](StationListee& s) {
         std::lock_guard verrou(s.etat.poste->verrou);
         s.etat.poste->poste.suivi_objets.erase(cle_voisin(1));
       }},
      {"the record reloaded whole from the saved files",
       [](StationListee& s) {
         auto lu = pr::charger_stockage_radio(s.dossier.chemin(), std::make_shared<pr::EtatPositions>(),
                                              std::make_shared<pr::LecteurGps>());
         ASSERT_NE(lu, nullptr);
         std::lock_guard verrou(s.etat.poste->verrou);
         std::swap(s.etat.poste->poste.table_objets, lu->poste->poste.table_objets);
         std::swap(s.etat.poste->poste.suivi_objets, lu->poste->poste.suivi_objets);
       }},
      {"every object gone",
       [](StationListee& s) {
         std::lock_guard verrou(s.etat.poste->verrou);
         s.etat.poste->poste.table_objets.objets.clear();
         s.etat.poste->poste.suivi_objets.clear();
       }},
  };
  std::string avant = lister_objets_radio_json(s.etat);
  EXPECT_EQ(avant, s.frais());
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    c.changer(s);
    const std::string garde = lister_objets_radio_json(s.etat);
    EXPECT_EQ(garde, s.frais());
    avant = garde;
  }
  EXPECT_EQ(avant, "[]");
}

TEST(ObjetsRadioGardes, AStationRestartedListsWhatItListedBeforeByteForByte) {
  StationListee s;
  ASSERT_TRUE(contribuer_objet_poste(s.etat, *lire_contribution(s.point, "confirmation", std::nullopt, std::nullopt, "",
                                                                 kMaintenantListe + 60'000),
                                     kMaintenantListe + 60'000));
  const std::string avant = lister_objets_radio_json(s.etat);
  // Another station record read from the same files, as after a restart.
  auto relu = pr::charger_stockage_radio(s.dossier.chemin(), std::make_shared<pr::EtatPositions>(),
                                         std::make_shared<pr::LecteurGps>());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(lister_objets_radio_json(*relu), avant);
  EXPECT_NE(avant.find("\"confirme\":true"), std::string::npos);
}

TEST(ObjetsRadioGardes, ListingWhileTheLinkMergesEndsOnTheFreshListing) {
  StationListee s;
  // The link merges once a listing has begun, and the listings go on until
  // it is done: on a busy machine the 300 merges could otherwise all pass
  // before the first listing.
  std::atomic<bool> commence = false;
  std::atomic<bool> fini = false;
  std::thread lien([&] {
    while (!commence) std::this_thread::yield();
    for (std::uint32_t n = 0; n < 300; ++n) {
      s.recevoir({cle_voisin(1'000 + n % 40), 1 + n, kVoisinListe,
                  contribution_liste(n % 2 ? s.point : s.zone, static_cast<std::uint8_t>(n % 5), 30'000'000 + n, "n")},
                 kMaintenantListe + n);
    }
    fini = true;
  });
  do {
    commence = true;
    EXPECT_EQ(lister_objets_radio_json(s.etat).front(), '[');
  } while (!fini);
  lien.join();
  EXPECT_EQ(lister_objets_radio_json(s.etat), s.frais());
}

}  // namespace
}  // namespace kavelo::moteur::partage_radio
