#pragma once
// The `bluetooth` plug-in: its shared state (the computer's adapter, kept
// once found) and its two commands, `etat` and `rechercher`.

#include <cstdint>
#include <memory>
#include <optional>

#include "bluetooth/bureau.hpp"
#include "coquille.hpp"

namespace kavelo::app::bluetooth {

struct Bluetooth {
  std::shared_ptr<EmplacementAdaptateur> emplacement_adaptateur = std::make_shared<EmplacementAdaptateur>();
  // The central and clock the operations use: BlueZ, unless a test says otherwise.
  ServicesBle services;
};

// A scan of `rechercher`: 4 s by default, else 1 s to 30 s.
Duree duree_recherche(std::optional<std::uint64_t> duree_ms);

// Registers `Bluetooth` (a state registered already stays) and gives the plug-in.
std::shared_ptr<plateforme::Greffon> creer_greffon_bluetooth(plateforme::Coquille& coquille);

}  // namespace kavelo::app::bluetooth
