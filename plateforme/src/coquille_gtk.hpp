#pragma once
// The window: GTK 3 and WebKitGTK 4.1 serving the shell core. The page comes
// from the scheme kavelo://localhost, commands from POST ipc://localhost/<name>,
// callbacks reach the page through window.__KAVELO__.rappel(id, data).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "coquille.hpp"

namespace kavelo::plateforme {

inline constexpr const char* kOriginePage = "kavelo://localhost";

// The window layer of a GTK window. Neither X11 nor Wayland lets a window
// keep itself out of screen captures: turning the exclusion on fails, turning
// it off (nothing to undo) succeeds.
class FenetreGtk : public FenetreApplication, public std::enable_shared_from_this<FenetreGtk> {
 public:
  explicit FenetreGtk(std::string label) : label_(std::move(label)) {}
  std::string_view label() const override { return label_; }
  Resultat<void> exclure_des_captures(bool actif) override;
  Resultat<void> definir_zoom(double facteur) override;
  // On the main loop, once the web view exists; a zoom asked before applies then.
  void attacher_vue(void* vue);
  // The web view's zoom factor, on the main loop; none before it exists.
  std::optional<double> zoom_affiche() const;

 private:
  std::string label_;
  void* vue_ = nullptr;                      // main loop only
  std::optional<double> zoom_en_attente_;   // main loop only
};

class HoteFenetre : public HoteCoquille {
 public:
  // `stockage`: where the web view keeps its storage and cache.
  explicit HoteFenetre(std::filesystem::path stockage) : stockage_(std::move(stockage)) {}
  HoteFenetre() = default;
  void preparer(const std::filesystem::path& racine) override {
    stockage_ = racine / kDossierVueWeb;
  }

  // Opens the window `main` and runs the event loop until it closes (or
  // SIGTERM / SIGINT close it); then the orderly stop.
  int executer(Coquille& coquille, const std::function<Resultat<void>()>& mise_en_place,
               const std::function<void()>& a_la_sortie) override;

 private:
  std::filesystem::path stockage_;
};

}  // namespace kavelo::plateforme
