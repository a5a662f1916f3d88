#include "poste_radio/objets_actuels.hpp"

#include <algorithm>
#include <array>

namespace kavelo::moteur::poste_radio {

namespace {

template <std::size_t N>
std::string_view mot_table(const std::array<std::string_view, N>& mots, std::uint8_t code,
                           std::string_view defaut) {
  return code < N ? mots[code] : defaut;
}

constexpr std::array<std::string_view, 19> kCategoriesPoint = {
    "autre",   "eau",    "abri",     "danger",     "cache",      "rendez-vous", "soins",
    "ressource", "obstacle", "observation", "passage", "accident", "barrage",    "incendie",
    "inondation", "hostile", "carburant", "hors-service", "detruit"};
constexpr std::array<std::string_view, 8> kCategoriesZone = {
    "autre", "repli", "danger", "chasse", "peche", "cueillette", "ressources", "contaminee"};
constexpr std::array<std::string_view, 4> kProfils = {"pied", "velo", "voiture", "hors-piste"};
constexpr std::array<std::string_view, 5> kGenres = {"observation", "confirmation", "mise-a-jour",
                                                     "alerte", "resolu"};
constexpr std::array<std::string_view, 4> kEtatsSpot = {"actif", "partiel", "incertain", "resolu"};
constexpr std::array<std::string_view, 4> kGravites = {"normale", "moderee", "elevee", "critique"};
constexpr std::array<std::string_view, 3> kFiabilites = {"constate", "rapporte", "incertain"};
constexpr std::array<std::string_view, 5> kAcces = {"", "pied", "velo", "voiture", "bloque"};

constexpr std::uint32_t creatrice(std::uint64_t cle) { return static_cast<std::uint32_t>(cle >> 32); }

std::vector<std::pair<double, double>> en_degres(const std::vector<PointGeo>& points) {
  std::vector<std::pair<double, double>> c;
  c.reserve(points.size());
  for (const auto& p : points) c.emplace_back(p.latitude / 1e7, p.longitude / 1e7);
  return c;
}

SuiviObjet suivi_de(const std::map<std::uint64_t, SuiviObjet>& suivi, std::uint64_t cle) {
  const auto s = suivi.find(cle);
  return s == suivi.end() ? SuiviObjet{} : s->second;
}

}  // namespace

// Unknown codes read as the table's last word for point categories (the
// format may grow), as the first otherwise.
std::string_view mot_categorie_point(std::uint8_t c) { return mot_table(kCategoriesPoint, c, "detruit"); }
std::string_view mot_categorie_zone(std::uint8_t c) { return mot_table(kCategoriesZone, c, "autre"); }
std::string_view mot_profil_trajet(std::uint8_t c) { return mot_table(kProfils, c, "pied"); }
std::string_view mot_genre_contribution(std::uint8_t c) { return mot_table(kGenres, c, "observation"); }
std::string_view mot_etat_spot(std::uint8_t c) { return mot_table(kEtatsSpot, c, "actif"); }
std::string_view mot_gravite_spot(std::uint8_t c) { return mot_table(kGravites, c, "normale"); }
std::string_view mot_fiabilite_spot(std::uint8_t c) { return mot_table(kFiabilites, c, "constate"); }
std::string_view mot_acces_spot(std::uint8_t c) { return mot_table(kAcces, c, ""); }

ContributionVue vue_contribution(std::uint64_t cle, const ContributionObjet& c, const SuiviObjet& s) {
  ContributionVue v;
  v.id = std::to_string(cle);
  v.cible = std::to_string(c.cible);
  v.genre = mot_genre_contribution(c.genre);
  if (c.etat) v.etat = std::string(mot_etat_spot(*c.etat));
  if (c.gravite) v.gravite = std::string(mot_gravite_spot(*c.gravite));
  v.texte = c.texte;
  v.de = s.de;
  v.le_ms = c.le_min != 0 ? std::uint64_t{c.le_min} * 60'000 : s.le_ms;
  v.en_attente = s.a_diffuser;
  return v;
}

void ranger_contributions(std::vector<ContributionVue>& groupe) {
  // Ids compare as texts: "10" before "9".
  std::stable_sort(groupe.begin(), groupe.end(), [](const ContributionVue& a, const ContributionVue& b) {
    return a.le_ms != b.le_ms ? a.le_ms < b.le_ms : a.id < b.id;
  });
}

std::optional<ObjetRadioActuel> vue_objet_radio(const ObjetRadio& objet,
                                                const std::map<std::uint64_t, SuiviObjet>& suivi,
                                                ContributionsParCible& contributions) {
  if (!std::holds_alternative<PointObjet>(objet.corps) && !std::holds_alternative<ZoneObjet>(objet.corps) &&
      !std::holds_alternative<TrajetObjet>(objet.corps)) {
    return std::nullopt;
  }
  std::vector<ContributionVue> groupe;
  if (auto g = contributions.extract(objet.cle)) groupe = std::move(g.mapped());
  return vue_objet_radio(objet, suivi_de(suivi, objet.cle), std::move(groupe));
}

std::optional<ObjetRadioActuel> vue_objet_radio(const ObjetRadio& objet, const SuiviObjet& s,
                                                std::vector<ContributionVue> contributions) {
  ObjetRadioActuel v;
  if (const auto* p = std::get_if<PointObjet>(&objet.corps)) {
    v.forme = "point";
    v.categorie = mot_categorie_point(p->categorie);
    v.nom = p->nom;
    v.note = p->note;
    v.coordonnees = {{p->latitude / 1e7, p->longitude / 1e7}};
    if (p->signale_le_min != 0) v.signale_le_ms = std::uint64_t{p->signale_le_min} * 60'000;
    const InfosSpot& i = p->infos;
    if (!i.vide()) {
      v.infos = InfosSpotVue{std::string(mot_etat_spot(i.etat)),     std::string(mot_gravite_spot(i.gravite)),
                             std::string(mot_fiabilite_spot(i.fiabilite)), std::string(mot_acces_spot(i.acces)),
                             i.quantite, i.horaires, i.contact, i.attributs};
    }
  } else if (const auto* z = std::get_if<ZoneObjet>(&objet.corps)) {
    v.forme = "zone";
    v.categorie = mot_categorie_zone(z->categorie);
    v.nom = z->nom;
    v.coordonnees = en_degres(z->sommets);
  } else if (const auto* t = std::get_if<TrajetObjet>(&objet.corps)) {
    v.forme = "trajet";
    v.categorie = "itineraire";
    v.nom = t->nom;
    v.coordonnees = en_degres(t->points);
    for (const auto profil : t->profils) v.profils.emplace_back(mot_profil_trajet(profil));
  } else {
    return std::nullopt;
  }
  v.id = std::to_string(objet.cle);
  v.de = s.de;
  v.le_ms = s.le_ms;
  v.en_attente = s.a_diffuser;
  v.contributions = std::move(contributions);
  v.confirme = objet.auteur != creatrice(objet.cle);
  v.derniere_activite_ms = v.le_ms;
  for (const auto& c : v.contributions) {
    v.derniere_activite_ms = std::max(v.derniere_activite_ms, c.le_ms);
    if (v.forme != "point" || c.genre != "confirmation") continue;
    if (!v.signale_le_ms || c.le_ms > *v.signale_le_ms) v.signale_le_ms = c.le_ms;
    if (c.de != creatrice(objet.cle)) v.confirme = true;
  }
  return v;
}

std::vector<ObjetRadioActuel> objets_radio_actuels(const Poste& poste) {
  ContributionsParCible groupes;
  for (const auto& [cle, objet] : poste.table_objets.objets) {
    const auto* c = std::get_if<ContributionObjet>(&objet.corps);
    if (c == nullptr) continue;
    groupes[c->cible].push_back(vue_contribution(cle, *c, suivi_de(poste.suivi_objets, cle)));
  }
  for (auto& [cible, groupe] : groupes) ranger_contributions(groupe);
  std::vector<ObjetRadioActuel> liste;
  for (const auto& [cle, objet] : poste.table_objets.objets) {
    if (auto v = vue_objet_radio(objet, poste.suivi_objets, groupes)) liste.push_back(std::move(*v));
  }
  std::stable_sort(liste.begin(), liste.end(), [](const ObjetRadioActuel& a, const ObjetRadioActuel& b) {
    return a.derniere_activite_ms > b.derniere_activite_ms;
  });
  return liste;
}

}  // namespace kavelo::moteur::poste_radio
