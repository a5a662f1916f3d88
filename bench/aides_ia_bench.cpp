// The writing aids' own work beside the model: the lines block of an event
// of 10,000 logbook entries with the number comparison of a 1,200-token
// report against it, and the shaping of one progress update of the
// reaction list on a 3,000-character text. Streaming must never wait on it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "aides_ia/resultat_aide.hpp"
#include "reactions/gestes.hpp"

namespace {

using namespace kavelo::moteur;

std::vector<LigneDatee> entrees_evenement() {
  std::vector<LigneDatee> lignes;
  lignes.reserve(10'000);
  for (int i = 0; i < 10'000; ++i) {
    std::string texte = "Décision (Paul) : niveau de l'eau relevé à " + std::to_string(i % 97) +
                        " cm au pont, 3 sacs de sable posés devant la porte du garage, ";
    while (texte.size() < 200) texte += "la route reste coupée au nord du village. ";
    lignes.push_back({std::to_string(8 + i / 600) + ":" + std::to_string(i % 60), texte.substr(0, 200)});
  }
  return lignes;
}

// About 1,200 tokens: some 4,800 characters with numbers every few words.
std::string rapport() {
  std::string t;
  for (int i = 0; t.size() < 4'800; ++i)
    t += "- [" + std::to_string(9 + i % 10) + ":" + std::to_string(10 + i % 50) + "] L'eau monte de " +
         std::to_string(i % 40) + " cm, " + std::to_string(i % 7) + " personnes évacuées.\n";
  return t;
}

void BM_AidesBlocEtNombres(benchmark::State& etat) {
  const std::vector<LigneDatee> lignes = entrees_evenement();
  const std::string texte = rapport();
  for (auto _ : etat) {
    BlocLignes bloc = bloc_lignes_datees(lignes);
    NombresCompares n = comparer_nombres(bloc.texte, texte);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_AidesBlocEtNombres)->Unit(benchmark::kMillisecond);

void BM_AidesBlocSeul(benchmark::State& etat) {
  const std::vector<LigneDatee> lignes = entrees_evenement();
  for (auto _ : etat) {
    BlocLignes bloc = bloc_lignes_datees(lignes);
    benchmark::DoNotOptimize(bloc);
  }
}
BENCHMARK(BM_AidesBlocSeul)->Unit(benchmark::kMillisecond);

void BM_AidesMiseEnFormeGestes(benchmark::State& etat) {
  std::string texte;
  for (int i = 1; texte.size() < 3'000; ++i) {
    texte += std::to_string(i) + ". **Fermez les volets** de la chambre de Léa (étage).\n";
    texte += "- prenez la radio (cuisine)\n- appelez le 15 si quelqu'un est blessé\n";
    if (i % 3 == 0) texte += "Appelez le 18 et décrivez la situation.\n";
  }
  for (auto _ : etat) {
    std::string forme = mettre_en_forme_gestes(texte, false, Territoire::France);
    benchmark::DoNotOptimize(forme);
  }
}
BENCHMARK(BM_AidesMiseEnFormeGestes)->Unit(benchmark::kMillisecond);

}  // namespace
