// The linked devices: the view `appareils_lies` on the reference household
// with 10 known devices, sent through the dispatcher (goal: p99 under
// 20 ms, a screen's); one whole pairing exchange on the loopback, an
// inviter's thread on 127.0.0.2 and the joiner on 127.0.0.3, from the
// request to the payload read (p50 of 20 runs); and one SPAKE2 finish,
// which the inviter computes for every distinct request. Nothing is sent
// beyond the loopback, and no sync worker starts.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>

#include "foyer_reference.hpp"
#include "liaison/etat_liaison.hpp"
#include "mesure.hpp"
#include "noyau/etats.hpp"
#include "reseau_local.hpp"
#include "reseau_local/alea.hpp"
#include "reseau_local/appairage.hpp"
#include "reseau_local/spake2.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur::reseau_local;
using kavelo::bench::mesurer;
using kavelo::bench::programme_reference;

void appareils_lies(benchmark::State& etat) {
  auto& programme = programme_reference();
  if (!programme.pret()) {
    etat.SkipWithError("reference household not ready");
    return;
  }
  {
    // The registry set in memory only: no file, no worker.
    app::EtatLiaison& liaison = app::etat<app::EtatLiaison>();
    app::EnregistreFoyer r;
    Cle32 cle;
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i + 40);
    r.cle = app::encoder_cle_foyer(cle);
    r.actif = false;
    r.nom = "Salon";
    for (std::uint64_t n = 1; n <= 10; ++n) {
      r.appareils.push_back({n * 1000003, "Appareil " + std::to_string(n), 1798550000000 + n * 60000,
                             n % 2 == 0 ? std::optional<std::uint64_t>(1798550000000 + n * 30000) : std::nullopt});
    }
    std::lock_guard v(liaison.verrou_registre);
    liaison.registre = std::move(r);
  }
  mesurer(etat, [&] {
    const auto reponse = programme.appeler("appareils_lies", Json::object());
    benchmark::DoNotOptimize(reponse);
    return reponse.succes;
  });
  etat.counters["objectif_ms"] = 20;
}
BENCHMARK(appareils_lies)->Unit(benchmark::kMillisecond)->UseRealTime();

void echange_appairage(benchmark::State& etat) {
  auto invitant_socket = plateforme::SocketUdp::ouvrir({radio::AdresseIp::v4(127, 0, 0, 2), 0});
  auto joignant_socket = plateforme::SocketUdp::ouvrir({radio::AdresseIp::v4(127, 0, 0, 3), 0});
  if (!invitant_socket || !joignant_socket) {
    etat.SkipWithError("loopback sockets unavailable");
    return;
  }
  static constexpr std::string_view charge = R"({"role":"foyer","foyer":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA","de":"Salon"})";
  OptionsRejoindre options;
  options.destinations = {(*invitant_socket)->adresse_locale()};
  options.alea = tirer_alea;
  mesurer(etat, [&] {
    InvitantAppairage invitant(*phrase_appairage("314159"),
                               SecretVariable(std::span(reinterpret_cast<const std::uint8_t*>(charge.data()), charge.size())),
                               tirer_alea);
    std::atomic<bool> arret{false};
    auto fil = std::async(std::launch::async, [&] { return echanger_appairage(invitant, **invitant_socket, arret); });
    const auto lue = demander_appairage(**joignant_socket, "Tablette", *phrase_appairage("314159"), options);
    const auto issue = fil.get();
    return lue.has_value() && issue && issue->etat == IssueInvitation::Etat::Liee;
  });
}
BENCHMARK(echange_appairage)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void fin_spake2(benchmark::State& etat) {
  const auto phrase = *phrase_appairage("314159");
  Cle32 graine;
  std::array<std::uint8_t, 64> aleatoire{};
  for (std::size_t i = 0; i < 64; ++i) aleatoire[i] = static_cast<std::uint8_t>(i * 7 + 1);
  for (std::size_t i = 0; i < 32; ++i) graine.data()[i] = static_cast<std::uint8_t>(i * 3 + 2);
  const auto rejoint = demarrer_spake2_rejoint(phrase, graine);
  const auto invitant = demarrer_spake2_invitant(phrase, aleatoire);
  if (!rejoint || !invitant) {
    etat.SkipWithError("SPAKE2 did not start");
    return;
  }
  mesurer(etat, [&] {
    const auto cle = invitant->finir(rejoint->message());
    benchmark::DoNotOptimize(cle);
    return cle.has_value();
  });
}
BENCHMARK(fin_spake2)->Unit(benchmark::kMicrosecond);

}  // namespace
