#include "besoins/ensoleillement.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"
#include "territoire/tables_territoire.hpp"

extern const unsigned char kavelo_pvgis_ensoleillement[];
extern const std::size_t kavelo_pvgis_ensoleillement_taille;
extern const unsigned char kavelo_nrel_ensoleillement[];
extern const std::size_t kavelo_nrel_ensoleillement_taille;

namespace kavelo::moteur {

namespace {

constexpr std::string_view kCheminPvgis = "sources/pvgis/pvgis-ensoleillement.json";
constexpr std::string_view kCheminNrel = "sources/nrel/nrel-ensoleillement.json";

constexpr std::string_view kMoisFr[] = {"Janvier", "Février", "Mars",      "Avril",
                                        "Mai",     "Juin",    "Juillet",   "Août",
                                        "Septembre", "Octobre", "Novembre", "Décembre"};
constexpr std::string_view kMoisEn[] = {"January", "February", "March",     "April",
                                        "May",     "June",     "July",      "August",
                                        "September", "October", "November", "December"};
constexpr std::string_view kSaisonsFr[] = {"Hiver (décembre à février)", "Printemps (mars à mai)",
                                           "Été (juin à août)", "Automne (septembre à novembre)"};
constexpr std::string_view kSaisonsEn[] = {"winter", "spring", "summer", "fall"};
constexpr int kMoisDesSaisons[4][3] = {{12, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}};

std::string texte_requis(const Json& o, const char* cle) {
  return o.at(cle).get<std::string>();
}

std::vector<double> mensuel_de(const Json& o) {
  std::vector<double> v;
  for (const Json& x : o.at("ensoleillement")) v.push_back(x.get<double>());
  if (v.size() < 12) throw std::runtime_error("moins de douze valeurs mensuelles");
  return v;
}

EnteteTable lire_entete(const Json& doc) {
  return {texte_requis(doc, "extrait_le"), texte_requis(doc, "citation")};
}

Resultat<TableEnsoleillement> lire_pvgis(std::string_view texte) {
  const Json doc = Json::parse(texte);
  TableEnsoleillement t{lire_entete(doc), {}};
  for (const Json& r : doc.at("regions"))
    t.lignes.push_back(ligne_ensoleillement(texte_requis(r, "id"), texte_requis(r, "libelle"),
                                            texte_requis(r, "ville"), texte_requis(r, "base"),
                                            r.at("section").get<std::uint64_t>(),
                                            r.at("inclinaison").get<double>(), mensuel_de(r)));
  return t;
}

Resultat<TableEnsoleillement> lire_nrel(std::string_view texte) {
  const Json doc = Json::parse(texte);
  TableEnsoleillement t{lire_entete(doc), {}};
  const auto etats = etats_americains();
  for (const Json& r : doc.at("etats")) {
    const std::string code = texte_requis(r, "code");
    for (std::size_t i = 0; i < etats.size(); ++i) {
      if (etats[i].code != code) continue;
      t.lignes.push_back(ligne_ensoleillement(
          code, texte_requis(r, "etat"), texte_requis(r, "ville"), texte_requis(r, "base"), i + 2,
          r.at("inclinaison").get<double>(), mensuel_de(r)));
      break;
    }
  }
  return t;
}

const TableEnsoleillement& lue_ou_vide(const TableIntegree<TableEnsoleillement>& table) {
  static const TableEnsoleillement vide;
  const auto t = table.acces();
  return t ? **t : vide;
}

std::string deux_decimales(double x, char separateur) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.2f", x);
  std::string s = tampon;
  if (auto p = s.find('.'); p != std::string::npos) s[p] = separateur;
  return s;
}

}  // namespace

LigneEnsoleillement ligne_ensoleillement(std::string id, std::string libelle, std::string ville,
                                         std::string base, std::uint64_t section,
                                         double inclinaison, std::span<const double> mensuel) {
  LigneEnsoleillement l{std::move(id), std::move(libelle), std::move(ville), std::move(base),
                        section, inclinaison};
  for (std::size_t i = 0; i < 12; ++i) l.mensuel[i] = mensuel[i];
  for (int s = 0; s < 4; ++s) {
    int retenu = kMoisDesSaisons[s][0];
    for (int m : kMoisDesSaisons[s])
      if (std::strong_order(l.mensuel[m - 1], l.mensuel[retenu - 1]) < 0) retenu = m;
    l.mois_retenu[s] = retenu;
    l.valeur_retenue[s] = l.mensuel[retenu - 1];
  }
  return l;
}

const TableIntegree<TableEnsoleillement>& table_pvgis() {
  static const TableIntegree<TableEnsoleillement> t(
      kCheminPvgis,
      {reinterpret_cast<const char*>(kavelo_pvgis_ensoleillement),
       kavelo_pvgis_ensoleillement_taille},
      lire_pvgis);
  return t;
}

const TableIntegree<TableEnsoleillement>& table_nrel() {
  static const TableIntegree<TableEnsoleillement> t(
      kCheminNrel,
      {reinterpret_cast<const char*>(kavelo_nrel_ensoleillement),
       kavelo_nrel_ensoleillement_taille},
      lire_nrel);
  return t;
}

Resultat<const TableEnsoleillement*> table_ensoleillement(Territoire territoire) {
  return territoire == Territoire::France ? table_pvgis().acces() : table_nrel().acces();
}

const std::vector<LigneEnsoleillement>& regions_pvgis() {
  return lue_ou_vide(table_pvgis()).lignes;
}
const std::vector<LigneEnsoleillement>& etats_nrel() {
  return lue_ou_vide(table_nrel()).lignes;
}
const EnteteTable& entete_pvgis() {
  return lue_ou_vide(table_pvgis()).entete;
}
const EnteteTable& entete_nrel() {
  return lue_ou_vide(table_nrel()).entete;
}

std::optional<Saison> saison_depuis_cle(std::string_view texte) {
  constexpr std::string_view cles[] = {"hiver", "printemps", "ete", "automne"};
  for (int i = 0; i < 4; ++i)
    if (cles[i] == texte) return i;
  return std::nullopt;
}

const LigneEnsoleillement* region_pvgis(std::string_view id) {
  for (const LigneEnsoleillement& l : regions_pvgis())
    if (l.id == id) return &l;
  return nullptr;
}

Resultat<EtatEtSaison> etat_nrel_et_saison(const std::optional<std::string>& etat,
                                           const std::optional<std::string>& saison) {
  const std::optional<Saison> s = saison ? saison_depuis_cle(*saison) : std::nullopt;
  if (!etat || !s) return echec(Erreur("Choose a state and a season, or enter the solar irradiance."));
  // Trimmed first, so that " AK" finds Alaska as the state setting does.
  const std::string_view code = rogner_blancs(*etat);
  for (const LigneEnsoleillement& l : etats_nrel())
    if (egal_sans_casse_ascii(l.id, code)) return EtatEtSaison{&l, *s};
  if (trouver_etat_americain(code))
    return echec(Erreur(
        "NREL solar irradiance for this state has not been retrieved into Kavelo yet "
        "(scripts/nrel): enter the solar irradiance."));
  return echec(Erreur("Unknown state: " + *etat));
}

Hypothese hypothese_ensoleillement_pvgis(const LigneEnsoleillement& l, Saison s) {
  const EnteteTable& entete = entete_pvgis();
  const int mois = l.mois_retenu[s];
  Hypothese h;
  h.cle = "ensoleillement";
  h.libelle = "Ensoleillement journalier moyen sur le panneau, " + l.libelle + " (" + l.ville +
              "), " + std::string(kSaisonsFr[s]) + " : " + std::string(kMoisFr[mois - 1]) +
              ", mois le plus sombre de la saison";
  h.valeur = l.valeur_retenue[s];
  h.unite = "kWh/m²/j";
  h.nature = NatureHypothese::Sourcee;
  h.source = ReferenceSource{"pvgis-ensoleillement",
                             "PVGIS, ensoleillement mensuel de sept villes de France",
                             static_cast<std::int64_t>(l.section), std::nullopt};
  h.reference = libelle_nature_source(h.nature, h.source);
  h.citation = std::string(kMoisFr[mois - 1]) + " : " + deux_decimales(h.valeur, ',') +
               " kWh/m²/j sur le panneau";
  h.remarque = "Moyenne " + l.base + " à " + l.ville + ", panneau orienté plein sud et incliné à " +
               nombre_decimal_fr(l.inclinaison, 0) + "°, valeurs extraites le " +
               entete.extrait_le +
               ". Un kWh/m² par jour vaut une heure de plein soleil. Le mois le plus sombre de la "
               "saison est retenu pour ne pas manquer d'énergie. " +
               entete.citation + ".";
  return h;
}

Hypothese hypothese_ensoleillement_nrel(const LigneEnsoleillement& l, Saison s) {
  const EnteteTable& entete = entete_nrel();
  const int mois = l.mois_retenu[s];
  Hypothese h;
  h.cle = "ensoleillement";
  h.libelle = "Average daily solar irradiance on the panel, " + l.libelle + " (" + l.ville + "), " +
              std::string(kSaisonsEn[s]) + ": " + std::string(kMoisEn[mois - 1]) +
              ", darkest month of the season";
  h.valeur = l.valeur_retenue[s];
  h.unite = "kWh/m²/day";
  h.nature = NatureHypothese::Sourcee;
  h.source = ReferenceSource{"nrel-ensoleillement",
                             "NREL PVWatts, monthly solar irradiance for one city per state",
                             static_cast<std::int64_t>(l.section), std::nullopt};
  h.reference = libelle_nature_source_us(h.nature, h.source);
  h.citation = std::string(kMoisEn[mois - 1]) + ": " + deux_decimales(h.valeur, '.') +
               " kWh/m²/day on the panel";
  h.remarque = "Typical meteorological year (" + l.base + ") at " + l.ville +
               ", panel facing due south and tilted " + nombre_decimal_en(l.inclinaison, 0) +
               "°, values retrieved on " + entete.extrait_le +
               ". One kWh/m² per day equals one hour of full sun. The darkest month of the "
               "season is used so as not to run short of energy. The city stands for the whole "
               "state: for another place, enter your own value. " +
               entete.citation + ".";
  return h;
}

Json json_region_ensoleillement(const LigneEnsoleillement& l) {
  Json o = Json::object();
  o["id"] = l.id;
  o["libelle"] = l.libelle;
  o["ville"] = l.ville;
  o["section"] = l.section;
  o["inclinaison"] = l.inclinaison;
  o["base"] = l.base;
  Json mensuel = Json::array();
  for (double v : l.mensuel) mensuel.push_back(std::isfinite(v) ? Json(v) : Json(nullptr));
  o["mensuel"] = std::move(mensuel);
  o["mois_retenu"] = l.mois_retenu;
  o["ensoleillement"] = l.valeur_retenue;
  return o;
}

}  // namespace kavelo::moteur
