#include "relief/relief.hpp"

#include "dossier_borne.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// The samples of a `.hgt` file of 2 × n × n bytes (n ≥ 2), read straight
// into place; none for a missing file, any other size, or a file reached
// through a link out of the elevation folder.
std::shared_ptr<TuileRelief> lire_hgt(const fs::path& dossier, const fs::path& chemin) {
  const int fd = ouvrir_dans_dossier(dossier, chemin.lexically_relative(dossier));
  if (fd < 0) return nullptr;
  struct Fermeture {
    int fd;
    ~Fermeture() { ::close(fd); }
  } fermeture{fd};
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) return nullptr;
  const auto m = static_cast<std::uint64_t>(etat.st_size);
  const auto n = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(m / 2)));
  // The root of a large size may come out one off in floating point.
  std::uint64_t cote = 0;
  for (std::uint64_t essai : {n == 0 ? 0 : n - 1, n, n + 1}) {
    if (essai >= 2 && 2 * essai * essai == m) cote = essai;
  }
  if (cote < 2) return nullptr;
  auto tuile = std::make_shared<TuileRelief>();
  tuile->cote = cote;
  tuile->echantillons.resize(cote * cote);
  auto* octets = reinterpret_cast<char*>(tuile->echantillons.data());
  for (std::uint64_t lu = 0; lu < m;) {
    const ssize_t r = ::read(fd, octets + lu, static_cast<std::size_t>(m - lu));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return nullptr;
    lu += static_cast<std::uint64_t>(r);
  }
  // Big-endian on disk.
  for (std::int16_t& e : tuile->echantillons) {
    const auto u = static_cast<std::uint16_t>(e);
    e = static_cast<std::int16_t>(static_cast<std::uint16_t>((u >> 8) | (u << 8)));
  }
  return tuile;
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
  if (auto tuile = lire_hgt(relief.dossier(), chemin_tuile_relief(relief, cle.first, cle.second, "hgt")))
    return tuile;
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

std::shared_ptr<const TuileRelief> Relief::obtenir(const CleTuile& cle) {
  std::unique_lock verrou(verrou_);
  for (;;) {
    if (const auto it = cache_.tuiles.find(cle); it != cache_.tuiles.end()) return it->second;
    if (!en_lecture_.contains(cle)) break;
    lue_.wait(verrou);
  }
  en_lecture_.insert(cle);
  verrou.unlock();
  std::shared_ptr<const TuileRelief> tuile;
  try {
    tuile = charger_tuile_relief(*this, cle);
  } catch (...) {
    // The waiting threads try for themselves.
    verrou.lock();
    en_lecture_.erase(cle);
    lue_.notify_all();
    throw;
  }
  verrou.lock();
  en_lecture_.erase(cle);
  inserer(cle, tuile);
  lue_.notify_all();
  return tuile;
}

// Under the lock.
void Relief::inserer(const CleTuile& cle, std::shared_ptr<const TuileRelief> tuile) {
  auto [it, nouveau] = cache_.tuiles.insert_or_assign(cle, std::move(tuile));
  if (nouveau) cache_.ordre.push_back(cle);
  while (cache_.ordre.size() > kEntreesCacheRelief) {
    cache_.tuiles.erase(cache_.ordre.front());
    cache_.ordre.pop_front();
  }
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
    derniere_ = Derniere{cle, relief_.obtenir(cle)};
  }
  if (!derniere_->tuile) return std::nullopt;
  return interpoler_tuile(*derniere_->tuile, lat, lon);
}

}  // namespace kavelo::moteur
