#pragma once
// The arithmetic between the sound card and the speech-to-text runner: each
// sample format to floats, interleaved frames mixed down to mono, the level,
// the bounded dictation buffer, and resampling to 16,000 per second.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace kavelo::app {

inline float en_reel(float x) { return x; }
inline float en_reel(std::int32_t x) { return static_cast<float>(x) * (1.0f / 2147483648.0f); }
inline float en_reel(std::int16_t x) { return static_cast<float>(x) / 32768.0f; }
inline float en_reel(std::uint16_t x) { return (static_cast<float>(x) - 32768.0f) / 32768.0f; }

// One mono sample per frame of `canaux` samples, the last frame possibly shorter.
template <class T>
std::vector<float> melanger_mono(std::span<const T> tampon, std::uint32_t canaux) {
  const std::size_t c = canaux == 0 ? 1 : canaux;
  std::vector<float> mono;
  mono.reserve((tampon.size() + c - 1) / c);
  for (std::size_t i = 0; i < tampon.size(); i += c) {
    const std::size_t fin = std::min(i + c, tampon.size());
    float somme = 0;
    for (std::size_t j = i; j < fin; ++j) somme += en_reel(tampon[j]);
    mono.push_back(somme / static_cast<float>(fin - i));
  }
  return mono;
}

// Root mean square, 0 for nothing.
float niveau_rms(std::span<const float> mono);

// What a dictation stream's callback shares with the dictation thread.
struct DonneesDictee {
  std::atomic<float> niveau{0.0f};
  std::mutex verrou;
  std::vector<float> tampon;  // mono, at the device's rate
  std::uint32_t canaux = 1;
  std::size_t capacite = 0;   // in mono samples
};

// Runs on the capture thread: the level always, the samples while there is room.
template <class T>
void recevoir_echantillons_dictee(DonneesDictee& d, std::span<const T> tampon) {
  const std::vector<float> mono = melanger_mono(tampon, d.canaux);
  d.niveau.store(niveau_rms(mono), std::memory_order_relaxed);
  std::lock_guard verrou(d.verrou);
  const std::size_t place = d.capacite > d.tampon.size() ? d.capacite - d.tampon.size() : 0;
  const std::size_t n = std::min(mono.size(), place);
  d.tampon.insert(d.tampon.end(), mono.begin(), mono.begin() + static_cast<std::ptrdiff_t>(n));
}

std::vector<float> reechantillonner_16k(std::span<const float> mono, std::uint32_t taux);

}  // namespace kavelo::app
