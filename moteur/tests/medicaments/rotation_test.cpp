#include "medicaments/rotation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../inventaire_objets/objets_essai.hpp"
#include "calendrier/dates.hpp"
#include "objets/libelles.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::valeur;

constexpr std::int64_t kAujourdhui = 20500;  // 2026-02-15

std::string date(std::int64_t decalage) {
  return date_depuis_jours(kAujourdhui + decalage);
}

ArticleStock boite(std::string nom, double quantite, std::optional<std::int64_t> expire_dans,
                   std::optional<std::int64_t> id = std::nullopt,
                   std::string categorie = "medicaments") {
  ArticleStock a;
  a.id = id;
  a.categorie = std::move(categorie);
  a.nom = std::move(nom);
  a.quantite = quantite;
  a.unite = "comprimés";
  if (expire_dans) a.peremption = date(*expire_dans);
  return a;
}

Membre membre(std::string prenom, std::string traitements, std::string categorie = "adulte") {
  Membre m;
  m.prenom = std::move(prenom);
  m.categorie = std::move(categorie);
  m.traitements = std::move(traitements);
  return m;
}

// One box alone with its take-outs: consumed `consomme` since `premier`
// days ago.
struct CasUneBoite {
  const char* cas;
  double quantite;
  std::optional<std::int64_t> expire_dans;
  double consomme;
  std::int64_t premier;  // days ago; negative: after today
  std::optional<std::int64_t> jours_restants;
  bool perime;
  bool bientot;
  std::int64_t jours_observes;
  std::optional<double> par_jour;
  std::optional<std::int64_t> epuisement_dans;
  std::optional<double> reste;
  std::int64_t rang;
};

TEST(RotationMedicaments, UneBoiteParCas) {
  const CasUneBoite cas[] = {
      {"20 boxes, 10 out since 4 days", 20, std::nullopt, 10, 4, {}, false, false, 5, 2, 10, {}, 1},
      {"same, expiring in 4 days", 20, 4, 10, 4, 4, false, true, 5, 2, 10, 10, 1},
      {"first out 29 days ago", 20, {}, 30, 29, {}, false, false, 30, 1, 20, {}, 1},
      {"first out 9 days ago", 20, {}, 10, 9, {}, false, false, 10, 1, 20, {}, 1},
      {"first out after today", 20, {}, 4, -3, {}, false, false, 1, 4, 5, {}, 1},
      {"first out 60 days ago: capped", 20, {}, 30, 60, {}, false, false, 30, 1, 20, {}, 1},
      {"never taken from", 20, 90, 0, 0, 90, false, false, 1, {}, {}, {}, 1},
      {"taken from, now empty", 0, 10, 5, 0, 10, false, true, 1, 5, {}, 0, 0},
      {"expired yesterday", 20, -1, 2, 0, -1, true, false, 1, 2, 10, {}, 0},
      {"expires today", 20, 0, 0, 0, 0, false, true, 1, {}, {}, {}, 1},
      {"expires in 30 days", 20, 30, 0, 0, 30, false, true, 1, {}, {}, {}, 1},
      {"expires in 31 days", 20, 31, 0, 0, 31, false, false, 1, {}, {}, {}, 1},
  };
  for (const CasUneBoite& c : cas) {
    SCOPED_TRACE(c.cas);
    const std::vector<ArticleStock> articles{boite("Ibuprofène 200 mg", c.quantite, c.expire_dans, 7)};
    ConsommationsArticles conso;
    if (c.consomme > 0) conso[7] = {c.consomme, kAujourdhui - c.premier};
    const RotationMedicaments r = calculer_rotation_medicaments({}, articles, conso, {}, kAujourdhui);
    ASSERT_EQ(r.medicaments.size(), 1u);
    const LigneRotation& l = r.medicaments[0];
    EXPECT_EQ(l.jours_restants, c.jours_restants);
    EXPECT_EQ(l.perime, c.perime);
    EXPECT_EQ(l.bientot_perime, c.bientot);
    EXPECT_EQ(l.consomme, c.consomme);
    EXPECT_EQ(l.jours_observes, c.jours_observes);
    EXPECT_EQ(l.par_jour, c.par_jour);
    EXPECT_EQ(l.epuisement,
              c.epuisement_dans ? std::optional(date(*c.epuisement_dans)) : std::nullopt);
    EXPECT_EQ(l.reste_a_peremption, c.reste);
    EXPECT_EQ(l.rang, c.rang);
    EXPECT_EQ(l.en_premier, c.rang == 1);
    EXPECT_EQ(l.meme_nom, 1);
    EXPECT_FALSE(l.inventaire);
  }
}

TEST(RotationMedicaments, UnRythmeInfimeNaPasDeDateDEpuisement) {
  const std::vector<ArticleStock> articles{boite("Zinc", 1e6, std::nullopt, 1)};
  ConsommationsArticles conso{{1, {1e-9, kAujourdhui}}};
  const auto r = calculer_rotation_medicaments({}, articles, conso, {}, kAujourdhui);
  ASSERT_TRUE(r.medicaments[0].par_jour);
  EXPECT_FALSE(r.medicaments[0].epuisement);
}

TEST(RotationMedicaments, OrdreRangEtMemeNom) {
  const std::vector<ArticleStock> articles{
      boite("Paracétamol", 10, 60, 1), boite("paracetamol", 10, 10, 2),
      boite("PARACÉTAMOL", 0, 5, 3),   boite("Sans date", 5, std::nullopt, 4),
      boite("Aspirine", 3, 10, 5),     boite("Medicaments", 3, 1, 6, "Medicaments"),
      boite("Vitamine", 3, 1, 7, "médicaments")};
  const auto r = calculer_rotation_medicaments({}, articles, {}, {}, kAujourdhui);
  std::vector<std::string> ordre;
  for (const LigneRotation& l : r.medicaments)
    ordre.push_back(l.article.nom + " " + std::to_string(l.rang) + "/" + std::to_string(l.meme_nom) +
                    (l.en_premier ? " *" : ""));
  // Categories other than exactly "medicaments" are not medicines; equal
  // dates go by folded name.
  EXPECT_EQ(ordre, (std::vector<std::string>{"PARACÉTAMOL 0/3", "Aspirine 1/1 *",
                                             "paracetamol 1/3 *", "Paracétamol 2/3",
                                             "Sans date 1/1 *"}));
  EXPECT_FALSE(r.medicaments.back().bientot_perime);
}

TEST(RotationMedicaments, TraitementsEtPour) {
  const std::vector<Membre> membres{
      membre("Alix", "Paracétamol matin et soir"), membre("Rex", "paracétamol", "animal"),
      membre("Noé", "   "), membre("Lou", "Insulines le soir"),
      membre("Zoé", "boîte de comprimés")};
  const std::vector<ArticleStock> articles{
      boite("Paracétamol 1000 mg comprimés", 8, 20, 1), boite("paracetamol", 0, 10, 2),
      boite("Insuline rapide", 2, -3, 3), boite("Boîte de comprimés 500", 4, 50, 4)};
  const auto r = calculer_rotation_medicaments(membres, articles, {}, {}, kAujourdhui);
  std::vector<std::string> pour;
  for (const LigneRotation& l : r.medicaments) {
    std::string p = l.article.nom + ":";
    for (const std::string& prenom : l.pour) p += " " + prenom;
    pour.push_back(p);
  }
  EXPECT_EQ(pour, (std::vector<std::string>{"Insuline rapide: Lou", "paracetamol: Alix",
                                            "Paracétamol 1000 mg comprimés: Alix",
                                            "Boîte de comprimés 500:"}));
  ASSERT_EQ(r.traitements.size(), 3u);  // not the pet, not the blank treatment
  EXPECT_EQ(r.traitements[0].prenom, "Alix");
  EXPECT_EQ(r.traitements[0].traitement, "Paracétamol matin et soir");
  // Only boxes with something in them; an expired one still counts.
  EXPECT_EQ(r.traitements[0].articles,
            (std::vector<std::string>{"Paracétamol 1000 mg comprimés"}));
  EXPECT_EQ(r.traitements[1].articles, (std::vector<std::string>{"Insuline rapide"}));
  EXPECT_EQ(r.traitements[2].prenom, "Zoé");
  EXPECT_TRUE(r.traitements[2].articles.empty());
}

TEST(RotationMedicaments, ObjetsNommesEtLeurCase) {
  ReserveRecente sans_nom;
  sans_nom.article.categorie = "medicaments";
  sans_nom.article.quantite = 30;
  sans_nom.groupe = {4, "medicaments", "boite-30"};
  ReserveRecente nommee = sans_nom;
  nommee.article.nom = "Doliprane";
  nommee.groupe.format = "";
  ReserveRecente blanc = sans_nom;
  blanc.article.nom = "  ";
  blanc.groupe.format = "tube";
  ReserveRecente eau = sans_nom;
  eau.article.categorie = "eau";
  const std::vector<ConsommationCase> journal{
      {4, "medicaments", "boite-30", 3, date(-2)}, {4, "medicaments", "boite-30", 6, date(-5)},
      {4, "medicaments", "", 1, "illisible"}};
  const ConsommationsParCase cases = consommations_par_case(journal, kAujourdhui);
  const auto objets = medicaments_des_objets(std::vector{sans_nom, nommee, blanc, eau},
                                             Territoire::France, kAujourdhui, cases);
  ASSERT_EQ(objets.size(), 3u);
  EXPECT_EQ(objets[0].article.nom,
            objets::libelle_catalogue(Territoire::France, "medicaments") + " (boite 30)");
  // The later row of one slot replaces the earlier.
  EXPECT_EQ(objets[0].consomme, 6);
  EXPECT_EQ(objets[0].premier_jour, kAujourdhui - 5);
  EXPECT_EQ(objets[1].article.nom, "Doliprane");
  EXPECT_EQ(objets[1].premier_jour, kAujourdhui);  // unreadable date: today
  EXPECT_EQ(objets[2].article.nom, "  ");
  EXPECT_EQ(objets[2].consomme, 0);

  const auto r = calculer_rotation_medicaments({}, {}, {}, objets, kAujourdhui);
  ASSERT_EQ(r.medicaments.size(), 3u);
  const Json j = Json::parse(ecrire_rotation_medicaments(r));
  // Undated: by folded name, the blank one first.
  const Json& premier = j["medicaments"][2];
  EXPECT_EQ(premier["inventaire"],
            (Json{{"habitation_id", 4}, {"genre", "medicaments"}, {"format", "boite-30"}}));
  EXPECT_EQ(premier["consomme"], 6.0);
  EXPECT_EQ(premier["jours_observes"], 6);
}

TEST(RotationMedicaments, ReponseEcriteDansLOrdre) {
  const auto r = calculer_rotation_medicaments({}, {}, {}, {}, kAujourdhui);
  const Json j = Json::parse(ecrire_rotation_medicaments(r));
  std::vector<std::string> cles;
  for (const auto& [cle, v] : j.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"aujourd_hui", "traitements", "medicaments",
                                            "source_reserve", "hypotheses"}));
  EXPECT_EQ(j["source_reserve"],
            Json::parse(R"({"document":"kavelo-preparation","libelle":"Kavelo, fiches de préparation","page":5,"article":null})"));
  ASSERT_EQ(j["hypotheses"].size(), 3u);
  EXPECT_EQ(j["hypotheses"][1]["cle"], "fenetre-medicaments");
}

// The answer is written straight to text: each article in the very bytes of
// its record's Json form, odd values included, and the rates as the Json
// library writes them.
TEST(RotationMedicaments, ReponseAuxOctetsDuJson) {
  ArticleStock abime = boite("lot \xE9t\xE9 \"A\"\t", 1e15, 3, 7);
  abime.litres_par_unite = 1e-5;
  abime.kcal_par_unite = std::nan("");
  abime.peremption_estimee = "2026-03-01";
  const std::vector<ArticleStock> articles{abime, boite("Paracétamol", 1.0 / 3.0, std::nullopt, 8)};
  const ConsommationsArticles sorties{{7, {1e-4, kAujourdhui - 29}}, {8, {1, kAujourdhui - 2}}};
  const std::vector<Membre> membres{membre("Zoé \"Z\"", "paracétamol le soir")};
  const RotationMedicaments r =
      calculer_rotation_medicaments(membres, articles, sorties, {}, kAujourdhui);
  const std::string texte = ecrire_rotation_medicaments(r);
  ASSERT_EQ(r.medicaments.size(), 2u);
  for (const LigneRotation& l : r.medicaments) {
    EXPECT_NE(texte.find("{\"article\":" + json_compact(Json(l.article)) + ","), std::string::npos)
        << l.article.nom;
  }
  EXPECT_NE(texte.find("\"par_jour\":" + json_compact(Json(1e-4 / 30))), std::string::npos);
  EXPECT_NE(texte.find("\"pour\":[" + json_compact(Json("Zoé \"Z\"")) + "]"), std::string::npos);
  const Json j = Json::parse(texte);
  EXPECT_EQ(j["traitements"][0]["articles"], Json::array({"Paracétamol"}));
}

// The rotation read from a real household: the journals over the window,
// the main place's medicine reserves and the territory's wording.
class RotationDuFoyer : public objets::test::FoyerObjets {
 protected:
  std::int64_t article(ArticleStock a) { return valeur(enregistrer_article_stock(base, a)); }
  void sortie(std::int64_t id, double quantite, int jours) {
    sql("INSERT INTO consommations (article_id, le, quantite) VALUES (" + std::to_string(id) +
        ", date('now', '-" + std::to_string(jours) + " days'), " + std::to_string(quantite) + ")");
  }
  Json rotation() {
    return Json::parse(
        ecrire_rotation_medicaments(valeur(rotation_du_foyer(base, aujourdhui_en_jours()))));
  }
};

TEST_F(RotationDuFoyer, SansMedicament) {
  Membre m;
  m.prenom = "Alix";
  m.categorie = "adulte";
  m.traitements = "Lévothyrox le matin";
  valeur(enregistrer_membre(base, m));
  const Json j = rotation();
  EXPECT_EQ(j["medicaments"], Json::array());
  EXPECT_EQ(j["traitements"], Json::parse(R"([{"prenom":"Alix","traitement":"Lévothyrox le matin","articles":[]}])"));
  EXPECT_EQ(j["aujourd_hui"], date_depuis_jours(aujourdhui_en_jours()));
  EXPECT_EQ(j["source_reserve"]["page"], 5);
  std::vector<std::string> cles;
  for (const Json& h : j["hypotheses"]) cles.push_back(h["cle"]);
  EXPECT_EQ(cles, (std::vector<std::string>{"rotation", "fenetre-medicaments", "alerte-peremption"}));
}

TEST_F(RotationDuFoyer, FenetreDesSortiesEtPutBack) {
  ArticleStock a;
  a.categorie = "medicaments";
  a.nom = "Ibuprofène";
  a.quantite = 20;
  const std::int64_t ancien = article(a);
  sortie(ancien, 5, 40);  // outside the window
  sortie(ancien, 3, 10);
  a.nom = "Aspirine";
  const std::int64_t remis = article(a);
  sortie(remis, 4, 2);
  sortie(remis, -1, 1);  // a put-back
  a.categorie = "nourriture";
  a.nom = "Riz";
  sortie(article(a), 9, 1);
  const Json j = rotation();
  ASSERT_EQ(j["medicaments"].size(), 2u);
  EXPECT_EQ(j["medicaments"][0]["article"]["nom"], "Aspirine");
  EXPECT_EQ(j["medicaments"][0]["consomme"], 3.0);
  EXPECT_EQ(j["medicaments"][0]["jours_observes"], 3);
  EXPECT_EQ(j["medicaments"][1]["consomme"], 3.0);
  EXPECT_EQ(j["medicaments"][1]["jours_observes"], 11);
}

TEST_F(RotationDuFoyer, ReservesDuLieuPrincipalEtTerritoire) {
  const std::int64_t maison = lieu();
  objets::Objet o = objet(maison, "medicaments", "cuisine");
  o.format = "paracetamol-enfant";
  o.quantite = 2;
  enregistrer(o);
  sql("INSERT INTO objets_consommations (habitation_id, genre, format, le, quantite) VALUES (" +
      std::to_string(maison) + ", 'medicaments', 'paracetamol-enfant', date('now', '-1 days'), 1)");
  sql("INSERT INTO reglages (cle, valeur) VALUES ('territoire', 'uk')");
  const Json j = rotation();
  ASSERT_EQ(j["medicaments"].size(), 1u);
  const Json& l = j["medicaments"][0];
  EXPECT_EQ(l["article"]["nom"],
            objets::libelle_catalogue(Territoire::RoyaumeUni, "medicaments") + " (paracetamol enfant)");
  EXPECT_EQ(l["consomme"], 1.0);
  EXPECT_EQ(l["jours_observes"], 2);
  EXPECT_EQ(l["inventaire"]["habitation_id"], maison);
  EXPECT_EQ(j["source_reserve"]["document"], "kavelo-preparedness-uk");
  EXPECT_EQ(j["hypotheses"][2]["unite"], "days");
}

}  // namespace
}  // namespace kavelo::moteur
