#include "fiche_foyer/sections_stocks.hpp"

#include <algorithm>
#include <optional>

#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "entretien/prochain_ramonage.hpp"
#include "fiche_foyer/entete_fiche.hpp"
#include "fiche_foyer/ponctuation_fiche.hpp"
#include "sacs/etat_sac.hpp"
#include "stocks/echeances_stock.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

// Expiries and batteries due within this many days.
constexpr std::int64_t kHorizonEcheances = 30;

struct CategorieStock {
  std::string_view cle;
  bool SujetsQuestion::*sujet;  // null: asked only by a question on the stock in general
  std::string_view fr, en;
  bool jamais = false;
};

constexpr CategorieStock kCategories[] = {
    {"eau", &SujetsQuestion::sujet_eau, "Eau", "Water"},
    {"nourriture", &SujetsQuestion::sujet_nourriture, "Nourriture", "Food"},
    {"medicaments", &SujetsQuestion::sujet_sante, "Médicaments", "Medicines"},
    {"hygiene", &SujetsQuestion::sujet_hygiene, "Hygiène", "Hygiene"},
    {"energie", &SujetsQuestion::sujet_energie, "Énergie", "Energy"},
    {"outillage", &SujetsQuestion::sujet_outils, "Outillage", "Tools"},
    {"semences", &SujetsQuestion::sujet_semences, "Semences", "Seeds"},
    {"armes", nullptr, "", "", true},
    {"munitions", nullptr, "", "", true},
    {"autre", nullptr, "Autre", "Other"},
};

std::string quantite_texte(bool en, double quantite, std::string_view unite) {
  std::string t = nombre_lisible(en, quantite) + " " + std::string(unite);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n')) t.pop_back();
  return t;
}

std::string ligne_sac(bool en, const Membre& m, const EtatSac& etat) {
  std::vector<std::string> prets, manquants;
  for (const ArticleSacLu& a : etat.articles) (a.present ? prets : manquants).push_back(a.nom);
  const std::string n = std::to_string(etat.articles.size()), p = std::to_string(prets.size());
  const std::string kg = nombre_lisible(en, etat.poids_total_g / 1000);
  std::vector<std::string> parties;
  parties.push_back(en ? n + " items, " + p + " ready, " + kg + " kg"
                       : n + " articles dont " + p + " prêts, " + kg + " kg");
  if (etat.part_du_poids) {
    parties.push_back(nombre_lisible(en, *etat.part_du_poids * 100) +
                      (en ? " % of their weight" : " % de son poids"));
  }
  if (etat.litres_eau > 0) {
    parties.push_back(nombre_lisible(en, etat.litres_eau) + (en ? " L of water" : " L d'eau"));
  }
  if (etat.verification_due) {
    if (!m.sac_verifie_le) {
      parties.emplace_back(en ? "never checked" : "jamais vérifié");
    } else {
      parties.push_back((en ? "check due (last on " : "vérification à refaire (dernière le ") +
                        *m.sac_verifie_le + ")");
    }
  }
  if (etat.energies_dues > 0) {
    parties.push_back(
        std::to_string(etat.energies_dues) +
        (en ? " batteries to replace or recharge" : " piles à changer ou batteries à recharger"));
  }
  std::string ligne = std::string(en ? "- Bag of " : "- Sac de ") + m.prenom +
                      std::string(sep_libelle(en)) + joindre_textes(parties, sep_parties(en)) + ".";
  if (!prets.empty()) {
    ligne += std::string(en ? " Ready" : " Prêts") + std::string(sep_libelle(en)) +
             joindre_textes(prets, ", ") + ".";
  }
  if (!manquants.empty()) {
    ligne += std::string(en ? " Missing" : " À compléter") + std::string(sep_libelle(en)) +
             joindre_textes(manquants, ", ") + ".";
  }
  return ligne;
}

}  // namespace

std::vector<std::string_view> categories_stock_demandees(const SujetsQuestion& s) {
  std::vector<std::string_view> categories;
  for (const CategorieStock& c : kCategories) {
    if (c.jamais) continue;
    if (s.sujet_stock || (c.sujet != nullptr && s.*c.sujet)) categories.push_back(c.cle);
  }
  return categories;
}

std::string_view libelle_categorie_stock(std::string_view categorie, bool anglais) {
  for (const CategorieStock& c : kCategories) {
    if (c.cle == categorie && !c.jamais) return anglais ? c.en : c.fr;
  }
  return categorie;
}

Resultat<std::vector<EcheanceStock>> echeances_fiche(Base& base, std::int64_t aujourdhui) {
  return lister_echeances_stock(base, kHorizonEcheances, aujourdhui);
}

Resultat<std::vector<PilesFoyer>> piles_fiche(Base& base, std::span<const Membre> membres) {
  for (const Membre& m : membres) {
    if (!m.id) continue;
    std::optional<EtatSac> etat;
    KAVELO_LIRE(etat, etat_sacs_foyer(base, *m.id, false));
    if (!etat || etat->piles_du_foyer.empty()) continue;
    // The sets are the household's: the first member's are everyone's.
    return std::move(etat->piles_du_foyer);
  }
  return std::vector<PilesFoyer>();
}

Resultat<LecturesStocksFiche> lire_stocks_fiche(Base& base, std::int64_t aujourdhui,
                                                std::span<const Membre> membres) {
  LecturesStocksFiche lu;
  KAVELO_LIRE(lu.ressources, evaluer_besoins_foyer(base));
  KAVELO_LIRE(lu.echeances, echeances_fiche(base, aujourdhui));
  KAVELO_LIRE(lu.piles, piles_fiche(base, membres));
  return lu;
}

Resultat<SectionFiche> section_stocks(Base& base, std::int64_t aujourdhui, bool anglais,
                                      std::span<const std::string_view> categories,
                                      bool sujet_stock) {
  LecturesStocksFiche lu;
  KAVELO_LIRE(lu.ressources, evaluer_besoins_foyer(base));
  KAVELO_LIRE(lu.echeances, lister_echeances_stock(base, kHorizonEcheances, aujourdhui));
  return section_stocks(lu, aujourdhui, anglais, categories, sujet_stock);
}

SectionFiche section_stocks(const LecturesStocksFiche& lu, std::int64_t aujourdhui, bool anglais,
                            std::span<const std::string_view> categories, bool sujet_stock) {
  const bool en = anglais;
  SectionFiche section;
  section.titre = en ? "Supplies (category — item: quantity, location, expiry):"
                     : "Stocks (catégorie — article : quantité, emplacement, péremption) :";
  const std::vector<ArticleStock>& ressources = lu.ressources;

  std::vector<std::string> lignes;
  std::vector<bool> presente(categories.size(), false);
  for (const ArticleStock& a : ressources) {
    if (!(a.quantite > 0)) continue;
    const auto c = std::ranges::find(categories, std::string_view(a.categorie));
    if (c == categories.end()) continue;
    presente[static_cast<std::size_t>(c - categories.begin())] = true;
    std::string l = "- " + std::string(libelle_categorie_stock(a.categorie, en)) + " — " + a.nom +
                    std::string(sep_libelle(en)) + quantite_texte(en, a.quantite, a.unite);
    if (!est_blanc(a.emplacement)) l += ", " + std::string(rogner_blancs(a.emplacement));
    // The date shown: the one entered, else the estimate.
    if (a.peremption) {
      const bool au_plus_tard = a.peremption_estimee && *a.peremption_estimee == *a.peremption;
      l += au_plus_tard ? (en ? ", expires at the latest " : ", périme au plus tard le ")
                        : (en ? ", expires " : ", périme le ");
      l += *a.peremption + " (" + echeance_relative(aujourdhui, en, *a.peremption) + ")";
    }
    lignes.push_back(l + ".");
  }

  const bool avec_sacs = sujet_stock ||
                         std::ranges::find(categories, "nourriture") != categories.end() ||
                         std::ranges::find(categories, "eau") != categories.end();
  if (avec_sacs) {
    for (const EcheanceStock& e : lu.echeances) {
      if (e.lieu != "sac" || e.energie) continue;
      const std::string porteur = e.porteur.value_or("");
      const std::string_view libelle =
          e.estimee ? (en ? "expires at the latest" : "périme au plus tard le")
                    : (en ? "expires" : "périme le");
      const std::string fin =
          " " + e.peremption + " (" + echeance_relative(aujourdhui, en, e.peremption) + ").";
      lignes.push_back(en ? "- In " + porteur + "'s bag — " + e.article + ": " +
                                std::string(libelle) + fin
                          : "- Dans le sac de " + porteur + " — " + e.article + " : " +
                                std::string(libelle) + fin);
    }
  }

  std::vector<std::string> absentes;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    if (!presente[i]) absentes.emplace_back(libelle_categorie_stock(categories[i], en));
  }
  if (!absentes.empty()) {
    section.lignes.push_back(
        std::string(en ? "- Nothing in stock for: " : "- Rien en stock en : ") +
        joindre_textes(absentes, ", ") + ".");
  }
  std::ranges::move(lignes, std::back_inserter(section.lignes));
  return section;
}

Resultat<SectionFiche> section_sacs(Base& base, bool anglais, std::span<const Membre> membres) {
  SectionFiche section;
  section.titre = anglais ? "Go-bags:" : "Sacs d'évacuation :";
  for (const Membre& m : membres) {
    if (!m.id) continue;
    std::optional<EtatSac> etat;
    KAVELO_LIRE(etat, etat_sacs_foyer(base, *m.id, false));
    if (!etat || etat->articles.empty()) continue;
    section.lignes.push_back(ligne_sac(anglais, m, *etat));
  }
  if (section.lignes.empty()) {
    section.lignes.emplace_back(anglais ? "- No go-bag filled in yet."
                                        : "- Aucun sac d'évacuation rempli.");
  }
  return section;
}

Resultat<SectionFiche> section_energie(Base& base, std::int64_t aujourdhui, bool anglais,
                                       std::span<const Habitation> lieux) {
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres(base));
  LecturesStocksFiche lu;
  KAVELO_LIRE(lu, lire_stocks_fiche(base, aujourdhui, membres));
  return section_energie(lu, aujourdhui, anglais, lieux);
}

SectionFiche section_energie(const LecturesStocksFiche& lu, std::int64_t aujourdhui, bool anglais,
                             std::span<const Habitation> lieux) {
  const bool en = anglais;
  SectionFiche section;
  section.titre = en ? "Power and heating:" : "Énergie et chauffage :";
  for (const Habitation& h : lieux) {
    if (!h.chauffage_combustion) continue;
    std::string l =
        "- « " + h.nom + " »" + (en ? ": fuel-burning heating" : " : chauffage à combustion");
    if (h.ramonage_le)
      l += (en ? ", chimney last swept on " : ", dernier ramonage le ") + *h.ramonage_le;
    if (const auto prochain = prochain_ramonage(h, aujourdhui)) {
      l += (en ? ", next sweep due " : ", prochain ramonage le ") + prochain->prochain + " (" +
           echeance_relative(aujourdhui, en, prochain->prochain) + ")";
    }
    section.lignes.push_back(l + ".");
  }
  for (const Habitation& h : lieux) {
    const std::string_view chaudiere = libelle_chaudiere_fiche(en, h.chaudiere);
    if (chaudiere.empty()) continue;
    std::string l = "- « " + h.nom + " »" + std::string(sep_libelle(en)) + std::string(chaudiere);
    if (h.entretien_chaudiere_le) {
      l += (en ? ", last serviced on " : ", dernier entretien le ") + *h.entretien_chaudiere_le;
      const auto suivant = date_un_an_plus_tard(*h.entretien_chaudiere_le);
      if (suivant && jours_depuis_date(*suivant)) {
        l += (en ? ", next service due " : ", prochain entretien le ") + *suivant + " (" +
             echeance_relative(aujourdhui, en, *suivant) + ")";
      }
    }
    section.lignes.push_back(l + ".");
  }

  for (const PilesFoyer& p : lu.piles) {
    const std::string format = p.format + (p.chimie.empty() ? "" : " " + p.chimie);
    const std::string a = std::to_string(p.appareils), d = std::to_string(p.dans_appareils),
                      r = std::to_string(p.rechange);
    section.lignes.push_back(en ? "- " + format + " batteries: " + a + " devices, " + d +
                                      " in devices, " + r + " spares."
                                : "- Piles " + format + " : " + a + " appareils, " + d +
                                      " dans les appareils, " + r + " de rechange.");
  }

  for (const EcheanceStock& e : lu.echeances) {
    if (!e.energie) continue;
    const bool piles = *e.energie == "piles";
    const std::string action = piles ? (en ? "batteries to replace" : "piles à changer")
                                     : (en ? "battery to recharge" : "batterie à recharger");
    const std::string porteur = e.porteur.value_or("");
    const std::string quand =
        e.peremption + " (" + echeance_relative(aujourdhui, en, e.peremption) + ").";
    section.lignes.push_back(
        en ? "- " + e.article + " (" + porteur + "'s bag): " + action + " by " + quand
           : "- " + e.article + " (sac de " + porteur + ") : " + action + " avant le " + quand);
  }
  return section;
}

}  // namespace kavelo::moteur::fiche_foyer
