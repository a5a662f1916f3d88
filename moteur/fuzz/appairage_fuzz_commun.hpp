#pragma once
// What the pairing fuzz targets and their seed writers share: a fixed pass
// phrase and payload, a random source that gives the same bytes on every
// run, a socket that hands out scripted datagrams and keeps what is sent,
// and the input's layout (datagrams, each after its 2-byte big-endian length).

#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

#include "reseau_local/appairage.hpp"
#include "reseau_local/charge_liaison.hpp"

namespace fuzz_appairage {

using namespace kavelo::moteur::reseau_local;
using kavelo::radio::AdresseSocket;
using kavelo::radio::DatagrammeRecu;
using kavelo::radio::Octets;

inline AdresseSocket expediteur() {
  return *kavelo::radio::lire_adresse_socket("192.168.1.20:48870");
}

inline kavelo::SecretVariable phrase() {
  auto p = phrase_appairage("042042");
  if (!p) std::abort();
  return *p;
}

inline kavelo::SecretVariable charge() {
  Charge c;
  kavelo::Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 3 + 9);
  c.foyer = cle;
  c.de = "Salon";
  return ecrire_charge_json(c);
}

// Bytes 0, 1, 2, … from the start of each run.
inline SourceAlea alea_fixe() {
  auto suivant = std::make_shared<std::uint8_t>(0);
  return [suivant](std::span<std::uint8_t> sortie) -> kavelo::Resultat<void> {
    for (auto& o : sortie) o = (*suivant)++;
    return {};
  };
}

class SocketScripte : public kavelo::radio::SocketDatagrammes {
 public:
  std::deque<std::vector<DatagrammeRecu>> a_recevoir;
  std::vector<Octets> envoyes;

  kavelo::Resultat<void> envoyer(const AdresseSocket&, kavelo::radio::VueOctets octets) override {
    envoyes.emplace_back(octets.begin(), octets.end());
    return {};
  }
  kavelo::Resultat<std::vector<DatagrammeRecu>> recevoir() override {
    if (a_recevoir.empty()) return std::vector<DatagrammeRecu>{};
    auto lot = std::move(a_recevoir.front());
    a_recevoir.pop_front();
    return lot;
  }
  AdresseSocket adresse_locale() const override { return *kavelo::radio::lire_adresse_socket("192.168.1.30:48870"); }
};

inline std::vector<DatagrammeRecu> decouper(std::span<const std::uint8_t> entree) {
  std::vector<DatagrammeRecu> sortie;
  std::size_t i = 0;
  while (i + 2 <= entree.size()) {
    const std::size_t n = std::min<std::size_t>((std::size_t{entree[i]} << 8) | entree[i + 1], 2048);
    i += 2;
    const std::size_t fin = std::min(entree.size(), i + n);
    sortie.push_back({expediteur(), Octets(entree.begin() + static_cast<std::ptrdiff_t>(i),
                                           entree.begin() + static_cast<std::ptrdiff_t>(fin))});
    i = fin;
  }
  return sortie;
}

inline void ajouter(Octets& entree, std::span<const std::uint8_t> datagramme) {
  entree.push_back(static_cast<std::uint8_t>(datagramme.size() >> 8));
  entree.push_back(static_cast<std::uint8_t>(datagramme.size()));
  entree.insert(entree.end(), datagramme.begin(), datagramme.end());
}

// The joiner's session id and SPAKE2 seed, drawn as `demander_appairage`
// draws them from `alea_fixe`.
struct Rejoint {
  IdSession session{};
  kavelo::Cle32 graine;
  Rejoint() {
    auto alea = alea_fixe();
    (void)alea(session);
    (void)alea(std::span<std::uint8_t>(graine.data(), graine.size()));
  }
};

}  // namespace fuzz_appairage
