#include "stocks/autonomie.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/colonnes.hpp"
#include "besoins/articles_objets.hpp"
#include "calendrier/dates.hpp"
#include "ecrivain_json.hpp"
#include "json_comme_dump.hpp"
#include "membres/membres.hpp"

namespace kavelo::moteur {

namespace {

bool est_eau(const ArticleStock& a) {
  return a.categorie == "eau";
}
bool est_nourriture(const ArticleStock& a) {
  return a.categorie == "nourriture";
}

}  // namespace

Resultat<std::unordered_map<std::int64_t, double>> consommations_par_article(Base& base,
                                                                             std::int64_t fenetre) {
  // Each article's days in the window sought in the (article, date) index:
  // a pass over the whole log read two years of rows for a week's use. The
  // sums run in that index's order, as the pass summed them.
  auto depuis = base.preparer("SELECT date('now', ?1)");
  if (!depuis) return echec(std::move(depuis.error()));
  depuis->lier(1, "-" + std::to_string(fenetre) + " days");
  auto ligne = depuis->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne || depuis->est_nulle(0)) return echec(Erreur("début de la fenêtre illisible"));
  const std::string debut = depuis->texte(0);
  auto requete = base.preparer(
      "SELECT s.id, (SELECT sum(c.quantite) FROM consommations c WHERE c.article_id = s.id "
      "AND c.le > ?1) FROM stock_articles s");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, debut);
  std::unordered_map<std::int64_t, double> sommes;
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    if (r.est_nulle(1)) return {};
    std::int64_t id = 0;
    double somme = 0;
    KAVELO_LIRE(id, colonnes::entier(r, 0));
    KAVELO_LIRE(somme, colonnes::reel(r, 1));
    sommes[id] = somme;
    return {};
  }));
  return sommes;
}

void to_json(Json& json, const AutonomieFoyer& a) {
  json = Json::object();
  json["personnes"] = a.personnes;
  json["litres_eau"] = json_reel(a.litres_eau);
  json["jours_eau"] = json_reel(a.jours_eau);
  json["hypothese_eau"] = a.hypothese_eau;
  json["litres_eau_par_jour"] = json_reel(a.litres_eau_par_jour);
  json["kcal"] = json_reel(a.kcal);
  json["jours_nourriture"] = json_reel(a.jours_nourriture);
  json["kcal_par_jour"] = json_reel(a.kcal_par_jour);
  json["articles_sans_kcal"] = a.articles_sans_kcal;
}

void to_json(Json& json, const LigneRessource& l) {
  json = Json::object();
  json["article"] = Json(l.article);
  json["consomme"] = json_reel(l.consomme);
  json["jours_au_rythme"] = json_reel(l.jours_au_rythme);
  json["jours_pour_le_foyer"] = json_reel(l.jours_pour_le_foyer);
  json["en_premier"] = l.en_premier;
  json["perime"] = l.perime;
  ecrire_inventaire_objets(json, l.inventaire);
}

void to_json(Json& json, const RessourcesAuRythme& r) {
  json = Json::object();
  json["autonomie"] = Json(r.autonomie);
  json["fenetre_jours"] = r.fenetre_jours;
  json["litres_consommes"] = json_reel(r.litres_consommes);
  json["kcal_consommees"] = json_reel(r.kcal_consommees);
  json["jours_eau_au_rythme"] = json_reel(r.jours_eau_au_rythme);
  json["jours_nourriture_au_rythme"] = json_reel(r.jours_nourriture_au_rythme);
  json["articles"] = Json(r.articles);
}

namespace {

// Values in the bytes the record's to_json gives them once dumped: reals in
// the library's layout ("1e-05", "3.0"), texts repaired as it repairs them.
class Ecriture : public EcritureCommeDump {
 public:
  void article(const ArticleStock& a) {
    json.debut_objet();
    json.cle("id");
    json.entier(a.id);
    texte("categorie", std::string_view(a.categorie));
    texte("nom", std::string_view(a.nom));
    reel("quantite", a.quantite);
    texte("unite", std::string_view(a.unite));
    texte("emplacement", std::string_view(a.emplacement));
    texte("peremption", a.peremption);
    reel("litres_par_unite", a.litres_par_unite);
    reel("kcal_par_unite", a.kcal_par_unite);
    texte("peremption_estimee", a.peremption_estimee);
    json.fin_objet();
  }

  void autonomie(const AutonomieFoyer& a) {
    json.debut_objet();
    json.champ("personnes", static_cast<std::int64_t>(a.personnes));
    reel("litres_eau", a.litres_eau);
    reel("jours_eau", a.jours_eau);
    texte("hypothese_eau", std::string_view(a.hypothese_eau));
    reel("litres_eau_par_jour", a.litres_eau_par_jour);
    reel("kcal", a.kcal);
    reel("jours_nourriture", a.jours_nourriture);
    reel("kcal_par_jour", a.kcal_par_jour);
    json.champ("articles_sans_kcal", static_cast<std::int64_t>(a.articles_sans_kcal));
    json.fin_objet();
  }
};

}  // namespace

std::string ecrire_ressources_au_rythme(const RessourcesAuRythme& r) {
  Ecriture e;
  EcrivainJson& json = e.json;
  // About 400 bytes a line: reserved once for the whole stock.
  json.reserver(512 + 400 * r.articles.size());
  json.debut_objet();
  json.cle("autonomie");
  e.autonomie(r.autonomie);
  json.champ("fenetre_jours", r.fenetre_jours);
  e.reel("litres_consommes", r.litres_consommes);
  e.reel("kcal_consommees", r.kcal_consommees);
  e.reel("jours_eau_au_rythme", r.jours_eau_au_rythme);
  e.reel("jours_nourriture_au_rythme", r.jours_nourriture_au_rythme);
  json.cle("articles");
  json.debut_liste();
  for (const LigneRessource& l : r.articles) {
    json.debut_objet();
    json.cle("article");
    e.article(l.article);
    e.reel("consomme", l.consomme);
    e.reel("jours_au_rythme", l.jours_au_rythme);
    e.reel("jours_pour_le_foyer", l.jours_pour_le_foyer);
    json.champ("en_premier", l.en_premier);
    json.champ("perime", l.perime);
    json.cle("inventaire");
    if (l.inventaire) {
      json.debut_objet();
      json.champ("habitation_id", l.inventaire->habitation_id);
      e.texte("genre", std::string_view(l.inventaire->genre));
      e.texte("format", std::string_view(l.inventaire->format));
      json.fin_objet();
    } else {
      json.nul();
    }
    json.fin_objet();
  }
  json.fin_liste();
  json.fin_objet();
  return json.prendre();
}

std::string_view hypothese_eau(Territoire territoire) {
  switch (territoire) {
    case Territoire::EtatsUnis:
      return "Kavelo Preparedness Guides (Guide 3): at least 1 gallon (about 3.8 liters) of water "
             "per person per day.";
    case Territoire::RoyaumeUni:
      return "Kavelo Preparedness Guides (UK), Guide 3: 3 litres of drinking water per person per "
             "day.";
    case Territoire::France:
      break;
  }
  return "Kavelo, fiches de préparation (fiche 3) : 6 litres par personne pour 72 heures.";
}

Resultat<AutonomieFoyer> autonomie_depuis(const CalculsBesoins& besoins, Territoire territoire,
                                          std::span<const Membre> membres,
                                          std::span<const ArticleStock> ressources,
                                          std::int64_t aujourdhui) {
  auto jour = besoins.calculer_besoins_membres(territoire, membres, ressources, 1.0, aujourdhui);
  if (!jour) return echec(std::move(jour.error()));

  AutonomieFoyer a;
  a.personnes = static_cast<std::uint64_t>(
      std::ranges::count_if(membres, [](const Membre& m) { return m.categorie != "animal"; }));
  for (const ArticleStock& r : ressources) {
    if (est_eau(r)) a.litres_eau += r.quantite * litres_d_une_unite(r);
    if (est_nourriture(r)) a.kcal += r.quantite * r.kcal_par_unite.value_or(0);
  }
  a.hypothese_eau = std::string(hypothese_eau(territoire));
  a.litres_eau_par_jour = jour->litres_eau_par_jour;
  a.kcal_par_jour = jour->kcal_par_jour;
  if (a.litres_eau_par_jour > 0) a.jours_eau = jour->jours_eau;
  if (a.kcal_par_jour > 0) a.jours_nourriture = jour->jours_nourriture;
  a.articles_sans_kcal = jour->articles_sans_kcal;
  return a;
}

Resultat<AutonomieFoyer> calculer_autonomie(Base& base, const CalculsBesoins& besoins,
                                            std::int64_t aujourdhui) {
  auto membres = lister_membres_pour_besoins(base);
  if (!membres) return echec(std::move(membres.error()));
  auto ressources = besoins.evaluer_besoins_foyer(base);
  if (!ressources) return echec(std::move(ressources.error()));
  auto territoire = territoire_du_foyer(base);
  if (!territoire) return echec(std::move(territoire.error()));
  return autonomie_depuis(besoins, *territoire, *membres, *ressources, aujourdhui);
}

Resultat<std::int64_t> fenetre_recente(Base& base) {
  auto requete = base.preparer(
      "SELECT CAST(julianday('now') - julianday(debut) AS INTEGER) + 1 FROM operation "
      "WHERE id = 1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return 7;
  if (requete->est_nulle(0)) {
    return echec(Erreur("date de début de l'opération en cours illisible"));
  }
  return std::clamp<std::int64_t>(requete->entier(0), 1, 7);
}

Resultat<LecturesRessources> lire_ressources_sans_membres(Base& base, const ReservesRecentes& reserves) {
  LecturesRessources l;
  KAVELO_LIRE(l.fenetre, fenetre_recente(base));
  KAVELO_LIRE(l.articles, lister_articles_stock(base));
  KAVELO_LIRE(l.sommes, consommations_par_article(base, l.fenetre));
  KAVELO_LIRE(l.reserves, reserves.consommations_recentes(base, l.fenetre));
  auto aujourdhui = base.texte("SELECT date('now')");
  if (!aujourdhui) return echec(std::move(aujourdhui.error()));
  l.jour = aujourdhui->value_or("");
  return l;
}

Resultat<RessourcesAuRythme> ressources_au_rythme(Base& base, const CalculsBesoins& besoins,
                                                  const ReservesRecentes& reserves) {
  LecturesRessources l;
  KAVELO_LIRE(l, lire_ressources_sans_membres(base, reserves));
  KAVELO_LIRE(l.autonomie, calculer_autonomie(base, besoins, aujourdhui_en_jours()));
  return assembler_ressources_au_rythme(std::move(l));
}

RessourcesAuRythme assembler_ressources_au_rythme(LecturesRessources lu) {
  RessourcesAuRythme r;
  r.fenetre_jours = lu.fenetre;
  const std::int64_t e = r.fenetre_jours;
  r.articles.reserve(lu.articles.size() + lu.reserves.size());
  for (ArticleStock& a : lu.articles) {
    LigneRessource l;
    if (const auto it = lu.sommes.find(a.id.value_or(0)); it != lu.sommes.end())
      l.consomme = it->second;
    l.article = std::move(a);
    r.articles.push_back(std::move(l));
  }
  for (ReserveRecente& g : lu.reserves) {
    LigneRessource l;
    l.article = std::move(g.article);
    l.consomme = g.consomme;
    l.inventaire = std::move(g.groupe);
    r.articles.push_back(std::move(l));
  }
  // The declared expiry alone orders a category: an estimate is no promise.
  std::ranges::stable_sort(r.articles, [](const LigneRessource& x, const LigneRessource& y) {
    const ArticleStock& a = x.article;
    const ArticleStock& b = y.article;
    if (a.categorie != b.categorie) return a.categorie < b.categorie;
    if (!a.peremption || !b.peremption) return a.peremption.has_value() && !b.peremption;
    return *a.peremption < *b.peremption;
  });

  const std::string& jour = lu.jour;
  r.autonomie = std::move(lu.autonomie);

  std::unordered_map<std::string, bool> premier_marque;
  for (LigneRessource& l : r.articles) {
    const ArticleStock& a = l.article;
    const double rythme = l.consomme / static_cast<double>(e);
    if (rythme > 0) l.jours_au_rythme = a.quantite / rythme;
    double par_unite = 0;
    double besoin_du_jour = 0;
    if (est_eau(a)) {
      par_unite = litres_d_une_unite(a);
      besoin_du_jour = r.autonomie.litres_eau_par_jour;
      r.litres_consommes += par_unite * l.consomme;
    } else if (est_nourriture(a)) {
      par_unite = a.kcal_par_unite.value_or(0);
      besoin_du_jour = r.autonomie.kcal_par_jour;
      r.kcal_consommees += l.consomme * par_unite;
    }
    if (par_unite > 0 && besoin_du_jour > 0) {
      l.jours_pour_le_foyer = par_unite * a.quantite / besoin_du_jour;
    }
    l.perime = a.peremption && *a.peremption < jour;
    bool& deja = premier_marque[a.categorie];
    l.en_premier = !deja && a.quantite > 0 && a.peremption && !(*a.peremption < jour);
    if (l.en_premier) deja = true;
  }
  const double jours = static_cast<double>(e);
  if (r.litres_consommes > 0)
    r.jours_eau_au_rythme = r.autonomie.litres_eau / (r.litres_consommes / jours);
  if (r.kcal_consommees > 0) {
    r.jours_nourriture_au_rythme = r.autonomie.kcal / (r.kcal_consommees / jours);
  }
  return r;
}

}  // namespace kavelo::moteur
