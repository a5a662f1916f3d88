// Changes of the shared objects on a real station record and radio folder:
// publishing, replacing, withdrawing, confirming and contributing, what is
// handed to a running link, what is saved, and the locked vault.
#include "partage_radio/objets_poste.hpp"

#include <gtest/gtest.h>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "partage_radio/carte_radio.hpp"
#include "poste_radio/stockage.hpp"

namespace kavelo::moteur::partage_radio {
namespace {

namespace pr = poste_radio;
constexpr std::uint32_t kMoi = 0x0000BEEF;
constexpr std::uint32_t kAutreStation = 0x0000CAFE;
constexpr std::uint64_t kInstantObjets = 1'800'000'000'000;

struct BancObjets {
  kavelo::test::DossierTemporaire dossier;
  pr::EtatRadio etat;
  BancObjets() {
    etat.dossier = dossier / "radio";
    std::filesystem::create_directories(etat.dossier);
    etat.poste->poste.table_objets.noeud = kMoi;
  }
  ~BancObjets() {
    if (etat.liaison) {
      etat.liaison->fini->store(true);
      if (etat.liaison->fil.joinable()) etat.liaison->fil.join();
    }
  }
  // A link whose thread waits until the test ends: its channel's receiving end.
  pr::CanalPoste::Recepteur lier() {
    auto [emetteur, recepteur] = pr::creer_canal_poste();
    pr::LiaisonPoste l;
    l.emetteur = std::move(emetteur);
    auto fini = l.fini;
    l.fil = std::thread([fini] {
      while (!fini->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    etat.liaison.emplace(std::move(l));
    return std::move(recepteur);
  }
  kavelo::radio::ObjetRadio objet(std::uint64_t cle) { return etat.poste->poste.table_objets.objets.at(cle); }
  pr::SuiviObjet suivi(std::uint64_t cle) { return etat.poste->poste.suivi_objets.at(cle); }
  std::vector<pr::ObjetRadioActuel> vue() { return pr::objets_radio_actuels(etat.poste->poste); }
  // A point received from another station.
  std::uint64_t recu(CorpsObjet corps) {
    const std::uint64_t cle = (std::uint64_t{kAutreStation} << 32) | 1;
    kavelo::radio::fusionner_objet_radio(etat.poste->poste.table_objets, {cle, 3, kAutreStation, std::move(corps)});
    etat.poste->poste.suivi_objets[cle] = {kInstantObjets - 60'000, kAutreStation, false};
    return cle;
  }
};

PointObjet point(std::uint32_t minute = 29'000'000) {
  return *corps_point_radio("Source", "", "eau", 48.85, 2.35, std::nullopt, std::uint64_t{minute} * 60'000);
}

TEST(ObjetsPoste, PublishingStoresMarksSavesAndReplacesUnderTheSameKey) {
  BancObjets b;
  auto cle = publier_objet_radio(b.etat, point(), std::nullopt, kInstantObjets);
  ASSERT_TRUE(cle) << cle.error().texte();
  EXPECT_EQ(*cle >> 32, kMoi);
  EXPECT_EQ(b.suivi(*cle), (pr::SuiviObjet{kInstantObjets, 0, true}));
  auto autre = publier_objet_radio(b.etat, point(), std::nullopt, kInstantObjets);
  EXPECT_NE(*autre, *cle);
  const auto version = b.objet(*cle).version;
  auto meme = publier_objet_radio(b.etat, point(5), *cle, kInstantObjets + 1);
  EXPECT_EQ(*meme, *cle);
  EXPECT_GT(b.objet(*cle).version, version);
  // A key the store does not hold gives a new object.
  auto nouveau = publier_objet_radio(b.etat, point(), 12345, kInstantObjets);
  EXPECT_NE(*nouveau, 12345U);

  // What was saved reads back.
  auto relu = pr::charger_stockage_radio(b.dossier.chemin(), nullptr, nullptr);
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->poste->poste.table_objets.objets.size(), 3U);
  EXPECT_TRUE(relu->poste->poste.suivi_objets.at(*cle).a_diffuser);

  const auto v = b.vue();
  const auto propre = std::find_if(v.begin(), v.end(), [&](const auto& o) { return o.id == std::to_string(*autre); });
  ASSERT_NE(propre, v.end());
  EXPECT_EQ(propre->signale_le_ms, std::optional<std::uint64_t>(29'000'000ULL * 60'000));
  EXPECT_FALSE(propre->confirme);
  EXPECT_TRUE(propre->en_attente);
  EXPECT_EQ(propre->derniere_activite_ms, propre->le_ms);
}

TEST(ObjetsPoste, ARunningLinkIsHandedEachChange) {
  BancObjets b;
  auto recepteur = b.lier();
  auto cle = publier_objet_radio(b.etat, point(), std::nullopt, kInstantObjets);
  ASSERT_TRUE(cle);
  ASSERT_TRUE(retirer_objet_poste(b.etat, *cle, kInstantObjets));
  for (int i = 0; i < 2; ++i) {
    auto recu = pr::prendre_commande_poste(recepteur);
    ASSERT_EQ(recu.issue, pr::CanalPoste::Issue::Valeur);
    const auto& envoi = std::get<pr::commande::Envoyer>(*recu.valeur);
    EXPECT_EQ(envoi.destinataire, 0xFFFFFFFFU);
    EXPECT_EQ(std::get<kavelo::radio::contenu::Objet>(envoi.contenu).objet.cle, *cle);
  }
}

TEST(ObjetsPoste, WithdrawingTwiceRaisesTheVersionTwiceAndAnUnknownKeyIsRefused) {
  BancObjets b;
  const auto cle = b.recu(point());
  ASSERT_TRUE(retirer_objet_poste(b.etat, cle, kInstantObjets));
  const auto v1 = b.objet(cle).version;
  EXPECT_TRUE(std::holds_alternative<kavelo::radio::RetireObjet>(b.objet(cle).corps));
  EXPECT_EQ(b.objet(cle).auteur, kMoi);
  ASSERT_TRUE(retirer_objet_poste(b.etat, cle, kInstantObjets));
  EXPECT_GT(b.objet(cle).version, v1);
  EXPECT_TRUE(b.vue().empty());
  auto r = retirer_objet_poste(b.etat, 999, kInstantObjets);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), kObjetIntrouvable);
}

TEST(ObjetsPoste, ConfirmingAnotherStationsPointConfirmsItAndOnlyPointsCanBe) {
  BancObjets b;
  const auto cle = b.recu(point(100));
  ASSERT_TRUE(confirmer_objet_poste(b.etat, cle, kInstantObjets));
  auto v = b.vue();
  ASSERT_EQ(v.size(), 1U);
  EXPECT_TRUE(v[0].confirme);
  EXPECT_EQ(v[0].signale_le_ms, std::optional<std::uint64_t>(kInstantObjets / 60'000 * 60'000));

  auto propre = publier_objet_radio(b.etat, point(100), std::nullopt, kInstantObjets);
  ASSERT_TRUE(confirmer_objet_poste(b.etat, *propre, kInstantObjets));
  for (const auto& o : b.vue()) {
    if (o.id == std::to_string(*propre)) {
      EXPECT_FALSE(o.confirme);
    }
  }
  auto zone = publier_objet_radio(b.etat, *corps_zone_radio("Z", "danger", {{1, 2}, {3, 4}, {5, 6}}), std::nullopt, kInstantObjets);
  EXPECT_EQ(confirmer_objet_poste(b.etat, *zone, kInstantObjets).error().texte(), kObjetIntrouvable);
  ASSERT_TRUE(retirer_objet_poste(b.etat, cle, kInstantObjets));
  EXPECT_EQ(confirmer_objet_poste(b.etat, cle, kInstantObjets).error().texte(), kObjetIntrouvable);
}

TEST(ObjetsPoste, ContributionsReadTheirWordsAndSaySomething) {
  struct Cas {
    std::string genre;
    std::optional<std::string> etat;
    std::optional<std::string> gravite;
    std::string texte;
    std::uint8_t code_genre;
    std::optional<std::uint8_t> code_etat;
    std::optional<std::uint8_t> code_gravite;
    bool refuse;
  };
  const std::vector<Cas> cas = {
      {"confirmation", std::nullopt, std::nullopt, "", 1, std::nullopt, std::nullopt, false},
      {"resolu", std::nullopt, std::nullopt, " ", 4, std::nullopt, std::nullopt, false},
      {"observation", "   ", std::nullopt, "", 0, std::nullopt, std::nullopt, true},
      {"inconnu", "bizarre", "terrible", "", 0, 0, 0, false},
      {" alerte ", " partiel ", "elevee", "x", 3, 1, 2, false},
  };
  for (const Cas& c : cas) {
    auto r = lire_contribution(42, c.genre, c.etat, c.gravite, c.texte, kInstantObjets);
    if (c.refuse) {
      ASSERT_FALSE(r) << c.genre;
      EXPECT_EQ(r.error().texte(), "Ajoutez un commentaire ou précisez un changement d'état.");
      continue;
    }
    ASSERT_TRUE(r) << c.genre;
    EXPECT_EQ(r->genre, c.code_genre) << c.genre;
    EXPECT_EQ(r->etat, c.code_etat) << c.genre;
    EXPECT_EQ(r->gravite, c.code_gravite) << c.genre;
    EXPECT_EQ(r->le_min, kInstantObjets / 60'000);
  }
  EXPECT_EQ(lire_contribution(1, "", std::nullopt, std::nullopt, std::string(200, 'c'), 0)->texte,
            std::string(160, 'c') + "…");
}

TEST(ObjetsPoste, AContributionIsAnObjectOfItsOwnListedUnderItsTarget) {
  BancObjets b;
  const auto cle = b.recu(point(100));
  auto c = contribuer_objet_poste(b.etat, *lire_contribution(cle, "confirmation", std::nullopt, std::nullopt, "", kInstantObjets), kInstantObjets);
  ASSERT_TRUE(c) << c.error().texte();
  EXPECT_EQ(*c >> 32, kMoi);
  auto v = b.vue();
  ASSERT_EQ(v.size(), 1U);
  ASSERT_EQ(v[0].contributions.size(), 1U);
  EXPECT_EQ(v[0].contributions[0].id, std::to_string(*c));
  EXPECT_TRUE(v[0].confirme);
  EXPECT_EQ(v[0].signale_le_ms, std::optional<std::uint64_t>(kInstantObjets / 60'000 * 60'000));

  // On a household sheet: accepted, never listed.
  auto fiche = publier_objet_radio(b.etat, kavelo::radio::FoyerObjet{"Nous", 1, std::nullopt, {}, {}}, std::nullopt, kInstantObjets);
  EXPECT_TRUE(contribuer_objet_poste(b.etat, *lire_contribution(*fiche, "", std::nullopt, std::nullopt, "vu", 0), 0));
  EXPECT_EQ(contribuer_objet_poste(b.etat, *lire_contribution(77, "", std::nullopt, std::nullopt, "vu", 0), 0).error().texte(),
            kObjetIntrouvable);
  ASSERT_TRUE(retirer_objet_poste(b.etat, cle, kInstantObjets));
  EXPECT_EQ(contribuer_objet_poste(b.etat, *lire_contribution(cle, "", std::nullopt, std::nullopt, "vu", 0), 0).error().texte(),
            kObjetIntrouvable);
}

TEST(ObjetsPoste, NothingChangesWhileTheVaultIsLocked) {
  BancObjets b;
  enregistrer_dossier_protege(b.dossier.chemin(), nullptr);
  auto recepteur = b.lier();
  auto r = publier_objet_radio(b.etat, point(), std::nullopt, kInstantObjets);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), kDonneesVerrouillees);
  EXPECT_TRUE(b.etat.poste->poste.table_objets.objets.empty());
  EXPECT_TRUE(b.etat.poste->poste.suivi_objets.empty());
  EXPECT_EQ(b.etat.poste->poste.table_objets.compteur, 0U);
  EXPECT_EQ(pr::prendre_commande_poste(recepteur).issue, pr::CanalPoste::Issue::Vide);
}

TEST(ObjetsPoste, TheListingWritesEveryKeyInOrderWithNulls) {
  pr::ObjetRadioActuel o;
  o.id = "10";
  o.forme = "zone";
  o.categorie = "danger";
  o.nom = "Z";
  o.coordonnees = {{48.5, 2.25}};
  o.contributions.push_back({"11", "10", "alerte", std::nullopt, "elevee", "t", 5, 60'000, true});
  EXPECT_EQ(ecrire_objets_radio_json({o}),
            R"([{"id":"10","forme":"zone","categorie":"danger","nom":"Z","note":"","coordonnees":[[48.5,2.25]],)"
            R"("de":0,"le_ms":0,"en_attente":false,"profils":[],"signale_le_ms":null,"confirme":false,"infos":null,)"
            R"("contributions":[{"id":"11","cible":"10","genre":"alerte","etat":null,"gravite":"elevee","texte":"t",)"
            R"("de":5,"le_ms":60000,"en_attente":true}],"derniere_activite_ms":0}])");
}

}  // namespace
}  // namespace kavelo::moteur::partage_radio
