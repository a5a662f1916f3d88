#pragma once
// The maker's web service: where it is, whether its host answers at all, and
// one post of compact JSON to it over HTTPS with the reply's body capped.
// Nothing here knows what is posted; the callers classify the answers.

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "client_http.hpp"
#include "erreur.hpp"
#include "reponse_service.hpp"

namespace kavelo::plateforme {

struct ServiceEditeur {
  std::string hote;   // a name, an IPv4 address or a bracketed IPv6 one; empty: no service known
  std::string port = "443";
  std::string agent;  // the User-Agent of every post
};

// Reads the host setting: "host" or "host:port" ("[::1]:8443" for IPv6).
// A text that names no usable host (empty, a path, a bad port, stray
// characters) gives a service with no host: nothing is ever sent to it.
ServiceEditeur lire_hote_service(std::string_view texte, std::string agent);

// Whether the host accepts a TCP connection on its port: the name resolved
// within `resolution`, then each address tried in the order given for at
// most `par_adresse`; the first connection is closed at once. No TLS, no
// byte sent. A service with no host answers false without any network use.
bool serveur_joignable(const ServiceEditeur& service,
                       std::chrono::milliseconds resolution = std::chrono::seconds(3),
                       std::chrono::milliseconds par_adresse = std::chrono::seconds(3));

// The most of a reply's body that is read.
inline constexpr std::size_t kCorpsReponseServiceMax = 64 * 1024;

struct OptionsPostService {
  std::chrono::milliseconds connexion{10000};
  std::chrono::milliseconds total{30000};
  int redirections = 0;
  std::stop_token arret;  // a stop ends the post as a transport failure
};

// POSTs `corps` as application/json to https://<host>:<port><chemin> with
// the service's user agent and no cookie or credentials. Any status is an
// answer (with at most kCorpsReponseServiceMax bytes of its body); only a
// transport failure (name, connection, TLS, time-out) is an error.
Resultat<ReponseClientHttp> poster_service(const ServiceEditeur& service, std::string_view chemin,
                                           std::string_view corps,
                                           const OptionsPostService& options = {});

}  // namespace kavelo::plateforme
