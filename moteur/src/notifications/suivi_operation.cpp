#include "notifications/suivi_operation.hpp"

#include <algorithm>

#include "calendrier/dates.hpp"
#include "objets/libelles.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

std::vector<std::string> articles_critiques(const std::vector<LigneRessource>& lignes,
                                            std::size_t limite, Territoire territoire) {
  std::vector<std::string> noms;
  for (const LigneRessource& l : lignes) {
    if (noms.size() >= limite) break;
    if (!l.jours_au_rythme || *l.jours_au_rythme >= 2.0 || l.article.quantite <= 0) continue;
    if (l.inventaire && rogner_blancs(l.article.nom).empty()) {
      noms.push_back(objets::libelle_catalogue(territoire, l.inventaire->genre));
    } else {
      noms.push_back(l.article.nom);
    }
  }
  return noms;
}

Resultat<std::optional<std::string>> derniere_entree_evenement(Base& base,
                                                                std::string_view debut) {
  return base.avec_requete_gardee(
      "SELECT max(le) FROM carnet_de_bord WHERE evenement_debut = ?1",
      [&](Requete& requete) -> Resultat<std::optional<std::string>> {
        requete.lier(1, debut);
        KAVELO_ESSAYER(requete.pas());
        if (requete.est_nulle(0)) return std::optional<std::string>{};
        return std::optional<std::string>(requete.texte(0));
      });
}

Resultat<std::int64_t> minutes_depuis(Base& base, std::string_view le) {
  return base.avec_requete_gardee(
      "SELECT CAST(round((julianday('now') - julianday(?1)) * 1440) AS INTEGER)",
      [&](Requete& requete) -> Resultat<std::int64_t> {
        requete.lier(1, le);
        KAVELO_ESSAYER(requete.pas());
        if (requete.est_nulle(0)) return echec(Erreur("date illisible : " + std::string(le)));
        return requete.entier(0);
      });
}

void inserer_constat_unique(std::set<std::pair<std::int64_t, std::string>>& constats,
                            std::pair<std::int64_t, std::string> constat) {
  constats.insert(std::move(constat));
}

std::vector<std::string> identifiants_en_textes(const std::vector<const objets::Objet*>& objets) {
  std::vector<std::string> ids;
  for (const objets::Objet* o : objets) {
    if (o->id) ids.push_back(std::to_string(*o->id));
  }
  return ids;
}

Json objets_exemples(const std::vector<const objets::Objet*>& objets) {
  Json liste = Json::array();
  for (std::size_t i = 0; i < objets.size() && i < 3; ++i) {
    liste.push_back(Json{{"genre", objets[i]->genre}, {"nom", objets[i]->nom}});
  }
  return liste;
}

bool entretien_a_30_jours(const EntretienPrevu& g) {
  return g.objet_id && g.geste != "peremption" && g.jours && *g.jours < 31;
}

std::vector<EntretienPrevu> entretiens_a_30_jours(const std::vector<EntretienPrevu>& gestes) {
  std::vector<EntretienPrevu> gardes;
  for (const EntretienPrevu& g : gestes) {
    if (entretien_a_30_jours(g)) gardes.push_back(g);
  }
  return gardes;
}

std::pair<std::vector<EntretienPrevu>, std::vector<EntretienPrevu>> separer_retards(
    const std::vector<EntretienPrevu>& gestes) {
  std::pair<std::vector<EntretienPrevu>, std::vector<EntretienPrevu>> groupes;
  for (const EntretienPrevu& g : gestes) {
    (g.jours && *g.jours < 0 ? groupes.first : groupes.second).push_back(g);
  }
  return groupes;
}

std::vector<GarantieProche> garanties_a_30_jours(std::span<const objets::Objet* const> objets,
                                                 std::int64_t aujourdhui) {
  std::vector<GarantieProche> paires;
  for (const objets::Objet* objet : objets) {
    const objets::Objet& o = *objet;
    if (!o.garantie_jusquau) continue;
    const std::optional<std::int64_t> jour = jours_depuis_date(*o.garantie_jusquau);
    if (!jour) continue;
    const std::int64_t jours = *jour - aujourdhui;
    if (jours >= 0 && jours <= 30) paires.emplace_back(jours, &o);
  }
  return paires;
}

void trier_par_jours(std::vector<GarantieProche>& paires) {
  std::stable_sort(paires.begin(), paires.end(),
                   [](const GarantieProche& a, const GarantieProche& b) { return a.first < b.first; });
}

std::vector<std::string> empreintes_garanties(const std::vector<GarantieProche>& paires) {
  std::vector<std::string> textes;
  for (const auto& [jours, o] : paires) {
    textes.push_back(std::to_string(o->id.value_or(0)) + ":" + o->garantie_jusquau.value_or(""));
  }
  return textes;
}

Json objets_exemples_limites(const std::vector<GarantieProche>& paires, std::size_t limite) {
  Json liste = Json::array();
  for (std::size_t i = 0; i < paires.size() && i < limite; ++i) {
    liste.push_back(Json{{"genre", paires[i].second->genre}, {"nom", paires[i].second->nom}});
  }
  return liste;
}

}  // namespace kavelo::moteur
