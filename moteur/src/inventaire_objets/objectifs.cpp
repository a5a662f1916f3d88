#include "inventaire_objets/objectifs.hpp"

#include <cmath>

#include "base/colonnes.hpp"
#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "inventaire_objets/verification.hpp"
#include "lecture_record.hpp"
#include "objets/regles_genres.hpp"
#include "objets/valeurs_genres.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {

void to_json(Json& json, const ObjectifObjet& o) {
  json = Json::object();
  json["habitation_id"] = o.habitation_id;
  json["genre"] = o.genre;
  json["format"] = o.format;
  json["quantite"] = json_reel(o.quantite);
}

void from_json(const Json& json, ObjectifObjet& o) {
  LecteurRecord l(json, "ObjectifObjet", 4);
  o.habitation_id = l.requis<std::int64_t>("habitation_id");
  o.genre = l.requis<std::string>("genre");
  o.format = l.par_defaut<std::string>("format", "");
  o.quantite = l.requis<double>("quantite");
}

void to_json(Json& json, const ObjectifManquant& m) {
  json = Json::object();
  json["habitation_id"] = m.habitation_id;
  json["genre"] = m.genre;
  json["format"] = m.format;
  json["objectif"] = json_reel(m.objectif);
  json["possede"] = json_reel(m.possede);
}

Resultat<std::string> format_objectif(std::string_view genre, std::string_view format) {
  const ValeursGenre* valeurs = valeurs_genre(genre);
  if (valeurs == nullptr) return echec(Erreur("genre inconnu : " + std::string(genre)));
  const std::string_view rogne = rogner_blancs(format);
  if (!rogne.empty() && format_du_genre(*valeurs, rogne) == nullptr) {
    return echec(Erreur("format inconnu pour " + std::string(genre) + " : " + std::string(rogne)));
  }
  return format_effectif(genre, rogne);
}

Resultat<std::vector<ObjectifObjet>> lister_objectifs(Base& base,
                                                      std::optional<std::int64_t> habitation_id) {
  auto requete = base.preparer(
      "SELECT habitation_id, genre, format, quantite FROM objets_objectifs "
      "WHERE ?1 IS NULL OR habitation_id = ?1 ORDER BY habitation_id, genre, format");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, habitation_id);
  return requete->lire_lignes([](const Requete& r) -> Resultat<ObjectifObjet> {
    ObjectifObjet o;
    KAVELO_LIRE(o.habitation_id, colonnes::entier(r, 0));
    KAVELO_LIRE(o.genre, colonnes::texte(r, 1));
    KAVELO_LIRE(o.format, colonnes::texte(r, 2));
    KAVELO_LIRE(o.quantite, colonnes::reel(r, 3));
    return o;
  });
}

Resultat<void> definir_objectif(Base& base, const ObjectifObjet& objectif) {
  std::string format;
  KAVELO_LIRE(format, format_objectif(objectif.genre, objectif.format));
  if (!std::isfinite(objectif.quantite) || objectif.quantite < 0 || objectif.quantite > 100'000) {
    return echec(Refus{"Objectif invalide.", "Invalid target."});
  }
  KAVELO_ESSAYER(verifier_piece_du_lieu(base, objectif.habitation_id, ""));
  auto requete = base.preparer(
      objectif.quantite == 0
          ? "DELETE FROM objets_objectifs WHERE habitation_id = ?1 AND genre = ?2 AND format = ?3"
          : "INSERT INTO objets_objectifs (habitation_id, genre, format, quantite) VALUES (?1, ?2, "
            "?3, ?4) ON CONFLICT (habitation_id, genre, format) DO UPDATE SET quantite = "
            "excluded.quantite WHERE objets_objectifs.quantite IS NOT excluded.quantite");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, objectif.habitation_id).lier(2, objectif.genre).lier(3, format);
  if (objectif.quantite != 0) requete->lier(4, objectif.quantite);
  return requete->executer();
}

std::vector<ObjectifManquant> objectifs_non_atteints(std::span<const ObjectifObjet> objectifs,
                                                     std::span<const Objet> objets) {
  std::vector<ObjectifManquant> manquants;
  for (const ObjectifObjet& cible : objectifs) {
    double possede = 0;
    for (const Objet& o : objets) {
      if (o.habitation_id == cible.habitation_id && o.genre == cible.genre &&
          format_effectif(o.genre, o.format) == cible.format) {
        possede += quantite_effective(o);
      }
    }
    if (possede + 1e-9 < cible.quantite) {
      manquants.push_back(
          {cible.habitation_id, cible.genre, cible.format, cible.quantite, possede});
    }
  }
  return manquants;
}

Resultat<std::vector<ObjectifManquant>> objectifs_manquants(Base& base) {
  auto objectifs = lister_objectifs(base, std::nullopt);
  if (!objectifs) return echec(std::move(objectifs.error()));
  if (objectifs->empty()) return std::vector<ObjectifManquant>{};
  auto objets = lister_objets(base, std::nullopt, false);
  if (!objets) return echec(std::move(objets.error()));
  return objectifs_non_atteints(*objectifs, *objets);
}

}  // namespace kavelo::moteur::objets
