#pragma once
// A household database with places and a cellar written through the engine,
// for the tests of the cellar.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendrier/dates.hpp"
#include "cave/ecriture_cave.hpp"
#include "cave/liste_cave.hpp"
#include "cave/sorties_cave.hpp"
#include "foyer_essai.hpp"
#include "lieux/json_habitation.hpp"

namespace kavelo::moteur::test_foyer {

class CaveFoyer : public FoyerEssai {
 protected:
  // A place whose rooms are cellars with these uids, kept as places keep
  // their rooms; its id.
  std::int64_t lieu(std::string nom, std::vector<std::string> uids = {}) {
    std::vector<Piece> pieces;
    for (auto& uid : uids) {
      Piece p;
      p.niveau = -1;
      p.usage = "cave";
      p.uid = std::move(uid);
      pieces.push_back(std::move(p));
    }
    auto ins =
        base.preparer("INSERT INTO habitations (nom, role, pieces) VALUES (?1, 'secondaire', ?2)");
    EXPECT_TRUE(ins);
    EXPECT_TRUE(ins->lier(1, nom).lier(2, ecrire_pieces_json(pieces)).executer());
    return base.dernier_id();
  }

  static Vin vin(std::string domaine, std::optional<std::int64_t> millesime = 2015) {
    Vin v;
    v.domaine = std::move(domaine);
    v.millesime = millesime;
    return v;
  }

  static LotCave lot(std::int64_t habitation, std::int64_t entrees = 6) {
    LotCave l;
    l.habitation_id = habitation;
    l.entrees = entrees;
    return l;
  }

  // A wine and its first lot entered in one step; the lot's id.
  std::int64_t entrer(const Vin& v, const LotCave& l) {
    return valeur(entrer_en_cave(base, EntreeCave{v, l}));
  }

  std::int64_t sortir(std::int64_t lot, std::int64_t bouteilles, std::string motif = "bue") {
    NouvelleSortie s;
    s.lot_id = lot;
    s.bouteilles = bouteilles;
    s.motif = std::move(motif);
    return valeur(sortir_de_cave(base, s));
  }

  ListeCave liste_cave(std::optional<std::int64_t> lieu = std::nullopt, bool vides = true) {
    return valeur(lister_cave(base, lieu, vides));
  }

  static std::string dans(std::int64_t jours) {
    return date_depuis_jours(aujourdhui_en_jours() + jours);
  }
};

}  // namespace kavelo::moteur::test_foyer
