#pragma once
// Reading aloud with Debian's espeak-ng, one child per passage, on a thread
// of its own: one reading at a time, a new one replacing the old, a stop
// that kills the child speaking. Passages go to WAV files instead of the
// speakers when a folder is named (tests hear nothing and wait for no
// playback).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "erreur.hpp"

namespace kavelo::plateforme {

// espeak-ng's voice for an interface locale: its language part, and for
// English the British voice for "GB", the American one otherwise. None for a
// locale that is not letters (nothing else reaches the tool's voice path).
std::optional<std::string> voix_espeak(std::string_view langue);

// espeak-ng's words per minute for a speed factor, within what it accepts.
int debit_espeak(double vitesse);

struct LectureParole {
  std::uint32_t lecture = 0;       // the page's reading number, echoed in every report
  std::vector<std::string> passages;
  std::size_t debut = 0;
  std::string voix;
  int debit = 175;
  // Stop before speaking this passage (the start of the next chapter).
  std::optional<std::size_t> arret_passage;
  // Stop once this much time has passed, cutting the passage being spoken.
  std::optional<std::chrono::milliseconds> arret_dans;
};

// What a reading reports, from its own thread. A stop asked by `taire` or a
// newer reading reports nothing.
struct RapportsParole {
  std::function<void(std::uint32_t lecture, std::size_t index)> passage;
  std::function<void(std::uint32_t lecture, std::size_t index)> pause;  // a stop timer ended it
  std::function<void(std::uint32_t lecture)> fin;
  std::function<void(std::uint32_t lecture, const std::string& message)> erreur;
};

class Parole {
 public:
  // `programme`: espeak-ng's path or name; `sortie`: the WAV folder, if any.
  Parole(std::string programme, std::optional<std::filesystem::path> sortie);
  ~Parole();
  Parole(const Parole&) = delete;
  Parole& operator=(const Parole&) = delete;

  // The program as the environment names it: TEMBRA_ESPEAK, else espeak-ng;
  // TEMBRA_VOIX_SORTIE names the WAV folder.
  static std::unique_ptr<Parole> depuis_environnement();

  // Whether the tool runs (an error when it cannot be started), and whether
  // it has `voix` (false when not).
  Resultat<bool> voix_presente(const std::string& voix);

  // Whether what it says can be heard: always when it writes files, else
  // when the machine has an audio output (`sortie_audio_presente`).
  bool sortie_presente() const;

  // Stops any reading, then speaks this one in the background.
  void parler(LectureParole lecture, RapportsParole rapports);
  // Stops the reading in progress, if any; returns once its child is gone.
  void taire();

 private:
  void lire(std::stop_token arret, const LectureParole& lecture, const RapportsParole& rapports);
  // Speaks one passage; false when stopped (by a stop or the timer).
  Resultat<bool> dire(std::stop_token arret, const LectureParole& lecture, std::size_t index,
                      std::optional<std::chrono::steady_clock::time_point> limite);

  std::string programme_;
  std::optional<std::filesystem::path> sortie_;
  std::mutex mutex_;  // guards the thread's replacement
  std::jthread fil_;
};

}  // namespace kavelo::plateforme
