#include "cartes/commandes_spots.hpp"

#include <chrono>

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "cartes/spots.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

using moteur::Base;

std::int64_t maintenant_spots_ms() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return ms < 0 ? 0 : static_cast<std::int64_t>(ms);
}

Resultat<void> executer_spot(Base& b, std::string_view sql, const std::function<void(moteur::Requete&)>& lier) {
  auto requete = b.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  lier(*requete);
  return requete->executer();
}

Json json_abonnement(const moteur::AbonnementSpot& a) {
  return Json{{"cle_spot", a.cle_spot}, {"nom", a.nom}, {"categorie", a.categorie},
              {"abonne_le_ms", a.abonne_le_ms}, {"vu_le_ms", a.vu_le_ms}};
}

Json json_contribution(const moteur::ContributionSpot& c) {
  return Json{{"id", c.id.value_or(0)},
              {"cle_spot", c.cle_spot},
              {"auteur", c.auteur},
              {"genre", c.genre},
              {"etat", c.etat ? Json(*c.etat) : Json(nullptr)},
              {"gravite", c.gravite ? Json(*c.gravite) : Json(nullptr)},
              {"texte", c.texte},
              {"le_ms", c.le_ms}};
}

// Trimmed; blank is none.
std::optional<std::string> facultatif(const std::optional<std::string>& v) {
  if (!v) return std::nullopt;
  const auto t = rogner_blancs(*v);
  return t.empty() ? std::nullopt : std::optional<std::string>(t);
}

}  // namespace

void abonnements_spots(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto lignes = foyer.lire([](Base& b) -> Resultat<std::vector<moteur::AbonnementSpot>> {
    auto r = b.preparer(moteur::kRequeteAbonnementsSpots);
    if (!r) return echec(std::move(r.error()));
    return r->lire_lignes(moteur::lire_abonnement_spot);
  });
  if (!lignes) return rejeter(requete, lignes.error());
  Json liste = Json::array();
  for (const auto& a : *lignes) liste.push_back(json_abonnement(a));
  repondre_json(requete, liste);
}

void abonner_spot(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto cle = lire_argument_strict<std::string>(requete, "cleSpot");
  if (!cle) return rejeter(requete, cle.error());
  auto nom = lire_argument_strict<std::string>(requete, "nom");
  if (!nom) return rejeter(requete, nom.error());
  auto categorie = lire_argument_strict<std::string>(requete, "categorie");
  if (!categorie) return rejeter(requete, categorie.error());
  const std::int64_t t = maintenant_spots_ms();
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return executer_spot(b,
                         "INSERT INTO spot_abonnements (cle_spot, nom, categorie, abonne_le_ms, vu_le_ms) "
                         "VALUES (?1, ?2, ?3, ?4, ?4) ON CONFLICT(cle_spot) DO UPDATE SET nom = excluded.nom, "
                         "categorie = excluded.categorie",
                         [&](moteur::Requete& r) { r.lier(1, *cle).lier(2, *nom).lier(3, *categorie).lier(4, t); });
  }));
}

void desabonner_spot(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto cle = lire_argument_strict<std::string>(requete, "cleSpot");
  if (!cle) return rejeter(requete, cle.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return executer_spot(b, "DELETE FROM spot_abonnements WHERE cle_spot = ?1",
                         [&](moteur::Requete& r) { r.lier(1, *cle); });
  }));
}

void marquer_spot_vu(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto cle = lire_argument_strict<std::string>(requete, "cleSpot");
  if (!cle) return rejeter(requete, cle.error());
  const std::int64_t t = maintenant_spots_ms();
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return executer_spot(b, "UPDATE spot_abonnements SET vu_le_ms = MAX(vu_le_ms, ?1) WHERE cle_spot = ?2",
                         [&](moteur::Requete& r) { r.lier(1, t).lier(2, *cle); });
  }));
}

void contributions_locales_spots(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto lignes = foyer.lire([](Base& b) -> Resultat<std::vector<moteur::ContributionSpot>> {
    auto r = b.preparer(moteur::kRequeteContributionsSpots);
    if (!r) return echec(std::move(r.error()));
    return r->lire_lignes(moteur::lire_contribution_spot);
  });
  if (!lignes) return rejeter(requete, lignes.error());
  Json liste = Json::array();
  for (const auto& c : *lignes) liste.push_back(json_contribution(c));
  repondre_json(requete, liste);
}

void contribuer_spot_local(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto cle = lire_argument_strict<std::string>(requete, "cleSpot");
  if (!cle) return rejeter(requete, cle.error());
  auto genre = lire_argument_strict<std::string>(requete, "genre");
  if (!genre) return rejeter(requete, genre.error());
  auto etat = lire_argument_optionnel<std::string>(requete, "etat");
  if (!etat) return rejeter(requete, etat.error());
  auto gravite = lire_argument_optionnel<std::string>(requete, "gravite");
  if (!gravite) return rejeter(requete, gravite.error());
  auto texte = lire_argument_strict<std::string>(requete, "texte");
  if (!texte) return rejeter(requete, texte.error());
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  const std::string auteur(rogner_blancs(copier_parametres(*parametres).messagerie.indicatif));
  const std::string t(rogner_blancs(*texte));
  const auto e = facultatif(*etat);
  const auto g = facultatif(*gravite);
  if (t.empty() && !e && !g && *genre != "resolu" && *genre != "confirmation") {
    return rejeter(requete, Erreur("Ajoutez un commentaire ou précisez un changement d'état."));
  }
  const std::int64_t maintenant = maintenant_spots_ms();
  repondre_entier(requete, foyer.ecrire([&](Base& b) -> Resultat<std::int64_t> {
    KAVELO_ESSAYER(executer_spot(
        b,
        "INSERT INTO spot_contributions (cle_spot, auteur, genre, etat, gravite, texte, le_ms) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        [&](moteur::Requete& r) {
          r.lier(1, *cle).lier(2, auteur).lier(3, *genre).lier(4, e).lier(5, g).lier(6, t).lier(7, maintenant);
        }));
    return b.dernier_id();
  }));
}

}  // namespace kavelo::app
