#include "inventaire_objets/ressources_site.hpp"

#include <algorithm>
#include <array>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "cave/liste_cave.hpp"
#include "ecrivain_json.hpp"
#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "membres/membres.hpp"
#include "objets/genres_objets.hpp"
#include "objets/regles_genres.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur::objets {

namespace {

constexpr double kLitresParDefaut = 1.5;
constexpr std::int64_t kProches = 30;
constexpr std::array<std::string_view, 1> kExtincteurs = {"extincteur"};
constexpr std::array<std::string_view, 4> kDetecteurs = {"detecteur-fumee", "detecteur-co",
                                                         "detecteur-chaleur", "detecteur-gaz"};

void ecrire_compteur(EcrivainJson& json, std::string_view cle, const EquipementsAJour& e) {
  json.cle(cle);
  json.debut_objet();
  json.champ("total", e.total);
  json.champ("a_jour", e.a_jour);
  json.fin_objet();
}

}  // namespace

EquipementsAJour compter_equipements_a_jour(std::span<const Objet> objets,
                                            std::span<const ElementPlanSite> plan,
                                            std::span<const std::string_view> genres) {
  EquipementsAJour e;
  for (const Objet& o : objets) {
    if (std::find(genres.begin(), genres.end(), o.genre) == genres.end()) continue;
    e.total += o.quantite;
    const bool en_retard = std::any_of(plan.begin(), plan.end(), [&](const ElementPlanSite& p) {
      return p.objet_id == o.id && p.jours && *p.jours < 0;
    });
    if (!en_retard) e.a_jour += o.quantite;
  }
  return e;
}

Resultat<RessourcesSite> ressources_site(Base& base, std::int64_t habitation_id,
                                         const SourcesSite& sources, std::int64_t aujourdhui) {
  // The place's own row (its upkeep and rooms do not follow its objects) and
  // its objects in service, read once for the counts and the plan.
  Habitation lieu;
  KAVELO_LIRE(lieu, trouver_habitation_seule(base, habitation_id));
  const bool principal = lieu.role == "principal";
  // The light rows: the counts, the supply lines and the plan read no photo
  // nor container.
  std::vector<Objet> objets;
  KAVELO_LIRE(objets, lister_objets_reserves_en_service(base, habitation_id));
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres_pour_besoins(base));

  RessourcesSite r;
  r.habitation_id = habitation_id;
  r.personnes = std::count_if(membres.begin(), membres.end(),
                              [](const Membre& m) { return m.categorie != "animal"; });
  for (const Objet& o : objets) {
    if (o.genre == "eau") {
      r.litres_eau +=
          quantite_effective(o) * o.volume_l.value_or(o.volume_prevu_l.value_or(kLitresParDefaut));
    }
    if (categorie_du_genre(o.genre) == "nourriture") {
      const auto kcal = o.kcal ? o.kcal : o.kcal_prevues;
      if (kcal) {
        r.kcal += quantite_effective(o) * *kcal;
      } else {
        ++r.vivres_sans_kcal;
      }
    }
  }
  std::vector<ArticleStock> articles;
  if (principal) {
    KAVELO_LIRE(articles, lister_articles_stock(base));
    for (const ArticleStock& a : articles) {
      if (a.categorie == "nourriture") r.kcal_stocks += a.quantite * a.kcal_par_unite.value_or(0);
      if (a.categorie == "eau") r.litres_stocks += a.quantite * litres_d_une_unite(a);
    }
  }

  Territoire territoire{};
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  std::vector<ArticleStock> lignes;
  if (principal && sources.ressources_du_foyer) {
    KAVELO_LIRE(lignes, sources.ressources_du_foyer(base, articles, lieu, objets));
  } else if (principal) {
    KAVELO_LIRE(lignes, sources.besoins.evaluer_besoins_foyer(base));
  } else {
    lignes = sources.articles_depuis_objets(objets, lieu, territoire);
  }
  BesoinsDuJour besoins;
  KAVELO_LIRE(besoins, sources.besoins.calculer_besoins_membres(territoire, membres, lignes, 1.0,
                                                                aujourdhui));
  if (besoins.litres_eau_par_jour > 0) r.jours_eau = besoins.jours_eau;
  if (besoins.kcal_par_jour > 0) r.jours_vivres = besoins.jours_nourriture;

  std::vector<ElementPlanSite> plan;
  KAVELO_LIRE(plan, sources.plan_entretien_lieu(base, lieu, objets, aujourdhui));
  for (const ElementPlanSite& p : plan) {
    if (p.jours && *p.jours < 0) ++r.retards;
    if (p.jours && *p.jours >= 0 && *p.jours <= kProches) ++r.proches;
    if (!p.prochain_le && p.geste != "peremption") ++r.sans_date;
  }

  ListeCave cave;
  KAVELO_LIRE(cave, lister_cave(base, habitation_id, false));
  r.bouteilles = cave.indicateurs.bouteilles;
  r.a_boire = cave.indicateurs.a_boire + cave.indicateurs.apogee + cave.indicateurs.a_finir;

  r.extincteurs = compter_equipements_a_jour(objets, plan, kExtincteurs);
  r.detecteurs = compter_equipements_a_jour(objets, plan, kDetecteurs);
  r.objets = static_cast<std::int64_t>(objets.size());
  r.pieces = static_cast<std::int64_t>(lieu.pieces.size());
  return r;
}

Resultat<RessourcesSite> ressources_site(Base& base, std::int64_t habitation_id,
                                         const SourcesSite& sources) {
  return ressources_site(base, habitation_id, sources, aujourdhui_en_jours());
}

std::string ecrire_ressources_site_json(const RessourcesSite& r) {
  EcrivainJson json;
  json.debut_objet();
  json.champ("habitation_id", r.habitation_id);
  json.champ("personnes", r.personnes);
  json.champ("litres_eau", r.litres_eau);
  json.champ("litres_stocks", r.litres_stocks);
  json.champ("jours_eau", r.jours_eau);
  json.champ("kcal", r.kcal);
  json.champ("kcal_stocks", r.kcal_stocks);
  json.champ("jours_vivres", r.jours_vivres);
  json.champ("vivres_sans_kcal", r.vivres_sans_kcal);
  ecrire_compteur(json, "extincteurs", r.extincteurs);
  ecrire_compteur(json, "detecteurs", r.detecteurs);
  json.champ("retards", r.retards);
  json.champ("proches", r.proches);
  json.champ("sans_date", r.sans_date);
  json.champ("objets", r.objets);
  json.champ("pieces", r.pieces);
  json.champ("bouteilles", r.bouteilles);
  json.champ("a_boire", r.a_boire);
  json.fin_objet();
  return json.prendre();
}

namespace {

// Besides the caller's day, the cellar's years and the upkeep of cars read
// today's UTC day.
struct CleSiteEcrit {
  std::uint64_t version = 0;
  std::int64_t habitation_id = 0;
  std::int64_t aujourdhui = 0;
  std::int64_t jour_horloge = 0;
  const SourcesSite* sources = nullptr;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleSiteEcrit&) const = default;
};

DerniereLecture<CleSiteEcrit, std::string>& site_ecrit_garde() {
  static DerniereLecture<CleSiteEcrit, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_ressources_site(Base& base,
                                                                    std::int64_t habitation_id,
                                                                    const SourcesSite& sources,
                                                                    std::int64_t aujourdhui) {
  std::optional<CleSiteEcrit> cle;
  if (sources.besoins.reponses_memorisables()) {
    if (const auto version = EtatFoyer::epoque_lue(base)) {
      cle = CleSiteEcrit{*version,  habitation_id, aujourdhui, aujourdhui_en_jours(),
                         &sources,  catalogue_genres_branche()};
    }
  }
  return reprendre_ou_lire(
      site_ecrit_garde(), cle,
      [&]() -> Resultat<std::string> {
        RessourcesSite r;
        KAVELO_LIRE(r, ressources_site(base, habitation_id, sources, aujourdhui));
        return ecrire_ressources_site_json(r);
      },
      [&] { return aujourdhui_en_jours() == cle->jour_horloge; });
}

}  // namespace kavelo::moteur::objets
