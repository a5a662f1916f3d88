#pragma once
// A small network kept in memory for the radio group's tests: each socket
// delivers to the others by address, the broadcast address to all.

#include <deque>
#include <vector>

#include "reseau/sockets.hpp"

namespace kavelo::moteur::poste_radio::essai {

struct ReseauMemoire;

class SocketMemoire : public radio::SocketDatagrammes {
 public:
  SocketMemoire(ReseauMemoire& reseau, radio::AdresseSocket adresse) : reseau_(reseau), adresse_(adresse) {}
  // A closed socket leaves the network; the network must outlive it.
  ~SocketMemoire() override;
  Resultat<void> envoyer(const radio::AdresseSocket& vers, radio::VueOctets octets) override;
  Resultat<std::vector<radio::DatagrammeRecu>> recevoir() override {
    std::vector<radio::DatagrammeRecu> lot;
    while (!file.empty() && lot.size() < 256) {
      lot.push_back(std::move(file.front()));
      file.pop_front();
    }
    return lot;
  }
  radio::AdresseSocket adresse_locale() const override { return adresse_; }
  std::deque<radio::DatagrammeRecu> file;
  bool muet = false;  // delivers nothing more, as a station gone away

 private:
  ReseauMemoire& reseau_;
  radio::AdresseSocket adresse_;
};

struct ReseauMemoire {
  std::vector<SocketMemoire*> sockets;
  void livrer(const radio::AdresseSocket& de, const radio::AdresseSocket& vers, radio::VueOctets octets) {
    for (SocketMemoire* s : sockets) {
      const bool pour = vers.ip == radio::kDiffusionV4 || s->adresse_locale() == vers;
      if (pour && !s->muet) s->file.push_back({de, radio::Octets(octets.begin(), octets.end())});
    }
  }
  void retirer(SocketMemoire* s) { std::erase(sockets, s); }
};

inline SocketMemoire::~SocketMemoire() {
  reseau_.retirer(this);
}

inline Resultat<void> SocketMemoire::envoyer(const radio::AdresseSocket& vers, radio::VueOctets octets) {
  if (!muet) reseau_.livrer(adresse_, vers, octets);
  return {};
}

}  // namespace kavelo::moteur::poste_radio::essai
