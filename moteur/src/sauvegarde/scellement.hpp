#pragma once
// A whole backup file built in memory from given entries and header: the
// format's inverse for small archives, used to make files the writer never
// would (hostile names, damaged headers) and the fuzzing's seeds.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "fichier_atomique.hpp"

namespace kavelo::moteur {

struct EntreeArchive {
  std::string nom;
  Octets donnees;
};

// The plain archive: each entry's head and data, in order.
Resultat<Octets> assembler_archive(const std::vector<EntreeArchive>& entrees);

// Magic line, `entete_json` as given, a random nonce, the archive sealed
// under the key the phrase derives with the salt and cost of the header
// (which must read as a header).
Resultat<Octets> sceller_sauvegarde(std::string_view entete_json, std::span<const std::uint8_t> archive,
                                    std::string_view phrase);

}  // namespace kavelo::moteur
