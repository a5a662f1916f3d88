#include "besoins/ressources_foyer.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "besoins/articles_objets.hpp"
#include "besoins/besoins_foyer.hpp"
#include "calendrier/dates.hpp"
#include "calendrier/territoire.hpp"
#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/consommations.hpp"
#include "lieux/liste_habitations.hpp"
#include "membres/membres.hpp"
#include "objets/genres_objets.hpp"
#include "objets/regles_genres.hpp"

namespace kavelo::moteur {

Resultat<std::vector<ArticleStock>> articles_stock_utiles(Base& base) {
  auto articles = lister_articles_stock(base);
  if (!articles) return articles;
  for (ArticleStock& a : *articles)
    if (!a.peremption) a.peremption = a.peremption_estimee;
  return articles;
}

namespace {

Resultat<std::vector<std::int64_t>> ids_lieux_principaux(Base& base) {
  auto requete = base.preparer("SELECT id FROM habitations WHERE role = ?1 ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, std::string_view("principal"));
  return requete->lire_lignes(
      [](const Requete& r) -> Resultat<std::int64_t> { return r.entier(0); });
}

// A main place's reserves shaped as articles, from the light rows of its
// objects in service: only the rooms' names and the reserves' fields are read.
Resultat<std::vector<ArticleStock>> articles_du_lieu(Base& base, std::int64_t id,
                                                     Territoire territoire) {
  Habitation h;
  KAVELO_LIRE(h, lire_habitation_seule(base, id));
  std::vector<objets::Objet> liste;
  KAVELO_LIRE(liste, objets::lister_objets_reserves_en_service(base, id));
  return articles_des_objets(liste, h, territoire);
}

}  // namespace

Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base) {
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  std::vector<ArticleStock> articles;
  KAVELO_LIRE(articles, articles_stock_utiles(base));
  std::vector<std::int64_t> ids;
  KAVELO_LIRE(ids, ids_lieux_principaux(base));
  for (const std::int64_t id : ids) {
    std::vector<ArticleStock> objets;
    KAVELO_LIRE(objets, articles_du_lieu(base, id, territoire));
    articles.reserve(articles.size() + objets.size());
    std::ranges::move(objets, std::back_inserter(articles));
  }
  return articles;
}

Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base,
                                                          std::span<const ArticleStock> stock,
                                                          const Habitation& lieu,
                                                          std::span<const objets::Objet> objets) {
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  std::vector<ArticleStock> articles(stock.begin(), stock.end());
  for (ArticleStock& a : articles)
    if (!a.peremption) a.peremption = a.peremption_estimee;
  std::vector<std::int64_t> ids;
  KAVELO_LIRE(ids, ids_lieux_principaux(base));
  for (const std::int64_t id : ids) {
    std::vector<ArticleStock> des_objets;
    if (lieu.id == id) {
      des_objets = articles_des_objets(objets, lieu, territoire);
    } else {
      KAVELO_LIRE(des_objets, articles_du_lieu(base, id, territoire));
    }
    articles.reserve(articles.size() + des_objets.size());
    std::ranges::move(des_objets, std::back_inserter(articles));
  }
  return articles;
}

Resultat<RessourcesAuRythme> ressources_au_rythme_du_foyer(Base& base, std::int64_t aujourdhui) {
  static const BesoinsFoyerReels besoins;
  LecturesRessources l;
  KAVELO_LIRE(l.fenetre, fenetre_recente(base));
  KAVELO_LIRE(l.articles, lister_articles_stock(base));
  KAVELO_LIRE(l.sommes, consommations_par_article(base, l.fenetre));
  // The household's resources as evaluer_besoins_foyer gives them: the
  // stock, then each main place's objects in id order, shaped as articles as
  // the reserves' pass reads them (only those of a genre with a category
  // become articles, and only those are handed over).
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  struct ArticleObjet {
    std::int64_t habitation_id = 0;
    std::int64_t objet_id = 0;
    ArticleStock article;
  };
  std::vector<Habitation> principaux;
  {
    std::vector<std::int64_t> ids;
    KAVELO_LIRE(ids, ids_lieux_principaux(base));
    for (const std::int64_t id : ids) {
      Habitation h;
      KAVELO_LIRE(h, lire_habitation_seule(base, id));
      principaux.push_back(std::move(h));
    }
  }
  std::vector<ArticleObjet> des_objets;
  const auto en_service = [&](std::int64_t habitation_id, const objets::Objet& o) -> Resultat<void> {
    const auto lieu = std::ranges::find(principaux, std::optional(habitation_id), &Habitation::id);
    if (lieu == principaux.end()) return echec(Erreur("lieu principal introuvable"));
    for (ArticleStock& a : articles_des_objets(std::span(&o, 1), *lieu, territoire))
      des_objets.push_back({habitation_id, o.id.value_or(0), std::move(a)});
    return {};
  };
  KAVELO_LIRE(l.reserves, objets::consommations_recentes_et_objets(base, l.fenetre, en_service));
  // Places come in id order; within one, ids are unique.
  std::ranges::sort(des_objets, [](const ArticleObjet& a, const ArticleObjet& b) {
    return std::pair(a.habitation_id, a.objet_id) < std::pair(b.habitation_id, b.objet_id);
  });
  auto jour_sqlite = base.texte("SELECT date('now')");
  if (!jour_sqlite) return echec(std::move(jour_sqlite.error()));
  l.jour = jour_sqlite->value_or("");

  std::vector<ArticleStock> ressources;
  ressources.reserve(l.articles.size() + des_objets.size());
  for (const ArticleStock& a : l.articles) {
    ArticleStock& r = ressources.emplace_back(a);
    if (!r.peremption) r.peremption = r.peremption_estimee;
  }
  for (ArticleObjet& a : des_objets) ressources.push_back(std::move(a.article));
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres_pour_besoins(base));
  KAVELO_LIRE(l.autonomie, autonomie_depuis(besoins, territoire, membres, ressources, aujourdhui));
  return assembler_ressources_au_rythme(std::move(l));
}

Resultat<RessourcesAuRythme> ressources_au_rythme_du_foyer(Base& base) {
  return ressources_au_rythme_du_foyer(base, aujourdhui_en_jours());
}

namespace {

// Besides the caller's day, the reads ask SQLite for today's date, and the
// window follows the running operation's start to the hour.
struct CleRessourcesEcrites {
  std::uint64_t version = 0;
  std::int64_t aujourdhui = 0;
  std::int64_t jour_horloge = 0;
  std::int64_t fenetre = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleRessourcesEcrites&) const = default;
};

DerniereLecture<CleRessourcesEcrites, std::string>& ressources_ecrites_gardees() {
  static DerniereLecture<CleRessourcesEcrites, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_ressources_au_rythme_du_foyer(
    Base& base, std::int64_t aujourdhui) {
  std::optional<CleRessourcesEcrites> cle;
  if (const auto version = EtatFoyer::epoque_lue(base)) {
    std::int64_t fenetre = 0;
    KAVELO_LIRE(fenetre, fenetre_recente(base));
    cle = CleRessourcesEcrites{*version, aujourdhui, aujourdhui_en_jours(), fenetre,
                               catalogue_genres_branche()};
  }
  std::int64_t fenetre_lue = 0;
  return reprendre_ou_lire(
      ressources_ecrites_gardees(), cle,
      [&]() -> Resultat<std::string> {
        RessourcesAuRythme r;
        KAVELO_LIRE(r, ressources_au_rythme_du_foyer(base, aujourdhui));
        fenetre_lue = r.fenetre_jours;
        return ecrire_ressources_au_rythme(r);
      },
      // Kept only when read for the very window and day of the key.
      [&] { return fenetre_lue == cle->fenetre && aujourdhui_en_jours() == cle->jour_horloge; });
}

Resultat<std::vector<ArticleStock>> articles_du_lieu(Base& base, std::int64_t habitation_id) {
  Habitation habitation;
  KAVELO_LIRE(habitation, trouver_habitation_seule(base, habitation_id));
  std::vector<objets::Objet> liste;
  KAVELO_LIRE(liste, objets::lister_objets_reserves_en_service(base, habitation_id));
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  return articles_des_objets(liste, habitation, territoire);
}

Resultat<Habitation> trouver_habitation(Base& base, std::int64_t habitation_id) {
  auto lieu = chercher_habitation(base, habitation_id);
  if (!lieu) return echec(std::move(lieu.error()));
  if (!*lieu) return echec(Refus{"Lieu introuvable.", "Place not found."});
  return std::move(**lieu);
}

Resultat<Habitation> trouver_habitation_seule(Base& base, std::int64_t habitation_id) {
  std::vector<Habitation> lieux;
  KAVELO_LIRE(lieux, lister_habitations_seules(base));
  const auto it = std::ranges::find(lieux, std::optional<std::int64_t>(habitation_id), &Habitation::id);
  if (it == lieux.end()) return echec(Refus{"Lieu introuvable.", "Place not found."});
  return std::move(*it);
}

Resultat<std::vector<ArticleStock>> BesoinsFoyerReels::evaluer_besoins_foyer(Base& base) const {
  return moteur::evaluer_besoins_foyer(base);
}

Resultat<BesoinsDuJour> BesoinsFoyerReels::calculer_besoins_membres(
    Territoire territoire, std::span<const Membre> membres,
    std::span<const ArticleStock> ressources, double jours, std::int64_t aujourdhui) const {
  auto besoins =
      moteur::calculer_besoins_membres(territoire, membres, ressources, jours, aujourdhui);
  if (!besoins) return echec(std::move(besoins.error()));
  return BesoinsDuJour{besoins->eau.par_jour, besoins->nourriture.par_jour,
                       besoins->eau.autonomie_jours, besoins->nourriture.autonomie_jours,
                       besoins->articles_sans_kcal};
}

}  // namespace kavelo::moteur
