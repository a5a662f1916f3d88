#include "reactions/inventaire_fiche.hpp"

#include <optional>
#include <utility>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "calendrier/dates.hpp"
#include "inventaire_objets/chargement.hpp"
#include "objets/genres_objets.hpp"

namespace kavelo::moteur {

InventaireFiche inventaire_fiche(const objets::InventaireLieu& inventaire) {
  InventaireFiche fiche;
  fiche.reserve(inventaire.lignes.size());
  for (const objets::LigneInventaire& l : inventaire.lignes) {
    LigneInventaireFiche ligne{l.genre, l.nom, l.peremption, {}};
    ligne.sacs.reserve(l.sacs.size());
    for (const objets::SacInventaire& s : l.sacs) ligne.sacs.push_back({s.prenom, s.quantite});
    fiche.push_back(std::move(ligne));
  }
  return fiche;
}

Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::int64_t habitation_id) {
  objets::InventaireLieu inventaire;
  KAVELO_LIRE(inventaire, objets::construire_inventaire_lieu(base, habitation_id));
  return inventaire_fiche(inventaire);
}

Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::span<const objets::Objet> objets) {
  objets::InventaireLieu inventaire;
  KAVELO_LIRE(inventaire, objets::construire_inventaire_lieu(base, objets));
  return inventaire_fiche(inventaire);
}

namespace {

struct CleObjetsFiche {
  std::uint64_t epoque = 0;
  std::int64_t habitation_id = 0;
  std::int64_t jour = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleObjetsFiche&) const = default;
};

DerniereLecture<CleObjetsFiche, ObjetsEtInventaire>& objets_fiche_gardes() {
  static DerniereLecture<CleObjetsFiche, ObjetsEtInventaire> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const ObjetsEtInventaire>> objets_et_inventaire_du_lieu(Base& base,
                                                                                std::int64_t habitation_id) {
  std::optional<CleObjetsFiche> cle;
  if (const auto epoque = EtatFoyer::epoque_lue(base))
    cle = CleObjetsFiche{*epoque, habitation_id, aujourdhui_en_jours(), catalogue_genres_branche()};
  return reprendre_ou_lire_a_part(
      objets_fiche_gardes(), cle,
      [&]() -> Resultat<ObjetsEtInventaire> {
        ObjetsEtInventaire lu;
        KAVELO_LIRE(lu.objets, objets::lister_objets_reserves_ranges(base, habitation_id));
        KAVELO_LIRE(lu.inventaire, inventaire_du_lieu(base, lu.objets));
        return lu;
      },
      [&] { return aujourdhui_en_jours() == cle->jour; });
}

}  // namespace kavelo::moteur
