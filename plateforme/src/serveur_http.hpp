#pragma once
// A small HTTP/1.1 server on loopback for the bridge: keep-alive, bodies by
// Content-Length, answers from memory, from a file piece by piece, or as an
// endless stream (server-sent events). It leaves byte ranges, compression and
// the rest of the protocol to its handler.

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "coquille.hpp"

namespace kavelo::plateforme {

struct RequeteHttp {
  std::string methode;
  std::string cible;   // as sent
  std::string chemin;  // the target without its query, still percent-encoded
  std::string requete; // the query, without "?"
  Entetes entetes;     // names in lower case
  Octets corps;
  // A raw body above the threshold, written to a file rather than held.
  std::shared_ptr<CorpsDepose> corps_depose;
  const std::string* entete(std::string_view nom) const { return trouver_entete(entetes, nom); }
};

// Writes one piece of a streamed answer; false once the peer is gone.
using EcrivainFlux = std::function<bool(std::string_view)>;
// Runs until the stream ends; `arret` is set when the server stops.
using Flux = std::function<void(const EcrivainFlux& ecrire, const std::atomic<bool>& arret)>;

struct ReponseHttp {
  int statut = 200;
  Entetes entetes;
  std::variant<Octets, CorpsFichier, Flux> corps;
};

class ServeurHttp {
 public:
  using Gestionnaire = std::function<ReponseHttp(RequeteHttp&)>;

  explicit ServeurHttp(Gestionnaire gestionnaire);
  ~ServeurHttp();

  // Listens on 127.0.0.1 on a free port; gives the port.
  Resultat<int> ecouter();
  // Listens on the given IPv4 address (host order) and port; gives the port.
  Resultat<int> ecouter(std::uint32_t adresse, std::uint16_t port);
  // A body announced above `limite` bytes is not read: the request is
  // answered 400 with `refus` as its JSON body, and the connection closed.
  void limiter_corps(std::uint64_t limite, std::string refus);
  // Serves until arreter() is called; on the calling thread.
  void servir();
  // Any thread, also from a signal-waiting thread.
  void arreter();

  // Which folder a request's raw body may be spooled to, by its path; none
  // keeps it in memory, within kCorpsEnMemoireMax.
  using DossierDepot = std::function<std::optional<std::filesystem::path>(std::string_view chemin)>;
  // Raw bodies (application/octet-stream) above `seuil` bytes go to a file
  // of the folder `dossier` gives at that moment.
  void deposer_gros_corps(DossierDepot dossier, std::uint64_t seuil = kSeuilDepot);

 private:
  void servir_connexion(int fd);

  Gestionnaire gestionnaire_;
  DossierDepot dossier_depot_;
  std::uint64_t seuil_depot_ = kSeuilDepot;
  std::optional<std::uint64_t> limite_corps_;
  std::string refus_corps_;
  int socket_ = -1;
  int reveil_[2] = {-1, -1};
  std::atomic<bool> arret_{false};
  std::mutex mutex_;
  struct Connexion {
    int fd;
    std::thread fil;
    std::shared_ptr<std::atomic<bool>> finie;
  };
  std::list<Connexion> connexions_;
};

std::string_view raison_statut(int statut);

}  // namespace kavelo::plateforme
