#include "relief/relief.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

std::int32_t cle_entiere(double degres) {
  const double bas = std::floor(degres);
  if (bas <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (bas >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(bas);
}

std::string nombre_padde(std::int64_t valeur, int chiffres) {
  std::string texte = std::to_string(valeur < 0 ? -valeur : valeur);
  if (static_cast<int>(texte.size()) < chiffres) texte.insert(0, chiffres - texte.size(), '0');
  return texte;
}

std::optional<std::vector<char>> lire_fichier(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  std::error_code ec;
  const auto taille = fs::file_size(chemin, ec);
  if (ec) return std::nullopt;
  std::vector<char> octets(taille);
  if (taille > 0 && !f.read(octets.data(), static_cast<std::streamsize>(taille))) return std::nullopt;
  return octets;
}

// A key beyond ±180° of longitude is brought back: a view across the
// antimeridian asks for E185, which never exists on disk.
double longitude_ramenee(double lon) {
  if (lon >= -180.0 && lon < 180.0) return lon;
  double r = std::fmod(lon + 180.0, 360.0);
  if (r < 0) r += 360.0;
  return r - 180.0;
}

}  // namespace

fs::path chemin_tuile_relief(const Relief& relief, std::int32_t i, std::int32_t j,
                             std::string_view extension) {
  const std::string bande =
      std::string(i >= 0 ? "N" : "S") + nombre_padde(static_cast<std::int64_t>(i), 2);
  const std::string nom =
      bande + (j >= 0 ? "E" : "W") + nombre_padde(static_cast<std::int64_t>(j), 3);
  return relief.dossier() / bande / (nom + "." + std::string(extension));
}

std::shared_ptr<const TuileRelief> charger_tuile_relief(const Relief& relief, const CleTuile& cle) {
  if (auto octets = lire_fichier(chemin_tuile_relief(relief, cle.first, cle.second, "hgt"))) {
    const std::uint64_t m = octets->size();
    const auto n = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(m / 2)));
    // The root of a large size may come out one off in floating point.
    std::uint64_t cote = 0;
    for (std::uint64_t essai : {n == 0 ? 0 : n - 1, n, n + 1}) {
      if (essai >= 2 && 2 * essai * essai == m) cote = essai;
    }
    if (cote >= 2) {
      auto tuile = std::make_shared<TuileRelief>();
      tuile->cote = cote;
      tuile->echantillons.resize(cote * cote);
      const auto* b = reinterpret_cast<const unsigned char*>(octets->data());
      for (std::uint64_t k = 0; k < cote * cote; ++k) {
        tuile->echantillons[k] =
            static_cast<std::int16_t>(static_cast<std::uint16_t>((b[2 * k] << 8) | b[2 * k + 1]));
      }
      return tuile;
    }
  }
  std::error_code ec;
  if (fs::exists(chemin_tuile_relief(relief, cle.first, cle.second, "mer"), ec)) {
    return std::make_shared<TuileRelief>();
  }
  return nullptr;
}

std::optional<double> interpoler_tuile(const TuileRelief& tuile, double lat, double lon) {
  if (tuile.cote == 0) return 0.0;
  double f = std::fmod(lat, 1.0);
  if (f < 0) f += 1.0;
  double g = std::fmod(lon, 1.0);
  if (g < 0) g += 1.0;
  const auto n = static_cast<std::int64_t>(tuile.cote);
  const double y = (1.0 - f) * static_cast<double>(n - 1);
  const double x = g * static_cast<double>(n - 1);
  const std::int64_t r = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(y)), 0, n - 2);
  const std::int64_t c = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(x)), 0, n - 2);
  const double dy = y - static_cast<double>(r);
  const double dx = x - static_cast<double>(c);
  const struct {
    std::int64_t ligne, colonne;
    double poids;
  } coins[4] = {{r, c, (1 - dy) * (1 - dx)},
                {r, c + 1, (1 - dy) * dx},
                {r + 1, c, dy * (1 - dx)},
                {r + 1, c + 1, dy * dx}};
  double somme = 0, poids = 0;
  for (const auto& coin : coins) {
    const std::int16_t v = tuile.echantillons[static_cast<std::size_t>(coin.ligne * n + coin.colonne)];
    if (v == kEchantillonVide) continue;
    somme += coin.poids * v;
    poids += coin.poids;
  }
  // Four void samples say nothing: a sea-level hole in the mountains would be wrong.
  if (!(poids > 0)) return std::nullopt;
  return somme / poids;
}

std::shared_ptr<const TuileRelief> Relief::chercher(const CleTuile& cle, bool& trouve) const {
  std::lock_guard verrou(verrou_);
  const auto it = cache_.tuiles.find(cle);
  trouve = it != cache_.tuiles.end();
  return trouve ? it->second : nullptr;
}

std::shared_ptr<const TuileRelief> Relief::inserer(const CleTuile& cle,
                                                   std::shared_ptr<const TuileRelief> tuile) {
  std::lock_guard verrou(verrou_);
  auto [it, nouveau] = cache_.tuiles.insert_or_assign(cle, tuile);
  if (nouveau) cache_.ordre.push_back(cle);
  while (cache_.ordre.size() > kEntreesCacheRelief) {
    cache_.tuiles.erase(cache_.ordre.front());
    cache_.ordre.pop_front();
  }
  return tuile;
}

void Relief::vider_cache() {
  std::lock_guard verrou(verrou_);
  cache_.tuiles.clear();
  cache_.ordre.clear();
}

std::size_t Relief::entrees_cache() const {
  std::lock_guard verrou(verrou_);
  return cache_.tuiles.size();
}

std::optional<double> LecteurRelief::altitude(double lat, double lon) {
  if (!std::isfinite(lat) || !std::isfinite(lon)) return std::nullopt;
  lon = longitude_ramenee(lon);
  const CleTuile cle{cle_entiere(lat), cle_entiere(lon)};
  if (!derniere_ || derniere_->cle != cle) {
    bool trouve = false;
    auto tuile = relief_.chercher(cle, trouve);
    if (!trouve) tuile = relief_.inserer(cle, charger_tuile_relief(relief_, cle));
    derniere_ = Derniere{cle, std::move(tuile)};
  }
  if (!derniere_->tuile) return std::nullopt;
  return interpoler_tuile(*derniere_->tuile, lat, lon);
}

}  // namespace kavelo::moteur
