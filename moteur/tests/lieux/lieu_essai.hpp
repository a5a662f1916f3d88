#pragma once
// Places for the tests of the places: a plain house, and rooms.

#include <string>

#include "foyer_essai.hpp"
#include "lieux/habitation.hpp"
#include "lieux/liste_habitations.hpp"
#include "lieux/sauvegarde_habitation.hpp"

namespace kavelo::moteur::test_foyer {

inline Habitation maison(std::string nom = "Maison", std::string role = "principal") {
  Habitation h;
  h.nom = std::move(nom);
  h.role = std::move(role);
  h.commune = "Brive";
  h.logement = "maison";
  return h;
}

inline Piece piece_de(std::string usage, std::int64_t niveau = 0,
                      std::vector<std::string> equipements = {}) {
  Piece p;
  p.usage = std::move(usage);
  p.niveau = niveau;
  p.equipements = std::move(equipements);
  return p;
}

class LieuxEssai : public FoyerEssai {
 protected:
  std::int64_t sauver(const Habitation& h) { return valeur(sauver_habitation(base, h)); }
  Habitation lire(std::int64_t id) { return valeur(lire_habitation(base, id)); }
  // The French text of a refusal, or the plain text of another error.
  static std::string texte(const Erreur& e) {
    if (const auto* r = std::get_if<Refus>(&e.source())) return r->francais;
    return e.texte();
  }
  std::int64_t objet(std::int64_t lieu, std::string piece_uid, std::string genre,
                     double quantite = 1, std::string extra_colonnes = "",
                     std::string extra_valeurs = "") {
    sql("INSERT INTO objets (habitation_id, piece_uid, genre, quantite" + extra_colonnes +
        ") VALUES (" + std::to_string(lieu) + ", '" + piece_uid + "', '" + genre + "', " +
        std::to_string(quantite) + extra_valeurs + ")");
    return compter(base, "SELECT max(id) FROM objets");
  }
};

}  // namespace kavelo::moteur::test_foyer
