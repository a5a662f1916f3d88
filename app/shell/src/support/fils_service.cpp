#include "support/fils_service.hpp"

#include <cstdio>

#include "demarrage_fil.hpp"

namespace kavelo::app {

void FilsService::lancer(std::function<void(std::stop_token)> travail) {
  if (auto lance = lancer("de service", std::move(travail)); !lance)
    std::fprintf(stderr, "fil de service non démarré : %s\n", lance.error().texte().c_str());
}

Resultat<void> FilsService::lancer(std::string_view nom, std::function<void(std::stop_token)> travail) {
  std::lock_guard verrou(mutex_);
  if (arrete_) return {};
  // The threads that ended are joined now: one-off passes do not pile up.
  for (auto it = fils_.begin(); it != fils_.end();) {
    if (it->fini) {
      it = fils_.erase(it);
    } else {
      ++it;
    }
  }
  Fil& f = fils_.emplace_back();
  auto fil = demarrer_fil<std::jthread>(nom, [this, &f, travail = std::move(travail)](std::stop_token arret) {
    travail(arret);
    std::lock_guard fin(mutex_);
    f.fini = true;
  });
  if (!fil) {
    fils_.pop_back();
    return echec(std::move(fil.error()));
  }
  f.fil = std::move(*fil);
  return {};
}

void FilsService::arreter() {
  {
    std::lock_guard verrou(mutex_);
    arrete_ = true;
    for (Fil& f : fils_) f.fil.request_stop();
  }
  // Joined outside the lock: an ending thread takes it to say so.
  for (Fil& f : fils_) {
    if (f.fil.joinable()) f.fil.join();
  }
  std::lock_guard verrou(mutex_);
  fils_.clear();
}

}  // namespace kavelo::app
