#include "cartes/recherches_carte.hpp"

#include "adresses/adresses.hpp"
#include "base/etat_foyer.hpp"
#include "cartes/description_position.hpp"
#include "cartes/recherche_lieux.hpp"
#include "codes_postaux_uk/codes_postaux_uk.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::app {

using moteur::Base;

namespace {

// The household's territory, read under the household lock alone.
Resultat<moteur::TerritoireFoyer> territoire_foyer() {
  auto* foyer = registre_etats().trouver<moteur::EtatFoyer>();
  if (foyer == nullptr) return echec(Erreur("état du foyer absent"));
  return foyer->lire([](Base& b) { return moteur::charger_territoire_foyer(b); });
}

const Chemins* chemins_commande(RequetePage& requete) {
  return etat_commande<Chemins>(requete, "chemins");
}

Resultat<Json> rechercher_lieux(RequetePage& requete, const Chemins& chemins) {
  auto texte = lire_argument_strict<std::string>(requete, "texte");
  if (!texte) return echec(std::move(texte.error()));
  const auto phrases = moteur::requete_fts_lieux(*texte);
  if (phrases.empty()) return Json::array();
  moteur::TerritoireFoyer territoire;
  KAVELO_LIRE(territoire, territoire_foyer());
  const auto bases = moteur::choisir_bases_lieux(chemins.donnees, territoire.territoire);
  if (bases.empty()) return echec(Erreur(moteur::refus_index_lieux_absent()));
  std::vector<moteur::Lieu> lieux;
  KAVELO_LIRE(lieux, moteur::chercher_lieux(bases, phrases));
  Json reponse = Json::array();
  for (const auto& l : lieux) reponse.push_back(moteur::ecrire_json_lieu(l));
  return reponse;
}

Resultat<Json> rechercher_adresses(RequetePage& requete, const Chemins& chemins) {
  auto texte = lire_argument_strict<std::string>(requete, "texte");
  if (!texte) return echec(std::move(texte.error()));
  moteur::TerritoireFoyer territoire;
  KAVELO_LIRE(territoire, territoire_foyer());
  std::vector<moteur::Adresse> adresses;
  KAVELO_LIRE(adresses, moteur::rechercher_adresses_foyer(chemins.donnees, territoire, *texte));
  Json reponse = Json::array();
  for (const auto& a : adresses) reponse.push_back(moteur::ecrire_json_adresse(a));
  return reponse;
}

Resultat<std::pair<double, double>> lire_point(RequetePage& requete) {
  auto lat = lire_argument_strict<double>(requete, "lat");
  if (!lat) return echec(std::move(lat.error()));
  auto lon = lire_argument_strict<double>(requete, "lon");
  if (!lon) return echec(std::move(lon.error()));
  return std::pair{*lat, *lon};
}

Resultat<Json> decrire(RequetePage& requete, const Chemins& chemins) {
  std::pair<double, double> point;
  KAVELO_LIRE(point, lire_point(requete));
  // An unreadable territory is described as France.
  const auto territoire = territoire_foyer();
  return moteur::decrire_position(chemins.donnees,
                                  territoire ? territoire->territoire : moteur::Territoire::France,
                                  point.first, point.second);
}

Resultat<Json> code_postal_uk(RequetePage& requete, const Chemins& chemins) {
  auto code = lire_argument_strict<std::string>(requete, "code");
  if (!code) return echec(std::move(code.error()));
  std::optional<moteur::BaseLecture> base;
  KAVELO_LIRE(base, moteur::ouvrir_base_codes_postaux_uk(chemins.donnees));
  if (!base) return Json(nullptr);
  std::optional<moteur::CodePostalUk> trouve;
  KAVELO_LIRE(trouve, moteur::code_postal_exact(*base, *code));
  if (!trouve) return Json(nullptr);
  Json j = Json::object();
  j["code"] = trouve->code;
  j["lon"] = json_reel(trouve->lon);
  j["lat"] = json_reel(trouve->lat);
  j["conseil"] = moteur::ecrire_json_conseil_uk(trouve->conseil);
  return j;
}

Resultat<Json> conseil_au_point(RequetePage& requete, const Chemins& chemins) {
  std::pair<double, double> point;
  KAVELO_LIRE(point, lire_point(requete));
  std::optional<moteur::BaseLecture> base;
  KAVELO_LIRE(base, moteur::ouvrir_base_codes_postaux_uk(chemins.donnees));
  if (!base) return Json(nullptr);
  std::optional<moteur::ConseilUk> conseil;
  KAVELO_LIRE(conseil, moteur::trouver_conseil_au_point(*base, point.second, point.first));
  return moteur::ecrire_json_conseil_uk(conseil);
}

template <Resultat<Json> (*Travail)(RequetePage&, const Chemins&)>
void lancer(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    const Chemins* chemins = chemins_commande(requete);
    if (chemins == nullptr) return;
    auto reponse = Travail(requete, *chemins);
    if (!reponse) return rejeter(requete, reponse.error());
    repondre_json(requete, *reponse);
  });
}

}  // namespace

void lancer_rechercher_lieux(RequetePage requete) { lancer<rechercher_lieux>(std::move(requete)); }
void lancer_rechercher_adresses(RequetePage requete) {
  lancer<rechercher_adresses>(std::move(requete));
}
void lancer_decrire_position(RequetePage requete) { lancer<decrire>(std::move(requete)); }
void lancer_chercher_code_postal_uk(RequetePage requete) {
  lancer<code_postal_uk>(std::move(requete));
}
void lancer_conseil_au_point(RequetePage requete) { lancer<conseil_au_point>(std::move(requete)); }

}  // namespace kavelo::app
