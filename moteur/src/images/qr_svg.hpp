#pragma once
// A QR code of a text as an SVG picture: a standard QR code (never Micro
// QR) from libqrencode, square modules of the smallest whole number of
// pixels that makes the picture at least as wide as asked, quiet zone
// included, dark modules on a light ground.

#include <cstddef>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur {

struct OptionsQr {
  enum class Correction { L, M, Q, H };
  Correction correction = Correction::M;
  std::size_t largeur_min_px = 240;
  std::size_t zone_calme = 4;  // modules
  std::string sombre = "#000000";
  std::string clair = "#ffffff";
};

// "code QR impossible" with the encoder's cause when the text does not fit.
Resultat<std::string> ecrire_qr_svg(std::string_view texte, const OptionsQr& options = {});

}  // namespace kavelo::moteur
