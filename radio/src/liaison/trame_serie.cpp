#include "liaison/trame_serie.hpp"

#include <algorithm>
#include <string>

namespace kavelo::radio {

Resultat<Octets> encadrer_message_serie(VueOctets message) {
  if (message.size() > kMaxMessageSerie) {
    return echec(Erreur("message de " + std::to_string(message.size()) + " octets, au-delà des " +
                        std::to_string(kMaxMessageSerie) + " octets admis"));
  }
  Octets trame;
  trame.reserve(message.size() + 4);
  trame.push_back(kMagieSerie1);
  trame.push_back(kMagieSerie2);
  trame.push_back(static_cast<std::uint8_t>(message.size() >> 8));
  trame.push_back(static_cast<std::uint8_t>(message.size() & 0xFF));
  trame.insert(trame.end(), message.begin(), message.end());
  return trame;
}

void LecteurTramesSerie::ajouter(VueOctets lus, std::vector<Octets>& messages) {
  tampon_.insert(tampon_.end(), lus.begin(), lus.end());
  decouper(messages, false);
}

void LecteurTramesSerie::abandonner_incompletes(std::vector<Octets>& messages) { decouper(messages, true); }

void LecteurTramesSerie::decouper(std::vector<Octets>& messages, bool ligne_calme) {
  // Walks with an offset and cuts the consumed bytes once at the end, so
  // that a read full of frames costs one copy of what is left.
  std::size_t debut = 0;
  const std::size_t fin = tampon_.size();
  while (fin - debut >= 2) {
    const auto premier = tampon_.begin() + static_cast<std::ptrdiff_t>(debut);
    auto p = premier;
    for (;;) {
      p = std::find(p, tampon_.end(), kMagieSerie1);
      if (p == tampon_.end() || p + 1 == tampon_.end() || p[1] == kMagieSerie2) break;
      ++p;
    }
    if (p == tampon_.end() || p + 1 == tampon_.end()) {
      // No header: only a trailing 0x94 may still start one.
      const bool garder = tampon_.back() == kMagieSerie1;
      debut = garder ? fin - 1 : fin;
      break;
    }
    debut = static_cast<std::size_t>(p - tampon_.begin());
    if (fin - debut < 4) break;
    const std::size_t longueur =
        (static_cast<std::size_t>(tampon_[debut + 2]) << 8) | tampon_[debut + 3];
    if (longueur > kMaxMessageSerie) {
      // The two magic bytes were noise: the search resumes after them.
      debut += 2;
      continue;
    }
    if (fin - debut < longueur + 4) {
      if (!ligne_calme) break;
      ++ignorees_;
      debut += 2;
      continue;
    }
    const VueOctets corps(tampon_.data() + debut + 4, longueur);
    if (lisible_ != nullptr && !lisible_(corps)) {
      ++ignorees_;
      debut += 2;
      continue;
    }
    messages.emplace_back(corps.begin(), corps.end());
    debut += longueur + 4;
  }
  if (fin - debut == 1 && tampon_[debut] != kMagieSerie1) debut = fin;
  tampon_.erase(tampon_.begin(), tampon_.begin() + static_cast<std::ptrdiff_t>(debut));
}

}  // namespace kavelo::radio
