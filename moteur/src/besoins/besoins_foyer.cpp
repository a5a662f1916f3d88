#include "besoins/besoins_foyer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "besoins/sacs_et_renouvellement.hpp"
#include "besoins/tables_besoins.hpp"
#include "calendrier/dates.hpp"

namespace kavelo::moteur {

namespace {

// 9999-12-31: the last day a date text can hold.
constexpr std::int64_t kDernierJour = 2932896;

Json nombre(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

template <class T>
Json optionnel(const std::optional<T>& v) {
  if (!v) return nullptr;
  if constexpr (std::is_same_v<T, double>) return nombre(*v);
  return Json(*v);
}

std::optional<std::int64_t> jours_restants(const ArticleStock& article, std::int64_t aujourdhui) {
  if (!article.peremption) return std::nullopt;
  auto jour = jour_de_date(*article.peremption);
  if (!jour) return std::nullopt;
  return *jour - aujourdhui + 1;
}

template <class Ligne, class Fabrique>
std::optional<Hypothese> hypothese_energie(std::string_view cle, const std::vector<Ligne>& table,
                                           Fabrique fabrique) {
  for (const Ligne& l : table) {
    const std::string base = "kcal-" + std::to_string(l.age);
    if (cle == base) return fabrique(l, false);
    if (cle == base + "-f") return fabrique(l, true);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Hypothese> hypothese_par_cle(std::string_view cle, Territoire territoire) {
  const TablesBesoins& tables = tables_besoins_lues();
  switch (territoire) {
    case Territoire::France:
      if (cle == "eau-animal" || cle == "eau-personne")
        return preparer_source_calculateur(*entree_hypothese(cle, Territoire::France));
      return hypothese_energie(cle, tables.efsa, hypothese_kcal_fr);
    case Territoire::EtatsUnis:
      if (cle == "eau-animal")
        return adapter_hypothese_us(
            preparer_source_calculateur(*entree_hypothese(cle, Territoire::France)));
      if (cle == "eau-personne") return hypothese_eau_us();
      return hypothese_energie(cle, tables.dga, hypothese_kcal_us);
    case Territoire::RoyaumeUni:
      if (cle == "eau-personne" || cle == "nourriture-jours")
        return adapter_hypothese_uk(
            preparer_source_calculateur(*entree_hypothese(cle, Territoire::RoyaumeUni)));
      return std::nullopt;
  }
  return std::nullopt;
}

CouvertureBesoin couverture_besoin(std::span<const ReserveDatee> reserves, double p, double j) {
  CouvertureBesoin c;
  c.par_jour = p;
  c.besoin = p * j;
  std::vector<ReserveDatee> utilisables;
  for (const ReserveDatee& r : reserves) {
    c.en_stock += r.quantite;
    if (r.quantite > 0) utilisables.push_back(r);
  }
  std::stable_sort(utilisables.begin(), utilisables.end(),
                   [](const ReserveDatee& a, const ReserveDatee& b) {
                     if (!b.jours_restants) return a.jours_restants.has_value();
                     return a.jours_restants && *a.jours_restants < *b.jours_restants;
                   });
  for (const ReserveDatee& r : utilisables)
    if (r.jours_restants && *r.jours_restants <= 0) c.deja_perime += r.quantite;
  if (!(p > 0)) return c;

  constexpr double kSansFin = std::numeric_limits<double>::infinity();
  double couverts = 0;
  for (const ReserveDatee& r : utilisables) {
    if (r.jours_restants && *r.jours_restants <= 0) continue;
    if (couverts >= j) break;
    const double h = r.jours_restants ? static_cast<double>(*r.jours_restants) : kSansFin;
    const double disponible = std::max(std::min(j, h) - couverts, 0.0) * p;
    const double consomme = std::min(r.quantite, disponible);
    c.utile += consomme;
    couverts += consomme / p;
    if (h < j && consomme < r.quantite) c.perdu += r.quantite - consomme;
  }
  c.jours_couverts = std::min(couverts, j);
  c.manque = std::max((j - *c.jours_couverts) * p, 0.0);

  double d = 0;
  for (const ReserveDatee& r : utilisables) {
    if (r.jours_restants && *r.jours_restants <= 0) continue;
    const double h = r.jours_restants ? static_cast<double>(*r.jours_restants) : kSansFin;
    d += std::min(r.quantite, std::max(h - d, 0.0) * p) / p;
  }
  c.autonomie_jours = d;
  return c;
}

Resultat<BesoinsFoyer> calculer_besoins_membres(Territoire territoire,
                                                std::span<const Membre> membres,
                                                std::span<const ArticleStock> articles,
                                                double jours, std::int64_t aujourdhui) {
  // A duration whose end would not fit a date is refused like a bad one, so
  // the day count cannot overflow.
  if (!std::isfinite(jours) || !(jours > 0) ||
      std::ceil(jours) > static_cast<double>(kDernierJour - aujourdhui))
    return echec(territoire == Territoire::France
                     ? "La durée doit être un nombre de jours positif."
                     : "The duration must be a positive number of days.");
  KAVELO_ESSAYER(tables_besoins());
  BesoinsFoyer b;
  b.jours = jours;
  b.aujourd_hui = date_depuis_jours(aujourdhui);
  b.echeance = date_depuis_jours(aujourdhui + static_cast<std::int64_t>(std::ceil(jours)));
  const std::int64_t annee = std::stoll(b.aujourd_hui.substr(0, 4));

  double eau_par_jour = 0;
  double kcal_par_jour = 0;
  for (const Membre& m : membres) {
    BesoinMembre ligne = besoin_du_membre(m, territoire, annee);
    if (ligne.litres_par_jour) eau_par_jour += *ligne.litres_par_jour;
    if (ligne.kcal_par_jour) kcal_par_jour += *ligne.kcal_par_jour;
    b.membres.push_back(std::move(ligne));
  }

  std::vector<ReserveDatee> eau;
  std::vector<ReserveDatee> nourriture;
  for (const ArticleStock& a : articles) {
    if (a.categorie == "eau") {
      eau.push_back({a.quantite * litres_d_une_unite(a), jours_restants(a, aujourdhui)});
    } else if (a.categorie == "nourriture") {
      if (a.kcal_par_unite)
        nourriture.push_back({*a.kcal_par_unite * a.quantite, jours_restants(a, aujourdhui)});
      else if (a.quantite > 0)
        ++b.articles_sans_kcal;
    }
  }

  std::set<std::string, std::less<>> vues;
  auto ajouter = [&](const std::optional<std::string>& cle) {
    if (!cle || !vues.insert(*cle).second) return;
    if (auto h = hypothese_par_cle(*cle, territoire)) b.hypotheses.push_back(std::move(*h));
  };
  for (const BesoinMembre& l : b.membres) {
    ajouter(l.hypothese_eau);
    ajouter(l.hypothese_kcal);
  }
  switch (territoire) {
    case Territoire::France:
      b.hypotheses.push_back(
          preparer_source_calculateur(*entree_hypothese("rotation", Territoire::France)));
      break;
    case Territoire::EtatsUnis:
      b.hypotheses.push_back(adapter_hypothese_us(
          preparer_source_calculateur(*entree_hypothese("rotation", Territoire::EtatsUnis))));
      break;
    case Territoire::RoyaumeUni:
      if (std::ranges::any_of(membres, [](const Membre& m) { return m.categorie != "animal"; }))
        b.hypotheses.push_back(adapter_hypothese_uk(preparer_source_calculateur(
            *entree_hypothese("nourriture-jours", Territoire::RoyaumeUni))));
      b.hypotheses.push_back(adapter_hypothese_uk(
          preparer_source_calculateur(*entree_hypothese("rotation", Territoire::RoyaumeUni))));
      break;
  }

  b.eau = couverture_besoin(eau, eau_par_jour, jours);
  b.nourriture = couverture_besoin(nourriture, kcal_par_jour, jours);
  return b;
}

void ecrire_couverture_besoin(Json& objet, const char* nom, const CouvertureBesoin& c) {
  Json o = Json::object();
  o["par_jour"] = nombre(c.par_jour);
  o["besoin"] = nombre(c.besoin);
  o["en_stock"] = nombre(c.en_stock);
  o["utile"] = nombre(c.utile);
  o["perdu"] = nombre(c.perdu);
  o["deja_perime"] = nombre(c.deja_perime);
  o["manque"] = nombre(c.manque);
  o["jours_couverts"] = optionnel(c.jours_couverts);
  o["autonomie_jours"] = optionnel(c.autonomie_jours);
  objet[nom] = std::move(o);
}

Json ecrire_besoins_foyer(const BesoinsFoyer& b) {
  Json o = Json::object();
  o["jours"] = nombre(b.jours);
  o["aujourd_hui"] = b.aujourd_hui;
  o["echeance"] = b.echeance;
  Json membres = Json::array();
  for (const BesoinMembre& m : b.membres) {
    Json l = Json::object();
    l["prenom"] = m.prenom;
    l["categorie"] = m.categorie;
    l["age"] = optionnel(m.age);
    l["litres_par_jour"] = optionnel(m.litres_par_jour);
    l["kcal_par_jour"] = optionnel(m.kcal_par_jour);
    l["hypothese_eau"] = optionnel(m.hypothese_eau);
    l["hypothese_kcal"] = optionnel(m.hypothese_kcal);
    l["remarque"] = optionnel(m.remarque);
    membres.push_back(std::move(l));
  }
  o["membres"] = std::move(membres);
  ecrire_couverture_besoin(o, "eau", b.eau);
  ecrire_couverture_besoin(o, "nourriture", b.nourriture);
  o["articles_sans_kcal"] = b.articles_sans_kcal;
  ecrire_hypotheses(o, b.hypotheses);
  return o;
}

}  // namespace kavelo::moteur
