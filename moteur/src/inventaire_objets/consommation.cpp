#include "inventaire_objets/consommation.hpp"

#include <algorithm>
#include <cmath>

#include "besoins/ressources_foyer.hpp"
#include "ecrivain_json.hpp"
#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "lecture_record.hpp"
#include "nombres.hpp"
#include "objets/regles_genres.hpp"

namespace kavelo::moteur::objets {

namespace {

constexpr double kRien = 1e-9;
constexpr double kPlein = 0.999999999;

std::optional<std::string> peremption_de(const Objet& o) {
  return o.peremption ? o.peremption : o.peremption_estimee;
}

// Soonest expiry first (text order), then by id; undated objects last.
void trier_par_peremption(std::vector<Objet>& objets) {
  std::stable_sort(objets.begin(), objets.end(), [](const Objet& a, const Objet& b) {
    const auto pa = peremption_de(a);
    const auto pb = peremption_de(b);
    if (pa.has_value() != pb.has_value()) return pa.has_value();
    if (pa && *pa != *pb) return *pa < *pb;
    return a.id.value_or(0) < b.id.value_or(0);
  });
}

std::string_view sans_blancs(std::string_view t) {
  const auto blanc = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
  return t;
}

bool meme_nom_consommation(std::string_view a, std::string_view b) {
  a = sans_blancs(a);
  b = sans_blancs(b);
  const auto minuscule = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return minuscule(x) == minuscule(y);
         });
}

// The shared taking: refused whole when too little is held, else the
// objects are walked in order until the quantity is met.
Resultat<std::vector<ConsommationObjet>> prendre_quantite(Base& base,
                                                          std::vector<Objet> candidats,
                                                          double quantite) {
  trier_par_peremption(candidats);
  double total = 0;
  for (const Objet& o : candidats) total += quantite_effective(o);
  if (quantite > total + kRien) {
    const std::string t = texte_reel(total);
    return echec(Refus{"Il n'y en a que " + t + " dans ce lieu.",
                       "There are only " + t + " in this place."});
  }
  std::vector<ConsommationObjet> lignes;
  double reste = quantite;
  for (const Objet& o : candidats) {
    if (reste <= kRien) break;
    const double e = quantite_effective(o);
    const double prise = std::isnan(e) ? reste : std::min(reste, e);
    const double laisse = e - prise;
    const bool epuise = laisse <= kRien;
    if (epuise) {
      KAVELO_ESSAYER(marquer_objet_retire(base, *o.id, "consomme"));
    } else {
      KAVELO_ESSAYER(poser_quantite_objet(base, *o.id, o.genre, laisse));
    }
    lignes.push_back({*o.id, o.piece_uid, prise, peremption_de(o), epuise});
    reste -= prise;
  }
  return lignes;
}

Resultat<void> journaliser(Base& base, const CaseInventaire& c, std::string_view format,
                           double quantite) {
  auto requete = base.preparer(
      "INSERT INTO objets_consommations (habitation_id, genre, format, quantite) "
      "VALUES (?1, ?2, ?3, ?4)");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, c.habitation_id)
      .lier(2, c.genre)
      .lier(3, format)
      .lier(4, quantite)
      .executer();
}

// The slot's objects: its genre exactly, and the same effective format.
Resultat<std::vector<Objet>> objets_de_la_case(Base& base, const CaseInventaire& c,
                                               std::string_view format, bool retires) {
  std::vector<Objet> objets;
  KAVELO_LIRE(objets, lister_objets(base, c.habitation_id, retires, c.genre));
  std::erase_if(objets,
                [&](const Objet& o) { return format_effectif(o.genre, o.format) != format; });
  return objets;
}

}  // namespace

void from_json(const Json& json, CaseInventaire& c) {
  LecteurRecord lecteur(json, "struct CaseInventaire", 3, 2);
  c.habitation_id = lecteur.requis<std::int64_t>("habitation_id");
  c.genre = lecteur.requis<std::string>("genre");
  c.format = lecteur.par_defaut<std::string>("format", "");
}

std::string ecrire_consommations_objets(const std::vector<ConsommationObjet>& lignes) {
  EcrivainJson json;
  json.debut_liste();
  for (const auto& l : lignes) {
    json.debut_objet();
    json.champ("objet_id", l.objet_id);
    json.champ("piece_uid", l.piece_uid);
    json.champ("quantite", l.quantite);
    json.champ("peremption", l.peremption);
    json.champ("epuise", l.epuise);
    json.fin_objet();
  }
  json.fin_liste();
  return json.prendre();
}

Resultat<void> poser_quantite_objet(Base& base, std::int64_t id, std::string_view genre,
                                    double quantite) {
  if (genre_vrac(genre)) {
    const double n = std::ceil(quantite);
    const double f = quantite - (n - 1);
    std::optional<double> remplissage;
    if (f < kPlein) remplissage = std::round(f * 1000) / 10;
    auto requete = base.preparer("UPDATE objets SET quantite = ?1, remplissage = ?2 WHERE id = ?3");
    if (!requete) return echec(std::move(requete.error()));
    return requete->lier(1, n).lier(2, remplissage).lier(3, id).executer();
  }
  auto requete = base.preparer("UPDATE objets SET quantite = ?1 WHERE id = ?2");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, quantite).lier(2, id).executer();
}

Resultat<std::string> verifier_case_inventaire(Base& base, const CaseInventaire& c,
                                               double quantite) {
  if (!categorie_du_genre(c.genre)) {
    return echec(Refus{"Cet objet ne se décompte pas.", "This item is not counted down."});
  }
  if (!std::isfinite(quantite) || quantite <= 0) {
    return echec(Refus{"Quantité invalide.", "Invalid quantity."});
  }
  KAVELO_ESSAYER(trouver_habitation(base, c.habitation_id));
  return format_effectif(c.genre, c.format);
}

Resultat<std::vector<ConsommationObjet>> appliquer_consommations_objets(Base& base,
                                                                        std::int64_t habitation_id,
                                                                        std::string_view genre,
                                                                        std::string_view nom,
                                                                        double quantite) {
  if (!std::isfinite(quantite) || quantite <= 0) {
    return echec(Refus{"Quantité à prendre invalide.", "Invalid quantity to take."});
  }
  std::vector<Objet> objets;
  KAVELO_LIRE(objets, lister_objets(base, habitation_id, false, genre));
  std::erase_if(objets, [&](const Objet& o) {
    return genre == "libre" && !meme_nom_consommation(o.nom, nom);
  });
  return prendre_quantite(base, std::move(objets), quantite);
}

Resultat<std::vector<ConsommationObjet>> consommer_reserve(Base& base, const CaseInventaire& c,
                                                           double quantite) {
  std::string format;
  KAVELO_LIRE(format, verifier_case_inventaire(base, c, quantite));
  std::vector<Objet> objets;
  KAVELO_LIRE(objets, objets_de_la_case(base, c, format, false));
  std::vector<ConsommationObjet> lignes;
  KAVELO_LIRE(lignes, prendre_quantite(base, std::move(objets), quantite));
  KAVELO_ESSAYER(journaliser(base, c, format, quantite));
  return lignes;
}

Resultat<void> remettre_reserve(Base& base, const CaseInventaire& c, double quantite) {
  std::string format;
  KAVELO_LIRE(format, verifier_case_inventaire(base, c, quantite));
  std::vector<Objet> objets;
  KAVELO_LIRE(objets, objets_de_la_case(base, c, format, true));
  trier_par_peremption(objets);
  const auto en_service =
      std::find_if(objets.begin(), objets.end(), [](const Objet& o) { return !o.retire_le; });
  if (en_service != objets.end()) {
    KAVELO_ESSAYER(poser_quantite_objet(base, *en_service->id, en_service->genre,
                                        quantite_effective(*en_service) + quantite));
  } else {
    // Only what consumption used up comes back; what was given away or lost
    // stays out.
    const Objet* dernier = nullptr;
    for (const Objet& o : objets) {
      if (o.motif_retrait != "consomme") continue;
      if (dernier == nullptr || *o.retire_le > *dernier->retire_le ||
          (*o.retire_le == *dernier->retire_le && *o.id > *dernier->id)) {
        dernier = &o;
      }
    }
    if (dernier == nullptr) {
      return echec(Refus{"Rien à remettre dans ce lieu.", "Nothing to put back in this place."});
    }
    KAVELO_ESSAYER(annuler_retrait_objet(base, *dernier->id));
    KAVELO_ESSAYER(poser_quantite_objet(base, *dernier->id, dernier->genre, quantite));
  }
  return journaliser(base, c, format, -quantite);
}

}  // namespace kavelo::moteur::objets
