#pragma once
// The French public medicine database (BDPM), read from the four files the
// household or a pack puts in `bibliotheque/bdpm` of the data directory:
// one medicine per line of "CIS_bdpm.txt", joined on the CIS code to its
// active substances, its prescription conditions and its generic group.
// Nothing is copied or written: the files are read again at each opening.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

struct GroupeGenerique {
  std::string libelle;
  std::string type;
};

// Texts as decoded, never trimmed.
struct MedicamentBdpm {
  std::string cis;
  std::string denomination;
  std::string forme;
  std::string voies;
  std::string statut_amm;
  std::string etat_commercialisation;
  std::string titulaire;
  std::vector<std::string> substances;
  std::vector<std::string> substances_normalisees;
  std::vector<std::string> conditions;
  std::optional<GroupeGenerique> generique;
  bool surveillance_renforcee = false;
};

struct CatalogueBdpm {
  std::vector<MedicamentBdpm> medicaments;
  // Day of the last change of "CIS_bdpm.txt", "05/03/2026".
  std::optional<std::string> mise_a_jour;
  // Whether "CIS_CPD_bdpm.txt" was read: without it nobody knows which
  // medicines need a prescription.
  bool conditions_lues = false;
};

// Files above this size are refused as unreadable.
inline constexpr std::size_t kTailleMaxBdpm = std::size_t{64} << 20;

// One file read whole and decoded (UTF-8, UTF-16 with its mark, else
// windows-1252). "lecture de {path}" with the system's cause on a failure.
Resultat<std::string> lire_texte_bdpm(const std::filesystem::path& chemin);

// The fields of one line, its final carriage returns removed, split at each
// tab; slices of the line.
std::vector<std::string_view> champs_ligne_bdpm(std::string_view ligne);

// The label of a generic type code: "princeps", "générique", … or "groupe
// générique" for any other text.
std::string_view libelle_type_generique(std::string_view code);

// The catalogue of the four files of `dossier`; the compositions and the
// medicines are required, the conditions and the generic groups are not.
Resultat<CatalogueBdpm> importer_bdpm(const std::filesystem::path& dossier);

}  // namespace kavelo::moteur
