#include "images/qr_svg.hpp"

#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace kavelo::moteur {

namespace {

struct LibererQr {
  void operator()(QRcode* q) const { QRcode_free(q); }
};

QRecLevel niveau(OptionsQr::Correction c) {
  switch (c) {
    case OptionsQr::Correction::L:
      return QR_ECLEVEL_L;
    case OptionsQr::Correction::M:
      return QR_ECLEVEL_M;
    case OptionsQr::Correction::Q:
      return QR_ECLEVEL_Q;
    case OptionsQr::Correction::H:
      return QR_ECLEVEL_H;
  }
  return QR_ECLEVEL_M;
}

}  // namespace

Resultat<std::string> ecrire_qr_svg(std::string_view texte, const OptionsQr& options) {
  const std::string donnees(texte);
  errno = 0;
  std::unique_ptr<QRcode, LibererQr> qr(QRcode_encodeData(static_cast<int>(donnees.size()),
                                                          reinterpret_cast<const unsigned char*>(donnees.data()),
                                                          0, niveau(options.correction)));
  if (!qr) {
    const int e = errno;
    return echec(Erreur(e != 0 ? std::strerror(e) : "texte trop long").contexte("code QR impossible"));
  }
  const std::size_t modules = static_cast<std::size_t>(qr->width) + 2 * options.zone_calme;
  const std::size_t pixel = (options.largeur_min_px + modules - 1) / modules;
  const std::size_t cote = modules * pixel;
  const std::string taille = std::to_string(cote);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + taille + "\" height=\"" + taille +
                    "\" viewBox=\"0 0 " + std::to_string(modules) + " " + std::to_string(modules) +
                    "\" shape-rendering=\"crispEdges\"><rect width=\"100%\" height=\"100%\" fill=\"" +
                    options.clair + "\"/><path fill=\"" + options.sombre + "\" d=\"";
  const int largeur = qr->width;
  for (int y = 0; y < largeur; ++y) {
    for (int x = 0; x < largeur; ++x) {
      if (!(qr->data[y * largeur + x] & 1)) continue;
      // One run of dark modules on the row becomes one rectangle.
      int fin = x;
      while (fin + 1 < largeur && (qr->data[y * largeur + fin + 1] & 1)) ++fin;
      svg += "M" + std::to_string(static_cast<std::size_t>(x) + options.zone_calme) + " " +
             std::to_string(static_cast<std::size_t>(y) + options.zone_calme) + "h" + std::to_string(fin - x + 1) +
             "v1h-" + std::to_string(fin - x + 1) + "z";
      x = fin;
    }
  }
  svg += "\"/></svg>";
  return svg;
}

}  // namespace kavelo::moteur
