#include "inventaire_objets/inventaire_lieu.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "calendrier/dates.hpp"
#include "ecrivain_json.hpp"
#include "inventaire_objets/chargement.hpp"
#include "objets/catalogue_genres.hpp"
#include "objets/genres_objets.hpp"
#include "preparation/bilan_equipement.hpp"

namespace kavelo::moteur::objets {

namespace {

struct ArticleSac {
  std::int64_t membre_id = 0;
  std::string prenom;
  std::string nom;
  double quantite = 0;
  std::optional<double> litres;
  std::optional<std::string> peremption;
  std::optional<std::string> pile_format;
  std::optional<std::int64_t> piles_par_jeu;
  std::optional<std::int64_t> piles_rechange;
};

Resultat<std::vector<ArticleSac>> articles_presents(Base& base) {
  auto requete = base.preparer(
      "SELECT a.membre_id, m.prenom, a.nom, a.quantite, a.litres, a.peremption, a.pile_format, "
      "a.piles_par_jeu, a.piles_rechange FROM sac_articles a JOIN membres m ON m.id = "
      "a.membre_id WHERE a.present = 1 ORDER BY a.membre_id, a.id");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lire_lignes([](const Requete& r) -> Resultat<ArticleSac> {
    ArticleSac a;
    a.membre_id = r.entier(0);
    a.prenom = r.texte(1);
    a.nom = r.texte(2);
    a.quantite = r.reel(3);
    if (!r.est_nulle(4)) a.litres = r.reel(4);
    if (!r.est_nulle(5)) a.peremption = r.texte(5);
    if (!r.est_nulle(6)) a.pile_format = r.texte(6);
    if (!r.est_nulle(7)) a.piles_par_jeu = r.entier(7);
    if (!r.est_nulle(8)) a.piles_rechange = r.entier(8);
    return a;
  });
}

void plus_tot(std::optional<std::string>& actuelle, const std::optional<std::string>& autre) {
  if (autre && (!actuelle || *autre < *actuelle)) actuelle = autre;
}

class Lignes {
 public:
  // Keyed by genre and, for free objects only, the name; a line takes the
  // name of whatever opened it (objects come first, lowest id first).
  LigneInventaire& ligne(const std::string& genre, const std::string& nom) {
    const auto [it, neuve] =
        index_.try_emplace({genre, genre == "libre" ? nom : std::string()}, lignes_.size());
    if (neuve) {
      lignes_.emplace_back();
      lignes_.back().genre = genre;
      lignes_.back().nom = nom;
    }
    return lignes_[it->second];
  }

  void ajouter_sac(LigneInventaire& l, const ArticleSac& a, double quantite,
                   std::optional<double> litres) {
    auto sac = std::find_if(l.sacs.begin(), l.sacs.end(),
                            [&](const SacInventaire& s) { return s.membre_id == a.membre_id; });
    if (sac == l.sacs.end()) {
      l.sacs.push_back({a.membre_id, a.prenom, 0, std::nullopt});
      sac = l.sacs.end() - 1;
    }
    sac->quantite += quantite;
    if (litres) sac->litres = sac->litres.value_or(0) + *litres;
    l.dans_sacs += quantite;
  }

  std::vector<LigneInventaire> prendre() && { return std::move(lignes_); }

 private:
  std::vector<LigneInventaire> lignes_;
  std::map<std::pair<std::string, std::string>, std::size_t> index_;
};

}  // namespace

Resultat<InventaireLieu> construire_inventaire_lieu(Base& base, std::int64_t habitation_id) {
  // Only the kind, name, quantity, room and stored expiry are counted: the
  // objects in service read with the few columns their due dates need, in
  // the same order, rather than every column of the full listing.
  std::vector<Objet> objets;
  KAVELO_LIRE(objets, lister_objets_echeances(base, habitation_id));
  return construire_inventaire_lieu(base, objets);
}

Resultat<InventaireLieu> construire_inventaire_lieu(Base& base, std::span<const Objet> objets) {
  std::vector<ArticleSac> articles;
  KAVELO_LIRE(articles, articles_presents(base));

  Lignes lignes;
  for (const Objet& o : objets) {
    LigneInventaire& l = lignes.ligne(o.genre, o.nom);
    l.dans_pieces += o.quantite;
    auto piece = std::find_if(l.pieces.begin(), l.pieces.end(),
                              [&](const auto& p) { return p.first == o.piece_uid; });
    if (piece == l.pieces.end()) {
      l.pieces.emplace_back(o.piece_uid, o.quantite);
    } else {
      piece->second += o.quantite;
    }
    plus_tot(l.peremption, o.peremption);
  }
  for (const ArticleSac& a : articles) {
    if (const auto genre = famille_du_genre(a.nom, a.litres.has_value())) {
      LigneInventaire& l = lignes.ligne(*genre, "");
      std::optional<double> litres;
      if (a.litres) litres = *a.litres * a.quantite;
      lignes.ajouter_sac(l, a, a.quantite, litres);
      plus_tot(l.peremption, a.peremption);
    }
    // A device counts the cells it needs, spares included, under batteries.
    if (a.pile_format && !a.pile_format->empty() && *a.pile_format != "dynamo" &&
        a.piles_par_jeu.value_or(0) > 0) {
      const double jeux = std::max(std::round(a.quantite), 1.0);
      const double piles = jeux * static_cast<double>(*a.piles_par_jeu) +
                           static_cast<double>(a.piles_rechange.value_or(0));
      lignes.ajouter_sac(lignes.ligne("piles", ""), a, piles, std::nullopt);
    }
  }

  InventaireLieu inventaire;
  inventaire.lignes = std::move(lignes).prendre();
  const auto catalogue = catalogue_genres();
  const auto rang = [&](std::string_view genre) {
    const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                 [&](const EntreeCatalogue& e) { return e.genre == genre; });
    return static_cast<std::size_t>(it - catalogue.begin());
  };
  std::stable_sort(inventaire.lignes.begin(), inventaire.lignes.end(),
                   [&](const LigneInventaire& a, const LigneInventaire& b) {
                     const auto ra = rang(a.genre), rb = rang(b.genre);
                     if (ra != rb) return ra < rb;
                     if (a.genre != b.genre) return a.genre < b.genre;
                     return a.nom < b.nom;
                   });
  for (const EntreeCatalogue& e : catalogue) {
    if (!e.fiche || est_appareil_chauffage(e)) continue;
    const bool tenu = std::any_of(inventaire.lignes.begin(), inventaire.lignes.end(),
                                  [&](const LigneInventaire& l) { return l.genre == e.genre; });
    if (!tenu) inventaire.a_prevoir.emplace_back(e.genre);
  }
  return inventaire;
}

std::string ecrire_inventaire_lieu_json(const InventaireLieu& inventaire) {
  EcrivainJson json;
  json.debut_objet();
  json.cle("lignes");
  json.debut_liste();
  for (const LigneInventaire& l : inventaire.lignes) {
    json.debut_objet();
    json.champ("genre", l.genre);
    // The page answer names free objects only; the line keeps its first
    // object's name for the reaction sheet.
    json.champ("nom", l.genre == "libre" ? l.nom : std::string());
    json.champ("dans_pieces", l.dans_pieces);
    json.cle("pieces");
    json.debut_liste();
    for (const auto& [uid, quantite] : l.pieces) {
      json.debut_objet();
      json.champ("piece_uid", uid);
      json.champ("quantite", quantite);
      json.fin_objet();
    }
    json.fin_liste();
    json.champ("dans_sacs", l.dans_sacs);
    json.cle("sacs");
    json.debut_liste();
    for (const SacInventaire& s : l.sacs) {
      json.debut_objet();
      json.champ("membre_id", s.membre_id);
      json.champ("prenom", s.prenom);
      json.champ("quantite", s.quantite);
      json.champ("litres", s.litres);
      json.fin_objet();
    }
    json.fin_liste();
    json.champ("peremption", l.peremption);
    json.fin_objet();
  }
  json.fin_liste();
  json.cle("a_prevoir");
  json.debut_liste();
  for (const auto& g : inventaire.a_prevoir) json.texte(g);
  json.fin_liste();
  json.fin_objet();
  return json.prendre();
}

namespace {

// The genres' rules plugged in name the bags' kinds.
struct CleInventaireLieu {
  std::uint64_t epoque = 0;
  std::int64_t habitation_id = 0;
  std::int64_t jour = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleInventaireLieu&) const = default;
};

DerniereLecture<CleInventaireLieu, std::string>& inventaire_lieu_garde() {
  static DerniereLecture<CleInventaireLieu, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_inventaire_du_lieu(Base& base,
                                                                       std::int64_t habitation_id) {
  std::optional<CleInventaireLieu> cle;
  if (const auto epoque = EtatFoyer::epoque_lue(base))
    cle = CleInventaireLieu{*epoque, habitation_id, aujourdhui_en_jours(), catalogue_genres_branche()};
  return reprendre_ou_lire(
      inventaire_lieu_garde(), cle,
      [&]() -> Resultat<std::string> {
        InventaireLieu inventaire;
        KAVELO_LIRE(inventaire, construire_inventaire_lieu(base, habitation_id));
        return ecrire_inventaire_lieu_json(inventaire);
      },
      [&] { return aujourdhui_en_jours() == cle->jour; });
}

}  // namespace kavelo::moteur::objets
