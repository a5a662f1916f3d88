#include "relief/commandes_relief.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "cartes/bases_carte.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/points.hpp"
#include "commandes/reponses.hpp"
#include "lecture_record.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "relief/portee_radio.hpp"
#include "relief/relief.hpp"
#include "relief/terrain.hpp"
#include "relief/tuiles_relief.hpp"
#include "taches.hpp"

namespace kavelo::app {

namespace {

using moteur::PointTerrain;
using moteur::Relief;

Json point_en_json(const PointTerrain& p) { return Json::array({json_reel(p.lon), json_reel(p.lat)}); }

Json octets_signes(const std::vector<std::int8_t>& valeurs) {
  Json j = Json::array();
  j.get_ref<Json::array_t&>().reserve(valeurs.size());
  for (std::int8_t v : valeurs) j.push_back(static_cast<int>(v));
  return j;
}

// Runs `calcul` on the blocking pool and answers its JSON; a computation that
// throws answers the failed task's text instead of leaving the page waiting.
template <class F>
void calculer_puis_repondre(RequetePage requete, F calcul) {
  plateforme::executer_bloquant(
      [calcul = std::move(calcul)]() mutable -> Resultat<Json> {
        try {
          return calcul();
        } catch (const std::exception& e) {
          return echec(Erreur(std::string("la tâche de calcul a échoué : ") + e.what()));
        }
      },
      [requete = std::move(requete)](Resultat<Json> resultat) mutable {
        if (!resultat) return rejeter(requete, resultat.error());
        repondre_json(requete, *resultat);
      });
}

std::array<double, 4> emprise_json(const Json& valeur) {
  if (!valeur.is_array()) refuser_type_json(valeur, "a sequence of 4 numbers");
  if (valeur.size() != 4) {
    refuser_json("invalid length " + std::to_string(valeur.size()) +
                 ", expected a sequence of 4 numbers");
  }
  return {lire_f64(valeur[0]), lire_f64(valeur[1]), lire_f64(valeur[2]), lire_f64(valeur[3])};
}

Json courbes_en_json(const std::vector<moteur::CourbeNiveau>& courbes) {
  Json j = Json::array();
  for (const auto& c : courbes) {
    Json points = Json::array();
    for (const auto& p : c.coordonnees) points.push_back(point_en_json(p));
    Json courbe = Json::object();
    courbe["altitude_m"] = c.altitude_m;
    courbe["maitresse"] = c.maitresse;
    courbe["coordonnees"] = std::move(points);
    j.push_back(std::move(courbe));
  }
  return j;
}

// The cell grid a view and a coverage share: north-west corner, steps, size.
template <class Grille>
Json grille_en_json(const Grille& g) {
  Json j = Json::object();
  j["nord_ouest"] = point_en_json(g.nord_ouest);
  j["pas_lon"] = json_reel(g.pas_lon);
  j["pas_lat"] = json_reel(g.pas_lat);
  j["largeur"] = g.largeur;
  j["hauteur"] = g.hauteur;
  return j;
}

Json vue_en_json(const moteur::VueDepuisPoint& v) {
  Json j = grille_en_json(v);
  j["vues"] = octets_signes(v.vues);
  j["altitude_observateur_m"] = json_reel(v.altitude_observateur_m);
  j["part_vue"] = json_reel(v.part_vue);
  return j;
}

Json hypotheses_en_json(const moteur::HypothesesRadio& h) {
  Json j = Json::object();
  j["prereglage"] = h.prereglage;
  j["frequence_mhz"] = h.frequence_mhz;
  j["puissance_dbm"] = h.puissance_dbm;
  j["sensibilite_dbm"] = h.sensibilite_dbm;
  j["hauteur_antenne_m"] = h.hauteur_antenne_m;
  return j;
}

Json liaisons_en_json(const std::vector<moteur::LiaisonPrevue>& liaisons) {
  Json j = Json::array();
  for (const auto& l : liaisons) {
    Json e = Json::object();
    e["de"] = l.de;
    e["vers"] = l.vers;
    e["distance_km"] = json_reel(l.distance_km);
    e["marge_db"] = json_reel(l.marge_db);
    if (l.obstacle) {
      Json o = Json::object();
      o["position"] = point_en_json(l.obstacle->position);
      o["altitude_m"] = json_reel(l.obstacle->altitude_m);
      o["distance_km"] = json_reel(l.obstacle->distance_km);
      e["obstacle"] = std::move(o);
    } else {
      e["obstacle"] = nullptr;
    }
    j.push_back(std::move(e));
  }
  return j;
}

Json couverture_en_json(const moteur::CouvertureRadio& c) {
  Json j = grille_en_json(c);
  j["marges"] = octets_signes(c.marges);
  j["hypotheses"] = hypotheses_en_json(c.hypotheses);
  j["postes_ignores"] = c.postes_ignores;
  return j;
}

// The radio preset of the settings, copied under their own lock.
std::string prereglage_radio() {
  auto* parametres = registre_etats().trouver<EtatParametres>();
  return parametres ? copier_parametres(*parametres).messagerie.prereglage : std::string("long-fast");
}

void courbes_niveau_carte(RequetePage requete) {
  auto emprise = detail::lire_argument_par<std::array<double, 4>>(requete, "emprise", true, emprise_json);
  if (!emprise) return rejeter(requete, emprise.error());
  auto equidistance = lire_argument_strict<double>(requete, "equidistanceM");
  if (!equidistance) return rejeter(requete, equidistance.error());
  Relief* relief = etat_commande<Relief>(requete, "relief");
  if (relief == nullptr) return;
  calculer_puis_repondre(std::move(requete), [relief, e = **emprise, q = *equidistance]() -> Resultat<Json> {
    return courbes_en_json(moteur::calculer_courbes_niveau(*relief, e, q));
  });
}

void vue_depuis_point(RequetePage requete) {
  auto point = lire_point_argument(requete, "point");
  if (!point) return rejeter(requete, point.error());
  auto hauteur = lire_argument_strict<double>(requete, "hauteurM");
  if (!hauteur) return rejeter(requete, hauteur.error());
  auto cible = lire_argument_strict<double>(requete, "hauteurCibleM");
  if (!cible) return rejeter(requete, cible.error());
  auto rayon = lire_argument_strict<double>(requete, "rayonKm");
  if (!rayon) return rejeter(requete, rayon.error());
  Relief* relief = etat_commande<Relief>(requete, "relief");
  if (relief == nullptr) return;
  calculer_puis_repondre(std::move(requete), [relief, p = *point, h = *hauteur, c = *cible,
                                              r = *rayon]() -> Resultat<Json> {
    auto vue = moteur::calculer_vue(*relief, p, h, c, r);
    if (!vue) return echec(std::move(vue.error()));
    return vue_en_json(*vue);
  });
}

void liaisons_radio(RequetePage requete) {
  auto postes = lire_points_argument(requete, "postes");
  if (!postes) return rejeter(requete, postes.error());
  auto hauteur = lire_argument_strict<double>(requete, "hauteurM");
  if (!hauteur) return rejeter(requete, hauteur.error());
  // Pairs grow with the square of the count; a radio group is far smaller.
  if (postes->size() > moteur::kPostesMax) return rejeter(requete, moteur::refus_trop_de_postes());
  Relief* relief = etat_commande<Relief>(requete, "relief");
  if (relief == nullptr) return;
  auto hypotheses = moteur::hypotheses_radio(prereglage_radio(), *hauteur);
  calculer_puis_repondre(std::move(requete), [relief, p = std::move(*postes),
                                              h = std::move(hypotheses)]() -> Resultat<Json> {
    return liaisons_en_json(moteur::calculer_liaisons(*relief, p, h));
  });
}

void couverture_radio(RequetePage requete) {
  auto postes = lire_points_argument(requete, "postes");
  if (!postes) return rejeter(requete, postes.error());
  auto hauteur = lire_argument_strict<double>(requete, "hauteurM");
  if (!hauteur) return rejeter(requete, hauteur.error());
  auto rayon = lire_argument_strict<double>(requete, "rayonKm");
  if (!rayon) return rejeter(requete, rayon.error());
  if (postes->size() > moteur::kPostesMax) return rejeter(requete, moteur::refus_trop_de_postes());
  Relief* relief = etat_commande<Relief>(requete, "relief");
  if (relief == nullptr) return;
  auto hypotheses = moteur::hypotheses_radio(prereglage_radio(), *hauteur);
  calculer_puis_repondre(std::move(requete), [relief, p = std::move(*postes), r = *rayon,
                                              h = std::move(hypotheses)]() -> Resultat<Json> {
    auto couverture = moteur::calculer_couverture(*relief, p, r, h);
    if (!couverture) return echec(std::move(couverture.error()));
    return couverture_en_json(*couverture);
  });
}

plateforme::ReponseSchema reponse_relief(int statut) {
  plateforme::ReponseSchema r;
  r.statut = statut;
  r.entetes = {{"Access-Control-Allow-Origin", "*"}};
  r.corps = plateforme::Octets{};
  return r;
}

plateforme::ReponseSchema rendre(Relief& relief, std::string_view chemin) {
  const auto tuile = moteur::lire_chemin_tuile_relief(chemin);
  if (!tuile) return reponse_relief(404);
  auto png = moteur::rendre_tuile_relief(relief, *tuile);
  if (!png) return reponse_relief(404);
  plateforme::ReponseSchema r;
  r.entetes = {{"Access-Control-Allow-Origin", "*"}, {"Content-Type", "image/png"}};
  r.corps = std::move(*png);
  return r;
}

}  // namespace

void lancer_courbes_niveau_carte(RequetePage requete) {
  lancer_commande(std::move(requete), courbes_niveau_carte);
}
void lancer_vue_depuis_point(RequetePage requete) {
  lancer_commande(std::move(requete), vue_depuis_point);
}
void lancer_liaisons_radio(RequetePage requete) { lancer_commande(std::move(requete), liaisons_radio); }
void lancer_couverture_radio(RequetePage requete) {
  lancer_commande(std::move(requete), couverture_radio);
}

void altitude_point(RequetePage requete) {
  // Loading a tile reads megabytes: kept off the thread that delivered the call.
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto point = lire_point_argument(requete, "point");
    if (!point) return rejeter(requete, point.error());
    Relief* relief = etat_commande<Relief>(requete, "relief");
    if (relief == nullptr) return;
    moteur::LecteurRelief lecteur(*relief);
    const auto h = moteur::altitude_relief(lecteur, point->lat, point->lon);
    if (!h) return repondre_null(requete);
    repondre_json(requete, Json(std::round(*h) + 0.0));  // + 0.0: never "-0.0"
  });
}

void servir_relief(plateforme::RequeteSchema requete, plateforme::RepondeurSchema repondeur) {
  auto relief = registre_etats().partage<Relief>();
  if (!relief) std::abort();  // registered by the set-up before any page loads
  // A map view asks for dozens of tiles at once, each read from disk: the
  // bounded blocking pool renders them.
  plateforme::lancer_tache_bloquante([relief, chemin = std::move(requete.chemin),
                                      repondeur = std::move(repondeur)]() mutable {
    plateforme::ReponseSchema reponse;
    try {
      reponse = rendre(*relief, chemin);
    } catch (...) {
      // The page must not wait forever on a tile.
      reponse = reponse_relief(500);
    }
    repondeur(std::move(reponse));
  });
}

moteur::RechercheAltitude recherche_altitude_relief() {
  auto relief = registre_etats().partage<Relief>();
  // Without any tile the checks keep saying that the relief is absent.
  if (!relief || !moteur::verifier_relief_installe(relief->dossier())) return {};
  auto lecteur = std::make_shared<moteur::LecteurRelief>(*relief);
  return [relief, lecteur](double lon, double lat) { return moteur::altitude_relief(*lecteur, lat, lon); };
}

}  // namespace kavelo::app
