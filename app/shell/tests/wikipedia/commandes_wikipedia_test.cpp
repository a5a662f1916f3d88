#include "wikipedia/commandes_wikipedia.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <mutex>

#include "application_essai.hpp"
#include "fabrique_zim.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::ArchiveEssai;

struct Encyclopedie : ::testing::Test {
  test::Application app;
  fs::path dossier = app.donnees / "wikipedia";
  std::mutex verrou;
  std::vector<Json> evenements;

  void SetUp() override {
    app.preparer();
    app.coquille.evenements().observer([this](std::string_view nom, const std::string& donnee) {
      if (nom != "wikipedia-indexation") return;
      std::lock_guard v(verrou);
      evenements.push_back(Json::parse(donnee));
    });
  }
  EtatWikipedia& etat() { return app.coquille.etats().etat<EtatWikipedia>(); }
  Json json(std::string nom, Json corps) { return Json::parse(app.texte(std::move(nom), std::move(corps))); }
  std::vector<Json> pris() {
    std::lock_guard v(verrou);
    return std::exchange(evenements, {});
  }
};

ArchiveEssai archive_images() {
  ArchiveEssai a;
  a.mimes = {"text/html", "image/png", "image/svg+xml", "Text/HTML", "text/html; charset=utf-8",
             "application/javascript", "text/javascript"};
  const auto c = a.cluster_brut({"<p>Article</p>", kavelo::test::png_essai(), "<svg><script>x</script></svg>", "js"});
  a.article("Article", "Article", c, 0, 0);
  a.article("I/carte.png", "", c, 1, 1);
  a.article("I/dessin.svg", "", c, 2, 2);
  a.article("Majuscules", "", c, 0, 3);
  a.article("Jeu", "", c, 0, 4);
  a.article("script.js", "", c, 3, 5);
  a.article("vieux.js", "", c, 3, 6);
  a.article("inconnu", "", c, 3, 9);
  a.article("été à.png", "", c, 1, 1);
  a.redirection("vers-image", "", "C/I/carte.png");
  for (int i = 0; i < 16; ++i) a.redirection("r" + std::to_string(i), "", i == 15 ? "C/I/carte.png" : "C/r" + std::to_string(i + 1));
  return a;
}

TEST_F(Encyclopedie, ListeDesLivres) {
  EXPECT_EQ(app.texte("livres_wikipedia", Json::object()), "[]");
  fs::create_directories(dossier);
  ArchiveEssai a;
  const auto c = a.cluster_brut({"<p>x</p>"});
  a.article("P", "P", c, 0);
  for (const char* nom : {"b.zim", "A.zim", ".cache.zim", "x.ZIM"}) a.ecrire(dossier / nom);
  kavelo::test::ecrire(dossier / "notes.txt", "x");
  ArchiveEssai mauvaise = a;
  mauvaise.magique = 1;
  mauvaise.ecrire(dossier / "c.zim");
  Json livres = json("livres_wikipedia", Json::object());
  ASSERT_EQ(livres.size(), 2u);
  EXPECT_EQ(livres[0]["fichier"], "A.zim");
  EXPECT_EQ(livres[1]["fichier"], "b.zim");
  EXPECT_EQ(livres[0]["titre"], "A.zim");
  fs::remove(dossier / "b.zim");
  EXPECT_EQ(json("livres_wikipedia", Json::object()).size(), 1u);
  std::lock_guard v(etat().verrou_archives);
  EXPECT_EQ(etat().archives.count("b.zim"), 0u);
}

TEST_F(Encyclopedie, NomsRefusesAvantToutAccesAuDisque) {
  for (const char* nom : {"../x.zim", "sub\\x.zim", "a/b.zim", "absente.zim"}) {
    auto r = ouvrir_archive_wikipedia(etat(), nom);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().texte(), std::string("archive Wikipédia absente : ") + nom);
  }
}

TEST_F(Encyclopedie, IndexationEtEvenements) {
  fs::create_directories(dossier);
  ArchiveEssai a;
  for (int i = 0; i < 3; ++i) {
    const auto c = a.cluster_zstd({"<p>texte " + std::to_string(i) + " eau</p>"});
    a.article("P" + std::to_string(i), "Page " + std::to_string(i), c, 0);
  }
  a.ecrire(dossier / "i.zim");
  EXPECT_EQ(app.texte("indexer_wikipedia", {{"fichier", "i.zim"}}), "null");
  auto ev = pris();
  ASSERT_GE(ev.size(), 3u);
  EXPECT_EQ(ev.front(), Json::parse(R"({"fichier":"i.zim","fait":0,"total":3,"termine":false,"erreur":null})"));
  EXPECT_EQ(ev.back(), Json::parse(R"({"fichier":"i.zim","fait":3,"total":3,"termine":true,"erreur":null})"));
  Json livres = json("livres_wikipedia", Json::object());
  EXPECT_EQ(livres[0]["index"]["etat"], "complet");
  EXPECT_EQ(livres[0]["index"]["articles"], 3);
  EXPECT_EQ(livres[0]["index"]["octets"], fs::file_size(app.donnees / "index" / "wikipedia" / "i.sqlite"));

  EXPECT_EQ(app.texte("indexer_wikipedia", {{"fichier", "i.zim"}}), "null");
  ev = pris();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["termine"], true);
  EXPECT_EQ(ev[0]["fait"], 3);

  Json textes = json("chercher_texte_wikipedia", {{"fichier", "i.zim"}, {"texte", "eau"}});
  EXPECT_EQ(textes.size(), 3u);
  Json titres = json("chercher_titres_wikipedia", {{"fichier", "i.zim"}, {"texte", "page 1"}});
  ASSERT_EQ(titres.size(), 1u);
  EXPECT_EQ(titres[0], Json::parse(R"({"chemin":"P1","titre":"Page 1","redirige_vers":null})"));

  // One run at a time, across archives; the stop command alone does nothing visible.
  {
    std::lock_guard v(etat().verrou_indexation);
    etat().indexation = "autre.zim";
  }
  EXPECT_EQ(app.texte("indexer_wikipedia", {{"fichier", "i.zim"}}), "REJET: une indexation est déjà en cours");
  EXPECT_TRUE(pris().empty());
  {
    std::lock_guard v(etat().verrou_indexation);
    etat().indexation.reset();
  }
  EXPECT_EQ(app.texte("arreter_indexation_wikipedia", Json::object()), "null");
}

TEST_F(Encyclopedie, ArchiveTropGrandeOuSupprimeePendantLIndexation) {
  fs::create_directories(dossier);
  ArchiveEssai a;
  for (int i = 0; i < 3; ++i) {
    const auto c = a.cluster_zstd({"<p>x</p>"});
    a.article("P" + std::to_string(i), "", c, 0);
  }
  a.ecrire(dossier / "g.zim");
  ASSERT_EQ(::truncate((dossier / "g.zim").c_str(), 3'000'000'001), 0);
  EXPECT_EQ(app.texte("indexer_wikipedia", {{"fichier", "g.zim"}}),
            "REJET: archive trop grande pour l'index plein texte : recherche par titre seulement");
  EXPECT_TRUE(pris().empty());

  a.ecrire(dossier / "s.zim");
  // Removed as soon as the run has started.
  app.coquille.evenements().observer([&](std::string_view nom, const std::string&) {
    if (nom == "wikipedia-indexation") fs::remove(dossier / "s.zim");
  });
  EXPECT_EQ(app.texte("indexer_wikipedia", {{"fichier", "s.zim"}}), "REJET: archive Wikipédia absente : s.zim");
  auto ev = pris();
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.back()["erreur"], "archive Wikipédia absente : s.zim");
  std::lock_guard v(etat().verrou_indexation);
  EXPECT_FALSE(etat().indexation.has_value());
}

TEST_F(Encyclopedie, SchemaWikipedia) {
  fs::create_directories(dossier);
  archive_images().ecrire(dossier / "mon livre.zim");
  auto reponse = [&](std::string_view chemin) { return reponse_wikipedia(etat(), chemin); };
  auto r = reponse("/mon%20livre.zim/I/carte.png");
  ASSERT_EQ(r.statut, 200);
  EXPECT_EQ(r.entetes, (plateforme::Entetes{{"Content-Type", "image/png"},
                                            {"Cache-Control", "max-age=86400"},
                                            {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'"},
                                            {"Access-Control-Allow-Origin", "*"},
                                            {"X-Content-Type-Options", "nosniff"}}));
  const std::string png = kavelo::test::png_essai();
  EXPECT_EQ(std::get<plateforme::Octets>(r.corps), plateforme::Octets(png.begin(), png.end()));
  struct Cas {
    std::string chemin;
    int statut;
    std::string type;
  };
  for (const Cas& c : std::vector<Cas>{{"mon%20livre.zim/I/dessin.svg", 200, "image/svg+xml"},
                                       {"mon%20livre.zim/vers-image", 200, "image/png"},
                                       {"mon%20livre.zim/r1", 200, "image/png"},
                                       {"mon%20livre.zim/%C3%A9t%C3%A9%20%C3%A0.png", 200, "image/png"},
                                       {"mon%20livre.zim/inconnu", 200, "application/octet-stream"},
                                       {"mon%20livre.zim/Article", 404, ""},
                                       {"mon%20livre.zim/Majuscules", 404, ""},
                                       {"mon%20livre.zim/Jeu", 404, ""},
                                       {"mon%20livre.zim/script.js", 404, ""},
                                       {"mon%20livre.zim/vieux.js", 404, ""},
                                       {"mon%20livre.zim/r0", 404, ""},
                                       {"mon%20livre.zim", 404, ""},
                                       {"..%2F..%2Ffoyer%2Fx.zim/x", 404, ""},
                                       {"mon%20livre.zim/absent", 404, ""}}) {
    auto rep = reponse(c.chemin);
    EXPECT_EQ(rep.statut, c.statut) << c.chemin;
    if (c.statut == 200) {
      EXPECT_EQ(rep.entetes[0].second, c.type) << c.chemin;
    } else {
      EXPECT_EQ(rep.entetes, (plateforme::Entetes{{"Access-Control-Allow-Origin", "*"}})) << c.chemin;
      EXPECT_TRUE(std::get<plateforme::Octets>(rep.corps).empty());
    }
  }
}

TEST_F(Encyclopedie, ArticleEtSaBaseDeLiens) {
  fs::create_directories(dossier);
  ArchiveEssai a;
  const auto c = a.cluster_brut({"<p><img src=\"I/carte.png\"></p>"});
  a.article("Eau", "Eau", c, 0);
  a.ecrire(dossier / "é t.zim");
  Json article = json("article_wikipedia", {{"fichier", "é t.zim"}, {"chemin", "Eau"}});
  EXPECT_EQ(article["html"], "<p><img src=\"wikipedia://localhost/%C3%A9%20t.zim/I/carte.png\"></p>");
  EXPECT_EQ(article["redirige_depuis"], nullptr);
}

}  // namespace
}  // namespace kavelo::app
