#include "besoins/ensoleillement.hpp"

#include <gtest/gtest.h>

#include "table_reference.hpp"

namespace kavelo::moteur {
namespace {

TEST(Ensoleillement, MoisLesPlusSombres) {
  const struct {
    const LigneEnsoleillement* ligne;
    std::array<int, 4> mois;
    std::array<double, 4> valeurs;
  } cas[] = {
      {region_pvgis("nord"), {12, 3, 8, 11}, {1.63, 3.91, 5.17, 2.02}},
      {region_pvgis("sud-ouest"), {12, 3, 6, 11}, {2.32, 4.43, 5.73, 2.89}},
  };
  for (const auto& c : cas) {
    ASSERT_NE(c.ligne, nullptr);
    EXPECT_EQ(c.ligne->mois_retenu, c.mois);
    EXPECT_EQ(c.ligne->valeur_retenue, c.valeurs);
  }
  EXPECT_EQ(region_pvgis("sud-est")->valeur_retenue[0], 3.49);
  EXPECT_EQ(regions_pvgis().size(), 7u);
  ASSERT_EQ(etats_nrel().size(), 3u);
  EXPECT_EQ(etats_nrel()[0].mois_retenu[0], 12);
  EXPECT_EQ(etats_nrel()[0].valeur_retenue[0], 0.55);
  EXPECT_EQ(etats_nrel()[1].mois_retenu[2], 7);
  EXPECT_EQ(etats_nrel()[1].valeur_retenue[2], 6.65);
}

TEST(Ensoleillement, EgaliteGardeLePremierMoisDeLaSaison) {
  // December and January equal, February higher: winter keeps December.
  const std::array<double, 12> m{1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1};
  const LigneEnsoleillement l = ligne_ensoleillement("x", "X", "V", "B", 9, 30, m);
  EXPECT_EQ(l.mois_retenu[0], 12);
  EXPECT_EQ(l.mois_retenu[1], 3);  // all equal: the first month of spring
}

TEST(Ensoleillement, RechercheDeRegionEtDeSaison) {
  EXPECT_EQ(region_pvgis("nord")->ville, "Paris");
  EXPECT_EQ(region_pvgis("Nord"), nullptr);
  EXPECT_EQ(region_pvgis(" nord"), nullptr);
  EXPECT_EQ(saison_depuis_cle("ete"), 2);
  for (const char* t : {"été", "Hiver", " hiver", ""}) EXPECT_FALSE(saison_depuis_cle(t)) << t;
}

TEST(Ensoleillement, RechercheDEtat) {
  const std::string choisir = "Choose a state and a season, or enter the solar irradiance.";
  const std::string pas_encore =
      "NREL solar irradiance for this state has not been retrieved into Kavelo yet "
      "(scripts/nrel): enter the solar irradiance.";
  const struct {
    std::optional<std::string> etat, saison;
    const char* code;  // found row, or
    std::string erreur;
  } cas[] = {
      {"ak", "hiver", "AK", ""},
      {" AK", "hiver", "AK", ""},
      {"wy", "automne", "WY", ""},
      {"AK", "Hiver", nullptr, choisir},
      {std::nullopt, "ete", nullptr, choisir},
      {"AK", std::nullopt, nullptr, choisir},
      {"Alaska", "ete", nullptr, "Unknown state: Alaska"},
      {"PR", "ete", nullptr, "Unknown state: PR"},
      {"CA", "ete", nullptr, pas_encore},
      {" dc ", "ete", nullptr, pas_encore},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.etat.value_or("(absent)"));
    auto r = etat_nrel_et_saison(c.etat, c.saison);
    if (c.code) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->ligne->id, c.code);
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().texte(), c.erreur);
    }
  }
}

TEST(Ensoleillement, Hypotheses) {
  const Hypothese fr = hypothese_ensoleillement_pvgis(*region_pvgis("nord"), 0);
  EXPECT_EQ(fr.libelle,
            "Ensoleillement journalier moyen sur le panneau, Nord et Île-de-France (Paris), Hiver "
            "(décembre à février) : Décembre, mois le plus sombre de la saison");
  EXPECT_EQ(fr.citation, "Décembre : 1,63 kWh/m²/j sur le panneau");
  EXPECT_EQ(fr.reference, "PVGIS, ensoleillement mensuel de sept villes de France, section 2");
  EXPECT_EQ(fr.unite, "kWh/m²/j");
  EXPECT_EQ(fr.valeur, 1.63);
  ASSERT_TRUE(fr.remarque);
  EXPECT_TRUE(fr.remarque->starts_with(
      "Moyenne PVGIS-SARAH3 2005-2023 à Paris, panneau orienté plein sud et incliné à 38°, "
      "valeurs extraites le 2026-11-20."));
  EXPECT_TRUE(fr.remarque->ends_with("PVGIS © Union européenne, 2001-2026."));
  // Two decimals always: 6.0 is written 6,00.
  const std::array<double, 12> six{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
  EXPECT_EQ(hypothese_ensoleillement_pvgis(ligne_ensoleillement("x", "X", "V", "B", 2, 30, six), 1)
                .citation,
            "Mars : 6,00 kWh/m²/j sur le panneau");

  const Hypothese ak = hypothese_ensoleillement_nrel(etats_nrel()[0], 0);
  EXPECT_EQ(ak.libelle,
            "Average daily solar irradiance on the panel, Alaska (Anchorage), winter: December, "
            "darkest month of the season");
  EXPECT_EQ(ak.citation, "December: 0.55 kWh/m²/day on the panel");
  EXPECT_EQ(ak.source->page, 2);
  EXPECT_EQ(ak.reference, "NREL PVWatts, monthly solar irradiance for one city per state, section 2");
  EXPECT_TRUE(ak.remarque->starts_with(
      "Typical meteorological year (NSRDB PSM V4 Polar tmy-2023 1.0.0) at Anchorage, panel facing "
      "due south and tilted 61°, values retrieved on 2026-11-23."));
  EXPECT_EQ(hypothese_ensoleillement_nrel(etats_nrel()[2], 3).source->page, 52);
}

// The seven French regions and the United States rows, every label, city,
// section, tilt, database and monthly value, as the tables give them.
TEST(Ensoleillement, TablesConformesALaTableDeReference) {
  using test_reference::membres;
  const Json pvgis = test_reference::lire_donnees("sources/pvgis/pvgis-ensoleillement.json");
  const Json nrel = test_reference::lire_donnees("sources/nrel/nrel-ensoleillement.json");
  test_reference::Champs livres;
  test_reference::aplatir(Json{{"pvgis", membres(pvgis, {"extrait_le", "citation", "regions"})},
                               {"nrel", membres(nrel, {"extrait_le", "citation", "etats"})}},
                          "", livres);
  const auto ecart = test_reference::premier_ecart(
      test_reference::lire_table_reference("besoins/table_reference/ensoleillement.tsv"), livres);
  EXPECT_FALSE(ecart.has_value()) << *ecart;
}

}  // namespace
}  // namespace kavelo::moteur
