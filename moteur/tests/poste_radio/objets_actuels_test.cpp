// The current view of the shared objects: words, coordinates, bookkeeping,
// contributions in order, and what confirmations say of a point.
#include "poste_radio/objets_actuels.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::poste_radio {
namespace {

constexpr std::uint32_t kCreateur = 0xA;
constexpr std::uint32_t kAutre = 0xB;

std::uint64_t cle(std::uint32_t noeud, std::uint32_t n) { return (std::uint64_t{noeud} << 32) | n; }

struct Magasin {
  Poste poste;
  void mettre(std::uint64_t c, CorpsObjet corps, std::uint32_t auteur = kCreateur,
              std::optional<SuiviObjet> suivi = std::nullopt) {
    poste.table_objets.objets[c] = ObjetRadio{c, 1, auteur, std::move(corps)};
    if (suivi) poste.suivi_objets[c] = *suivi;
  }
  static ContributionObjet contribution(std::uint64_t cible, std::uint8_t genre, std::uint32_t le_min,
                                        std::string texte = "") {
    ContributionObjet c;
    c.cible = cible;
    c.genre = genre;
    c.le_min = le_min;
    c.texte = std::move(texte);
    return c;
  }
  std::vector<ObjetRadioActuel> vue() const { return objets_radio_actuels(poste); }
};

PointObjet point(std::uint8_t categorie, std::uint32_t signale_le_min = 0) {
  PointObjet p;
  p.categorie = categorie;
  p.latitude = 488'530'000;
  p.longitude = -23'499'000;
  p.nom = "P";
  p.note = "n";
  p.signale_le_min = signale_le_min;
  return p;
}

TEST(ObjetsRadioActuels, WordsOfTheCodesAndTheShapesFields) {
  Magasin m;
  m.mettre(cle(kCreateur, 1), point(40));
  ZoneObjet z;
  z.categorie = 7;
  z.nom = "Z";
  z.sommets = {{10'000'000, 20'000'000}, {-10'000'000, 5}};
  m.mettre(cle(kCreateur, 2), z);
  TrajetObjet t;
  t.nom = "T";
  t.points = {{1, 1}, {2, 2}, {3, 3}};
  t.profils = {1, 3};
  m.mettre(cle(kCreateur, 3), t);
  m.mettre(cle(kCreateur, 4), FoyerObjet{});
  m.mettre(cle(kCreateur, 5), RetireObjet{});
  const auto v = m.vue();
  ASSERT_EQ(v.size(), 3U);
  EXPECT_EQ(v[0].forme, "point");
  EXPECT_EQ(v[0].categorie, "detruit");
  EXPECT_EQ(v[0].id, std::to_string(cle(kCreateur, 1)));
  EXPECT_EQ(v[0].coordonnees, (std::vector<std::pair<double, double>>{{48.853, -2.3499}}));
  EXPECT_FALSE(v[0].infos);
  EXPECT_EQ(v[1].forme, "zone");
  EXPECT_EQ(v[1].categorie, "contaminee");
  EXPECT_EQ(v[1].note, "");
  EXPECT_EQ(v[1].coordonnees, (std::vector<std::pair<double, double>>{{1, 2}, {-1, 5e-7}}));
  EXPECT_FALSE(v[1].signale_le_ms);
  EXPECT_EQ(v[2].forme, "trajet");
  EXPECT_EQ(v[2].categorie, "itineraire");
  EXPECT_EQ(v[2].profils, (std::vector<std::string>{"velo", "hors-piste"}));
  // No bookkeeping: nothing known of who or when.
  EXPECT_EQ(v[0].de, 0U);
  EXPECT_EQ(v[0].le_ms, 0U);
  EXPECT_FALSE(v[0].en_attente);
  EXPECT_EQ(v[0].derniere_activite_ms, 0U);
}

TEST(ObjetsRadioActuels, SpotDetailsShowOnlyWhenSomethingIsSaid) {
  Magasin m;
  PointObjet p = point(1);
  p.infos.horaires = "8h-12h";
  m.mettre(cle(kCreateur, 1), p);
  PointObjet q = point(1);
  q.infos.acces = 4;
  q.infos.gravite = 3;
  q.infos.fiabilite = 1;
  q.infos.etat = 2;
  m.mettre(cle(kCreateur, 2), q);
  const auto v = m.vue();
  ASSERT_TRUE(v[0].infos);
  EXPECT_EQ(v[0].infos->etat, "actif");
  EXPECT_EQ(v[0].infos->gravite, "normale");
  EXPECT_EQ(v[0].infos->fiabilite, "constate");
  EXPECT_EQ(v[0].infos->acces, "");
  EXPECT_EQ(v[0].infos->horaires, "8h-12h");
  ASSERT_TRUE(v[1].infos);
  EXPECT_EQ(v[1].infos->etat, "incertain");
  EXPECT_EQ(v[1].infos->gravite, "critique");
  EXPECT_EQ(v[1].infos->fiabilite, "rapporte");
  EXPECT_EQ(v[1].infos->acces, "bloque");
}

TEST(ObjetsRadioActuels, ConfirmationsMoveTheSightingAndOnlyOthersConfirm) {
  struct Cas {
    std::string nom;
    std::uint32_t signale_min;
    std::uint32_t auteur;
    std::uint32_t confirme_par;  // 0: no confirmation
    std::uint32_t confirme_min;
    std::uint8_t genre;
    std::optional<std::uint64_t> signale_ms;
    bool confirme;
  };
  const std::vector<Cas> cas = {
      {"nobody", 100, kCreateur, 0, 0, 1, 6'000'000, false},
      {"new version by another", 100, kAutre, 0, 0, 1, 6'000'000, true},
      {"creator confirms", 100, kCreateur, kCreateur, 200, 1, 12'000'000, false},
      {"another confirms", 100, kCreateur, kAutre, 200, 1, 12'000'000, true},
      {"older confirmation", 100, kCreateur, kAutre, 50, 1, 6'000'000, true},
      {"no sighting yet", 0, kCreateur, kAutre, 50, 1, 3'000'000, true},
      {"an observation is no confirmation", 100, kCreateur, kAutre, 200, 0, 6'000'000, false},
  };
  for (const Cas& c : cas) {
    Magasin m;
    m.mettre(cle(kCreateur, 1), point(3, c.signale_min), c.auteur);
    if (c.confirme_par != 0) {
      m.mettre(cle(c.confirme_par, 9), Magasin::contribution(cle(kCreateur, 1), c.genre, c.confirme_min),
               c.confirme_par, SuiviObjet{1, c.confirme_par, false});
    }
    const auto v = m.vue();
    ASSERT_EQ(v.size(), 1U) << c.nom;
    EXPECT_EQ(v[0].signale_le_ms, c.signale_ms) << c.nom;
    EXPECT_EQ(v[0].confirme, c.confirme) << c.nom;
  }
}

TEST(ObjetsRadioActuels, ZonesAreNeverConfirmedByContributions) {
  Magasin m;
  ZoneObjet z;
  m.mettre(cle(kCreateur, 1), z);
  m.mettre(cle(kAutre, 1), Magasin::contribution(cle(kCreateur, 1), 1, 10), kAutre, SuiviObjet{1, kAutre, false});
  const auto v = m.vue();
  EXPECT_FALSE(v[0].confirme);
  EXPECT_FALSE(v[0].signale_le_ms);
  EXPECT_EQ(v[0].derniere_activite_ms, 600'000U);
}

TEST(ObjetsRadioActuels, ContributionsAreOrderedByTimeThenIdAsTextAndStrayOnesDropped) {
  Magasin m;
  const std::uint64_t cible = cle(kCreateur, 1);
  m.mettre(cible, point(1), kCreateur, SuiviObjet{5, 0, true});
  m.mettre(9, Magasin::contribution(cible, 0, 0, "neuf"), kAutre, SuiviObjet{120'000, kAutre, false});
  m.mettre(10, Magasin::contribution(cible, 0, 2, "dix"), kAutre, SuiviObjet{1, kAutre, true});
  m.mettre(11, Magasin::contribution(cible, 3, 1, "onze"), kAutre);
  // Aimed at a sheet, a withdrawal and nothing: listed nowhere.
  m.mettre(cle(kCreateur, 2), FoyerObjet{});
  m.mettre(cle(kCreateur, 3), RetireObjet{});
  m.mettre(12, Magasin::contribution(cle(kCreateur, 2), 0, 1));
  m.mettre(13, Magasin::contribution(cle(kCreateur, 3), 0, 1));
  m.mettre(14, Magasin::contribution(cle(kCreateur, 99), 0, 1));
  auto contribution = Magasin::contribution(cible, 2, 0);
  contribution.etat = 3;
  contribution.gravite = 1;
  m.mettre(15, contribution);  // no bookkeeping, no time: 0
  const auto v = m.vue();
  ASSERT_EQ(v.size(), 1U);
  std::vector<std::string> ids;
  for (const auto& c : v[0].contributions) ids.push_back(c.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"15", "11", "10", "9"}));
  EXPECT_EQ(v[0].contributions[0].etat, std::optional<std::string>("resolu"));
  EXPECT_EQ(v[0].contributions[0].gravite, std::optional<std::string>("moderee"));
  EXPECT_EQ(v[0].contributions[1].genre, "alerte");
  EXPECT_FALSE(v[0].contributions[1].etat);
  EXPECT_EQ(v[0].contributions[2].le_ms, 120'000U);
  EXPECT_TRUE(v[0].contributions[2].en_attente);
  EXPECT_EQ(v[0].contributions[2].cible, std::to_string(cible));
  EXPECT_EQ(v[0].contributions[3].le_ms, 120'000U);
  EXPECT_EQ(v[0].derniere_activite_ms, 120'000U);
  EXPECT_TRUE(v[0].en_attente);
}

TEST(ObjetsRadioActuels, LatestActivityFirstAndTiesInKeyOrder) {
  Magasin m;
  for (std::uint32_t n : {4U, 2U, 3U}) m.mettre(cle(kCreateur, n), point(1), kCreateur, SuiviObjet{50, 0, false});
  m.mettre(cle(kCreateur, 1), point(1), kCreateur, SuiviObjet{10, 0, false});
  m.mettre(cle(kCreateur, 5), point(1), kCreateur, SuiviObjet{90, 0, false});
  std::vector<std::uint64_t> ordre;
  for (const auto& o : m.vue()) ordre.push_back(std::stoull(o.id) & 0xFFFFFFFF);
  EXPECT_EQ(ordre, (std::vector<std::uint64_t>{5, 2, 3, 4, 1}));
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
