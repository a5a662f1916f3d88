#include "fiche_foyer/fiche_foyer_assistant.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "calendrier/territoire.hpp"
#include "fiche_foyer/assemblage_fiche.hpp"
#include "fiche_foyer/entete_fiche.hpp"
#include "fiche_foyer/objets_designes.hpp"
#include "fiche_foyer/sections_lieux.hpp"
#include "fiche_foyer/sections_papiers.hpp"
#include "fiche_foyer/sections_stocks.hpp"
#include "fiche_foyer/sujets_question.hpp"
#include "lieux/liste_habitations.hpp"
#include "lieux/operation.hpp"
#include "lieux/taches.hpp"
#include "membres/membres.hpp"
#include "cartes/elements_carte.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "stocks/articles_stock.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

std::int64_t annee_de(std::string_view date) {
  if (date.size() < 4) return 0;
  std::int64_t annee = 0;
  for (const char c : date.substr(0, 4)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    annee = annee * 10 + (c - '0');
  }
  return annee;
}

// The first place of role "principal", else the first place.
const Habitation* lieu_principal(std::span<const Habitation> lieux) {
  const auto p = std::ranges::find(lieux, std::string_view("principal"), &Habitation::role);
  if (p != lieux.end()) return &*p;
  return lieux.empty() ? nullptr : &lieux.front();
}

}  // namespace

Resultat<std::optional<FicheFoyer>> fiche_foyer_assistant(Base& base, std::string_view question,
                                                          std::size_t budget,
                                                          std::int64_t aujourdhui) {
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres(base));
  std::vector<Habitation> lieux;
  KAVELO_LIRE(lieux, lister_habitations(base));
  std::vector<ArticleStock> stocks;
  KAVELO_LIRE(stocks, lister_articles_stock(base));
  std::vector<ElementCarte> elements;
  KAVELO_LIRE(elements, lister_elements_carte(base));
  if (membres.empty() && lieux.empty() && stocks.empty() && elements.empty()) {
    return std::optional<FicheFoyer>();
  }

  ContexteFiche contexte;
  KAVELO_LIRE(contexte.territoire, territoire_du_foyer(base));
  contexte.anglais = contexte.territoire != Territoire::France;
  contexte.aujourdhui = aujourdhui;
  const std::string date = date_depuis_jours(aujourdhui);
  contexte.annee = annee_de(date);
  const bool en = contexte.anglais;

  const SujetsQuestion sujets = analyser_question(question);
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  const Habitation* principal = lieu_principal(lieux);

  std::vector<std::string> entete;
  entete.push_back(en ? "Sheet written by Kavelo on " + date + " from the data the user entered."
                      : "Fiche établie par Kavelo le " + date +
                            " d'après les données saisies par l'utilisateur.");
  TerritoireFoyer territoire;
  KAVELO_LIRE(territoire, charger_territoire_foyer(base));
  entete.push_back(ligne_territoire_fiche(territoire));
  lignes_membres_fiche(contexte, membres, sujets.sujet_sante, entete);
  if (principal != nullptr) {
    std::vector<std::string> scenarios;
    if (principal->id) KAVELO_LIRE(scenarios, scenarios_habitation(base, *principal->id));
    entete.push_back(ligne_lieu_fiche(contexte.territoire, en, *principal, catalogue->expositions,
                                      scenarios, false));
  }
  if (auto autres = ligne_autres_lieux(en, lieux, principal)) entete.push_back(std::move(*autres));
  std::optional<OperationEnCours> operation;
  KAVELO_LIRE(operation, lire_operation_en_cours(base));
  if (operation) entete.push_back(ligne_situation_fiche(en, *operation));
  std::vector<ArticleStock> ressources;
  KAVELO_LIRE(ressources, evaluer_besoins_foyer(base));
  std::string autonomie;
  KAVELO_LIRE(autonomie,
              ligne_autonomie_fiche(contexte.territoire, en, membres, ressources, aujourdhui));
  entete.push_back(std::move(autonomie));

  // Computed first: whether the question found a thing decides the places.
  SectionFiche objets;
  KAVELO_LIRE(objets, section_objets_designes(base, contexte, membres, stocks, lieux, principal,
                                              question, sujets.sujet_rangement));

  std::vector<SectionFiche> sections;
  SectionFiche s;
  if (sujets.sujet_sante) {
    KAVELO_LIRE(s, section_ordonnances(base, aujourdhui, en, membres));
    sections.push_back(std::move(s));
  }
  if (const auto categories = categories_stock_demandees(sujets); !categories.empty()) {
    KAVELO_LIRE(s, section_stocks(base, aujourdhui, en, categories, sujets.sujet_stock));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_sacs) {
    KAVELO_LIRE(s, section_sacs(base, en, membres));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_lieux || (sujets.sujet_ou && !objets.trouve)) {
    KAVELO_LIRE(s, section_lieux(base, contexte.territoire, en, lieux, principal));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_contacts) {
    KAVELO_LIRE(s, section_plan_familial(base, en));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_energie) {
    KAVELO_LIRE(s, section_energie(base, aujourdhui, en, lieux));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_preparation) {
    KAVELO_LIRE(s, section_check_lists(base, contexte.territoire, en, lieux));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_papiers) {
    KAVELO_LIRE(s, section_papiers(base, aujourdhui, en, membres));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_carnet) {
    KAVELO_LIRE(s, section_carnet(base, contexte));
    sections.push_back(std::move(s));
  }
  sections.push_back(std::move(objets));

  FicheFoyer fiche;
  fiche.passage.id = -1;
  fiche.passage.document_id = "foyer";
  fiche.passage.titre =
      en ? "Your household, data entered in Kavelo" : "Votre foyer, données saisies dans Kavelo";
  fiche.passage.langue = en ? "en" : "fr";
  fiche.passage.repere = (en ? "sheet of " : "fiche du ") + date;
  fiche.passage.texte = assembler_fiche(entete, sections, budget, en);
  fiche.poids = sujets.sujet_sante && std::ranges::any_of(membres, [](const Membre& m) {
                  return m.poids_kg && *m.poids_kg > 0;
                });
  return std::optional<FicheFoyer>(std::move(fiche));
}

}  // namespace kavelo::moteur::fiche_foyer
