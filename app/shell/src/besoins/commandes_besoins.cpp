#include "besoins/commandes_besoins.hpp"

#include "besoins/articles_objets.hpp"
#include "besoins/besoins_foyer.hpp"
#include "besoins/catalogue_calculateurs.hpp"
#include "besoins/liste_de_courses.hpp"
#include "besoins/ressources_foyer.hpp"
#include "besoins/sacs_et_renouvellement.hpp"
#include "besoins/simulation.hpp"
#include "besoins/solaire.hpp"
#include "calendrier/dates.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "entretien/plan_entretien.hpp"
#include "inventaire_objets/consommations.hpp"
#include "inventaire_objets/ressources_site.hpp"
#include "membres/membres.hpp"
#include "sacs/etat_sac.hpp"
#include "stocks/autonomie.hpp"
#include "territoire/tables_territoire.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::app {

using moteur::Base;
using moteur::EtatFoyer;

namespace {

// What both needs commands read under the household lock.
struct DonneesBesoins {
  moteur::Territoire territoire = moteur::Territoire::France;
  std::vector<moteur::Membre> membres;
  std::vector<moteur::ArticleStock> articles;
};

Resultat<DonneesBesoins> lire_foyer(Base& b) {
  DonneesBesoins f;
  KAVELO_LIRE(f.territoire, moteur::territoire_du_foyer(b));
  KAVELO_LIRE(f.membres, moteur::lister_membres(b));
  KAVELO_LIRE(f.articles, moteur::evaluer_besoins_foyer(b));
  return f;
}

}  // namespace

void besoins_foyer(RequetePage requete, EtatFoyer& foyer) {
  auto jours = lire_argument_strict<double>(requete, "jours");
  if (!jours) return rejeter(requete, jours.error());
  auto besoins = foyer.lire([&](Base& b) -> Resultat<Json> {
    DonneesBesoins f;
    KAVELO_LIRE(f, lire_foyer(b));
    auto calcul = moteur::calculer_besoins_membres(f.territoire, f.membres, f.articles, *jours,
                                                   moteur::aujourdhui_en_jours());
    if (!calcul) return echec(std::move(calcul.error()));
    return moteur::ecrire_besoins_foyer(*calcul);
  });
  repondre(requete, besoins);
}

void liste_de_courses(RequetePage requete, EtatFoyer& foyer) {
  auto jours = lire_argument_strict<double>(requete, "jours");
  if (!jours) return rejeter(requete, jours.error());
  auto liste = foyer.lire([&](Base& b) {
    return moteur::ecrire_liste_de_courses_du_foyer(b, *jours, moteur::aujourdhui_en_jours());
  });
  if (!liste) return rejeter(requete, liste.error());
  requete.canal.succes_json(**liste);
}

void autonomie(RequetePage requete, EtatFoyer& foyer) {
  static const moteur::BesoinsFoyerReels besoins;
  repondre(requete, foyer.lire([](Base& b) {
    return moteur::calculer_autonomie(b, besoins, moteur::aujourdhui_en_jours());
  }));
}

void ressources(RequetePage requete, EtatFoyer& foyer) {
  auto lu = foyer.lire([](Base& b) {
    return moteur::ecrire_ressources_au_rythme_du_foyer(b, moteur::aujourdhui_en_jours());
  });
  if (!lu) return rejeter(requete, lu.error());
  requete.canal.succes_json(**lu);
}

namespace {

// The place's upkeep plan as the site counts read it, from the place and
// objects they have read.
Resultat<std::vector<moteur::objets::ElementPlanSite>> plan_du_site(
    Base& b, const moteur::Habitation& lieu, std::span<const moteur::objets::Objet> objets,
    std::int64_t aujourdhui) {
  std::vector<moteur::EntretienPrevu> plan;
  KAVELO_LIRE(plan, moteur::plan_entretien_du_lieu(b, lieu, objets, aujourdhui));
  std::vector<moteur::objets::ElementPlanSite> elements;
  elements.reserve(plan.size());
  for (auto& e : plan) {
    elements.push_back({e.objet_id, std::move(e.geste), e.jours, std::move(e.prochain_le)});
  }
  return elements;
}

}  // namespace

void ressources_site(RequetePage requete, EtatFoyer& foyer) {
  auto habitation = lire_argument_strict<std::int64_t>(requete, "habitationId");
  if (!habitation) return rejeter(requete, habitation.error());
  static const moteur::BesoinsFoyerReels besoins;
  // Kept for the program's life: what the engine keeps between calls names
  // these sources by their address.
  static const moteur::objets::SourcesSite sources{
      besoins,
      [](const std::vector<moteur::objets::Objet>& objets, const moteur::Habitation& lieu,
         moteur::Territoire territoire) {
        return moteur::articles_des_objets(objets, lieu, territoire);
      },
      plan_du_site,
      [](Base& b, std::span<const moteur::ArticleStock> stock, const moteur::Habitation& lieu,
         std::span<const moteur::objets::Objet> objets) {
        return moteur::evaluer_besoins_foyer(b, stock, lieu, objets);
      }};
  auto site = foyer.lire([&](Base& b) {
    return moteur::objets::ecrire_ressources_site(b, *habitation, sources,
                                                  moteur::aujourdhui_en_jours());
  });
  if (!site) return rejeter(requete, site.error());
  requete.canal.succes_json(**site);
}

// The region is told only in the United States: the recorded state, trimmed
// and compared by code whatever its letter case, as the table writes it.
void catalogue_calculateurs(RequetePage requete, EtatFoyer& foyer) {
  struct Lu {
    moteur::Territoire territoire = moteur::Territoire::France;
    std::optional<std::string> etat;
  };
  auto lu = foyer.lire([](Base& b) -> Resultat<Lu> {
    Lu l;
    KAVELO_LIRE(l.territoire, moteur::territoire_du_foyer(b));
    if (l.territoire != moteur::Territoire::EtatsUnis) return l;
    moteur::EtatEtComte etat;
    KAVELO_LIRE(etat, moteur::lire_etat_et_comte(b));
    l.etat = std::move(etat.etat);
    return l;
  });
  if (!lu) return rejeter(requete, lu.error());
  std::optional<std::string> region;
  if (lu->etat) {
    if (const auto e = moteur::trouver_etat_americain(*lu->etat)) region = std::string(e->code);
  }
  repondre(requete, moteur::ecrire_catalogue_calculateurs(lu->territoire, region));
}

void dimensionner_solaire(RequetePage requete, EtatFoyer& foyer) {
  auto demande = lire_argument_strict<moteur::DemandeSolaire>(requete, "demande");
  if (!demande) return rejeter(requete, demande.error());
  // Only the territory is read: the sizing runs outside the lock.
  auto territoire = foyer.lire([](Base& b) { return moteur::territoire_du_foyer(b); });
  if (!territoire) return rejeter(requete, territoire.error());
  repondre(requete, moteur::dimensionner_solaire(*demande, *territoire));
}

void sacs_du_foyer(RequetePage requete, EtatFoyer& foyer) {
  repondre_texte_json(requete, foyer.lire([](Base& b) -> Resultat<std::string> {
    std::vector<moteur::EtatSac> sacs;
    KAVELO_LIRE(sacs, moteur::sacs_des_membres(b));
    return moteur::ecrire_sacs_json(sacs);
  }));
}

void ressources_simulation(RequetePage requete, EtatFoyer& foyer) {
  auto lieu = lire_argument_strict<std::string>(requete, "lieu");
  if (!lieu) return rejeter(requete, lieu.error());
  auto refuge = lire_argument_strict_optionnel<std::int64_t>(requete, "refugeId");
  if (!refuge) return rejeter(requete, refuge.error());
  auto jours = lire_argument_strict<double>(requete, "jours");
  if (!jours) return rejeter(requete, jours.error());
  auto simulation = foyer.lire([&](Base& b) {
    return moteur::ecrire_simulation_ressources(b, *lieu, *refuge, *jours,
                                                moteur::aujourdhui_en_jours());
  });
  if (!simulation) return rejeter(requete, simulation.error());
  requete.canal.succes_json(**simulation);
}

}  // namespace kavelo::app
