#include "saisie_vocale/echantillons.hpp"

#include <cmath>

namespace kavelo::app {

float niveau_rms(std::span<const float> mono) {
  float somme = 0;
  for (float x : mono) somme += x * x;
  return std::sqrt(somme / static_cast<float>(std::max<std::size_t>(mono.size(), 1)));
}

std::vector<float> reechantillonner_16k(std::span<const float> mono, std::uint32_t taux) {
  if (mono.empty() || taux == 0) return {};
  if (taux == 16000) return {mono.begin(), mono.end()};
  const double q = static_cast<double>(taux) / 16000.0;
  const auto n = static_cast<std::size_t>(std::floor(static_cast<double>(mono.size()) / q));
  std::vector<float> sortie;
  sortie.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (q > 1) {
      const auto s = static_cast<std::size_t>(static_cast<double>(i) * q);
      std::size_t e = std::min(static_cast<std::size_t>(static_cast<double>(i + 1) * q), mono.size());
      if (e <= s) e = s + 1;
      float somme = 0;
      for (std::size_t j = s; j < e; ++j) somme += mono[j];
      sortie.push_back(somme / static_cast<float>(e - s));
    } else {
      const double x = static_cast<double>(i) * q;
      const auto k = static_cast<std::size_t>(x);
      const std::size_t k1 = std::min(k + 1, mono.size() - 1);
      const auto f = static_cast<float>(x - static_cast<double>(k));
      sortie.push_back(f * mono[k1] + (1 - f) * mono[k]);
    }
  }
  return sortie;
}

}  // namespace kavelo::app
