#pragma once
// Our HTTP client over libcurl: small requests with a deadline.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "erreur.hpp"

namespace kavelo::plateforme {

struct ReponseClientHttp {
  long statut = 0;
  std::string corps;
  bool tronque = false;  // the body went past the client's cap and was cut there
};

// Certificates are always verified: against the system's authorities, or,
// when the environment variable TEMBRA_AUTORITES names a PEM file, against
// the authorities in that file instead (read at each request).
inline constexpr const char* kVariableAutorites = "TEMBRA_AUTORITES";

// POSTs `corps` with the given content type; fails on a transport error (not
// on an HTTP status, which the caller reads).
Resultat<ReponseClientHttp> poster(const std::string& adresse, std::string_view corps,
                                   std::string_view type_contenu, std::chrono::seconds delai,
                                   std::stop_token arret = {});

// A client with its own time-outs, for a local service that may be slow to
// answer: a connection that is not made within `connexion`, or a reply that
// sends nothing for `lecture`, fails. A status of 400 or more is an error
// naming the address and the status. `total`, when not zero, bounds the
// whole exchange from its start to the end of the reply.
// `corps_max`, when not zero, caps the reply's body: past it the transfer
// stops before the rest is read, and the call fails (the raw calls instead
// answer the status with the first `corps_max` bytes, marked `tronque`).
// `redirections` is how many redirections are followed, to https only and
// keeping the method and body; none by default, a 3xx status then being the
// answer.
struct DelaisClientHttp {
  std::chrono::milliseconds connexion{5000};
  std::chrono::milliseconds lecture{600000};
  std::chrono::milliseconds total{0};
  std::size_t corps_max = 0;
  int redirections = 0;
};

using EntetesHttp = std::vector<std::pair<std::string, std::string>>;

// Handed each line of a streamed reply as it arrives (line feed and a
// carriage return before it removed; a last line without line feed too).
// An error stops the reading and becomes the call's error; false stops it
// quietly.
using LecteurLignes = std::function<Resultat<bool>(std::string_view ligne)>;

class ClientHttp {
 public:
  // A stop requested through `arret` ends a transfer under way as a failure.
  explicit ClientHttp(DelaisClientHttp delais = {}, std::stop_token arret = {})
      : delais_(delais), arret_(std::move(arret)) {}

  const DelaisClientHttp& delais() const { return delais_; }

  Resultat<ReponseClientHttp> obtenir(const std::string& adresse,
                                      const EntetesHttp& entetes = {}) const;
  Resultat<ReponseClientHttp> poster(const std::string& adresse, std::string_view corps,
                                     std::string_view type_contenu,
                                     const EntetesHttp& entetes = {}) const;
  // The reply whatever its status, for a service whose error replies carry
  // their reason in the body.
  Resultat<ReponseClientHttp> obtenir_brut(const std::string& adresse) const;
  Resultat<ReponseClientHttp> poster_brut(const std::string& adresse, std::string_view corps,
                                          std::string_view type_contenu,
                                          const EntetesHttp& entetes = {}) const;
  // The reply's body goes to `lignes` as it arrives, never held whole.
  Resultat<void> poster_en_lignes(const std::string& adresse, std::string_view corps,
                                  std::string_view type_contenu, const EntetesHttp& entetes,
                                  const LecteurLignes& lignes) const;

 private:
  DelaisClientHttp delais_;
  std::stop_token arret_;
};


// A streaming GET agent for large downloads, shared by the threads of one
// download: its connections and TLS sessions are reused between requests.
struct ReglagesAgentHttp {
  std::string agent_utilisateur;
  std::chrono::milliseconds connexion{20000};
  std::chrono::milliseconds lecture{60000};  // without a byte
  int redirections = 5;                      // to https only
};

// What a streamed reply is handed: its status once, before any byte of its
// body; then the body in blocks of at most 262,144 bytes (a status of 400
// or more passes no body). `arreter` is asked before each block and about
// once a second while a read waits; true ends the transfer. An error from
// a callback ends it too and becomes the call's error.
struct RecepteurFluxHttp {
  std::function<Resultat<void>(long statut)> statut;
  std::function<Resultat<void>(std::span<const std::uint8_t> bloc)> bloc;
  std::function<bool()> arreter;
};

// The text of a stop asked through `arreter`, as the call's error.
inline constexpr std::string_view kTransfertInterrompu = "transfert interrompu";

class AgentHttp {
 public:
  explicit AgentHttp(ReglagesAgentHttp reglages);
  ~AgentHttp();
  AgentHttp(const AgentHttp&) = delete;
  AgentHttp& operator=(const AgentHttp&) = delete;

  // The status on success. A status of 400 or more fails with "statut HTTP
  // <n>", a transport failure with curl's own text; a stop asked through
  // `arreter` with kTransfertInterrompu.
  Resultat<long> obtenir_flux(const std::string& adresse, const EntetesHttp& entetes,
                              const RecepteurFluxHttp& recepteur) const;

 private:
  struct Partage;
  ReglagesAgentHttp reglages_;
  std::unique_ptr<Partage> partage_;
};

}  // namespace kavelo::plateforme
