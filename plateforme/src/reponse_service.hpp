#pragma once
// Reading what the maker's web service says when it refuses a post.

#include <optional>
#include <string>

#include "client_http.hpp"

namespace kavelo::plateforme {

// The service's own reason in an error reply: the string member `erreur` of
// a JSON object body, cut to its first 500 characters. None when the body is
// empty, cut short, not JSON, not an object, or has no such string.
std::optional<std::string> texte_erreur_service(const ReponseClientHttp& reponse);

}  // namespace kavelo::plateforme
