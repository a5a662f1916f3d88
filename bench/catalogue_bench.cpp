// The object catalogue's built-once tables and its recognition of typed
// names. A first build is timed in a fresh child process, where nothing has
// been built yet (goal: 50 ms); then recognition over 10,000 typed names, the
// go-bag lists' names and variants of them (goal: 20 µs a name).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "casse_unicode.hpp"
#include "objets/articles.hpp"
#include "objets/catalogue_genres.hpp"
#include "objets/libelles.hpp"
#include "sacs/catalogue_sac_donnees.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

// Runs `premier_appel` in a forked child and gives its duration in seconds;
// a negative value when the child failed.
template <class F>
double duree_dans_un_enfant(F premier_appel) {
  int tube[2];
  if (::pipe(tube) != 0) return -1;
  const pid_t enfant = ::fork();
  if (enfant < 0) return -1;
  if (enfant == 0) {
    ::close(tube[0]);
    const auto debut = std::chrono::steady_clock::now();
    premier_appel();
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const bool ecrit = ::write(tube[1], &secondes, sizeof secondes) == sizeof secondes;
    ::_exit(ecrit ? 0 : 1);
  }
  ::close(tube[1]);
  double secondes = -1;
  if (::read(tube[0], &secondes, sizeof secondes) != sizeof secondes) secondes = -1;
  ::close(tube[0]);
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 ? secondes : -1;
}

template <class F>
void premiere_construction(benchmark::State& etat, F premier_appel) {
  for (auto _ : etat) {
    const double secondes = duree_dans_un_enfant(premier_appel);
    if (secondes < 0) return etat.SkipWithError("le processus enfant a échoué");
    etat.SetIterationTime(secondes);
  }
}

// The three territories' label maps, built by the first label asked of each.
void PremiereConstructionDesLibelles(benchmark::State& etat) {
  premiere_construction(etat, [] {
    for (const Territoire t : {Territoire::France, Territoire::EtatsUnis, Territoire::RoyaumeUni})
      benchmark::DoNotOptimize(objets::libelle_catalogue(t, "lampe-torche"));
  });
}
BENCHMARK(PremiereConstructionDesLibelles)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The article dictionary (and the label maps it reads), built by the first
// article recognised.
void PremiereConstructionDuDictionnaire(benchmark::State& etat) {
  premiere_construction(etat, [] {
    benchmark::DoNotOptimize(objets::reconnaitre_article("Boîte de thon (1/5, 160 g)"));
  });
}
BENCHMARK(PremiereConstructionDuDictionnaire)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The go-bag lists' names, then variants as people type them (case, a
// quantity, a brand-free detail), up to 10,000.
const std::vector<std::string>& noms_saisis() {
  static const std::vector<std::string> noms = [] {
    std::set<std::string> sources;
    for (const donnees_sac::ListesTerritoire& l : donnees_sac::listes) {
      for (const auto liste :
           {l.adulte_leger, l.adulte_complet, l.adolescent_leger, l.adolescent_complet,
            l.enfant_leger, l.enfant_complet, l.petit_enfant, l.petit_enfant_leger,
            l.petit_enfant_complet, l.bebe_leger, l.bebe_complet, l.animal}) {
        for (const std::string_view nom : liste) sources.emplace(nom);
      }
    }
    const std::vector<std::string> base(sources.begin(), sources.end());
    std::vector<std::string> tous;
    const char* const ajouts[] = {"", " (x2)", " de rechange", " neuf", "2 ", "Lot : "};
    for (std::size_t i = 0; tous.size() < 10'000; ++i) {
      const std::string& nom = base[i % base.size()];
      const std::size_t tour = i / base.size();
      std::string variante = tour % 3 == 1 ? minuscules_unicode(nom) : nom;
      const char* ajout = ajouts[tour % std::size(ajouts)];
      if (ajout[0] != '\0' && (ajout[0] == '2' || ajout[0] == 'L')) {
        variante = ajout + variante;
      } else {
        variante += ajout;
      }
      tous.push_back(std::move(variante));
    }
    return tous;
  }();
  return noms;
}

void GenreReconnuParNom(benchmark::State& etat) {
  const auto& noms = noms_saisis();
  for (auto _ : etat) {
    for (const std::string& nom : noms) benchmark::DoNotOptimize(objets::genre_reconnu(nom, false));
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(noms.size()));
  etat.counters["par_nom"] =
      benchmark::Counter(static_cast<double>(etat.iterations() * noms.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GenreReconnuParNom)->Unit(benchmark::kMillisecond);

void ArticleReconnuParNom(benchmark::State& etat) {
  const auto& noms = noms_saisis();
  benchmark::DoNotOptimize(objets::reconnaitre_article("Riz"));  // built before timing
  for (auto _ : etat) {
    for (const std::string& nom : noms) benchmark::DoNotOptimize(objets::reconnaitre_article(nom));
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(noms.size()));
  etat.counters["par_nom"] =
      benchmark::Counter(static_cast<double>(etat.iterations() * noms.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ArticleReconnuParNom)->Unit(benchmark::kMillisecond);

}  // namespace
