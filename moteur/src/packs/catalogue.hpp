#pragma once
// The built-in catalogue of content packs: every pack this terminal can
// download or recognise, and the pack servers' addresses. It is part of the
// program, read once at start-up, and never changes afterwards.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur::packs {

struct Pack {
  std::string id;
  std::string nom;
  std::string categorie;
  std::string resume;
  std::vector<std::string> contenu;
  std::uint64_t octets = 0;
  bool gratuit = false;  // a territory's base pack: always in the internal data folder
  std::vector<std::string> temoins;
  std::vector<std::string> complements;
  std::vector<std::string> inclut;  // a grouped offer's packs
  std::vector<std::string> avec;
  bool fonction = false;  // a feature of the program, with no files
  std::optional<std::uint32_t> memoire_min_go;
  bool bientot = false;
  bool composant = false;
  bool retire = false;
  std::vector<std::string> themes;
  std::optional<std::string> territoire;  // none: France
  std::vector<std::string> aussi;
};

struct Catalogue {
  std::string adresse;
  std::map<std::string, std::string> serveurs;
  std::string contact_terminaux;
  std::vector<std::string> exclus_diffusion_commerciale;
  std::vector<Pack> packs;
  Json terminaux = Json::array();  // passed on to the page unchanged
};

// The catalogue compiled into the program.
std::string_view texte_catalogue_integre();

// Reads a catalogue text; the error says what is wrong and where.
Resultat<Catalogue> lire_catalogue_packs(std::string_view texte);

// The first pack with exactly this id, or "pack inconnu : <id>".
Resultat<const Pack*> trouver_pack(const std::vector<Pack>& packs, std::string_view id);

// A pack belongs to its territory ("fr" when it has none) and to each of its
// `aussi` codes.
bool pack_du_territoire(const Pack& pack, std::string_view territoire);

// The name of the built-in catalogue's pack that lists this witness file,
// read anew from the built-in text (as the routing messages need it).
std::optional<std::string> nom_pack_du_temoin(std::string_view temoin);

}  // namespace kavelo::moteur::packs
