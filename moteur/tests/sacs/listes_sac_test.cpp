#include "sacs/listes_sac.hpp"

#include <gtest/gtest.h>

#include "base/etat_foyer.hpp"
#include "foyer_essai.hpp"
#include "sacs/articles_sac.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class ListesSac : public FoyerEssai {
 protected:
  std::int64_t nombre_articles(std::int64_t membre, bool leger) {
    return compter(base, "SELECT count(*) FROM sac_articles WHERE membre_id = " +
                             std::to_string(membre) + " AND leger = " + (leger ? "1" : "0"));
  }
};

TEST_F(ListesSac, FillingTwiceAddsNothingTheSecondTime) {
  const std::int64_t aline = ajouter_membre("Aline");
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, aline, std::nullopt, false)), 35);
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, aline, std::nullopt, false)), 0);
  EXPECT_EQ(nombre_articles(aline, false), 35);
  EXPECT_EQ(
      liste(base,
            "SELECT nom || '|' || quantite || '|' || litres || '|' || poids_g || '|' || present || "
            "'|' || "
            "confie || '|' || coalesce(ajoute_le, '∅') FROM sac_articles ORDER BY id LIMIT 1"),
      std::vector<std::string>{"Eau (6 litres en bouteille)|4.0|1.5|1500.0|0|0|∅"});

  // A renamed article no longer holds the recommended name's place.
  sql("UPDATE sac_articles SET nom = 'Mon sifflet' WHERE nom = 'Sifflet'");
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, aline, "complet", false)), 1);

  // The light bag is filled on its own, and the full bag is untouched by it.
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, aline, "leger", true)), 16);
  EXPECT_EQ(nombre_articles(aline, false), 36);
  // An adult's light bag can take the full list, and the full bag the light
  // one: only the names that the bag does not hold yet are added.
  const auto leger = liste_conseillee_tranche(Territoire::France, Tranche::Adulte, "leger", {});
  const auto complet = liste_conseillee_tranche(Territoire::France, Tranche::Adulte, "complet", {});
  const auto communs = std::ranges::count_if(
      leger, [&](auto n) { return std::ranges::find(complet, n) != complet.end(); });
  EXPECT_EQ(communs, 10);
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, aline, "complet", true)), 35 - communs);
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, aline, "leger", false)), 16 - communs);
}

TEST_F(ListesSac, AFillWritesTheListInItsOrderEachRowWithItsJournalEntry) {
  const std::int64_t aline = ajouter_membre("Aline");
  sql("INSERT INTO sac_articles (membre_id, nom) VALUES (" + std::to_string(aline) +
      ", 'Sifflet')");
  ASSERT_EQ(valeur(remplir_liste_de_depart(base, aline, "complet", false)), 34);
  std::vector<std::string> attendus;
  for (auto nom : liste_conseillee_tranche(Territoire::France, Tranche::Adulte, "complet", {}))
    if (nom != "Sifflet") attendus.emplace_back(nom);
  EXPECT_EQ(liste(base, "SELECT nom FROM sac_articles WHERE nom != 'Sifflet' ORDER BY id"),
            attendus);
  // One entry per new row, written as the row went in, naming that row.
  EXPECT_EQ(liste(base,
                  "SELECT json_extract(j.apres, '$.nom') FROM journal j JOIN synchro_lignes s "
                  "ON s.uid = j.sujet_uid AND s.tab = 'sac_articles' JOIN sac_articles a ON "
                  "a.id = s.rid AND a.nom = json_extract(j.apres, '$.nom') WHERE j.sujet = "
                  "'sac_articles' AND j.action = 'ajout' AND a.nom != 'Sifflet' ORDER BY j.id"),
            attendus);
}

TEST_F(ListesSac, RefusesUnknownFormulasAndLightBagsOfNonAdults) {
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t ado = membre_age("Inès", 12, "enfant");
  for (const std::string formule : {"Complet", "", "tout"}) {
    auto r = remplir_liste_de_depart(base, aline, formule, false);
    ASSERT_FALSE(r);
    EXPECT_EQ(refus_de(r.error()).francais, "formule de sac inconnue : " + formule);
    EXPECT_EQ(refus_de(r.error()).anglais, "unknown go-bag list: " + formule);
  }
  auto leger = remplir_liste_de_depart(base, ado, "leger", true);
  ASSERT_FALSE(leger);
  EXPECT_EQ(refus_de(leger.error()).francais, "seul un adulte a un sac léger");
  EXPECT_EQ(refus_de(leger.error()).anglais, "only adults have a light bag");
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, 999, std::nullopt, false)), 0);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM sac_articles"), 0);

  EXPECT_EQ(valeur(remplir_liste_de_depart(base, ado, "risques", false)), 0);
  sql("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')");
  sql("INSERT INTO habitation_scenarios (habitation_id, scenario) VALUES (1, 'nucleaire')");
  EXPECT_EQ(valeur(remplir_liste_de_depart(base, aline, "risques", false)), 1);
}

TEST_F(ListesSac, AFailedFillAddsNothing) {
  test::DossierTemporaire d;
  EtatFoyer foyer(ouvrir_foyer_essai(d / "foyer.sqlite"));
  const std::int64_t id =
      foyer.ecrire([](Base& b) { return enregistrer_adulte(b, "Aline"); }).value();
  foyer.lire([](Base& b) {
    executer(b,
             "CREATE TRIGGER panne BEFORE INSERT ON sac_articles WHEN NEW.nom = 'Sifflet' "
             "BEGIN SELECT RAISE(ABORT, 'panne'); END");
  });
  auto r =
      foyer.ecrire([&](Base& b) { return remplir_liste_de_depart(b, id, std::nullopt, false); });
  ASSERT_FALSE(r);
  EXPECT_EQ(foyer.lire([](Base& b) { return compter(b, "SELECT count(*) FROM sac_articles"); }), 0);
}

TEST_F(ListesSac, RecommendedListMarksWhatTheBagHolds) {
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t ado = membre_age("Inès", 12, "enfant");
  sql("INSERT INTO sac_articles (membre_id, nom, leger) VALUES (" + std::to_string(aline) +
      ", 'Sifflet', 0), (" + std::to_string(aline) + ", 'Boussole', 1), (" + std::to_string(aline) +
      ", 'couverture de survie', 0)");
  const auto complet = valeur(liste_conseillee_sac(base, aline, false));
  ASSERT_EQ(complet.size(), 35u);
  auto marque = [&](std::string_view nom) {
    for (const auto& i : complet) {
      if (i.article.nom == nom) return i.dans_le_sac;
    }
    ADD_FAILURE() << nom;
    return false;
  };
  EXPECT_TRUE(marque("Sifflet"));
  EXPECT_FALSE(marque("Boussole"));              // in the light bag only
  EXPECT_FALSE(marque("Couverture de survie"));  // another case
  EXPECT_EQ(
      json_compact(Json(complet[0])),
      R"j({"nom":"Eau (6 litres en bouteille)","quantite":4.0,"litres":1.5,"poids_g":1500.0,"confie":false,)j"
      R"j("nature":{"perissable":true,"eau":true,"energie":null,"conseil":null,"conseil_cle":null},)j"
      R"j("dans_le_sac":false})j");

  EXPECT_EQ(valeur(liste_conseillee_sac(base, aline, true)).size(), 16u);
  EXPECT_TRUE(valeur(liste_conseillee_sac(base, ado, true)).empty());
  EXPECT_EQ(valeur(liste_conseillee_sac(base, ado, false)).size(),
            9u);  // a teenager's list is the light one

  auto inconnu = liste_conseillee_sac(base, 404, false);
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(refus_de(inconnu.error()).francais, "membre introuvable : 404");
  EXPECT_EQ(refus_de(inconnu.error()).anglais, "household member not found: 404");
}

TEST_F(ListesSac, OnlyAnAdultOrATeenagerOfTheHouseholdCarries) {
  const std::int64_t tom = membre_age("Tom", 4, "enfant");
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t bruno = ajouter_membre("Bruno");
  const std::int64_t ado12 = membre_age("Inès", 12, "enfant");
  const std::int64_t enfant11 = membre_age("Paul", 11, "adulte");
  const std::int64_t rex = ajouter_membre("Rex", "animal");
  const std::int64_t ancien = ajouter_membre("Hugo", "adulte", 1900);
  const std::int64_t bebe = ajouter_membre("Zoé", "bebe");
  auto porte_par = [&](std::int64_t id) {
    return liste(base,
                 "SELECT coalesce(porte_par, '∅') FROM membres WHERE id = " + std::to_string(id))
        .front();
  };
  for (const std::int64_t porteur : {ado12, ancien, aline}) {
    ASSERT_TRUE(definir_porteur(base, tom, porteur));
    EXPECT_EQ(porte_par(tom), std::to_string(porteur));
  }
  for (const std::int64_t refuse : {enfant11, rex, bebe, std::int64_t{404}, tom}) {
    auto r = definir_porteur(base, tom, refuse);
    ASSERT_FALSE(r) << refuse;
    EXPECT_EQ(refus_de(r.error()).francais,
              "seul un adulte ou un adolescent du foyer peut porter ces affaires");
    EXPECT_EQ(refus_de(r.error()).anglais,
              "only an adult or a teenager of the household can carry these belongings");
  }
  EXPECT_EQ(porte_par(tom), std::to_string(aline));
  ASSERT_TRUE(definir_porteur(base, tom, std::nullopt));
  EXPECT_EQ(porte_par(tom), "∅");
  ASSERT_TRUE(definir_porteur(base, aline, bruno));
  ASSERT_TRUE(definir_porteur(base, bruno, aline));
  EXPECT_TRUE(definir_porteur(base, 404, aline));
}

TEST_F(ListesSac, VolumesAndTheDayOfTheLastCheck) {
  const std::int64_t aline = ajouter_membre("Aline");
  ASSERT_TRUE(definir_volume_sac(base, aline, 20.0005, false));
  ASSERT_TRUE(definir_volume_sac(base, aline, 5, true));
  EXPECT_EQ(liste(base, "SELECT sac_litres || '|' || sac_leger_litres FROM membres"),
            std::vector<std::string>{"20.0005|5.0"});
  for (const double litres : {25.0, 20.002, -5.0, std::nan("")}) {
    auto r = definir_volume_sac(base, aline, litres, false);
    ASSERT_FALSE(r) << litres;
  }
  // The number as a plain decimal, never in exponent form.
  const std::vector<std::pair<double, std::string>> textes = {
      {12.5, "volume de sac inconnu : 12.5 L"},
      {12, "volume de sac inconnu : 12 L"},
      {1e16, "volume de sac inconnu : 10000000000000000 L"},
      {1e-7, "volume de sac inconnu : 0.0000001 L"},
  };
  for (const auto& [litres, texte] : textes) {
    auto r = definir_volume_sac(base, aline, litres, false);
    ASSERT_FALSE(r) << litres;
    EXPECT_EQ(refus_de(r.error()).francais, texte);
  }
  EXPECT_EQ(refus_de(definir_volume_sac(base, aline, 25, false).error()).anglais,
            "unknown bag volume: 25 L");
  auto inconnu = definir_volume_sac(base, 404, 10, false);
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(refus_de(inconnu.error()).francais, "membre introuvable : 404");

  sql("UPDATE membres SET sac_verifie_le = '2001-01-01'");
  ASSERT_TRUE(marquer_sac_verifie(base, aline));
  EXPECT_EQ(liste(base, "SELECT sac_verifie_le = date('now') FROM membres"),
            std::vector<std::string>{"1"});
  EXPECT_TRUE(marquer_sac_verifie(base, 404));
}

}  // namespace
}  // namespace kavelo::moteur
