#include "base/migrations_objets.hpp"

#include <openssl/evp.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/migrations.hpp"
#include "calendrier/territoire.hpp"
#include "lieux/json_habitation.hpp"
#include "objets/equipements_pieces.hpp"

namespace kavelo::moteur {

std::string uid_piece_migree(std::string_view pieces, std::size_t position, std::string_view lieu) {
  std::string texte = "kavelo-piece";
  texte += '\x1F';
  texte.append(pieces);
  texte += '\x1F';
  texte += std::to_string(position);
  if (!lieu.empty()) {
    texte += '\x1F';
    texte.append(lieu);
  }
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  EVP_Digest(texte.data(), texte.size(), empreinte, &taille, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string uid;
  for (std::size_t i = 0; i < 16; ++i) {
    uid += kHex[empreinte[i] >> 4];
    uid += kHex[empreinte[i] & 15];
  }
  return uid;
}

namespace {

struct LieuPieces {
  std::int64_t id;
  std::string pieces;
};

// The places whose rooms text holds `motif`; every place when it is empty.
Resultat<std::vector<LieuPieces>> lieux_pieces(Base& base, std::string_view motif) {
  auto requete = base.preparer(
      "SELECT id, pieces FROM habitations WHERE ?1 = '' OR instr(pieces, ?1) > 0 ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, motif);
  return requete->lire_lignes([](const Requete& r) -> Resultat<LieuPieces> {
    return LieuPieces{r.entier(0), r.texte(1)};
  });
}

Resultat<void> ecrire_pieces(Base& base, std::int64_t id, const std::vector<Piece>& pieces) {
  auto requete = base.preparer("UPDATE habitations SET pieces = ?1 WHERE id = ?2");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, ecrire_pieces_json(pieces)).lier(2, id).executer();
}

}  // namespace

namespace {

// The place's identity shared by every device: its sync uid, or its local id
// in a file that has never had a sync registry.
Resultat<std::string> identite_lieu(Base& base, std::int64_t id) {
  std::optional<std::string> registre;
  KAVELO_LIRE(registre, base.texte("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name = 'synchro_lignes'"));
  if (registre) {
    auto requete =
        base.preparer("SELECT uid FROM synchro_lignes WHERE tab = 'habitations' AND rid = ?1");
    if (!requete) return echec(std::move(requete.error()));
    requete->lier(1, id);
    std::vector<std::string> uids;
    KAVELO_LIRE(uids, requete->lire_lignes(
                          [](const Requete& r) -> Resultat<std::string> { return r.texte(0); }));
    if (!uids.empty()) return uids.front();
  }
  return "local-" + std::to_string(id);
}

struct LieuAIdentifier {
  const LieuPieces* lieu;
  std::vector<Piece> pieces;
  std::vector<std::size_t> sans_uid;  // positions of the rooms that need one
};

}  // namespace

Resultat<void> identifier_pieces(Base& base) {
  std::vector<LieuPieces> lieux;
  KAVELO_LIRE(lieux, lieux_pieces(base, ""));
  // Every uid in use or about to be given, by the places that hold it: places
  // whose stored rooms texts are identical would otherwise give their rooms
  // the same uids, and the objects made for them the same sync identity.
  std::map<std::string, std::set<std::int64_t>> lieux_par_uid;
  std::vector<LieuAIdentifier> a_identifier;
  for (const LieuPieces& lieu : lieux) {
    auto pieces = decoder_pieces(lieu.pieces);
    if (!pieces) continue;
    LieuAIdentifier l{&lieu, std::move(*pieces), {}};
    std::set<std::string> vus;
    for (std::size_t i = 0; i < l.pieces.size(); ++i) {
      const Piece& piece = l.pieces[i];
      if (!piece.uid.empty() && vus.insert(piece.uid).second) {
        lieux_par_uid[piece.uid].insert(lieu.id);
        continue;
      }
      lieux_par_uid[uid_piece_migree(lieu.pieces, i)].insert(lieu.id);
      l.sans_uid.push_back(i);
    }
    if (!l.sans_uid.empty()) a_identifier.push_back(std::move(l));
  }

  auto creer = base.preparer(
      "INSERT INTO objets (habitation_id, piece_uid, genre, x, y, origine) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  if (!creer) return echec(std::move(creer.error()));
  for (LieuAIdentifier& l : a_identifier) {
    const LieuPieces& lieu = *l.lieu;
    std::string identite;
    std::vector<Piece> changees;
    for (std::size_t i : l.sans_uid) {
      Piece& piece = l.pieces[i];
      piece.uid = uid_piece_migree(lieu.pieces, i);
      if (lieux_par_uid[piece.uid].size() > 1) {
        if (identite.empty()) KAVELO_LIRE(identite, identite_lieu(base, lieu.id));
        piece.uid = uid_piece_migree(lieu.pieces, i, identite);
      }
      changees.push_back(piece);
    }
    KAVELO_ESSAYER(ecrire_pieces(base, lieu.id, l.pieces));
    for (const EquipementPlace& e : equipements_des_pieces(changees)) {
      creer->reinitialiser();
      creer->lier(1, lieu.id).lier(2, e.piece).lier(3, e.cle);
      if (e.position) {
        creer->lier(4, e.position->first).lier(5, e.position->second);
      } else {
        creer->lier(4, nullptr).lier(5, nullptr);
      }
      KAVELO_ESSAYER(creer->lier(6, e.piece + ":" + e.cle).executer());
    }
  }
  return {};
}

namespace {

struct RenommageStock {
  std::string_view ancien, nouveau;
};

Resultat<void> renommer_stocks(Base& base, std::string_view categorie,
                               std::span<const RenommageStock> renommages) {
  auto requete =
      base.preparer("UPDATE stock_articles SET nom = ?3 WHERE categorie = ?1 AND nom = ?2");
  if (!requete) return echec(std::move(requete.error()));
  for (const auto& r : renommages) {
    requete->reinitialiser();
    KAVELO_ESSAYER(requete->lier(1, categorie).lier(2, r.ancien).lier(3, r.nouveau).executer());
  }
  return {};
}

// The rooms' equipment only: a room the household named like an old key
// keeps its name. Quantities stated under both keys are added together.
Resultat<void> renommer_equipement_pieces(Base& base, const std::string& ancien,
                                          const std::string& nouveau) {
  std::vector<LieuPieces> lieux;
  KAVELO_LIRE(lieux, lieux_pieces(base, "\"" + ancien + "\""));
  for (const LieuPieces& lieu : lieux) {
    auto pieces = decoder_pieces(lieu.pieces);
    if (!pieces) continue;
    bool change = false;
    for (Piece& piece : *pieces) {
      for (std::string& cle : piece.equipements) {
        if (cle == ancien) cle = nouveau, change = true;
      }
      for (PositionEquipement& p : piece.positions) {
        if (p.equipement == ancien) p.equipement = nouveau, change = true;
      }
      if (auto q = piece.quantites.find(ancien); q != piece.quantites.end()) {
        piece.quantites[nouveau] += q->second;
        piece.quantites.erase(ancien);
        change = true;
      }
    }
    if (change) KAVELO_ESSAYER(ecrire_pieces(base, lieu.id, *pieces));
  }
  return {};
}

// The old genre becomes the new one in every table that names genres, and
// in the rooms' equipment.
Resultat<void> renommer_genre_partout(Base& base, const std::string& ancien,
                                      const std::string& nouveau) {
  // A setting or target already held under the new key wins: the old row
  // that cannot take it is dropped.
  static constexpr std::string_view kRenommages[] = {
      "UPDATE objets SET genre = ?2 WHERE genre = ?1",
      "UPDATE objets_consommations SET genre = ?2 WHERE genre = ?1",
      "UPDATE OR IGNORE objets_reglages SET genre = ?2 WHERE genre = ?1",
      "UPDATE OR IGNORE objets_objectifs SET genre = ?2 WHERE genre = ?1",
  };
  static constexpr std::string_view kRestes[] = {
      "DELETE FROM objets_reglages WHERE genre = ?1",
      "DELETE FROM objets_objectifs WHERE genre = ?1",
  };
  for (const std::string_view sql : kRenommages) {
    auto requete = base.preparer(sql);
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->lier(1, ancien).lier(2, nouveau).executer());
  }
  for (const std::string_view sql : kRestes) {
    auto requete = base.preparer(sql);
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->lier(1, ancien).executer());
  }
  return renommer_equipement_pieces(base, ancien, nouveau);
}

constexpr RenommageStock kProduitsMenagers[] = {
    {"Lessive liquide, bidon", "Lessive liquide"},
    {"Liquide vaisselle, flacon", "Liquide vaisselle"},
    {"Liquid laundry detergent, jug", "Liquid laundry detergent"},
    {"Liquid laundry detergent, bottle", "Liquid laundry detergent"},
    {"Dish soap, bottle", "Dish soap"},
    {"Washing-up liquid, bottle", "Washing-up liquid"},
};

constexpr RenommageStock kSavonGel[] = {
    {"Pain de savon", "Savon solide"},
    {"Savon liquide, flacon", "Savon liquide"},
    {"Gel hydroalcoolique, flacon", "Gel hydroalcoolique"},
    {"Shampoing, flacon", "Shampoing"},
    {"Dentifrice, tube", "Dentifrice"},
    {"Bar of soap", "Bar soap"},
    {"Liquid soap, bottle", "Liquid soap"},
    {"Hand sanitizer, bottle", "Hand sanitizer"},
    {"Hand sanitiser, bottle", "Hand sanitiser"},
    {"Shampoo, bottle", "Shampoo"},
};

constexpr RenommageStock kProtectionSoleil[] = {
    {"Protection solaire", "Crème solaire"},
    {"Sun protection", "Sunscreen"},
};

}  // namespace

Resultat<void> migrer_genres_objets(Base& base) {
  KAVELO_ESSAYER(base.executer(
      "UPDATE objets SET genre = CASE WHEN format = 'liquide-vaisselle' THEN 'liquide-vaisselle' "
      "ELSE 'lessive' END, format = '' WHERE genre = 'produits-menagers'"));
  KAVELO_ESSAYER(renommer_equipement_pieces(base, "produits-menagers", "lessive"));
  KAVELO_ESSAYER(renommer_stocks(base, "hygiene", kProduitsMenagers));

  KAVELO_ESSAYER(base.executer(
      "UPDATE objets SET genre = CASE format WHEN 'savon-liquide' THEN 'savon-liquide' "
      "WHEN 'gel' THEN 'gel-hydroalcoolique' WHEN 'shampoing' THEN 'shampoing' "
      "WHEN 'dentifrice' THEN 'dentifrice' WHEN 'brosse-dents' THEN 'brosse-dents' "
      "ELSE 'savon' END, format = '' WHERE genre = 'savon-gel'"));
  KAVELO_ESSAYER(renommer_equipement_pieces(base, "savon-gel", "savon"));
  KAVELO_ESSAYER(renommer_stocks(base, "hygiene", kSavonGel));

  KAVELO_ESSAYER(base.executer("UPDATE objets SET genre = 'hache' WHERE genre = 'hache-scie'"));
  KAVELO_ESSAYER(renommer_equipement_pieces(base, "hache-scie", "hache"));

  KAVELO_ESSAYER(renommer_genre_partout(base, "allumettes-briquet", "allumettes"));
  KAVELO_ESSAYER(renommer_genre_partout(base, "couches-lingettes", "couches"));
  KAVELO_ESSAYER(renommer_genre_partout(base, "lampes", "lampe-frontale"));
  KAVELO_ESSAYER(renommer_genre_partout(base, "protection-soleil", "creme-solaire"));
  KAVELO_ESSAYER(renommer_stocks(base, "medicaments", kProtectionSoleil));

  KAVELO_ESSAYER(base.executer(
      "UPDATE objets SET genre = CASE WHEN longueur_m IS NOT NULL OR section_mm2 IS NOT NULL "
      "THEN 'rallonge' ELSE 'multiprise' END WHERE genre = 'rallonge-multiprise'"));
  KAVELO_ESSAYER(renommer_genre_partout(base, "rallonge-multiprise", "multiprise"));
  KAVELO_ESSAYER(renommer_genre_partout(base, "cables-usb", "cable-usb-c"));
  KAVELO_ESSAYER(renommer_genre_partout(base, "ordinateur", "ordinateur-portable"));
  return renommer_genre_partout(base, "echelle", "escabeau");
}

Resultat<void> completer_formats_objets(Base& base) {
  return base.executer(
      "UPDATE objets SET format = coalesce(nullif((SELECT h.chaudiere FROM habitations h "
      "WHERE h.id = objets.habitation_id), ''), 'electrique') "
      "WHERE genre = 'chaudiere' AND format = '' AND piece_uid != '' AND retire_le IS NULL;"
      "UPDATE objets SET format = 'cheminee' WHERE genre = 'poele' AND format = '' "
      "AND retire_le IS NULL AND habitation_id IN "
      "(SELECT id FROM habitations WHERE foyer_chauffage = 'ouvert');");
}

namespace {

struct GenreRetire {
  std::string_view genre, francais, anglais;
};

constexpr GenreRetire kGenresRetires[] = {
    {"kit-edc", "Trousse du quotidien", "Everyday carry pouch"},
    {"vmc", "Ventilation (VMC)", "Ventilation system"},
    {"cache-prises", "Cache-prises", "Outlet covers"},
    {"coin-recharge", "Coin de recharge des batteries", "Battery charging spot"},
    {"contreplaque", "Panneaux pour obturer les fenêtres", "Window boards"},
};

}  // namespace

Resultat<void> retirer_genres(Base& base) {
  auto requete = base.preparer(
      "UPDATE objets SET genre = 'libre', "
      "nom = CASE WHEN trim(nom, ' ' || char(9, 10, 11, 12, 13)) = '' THEN ?2 ELSE nom END "
      "WHERE genre = ?1");
  if (!requete) return echec(std::move(requete.error()));
  for (const GenreRetire& g : kGenresRetires) {
    Territoire territoire = Territoire::France;
    KAVELO_LIRE(territoire, territoire_du_foyer(base));
    const std::string_view libelle = territoire == Territoire::France ? g.francais : g.anglais;
    requete->reinitialiser();
    KAVELO_ESSAYER(requete->lier(1, g.genre).lier(2, libelle).executer());
  }
  return {};
}

Resultat<void> migrer_donnees_objets(Base& base) {
  return avec_journal_suspendu(base, [](Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(identifier_pieces(b));
    KAVELO_ESSAYER(migrer_genres_objets(b));
    KAVELO_ESSAYER(completer_formats_objets(b));
    return retirer_genres(b);
  });
}

}  // namespace kavelo::moteur
