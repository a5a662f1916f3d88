#pragma once
// The listings of the library's registries: every source with its licence,
// and the household's own documents.

#include "commandes/requete.hpp"

namespace kavelo::app {

void sources(RequetePage requete);
void documents_personnels(RequetePage requete);

}  // namespace kavelo::app
