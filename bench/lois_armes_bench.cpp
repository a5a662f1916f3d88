// The law texts and the weapons review. Cold loads of a generated United
// States set of the full size (52 texts, about 2.6 MB, 783 sheets, 1,631
// articles; fixture names that cannot pass for law) and of a 135 KB United
// Kingdom set; then 1,000 questions of 5 to 40 words answered from the United
// Kingdom set, and the weapons review over 200 weapon and ammunition articles
// among 5,000 stock articles and 20 places.
// Goals: a cold United States load well under 1 s; answers under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "armes/regles_armes.hpp"
#include "base_essai.hpp"
#include "lois/lois_uk.hpp"
#include "lois/lois_us.hpp"
#include "mesure.hpp"
#include "territoire/tables_territoire.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

constexpr std::string_view kResume =
    "A test summary of a test provision, long enough to pass the length check of a sheet.";

// `lignes` lines of wording: about 1.6 KB per provision in the full United
// States set, 1.8 KB in the United Kingdom's.
std::string article_essai(int n, std::string_view url, int lignes) {
  std::string texte = "[[fiches.articles]]\nreference = \"Test Act 2000, s " + std::to_string(n) +
                      "\"\nnumero = \"" + std::to_string(n) + "\"\nurl = \"" + std::string(url) +
                      std::to_string(n) + "\"\nversion = \"2020-01-01\"\nverifie_le = \"2026-01-01\"\n"
                      "texte = '''\n";
  for (int i = 0; i < lignes; ++i) texte += "(" + std::to_string(i) + ") Placeholder test wording of a test provision, nothing more.\n";
  return texte + "'''\n";
}

// 52 texts, 783 sheets and 1,631 articles: the federal text holds its 13
// themes, each state 15 (the first five 16); every sheet cites 2 articles,
// the first 65 cite 3.
std::vector<std::string> textes_us() {
  std::vector<std::string> textes;
  int fiches = 0, articles = 0;
  const auto etats = etats_americains();
  for (std::size_t t = 0; t <= etats.size(); ++t) {
    const bool federal = t == 0;
    const auto themes = federal ? themes_federaux_us() : themes_etats_us();
    const std::size_t nombre = federal ? themes.size() : 15 + (t <= 5 ? 1 : 0);
    std::string x = federal ? std::string("juridiction = \"US\"\nnom = \"United States\"\n")
                            : "juridiction = \"" + std::string(etats[t - 1].code) + "\"\nnom = \"" +
                                  std::string(etats[t - 1].nom) + "\"\n";
    // "armes" is a domain of both the federal and the state themes.
    x += "[agences.armes]\nnom = \"Test agency\"\nurl = \"https://test.example.org\"\n";
    for (std::size_t i = 0; i < nombre && i < themes.size(); ++i) {
      ++fiches;
      x += "[[fiches]]\ntheme = \"" + std::string(themes[i].cle) + "\"\nstatut = \"permis\"\nresume = \"" +
           std::string(kResume) + "\"\n";
      const int n = fiches <= 65 ? 3 : 2;
      for (int a = 0; a < n; ++a) x += article_essai(++articles, "https://code.example.gov/", 21);
    }
    textes.push_back(std::move(x));
  }
  return textes;
}

std::vector<TexteLoi> table(const std::vector<std::string>& textes, const std::vector<std::string>& noms) {
  std::vector<TexteLoi> t;
  for (std::size_t i = 0; i < textes.size(); ++i) t.push_back({noms[i], textes[i]});
  return t;
}

void BM_ChargementLoisUs(benchmark::State& etat) {
  const auto textes = textes_us();
  std::vector<std::string> noms = {"federal"};
  for (const auto& e : etats_americains()) noms.emplace_back(e.code);
  std::size_t octets = 0;
  for (const auto& t : textes) octets += t.size();
  const auto t = table(textes, noms);
  bench::mesurer(etat, [&] { return construire_lois_us(t).size() == 52; });
  etat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_ChargementLoisUs)->Iterations(5)->Unit(benchmark::kMillisecond);

std::vector<std::string> textes_uk() {
  std::vector<std::string> textes;
  const char* codes[][2] = {{"UK", "United Kingdom"}, {"EAW", "England and Wales"}, {"ENG", "England"},
                            {"WLS", "Wales"},         {"SCT", "Scotland"},          {"NIR", "Northern Ireland"}};
  int articles = 0;
  for (const auto& [code, nom] : codes) {
    std::string x = "juridiction = \"" + std::string(code) + "\"\nnom = \"" + nom + "\"\n";
    const auto themes = themes_loi_uk(code);
    // An agency under the domain of the text's first theme ("radio" for the UK).
    const std::string_view premier = themes.front().cle;
    x += "[agences." + std::string(premier.substr(0, premier.find('_'))) +
         "]\nnom = \"Test agency\"\nurl = \"https://test.example.org\"\n";
    for (std::size_t i = 0; i < themes.size() && i < 15; ++i) {
      x += "[[fiches]]\ntheme = \"" + std::string(themes[i].cle) + "\"\nstatut = \"variable\"\nresume = \"" +
           std::string(kResume) + "\"\n";
      x += article_essai(++articles, "https://www.legislation.gov.uk/test/", 22);
    }
    textes.push_back(std::move(x));
  }
  return textes;
}

void BM_ChargementLoisUk(benchmark::State& etat) {
  const auto textes = textes_uk();
  const auto t = table(textes, {"uk", "EAW", "ENG", "WLS", "SCT", "NIR"});
  std::size_t octets = 0;
  for (const auto& x : textes) octets += x.size();
  bench::mesurer(etat, [&] { return construire_lois_uk(t).size() == 6; });
  etat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_ChargementLoisUk)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ReponsesLoiUk(benchmark::State& etat) {
  const auto textes = textes_uk();
  const LoisUk lois = construire_lois_uk(table(textes, {"uk", "EAW", "ENG", "WLS", "SCT", "NIR"}));
  const char* mots[] = {"can",   "i",       "carry", "a",      "knife", "in",     "my",   "grab",
                        "bag",   "fishing", "river", "permit", "lora",  "radio",  "wild", "camping",
                        "the",   "garden",  "fire",  "picking", "mushrooms", "deer", "public", "snare"};
  std::vector<std::string> questions;
  for (int q = 0; q < 1000; ++q) {
    std::string x;
    for (int i = 0; i < 5 + q % 36; ++i) x += std::string(mots[(q * 7 + i * 3) % 24]) + " ";
    questions.push_back(x + "?");
  }
  std::size_t i = 0;
  bench::mesurer(etat, [&] {
    (void)repondre_loi_uk(lois, questions[i++ % questions.size()], "ENG", "2026-12-01");
    return true;
  });
}
BENCHMARK(BM_ReponsesLoiUk)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_ListerArmesStock(benchmark::State& etat) {
  bench::BaseDEssai essai;
  if (!essai.pret()) return etat.SkipWithError("base d'essai");
  Base& b = *essai.base();
  (void)b.executer("BEGIN");
  for (int i = 0; i < 5000; ++i) {
    const bool arme = i % 25 == 0, munition = i % 25 == 1;
    const std::string categorie = arme ? "armes" : munition ? "munitions" : "nourriture";
    (void)b.executer("INSERT INTO stock_articles (id, categorie, nom, quantite, unite) VALUES (" +
                     std::to_string(i + 1) + ", '" + categorie + "', 'Article " + std::to_string(i) +
                     "', " + std::to_string(i % 9) + ", '" + (munition ? "cartouche" : "u") + "')");
    if (arme || munition) {
      (void)b.executer("INSERT INTO stock_armes (article_id, classement, conservation) VALUES (" +
                       std::to_string(i + 1) + ", '" + (i % 2 ? "B" : "C") + "', '" +
                       (arme ? "coffre" : "avec-armes") + "')");
    }
  }
  for (int l = 0; l < 20; ++l) {
    (void)b.executer("INSERT INTO habitations (nom, role, pieces) VALUES ('Lieu " + std::to_string(l) +
                     "', 'secondaire', '[{\"niveau\":0,\"usage\":\"cave\",\"uid\":\"c\",\"equipements\":[]}]')");
  }
  (void)b.executer("COMMIT");
  bench::mesurer(etat, [&] { return lister_armes_stock(b).has_value(); });
}
BENCHMARK(BM_ListerArmesStock)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
