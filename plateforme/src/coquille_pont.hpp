#pragma once
// The loopback bridge: the same shell core served over HTTP on 127.0.0.1, for
// the page's browser tests and outside checks. Its first line on standard
// output is "PONT http://127.0.0.1:<port> <token>"; every request must carry
// the token (header X-Jeton, or the cookie set by GET /?jeton=<token>).

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>

#include "coquille.hpp"
#include "serveur_http.hpp"

namespace kavelo::plateforme {

class HotePont : public HoteCoquille {
 public:
  // `sortie` receives the first line; standard output by default.
  explicit HotePont(std::FILE* sortie = stdout, LimitesServeurHttp limites = {})
      : sortie_(sortie), limites_(limites) {}

  // Serves until SIGTERM or SIGINT, or arreter(); then the orderly stop.
  int executer(Coquille& coquille, const std::function<Resultat<void>()>& mise_en_place,
               const std::function<void()>& a_la_sortie) override;

  // Ends the serving, as SIGTERM does; any thread.
  void arreter();

 private:
  std::FILE* sortie_;
  LimitesServeurHttp limites_;
  std::atomic<bool> arret_demande_{false};
};

// A fresh random token: 64 hexadecimal digits.
std::string nouveau_jeton();

}  // namespace kavelo::plateforme
