#pragma once
// Helpers shared by the household database tests.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "dossier_temporaire.hpp"
#include "secret.hpp"

namespace kavelo::moteur::test_foyer {

inline Cle32 cle_essai(std::uint8_t graine) {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine * 37 + i);
  return c;
}

// SHA-256 of the whole file, in hex: proves a file was left byte for byte.
inline std::string empreinte_fichier(const std::filesystem::path& chemin) {
  const std::vector<std::uint8_t> octets = kavelo::test::lire_octets(chemin);
  unsigned char sortie[EVP_MAX_MD_SIZE];
  std::size_t taille = 0;
  EXPECT_EQ(EVP_Q_digest(nullptr, "SHA256", nullptr, octets.data(), octets.size(), sortie, &taille),
            1);
  static const char* const kHex = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < taille; ++i) {
    hex += kHex[sortie[i] >> 4];
    hex += kHex[sortie[i] & 15];
  }
  return hex + ":" + std::to_string(octets.size());
}

// The first column of every row, as a set of texts.
inline std::set<std::string> textes(Base& base, std::string_view sql) {
  std::set<std::string> resultat;
  auto requete = base.preparer(sql);
  EXPECT_TRUE(requete) << (requete ? "" : requete.error().texte());
  if (!requete) return resultat;
  for (auto ligne = requete->pas(); ligne && *ligne; ligne = requete->pas()) {
    resultat.insert(requete->texte(0));
  }
  return resultat;
}

// The first column of every row, in order.
inline std::vector<std::string> liste(Base& base, std::string_view sql) {
  std::vector<std::string> resultat;
  auto requete = base.preparer(sql);
  EXPECT_TRUE(requete) << (requete ? "" : requete.error().texte());
  if (!requete) return resultat;
  for (auto ligne = requete->pas(); ligne && *ligne; ligne = requete->pas()) {
    resultat.push_back(requete->texte(0));
  }
  return resultat;
}

inline std::int64_t compter(Base& base, std::string_view sql) {
  auto n = base.entier(sql);
  EXPECT_TRUE(n) << sql << ": " << (n ? "" : n.error().texte());
  return n ? n->value_or(-1) : -1;
}

inline void executer(Base& base, std::string_view sql) {
  auto r = base.executer(sql);
  ASSERT_TRUE(r) << sql << "\n" << r.error().texte();
}

}  // namespace kavelo::moteur::test_foyer
