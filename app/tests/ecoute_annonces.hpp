#pragma once
// The household's announces as one more device holding the key hears them,
// from a terminal's namespace of the test's own: each sender's device
// number, and when its fingerprint changed, so that a test can tell when an
// edit was announced.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "espaces_reseau.hpp"
#include "reseau_local.hpp"
#include "reseau_local/balise_foyer.hpp"
#include "reseau_local/charge_liaison.hpp"

namespace kavelo::test {

class EcouteAnnonces {
 public:
  using Horloge = std::chrono::steady_clock;

  // Listens on 48871 in terminal `terminal`'s namespace (its own address in
  // the loopback fallback) with the household key `cle` (its text form).
  EcouteAnnonces(const EspacesReseau& espaces, int terminal, std::string cle)
      : espaces_(espaces), terminal_(terminal), cle_(std::move(cle)) {
    fil_ = std::thread([this] { espaces_.dans(terminal_, [this] { ecouter(); }); });
  }
  ~EcouteAnnonces() {
    arret_.store(true);
    fil_.join();
  }
  EcouteAnnonces(const EcouteAnnonces&) = delete;
  EcouteAnnonces& operator=(const EcouteAnnonces&) = delete;

  // The device numbers of the terminals heard, once `nombre` of them were;
  // none after `delai`.
  std::optional<std::map<int, std::uint64_t>> appareils(std::size_t nombre, std::chrono::milliseconds delai) {
    const auto fin = Horloge::now() + delai;
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
      {
        std::lock_guard v(verrou_);
        if (appareils_.size() >= nombre) return appareils_;
      }
      if (Horloge::now() >= fin) return std::nullopt;
    }
  }

  // When terminal n announced a fingerprint other than its previous one,
  // in order; the first one heard is no change.
  std::vector<Horloge::time_point> changements(int n) {
    std::lock_guard v(verrou_);
    std::vector<Horloge::time_point> quand;
    const auto& entendues = empreintes_[n];
    for (std::size_t i = 1; i < entendues.size(); ++i) quand.push_back(entendues[i].first);
    return quand;
  }

  // The first of those at or after `depuis`.
  std::optional<Horloge::time_point> changee(int n, Horloge::time_point depuis) {
    for (const auto& t : changements(n)) {
      if (t >= depuis) return t;
    }
    return std::nullopt;
  }

 private:
  void ecouter() {
    const radio::AdresseIp ip =
        espaces_.espaces() ? radio::kToutesV4 : *radio::lire_adresse_ip(espaces_.adresse(terminal_));
    auto s = plateforme::SocketUdp::ouvrir(radio::AdresseSocket{ip, 48871});
    const auto cle = moteur::reseau_local::decoder_cle_foyer_texte(cle_);
    if (!s || !cle) return;
    const Cle32 cle_balise = moteur::reseau_local::deriver_cle_balise(*cle);
    const auto identifiant = moteur::reseau_local::deriver_identifiant_foyer(*cle);
    while (!arret_.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      auto recus = (*s)->recevoir();
      if (!recus) continue;
      const auto quand = Horloge::now();
      for (const auto& d : *recus) {
        auto balise = moteur::reseau_local::lire_balise(cle_balise, identifiant, d.expediteur, d.octets);
        if (!balise) continue;
        const std::string de = radio::texte_adresse_ip(d.expediteur.ip);
        for (int n = 1; n <= espaces_.terminaux(); ++n) {
          if (de != espaces_.adresse(n)) continue;
          std::lock_guard v(verrou_);
          appareils_[n] = balise->appareil;
          auto& entendues = empreintes_[n];
          if (entendues.empty() || entendues.back().second != balise->empreinte) {
            entendues.emplace_back(quand, balise->empreinte);
          }
        }
      }
    }
  }

  const EspacesReseau& espaces_;
  int terminal_;
  std::string cle_;
  std::atomic<bool> arret_{false};
  std::mutex verrou_;
  std::map<int, std::uint64_t> appareils_;
  std::map<int, std::vector<std::pair<Horloge::time_point, std::uint64_t>>> empreintes_;
  std::thread fil_;
};

}  // namespace kavelo::test
