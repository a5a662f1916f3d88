#pragma once
// A household with places and rooms written directly, for the object tests.

#include <cstdint>
#include <string>
#include <vector>

#include "foyer_essai.hpp"
#include "inventaire_objets/enregistrement.hpp"
#include "inventaire_objets/objet.hpp"
#include "lieux/json_habitation.hpp"
#include "objets/catalogue_objets.hpp"

namespace kavelo::moteur::objets::test {

using test_foyer::refus_de;
using test_foyer::valeur;

class FoyerObjets : public test_foyer::FoyerEssai {
 protected:
  FoyerObjets() { brancher_catalogue_objets(); }

  // A place with rooms of these uids; its id.
  std::int64_t lieu(const std::vector<std::string>& pieces = {"cuisine", "cave"}) {
    std::vector<Piece> liste;
    for (const auto& uid : pieces) {
      Piece p;
      p.usage = "autre";
      p.uid = uid;
      p.nom = uid;
      liste.push_back(p);
    }
    auto r = base.preparer(
        "INSERT INTO habitations (nom, role, pieces) VALUES ('Maison', "
        "'principal', ?1)");
    EXPECT_TRUE(r);
    EXPECT_TRUE(r->lier(1, ecrire_pieces_json(liste)).executer());
    return base.dernier_id();
  }

  Objet objet(std::int64_t habitation, std::string genre, std::string piece = "") {
    Objet o;
    o.habitation_id = habitation;
    o.genre = std::move(genre);
    o.piece_uid = std::move(piece);
    if (o.genre == "libre") o.nom = "Objet";
    return o;
  }

  std::int64_t enregistrer(const Objet& o) { return valeur(enregistrer_objet(base, o)); }
};

}  // namespace kavelo::moteur::objets::test
