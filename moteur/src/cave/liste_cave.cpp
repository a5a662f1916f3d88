#include "cave/liste_cave.hpp"

#include <map>

#include "base/colonnes.hpp"
#include "calendrier/dates.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::string_view kSqlVin =
    "SELECT id, domaine, cuvee, appellation, region, couleur, millesime, contenance_cl, notes "
    "FROM cave_vins WHERE id = ?1";
constexpr std::string_view kSqlPeriode =
    "SELECT boire_de, boire_a, apogee FROM cave_lots WHERE vin_id = ?1 AND (boire_de IS NOT "
    "NULL OR boire_a IS NOT NULL OR apogee IS NOT NULL) ORDER BY entre_le DESC, id DESC LIMIT 1";

// The listing runs these once per wine: each is prepared once and bound anew.
Resultat<Vin> lire_vin(Requete& requete, std::int64_t id) {
  requete.reinitialiser().lier(1, id);
  auto ligne = requete.pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return echec(Refus{"Vin introuvable.", "Wine not found."});
  const Requete& r = requete;
  Vin v;
  KAVELO_LIRE(v.id, colonnes::entier_optionnel(r, 0));
  KAVELO_LIRE(v.domaine, colonnes::texte(r, 1));
  KAVELO_LIRE(v.cuvee, colonnes::texte(r, 2));
  KAVELO_LIRE(v.appellation, colonnes::texte(r, 3));
  KAVELO_LIRE(v.region, colonnes::texte(r, 4));
  KAVELO_LIRE(v.couleur, colonnes::texte(r, 5));
  KAVELO_LIRE(v.millesime, colonnes::entier_optionnel(r, 6));
  KAVELO_LIRE(v.contenance_cl, colonnes::entier(r, 7));
  KAVELO_LIRE(v.notes, colonnes::texte(r, 8));
  return v;
}

Resultat<std::optional<PeriodeGarde>> lire_periode(Requete& requete, std::int64_t vin_id) {
  requete.reinitialiser().lier(1, vin_id);
  auto ligne = requete.pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return std::optional<PeriodeGarde>{};
  PeriodeGarde p;
  KAVELO_LIRE(p.boire_de, colonnes::entier_optionnel(requete, 0));
  KAVELO_LIRE(p.boire_a, colonnes::entier_optionnel(requete, 1));
  KAVELO_LIRE(p.apogee, colonnes::entier_optionnel(requete, 2));
  return std::optional<PeriodeGarde>(p);
}

Resultat<LotCave> lire_lot(const Requete& r) {
  LotCave l;
  KAVELO_LIRE(l.id, colonnes::entier_optionnel(r, 0));
  KAVELO_LIRE(l.vin_id, colonnes::entier_optionnel(r, 1));
  KAVELO_LIRE(l.habitation_id, colonnes::entier(r, 2));
  KAVELO_LIRE(l.piece_uid, colonnes::texte(r, 3));
  KAVELO_LIRE(l.emplacement, colonnes::texte(r, 4));
  KAVELO_LIRE(l.entrees, colonnes::entier(r, 5));
  KAVELO_LIRE(l.entre_le, colonnes::texte_optionnel(r, 6));
  KAVELO_LIRE(l.provenance, colonnes::texte(r, 7));
  KAVELO_LIRE(l.prix, colonnes::reel_optionnel(r, 8));
  KAVELO_LIRE(l.boire_de, colonnes::entier_optionnel(r, 9));
  KAVELO_LIRE(l.boire_a, colonnes::entier_optionnel(r, 10));
  KAVELO_LIRE(l.apogee, colonnes::entier_optionnel(r, 11));
  KAVELO_LIRE(l.notes, colonnes::texte(r, 12));
  KAVELO_LIRE(l.restantes, colonnes::entier(r, 13));
  return l;
}

PeriodeGarde periode_du_lot(const LotCave& l) {
  return {l.boire_de, l.boire_a, l.apogee};
}

void compter(IndicateursCave& c, std::string_view statut, std::int64_t n) {
  if (statut == "a-boire")
    c.a_boire += n;
  else if (statut == "apogee")
    c.apogee += n;
  else if (statut == "a-finir")
    c.a_finir += n;
  else if (statut == "trop-jeune")
    c.trop_jeunes += n;
  else if (statut == "passe")
    c.passees += n;
  else
    c.sans_periode += n;
}

}  // namespace

void to_json(Json& json, const VinCave& v) {
  to_json(json, v.vin);
  json["restantes"] = v.restantes;
  json["boire_de"] = json_optionnel(v.periode.boire_de);
  json["boire_a"] = json_optionnel(v.periode.boire_a);
  json["apogee"] = json_optionnel(v.periode.apogee);
}

void to_json(Json& json, const IndicateursCave& c) {
  json = Json::object();
  json["bouteilles"] = c.bouteilles;
  json["references"] = c.references;
  json["a_boire"] = c.a_boire;
  json["apogee"] = c.apogee;
  json["a_finir"] = c.a_finir;
  json["trop_jeunes"] = c.trop_jeunes;
  json["passees"] = c.passees;
  json["sans_periode"] = c.sans_periode;
  json["valeur"] = json_reel(c.valeur);
}

void to_json(Json& json, const ListeCave& l) {
  json = Json::object();
  json["vins"] = Json(l.vins);
  json["lots"] = Json(l.lots);
  json["indicateurs"] = Json(l.indicateurs);
  json["annee"] = l.annee;
}

std::string_view statut_garde(const PeriodeGarde& p, std::int64_t y) {
  if (p.apogee && *p.apogee == y) return "apogee";
  if (p.boire_de && y < *p.boire_de) return "trop-jeune";
  if (p.boire_a) {
    if (y > *p.boire_a) return "passe";
    return y == *p.boire_a ? "a-finir" : "a-boire";
  }
  if (p.boire_de) return "a-boire";
  if (p.apogee) return y < *p.apogee ? "trop-jeune" : "a-boire";
  return "sans-periode";
}

std::int64_t annee_courante_utc() { return annee_depuis_jours(aujourdhui_en_jours()); }

Resultat<ListeCave> lister_cave(Base& base, std::optional<std::int64_t> habitation_id, bool vides) {
  ListeCave liste;
  liste.annee = annee_courante_utc();

  auto requete = base.preparer(
      "SELECT l.id, l.vin_id, l.habitation_id, l.piece_uid, l.emplacement, l.entrees, l.entre_le, "
      "l.provenance, l.prix, l.boire_de, l.boire_a, l.apogee, l.notes, "
      "l.entrees - coalesce((SELECT sum(s.bouteilles) FROM cave_sorties s WHERE s.lot_id = l.id), "
      "0) FROM cave_lots l WHERE ?1 IS NULL OR l.habitation_id = ?1 ORDER BY l.entre_le, l.id");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, habitation_id);
  auto lots = requete->lire_lignes(lire_lot);
  if (!lots) return echec(std::move(lots.error()));

  IndicateursCave& c = liste.indicateurs;
  std::map<std::int64_t, std::int64_t> restantes_par_vin;  // every lot's wine, by id
  for (LotCave& l : *lots) {
    l.statut = std::string(statut_garde(periode_du_lot(l), liste.annee));
    if (l.vin_id) restantes_par_vin[*l.vin_id] += l.restantes;
    if (l.restantes < 1) continue;
    c.bouteilles += l.restantes;
    compter(c, l.statut, l.restantes);
    c.valeur += l.prix.value_or(0) * static_cast<double>(l.restantes);
  }

  auto requete_vin = base.preparer(kSqlVin);
  if (!requete_vin) return echec(std::move(requete_vin.error()));
  auto requete_periode = base.preparer(kSqlPeriode);
  if (!requete_periode) return echec(std::move(requete_periode.error()));
  for (const auto& [id, restantes] : restantes_par_vin) {
    VinCave v;
    KAVELO_LIRE(v.vin, lire_vin(*requete_vin, id));
    v.restantes = restantes;
    std::optional<PeriodeGarde> periode;
    KAVELO_LIRE(periode, lire_periode(*requete_periode, id));
    if (periode) v.periode = *periode;
    if (v.restantes > 0) ++c.references;
    liste.vins.push_back(std::move(v));
  }

  if (!vides) std::erase_if(*lots, [](const LotCave& l) { return l.restantes <= 0; });
  liste.lots = std::move(*lots);
  return liste;
}

Resultat<Vin> charger_vin(Base& base, std::int64_t id) {
  auto requete = base.preparer(kSqlVin);
  if (!requete) return echec(std::move(requete.error()));
  return lire_vin(*requete, id);
}

Resultat<std::optional<PeriodeGarde>> derniere_periode_vin(Base& base, std::int64_t vin_id) {
  auto requete = base.preparer(kSqlPeriode);
  if (!requete) return echec(std::move(requete.error()));
  return lire_periode(*requete, vin_id);
}

}  // namespace kavelo::moteur
