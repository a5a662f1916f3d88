#pragma once
// The process-wide task runtime: a task pool for asynchronous commands and a
// blocking pool for the work that waits on a device, a helper program, the
// network or a long computation. Both are created on first use.

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include <memory>
#include <type_traits>
#include <utility>

namespace kavelo::plateforme {

asio::thread_pool& pool_taches();
asio::thread_pool& pool_bloquant();

// Starts `tache` on the task pool; nobody waits for it.
template <class F>
void lancer_tache(F&& tache) {
  asio::post(pool_taches(), std::forward<F>(tache));
}

// Runs `travail` on the blocking pool, then `suite` with its result on the
// task pool.
template <class F, class S>
void executer_bloquant(F travail, S suite) {
  asio::post(pool_bloquant(), [travail = std::move(travail), suite = std::move(suite)]() mutable {
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
      travail();
      asio::post(pool_taches(), std::move(suite));
    } else {
      auto resultat = travail();
      asio::post(pool_taches(), [suite = std::move(suite), r = std::move(resultat)]() mutable {
        suite(std::move(r));
      });
    }
  });
}

// Stops both pools at exit: queued work is dropped, running work finishes,
// and the threads are joined.
void arreter_taches();

}  // namespace kavelo::plateforme
