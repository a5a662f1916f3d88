#include "objets/reglages_objets.hpp"

#include "base/colonnes.hpp"
#include "lecture_record.hpp"

namespace kavelo::moteur::objets {

void to_json(Json& json, const ReglageObjet& r) {
  json = Json::object();
  json["genre"] = r.genre;
  json["format"] = r.format;
  json["poids_g"] = json_reel(r.poids_g);
  json["kcal"] = json_reel(r.kcal);
  json["volume_l"] = json_reel(r.volume_l);
  json["notes"] = r.notes;
}

void from_json(const Json& json, ReglageObjet& r) {
  // Only the genre is required: the page leaves out what it does not set.
  LecteurRecord l(json, "ReglageObjet", 6, 1);
  r.genre = l.requis<std::string>("genre");
  r.format = l.par_defaut<std::string>("format", "");
  r.poids_g = l.optionnel<double>("poids_g");
  r.kcal = l.optionnel<double>("kcal");
  r.volume_l = l.optionnel<double>("volume_l");
  r.notes = l.par_defaut<std::string>("notes", "");
}

namespace {

Resultat<ReglageObjet> lire_ligne(const Requete& r) {
  ReglageObjet reglage;
  KAVELO_LIRE(reglage.genre, colonnes::texte(r, 0));
  KAVELO_LIRE(reglage.format, colonnes::texte(r, 1));
  KAVELO_LIRE(reglage.poids_g, colonnes::reel_optionnel(r, 2));
  KAVELO_LIRE(reglage.kcal, colonnes::reel_optionnel(r, 3));
  KAVELO_LIRE(reglage.volume_l, colonnes::reel_optionnel(r, 4));
  KAVELO_LIRE(reglage.notes, colonnes::texte(r, 5));
  return reglage;
}

}  // namespace

Resultat<std::vector<ReglageObjet>> lister_reglages_objets(Base& base) {
  auto requete = base.preparer(
      "SELECT genre, format, poids_g, kcal, volume_l, notes FROM objets_reglages "
      "ORDER BY genre, format");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lire_lignes(lire_ligne);
}

}  // namespace kavelo::moteur::objets
