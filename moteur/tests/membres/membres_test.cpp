#include "membres/membres.hpp"

#include <gtest/gtest.h>

#include "foyer_essai.hpp"
#include "lecture_record.hpp"
#include "membres/photos_membres.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class Membres : public FoyerEssai {};

TEST_F(Membres, SavesThenUpdatesTheSameRowAndListsByIdWithTheAvatarsFigure) {
  EXPECT_TRUE(valeur(lister_membres(base)).empty());

  Membre aline;
  aline.prenom = "Aline";
  aline.categorie = "adulte";
  aline.annee_naissance = 1980;
  aline.poids_kg = 62.5;
  aline.traitements = "insuline";
  aline.sac_verifie_le = "2020-01-01";  // not the save's to write
  aline.femme = true;                   // worked out, never stored
  const std::int64_t id = valeur(enregistrer_membre(base, aline));
  const std::int64_t leo = ajouter_membre("Léo", "enfant", annee() - 7);
  EXPECT_GT(leo, id);

  aline.id = id;
  aline.notes = "clé chez la voisine";
  EXPECT_EQ(valeur(enregistrer_membre(base, aline)), id);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM membres"), 2);

  sql("INSERT INTO membres_avatars (membre_id, modele, origine) VALUES (" + std::to_string(id) +
      ", 'grand-mere', 'olive')");
  const auto membres = valeur(lister_membres(base));
  ASSERT_EQ(membres.size(), 2u);
  EXPECT_EQ(membres[0].id, id);
  EXPECT_EQ(membres[0].notes, "clé chez la voisine");
  EXPECT_EQ(membres[0].traitements, "insuline");
  EXPECT_EQ(membres[0].sac_verifie_le, std::nullopt);
  EXPECT_TRUE(membres[0].femme);
  EXPECT_EQ(membres[1].id, leo);
  EXPECT_FALSE(membres[1].femme);

  EXPECT_EQ(json_compact(Json(membres[0])),
            R"({"id":)" + std::to_string(id) +
                R"(,"prenom":"Aline","categorie":"adulte","annee_naissance":1980,"poids_kg":62.5,)"
                R"("traitements":"insuline","allergies":"","notes":"clé chez la voisine",)"
                R"("sac_verifie_le":null,"femme":true})");
}

TEST(AvatarFeminin, OnlyTheFiveFemaleModels) {
  for (const auto& [modele, femme] :
       std::vector<std::pair<std::string, bool>>{{"femme", true},
                                                 {"ainee", true},
                                                 {"femme-b", true},
                                                 {"adulte-b", true},
                                                 {"grand-mere", true},
                                                 {"aine", false},
                                                 {"femme-olive", false},
                                                 {"Femme", false},
                                                 {"", false}}) {
    EXPECT_EQ(avatar_feminin(modele), femme) << modele;
  }
}

TEST_F(Membres, CategoryFollowsTheBirthYear) {
  struct Cas {
    std::string categorie;
    std::optional<std::int64_t> age;  // none: no birth year
    std::string stockee;
  };
  const std::vector<Cas> cas = {
      {"enfant", 2, "bebe"},
      {"enfant", 0, "bebe"},
      {"bebe", 4, "enfant"},
      {"enfant", 18, "adulte"},
      {"bebe", 18, "adulte"},
      {"enfant", 17, "enfant"},
      {"adulte", 1, "adulte"},
      {"adulte", 0, "adulte"},
      {"animal", 0, "animal"},
      {"animal", 40, "animal"},
      {"enfant", std::nullopt, "enfant"},
      {"bebe", -1, "bebe"},
  };
  for (const auto& c : cas) {
    Membre m;
    m.prenom = "x";
    m.categorie = c.categorie;
    if (c.age) m.annee_naissance = annee() - *c.age;
    const std::int64_t id = valeur(enregistrer_membre(base, m));
    EXPECT_EQ(liste(base, "SELECT categorie FROM membres WHERE id = " + std::to_string(id)),
              std::vector<std::string>{c.stockee})
        << c.categorie << " " << c.age.value_or(-99);
  }
  // A birth year before 1901 is no usable year.
  EXPECT_EQ(categorie_alignee("enfant", 1900, 2025), "enfant");
  EXPECT_EQ(categorie_alignee("bebe", 2026, 2025), "bebe");
}

TEST_F(Membres, UnknownKindAndUnknownIdAreRefusedWithoutWriting) {
  Membre chat;
  chat.prenom = "Minou";
  chat.categorie = "chat";
  EXPECT_FALSE(enregistrer_membre(base, chat));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM membres"), 0);

  Membre fantome;
  fantome.id = 99;
  fantome.prenom = "Personne";
  fantome.categorie = "adulte";
  auto r = enregistrer_membre(base, fantome);
  ASSERT_FALSE(r);
  EXPECT_EQ(refus_de(r.error()).francais, "membre introuvable : 99");
  EXPECT_EQ(refus_de(r.error()).anglais, "household member not found: 99");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM membres"), 0);
}

TEST_F(Membres, SavingAgainKeepsTheBagColumns) {
  const std::int64_t porteur = ajouter_membre("Aline");
  const std::int64_t id = ajouter_membre("Léo", "enfant", annee() - 4);
  sql("UPDATE membres SET sac_verifie_le = '2024-05-01', porte_par = " + std::to_string(porteur) +
      ", sac_litres = 20, sac_leger_litres = 10 WHERE id = " + std::to_string(id));
  Membre m;
  m.id = id;
  m.prenom = "Léon";
  m.categorie = "enfant";
  m.sac_verifie_le = "1999-01-01";
  ASSERT_EQ(valeur(enregistrer_membre(base, m)), id);
  EXPECT_EQ(liste(base,
                  "SELECT prenom || '|' || sac_verifie_le || '|' || porte_par || '|' || sac_litres "
                  "|| '|' || "
                  "sac_leger_litres FROM membres WHERE id = " +
                      std::to_string(id)),
            std::vector<std::string>{"Léon|2024-05-01|" + std::to_string(porteur) + "|20.0|10.0"});
}

TEST_F(Membres, DeletingAMemberRemovesWhatHangsOnItAndKeepsTheSecureDeleteSetting) {
  const std::int64_t aline = ajouter_membre("Aline");
  const std::int64_t bebe = ajouter_membre("Zoé", "bebe", annee());
  const auto a = std::to_string(aline);
  sql("UPDATE membres SET porte_par = " + a + " WHERE id = " + std::to_string(bebe));
  sql("INSERT INTO membres_photos (membre_id, photo) VALUES (" + a + ", x'FFD8FF00')");
  sql("INSERT INTO membres_avatars (membre_id, modele, origine) VALUES (" + a +
      ", 'femme', 'olive')");
  sql("INSERT INTO sac_articles (membre_id, nom) VALUES (" + a + ", 'Sifflet')");
  sql("INSERT INTO papiers (membre_id, genre, intitule) VALUES (" + a +
      ", 'identite', 'Passeport')");
  sql("INSERT INTO papiers_images (papier_id, rang, image, miniature) VALUES (last_insert_rowid(), "
      "1, x'00', x'00')");
  sql("INSERT INTO plan_roles (tache, membre_id) VALUES ('eau', " + a + ")");
  sql("INSERT INTO plan_etablissements (nom, membre_id) VALUES ('École', " + a + ")");
  sql("PRAGMA secure_delete = OFF");

  ASSERT_TRUE(supprimer_membre(base, aline));
  for (const char* table : {"membres_photos", "membres_avatars", "sac_articles", "papiers",
                            "papiers_images", "plan_roles"}) {
    EXPECT_EQ(compter(base, std::string("SELECT count(*) FROM ") + table), 0) << table;
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM plan_etablissements WHERE membre_id IS NULL"), 1);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM membres WHERE porte_par IS NULL"), 1);
  EXPECT_EQ(compter(base, "PRAGMA secure_delete"), 0);

  EXPECT_TRUE(supprimer_membre(base, 12345));
}

TEST_F(Membres, DeclaredNeedsKeepTheKnownOrderOnce) {
  EXPECT_TRUE(valeur(besoins_particuliers_foyer(base)).empty());
  const std::vector<std::pair<std::string, std::vector<std::string>>> cas = {
      {"sans-voiture,aines,aines", {"aines", "sans-voiture"}},
      {" sante-electrique,mobilite-reduite", {"mobilite-reduite"}},
      {"", {}},
      {"inconnu,,aines", {"aines"}},
  };
  for (const auto& [texte, attendu] : cas) {
    auto ecrit =
        base.preparer("INSERT OR REPLACE INTO reglages (cle, valeur) VALUES ('besoins', ?1)");
    ASSERT_TRUE(ecrit && ecrit->lier(1, texte).executer());
    EXPECT_EQ(valeur(besoins_particuliers_foyer(base)), attendu) << texte;
  }
}

TEST(MembreJson, ReadsTheRecordStrictlyAndWritesNonFiniteWeightsAsNull) {
  auto tableau =
      lire_record<Membre>(Json::parse(R"([null,"Aline","adulte",1980,62,"","","",null])"));
  ASSERT_TRUE(tableau) << tableau.error().texte();
  EXPECT_EQ(tableau->poids_kg, 62.0);
  EXPECT_FALSE(tableau->femme);

  const std::vector<std::pair<std::string, std::string>> refus = {
      {R"({"prenom":"A","categorie":"adulte","allergies":"","notes":""})",
       "missing field `traitements`"},
      {R"({"categorie":"adulte"})", "missing field `prenom`"},
      {R"({"prenom":"A","categorie":"adulte","traitements":"","allergies":"","notes":"","femme":null})",
       "invalid type: null, expected a boolean"},
      {R"([null,"A","adulte"])", "invalid length 3, expected struct Membre with 10 elements"},
      {R"({"id":1.0,"prenom":"A","categorie":"adulte","traitements":"","allergies":"","notes":""})",
       "invalid type: floating point `1.0`, expected i64"},
  };
  for (const auto& [json, texte] : refus) {
    auto r = lire_record<Membre>(Json::parse(json));
    ASSERT_FALSE(r) << json;
    EXPECT_EQ(r.error().texte(), texte);
  }

  Membre m;
  m.id = 3;
  m.prenom = "A";
  m.categorie = "adulte";
  m.poids_kg = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Json(m)["poids_kg"], nullptr);
}

}  // namespace
}  // namespace kavelo::moteur
