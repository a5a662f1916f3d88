// The radio group on the local Wi-Fi, on the loopback: two stations'
// sessions bound to 127.0.0.2 and 127.0.0.3, their steps called back to
// back. An acknowledged send timed from `envoyer_trame_wifi_groupe` to its
// delivery (goal: p99 under 5 ms; a station's turn of about 150 ms adds to
// it in use), and two stores of 1,000 objects and 2,000 group messages that
// differ by half brought level: steps, datagrams and milliseconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "mesure.hpp"
#include "poste_radio/wifi_groupe_rapprochement.hpp"
#include "poste_radio/wifi_groupe_reception.hpp"
#include "reseau_local.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur::poste_radio;
using radio::AdresseSocket;

std::uint64_t maintenant_ms() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

struct StationBanc {
  std::uint32_t noeud;
  Poste poste;
  EtatWifiGroupe etat;

  StationBanc(std::uint32_t n, std::uint8_t dernier_octet, std::uint8_t pair_octet) : noeud(n) {
    etat.wifi_local->store(true);
    etat.source_cle = [] { return std::optional<SecretVariable>(SecretVariable(std::vector<std::uint8_t>(32, 0x42))); };
    etat.ouvrir_socket = [](const AdresseSocket& a) -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
      auto s = plateforme::SocketUdp::ouvrir(a);
      if (!s) return echec(s.error());
      return std::unique_ptr<radio::SocketDatagrammes>(std::move(*s));
    };
    etat.reseau = ReseauWifi{{radio::AdresseIp::v4(127, 0, 0, dernier_octet), kPortWifiGroupe},
                             {{radio::AdresseIp::v4(127, 0, 0, pair_octet), kPortWifiGroupe}}};
    etat.module_radio = false;
  }
  void pas(std::uint64_t t) {
    ouvrir_session_wifi_groupe(etat, t, true, noeud, "Station " + std::to_string(noeud));
    (void)traiter_wifi_groupe(etat, poste, true, noeud, t);
  }
};

// Both stations turned until each registered the other; false when they did not.
bool se_connaitre(StationBanc& a, StationBanc& b) {
  for (int i = 0; i < 400; ++i) {
    const std::uint64_t t = maintenant_ms();
    a.pas(t);
    b.pas(t);
    if (a.etat.session && b.etat.session && a.etat.session->pairs_inscrits.contains(b.noeud) &&
        b.etat.session->pairs_inscrits.contains(a.noeud)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void aller_retour_wifi(benchmark::State& etat) {
  StationBanc a(1, 2, 3);
  StationBanc b(2, 3, 2);
  if (!se_connaitre(a, b)) {
    etat.SkipWithError("the two sessions did not register each other");
    return;
  }
  const radio::ContenuRadio texte = radio::contenu::TexteDirect{1, "message de banc"};
  kavelo::bench::mesurer(etat, [&] {
    const std::uint64_t t = maintenant_ms();
    auto numero = envoyer_trame_wifi_groupe(*a.etat.session, 2, texte, true, t);
    if (!numero || !*numero) return false;
    a.etat.livraisons_en_attente[**numero] = LivraisonEnAttente{false, 0, 2, texte};
    for (int i = 0; i < 10000 && a.etat.livraisons_en_attente.contains(**numero); ++i) {
      const std::uint64_t u = maintenant_ms();
      b.pas(u);
      a.pas(u);
    }
    return !a.etat.livraisons_en_attente.contains(**numero);
  });
  etat.counters["objectif_p99_ms"] = 5;
}
BENCHMARK(aller_retour_wifi)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void convergence_wifi(benchmark::State& etat) {
  for (auto _ : etat) {
    StationBanc a(1, 2, 3);
    StationBanc b(2, 3, 2);
    for (std::uint64_t k = 0; k < 1500; ++k) {
      radio::PointObjet p;
      p.nom = "Point " + std::to_string(k);
      const radio::ObjetRadio o{k, 1, k < 750 ? 1u : 2u, radio::CorpsObjet(p)};
      if (k < 1000) a.poste.table_objets.objets[k] = o;
      if (k >= 500) b.poste.table_objets.objets[k] = o;
    }
    const std::uint64_t t0 = maintenant_ms() - 3'600'000;
    for (std::uint64_t k = 0; k < 3000; ++k) {
      MessageRadio m;
      m.id = k + 1;
      m.genre = "texte";
      m.texte = "message " + std::to_string(k);
      m.etat = EtatMessage::Recu;
      m.de = 7;
      m.le_ms = t0 + k;
      if (k < 2000) a.poste.journal_messages.push_back(m);
      if (k >= 1000) b.poste.journal_messages.push_back(m);
    }
    const auto debut = std::chrono::steady_clock::now();
    std::uint64_t pas = 0;
    bool egaux = false;
    for (; pas < 20000 && !egaux; ++pas) {
      const std::uint64_t t = maintenant_ms();
      a.pas(t);
      b.pas(t);
      egaux = sommaire_poste_wifi(a.poste, 1) == sommaire_poste_wifi(b.poste, 2);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    if (!egaux) {
      etat.SkipWithError("the stores did not converge");
      return;
    }
    etat.counters["pas"] = static_cast<double>(pas);
    etat.counters["datagrammes"] =
        static_cast<double>((a.etat.session ? a.etat.session->compteur : 0) + (b.etat.session ? b.etat.session->compteur : 0));
    etat.counters["ms"] = ms;
  }
}
BENCHMARK(convergence_wifi)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
