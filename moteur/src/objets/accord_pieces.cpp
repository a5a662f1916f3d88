#include "objets/accord_pieces.hpp"

#include <cmath>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "calendrier/dates.hpp"
#include "hachage_texte.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "objets/equipements_pieces.hpp"

namespace kavelo::moteur {

namespace {

constexpr double kEcart = 1e-9;

// A room and an equipment, as the objects of a place are gathered by them.
struct HachagePieceGenre {
  std::size_t operator()(const std::pair<std::string_view, std::string_view>& c) const {
    const std::size_t a = std::hash<std::string_view>()(c.first);
    return a ^ (std::hash<std::string_view>()(c.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};

// One statement of the accord, prepared at its first use and kept: an update
// of the objects compiles their journal triggers, which cost more than the
// update itself, and a place with many rooms runs it for each equipment.
class Instruction {
 public:
  explicit Instruction(const char* sql) : sql_(sql) {}
  Resultat<Requete*> pour(Base& base) {
    if (!requete_) {
      auto r = base.preparer(sql_);
      if (!r) return echec(std::move(r.error()));
      requete_.emplace(std::move(*r));
    }
    requete_->reinitialiser();
    servie_ = true;
    return &*requete_;
  }
  // Whether it was taken to run at least once.
  bool servie() const { return servie_; }

 private:
  const char* sql_;
  std::optional<Requete> requete_;
  bool servie_ = false;
};

Resultat<void> poser_position(Base& base, Instruction& instruction, std::int64_t id,
                              const std::optional<std::pair<double, double>>& position) {
  Requete* requete = nullptr;
  KAVELO_LIRE(requete, instruction.pour(base));
  std::optional<double> x, y;
  if (position) x = position->first, y = position->second;
  return requete->lier(1, x).lier(2, y).lier(3, id).executer();
}

constexpr const char* kQuantite = "UPDATE objets SET quantite = ?1 WHERE id = ?2";

// The update is prepared only when a count changes: a place saved as it was
// writes none.
Resultat<void> repartir_avec(Base& base, Instruction& instruction,
                             const std::vector<ObjetPose>& groupe, double cible) {
  double reste = cible;
  for (std::size_t i = 0; i < groupe.size(); ++i) {
    const ObjetPose& o = groupe[i];
    const double nouvelle = i + 1 == groupe.size() ? reste : std::min(o.quantite, reste);
    if (std::abs(nouvelle - o.quantite) > kEcart) {
      Requete* requete = nullptr;
      KAVELO_LIRE(requete, instruction.pour(base));
      KAVELO_ESSAYER(requete->lier(1, nouvelle).lier(2, o.id).executer());
    }
    reste -= nouvelle;
  }
  return {};
}

bool meme_position(const ObjetPose& o, const std::optional<std::pair<double, double>>& p) {
  if (o.x && o.y) return p && p->first == *o.x && p->second == *o.y;
  return !o.x && !o.y && !p;
}

// An equipment no object of the place stands for yet: one that stands
// nowhere in the place is put there, else a new one is made.
Resultat<void> placer_ou_creer(Base& base, std::int64_t habitation_id, const EquipementPlace& w) {
  std::optional<double> x, y;
  if (w.position) x = w.position->first, y = w.position->second;
  auto cherche = base.preparer(
      "SELECT id FROM objets WHERE habitation_id = ?1 AND genre = ?2 AND piece_uid = '' AND "
      "range_dans = '' AND retire_le IS NULL ORDER BY id LIMIT 1");
  if (!cherche) return echec(std::move(cherche.error()));
  auto ligne = cherche->lier(1, habitation_id).lier(2, w.cle).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (*ligne) {
    const std::int64_t id = cherche->entier(0);
    auto requete = base.preparer(
        "UPDATE objets SET piece_uid = ?1, x = ?2, y = ?3, quantite = COALESCE(?4, quantite) "
        "WHERE id = ?5");
    if (!requete) return echec(std::move(requete.error()));
    return requete->lier(1, w.piece)
        .lier(2, x)
        .lier(3, y)
        .lier(4, w.quantite)
        .lier(5, id)
        .executer();
  }
  auto requete = base.preparer(
      "INSERT INTO objets (habitation_id, piece_uid, genre, x, y, quantite) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, habitation_id)
      .lier(2, w.piece)
      .lier(3, w.cle)
      .lier(4, x)
      .lier(5, y)
      .lier(6, w.quantite.value_or(1.0))
      .executer();
}

}  // namespace

Resultat<std::vector<ObjetPose>> objets_poses_du_lieu(Base& base, std::int64_t habitation_id) {
  std::vector<ObjetPose> poses;
  // A place holds few genres for its many objects: each is looked up once.
  std::unordered_map<std::string, bool, HachageTexte, std::equal_to<>> equipements;
  const auto equipement = [&](std::string_view genre) {
    auto it = equipements.find(genre);
    if (it == equipements.end())
      it = equipements.emplace(std::string(genre), cle_equipement_objet(genre)).first;
    return it->second;
  };
  const auto lire = [&](const Requete& r) {
    // Checked on the row's own text: only the objects kept are copied.
    const std::string_view piece = r.vue(1);
    const std::string_view genre = r.vue(2);
    if (piece.empty() || !equipement(genre)) return Resultat<void>{};
    ObjetPose o;
    o.id = r.entier(0);
    o.piece_uid = std::string(piece);
    o.genre = std::string(genre);
    if (!r.est_nulle(3)) o.x = r.reel(3);
    if (!r.est_nulle(4)) o.y = r.reel(4);
    o.quantite = r.reel(5);
    poses.push_back(std::move(o));
    return Resultat<void>{};
  };
  // Only objects standing in a room count (the shelter mark is none), so
  // the narrow index of those, led by the place, answers in id order with
  // the place's entries alone and without reading any object's row; SQLite
  // would rather fetch each of the place's rows. Kept prepared: every save
  // of a place reads it.
  KAVELO_ESSAYER(base.avec_requete_gardee(
      "SELECT id, piece_uid, genre, x, y, quantite FROM objets AS o INDEXED BY "
      "objets_en_place_du_lieu "
      "WHERE habitation_id = ?1 AND piece_uid != '' AND retire_le IS NULL AND genre != 'abri' AND "
      "NOT (o.range_dans != '' AND EXISTS (SELECT 1 FROM objets AS c WHERE c.rangement != '' AND "
      "c.rangement = o.range_dans AND c.id != o.id AND c.retire_le IS NULL)) ORDER BY id",
      [&](Requete& requete) { return requete.lier(1, habitation_id).pour_chaque_ligne(lire); }));
  return poses;
}

Resultat<void> repartir_quantite(Base& base, const std::vector<ObjetPose>& groupe, double cible) {
  Instruction quantite(kQuantite);
  return repartir_avec(base, quantite, groupe, cible);
}

Resultat<void> accorder_objets_aux_pieces(Base& base, std::int64_t habitation_id,
                                          const std::vector<Piece>& pieces,
                                          const std::vector<PositionEquipement>& toit) {
  std::vector<ObjetPose> presents;
  KAVELO_LIRE(presents, objets_poses_du_lieu(base, habitation_id));
  std::vector<bool> pris(presents.size(), false);

  std::vector<EquipementPlace> voulus = equipements_des_pieces(pieces);
  std::set<std::string_view> sur_le_toit;
  for (const auto& p : toit) {
    if (!cle_equipement_objet(p.equipement) || !sur_le_toit.insert(p.equipement).second) continue;
    voulus.push_back({std::pair{p.x, p.y}, std::nullopt, std::string(kPieceToit), p.equipement});
  }

  Instruction position("UPDATE objets SET x = ?1, y = ?2 WHERE id = ?3");
  Instruction quantite(kQuantite);
  const auto repartir = [&](const std::vector<ObjetPose>& groupe, double cible) {
    return repartir_avec(base, quantite, groupe, cible);
  };
  // Each room's objects by equipment, in id order, gathered in one pass.
  std::unordered_map<std::pair<std::string_view, std::string_view>, std::vector<std::size_t>,
                     HachagePieceGenre>
      par_piece;
  par_piece.reserve(presents.size());
  for (std::size_t i = 0; i < presents.size(); ++i)
    par_piece[{presents[i].piece_uid, presents[i].genre}].push_back(i);
  std::vector<const EquipementPlace*> a_placer;
  for (const EquipementPlace& w : voulus) {
    std::vector<ObjetPose> groupe;
    if (const auto it = par_piece.find({w.piece, w.cle}); it != par_piece.end()) {
      for (const std::size_t i : it->second) {
        pris[i] = true;
        groupe.push_back(presents[i]);
      }
    }
    if (groupe.empty()) {
      a_placer.push_back(&w);
      continue;
    }
    if (!meme_position(groupe.front(), w.position)) {
      KAVELO_ESSAYER(poser_position(base, position, groupe.front().id, w.position));
    }
    if (w.quantite) KAVELO_ESSAYER(repartir(groupe, *w.quantite));
  }

  // Equipment that moved to another room keeps its objects and their ids.
  Instruction deplacement("UPDATE objets SET piece_uid = ?1, x = ?2, y = ?3 WHERE id = ?4");
  bool places = false;
  for (const EquipementPlace* w : a_placer) {
    std::optional<std::size_t> premier;
    for (std::size_t i = 0; i < presents.size() && !premier; ++i) {
      if (!pris[i] && presents[i].genre == w->cle) premier = i;
    }
    if (!premier) {
      KAVELO_ESSAYER(placer_ou_creer(base, habitation_id, *w));
      places = true;
      continue;
    }
    const std::string origine = presents[*premier].piece_uid;
    std::vector<ObjetPose> groupe;
    for (std::size_t i = *premier; i < presents.size(); ++i) {
      if (pris[i] || presents[i].genre != w->cle || presents[i].piece_uid != origine) continue;
      pris[i] = true;
      groupe.push_back(presents[i]);
    }
    Requete* requete = nullptr;
    KAVELO_LIRE(requete, deplacement.pour(base));
    for (std::size_t i = 0; i < groupe.size(); ++i) {
      std::optional<double> x, y;
      if (i == 0 && w->position) x = w->position->first, y = w->position->second;
      KAVELO_ESSAYER(requete->reinitialiser()
                         .lier(1, w->piece)
                         .lier(2, x)
                         .lier(3, y)
                         .lier(4, groupe[i].id)
                         .executer());
    }
    if (w->quantite) KAVELO_ESSAYER(repartir(groupe, *w->quantite));
  }

  Instruction retrait(
      "UPDATE objets SET retire_le = ?1, motif_retrait = 'retire-du-plan' WHERE id = ?2");
  const std::string aujourdhui = date_depuis_jours(aujourdhui_en_jours());
  for (std::size_t i = 0; i < presents.size(); ++i) {
    if (pris[i]) continue;
    Requete* requete = nullptr;
    KAVELO_LIRE(requete, retrait.pour(base));
    KAVELO_ESSAYER(requete->lier(1, aujourdhui).lier(2, presents[i].id).executer());
  }
  // Stored objects follow their containers; when no object of the place
  // moved, stood up or was withdrawn, no container did either.
  if (!places && !position.servie() && !quantite.servie() && !deplacement.servie() &&
      !retrait.servie())
    return {};
  return objets::suivre_contenants(base);
}

Resultat<void> accorder_format_chaudieres(Base& base, std::int64_t habitation_id,
                                          const std::optional<std::string>& avant,
                                          std::string_view apres) {
  const auto genre = [](std::string_view t) -> std::string_view {
    return t.empty() ? "electrique" : t;
  };
  return base.avec_requete_gardee(
      "UPDATE objets SET format = ?1 WHERE habitation_id = ?2 AND genre = 'chaudiere' AND "
      "piece_uid != '' AND retire_le IS NULL AND format IN ('', ?3)",
      [&](Requete& requete) {
        return requete.lier(1, genre(apres))
            .lier(2, habitation_id)
            .lier(3, avant ? genre(*avant) : std::string_view{})
            .executer();
      });
}

}  // namespace kavelo::moteur
