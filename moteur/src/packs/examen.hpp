#pragma once
// The examination of a package folder: its manifest and signature read, each
// file placed by the path policy and found in the package with its declared
// size, and the first reason it cannot be installed. Nothing is written and
// no digest is computed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/manifeste.hpp"
#include "packs/signature.hpp"

namespace kavelo::moteur::packs {

struct FichierExamine {
  std::string chemin;
  std::uint64_t octets = 0;
  std::string action;  // "remplacement" or "ajout"
};

struct PaquetTrouve {
  std::string dossier;
  Manifeste manifeste;
  std::vector<FichierExamine> fichiers;
  std::uint64_t octets = 0;
  std::string signature;  // "valide", "absente" or "invalide"
  std::optional<std::string> signataire;
  std::optional<Refus> probleme;
};

void to_json(Json& j, const FichierExamine& f);
// The examination as the page reads it, its problem in the page's language.
Json json_paquet_trouve(const PaquetTrouve& p, bool anglais);

// A folder whose manifest cannot be read, as the update search lists it:
// refused as damaged, with why.
PaquetTrouve paquet_abime(const std::filesystem::path& dossier, const Erreur& erreur);

// The examination with the bytes it read, so that an installation keeps and
// checks exactly what was examined.
struct PaquetLu {
  PaquetTrouve examen;
  std::vector<std::uint8_t> manifeste;
  std::optional<std::vector<std::uint8_t>> signature;
};

Resultat<PaquetLu> lire_paquet(const PlaceStockage& place, const std::filesystem::path& dossier,
                               std::span<const Signataire> signataires);

Resultat<PaquetTrouve> examiner_paquet(const PlaceStockage& place, const std::filesystem::path& dossier,
                                       std::span<const Signataire> signataires);

}  // namespace kavelo::moteur::packs
