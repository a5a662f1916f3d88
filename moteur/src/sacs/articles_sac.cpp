#include "sacs/articles_sac.hpp"
#include "texte_borne.hpp"

#include <algorithm>
#include <cmath>

#include "lecture_record.hpp"
#include "nombres.hpp"
#include "sacs/catalogue_sac.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

Refus refus_article_introuvable(std::int64_t id) {
  return {"article de sac introuvable : " + std::to_string(id),
          "go-bag item not found: " + std::to_string(id)};
}

}  // namespace

void to_json(Json& json, const PilesAppareil& p) {
  json = Json::object();
  json["format"] = p.format;
  json["chimie"] = p.chimie;
  json["par_jeu"] = p.par_jeu;
  json["rechange"] = p.rechange;
  json["heures_par_jeu"] = json_reel(p.heures_par_jeu);
  json["consommation_ma"] = json_reel(p.consommation_ma);
}

void from_json(const Json& json, PilesAppareil& p) {
  LecteurRecord l(json, "PilesAppareil", 6);
  p.format = l.requis<std::string>("format");
  p.chimie = l.requis<std::string>("chimie");
  p.par_jeu = l.requis<std::int64_t>("par_jeu");
  p.rechange = l.requis<std::int64_t>("rechange");
  p.heures_par_jeu = l.optionnel<double>("heures_par_jeu");
  p.consommation_ma = l.optionnel<double>("consommation_ma");
}

void from_json(const Json& json, ArticleSac& a) {
  LecteurRecord l(json, "ArticleSac", 13, 7);
  a.id = l.optionnel<std::int64_t>("id");
  a.membre_id = l.requis<std::int64_t>("membre_id");
  a.nom = l.requis<std::string>("nom");
  a.quantite = l.requis<double>("quantite");
  a.poids_g = l.optionnel<double>("poids_g");
  a.peremption = l.optionnel<std::string>("peremption");
  a.present = l.requis<bool>("present");
  a.litres = l.optionnel<double>("litres");
  a.energie_le = l.optionnel<std::string>("energie_le");
  a.piles = l.optionnel<PilesAppareil>("piles");
  a.batterie_modele = l.optionnel<std::string>("batterie_modele");
  a.confie = l.par_defaut<bool>("confie", false);
  a.leger = l.par_defaut<bool>("leger", false);
}

Resultat<std::int64_t> sauver_article_sac(Base& base, const ArticleSac& saisi) {
  ArticleSac a = saisi;
  KAVELO_ESSAYER(borner_texte(a.nom, kTexteLigne, "Nom", "Name"));

  if (!std::isfinite(a.quantite) || a.quantite < 0) {
    const std::string q = texte_reel(a.quantite);
    return echec(Refus{"Quantité invalide : " + q, "Invalid quantity: " + q});
  }
  const NatureArticle nature = nature_article_sac(a.nom);
  const std::optional<std::string> peremption = nature.perissable ? a.peremption : std::nullopt;
  std::optional<double> litres;
  if (nature.eau && a.litres) litres.emplace(*a.litres);
  const std::optional<std::string> energie_le = nature.energie ? a.energie_le : std::nullopt;
  const std::optional<PilesAppareil> piles = nature.energie == "piles" ? a.piles : std::nullopt;
  std::optional<std::string> batterie_modele;
  if (nature.energie == "batterie" && a.batterie_modele) {
    const std::string_view t = rogner_blancs(*a.batterie_modele);
    if (!t.empty()) batterie_modele = std::string(t);
  }
  if (piles && std::ranges::find(kFormatsPiles, piles->format) == std::end(kFormatsPiles)) {
    return echec(Refus{"format de pile inconnu : " + piles->format,
                       "unknown battery size: " + piles->format});
  }

  std::int64_t id = 0;
  if (a.id) {
    auto requete = base.preparer(
        "UPDATE sac_articles SET nom = ?1, quantite = ?2, poids_g = ?3, peremption = ?4, present = "
        "?5, "
        "litres = ?6, energie_le = ?7, confie = ?8, ajoute_le = CASE WHEN ?5 AND (present = 0 OR "
        "ajoute_le IS NULL) THEN date('now') ELSE ajoute_le END WHERE id = ?9");
    if (!requete) return echec(std::move(requete.error()));
    requete->lier(1, a.nom)
        .lier(2, a.quantite)
        .lier(3, a.poids_g)
        .lier(4, peremption)
        .lier(5, a.present ? 1 : 0)
        .lier(6, litres)
        .lier(7, energie_le)
        .lier(8, a.confie ? 1 : 0)
        .lier(9, *a.id);
    KAVELO_ESSAYER(requete->executer());
    // A save that names no row must not answer as if it had saved.
    if (base.lignes_changees() == 0) return echec(refus_article_introuvable(*a.id));
    id = *a.id;
  } else {
    std::optional<double> poids = a.poids_g;
    if (nature.eau && litres) {
      const double poids_eau = std::round(*litres * 1000);
      // A tiny weight typed for a bottle of water is the bottle's, not its content's.
      if (!poids || (*poids > 0 && *poids < 50 && *poids < poids_eau / 5)) poids = poids_eau;
    } else if (!poids) {
      poids = poids_par_defaut(a.nom);
    }
    auto requete = base.preparer(
        "INSERT INTO sac_articles (membre_id, nom, quantite, poids_g, peremption, present, litres, "
        "energie_le, confie, leger, ajoute_le) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "CASE WHEN ?6 THEN date('now') END)");
    if (!requete) return echec(std::move(requete.error()));
    requete->lier(1, a.membre_id)
        .lier(2, a.nom)
        .lier(3, a.quantite)
        .lier(4, poids)
        .lier(5, peremption)
        .lier(6, a.present ? 1 : 0)
        .lier(7, litres)
        .lier(8, energie_le)
        .lier(9, a.confie ? 1 : 0)
        .lier(10, a.leger ? 1 : 0);
    KAVELO_ESSAYER(requete->executer());
    id = base.dernier_id();
  }

  auto requete = base.preparer(
      "UPDATE sac_articles SET pile_format = ?1, pile_chimie = ?2, piles_par_jeu = ?3, "
      "piles_rechange = ?4, "
      "heures_par_jeu = ?5, consommation_ma = ?6, batterie_modele = ?7 WHERE id = ?8");
  if (!requete) return echec(std::move(requete.error()));
  auto positif = [](const std::optional<double>& x) -> std::optional<double> {
    return x && *x > 0 ? x : std::nullopt;
  };
  if (piles) {
    requete->lier(1, piles->format)
        .lier(2, piles->chimie)
        .lier(3, std::max<std::int64_t>(piles->par_jeu, 0))
        .lier(4, std::max<std::int64_t>(piles->rechange, 0))
        .lier(5, positif(piles->heures_par_jeu))
        .lier(6, positif(piles->consommation_ma));
  } else {
    for (int i = 1; i <= 6; ++i) requete->lier(i, nullptr);
  }
  requete->lier(7, batterie_modele).lier(8, id);
  KAVELO_ESSAYER(requete->executer());
  return id;
}

Resultat<void> supprimer_article_sac(Base& base, std::int64_t id) {
  auto requete = base.preparer("DELETE FROM sac_articles WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, id).executer();
}

}  // namespace kavelo::moteur
