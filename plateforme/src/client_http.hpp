#pragma once
// Our HTTP client over libcurl: small requests with a deadline.

#include <chrono>
#include <stop_token>
#include <string>

#include "erreur.hpp"

namespace kavelo::plateforme {

struct ReponseClientHttp {
  long statut = 0;
  std::string corps;
};

// POSTs `corps` with the given content type; fails on a transport error (not
// on an HTTP status, which the caller reads).
Resultat<ReponseClientHttp> poster(const std::string& adresse, std::string_view corps,
                                   std::string_view type_contenu, std::chrono::seconds delai,
                                   std::stop_token arret = {});

}  // namespace kavelo::plateforme
