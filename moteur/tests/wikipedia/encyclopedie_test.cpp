#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <set>

#include "base/sql.hpp"
#include "dossier_temporaire.hpp"
#include "fabrique_zim.hpp"
#include "wikipedia/entrees.hpp"
#include "wikipedia/index_plein_texte.hpp"
#include "wikipedia/livres.hpp"
#include "wikipedia/titres.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::ArchiveEssai;

std::shared_ptr<ArchiveZim> ouvrir(const fs::path& chemin) {
  auto a = ouvrir_archive_zim(chemin);
  EXPECT_TRUE(a.has_value()) << (a ? "" : a.error().texte());
  return a ? *a : nullptr;
}

std::string page(std::string_view titre, std::string_view corps) {
  return "<html><head><title>" + std::string(titre) + "</title></head><body>" + std::string(corps) +
         "</body></html>";
}

TEST(ArticleWikipedia, RedirectionsEspacesEtTypes) {
  test::DossierTemporaire d;
  const fs::path z = test::fabriquer_zim(
      d.chemin(), "a.zim",
      {{"index.html", page("Accueil", "<p>Bienvenue</p>")},
       {"Eau.html", page("Eau", "<p>L'eau <a href=\"Feu.html\">feu</a></p><img src=\"I/goutte.png\" alt=\"g\">")},
       {"Feu.html", page("Feu", "<p>Le feu</p>")},
       {"EAU.html", test::page_redirection("Eau.html")},
       {"Boucle1.html", test::page_redirection("Boucle2.html")},
       {"Boucle2.html", test::page_redirection("Boucle1.html")},
       {"I/goutte.png", test::png_essai()}});
  auto a = ouvrir(z);
  ASSERT_TRUE(a);
  auto r = lire_article(*a, std::string("EAU.html"), "/schemes/wikipedia/a.zim/");
  ASSERT_TRUE(r.has_value()) << r.error().texte();
  EXPECT_EQ(r->chemin, "Eau.html");
  EXPECT_EQ(r->titre, "Eau");
  EXPECT_EQ(r->redirige_depuis, "EAU.html");
  EXPECT_NE(r->html.find("<a href=\"zim:Feu.html\">feu</a>"), std::string::npos) << r->html;
  EXPECT_NE(r->html.find("src=\"/schemes/wikipedia/a.zim/I/goutte.png\""), std::string::npos) << r->html;
  auto accueil = lire_article(*a, std::nullopt, "/b/");
  ASSERT_TRUE(accueil.has_value()) << accueil.error().texte();
  EXPECT_EQ(accueil->titre, "Accueil");
  EXPECT_EQ(accueil->redirige_depuis, std::nullopt);
  struct Cas {
    std::string chemin, attendu;
  };
  for (const Cas& c : {Cas{"Boucle1.html", "trop de redirections depuis « Boucle"},
                       Cas{"I/goutte.png", "« I/goutte.png » n'est pas un article (image/png)"},
                       Cas{"Rien.html", "article absent : Rien.html"}}) {
    auto e = lire_article(*a, c.chemin, "/b/");
    ASSERT_FALSE(e.has_value()) << c.chemin;
    EXPECT_TRUE(e.error().texte().starts_with(c.attendu)) << e.error().texte();
  }
}

TEST(ArticleWikipedia, ArchiveDeVersionSixZero) {
  test::DossierTemporaire d;
  ArchiveEssai a;
  a.majeure = 6;
  a.mineure = 0;
  const auto c = a.cluster_brut({"<p>France</p>", "<p>x</p>"});
  a.article("France", "France", c, 0, 0, 'A');
  a.article("Bizarre", "Bizarre", c, 1, 9, 'A');
  a.ecrire(d / "v60.zim");
  auto z = ouvrir(d / "v60.zim");
  ASSERT_TRUE(z);
  auto r = lire_article(*z, std::string("A/France"), "/b/");
  ASSERT_TRUE(r.has_value()) << r.error().texte();
  EXPECT_EQ(r->chemin, "A/France");
  auto absent = lire_article(*z, std::string("France"), "/b/");
  ASSERT_FALSE(absent.has_value());
  EXPECT_EQ(absent.error().texte(), "article absent : France");
  auto octet = lire_article(*z, std::string("A/Bizarre"), "/b/");
  ASSERT_FALSE(octet.has_value());
  EXPECT_EQ(octet.error().texte(), "« Bizarre » n'est pas un article (application/octet-stream)");
}

// The titles of `titres` (each an article, or "titre>cible" for a redirect).
std::shared_ptr<ArchiveZim> archive_titres(const test::DossierTemporaire& d, const std::vector<std::string>& titres) {
  ArchiveEssai a;
  const auto c = a.cluster_brut({"<p>x</p>"});
  for (const auto& t : titres) {
    const auto chevron = t.find('>');
    if (chevron == std::string::npos) {
      a.article(t, t, c, 0);
    } else {
      a.redirection(t.substr(0, chevron), t.substr(0, chevron), "C/" + t.substr(chevron + 1));
    }
  }
  a.ecrire(d / "titres.zim");
  return ouvrir(d / "titres.zim");
}

std::vector<std::string> titres_trouves(const ArchiveZim& a, std::string_view requete) {
  auto r = chercher_titres(a, requete);
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().texte());
  std::vector<std::string> t;
  if (r)
    for (const auto& h : *r) t.push_back(h.titre);
  return t;
}

TEST(TitresWikipedia, RechercheParDebutDeTitre) {
  test::DossierTemporaire d;
  using V = std::vector<std::string>;
  struct Cas {
    V archive;
    std::string requete;
    V attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {{"École", "ECOLE", "école", "Eau"}, "Ecole", {"ECOLE", "École", "école"}},
           {{"Straße", "Strasse", "Stras"}, "strasse", {"Strasse", "Straße"}},
           {{"La Tour", "La_Tour", "Lac"}, "la tour", {"La Tour", "La_Tour"}},
           {{"La Tour", "La_Tour", "Lac"}, "la_tour", {"La Tour", "La_Tour"}},
           {{"Škoda", "Skoda"}, "skoda", {"Skoda"}},
           {{"École", "eau", "Eau"}, "e", {"Eau", "eau", "École"}},
           {{"Paris", "PARIS>Paris"}, "paris", {"Paris"}},
           {{"Paris", "paris", "PARIS>Paris"}, "paris", {"Paris", "paris", "PARIS"}},
           {{"L’eau", "L'eau", "Lʼeau"}, "l'eau", {"L'eau", "Lʼeau", "L’eau"}},
           {{"Paris"}, "   ", {}},
       }) {
    auto a = archive_titres(d, c.archive);
    ASSERT_TRUE(a);
    EXPECT_EQ(titres_trouves(*a, c.requete), c.attendu) << c.requete;
  }
  V quarante;
  for (int i = 0; i < 40; ++i) quarante.push_back("Eau " + std::to_string(100 + i));
  auto a = archive_titres(d, quarante);
  EXPECT_EQ(titres_trouves(*a, "eau").size(), 30u);
  auto redirige = chercher_titres(*archive_titres(d, {"Paris", "Paris (ville)>Paris"}), "paris");
  ASSERT_TRUE(redirige.has_value());
  ASSERT_EQ(redirige->size(), 2u);
  EXPECT_EQ((*redirige)[1].redirige_vers, "Paris");
}

struct Evenement {
  std::uint64_t fait, total;
};

Resultat<EtatIndexArchive> indexer(const ArchiveZim& a, const fs::path& index, std::vector<Evenement>* evenements,
                                   const std::atomic<bool>* arret = nullptr) {
  SuiviIndexation suivi;
  suivi.arret = arret;
  suivi.progression = [&](std::uint64_t fait, std::uint64_t total) {
    if (evenements) evenements->push_back({fait, total});
  };
  return construire_index(a, index, suivi);
}

// One article per cluster, so that stops land between clusters.
ArchiveEssai archive_indexable() {
  ArchiveEssai a;
  const char* textes[] = {"L'eau potable est rare en été.", "Le feu de forêt menace.", "La terre tremble.",
                          "Eau et feu ensemble.", "Une crue de la rivière."};
  const char* titres[] = {"Eau", "Feu", "Terre", "Mélange", "Crue"};
  for (int i = 0; i < 5; ++i) {
    const auto c = a.cluster_zstd({"<p>" + std::string(textes[i]) + "</p><h2>Voir aussi</h2><p>annexefinale</p>"});
    a.article(titres[i], titres[i], c, 0);
  }
  const auto image = a.cluster_brut({test::png_essai()});
  a.article("image.png", "", image, 0, 1);
  return a;
}

TEST(IndexWikipedia, ConstructionRepriseEtReconstruction) {
  test::DossierTemporaire d;
  archive_indexable().ecrire(d / "i.zim");
  auto a = ouvrir(d / "i.zim");
  ASSERT_TRUE(a);
  const fs::path index = chemin_index_archive(d / "index", a->chemin);

  // Stopped after its first cluster: partial, then resumed.
  std::atomic<bool> arret{true};
  std::vector<Evenement> ev;
  auto partiel = indexer(*a, index, &ev, &arret);
  ASSERT_TRUE(partiel.has_value()) << partiel.error().texte();
  EXPECT_EQ(partiel->genre, EtatIndexArchive::Genre::Partiel);
  EXPECT_EQ(partiel->fait, 1u);
  EXPECT_EQ(lire_etat_index(index, *a).genre, EtatIndexArchive::Genre::Partiel);
  auto hits = chercher_texte_archive(*a, index, "feu");
  ASSERT_TRUE(hits.has_value()) << hits.error().texte();
  EXPECT_TRUE(hits->empty());  // only the first cluster (Eau) is committed

  ev.clear();
  auto complet = indexer(*a, index, &ev);
  ASSERT_TRUE(complet.has_value()) << complet.error().texte();
  EXPECT_EQ(complet->genre, EtatIndexArchive::Genre::Complet);
  EXPECT_EQ(complet->articles, 5u);
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.front().fait, 1u);  // starts at the rows already written
  EXPECT_EQ(ev.back().fait, 5u);
  {
    auto base = Base::ouvrir(index, false);
    ASSERT_TRUE(base.has_value());
    auto uuid = lire_valeur_etat(*base, "uuid");
    EXPECT_EQ(**uuid, "0102030405060708090a0b0c0d0e0f10/3");
    EXPECT_EQ(**lire_valeur_etat(*base, "termine"), "1");
    EXPECT_EQ(*compter_articles_index(*base), 5);
  }
  EXPECT_TRUE(chercher_texte_archive(*a, index, "annexefinale")->empty());

  // Already complete: no progress event.
  ev.clear();
  ASSERT_TRUE(indexer(*a, index, &ev).has_value());
  EXPECT_TRUE(ev.empty());

  // Another archive under the same name, an older format, or garbage: rebuilt.
  ArchiveEssai autre = archive_indexable();
  autre.uuid[0] = 0xEE;
  autre.ecrire(d / "i.zim");
  auto b = ouvrir(d / "i.zim");
  EXPECT_EQ(lire_etat_index(index, *b).genre, EtatIndexArchive::Genre::Absent);
  auto refus = chercher_texte_archive(*b, index, "feu");
  ASSERT_FALSE(refus.has_value());
  EXPECT_EQ(refus.error().texte(), "index plein texte absent: index d'une autre archive");
  ASSERT_EQ(indexer(*b, index, nullptr)->genre, EtatIndexArchive::Genre::Complet);
  {
    auto base = Base::ouvrir(index, false);
    ASSERT_TRUE(ecrire_etat_index(*base, "uuid", "ee02030405060708090a0b0c0d0e0f10/2").has_value());
  }
  EXPECT_EQ(lire_etat_index(index, *b).genre, EtatIndexArchive::Genre::Absent);
  ASSERT_EQ(indexer(*b, index, nullptr)->genre, EtatIndexArchive::Genre::Complet);
  test::ecrire(index, std::string(4096, 'g'));
  EXPECT_EQ(lire_etat_index(index, *b).genre, EtatIndexArchive::Genre::Absent);
  auto refaite = indexer(*b, index, nullptr);
  ASSERT_TRUE(refaite.has_value()) << refaite.error().texte();
  EXPECT_EQ(refaite->articles, 5u);
}

TEST(IndexWikipedia, BlobIlisibleArreteLaConstruction) {
  test::DossierTemporaire d;
  ArchiveEssai a = archive_indexable();
  // A third article in cluster 2 whose blob does not exist.
  a.article("Fantome", "Fantome", 2, 5);
  a.ecrire(d / "b.zim");
  auto z = ouvrir(d / "b.zim");
  const fs::path index = chemin_index_archive(d / "index", z->chemin);
  auto r = indexer(*z, index, nullptr);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().texte(), "blob 5 absent du cluster (1 blobs)");
  auto etat = lire_etat_index(index, *z);
  EXPECT_EQ(etat.genre, EtatIndexArchive::Genre::Partiel);
  EXPECT_EQ(etat.fait, 0u);  // the failed batch is rolled back whole
}

TEST(TexteWikipedia, ExtraitsDansLOrdreDesHits) {
  // Hits in no cluster order: each excerpt is that of its own article, in
  // the hits' order, and an error is that of the first hit that fails.
  test::DossierTemporaire d;
  ArchiveEssai a;
  for (int c = 0; c < 3; ++c) {
    a.cluster_zstd({"<p>Article " + std::to_string(2 * c) + " : l'eau.</p>",
                    "<p>Article " + std::to_string(2 * c + 1) + " : l'eau.</p>"});
    a.article("A" + std::to_string(2 * c), "", static_cast<std::uint32_t>(c), 0);
    a.article("A" + std::to_string(2 * c + 1), "", static_cast<std::uint32_t>(c), 1);
  }
  a.article("Fantome", "", 1, 5);
  a.ecrire(d / "o.zim");
  auto z = ouvrir(d / "o.zim");
  ASSERT_TRUE(z);
  auto hit = [&](const std::string& chemin) {
    auto e = trouver_entree_par_chemin(*z, chemin);
    EXPECT_TRUE(e && *e) << chemin;
    return ResultatPleinTexte{(e && *e) ? (*e)->index : 0u, chemin, chemin};
  };
  const ResultatPleinTexte hors{9'999, "Loin", "Loin"};
  struct Cas {
    const char* nom;
    std::vector<ResultatPleinTexte> hits;
    std::vector<std::string> extraits;  // empty: fails with `erreur`
    std::string erreur;
  };
  const Cas cas[] = {
      {"mêlés",
       {hit("A5"), hit("A0"), hit("A4"), hit("A3"), hit("A1")},
       {"Article 5 : l'eau.", "Article 0 : l'eau.", "Article 4 : l'eau.", "Article 3 : l'eau.", "Article 1 : l'eau."},
       ""},
      {"blob absent avant une entrée absente", {hit("A4"), hit("Fantome"), hit("A0"), hors}, {}, "blob 5 absent du cluster (2 blobs)"},
      {"entrée absente avant un blob absent", {hit("A4"), hors, hit("Fantome")}, {}, "entrée 9999 hors de l'archive"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto r = ajouter_extrait(c.hits, *z, "eau");
    if (c.extraits.empty()) {
      ASSERT_FALSE(r.has_value());
      EXPECT_EQ(r.error().texte(), c.erreur);
      continue;
    }
    ASSERT_TRUE(r.has_value()) << r.error().texte();
    ASSERT_EQ(r->size(), c.hits.size());
    for (std::size_t k = 0; k < r->size(); ++k) {
      EXPECT_EQ((*r)[k].chemin, c.hits[k].chemin);
      EXPECT_EQ((*r)[k].extrait, c.extraits[k]);
    }
  }
}

TEST(TexteWikipedia, RechercheEtRequetesSyntaxiques) {
  test::DossierTemporaire d;
  archive_indexable().ecrire(d / "r.zim");
  auto a = ouvrir(d / "r.zim");
  const fs::path index = chemin_index_archive(d / "index", a->chemin);
  auto manquant = chercher_texte_archive(*a, index, "a");
  ASSERT_FALSE(manquant.has_value());
  EXPECT_TRUE(manquant.error().texte().starts_with("index plein texte absent: ")) << manquant.error().texte();
  ASSERT_TRUE(indexer(*a, index, nullptr).has_value());
  auto titres = [&](std::string_view q) {
    auto r = chercher_texte_archive(*a, index, q);
    EXPECT_TRUE(r.has_value()) << q << ": " << (r ? "" : r.error().texte());
    std::set<std::string> t;
    if (r)
      for (const auto& h : *r) t.insert(h.titre);
    return t;
  };
  using S = std::set<std::string>;
  EXPECT_EQ(titres("l'été"), S{"Eau"});
  EXPECT_EQ(titres("a b c"), S{});
  EXPECT_EQ(titres("tremb"), S{"Terre"});
  EXPECT_EQ(titres("crue menace"), (S{"Crue", "Feu"}));
  EXPECT_EQ(titres("eau feu"), S{"Mélange"});
  struct Cas {
    std::string requete;
    S attendu;
  };
  for (const Cas& c : std::vector<Cas>{{"eau\" OR \"feu", {"Eau", "Feu", "Mélange"}},
                                       {"titre:eau", {"Eau", "Mélange"}},
                                       {"^eau", {"Eau", "Mélange"}},
                                       {"eau*", {"Eau", "Mélange"}},
                                       {"NEAR(eau feu)", {"Eau", "Feu", "Mélange"}},
                                       {"-eau", {"Eau", "Mélange"}},
                                       {"AND", {}},
                                       {"\"", {}},
                                       {"(", {}},
                                       {"eau OR", {"Eau", "Mélange"}}}) {
    EXPECT_EQ(titres(c.requete), c.attendu) << c.requete;
  }
}

TEST(TexteWikipedia, RangementCommeLaRequeteJointe) {
  // 60 articles in four groups of equal texts, so that many scores are
  // equal and more than 25 match: the hits, their order among equal scores
  // included, are those of one statement joining every match to its article.
  test::DossierTemporaire d;
  ArchiveEssai a;
  const char* textes[] = {"eau potable", "eau eau feu", "feu de forêt et eau", "crue"};
  std::vector<std::string> blobs;
  for (int i = 0; i < 60; ++i) blobs.push_back("<p>" + std::string(textes[(i * 7) % 4]) + "</p>");
  const auto c = a.cluster_zstd(blobs);
  for (int i = 0; i < 60; ++i) {
    const std::string nom = "Art" + std::to_string(100 + (i * 37) % 60);
    a.article(nom, i % 5 == 0 ? "Eau " + nom : nom, c, static_cast<std::uint32_t>(i));
  }
  a.ecrire(d / "t.zim");
  auto z = ouvrir(d / "t.zim");
  ASSERT_TRUE(z);
  const fs::path index = chemin_index_archive(d / "index", z->chemin);
  ASSERT_TRUE(indexer(*z, index, nullptr).has_value());
  auto base = Base::ouvrir(index, false);
  ASSERT_TRUE(base.has_value());
  auto joints = [&](const std::string& requete) {
    auto r = base->preparer("SELECT a.chemin FROM textes JOIN articles a ON a.id = textes.rowid "
                            "WHERE textes MATCH ?1 ORDER BY bm25(textes, 8.0, 1.0) LIMIT 25");
    r->lier(1, requete);
    std::vector<std::string> chemins;
    while (*r->pas()) chemins.push_back(r->texte(0));
    return chemins;
  };
  struct Cas {
    std::string texte, premiere_passe, seconde_passe;
  };
  for (const Cas& c : std::vector<Cas>{{"eau", "\"eau\"*", ""},
                                       {"feu", "\"feu\"*", ""},
                                       {"eau feu", "\"eau\" AND \"feu\"*", ""},
                                       {"crue potable", "\"crue\" AND \"potable\"*", "\"crue\" OR \"potable\""}}) {
    SCOPED_TRACE(c.texte);
    auto attendu = joints(c.premiere_passe);
    if (attendu.empty()) attendu = joints(c.seconde_passe);
    ASSERT_GE(attendu.size(), 10u);
    auto r = chercher_texte_archive(*z, index, c.texte);
    ASSERT_TRUE(r.has_value()) << r.error().texte();
    std::vector<std::string> chemins;
    for (const auto& h : *r) chemins.push_back(h.chemin);
    EXPECT_EQ(chemins, attendu);
  }
}

TEST(LivresWikipedia, ListeEtDescription) {
  test::DossierTemporaire d;
  fs::create_directories(d / "wikipedia");
  EXPECT_TRUE(lister_fichiers_zim(d / "rien").empty());
  for (const char* nom : {"b.zim", "A.zim", ".cache.zim", "notes.txt", "x.ZIM"}) test::ecrire(d / "wikipedia" / nom, "x");
  EXPECT_EQ(lister_fichiers_zim(d.chemin()), (std::vector<std::string>{"A.zim", "b.zim"}));

  ArchiveEssai a;
  a.mimes = {"text/html", "image/svg+xml"};
  const auto c = a.cluster_brut({"<p>x</p>"});
  a.article("P", "P", c, 0);
  a.ecrire(d / "wikipedia" / "svg.zim");
  auto z = ouvrir(d / "wikipedia" / "svg.zim");
  auto livre = decrire_livre(*z, d / "index", false);
  ASSERT_TRUE(livre.has_value());
  EXPECT_EQ((*livre)["titre"], "svg.zim");
  EXPECT_EQ((*livre)["images"], false);
  EXPECT_EQ((*livre)["articles"], 1);
  EXPECT_EQ((*livre)["index"]["etat"], "absent");
  EXPECT_EQ((*livre)["plein_texte_possible"], true);
  // Extended sparsely to the limit, and one byte beyond.
  for (auto [taille, possible] : {std::pair{TAILLE_MAX_PLEIN_TEXTE, true}, std::pair{TAILLE_MAX_PLEIN_TEXTE + 1, false}}) {
    ASSERT_EQ(::truncate((d / "wikipedia" / "svg.zim").c_str(), static_cast<off_t>(taille)), 0);
    auto grande = ouvrir(d / "wikipedia" / "svg.zim");
    EXPECT_EQ((*decrire_livre(*grande, d / "index", false))["plein_texte_possible"], possible);
  }
}

}  // namespace
}  // namespace kavelo::moteur
