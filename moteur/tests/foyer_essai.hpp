#pragma once
// A real encrypted household database in a scoped folder, for the tests of
// the household's records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "base/sql.hpp"
#include "dossier_temporaire.hpp"
#include "erreur.hpp"
#include "membres/membres.hpp"

namespace kavelo::moteur::test_foyer {

inline Base ouvrir_foyer_essai(const std::filesystem::path& chemin) {
  auto base = ouvrir_base_chiffree(chemin, cle_essai(7));
  EXPECT_TRUE(base) << base.error().texte();
  auto prete = preparer_base_foyer(std::move(*base));
  EXPECT_TRUE(prete) << prete.error().texte();
  // The tests write row by row: without a flush to the disk at each one.
  EXPECT_TRUE(prete->executer("PRAGMA synchronous = OFF"));
  return std::move(*prete);
}

// The value of a result, failing the test with the error's text otherwise.
template <class T>
T valeur(Resultat<T> r) {
  EXPECT_TRUE(r) << (r ? "" : r.error().texte());
  if constexpr (!std::is_void_v<T>) {
    if (!r) return T{};
    return std::move(*r);
  }
}

// An adult member named `prenom`, recorded; its id.
inline Resultat<std::int64_t> enregistrer_adulte(Base& base, std::string prenom) {
  Membre m;
  m.prenom = std::move(prenom);
  m.categorie = "adulte";
  return enregistrer_membre(base, m);
}

// A file's bytes: `debut` (a format's signature), then `remplissage` up to `taille`.
inline Octets fichier_essai(std::string_view debut, std::size_t taille,
                            std::uint8_t remplissage = 0x20) {
  Octets o(taille, remplissage);
  std::copy_n(debut.begin(), std::min(debut.size(), taille), o.begin());
  return o;
}

// The refusal at the source of an error, or an empty one.
inline Refus refus_de(const Erreur& e) {
  if (const auto* r = std::get_if<Refus>(&e.source())) return *r;
  return {"(pas un refus) " + e.texte(), ""};
}

class FoyerEssai : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
  Base base = ouvrir_foyer_essai(dossier / "foyer" / "foyer.sqlite");

  std::int64_t annee() { return compter(base, "SELECT CAST(strftime('%Y', 'now') AS INTEGER)"); }

  std::int64_t ajouter_membre(std::string prenom, std::string categorie = "adulte",
                              std::optional<std::int64_t> annee_naissance = std::nullopt,
                              std::optional<double> poids_kg = std::nullopt) {
    Membre m;
    m.prenom = std::move(prenom);
    m.categorie = std::move(categorie);
    m.annee_naissance = annee_naissance;
    m.poids_kg = poids_kg;
    return valeur(enregistrer_membre(base, m));
  }

  // A member aged `age` this year.
  std::int64_t membre_age(std::string prenom, std::int64_t age, std::string categorie = "adulte") {
    return ajouter_membre(std::move(prenom), std::move(categorie), annee() - age);
  }

  void sql(std::string_view texte) { executer(base, texte); }
};

}  // namespace kavelo::moteur::test_foyer
