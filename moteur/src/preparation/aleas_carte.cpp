#include "preparation/aleas_carte.hpp"

#include <cmath>
#include <compare>
#include <cstdio>
#include <memory>

#include "cartes/zones.hpp"
#include "plan_crise/mesures.hpp"
#include "plan_crise/risques_carte.hpp"
#include "preparation/mots_cles.hpp"

namespace kavelo::moteur {

namespace {

// Above this distance a United States plant has no finding at all.
constexpr double kRayonIngestionKm = 80.5;

bool est_nucleaire(std::string_view genre) {
  return genre == "nucleaire";
}
bool est_industriel(std::string_view genre) {
  return genre == "industriel" || genre == "seveso";
}

std::string entier_arrondi(double x) {
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%.0f", x);
  return tampon;
}

// A distance in the territory's wording: "2,5" (km follows in the text) in
// France, "1.6 mi (2.5 km)" elsewhere.
std::string distance_texte(Territoire t, double km) {
  return t == Territoire::France ? nombre_francais(km)
                                 : mesure_usuelle_us(km * 1000, GenreMesure::Longueur);
}

Recommandation point(std::string cle, std::string texte, NiveauRecommandation niveau) {
  Recommandation r;
  r.cle = std::move(cle);
  r.texte = std::move(texte);
  r.niveau = niveau;
  r.theme = ThemeRecommandation::Lieu;
  r.valeurs = nullptr;
  return r;
}

void constat_centrale(const CataloguePreparation& cat, const SiteProche& site,
                      std::vector<Constat>& constats) {
  const Territoire t = cat.territoire;
  const std::string nom = !site.nom.empty()         ? site.nom
                          : t == Territoire::France ? "Installation nucléaire"
                                                    : "Nuclear power plant";
  const double d = site.distance_km;
  Json valeurs = Json::object();
  valeurs["nom"] = nom;
  valeurs["distance_km"] = json_reel(d);
  std::string texte;
  if (site.dans_le_rayon && site.rayon_km) {
    const double r = *site.rayon_km;
    if (t == Territoire::France) {
      texte = nom + " à " + entier_arrondi(d) + " km : dans son plan particulier d'intervention (" +
              entier_arrondi(r) + " km, Géorisques)" +
              (site.iode ? ", avec distribution préventive d'iode" : "");
    } else {
      texte = nom + ", " + mesure_usuelle_us(d * 1000, GenreMesure::Longueur) +
              (t == Territoire::RoyaumeUni ? " away: inside its detailed emergency planning zone ("
                                           : " away: inside its emergency planning zone (") +
              mesure_usuelle_us(r * 1000, GenreMesure::Longueur) + ")";
    }
  } else if (site.dans_le_rayon) {
    if (t == Territoire::France) {
      texte = nom + " à " + entier_arrondi(d) +
              " km : dans le rayon de distribution préventive des comprimés d'iode (" +
              entier_arrondi(20) + " km)";
    } else if (t == Territoire::RoyaumeUni) {
      texte = nom + ", " + mesure_usuelle_us(d * 1000, GenreMesure::Longueur) +
              " away: inside the 30 km outline planning zone of a nuclear power station (REPPIR "
              "2019)";
    } else {
      texte = nom + ", " + mesure_usuelle_us(d * 1000, GenreMesure::Longueur) +
              " away: inside the 10-mile (16 km) emergency planning zone, where states may plan "
              "for potassium iodide (NRC)";
    }
  } else if (t == Territoire::EtatsUnis && d <= kRayonIngestionKm) {
    texte = nom + ", " + mesure_usuelle_us(d * 1000, GenreMesure::Longueur) +
            " away: inside the 50-mile (80 km) ingestion exposure pathway zone (NRC, food and "
            "water monitoring)";
    valeurs["rayon_km"] = kRayonIngestionKm;
    valeurs["ingestion"] = true;
    valeurs["iode"] = false;
    valeurs["rayon_defaut_km"] = json_reel(cat.rayon_defaut_km);
    constats.push_back({std::move(texte), "nucleaire", std::move(valeurs), "centrale"});
    return;
  } else {
    return;
  }
  valeurs["rayon_km"] = json_reel(site.rayon_km);
  valeurs["iode"] = site.iode;
  valeurs["rayon_defaut_km"] = json_reel(cat.rayon_defaut_km);
  constats.push_back({std::move(texte), "nucleaire", std::move(valeurs), "centrale"});
}

Json causes_zones(std::span<const ZoneCarte> zones) {
  Json causes = Json::array();
  for (const ZoneCarte& z : zones) causes.push_back({{"genre", z.genre}, {"nom", z.nom}});
  return causes;
}

void constats_inondation(Territoire t, const std::vector<ZoneCarte>& zones,
                         std::vector<Constat>& constats) {
  if (zones.empty()) return;
  std::vector<std::string> libelles;
  for (const ZoneCarte& z : zones) {
    std::string l = libelle_genre_inondation(t, z.genre);
    if (!z.nom.empty()) l += " (" + z.nom + ")";
    if (std::find(libelles.begin(), libelles.end(), l) == libelles.end()) {
      libelles.push_back(std::move(l));
    }
  }
  std::string joints;
  for (const auto& l : libelles) {
    if (!joints.empty()) joints += ", ";
    joints += l;
  }
  const std::string texte = t == Territoire::France
                                ? "D'après la carte : zone inondable par " + joints +
                                      ", territoire à risque important « " +
                                      zones.front().territoire + " » (Géorisques, scénario moyen)"
                                : "From the map: flood zone (" + joints + ")";
  Json valeurs = Json::object();
  valeurs["causes"] = causes_zones(zones);
  valeurs["territoire"] = zones.front().territoire;
  constats.push_back({texte, "inondation", std::move(valeurs), "carte-inondation"});
  if (t != Territoire::France) return;
  for (const ZoneCarte& z : zones) {
    if (z.genre != "submersion") continue;
    Json v = Json::object();
    v["causes"] = causes_zones(std::span(&z, 1));
    v["territoire"] = z.territoire;
    constats.push_back(
        {"D'après la carte : zone de submersion marine, territoire à risque "
         "important « " +
             z.territoire + " » (Géorisques, scénario moyen)",
         "submersion", std::move(v), "carte-inondation"});
    break;
  }
}

// The zone of that kind with the highest rank (a later one wins a tie), and
// its level word.
std::optional<std::string> niveau_alea_max(const std::vector<ZoneCarte>& zones,
                                           std::string_view genre, bool avec_extreme) {
  std::optional<std::string> retenu;
  int rang_retenu = -1;
  for (const ZoneCarte& z : zones) {
    if (z.genre != genre) continue;
    const int rang = z.nom == "modere"                      ? 1
                     : z.nom == "eleve"                     ? 2
                     : z.nom == "tres_eleve"                ? 3
                     : (avec_extreme && z.nom == "extreme") ? 4
                                                            : 0;
    if (rang >= rang_retenu) {
      rang_retenu = rang;
      retenu = z.nom;
    }
  }
  return retenu;
}

void constats_aleas_us(const std::vector<ZoneCarte>& zones, AleasCarte& aleas) {
  if (const auto feu = niveau_alea_max(zones, "feu-foret", false)) {
    const std::string texte = *feu == "eleve"        ? "high wildfire hazard potential (USFS)"
                              : *feu == "tres_eleve" ? "very high wildfire hazard potential (USFS)"
                                                     : "wildfire hazard potential (USFS)";
    aleas.constats.push_back(
        {"From the map: " + texte, "feu-foret", Json{{"niveau", *feu}}, "carte-feu"});
    aleas.zone_feu = true;
  }
  if (const auto seisme = niveau_alea_max(zones, "seisme", true)) {
    const std::string niveau = *seisme == "eleve"        ? "high"
                               : *seisme == "tres_eleve" ? "very high"
                               : *seisme == "extreme"    ? "extreme"
                                                         : "moderate";
    aleas.constats.push_back(
        {"From the map: " + niveau + " seismic hazard (USGS, 2% probability in 50 years)", "seisme",
         Json{{"niveau", *seisme}}, "carte-seisme"});
  }
}

SiteProche site_proche(const CataloguePreparation& catalogue, const Habitation& habitation,
                       const SiteRisque& s) {
  SiteProche p;
  p.rayon_km = s.rayon_km;
  p.nom = s.nom;
  p.distance_km = distance_entre_km(*habitation.lon, *habitation.lat, s.lon, s.lat);
  p.dans_le_rayon = p.distance_km <= s.rayon_km.value_or(catalogue.rayon_defaut_km);
  p.iode = s.iode;
  return p;
}

// The nearest site of the kinds `retenir` accepts, and the nearest of those
// within their radius: what `site_le_plus_proche` picks from the lists of
// `distances_sites`, without copying every site of a large list.
struct PlusProches {
  std::optional<SiteProche> tous;
  std::optional<SiteProche> dans_le_rayon;
};
PlusProches plus_proches(const CataloguePreparation& catalogue, const Habitation& habitation,
                         const std::optional<std::vector<SiteRisque>>& sites,
                         bool (*retenir)(std::string_view genre)) {
  PlusProches p;
  if (!habitation.lat || !habitation.lon || !sites) return p;
  const SiteRisque* tous = nullptr;
  const SiteRisque* dedans = nullptr;
  double d_tous = 0, d_dedans = 0;
  for (const SiteRisque& s : *sites) {
    if (!retenir(s.genre)) continue;
    const double d = distance_entre_km(*habitation.lon, *habitation.lat, s.lon, s.lat);
    if (tous == nullptr || std::strong_order(d, d_tous) < 0) {
      tous = &s;
      d_tous = d;
    }
    if (d <= s.rayon_km.value_or(catalogue.rayon_defaut_km) &&
        (dedans == nullptr || std::strong_order(d, d_dedans) < 0)) {
      dedans = &s;
      d_dedans = d;
    }
  }
  if (tous != nullptr) p.tous = site_proche(catalogue, habitation, *tous);
  if (dedans != nullptr) p.dans_le_rayon = site_proche(catalogue, habitation, *dedans);
  return p;
}

}  // namespace

RechercheZones recherche_zones(Resultat<std::vector<BaseLecture>> bases) {
  if (!bases) return [](double, double) { return std::optional<std::vector<ZoneCarte>>(); };
  auto partagees = std::make_shared<std::vector<BaseLecture>>(std::move(*bases));
  return [partagees](double lon, double lat) -> std::optional<std::vector<ZoneCarte>> {
    auto zones = zones_au_point(*partagees, lon, lat);
    if (!zones) return std::nullopt;
    std::vector<ZoneCarte> carte;
    for (auto& z : *zones) {
      carte.push_back(
          {std::move(z.genre), std::move(z.nom), std::move(z.tri), std::move(z.libelle_tri)});
    }
    return carte;
  };
}

std::vector<SiteProche> distances_sites(const CataloguePreparation& catalogue,
                                        const Habitation& habitation,
                                        const std::optional<std::vector<SiteRisque>>& sites,
                                        bool (*retenir)(std::string_view genre)) {
  std::vector<SiteProche> proches;
  if (!habitation.lat || !habitation.lon || !sites) return proches;
  for (const SiteRisque& s : *sites) {
    if (retenir(s.genre)) proches.push_back(site_proche(catalogue, habitation, s));
  }
  return proches;
}

std::optional<SiteProche> site_le_plus_proche(std::span<const SiteProche> sites) {
  const SiteProche* retenu = nullptr;
  for (const SiteProche& s : sites) {
    if (retenu == nullptr || std::strong_order(s.distance_km, retenu->distance_km) < 0) retenu = &s;
  }
  if (retenu == nullptr) return std::nullopt;
  return *retenu;
}

AleasCarte evaluer_aleas_carte(const CataloguePreparation& catalogue, const Habitation& habitation,
                               const std::optional<std::vector<SiteRisque>>& sites,
                               const RechercheZones& zones_inondables,
                               const RechercheZones& aleas_us) {
  AleasCarte aleas;
  const Territoire t = catalogue.territoire;

  const auto nucleaires = plus_proches(catalogue, habitation, sites, est_nucleaire);
  aleas.centrale = nucleaires.dans_le_rayon ? nucleaires.dans_le_rayon : nucleaires.tous;
  if (aleas.centrale) constat_centrale(catalogue, *aleas.centrale, aleas.constats);

  if (!habitation.lat) {
    Recommandation p = point("position",
                             t == Territoire::France
                                 ? "Indiquez la position du lieu pour calculer la distance aux "
                                   "centrales nucléaires et aux sites Seveso."
                                 : "Enter the location of this place to compute its distance to "
                                   "nuclear power plants and hazardous industrial sites.",
                             NiveauRecommandation::Info);
    p.action = ActionRecommandation{ActionRecommandation::Genre::Lieu, std::nullopt};
    aleas.points.push_back(std::move(p));
  } else if (!sites) {
    aleas.points.push_back(point(
        "sites-risques",
        t == Territoire::France
            ? "Les sites à risque de la carte ne sont pas installés : la distance aux centrales et "
              "aux sites Seveso n'est pas calculée."
            : "The hazard sites of the map are not installed: the distance to nuclear power "
              "plants and hazardous industrial sites is not computed.",
        NiveauRecommandation::Info));
  }

  aleas.seveso = plus_proches(catalogue, habitation, sites, est_industriel).tous;
  if (aleas.seveso && aleas.seveso->distance_km <= kRayonSevesoKm) {
    const SiteProche& s = *aleas.seveso;
    const std::string d = distance_texte(t, s.distance_km);
    std::string texte = t == Territoire::France ? "Site Seveso « " + s.nom + " » à " + d + " km"
                        : t == Territoire::RoyaumeUni
                            ? "COMAH site “" + s.nom + "”, " + d + " away"
                            : "Hazardous industrial site “" + s.nom + "”, " + d + " away";
    Json valeurs = Json::object();
    valeurs["nom"] = s.nom;
    valeurs["distance_km"] = json_reel(s.distance_km);
    aleas.constats.push_back({std::move(texte), "industriel", std::move(valeurs), "seveso"});
  }

  const bool position = habitation.lat && habitation.lon;
  if (position && zones_inondables) {
    aleas.inondation_carte = zones_inondables(*habitation.lon, *habitation.lat);
    if (aleas.inondation_carte) constats_inondation(t, *aleas.inondation_carte, aleas.constats);
  }
  if (position && aleas_us) {
    if (const auto zones = aleas_us(*habitation.lon, *habitation.lat)) {
      constats_aleas_us(*zones, aleas);
    }
  }
  return aleas;
}

std::vector<Recommandation> points_sites_proches(const CataloguePreparation& catalogue,
                                                 const AleasCarte& aleas,
                                                 std::span<const TacheLieu> taches,
                                                 std::span<const std::string> choisis,
                                                 std::span<const LigneEnStock> stocks) {
  std::vector<Recommandation> points;
  const Territoire t = catalogue.territoire;
  if (aleas.seveso && aleas.seveso->distance_km <= kRayonSevesoKm &&
      !tache_faite(taches, "socle", "automates")) {
    const SiteProche& s = *aleas.seveso;
    const std::string d = distance_texte(t, s.distance_km);
    std::string texte =
        t == Territoire::France
            ? "Site Seveso « " + s.nom + " » à " + d +
                  " km : demandez en mairie comment la population est alertée (sirènes, automate "
                  "d'appel) et faites-y inscrire votre numéro."
        : t == Territoire::RoyaumeUni
            ? "COMAH site “" + s.nom + "”, " + d +
                  " away: if you are alerted to a chemical emergency nearby, go in, stay in, tune "
                  "in; the emergency services will say which areas should shelter and for how "
                  "long."
            : "Hazardous industrial site “" + s.nom + "”, " + d +
                  " away: sign up for your community's alert and warning system so local "
                  "officials can reach you.";
    Recommandation p = point("alerte-seveso", std::move(texte), NiveauRecommandation::Info);
    p.source = source_guide(catalogue, t == Territoire::RoyaumeUni ? 15 : 17);
    p.action = ActionRecommandation{ActionRecommandation::Genre::Checklist, std::nullopt};
    p.valeurs = Json::object();
    p.valeurs["nom"] = s.nom;
    p.valeurs["distance_km"] = json_reel(s.distance_km);
    points.push_back(std::move(p));
  }

  if (aleas.centrale && aleas.centrale->dans_le_rayon) {
    const SiteProche& c = *aleas.centrale;
    const bool zone_iode = t == Territoire::RoyaumeUni ? c.rayon_km.has_value()
                           : t == Territoire::France   ? (c.iode || !c.rayon_km)
                                                       : true;
    bool en_stock = false;
    for (const auto& [nom, quantite] : stocks) {
      if (quantite > 0 &&
          mentionne_un_des_mots(nom, {"iode", "iodide", "iodate", "iodine", "ki"})) {
        en_stock = true;
      }
    }
    if (zone_iode && !tache_faite(taches, "nucleaire", "iode") && !en_stock) {
      std::string texte =
          t == Territoire::France
              ? "Zone de distribution préventive d'iode : retirez les comprimés en pharmacie. "
                "Aucun n'est enregistré dans les stocks."
          : t == Territoire::RoyaumeUni
              ? "Inside the detailed emergency planning zone of a nuclear site: keep the "
                "information your council sends you, and take stable iodine only if official "
                "advice tells you to. None is recorded in your supplies."
              : "Inside the emergency planning zone of a nuclear power plant: ask local officials "
                "whether your community's plan provides potassium iodide (KI). None is recorded "
                "in your supplies.";
      Recommandation p = point("iode", std::move(texte),
                               t == Territoire::France ? NiveauRecommandation::Prioritaire
                                                       : NiveauRecommandation::Conseille);
      p.source = source_guide(catalogue, 14);
      p.action = action_scenario(choisis, "nucleaire");
      points.push_back(std::move(p));
    }
  }
  return points;
}

}  // namespace kavelo::moteur
