#include "itineraires/commandes_itineraires.hpp"

#include <exception>
#include <limits>

#include "cartes/bases_carte.hpp"
#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/points.hpp"
#include "commandes/reponses.hpp"
#include "itineraires/calcul_itineraire.hpp"
#include "itineraires/etat_itineraires.hpp"
#include "itineraires/service_itineraires.hpp"
#include "lecture_record.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "packs/catalogue.hpp"
#include "packs/zones_itineraires.hpp"
#include "relief/relief.hpp"
#include "taches.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
using moteur::PointItineraire;

namespace {

std::vector<PointItineraire> en_points(const std::vector<moteur::PointTerrain>& p) {
  std::vector<PointItineraire> r;
  r.reserve(p.size());
  for (const auto& x : p) r.push_back({x.lon, x.lat});
  return r;
}

std::vector<std::vector<PointItineraire>> en_polygones(const std::vector<std::vector<moteur::PointTerrain>>& p) {
  std::vector<std::vector<PointItineraire>> r;
  for (const auto& x : p) r.push_back(en_points(x));
  return r;
}

// Runs `calcul` on the blocking pool and answers its JSON; a task that
// throws answers its text rather than leaving the page waiting.
template <class F>
void calculer_sur_pool(RequetePage requete, F calcul) {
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

struct DemandeItineraire {
  std::vector<PointItineraire> points;
  std::vector<std::string> profils;
  std::vector<std::vector<PointItineraire>> eviter;
  moteur::OptionsItineraire options;
};

Resultat<moteur::Itineraire> calculer_trajet(EtatItineraires& etat, const DemandeItineraire& d) {
  std::vector<moteur::GroupeTroncons> groupes;
  KAVELO_LIRE(groupes, moteur::grouper_troncons(d.points.size(), d.profils));
  const nlohmann::json exclusions = moteur::polygones_en_json(d.eviter);
  moteur::Itineraire it;
  for (const auto& g : groupes) {
    if (g.profil == "hors-piste") {
      for (std::size_t i = g.debut; i < g.fin; ++i) {
        moteur::ajouter_hors_piste(it, d.points[i], d.points[i + 1], d.options.anglais);
      }
      continue;
    }
    std::string costing;
    KAVELO_LIRE(costing, moteur::costing_du_profil(g.profil));
    const std::vector<PointItineraire> points(d.points.begin() + static_cast<std::ptrdiff_t>(g.debut),
                                              d.points.begin() + static_cast<std::ptrdiff_t>(g.fin) + 1);
    const auto requete = moteur::requete_route(points, costing, exclusions, d.options);
    KAVELO_ESSAYER(moteur::verifier_version_reseau(etat.donnees, moteur::packs::nom_pack_du_temoin));
    auto reponse = gerer_service_itineraires(etat, "route", requete);
    if (!reponse) {
      if (!d.eviter.empty()) {
        return echec(std::move(reponse.error()).contexte("aucun trajet ne contourne les zones de danger"));
      }
      return echec(std::move(reponse.error()));
    }
    moteur::lire_reponse_route(it, *reponse, g.profil, d.options.anglais);
  }
  return it;
}

void calculer_itineraire(RequetePage requete) {
  auto points = lire_points_argument(requete, "points");
  if (!points) return rejeter(requete, points.error());
  auto profils = detail::lire_argument_par<std::vector<std::string>>(requete, "profils", true, [](const Json& v) {
    if (!v.is_array()) refuser_type_json(v, "a sequence of texts");
    std::vector<std::string> r;
    for (const Json& x : v) r.push_back(lire_texte(x));
    return r;
  });
  if (!profils) return rejeter(requete, profils.error());
  auto eviter = lire_polygones_argument(requete, "eviter");
  if (!eviter) return rejeter(requete, eviter.error());
  auto ferries = lire_argument_strict_optionnel<bool>(requete, "eviterFerries");
  if (!ferries) return rejeter(requete, ferries.error());
  auto axes = lire_argument_strict_optionnel<bool>(requete, "eviterGrandsAxes");
  if (!axes) return rejeter(requete, axes.error());
  auto langue = lire_argument_strict_optionnel<std::string>(requete, "langue");
  if (!langue) return rejeter(requete, langue.error());
  auto etat = registre_etats().partage<EtatItineraires>();
  if (etat_commande<EtatItineraires>(requete, "itineraires") == nullptr) return;
  auto relief = registre_etats().partage<moteur::Relief>();
  if (etat_commande<moteur::Relief>(requete, "relief") == nullptr) return;
  DemandeItineraire d{en_points(*points), std::move(**profils), en_polygones(*eviter),
                      {ferries->value_or(false), axes->value_or(false), moteur::langue_anglaise(*langue)}};
  calculer_sur_pool(std::move(requete), [etat, relief, d = std::move(d)]() -> Resultat<Json> {
    moteur::Itineraire it;
    KAVELO_LIRE(it, calculer_trajet(*etat, d));
    if (it.coordonnees.size() >= 2 && moteur::verifier_relief_installe(relief->dossier())) {
      moteur::LecteurRelief lecteur(*relief);
      const auto echantillons = moteur::echantillonner_altitudes(
          it.coordonnees, [&](double lat, double lon) { return moteur::altitude_relief(lecteur, lat, lon); });
      moteur::analyser_relief(it, echantillons);
    }
    return moteur::itineraire_en_json(it);
  });
}

void zone_atteignable(RequetePage requete) {
  auto point = lire_point_argument(requete, "point");
  if (!point) return rejeter(requete, point.error());
  auto profil = lire_argument_strict<std::string>(requete, "profil");
  if (!profil) return rejeter(requete, profil.error());
  auto minutes = detail::lire_argument_par<std::uint32_t>(requete, "minutes", true, [](const Json& v) {
    const std::uint64_t n = lire_u64(v);
    if (n > std::numeric_limits<std::uint32_t>::max()) {
      refuser_json("invalid value: integer `" + std::to_string(n) + "`, expected u32");
    }
    return static_cast<std::uint32_t>(n);
  });
  if (!minutes) return rejeter(requete, minutes.error());
  auto eviter = lire_polygones_argument(requete, "eviter");
  if (!eviter) return rejeter(requete, eviter.error());
  auto etat = registre_etats().partage<EtatItineraires>();
  if (etat_commande<EtatItineraires>(requete, "itineraires") == nullptr) return;
  auto costing = moteur::costing_du_profil(*profil);
  if (!costing) return rejeter(requete, costing.error());
  const auto corps = moteur::requete_isochrone({point->lon, point->lat}, *costing, **minutes,
                                               moteur::polygones_en_json(en_polygones(*eviter)));
  calculer_sur_pool(std::move(requete), [etat, corps]() -> Resultat<Json> {
    KAVELO_ESSAYER(moteur::verifier_version_reseau(etat->donnees, moteur::packs::nom_pack_du_temoin));
    nlohmann::json reponse;
    KAVELO_LIRE(reponse, gerer_service_itineraires(*etat, "isochrone", corps));
    const auto geometrie = moteur::geometrie_zone(reponse);
    if (!geometrie) return echec(Erreur("Aucune zone calculée depuis ce point."));
    return Json(*geometrie);
  });
}

}  // namespace

void lancer_calculer_itineraire(RequetePage requete) { lancer_commande(std::move(requete), calculer_itineraire); }
void lancer_zone_atteignable(RequetePage requete) { lancer_commande(std::move(requete), zone_atteignable); }

bool itineraires_disponibles(const fs::path& racine, const fs::path& donnees) {
  return moteur::trouver_tuiles_itineraires(donnees).has_value() && trouver_programme_itineraires(racine).has_value();
}

}  // namespace kavelo::app
