#pragma once
// The threads of the services that talk to the maker's web service: each
// one's loop, and the one-off passes the page starts. They are asked to stop
// at exit, which wakes a sleeping loop at once and ends a post under way as
// a failure to retry; then they are joined, so that none outlives the
// states it uses.

#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>

#include "erreur.hpp"

namespace kavelo::app {

class FilsService {
 public:
  FilsService() = default;
  FilsService(const FilsService&) = delete;
  FilsService& operator=(const FilsService&) = delete;
  ~FilsService() { arreter(); }

  // Starts `travail` on a thread of its own, named `nom` should the system
  // refuse it; nothing once stopping has begun.
  [[nodiscard]] Resultat<void> lancer(std::string_view nom, std::function<void(std::stop_token)> travail);
  // A one-off pass: a refused thread is only said on the error stream.
  void lancer(std::function<void(std::stop_token)> travail);
  // Asks every thread to stop, then joins them.
  void arreter();

 private:
  struct Fil {
    std::jthread fil;
    bool fini = false;
  };
  std::mutex mutex_;
  std::list<Fil> fils_;
  bool arrete_ = false;
};

}  // namespace kavelo::app
