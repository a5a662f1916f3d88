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

void BM_RadioFragmentsReassembles(benchmark::State& etat) {
  std::mt19937 alea(58);
  std::vector<Octets> charges;
  for (int i = 0; i < 313; ++i) {
    Octets c(7264);
    for (auto& o : c) o = static_cast<std::uint8_t>(alea());
    charges.push_back(std::move(c));
  }
  std::size_t justes = 0;
  for (auto _ : etat) {
    struct Trame {
      std::uint32_t de;
      Octets octets;
    };
    std::vector<Trame> trames;
    for (std::size_t i = 0; i < charges.size(); ++i) {
      auto morceaux = fragmenter_message(charges[i], static_cast<std::uint16_t>(i)).value();
      for (auto& m : morceaux) trames.push_back({static_cast<std::uint32_t>(i % 50), std::move(m)});
    }
    const std::size_t n = trames.size();
    for (std::size_t i = 0; i < n; i += 20) trames.push_back(trames[i]);
    std::shuffle(trames.begin(), trames.end(), alea);
    Reassembleur table;
    justes = 0;
    for (const auto& t : trames) {
      if (auto r = reassembler_radio(table, t.de, t.octets, 0); r && *r) {
        justes += std::find(charges.begin(), charges.end(), **r) != charges.end();
      }
    }
  }
  etat.counters["payloads_back"] = static_cast<double>(justes);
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
