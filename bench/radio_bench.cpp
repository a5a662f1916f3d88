// The radio library on one core: payloads written and read (a 200-byte group
// text, a 1,000-point zone and a receipt), 313 payloads of 7,264 bytes cut
// and put back from 50 senders, shuffled with 1 frame in 20 repeated, and
// FromRadio messages read. LoRa moves a frame a second, so these are headroom.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "fragment/fragment.hpp"
#include "maillage/module.hpp"
#include "message/contenu.hpp"

namespace {

using namespace kavelo::radio;

void BM_RadioPetitsContenus(benchmark::State& etat) {
  const ContenuRadio texte = contenu::TexteGroupe{42, std::string(200, 'a')};
  const ContenuRadio accuse = contenu::AccusesReception{{{7, {1, 2, 3}}, {9, {4}}}};
  for (auto _ : etat) {
    for (const auto* c : {&texte, &accuse}) {
      const auto octets = encoder_contenu_radio(*c);
      auto lu = decoder_contenu_radio(octets);
      benchmark::DoNotOptimize(lu);
    }
  }
  etat.SetItemsProcessed(etat.iterations() * 2);
}
BENCHMARK(BM_RadioPetitsContenus);

void BM_RadioZones(benchmark::State& etat) {
  ZoneObjet zone{2, "Zone inondable", {}};
  for (int i = 0; i < 1000; ++i) zone.sommets.push_back({488566000 + i * 37, 23522000 - i * 91});
  const ContenuRadio c = contenu::Objet{{1, 1, 1, zone}};
  for (auto _ : etat) {
    const auto octets = encoder_contenu_radio(c);
    auto lu = decoder_contenu_radio(octets);
    benchmark::DoNotOptimize(lu);
  }
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_RadioZones);

// The frames of one message leave its sender back to back, so an honest
// stream is disordered only locally: a frame takes about 2 s on air, and the
// whole mesh carries a few hundred in the 10 minutes a message may take to
// complete. The stream is therefore shuffled within windows of 128 payloads
// (4,096 frames and their repeats): far more disorder than a mesh gives, and
// half the 256 messages the table holds at once.
void BM_RadioFragmentsReassembles(benchmark::State& etat) {
  constexpr std::size_t kCharges = 313;
  constexpr std::size_t kEmetteurs = 50;
  constexpr std::size_t kFenetre = 128;
  std::mt19937 alea(58);
  std::vector<Octets> charges;
  for (std::size_t i = 0; i < kCharges; ++i) {
    Octets c(7264);
    for (auto& o : c) o = static_cast<std::uint8_t>(alea());
    charges.push_back(std::move(c));
  }
  // The order frames arrive in: (payload, frame), 1 in 20 sent twice.
  const std::size_t morceaux = fragmenter_message(charges[0], 0).value().size();
  std::vector<std::pair<std::size_t, std::size_t>> ordre;
  std::size_t rang = 0;
  for (std::size_t debut = 0; debut < kCharges; debut += kFenetre) {
    const auto premiere = ordre.size();
    for (std::size_t p = debut; p < std::min(debut + kFenetre, kCharges); ++p) {
      for (std::size_t m = 0; m < morceaux; ++m) {
        ordre.emplace_back(p, m);
        if (rang++ % 20 == 0) ordre.emplace_back(p, m);
      }
    }
    std::shuffle(ordre.begin() + static_cast<std::ptrdiff_t>(premiere), ordre.end(), alea);
  }
  std::size_t justes = 0;
  std::size_t plus_ouvertes = 0;
  for (auto _ : etat) {
    std::vector<std::vector<Octets>> trames;
    trames.reserve(kCharges);
    for (std::size_t i = 0; i < kCharges; ++i) {
      trames.push_back(fragmenter_message(charges[i], static_cast<std::uint16_t>(i)).value());
    }
    Reassembleur table;
    justes = 0;
    plus_ouvertes = 0;
    for (const auto& [p, m] : ordre) {
      const auto r = reassembler_radio(table, static_cast<std::uint32_t>(p % kEmetteurs),
                                       trames[p][m], 1'700'000'000'000);
      if (r && *r) justes += **r == charges[p];
      plus_ouvertes = std::max(plus_ouvertes, table.entrees.size());
    }
  }
  etat.counters["frames"] = static_cast<double>(ordre.size());
  etat.counters["payloads_back"] = static_cast<double>(justes);
  etat.counters["most_open"] = static_cast<double>(plus_ouvertes);
  if (justes != kCharges) etat.SkipWithError("des messages ne sont pas revenus entiers");
}
BENCHMARK(BM_RadioFragmentsReassembles)->Unit(benchmark::kMillisecond);

void BM_RadioLectureFromRadio(benchmark::State& etat) {
  PaquetMaillage p;
  p.charge = Octets(120, 7);
  p.de = 0x1234;
  p.vers = 0xFFFFFFFF;
  p.id = 99;
  p.port = kPortPrive;
  p.sauts = 3;
  p.priorite = 70;
  const Octets vers_radio = encoder_paquet_maillage(p);
  Octets depuis_radio;
  ecrire_champ_protobuf(depuis_radio, 2, VueOctets(vers_radio).subspan(2));
  for (auto _ : etat) {
    auto r = lire_depuis_radio(depuis_radio);
    benchmark::DoNotOptimize(r);
  }
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_RadioLectureFromRadio);

}  // namespace
