#include "potager/plantes_toxiques.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_reference.hpp"

namespace kavelo::moteur {
namespace {

using test_reference::aplatir;
using test_reference::Champs;
using test_reference::premier_ecart;

// The four answers as shipped, under the names the reference table uses.
Champs champs_livres() {
  Champs champs;
  aplatir((*fiche_plantes_toxiques(Territoire::France).value()), "FR", champs);
  aplatir((*fiche_plantes_toxiques(Territoire::EtatsUnis).value()), "US", champs);
  aplatir((*fiche_plantes_toxiques(Territoire::RoyaumeUni).value()), "GB", champs);
  aplatir((*catalogue_potager_uk().value()), "catalogue_uk", champs);
  return champs;
}

// Every source names its document, label and page, and no article.
void sources_completes(const Json& j) {
  if (j.is_object()) {
    if (j.contains("document")) {
      EXPECT_FALSE(j["document"].get<std::string>().empty());
      EXPECT_FALSE(j["libelle"].get<std::string>().empty());
      EXPECT_TRUE(j["page"].is_number_integer());
      EXPECT_TRUE(j.contains("article") && j["article"].is_null());
    }
    for (const auto& [k, v] : j.items()) sources_completes(v);
  } else if (j.is_array()) {
    for (const Json& v : j) sources_completes(v);
  }
}

TEST(PlantesToxiques, ParTerritoire) {
  const struct {
    Territoire territoire;
    std::size_t urgence, consignes, confusions, listes;
    bool message;
  } cas[] = {{Territoire::France, 4, 6, 9, 3, false},
             {Territoire::EtatsUnis, 1, 0, 0, 0, true},
             {Territoire::RoyaumeUni, 6, 1, 0, 0, true}};
  for (const auto& c : cas) {
    const Json& f = (*fiche_plantes_toxiques(c.territoire).value());
    std::vector<std::string> cles;
    for (const auto& [k, v] : f.items()) cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<std::string>{"titre", "avertissement", "urgence", "consignes",
                                              "confusions", "listes", "message"}));
    EXPECT_EQ(f["urgence"].size(), c.urgence);
    EXPECT_EQ(f["consignes"].size(), c.consignes);
    EXPECT_TRUE(f["confusions"].is_array());
    EXPECT_EQ(f["confusions"].size(), c.confusions);
    EXPECT_EQ(f["listes"].size(), c.listes);
    EXPECT_EQ(f["message"].is_string(), c.message);
    sources_completes(f);
  }
  const Json& fr = (*fiche_plantes_toxiques(Territoire::France).value());
  std::vector<std::size_t> plantes;
  for (const Json& l : fr["listes"]) plantes.push_back(l["plantes"].size());
  EXPECT_EQ(plantes, (std::vector<std::size_t>{19, 10, 6}));
  EXPECT_EQ(fr["titre"], "Plantes toxiques et confusions dangereuses");
  EXPECT_EQ(fr["urgence"][0]["citation"]["texte"],
            "En cas d'ingestion, appeler un centre antipoison ou le 15 ou le 112.");
  EXPECT_EQ(fr["confusions"][0]["citations"].size(), 3u);
  EXPECT_EQ(fr["confusions"][8]["toxiques"], "Amanite phalloïde et autres amanites");
  EXPECT_EQ(fr["listes"][0]["plantes"][18]["scientifique"],
            "Thevetia peruviana (Pers.) K. Schum., 1895");
  EXPECT_EQ(fr["listes"][2]["source"]["page"], 6);
  EXPECT_EQ((*fiche_plantes_toxiques(Territoire::EtatsUnis)
                  .value())["urgence"][0]["citation"]["source"]["page"],
            29);
  EXPECT_EQ((*fiche_plantes_toxiques(Territoire::RoyaumeUni)
                  .value())["consignes"][0]["citation"]["texte"],
            "certain plants and mushrooms");
}

// Every text, source, page and quoted excerpt, word for word and in order.
TEST(PlantesToxiques, ConformesALaTableDeReference) {
  const Champs reference =
      test_reference::lire_table_reference("potager/table_reference/plantes_toxiques.tsv");
  ASSERT_FALSE(reference.empty());
  const auto ecart = premier_ecart(reference, champs_livres());
  EXPECT_FALSE(ecart.has_value()) << *ecart;
}

// The comparison itself finds a one-character change, a page changed or
// written as text, a dropped article, moved members and added entries, and
// names the field.
TEST(PlantesToxiques, LaComparaisonNommeLePremierEcart) {
  const Champs reference =
      test_reference::lire_table_reference("potager/table_reference/plantes_toxiques.tsv");
  const struct {
    const char* nom;
    void (*alterer)(Json&);
    const char* attendu;
  } cas[] = {
      {"apostrophe",
       [](Json& j) {
         j["FR"]["urgence"][2]["citation"]["texte"] =
             "il est utile de noter les heures du ou des derniers repas, l'heure de survenue des "
             "premiers signes et de conserver les restes de la cueillette pour identification.";
       },
       "FR/urgence/2/citation/texte: expected"},
      {"page", [](Json& j) { j["FR"]["listes"][1]["source"]["page"] = 6; },
       "FR/listes/1/source/page: expected 5, shipped 6"},
      {"page en texte", [](Json& j) { j["GB"]["urgence"][0]["citation"]["source"]["page"] = "1"; },
       "GB/urgence/0/citation/source/page: expected 1, shipped \"1\""},
      {"article", [](Json& j) { j["US"]["urgence"][0]["citation"]["source"].erase("article"); },
       "expected US/urgence/0/citation/source/article, shipped US/urgence/0/citation/texte"},
      {"membres permutes",
       [](Json& j) {
         Json& c = j["FR"]["confusions"][0];
         Json autre = Json::object();
         for (const char* cle : {"toxiques", "recherchee", "danger", "differences", "citations"})
           autre[cle] = c[cle];
         c = autre;
       },
       "expected FR/confusions/0/recherchee, shipped FR/confusions/0/toxiques"},
      {"entree en plus",
       [](Json& j) {
         j["catalogue_uk"]["apres_inondation"].push_back(j["catalogue_uk"]["apres_inondation"][0]);
       },
       "field not in the reference table: catalogue_uk/apres_inondation/4/texte"},
      {"liste vide remplie",
       [](Json& j) {
         j["US"]["listes"].push_back(Json::object({{"titre", "x"}}));
       },
       "expected US/listes, shipped US/listes/0/titre"},
  };
  for (const auto& c : cas) {
    Json j = Json::object();
    j["FR"] = (*fiche_plantes_toxiques(Territoire::France).value());
    j["US"] = (*fiche_plantes_toxiques(Territoire::EtatsUnis).value());
    j["GB"] = (*fiche_plantes_toxiques(Territoire::RoyaumeUni).value());
    j["catalogue_uk"] = (*catalogue_potager_uk().value());
    c.alterer(j);
    Champs livres;
    for (const auto& [cle, v] : j.items()) aplatir(v, cle, livres);
    const auto ecart = premier_ecart(reference, livres);
    ASSERT_TRUE(ecart.has_value()) << c.nom;
    EXPECT_NE(ecart->find(c.attendu), std::string::npos) << c.nom << ": " << *ecart;
  }
}

TEST(PlantesToxiques, CatalogueRoyaumeUni) {
  const Json& c = (*catalogue_potager_uk().value());
  std::vector<std::string> cles;
  for (const auto& [k, v] : c.items()) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<std::string>{"message_calendrier", "message_surface",
                                            "apres_inondation"}));
  ASSERT_EQ(c["apres_inondation"].size(), 4u);
  EXPECT_EQ(c["apres_inondation"][0]["texte"],
            "Throw away any home-grown produce that has been in contact with flood water.");
  EXPECT_EQ(c["apres_inondation"][0]["citation"]["source"]["document"], "fsa-food-emergencies");
  EXPECT_TRUE(c["message_surface"].get<std::string>().starts_with(
      "Kavelo does not estimate a growing area for the United Kingdom"));
  sources_completes(c);
}

}  // namespace
}  // namespace kavelo::moteur
