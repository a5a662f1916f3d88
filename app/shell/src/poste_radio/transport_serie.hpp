#pragma once
// The mesh module on a serial line: the port opened at 115200 bauds and the
// module woken, each ToRadio framed and written whole within 2 s, and the
// bytes read cut back into FromRadio messages.

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "erreur.hpp"
#include "liaison/trame_serie.hpp"
#include "maillage/module.hpp"
#include "port_serie.hpp"
#include "poste_radio/transport_module.hpp"

namespace kavelo::app {

// A frame not written and drained within this is a write failure: a module
// that stopped reading would otherwise hold the station for good.
inline constexpr int kDelaiEcritureSerieMs = 2'000;
inline constexpr int kAttenteLectureSerieMs = 20;
inline constexpr std::size_t kLectureSerie = 1024;
// The module writes each frame whole, in a few milliseconds at 115200 bauds:
// a frame still incomplete after this much silence never will be.
inline constexpr std::chrono::milliseconds kSilenceTrameSerie{500};

class TransportSerie : public moteur::poste_radio::TransportModule {
 public:
  TransportSerie(plateforme::PortSerie port, std::string nom);
  Resultat<void> ecrire_vers_module(radio::VueOctets message) override;
  Resultat<std::optional<radio::Octets>> lire_depuis_module() override;
  Resultat<bool> sonder_module() override;
  // A pass takes what one read gives; a full read is followed by another.
  std::size_t messages_par_passe() const override { return 4096; }
  std::uint64_t trames_ignorees() const override { return lecteur_.trames_ignorees(); }

 private:
  plateforme::PortSerie port_;
  std::string nom_;
  radio::LecteurTramesSerie lecteur_{radio::message_module_lisible};
  std::chrono::steady_clock::time_point dernier_octet_{};
  std::deque<radio::Octets> prets_;
  bool lu_ce_passage_ = false;
  bool dernier_plein_ = false;
};

// Opens the port named as configured (a name without "/" lies in /dev/) and
// wakes the module with 32 bytes of 0xC3.
Resultat<std::unique_ptr<moteur::poste_radio::TransportModule>> ouvrir_module_serie(
    const std::string& port);

}  // namespace kavelo::app
