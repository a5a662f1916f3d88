// The encyclopedia on a generated archive of 20,000 articles (2 to 6 KB,
// half French, half English, with headings, lists, tables, references and
// end matter), 2,000 redirects and 500 pictures, made once by zimwriterfs
// from a seeded generator and kept in the build folder. Measured: the index
// built from nothing (articles and MB of HTML per second, the index's size,
// the peak resident memory above its level before), title and full-text
// searches (p50, p99 on 200 queries each, the full-text time split between
// the index query and the excerpts), and a pass of the reader against libzim.

#include <benchmark/benchmark.h>
#include <zim/archive.h>
#include <zim/item.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fabrique_zim.hpp"
#include "memoire.hpp"
#include "mesure.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "base/sql.hpp"
#include "wikipedia/classement_textes.hpp"
#include "wikipedia/commandes_wikipedia.hpp"
#include "wikipedia/entrees.hpp"
#include "wikipedia/index_plein_texte.hpp"
#include "wikipedia/titres.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using Horloge = std::chrono::steady_clock;

constexpr int kArticles = 20'000;
constexpr int kRedirections = 2'000;
constexpr int kImages = 500;

struct Alea {
  std::uint64_t etat;
  std::uint64_t suivant() {
    etat = etat * 6364136223846793005ull + 1442695040888963407ull;
    return etat >> 33;
  }
  int entre(int a, int b) { return a + static_cast<int>(suivant() % static_cast<std::uint64_t>(b - a + 1)); }
};

const char* const kMotsFr[] = {"eau", "potable", "réserve", "crue", "été", "hiver", "forêt", "école", "santé",
                               "électricité", "route", "secours", "abri", "rivière", "tempête", "chaleur",
                               "froid", "famille", "voisin", "commune", "carte", "radio", "pile", "lampe"};
const char* const kMotsEn[] = {"water", "drinking", "supply", "flood", "summer", "winter", "forest", "school",
                               "health", "power", "road", "rescue", "shelter", "river", "storm", "heat",
                               "cold", "family", "neighbour", "county", "map", "radio", "battery", "lamp"};

std::string phrase(Alea& a, bool fr, int mots) {
  std::string s;
  for (int i = 0; i < mots; ++i) {
    if (i) s += ' ';
    s += fr ? kMotsFr[a.suivant() % 24] : kMotsEn[a.suivant() % 24];
  }
  return s;
}

std::string titre_article(int i) {
  Alea a{static_cast<std::uint64_t>(i) * 7919 + 1};
  const bool fr = i % 2 == 0;
  std::string t = fr ? kMotsFr[a.suivant() % 24] : kMotsEn[a.suivant() % 24];
  t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  return t + " " + phrase(a, fr, 1) + " " + std::to_string(i);
}

std::string article(int i) {
  Alea a{static_cast<std::uint64_t>(i) * 104729 + 7};
  const bool fr = i % 2 == 0;
  const int cible = a.entre(2000, 6000);
  std::string h = "<html><head><title>" + titre_article(i) + "</title></head><body><p>" + phrase(a, fr, 30) + ".</p>";
  while (static_cast<int>(h.size()) < cible - 600) {
    h += "<h2>" + phrase(a, fr, 2) + "</h2><p>" + phrase(a, fr, 40) + ".<sup class=\"reference\">[1]</sup></p>";
    h += "<ul><li>" + phrase(a, fr, 5) + "</li><li>" + phrase(a, fr, 6) + "</li></ul>";
    h += "<table><tr><th>" + phrase(a, fr, 1) + "</th><td>" + std::to_string(a.entre(1, 999)) + "</td></tr></table>";
    if (a.entre(0, 3) == 0) h += "<img src=\"I/image" + std::to_string(a.entre(0, kImages - 1)) + ".png\" alt=\"x\">";
    h += "<p><a href=\"Article_" + std::to_string(a.entre(0, kArticles - 1)) + ".html\">" + phrase(a, fr, 2) + "</a></p>";
  }
  h += fr ? "<h2>Voir aussi</h2>" : "<h2>See also</h2>";
  h += "<ul><li>" + phrase(a, fr, 4) + "</li></ul><h2>" + std::string(fr ? "Références" : "References") +
       "</h2><ol><li>" + phrase(a, fr, 8) + "</li></ol></body></html>";
  return h;
}

// The archive, made once and kept in the build folder.
fs::path archive_bench() {
  const fs::path dossier = fs::path(KAVELO_BUILD_DIR) / "bench-wikipedia";
  const fs::path zim = dossier / "wikipedia" / "bench.zim";
  if (fs::exists(zim)) return zim;
  const fs::path source = dossier / "source";
  fs::remove_all(source);
  fs::create_directories(source / "I");
  auto ecrire = [](const fs::path& p, const std::string& c) { std::ofstream(p, std::ios::binary) << c; };
  ecrire(source / "index.html", "<html><head><title>Accueil</title></head><body><p>Accueil</p></body></html>");
  ecrire(source / "illustration.png", test::png_essai());
  for (int i = 0; i < kArticles; ++i) ecrire(source / ("Article_" + std::to_string(i) + ".html"), article(i));
  for (int i = 0; i < kRedirections; ++i)
    ecrire(source / ("Redirection_" + std::to_string(i) + ".html"),
           test::page_redirection("Article_" + std::to_string((i * 37) % kArticles) + ".html"));
  std::string png = test::png_essai();
  for (int i = 0; i < kImages; ++i) {
    png[png.size() - 20] = static_cast<char>(i);  // distinct bytes; readers only serve them
    ecrire(source / "I" / ("image" + std::to_string(i) + ".png"), png);
  }
  fs::create_directories(zim.parent_path());
  const std::string commande = "zimwriterfs -j -w index.html -I illustration.png -l fra -t Banc -d Banc -c Banc -p Banc '" +
                               source.string() + "' '" + zim.string() + ".provisoire' >/dev/null 2>&1";
  if (std::system(commande.c_str()) != 0) return {};
  fs::rename(zim.string() + ".provisoire", zim);
  fs::remove_all(source);
  return zim;
}

using bench::memoire_mio;
using bench::remettre_pic;

// The encyclopedia's shared state registered as the set-up does, with the
// application handle that carries its events, for the length of one benchmark.
struct Encyclopedie {
  plateforme::Coquille coquille{app::generer_contexte_shell({}, "")};
  std::shared_ptr<app::EtatWikipedia> wikipedia;
  explicit Encyclopedie(const fs::path& zim) {
    const fs::path donnees = zim.parent_path().parent_path();
    wikipedia = std::make_shared<app::EtatWikipedia>(donnees, donnees);
    coquille.etats().enregistrer(wikipedia);
    coquille.etats().enregistrer_valeur(app::PoigneeApplication{&coquille});
    precedent = app::installer_registre_etats(&coquille.etats());
  }
  ~Encyclopedie() { app::installer_registre_etats(precedent); }
  plateforme::RegistreEtats* precedent = nullptr;

  // `indexer_wikipedia` as the page calls it, waiting for its answer.
  bool indexer(const std::string& fichier) {
    std::promise<app::Reponse> promesse;
    app::RequetePage r;
    r.nom = "indexer_wikipedia";
    r.corps = Json{{"fichier", fichier}};
    r.canal = app::CanalReponse([&](app::Reponse rep) { promesse.set_value(std::move(rep)); });
    app::indexer_wikipedia(std::move(r));
    const app::Reponse reponse = promesse.get_future().get();
    if (!reponse.succes) std::fprintf(stderr, "indexer_wikipedia : %s\n", std::get<std::string>(reponse.contenu).c_str());
    return reponse.succes;
  }
};

void IndexationDepuisRien(benchmark::State& etat) {
  const fs::path zim = archive_bench();
  if (zim.empty()) return etat.SkipWithError("zimwriterfs a échoué");
  Encyclopedie encyclopedie(zim);
  auto& wikipedia = encyclopedie.wikipedia;
  const fs::path index = wikipedia->dossier_index() / "wikipedia" / "bench.sqlite";
  for (auto _ : etat) {
    fs::remove(index);
    auto archive = app::ouvrir_archive_wikipedia(*wikipedia, "bench.zim");
    std::uint64_t octets_html = 0;
    const auto articles = moteur::lister_articles_html(**archive);
    for (const auto& a : *articles) {
      auto e = moteur::lire_entree(**archive, a.id);
      octets_html += moteur::octets_entree(**archive, *e)->size();
    }
    const double avant = memoire_mio("VmRSS:");
    remettre_pic();
    const auto debut = Horloge::now();
    const bool fait = encyclopedie.indexer("bench.zim");
    const double secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
    if (!fait) return etat.SkipWithError("indexer_wikipedia a échoué");
    etat.counters["articles_par_s"] = kArticles / secondes;
    etat.counters["Mo_html_par_s"] = static_cast<double>(octets_html) / 1e6 / secondes;
    etat.counters["index_Mo"] = static_cast<double>(fs::file_size(index)) / 1e6;
    etat.counters["pic_rss_au_dessus_Mio"] = memoire_mio("VmHWM:") - avant;
    etat.counters["secondes"] = secondes;
  }
}
BENCHMARK(IndexationDepuisRien)->Iterations(1)->Unit(benchmark::kSecond);

std::string changer_casse(std::string t, Alea& a) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z' && a.entre(0, 2) == 0) c = static_cast<char>(c - 'a' + 'A');
  return t;
}

void RechercheTitres(benchmark::State& etat) {
  const fs::path zim = archive_bench();
  Encyclopedie encyclopedie(zim);
  auto archive = *app::ouvrir_archive_wikipedia(*encyclopedie.wikipedia, "bench.zim");
  Alea a{42};
  std::vector<std::string> requetes;
  for (int i = 0; i < 200; ++i) {
    std::string t = titre_article(a.entre(0, kArticles - 1));
    // Accents removed or kept, case changed, 1 to 12 bytes kept.
    for (auto [accent, simple] : {std::pair{"é", "e"}, std::pair{"è", "e"}, std::pair{"ô", "o"}})
      if (a.entre(0, 1) && t.find(accent) != std::string::npos) t.replace(t.find(accent), 2, simple);
    t = changer_casse(t.substr(0, static_cast<std::size_t>(a.entre(1, 12))), a);
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0xC0) t.pop_back();
    requetes.push_back(t);
  }
  std::size_t i = 0;
  bench::mesurer(etat, [&] { return moteur::chercher_titres(*archive, requetes[i++ % requetes.size()]).has_value(); });
}
BENCHMARK(RechercheTitres)->Iterations(200)->Unit(benchmark::kMillisecond);

// 200 text queries of 1 to 3 words, some matching nothing, some one letter.
std::vector<std::string> requetes_plein_texte() {
  Alea a{7};
  std::vector<std::string> requetes;
  for (int i = 0; i < 200; ++i) {
    const int genre = a.entre(0, 9);
    if (genre == 0) {
      requetes.push_back(std::string(1, static_cast<char>('a' + a.entre(0, 25))));
    } else if (genre == 1) {
      requetes.push_back("zzqx" + std::to_string(i));
    } else {
      std::string q;
      for (int m = a.entre(1, 3); m > 0; --m) q += std::string(q.empty() ? "" : " ") + (a.entre(0, 1) ? kMotsFr : kMotsEn)[a.suivant() % 24];
      requetes.push_back(q);
    }
  }
  return requetes;
}

// The FTS5 queries of a search's two passes (every word, the last one as a
// prefix; then any word), for these queries of plain words.
std::vector<std::string> passes_plein_texte(const std::string& q) {
  std::vector<std::string> mots;
  for (std::size_t debut = 0; debut <= q.size();) {
    const std::size_t fin = std::min(q.find(' ', debut), q.size());
    if (fin - debut > 1) mots.push_back("\"" + q.substr(debut, fin - debut) + "\"");
    debut = fin + 1;
  }
  if (mots.empty()) return {};
  std::string tous, un;
  for (const auto& m : mots) {
    tous += (tous.empty() ? "" : " AND ") + m;
    un += (un.empty() ? "" : " OR ") + m;
  }
  return {tous + "*", un};
}

void RecherchePleinTexte(benchmark::State& etat) {
  const fs::path zim = archive_bench();
  Encyclopedie encyclopedie(zim);
  auto& wikipedia = encyclopedie.wikipedia;
  auto archive = *app::ouvrir_archive_wikipedia(*wikipedia, "bench.zim");
  const fs::path index = moteur::chemin_index_archive(wikipedia->dossier_index(), zim);
  if (moteur::lire_etat_index(index, *archive).genre != moteur::EtatIndexArchive::Genre::Complet)
    (void)encyclopedie.indexer("bench.zim");
  const std::vector<std::string> requetes = requetes_plein_texte();
  std::size_t i = 0;
  std::vector<std::pair<std::string, std::vector<moteur::TexteTrouve>>> trouves;
  bench::mesurer(etat, [&] {
    const std::string& q = requetes[i++ % requetes.size()];
    auto r = moteur::chercher_texte_archive(*archive, index, q);
    if (r) trouves.emplace_back(q, std::move(*r));
    return r.has_value();
  });
  // The excerpts' share, measured apart and outside the timed calls on the
  // same hits in the same order, so that the cache goes through the same states.
  double extraits_ms = 0;
  int appels = 0;
  for (const auto& [q, trouve] : trouves) {
    if (trouve.empty()) continue;
    std::vector<moteur::ResultatPleinTexte> hits;
    for (const auto& h : trouve) {
      auto e = moteur::trouver_entree_par_chemin(*archive, h.chemin);
      if (e && *e) hits.push_back({(*e)->index, h.chemin, h.titre});
    }
    const auto debut = Horloge::now();
    (void)moteur::ajouter_extrait(hits, *archive, q);
    extraits_ms += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
    ++appels;
  }
  etat.counters["extraits_moyenne_ms"] = appels ? extraits_ms / appels : 0;
  // The hits against FTS5's own bm25 ranking in one joined statement, the
  // pass with every word first, then the one with any.
  auto base = moteur::Base::ouvrir(index, false);
  auto joints = base->preparer("SELECT a.chemin FROM textes JOIN articles a ON a.id = textes.rowid "
                               "WHERE textes MATCH ?1 ORDER BY bm25(textes, 8.0, 1.0) LIMIT 25");
  int ecarts = 0;
  for (const auto& [q, trouve] : trouves) {
    std::vector<std::string> attendus;
    for (const std::string& requete : passes_plein_texte(q)) {
      if (!attendus.empty()) break;
      joints->reinitialiser().lier(1, requete);
      while (*joints->pas()) attendus.push_back(joints->texte(0));
    }
    std::vector<std::string> chemins;
    for (const auto& h : trouve) chemins.push_back(h.chemin);
    ecarts += chemins != attendus;
  }
  etat.counters["ecarts_classement_bm25"] = ecarts;
  if (ecarts) etat.SkipWithError("le classement diffère de bm25");
}
BENCHMARK(RecherchePleinTexte)->Iterations(200)->Unit(benchmark::kMillisecond);

// The index query alone, both passes as a search runs them: FTS5's bm25 in
// SQL, then the ranking the search uses, on the same queries back to back.
template <bool kBm25Sql>
void ClassementPleinTexte(benchmark::State& etat) {
  const fs::path zim = archive_bench();
  Encyclopedie encyclopedie(zim);
  auto archive = *app::ouvrir_archive_wikipedia(*encyclopedie.wikipedia, "bench.zim");
  const fs::path index = moteur::chemin_index_archive(encyclopedie.wikipedia->dossier_index(), zim);
  if (moteur::lire_etat_index(index, *archive).genre != moteur::EtatIndexArchive::Genre::Complet)
    (void)encyclopedie.indexer("bench.zim");
  auto base = moteur::Base::ouvrir(index, false);
  auto sql = base->preparer("SELECT rowid FROM textes WHERE textes MATCH ?1 ORDER BY bm25(textes, 8.0, 1.0) LIMIT 25");
  const std::vector<std::string> requetes = requetes_plein_texte();
  std::size_t i = 0;
  bench::mesurer(etat, [&] {
    const auto passes = passes_plein_texte(requetes[i++ % requetes.size()]);
    for (std::size_t p = 0; p < passes.size(); ++p) {
      std::size_t trouves = 0;
      if constexpr (kBm25Sql) {
        sql->reinitialiser().lier(1, passes[p]);
        while (*sql->pas()) ++trouves;
      } else {
        const auto jonction = p == 1 || passes[0].find(" AND ") == std::string::npos
                                  ? moteur::JonctionPhrases::Union
                                  : moteur::JonctionPhrases::Intersection;
        auto ids = moteur::meilleurs_textes(*base, passes[p], jonction, 25);
        if (!ids) return false;
        trouves = ids->size();
      }
      if (trouves) break;
    }
    return true;
  });
}
BENCHMARK(ClassementPleinTexte<true>)->Name("ClassementPleinTexte/bm25_sql")->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassementPleinTexte<false>)->Name("ClassementPleinTexte/classement")->Iterations(200)->Unit(benchmark::kMillisecond);

void LecteurContreLibzim(benchmark::State& etat) {
  const fs::path zim = archive_bench();
  for (auto _ : etat) {
    auto a = moteur::ouvrir_archive_zim(zim);
    zim::Archive ref(zim.string());
    std::int64_t ecarts = 0, entrees = 0;
    for (std::uint32_t i = 0; i < (*a)->nombre_entrees; ++i) {
      auto e = moteur::lire_entree(**a, i);
      if (!e || e->espace != 'C') continue;
      ++entrees;
      zim::Entry r = ref.getEntryByPath(e->chemin);
      if (r.getTitle() != e->titre || r.isRedirect() != (e->genre == moteur::GenreEntree::Redirection)) {
        ++ecarts;
        continue;
      }
      if (r.isRedirect()) {
        if (r.getRedirectEntry().getIndex() != e->cible) ++ecarts;
        continue;
      }
      zim::Item item = r.getItem();
      auto octets = moteur::lire_blob(**a, e->cluster, e->blob);
      if (!octets || *octets != std::string(item.getData()) || moteur::type_mime(**a, *e) != item.getMimetype()) ++ecarts;
    }
    etat.counters["entrees"] = static_cast<double>(entrees);
    etat.counters["ecarts"] = static_cast<double>(ecarts);
    if (ecarts) etat.SkipWithError("le lecteur diffère de libzim");
  }
}
BENCHMARK(LecteurContreLibzim)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
