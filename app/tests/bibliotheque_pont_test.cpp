// The library's reading commands through the bridge, on a common index and a
// personal index the test writes through the engine's writers: listing,
// search, reading by page, article and neighbourhood, the personal passages
// only while the vault is open, and the status of what is installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "bibliotheque/index_documents.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;

const std::string kCode = "phare-de-sein-29";

Cle32 cle_du_coffre(const fs::path& donnees) {
  const auto octets = test::lire_octets(donnees / "coffre.cle");
  EXPECT_EQ(octets.size(), 32u);
  Cle32 cle;
  std::copy_n(octets.begin(), std::min<std::size_t>(32, octets.size()), cle.data());
  return cle;
}

struct Ids {
  std::int64_t eau_premier = 0;
  std::int64_t perso = 0;
};

Ids ecrire_index(const fs::path& donnees, const Cle32& cle) {
  Ids ids;
  auto base = moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees));
  EXPECT_TRUE(base);
  const auto doc = [&](moteur::DocumentIndex d) { EXPECT_TRUE(moteur::ecrire_document_index(*base, d)); };
  const auto passage = [&](std::string d, std::optional<std::int64_t> page, std::optional<std::string> repere,
                           std::string texte) {
    auto id = moteur::ecrire_passage_index(
        *base, {.document_id = std::move(d), .page = page, .repere = std::move(repere), .texte = std::move(texte)});
    EXPECT_TRUE(id);
    return id.value_or(0);
  };
  doc({.id = "guide-eau", .titre = "Guide de l'eau", .annee = 2019, .langue = "fr", .domaine = "eau"});
  doc({.id = "code-civil", .titre = "Code civil", .editeur = "Légifrance", .langue = "fr", .domaine = "loi"});
  doc({.id = "vide", .titre = "Sans passage", .domaine = "eau"});
  doc({.id = "sans-domaine", .titre = "Zéro domaine"});
  doc({.id = "water", .titre = "Water guide", .annee = 2020, .langue = "en", .domaine = "eau"});
  ids.eau_premier = passage("guide-eau", 3, std::nullopt, "Une réserve d'eau de trois jours par personne.");
  passage("guide-eau", 4, std::nullopt, "Renouveler la réserve réserve réserve chaque année.");
  passage("guide-eau", 5, std::nullopt, "Filtrer puis bouillir.");
  passage("code-civil", std::nullopt, "art. 12, al. 1", "Article douze.");
  passage("code-civil", std::nullopt, "art. 120, al. 1", "Article cent vingt.");
  passage("guide-eau", 6, std::nullopt, "Stocker au frais.");
  passage("guide-eau", 7, std::nullopt, "Dernier passage.");
  passage("water", 1, std::nullopt, "Store water reserve for three days.");
  auto perso = moteur::ouvrir_index_personnel(donnees, cle);
  EXPECT_TRUE(perso);
  EXPECT_TRUE(moteur::ecrire_document_index(*perso, {.id = "perso-citerne", .titre = "Ma citerne", .domaine = "eau"}));
  ids.perso = moteur::ecrire_passage_index(*perso, {.document_id = "perso-citerne", .texte = "Citerne de réserve."})
                  .value_or(0);
  return ids;
}

Json appel(PontFoyer& pont, const std::string& nom, const Json& corps) {
  return Json::parse(pont.appeler(nom, corps.dump()));
}

std::vector<std::int64_t> ids_de(const Json& passages) {
  std::vector<std::int64_t> ids;
  for (const Json& p : passages) ids.push_back(p["id"]);
  return ids;
}

TEST(PontBibliotheque, FreshRootHasNoLibrary) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const std::pair<const char*, const char*> appels[] = {
      {"documents", "{}"},
      {"lire_source", R"({"document":"x","page":1})"},
      {"lire_suite", R"({"document":"x","passage":1})"},
      {"rechercher_bibliotheque", R"({"texte":"eau"})"},
  };
  for (const auto& [nom, corps] : appels) EXPECT_EQ(pont.essayer(nom, corps).first, 400) << nom;
  EXPECT_FALSE(fs::exists(racine.chemin() / "donnees" / "index" / "tembra.sqlite"));
  const Json s = appel(pont, "statut", Json::object());
  std::vector<std::string> cles;
  for (const auto& [k, v] : s.items()) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<std::string>{"chemins", "assistant", "fonds_de_carte", "itineraires", "relief",
                                            "dictee", "micro"}));
  cles.clear();
  for (const auto& [k, v] : s["assistant"].items()) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<std::string>{"actif", "modele", "index_present", "modele_recherche", "wikipedia",
                                            "palier", "palier_auto", "memoire_octets"}));
  EXPECT_EQ(s["assistant"]["actif"], false);
  EXPECT_EQ(s["assistant"]["palier"], "extraits-seuls");
  EXPECT_TRUE(s["assistant"]["modele"].is_null());
  EXPECT_EQ(s["assistant"]["index_present"], false);
  EXPECT_EQ(s["assistant"]["modele_recherche"], false);
  EXPECT_EQ(s["fonds_de_carte"], Json::array());
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontBibliotheque, StatusFollowsTheInstalledFiles) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine.chemin() / "donnees";
  fs::create_directories(donnees / "modeles");
  fs::create_directories(donnees / "carte" / "tuiles");
  test::ecrire(donnees / "modeles" / "bge-m3-Q8_0.gguf", "x");
  test::ecrire(donnees / "modeles" / "Qwen3.5-9B-Q4_K_M.gguf", "petit modèle");
  test::ecrire(donnees / "carte" / "tuiles" / "france.pmtiles", "x");
  test::ecrire(donnees / "carte" / "tuiles" / "._france.pmtiles", "x");
  test::ecrire(donnees / "carte" / "tuiles" / "notes.txt", "x");
  ASSERT_TRUE(moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees)));
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json s = appel(pont, "statut", Json::object());
  const Json& a = s["assistant"];
  EXPECT_EQ(a["index_present"], true);
  EXPECT_EQ(a["modele_recherche"], true);
  EXPECT_EQ(a["wikipedia"], false);
  EXPECT_EQ(s["fonds_de_carte"], Json::array({"france.pmtiles"}));
  EXPECT_TRUE(fs::equivalent(s["chemins"]["donnees"].get<std::string>(), donnees));
  // The tier follows the machine's memory; the model is the candidate present.
  EXPECT_EQ(a["palier"], a["palier_auto"] == "extraits-seuls" ? Json("extraits-seuls") : a["palier_auto"]);
  EXPECT_EQ(a["modele"], a["palier"] == "extraits-seuls" ? Json(nullptr) : Json("Qwen3.5-9B-Q4_K_M"));
  EXPECT_TRUE(a["memoire_octets"].is_number_unsigned());
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontBibliotheque, ReadingCommandsOnBothIndexes) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine.chemin() / "donnees";
  std::optional<PontFoyer> pont;
  pont.emplace(racine.chemin());
  ASSERT_TRUE(pont->pret());
  const Ids ids = ecrire_index(donnees, cle_du_coffre(donnees));
  const auto empreinte = test::lire(moteur::chemin_index_commun(donnees));

  const Json docs = appel(*pont, "documents", Json::object());
  ASSERT_EQ(docs.size(), 6u) << docs.dump();
  EXPECT_EQ(docs[0]["id"], "sans-domaine");  // a missing domain first
  EXPECT_EQ(docs[0]["domaine"], "");
  EXPECT_EQ(docs[1]["id"], "guide-eau");  // then "eau", by title
  EXPECT_EQ(docs[2]["id"], "perso-citerne");
  EXPECT_EQ(docs[3]["id"], "vide");
  EXPECT_EQ(docs[3]["passages"], 0);
  EXPECT_EQ(docs[4]["id"], "water");
  EXPECT_EQ(docs[5]["id"], "code-civil");
  EXPECT_EQ(docs[1].dump(),
            R"({"id":"guide-eau","titre":"Guide de l'eau","editeur":"","annee":2019,"langue":"fr","domaine":"eau","passages":5})");
  EXPECT_TRUE(docs[0]["annee"].is_null());

  const Json trouves = appel(*pont, "rechercher_bibliotheque", {{"texte", "reserve"}});
  ASSERT_GE(trouves.size(), 3u) << trouves.dump();
  EXPECT_EQ(trouves[0]["reference"], "Guide de l'eau (2019), p. 4");  // three times the word: best bm25
  EXPECT_EQ(trouves[0].dump().find("score"), std::string::npos);
  std::vector<std::string> references;
  for (const Json& p : trouves) references.push_back(p["reference"]);
  EXPECT_NE(std::ranges::find(references, "Guide de l'eau (2019), p. 3"), references.end());
  EXPECT_EQ(std::ranges::count(ids_de(trouves), ids.perso), 1);
  const Json un = appel(*pont, "rechercher_bibliotheque", {{"texte", "reserve"}, {"document", "guide-eau"}});
  EXPECT_EQ(un.size(), 2u);
  EXPECT_EQ(un[1].dump(), Json({{"id", ids.eau_premier},
                                {"document_id", "guide-eau"},
                                {"reference", "Guide de l'eau (2019), p. 3"},
                                {"page", 3},
                                {"langue", "fr"},
                                {"texte", "Une réserve d'eau de trois jours par personne."}})
                              .dump());
  EXPECT_EQ(appel(*pont, "rechercher_bibliotheque", {{"texte", "reserve"}, {"document", nullptr}}).size(),
            trouves.size());
  EXPECT_EQ(appel(*pont, "rechercher_bibliotheque", {{"texte", "comment faire ?"}}), Json::array());
  EXPECT_EQ(appel(*pont, "rechercher_bibliotheque", {{"texte", "reserve"}, {"document", "inconnu"}}), Json::array());

  const Json article = appel(*pont, "lire_source", {{"document", "code-civil"}, {"article", "12"}});
  ASSERT_EQ(article.size(), 1u);
  EXPECT_EQ(article[0]["reference"], "Code civil, art. 12, al. 1");
  EXPECT_TRUE(article[0]["page"].is_null());
  EXPECT_EQ(appel(*pont, "lire_source", {{"document", "code-civil"}, {"page", 3}, {"article", "120"}})[0]["texte"],
            "Article cent vingt.");
  EXPECT_EQ(appel(*pont, "lire_source", {{"document", "guide-eau"}, {"page", 5}})[0]["texte"], "Filtrer puis bouillir.");
  EXPECT_EQ(appel(*pont, "lire_source", {{"document", "guide-eau"}, {"page", 99}}), Json::array());
  for (const Json& corps : {Json{{"document", "guide-eau"}}, Json{{"document", "guide-eau"}, {"page", nullptr}, {"article", nullptr}}})
    EXPECT_EQ(pont->essayer("lire_source", corps.dump()), std::make_pair(400, Json("Indiquez une page ou un article.").dump()));
  EXPECT_EQ(pont->essayer("lire_source", R"({"document":"guide-eau","page":2.5})").first, 400);

  const Json suite = appel(*pont, "lire_suite", {{"document", "guide-eau"}, {"passage", ids.eau_premier}});
  // The first passage and the three that follow it in this document; the law
  // articles in between belong to another one.
  ASSERT_EQ(suite.size(), 3u) << suite.dump();
  EXPECT_EQ(ids_de(suite), (std::vector<std::int64_t>{ids.eau_premier, ids.eau_premier + 1, ids.eau_premier + 2}));
  EXPECT_EQ(test::lire(moteur::chemin_index_commun(donnees)), empreinte);

  // A lock code, then a new run: the vault is locked and the personal index stays out.
  ASSERT_EQ(pont->essayer("definir_code_verrou", Json{{"actuel", nullptr}, {"nouveau", kCode}}.dump()).first, 200);
  ASSERT_EQ(pont->arreter(), 0);
  pont.reset();
  pont.emplace(racine.chemin());
  ASSERT_TRUE(pont->pret());
  EXPECT_EQ(appel(*pont, "documents", Json::object()).size(), 5u);
  EXPECT_EQ(std::ranges::count(ids_de(appel(*pont, "rechercher_bibliotheque", {{"texte", "citerne reserve"}})), ids.perso),
            0);
  ASSERT_EQ(pont->essayer("deverrouiller", Json{{"code", kCode}}.dump()).first, 200);
  EXPECT_EQ(appel(*pont, "documents", Json::object()).size(), 6u);
  EXPECT_EQ(appel(*pont, "rechercher_bibliotheque", {{"texte", "citerne"}})[0]["id"], ids.perso);
  EXPECT_EQ(pont->arreter(), 0);
}

}  // namespace
}  // namespace kavelo
