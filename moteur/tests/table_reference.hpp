#pragma once
// Shipped texts and tables compared, field by field, with a reference table
// kept beside the tests (<domain>/table_reference/*.tsv): one field a line,
// its path in the answer, a tab, its value as JSON; "#" opens a comment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json.hpp"

namespace kavelo::moteur::test_reference {

using Champs = std::vector<std::pair<std::string, Json>>;

// Every leaf of `j` with its path ("FR/urgence/0/citation/texte"), in member
// order; an empty list or object is a field of its own, so that [] and a
// missing member differ.
inline void aplatir(const Json& j, const std::string& chemin, Champs& champs) {
  if ((j.is_object() || j.is_array()) && !j.empty()) {
    std::size_t i = 0;
    for (const auto& [cle, v] : j.items()) {
      const std::string nom = j.is_array() ? std::to_string(i++) : cle;
      aplatir(v, chemin.empty() ? nom : chemin + "/" + nom, champs);
    }
  } else {
    champs.emplace_back(chemin, j);
  }
}

// `fichier` is relative to moteur/tests.
inline Champs lire_table_reference(std::string_view fichier) {
  const char* source = std::getenv("KAVELO_SOURCE");
  EXPECT_NE(source, nullptr) << "KAVELO_SOURCE is not set";
  const auto chemin = std::filesystem::path(source ? source : ".") / "moteur/tests" / fichier;
  std::ifstream f(chemin, std::ios::binary);
  EXPECT_TRUE(f) << chemin;
  Champs champs;
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne.front() == '#') continue;
    const auto tab = ligne.find('\t');
    EXPECT_NE(tab, std::string::npos) << ligne;
    if (tab == std::string::npos) continue;
    champs.emplace_back(ligne.substr(0, tab), Json::parse(ligne.substr(tab + 1)));
  }
  return champs;
}

// Reads a data file of the source tree, the very bytes the build compiles in.
inline Json lire_donnees(std::string_view fichier) {
  const char* source = std::getenv("KAVELO_SOURCE");
  EXPECT_NE(source, nullptr) << "KAVELO_SOURCE is not set";
  std::ifstream f(std::filesystem::path(source ? source : ".") / "moteur/donnees" / fichier,
                  std::ios::binary);
  EXPECT_TRUE(f) << fichier;
  return Json::parse(f, nullptr, false);
}

// The members `cles` of `objet`, in that order: the descriptive members that
// no table gives are left out of the comparison.
inline Json membres(const Json& objet, std::initializer_list<const char*> cles) {
  Json j = Json::object();
  for (const char* cle : cles) j[cle] = objet.contains(cle) ? objet.at(cle) : Json();
  return j;
}

// The first field where the answers leave the reference, told so that the fix
// is obvious; none when every field matches, in order.
inline std::optional<std::string> premier_ecart(const Champs& reference, const Champs& livres) {
  for (std::size_t i = 0; i < std::max(reference.size(), livres.size()); ++i) {
    if (i >= livres.size()) return "missing field " + reference[i].first;
    if (i >= reference.size()) return "field not in the reference table: " + livres[i].first;
    const auto& [chemin_ref, valeur_ref] = reference[i];
    const auto& [chemin, valeur] = livres[i];
    if (chemin != chemin_ref) {
      return "field " + std::to_string(i + 1) + ": expected " + chemin_ref + ", shipped " + chemin;
    }
    if (valeur != valeur_ref) {
      return chemin + ": expected " + valeur_ref.dump() + ", shipped " + valeur.dump();
    }
  }
  return std::nullopt;
}

}  // namespace kavelo::moteur::test_reference
