/*
 * Fills a bag from an advised list, shows that list with a mark on what the bag already holds, and
 * records on the member's row who carries the bag, its volume and its last check. The two list
 * functions start alike: they read the member, work out the age band, settle whether a light bag
 * is allowed, then ask for the list. An advised item and a stored article are matched by exact
 * name alone. Failures and refusals travel back as values, a refusal with its text in French and
 * English.
 */
#include "sacs/listes_sac.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/colonnes.hpp"
#include "membres/membres.hpp"
#include "membres/tranches.hpp"
#include "nombres.hpp"
#include "sacs/articles_sac.hpp"

namespace kavelo::moteur {

namespace {

// Only the two columns the age band is worked out from.
struct MembreLu {
  std::string categorie;
  std::optional<std::int64_t> annee_naissance;
};

// An error means the read failed; an empty optional means no such member. The callers treat the
// second case differently: filling a bag answers 0, listing refuses.
Resultat<std::optional<MembreLu>> lire_membre(Base& base, std::int64_t id) {
  // Kept prepared: every bag command reads its member first.
  return base.avec_requete_gardee(
      "SELECT categorie, annee_naissance FROM membres WHERE id = ?1",
      [&](Requete& requete) -> Resultat<std::optional<MembreLu>> {
        auto ligne = requete.lier(1, id).pas();
        if (!ligne) return echec(std::move(ligne.error()));
        if (!*ligne) return std::optional<MembreLu>{};
        auto categorie = colonnes::texte(requete, 0);
        if (!categorie) return echec(std::move(categorie.error()));
        auto annee = colonnes::entier_optionnel(requete, 1);
        if (!annee) return echec(std::move(annee.error()));
        return std::optional<MembreLu>(MembreLu{std::move(*categorie), *annee});
      });
}

// The band is worked out again at each call from the current year, so it can change when the year
// does.
Resultat<Tranche> tranche_du_membre(Base& base, const MembreLu& m) {
  auto annee = annee_courante(base);
  if (!annee) return echec(std::move(annee.error()));
  return tranche_d_age(m.categorie, m.annee_naissance, *annee);
}

}  // namespace

// The article and its mark are flattened into one object, with dans_le_sac beside the article's
// own keys.
void to_json(Json& json, const ArticleConseilleMarque& item) {
  const ArticleConseille& a = item.article;
  json = Json::object();
  json["nom"] = a.nom;
  json["quantite"] = json_reel(a.quantite);
  json["litres"] = json_reel(a.litres);
  json["poids_g"] = json_reel(a.poids_g);
  json["confie"] = a.confie;
  json["nature"] = a.nature;
  json["dans_le_sac"] = item.dans_le_sac;
}

// Keeps the list's order and gives one mark per item; a name listed twice is marked twice.
std::vector<ArticleConseilleMarque> marquer_dans_le_sac(std::vector<ArticleConseille> articles,
                                                        const std::vector<std::string>& noms) {
  std::vector<ArticleConseilleMarque> marques;
  marques.reserve(articles.size());
  for (auto& a : articles) {
    // Looked up before the push below, which moves the article and its name away.
    const bool dedans = std::ranges::find(noms, a.nom) != noms.end();
    marques.push_back({std::move(a), dedans});
  }
  return marques;
}

// Returns the number of articles added, 0 for an unknown member. Calling it again with the same
// list adds nothing, since names already in the bag are skipped. The formula picks the list and
// leger picks the bag. No transaction is opened here: if a later batch fails, undoing the earlier
// ones is up to the caller's.
Resultat<std::int64_t> remplir_liste_de_depart(Base& base, std::int64_t membre_id,
                                               const std::optional<std::string>& formule_donnee,
                                               bool leger) {
  const std::string formule = formule_donnee.value_or("complet");
  if (formule != "complet" && formule != "risques" && formule != "leger") {
    return echec(Refus{"formule de sac inconnue : " + formule, "unknown go-bag list: " + formule});
  }
  auto membre = lire_membre(base, membre_id);
  if (!membre) return echec(std::move(membre.error()));
  if (!*membre) return 0;
  auto tranche = tranche_du_membre(base, **membre);
  if (!tranche) return echec(std::move(tranche.error()));
  if (leger && !a_sac_leger(*tranche)) {
    return echec(Refus{"seul un adulte a un sac léger", "only adults have a light bag"});
  }
  auto articles = liste_sac_conseillee(base, *tranche, formule);
  if (!articles) return echec(std::move(articles.error()));

  // The names the bag holds, read once rather than searched for each item
  // (nothing indexes a member's articles); an item the list names twice is
  // added once.
  std::set<std::string, std::less<>> noms;
  // The typeof test keeps a name stored as anything but text out of the set.
  KAVELO_ESSAYER(base.avec_requete_gardee(
      "SELECT nom FROM sac_articles WHERE membre_id = ?1 AND leger = ?2 AND "
      "typeof(nom) = 'text'",
      [&](Requete& requete) {
        requete.lier(1, membre_id).lier(2, leger ? 1 : 0);
        return requete.pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
          // The set keeps its own copy, as SQLite's text for a row does not outlive the step to
          // the next one.
          noms.emplace(r.vue(0));
          return {};
        });
      }));
  // These point into articles, which must stay untouched until the last batch is bound.
  std::vector<const ArticleConseille*> nouveaux;
  for (const auto& a : *articles) {
    if (noms.insert(a.nom).second) nouveaux.push_back(&a);
  }
  // Several rows per statement: inside the save's transaction each statement
  // that fires triggers first copies every page it touches aside, in case it
  // fails halfway; a statement of many rows copies each page once. The rows
  // go in in the list's order, their triggers fired row by row as before.
  // Kept prepared: the insert compiles the bag's sync and journal triggers.
  // Statements of 32, 16, … 1 rows, so that a connection keeps at most six.
  std::int64_t ajoutes = 0;
  // Each turn takes the largest size that still fits: 45 new articles go in as 32, 8, 4 and 1. At
  // least one is left on entry, so the halving stops at 1 at the latest.
  for (std::size_t debut = 0; debut < nouveaux.size();) {
    std::size_t n = 32;
    while (n > nouveaux.size() - debut) n /= 2;
    // The text depends on n alone, so batches of one size share a kept statement.
    std::string sql =
        "INSERT INTO sac_articles (membre_id, nom, quantite, litres, poids_g, confie, leger) "
        "VALUES ";
    for (std::size_t i = 0; i < n; ++i) {
      // ?1 and ?2 serve all rows; each row then has five numbers of its own. Row 0 takes ?3 to ?7,
      // row 1 ?8 to ?12, and the last of 32 ends at ?162. The binding loop below must follow the
      // same numbering.
      const std::size_t p = 3 + 5 * i;
      if (i > 0) sql += ", ";
      sql += "(?1, ?" + std::to_string(p) + ", ?" + std::to_string(p + 1) + ", ?" +
             std::to_string(p + 2) + ", ?" + std::to_string(p + 3) + ", ?" +
             std::to_string(p + 4) + ", ?2)";
    }
    KAVELO_ESSAYER(base.avec_requete_gardee(sql, [&](Requete& requete) -> Resultat<void> {
      requete.lier(1, membre_id).lier(2, leger ? 1 : 0);
      for (std::size_t i = 0; i < n; ++i) {
        const ArticleConseille& a = *nouveaux[debut + i];
        const int p = static_cast<int>(3 + 5 * i);
        requete.lier(p, a.nom)
            .lier(p + 1, a.quantite)
            .lier(p + 2, a.litres)
            .lier(p + 3, a.poids_g)
            .lier(p + 4, a.confie ? 1 : 0);
      }
      KAVELO_ESSAYER(requete.executer());
      ajoutes += base.lignes_changees();
      return {};
    }));
    debut += n;
  }
  return ajoutes;
}

// Unlike the filling, this refuses an unknown member, and answers an empty list for a light bag
// the band does not have.
Resultat<std::vector<ArticleConseilleMarque>> liste_conseillee_sac(Base& base,
                                                                   std::int64_t membre_id,
                                                                   bool leger) {
  using Liste = std::vector<ArticleConseilleMarque>;
  auto membre = lire_membre(base, membre_id);
  if (!membre) return echec(std::move(membre.error()));
  if (!*membre) return echec(refus_membre_introuvable(membre_id));
  auto tranche = tranche_du_membre(base, **membre);
  if (!tranche) return echec(std::move(tranche.error()));
  if (leger && !a_sac_leger(*tranche)) return Liste{};
  // Only an adult's full bag is compared with the complete list; an adult's light bag and the full
  // bag of any other band use the light one.
  const std::string_view formule = !leger && *tranche == Tranche::Adulte ? "complet" : "leger";

  // The block ends the statement once the names are copied out, before the next read on the
  // connection.
  std::vector<std::string> noms;
  {
    auto requete =
        base.preparer("SELECT nom FROM sac_articles WHERE membre_id = ?1 AND leger = ?2");
    if (!requete) return echec(std::move(requete.error()));
    requete->lier(1, membre_id).lier(2, leger ? 1 : 0);
    auto lus = requete->lire_lignes([](const Requete& r) { return colonnes::texte(r, 0); });
    if (!lus) return echec(std::move(lus.error()));
    noms = std::move(*lus);
  }
  auto articles = liste_sac_conseillee(base, *tranche, formule);
  if (!articles) return echec(std::move(articles.error()));
  return marquer_dans_le_sac(std::move(*articles), noms);
}

// Without a carrier the checks are skipped and the empty value is written, which clears the one in
// place.
Resultat<void> definir_porteur(Base& base, std::int64_t membre_id,
                               std::optional<std::int64_t> porteur_id) {
  if (porteur_id) {
    auto annee = annee_courante(base);
    if (!annee) return echec(std::move(annee.error()));
    auto membres = lister_membres(base);
    if (!membres) return echec(std::move(membres.error()));
    const auto porteur = std::ranges::find(*membres, porteur_id, &Membre::id);
    // The end test must come first, as the later ones read the member found. Nobody can be their
    // own carrier.
    const bool accepte =
        porteur != membres->end() && *porteur_id != membre_id &&
        peut_porter(tranche_d_age(porteur->categorie, porteur->annee_naissance, *annee));
    if (!accepte) {
      return echec(
          Refus{"seul un adulte ou un adolescent du foyer peut porter ces affaires",
                "only an adult or a teenager of the household can carry these belongings"});
    }
  }
  auto requete = base.preparer("UPDATE membres SET porte_par = ?1 WHERE id = ?2");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, porteur_id).lier(2, membre_id).executer();
}

Resultat<void> definir_volume_sac(Base& base, std::int64_t membre_id, double litres, bool leger) {
  // The tolerance absorbs rounding in the number received; what is stored is that number, not the
  // listed one. NaN is close to nothing, so it is refused.
  const bool connu =
      std::ranges::any_of(kVolumesSac, [&](double v) { return std::fabs(litres - v) <= 0.001; });
  if (!connu) {
    const std::string texte = texte_reel(litres);
    return echec(
        Refus{"volume de sac inconnu : " + texte + " L", "unknown bag volume: " + texte + " L"});
  }
  // A column name cannot be bound as a parameter, hence two fixed texts.
  auto requete = base.preparer(leger ? "UPDATE membres SET sac_leger_litres = ?1 WHERE id = ?2"
                                     : "UPDATE membres SET sac_litres = ?1 WHERE id = ?2");
  if (!requete) return echec(std::move(requete.error()));
  KAVELO_ESSAYER(requete->lier(1, litres).lier(2, membre_id).executer());
  // An UPDATE that matches no row still succeeds, so the count is what reveals an unknown member.
  // Setting the same volume again counts as one row.
  if (base.lignes_changees() == 0) return echec(refus_membre_introuvable(membre_id));
  return {};
}

// One date per member, with no distinction between full and light bag. SQLite's date('now') is the
// UTC day: a check at 00:30 in a zone one hour ahead is dated the day before.
Resultat<void> marquer_sac_verifie(Base& base, std::int64_t membre_id) {
  auto requete = base.preparer("UPDATE membres SET sac_verifie_le = date('now') WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, membre_id).executer();
}

}  // namespace kavelo::moteur
