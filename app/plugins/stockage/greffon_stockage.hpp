#pragma once
// The `stockage` plug-in: the storage places of packs. On this desktop
// system its state carries nothing (packs stay in the internal place) and it
// offers no page command; the pack commands only need its state registered.

#include <memory>

#include "coquille.hpp"

namespace kavelo::app {

struct Stockage {};

// Registers `Stockage` among the coquille's states when none is registered.
std::shared_ptr<plateforme::Greffon> creer_greffon_stockage(plateforme::Coquille& coquille);

}  // namespace kavelo::app
