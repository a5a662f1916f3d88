#pragma once
// The page's build, compressed and compiled into the program.

#include "coquille_page.hpp"

namespace kavelo::page {

const plateforme::TableRessources& page_integree();

}  // namespace kavelo::page
