#include "objets/objets_crees.hpp"

#include <array>
#include <string_view>

#include "base/colonnes.hpp"
#include "calendrier/territoire.hpp"
#include "objets/genres_objets.hpp"
#include "sacs/catalogue_sac.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {

namespace {

// The built-in objects the page adds with these names, never collected.
constexpr std::array<std::string_view, 8> kObjetsDuCatalogue = {
    "Cache-prises",       "Outlet covers",        "Window boards",
    "Ventilation (VMC)",  "Ventilation system",   "Trousse du quotidien",
    "Everyday carry pouch", "Panneaux pour obturer les fenêtres"};

bool objet_du_catalogue(std::string_view nom) {
  const std::string_view rogne = rogner_blancs(nom);
  for (std::string_view n : kObjetsDuCatalogue)
    if (n == rogne) return true;
  return false;
}

}  // namespace

Resultat<ObjetsCrees> collecter_objets_crees(Base& base) {
  ObjetsCrees r;
  ClesVues vues;
  {
    auto requete = base.preparer("SELECT DISTINCT nom FROM objets WHERE genre = ?1 ORDER BY nom");
    if (!requete) return echec(std::move(requete.error()));
    requete->lier(1, std::string_view("libre"));
    KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
      auto nom = colonnes::texte(l, 0);
      if (!nom) return echec(std::move(nom.error()));
      if (objet_du_catalogue(*nom)) return {};
      ajouter_nom_candidat(vues, r.objets, *nom, OrigineNom::Objet, "", famille_du_genre(*nom, false));
      return {};
    }));
  }
  {
    auto requete = base.preparer("SELECT DISTINCT nom FROM sac_articles ORDER BY nom");
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
      auto nom = colonnes::texte(l, 0);
      if (!nom) return echec(std::move(nom.error()));
      if (est_article_sac_recommande(*nom)) return {};
      ajouter_nom_candidat(vues, r.objets, *nom, OrigineNom::ArticleSac, "", famille_du_genre(*nom, false));
      return {};
    }));
  }
  {
    auto requete = base.preparer("SELECT DISTINCT categorie, nom FROM stock_articles ORDER BY categorie, nom");
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
      auto categorie = colonnes::texte(l, 0);
      if (!categorie) return echec(std::move(categorie.error()));
      auto nom = colonnes::texte(l, 1);
      if (!nom) return echec(std::move(nom.error()));
      // Weapons and ammunition never leave, whatever their name.
      if (*categorie == "munitions" || *categorie == "armes") return {};
      if (famille_du_genre(*nom, false) || reconnaitre_article_stock(*categorie, *nom)) return {};
      ajouter_nom_candidat(vues, r.objets, *nom, OrigineNom::ArticleStock, *categorie, std::nullopt);
      return {};
    }));
  }
  auto territoire = territoire_du_foyer(base);
  if (!territoire) return echec(std::move(territoire.error()));
  r.territoire = std::string(code_territoire(*territoire));
  return r;
}

}  // namespace kavelo::moteur::objets
