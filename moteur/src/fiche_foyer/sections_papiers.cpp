#include "fiche_foyer/sections_papiers.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "carnet/carnet.hpp"
#include "fiche_foyer/ponctuation_fiche.hpp"
#include "lieux/taches.hpp"
#include "papiers/papiers.hpp"
#include "preparation/catalogue_preparation.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

constexpr std::size_t kTachesAFaireMax = 5;
constexpr std::size_t kEntreesCarnetMax = 10;

std::string prenom_de(std::span<const Membre> membres, std::int64_t id) {
  const auto m = std::ranges::find(membres, std::optional<std::int64_t>(id), &Membre::id);
  return m == membres.end() ? std::string() : m->prenom;
}

Resultat<SectionFiche> section_de_papiers(Base& base, std::int64_t aujourdhui, bool en,
                                          std::span<const Membre> membres, bool ordonnances) {
  SectionFiche section;
  if (ordonnances) {
    section.titre = en ? "Prescriptions on file:" : "Ordonnances enregistrées :";
  } else {
    section.titre = en ? "Papers on file:" : "Papiers enregistrés :";
  }
  std::vector<Papier> papiers;
  KAVELO_LIRE(papiers, lister_papiers(base, std::nullopt));
  for (const Papier& p : papiers) {
    if (ordonnances && p.genre != "ordonnance") continue;
    std::string l = "- " + p.intitule + " (" + prenom_de(membres, p.membre_id) + ")";
    if (p.expire_le) {
      l += (en ? ", valid until " : ", valable jusqu'au ") + *p.expire_le + " (" +
           echeance_relative(aujourdhui, en, *p.expire_le) + ")";
    }
    if (!ordonnances && !est_blanc(p.notes)) {
      l += (en ? "; notes: " : " ; notes : ") + texte_resserre(p.notes);
    }
    section.lignes.push_back(l + ".");
  }
  return section;
}

struct TacheFiche {
  std::string scenario;
  std::string texte;
  bool faite = false;
};

}  // namespace

Resultat<SectionFiche> section_ordonnances(Base& base, std::int64_t aujourdhui, bool anglais,
                                           std::span<const Membre> membres) {
  return section_de_papiers(base, aujourdhui, anglais, membres, true);
}

Resultat<SectionFiche> section_papiers(Base& base, std::int64_t aujourdhui, bool anglais,
                                       std::span<const Membre> membres) {
  return section_de_papiers(base, aujourdhui, anglais, membres, false);
}

Resultat<SectionFiche> section_check_lists(Base& base, Territoire territoire, bool anglais,
                                           std::span<const Habitation> lieux) {
  const bool en = anglais;
  SectionFiche section;
  section.titre = en ? "Preparedness checklists:" : "Check-lists de préparation :";
  // Every place's tasks and scenarios in one read each, in the order a read
  // per place gives them.
  std::map<std::int64_t, std::vector<TacheFiche>> taches_par_lieu;
  {
    auto requete = base.preparer(
        "SELECT habitation_id, scenario, texte, fait_le IS NOT NULL FROM taches "
        "ORDER BY habitation_id, id");
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
      TacheFiche t;
      KAVELO_LIRE(t.scenario, r.texte_utf8(1));
      KAVELO_LIRE(t.texte, r.texte_utf8(2));
      t.faite = r.entier(3) != 0;
      taches_par_lieu[r.entier(0)].push_back(std::move(t));
      return {};
    }));
  }
  std::map<std::int64_t, std::vector<std::string>> scenarios_par_lieu;
  {
    auto requete = base.preparer(
        "SELECT habitation_id, scenario FROM habitation_scenarios "
        "ORDER BY habitation_id, scenario");
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
      scenarios_par_lieu[r.entier(0)].push_back(r.texte(1));
      return {};
    }));
  }
  const std::vector<TacheFiche> aucune_tache;
  const std::vector<std::string> aucun_scenario;
  for (const Habitation& h : lieux) {
    if (!h.id) continue;
    const auto t = taches_par_lieu.find(*h.id);
    const std::vector<TacheFiche>& taches = t == taches_par_lieu.end() ? aucune_tache : t->second;
    const auto sc = scenarios_par_lieu.find(*h.id);
    const std::vector<std::string>& scenarios =
        sc == scenarios_par_lieu.end() ? aucun_scenario : sc->second;
    for (const std::string& cle : scenarios) {
      std::size_t n = 0, faites = 0;
      std::vector<std::string> a_faire;
      for (const TacheFiche& t : taches) {
        if (t.scenario != cle) continue;
        ++n;
        if (t.faite) {
          ++faites;
        } else if (a_faire.size() < kTachesAFaireMax) {
          a_faire.push_back(t.texte);
        }
      }
      const std::string titre(libelle_scenario(territoire, cle, cle));
      std::string l =
          "- « " + h.nom + " », " + titre +
          (en ? ": " + std::to_string(faites) + " of " + std::to_string(n) + " tasks done"
              : " : " + std::to_string(faites) + " tâches faites sur " + std::to_string(n));
      if (!a_faire.empty())
        l += (en ? "; to do: " : " ; à faire : ") + joindre_textes(a_faire, " ; ");
      section.lignes.push_back(l + ".");
    }
  }
  return section;
}

Resultat<SectionFiche> section_carnet(Base& base, const ContexteFiche& contexte) {
  const bool en = contexte.anglais;
  SectionFiche section;
  section.titre = en ? "Logbook, latest entries:" : "Carnet de bord, entrées les plus récentes :";
  std::vector<EntreeCarnet> entrees;
  KAVELO_LIRE(entrees, lister_entrees_carnet(base, FiltreCarnet{}));
  if (entrees.size() > kEntreesCarnetMax) entrees.resize(kEntreesCarnetMax);
  for (const EntreeCarnet& e : entrees) {
    std::string l = "- " + e.le.value_or("") + " UTC (" + e.categorie;
    if (const std::string_view auteur = rogner_blancs(e.auteur); !auteur.empty()) {
      l += ", " + std::string(auteur);
    }
    section.lignes.push_back(l + ")" + std::string(sep_libelle(en)) + texte_resserre(e.texte));
  }
  return section;
}

}  // namespace kavelo::moteur::fiche_foyer
