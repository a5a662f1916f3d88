#pragma once
// The window: GTK 3 and WebKitGTK 4.1 serving the shell core. The page comes
// from the scheme kavelo://localhost, commands from POST ipc://localhost/<name>,
// callbacks reach the page through window.__KAVELO__.rappel(id, data).

#include <filesystem>

#include "coquille.hpp"

namespace kavelo::plateforme {

inline constexpr const char* kOriginePage = "kavelo://localhost";

class HoteFenetre : public HoteCoquille {
 public:
  // `stockage`: where the web view keeps its storage and cache.
  explicit HoteFenetre(std::filesystem::path stockage) : stockage_(std::move(stockage)) {}
  HoteFenetre() = default;
  void preparer(const std::filesystem::path& racine) override { stockage_ = racine / "vue-web"; }

  // Opens the window `main` and runs the event loop until it closes (or
  // SIGTERM / SIGINT close it); then the orderly stop.
  int executer(Coquille& coquille, const std::function<Resultat<void>()>& mise_en_place,
               const std::function<void()>& a_la_sortie) override;

 private:
  std::filesystem::path stockage_;
};

}  // namespace kavelo::plateforme
