// The garden's lookups: the first parse of the crop-cycle base and of the ZIP
// list, the French calendar for every month under each shelter filter (the
// year chart makes twelve calls), the United States calendar for every state,
// half-zone and month on a complete table of 279 rows, and the hardiness zone
// of each of the 39,921 ZIP codes. Goal: 5 ms a call; p50 and p99 reported.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "mesure.hpp"
#include "potager/base_potager.hpp"
#include "potager/calendrier_potager.hpp"
#include "potager/potager_us.hpp"
#include "territoire/tables_territoire.hpp"

extern const unsigned char kavelo_pepiniere_mesclun[];
extern const std::size_t kavelo_pepiniere_mesclun_taille;
extern const unsigned char kavelo_zones_zip[];
extern const std::size_t kavelo_zones_zip_taille;

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

void BM_LecturePepiniere(benchmark::State& etat) {
  const std::string_view texte(reinterpret_cast<const char*>(kavelo_pepiniere_mesclun),
                               kavelo_pepiniere_mesclun_taille);
  bench::mesurer(etat, [&] { return lire_base_potager(texte).has_value(); });
}
BENCHMARK(BM_LecturePepiniere)->Iterations(20);

void BM_LecturePlagesZip(benchmark::State& etat) {
  const std::string_view texte(reinterpret_cast<const char*>(kavelo_zones_zip), kavelo_zones_zip_taille);
  bench::mesurer(etat, [&] { return charger_plages_zip(texte).size() == 18933; });
}
BENCHMARK(BM_LecturePlagesZip)->Iterations(20);

void BM_CalendrierPotager(benchmark::State& etat) {
  const BasePotager& base = (*base_potager().value());
  const std::optional<bool> filtres[] = {std::nullopt, false, true};
  std::size_t i = 0;
  bench::mesurer(etat, [&] {
    const std::uint64_t mois = i % 12 + 1;
    const auto abri = filtres[(i / 12) % 3];
    ++i;
    return calendrier_potager(base, "nord-ouest", mois, abri).has_value();
  });
}
BENCHMARK(BM_CalendrierPotager)->Iterations(360);

// 279 rows over the states, each with a few half-zones, as the full
// normals would give.
DonneesGel table_complete() {
  DonneesGel d{"2026-11-23", false, {}};
  const auto etats = etats_americains();
  for (std::size_t e = 0; e < etats.size() && d.zones.size() < 279; ++e)
    for (int n = 3; n <= 10 && d.zones.size() < 279; n += 2)
      for (const char* m : {"a", "b"})
        if (d.zones.size() < 279 && (e + static_cast<std::size_t>(n)) % 3 != 0)
          d.zones.push_back({std::string(etats[e].code), std::to_string(n) + m,
                             static_cast<std::int64_t>(e + 2), 10, "04-15", "10-20"});
  return d;
}

void BM_CalendrierPotagerUs(benchmark::State& etat) {
  const DonneesGel gel = table_complete();
  std::vector<std::string> zones;
  for (int n = 1; n <= 13; ++n)
    for (const char* m : {"a", "b"}) zones.push_back(std::to_string(n) + m);
  const auto etats = etats_americains();
  std::size_t i = 0;
  bench::mesurer(etat, [&] {
    const std::size_t k = i++;
    const auto& e = etats[(k / (12 * zones.size())) % etats.size()];
    return calendrier_potager_us(gel, e.code, zones[(k / 12) % zones.size()], k % 12 + 1).has_value();
  });
}
BENCHMARK(BM_CalendrierPotagerUs)->Iterations(51 * 26 * 12);

void BM_ZoneRusticite(benchmark::State& etat) {
  std::vector<std::string> codes;
  for (const PlageZip& p : *plages_zip().value())
    for (std::uint32_t c = p.premier; c < p.premier + p.nombre; ++c) {
      char t[16];
      std::snprintf(t, sizeof t, "%05u", c);
      codes.emplace_back(t);
    }
  std::size_t i = 0;
  bench::mesurer(etat, [&] { return zone_par_code_zip(codes[i++ % codes.size()]).has_value(); });
}
BENCHMARK(BM_ZoneRusticite)->Iterations(39921);

}  // namespace
