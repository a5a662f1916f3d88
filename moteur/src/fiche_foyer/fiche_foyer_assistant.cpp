/*
 * Answers a question with a sheet of the household's own data, shaped as a passage. What does not
 * depend on the question is read once by lire_donnees_fiche and kept under a key of state and day;
 * donnees_fiche returns that copy or reads afresh. fiche_foyer_assistant then analyses the
 * question, writes the heading, adds the sections its subjects call for and has assembler_fiche
 * fit them into the budget. Any read that fails ends the call with its error.
 */
#include "fiche_foyer/fiche_foyer_assistant.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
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
#include "objets/genres_objets.hpp"
#include "cartes/elements_carte.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "stocks/articles_stock.hpp"
#include "territoire/territoire_foyer.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

// Reads the first four characters: "2025-03-14" goes 2, 20, 202, 2025. A shorter text or a
// character that is not a digit gives 0. The cast matters because isdigit is undefined for a
// negative char, such as a byte of an accented letter.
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

// What the sheet reads whatever the question: the same for the same
// committed state, day (the caller's and SQLite's) and plugged catalogue, so
// kept between questions; the sheet itself is still built for each question.
struct CleDonneesFiche {
  std::uint64_t version = 0;
  std::int64_t aujourdhui = 0;
  std::int64_t jour_horloge = 0;
  // Compared by address: plugging in another catalogue object changes the key even on the same day
  // and version.
  const CatalogueGenres* genres = nullptr;
  // The defaulted comparison covers every field, so a field added to the key counts without
  // further work.
  bool operator==(const CleDonneesFiche&) const = default;
};
// Shared read-only between questions once built. When nothing has been entered, only the lists are
// read: the rest keeps its defaults and `objets_lus` stays null.
struct DonneesFiche {
  std::vector<Membre> membres;
  std::vector<Habitation> lieux;
  std::vector<ArticleStock> stocks;
  std::vector<ElementCarte> elements;
  Territoire territoire = Territoire::France;
  TerritoireFoyer territoire_foyer;
  std::vector<std::string> scenarios;  // of the main place
  std::optional<OperationEnCours> operation;
  std::string autonomie;  // the autonomy line
  LecturesStocksFiche stocks_lus;  // what the supplies and power sections read
  std::shared_ptr<const ObjetsLusFiche> objets_lus;  // what the objects' section reads
};

ContexteFiche contexte_fiche(Territoire territoire, std::int64_t aujourdhui) {
  ContexteFiche c;
  c.territoire = territoire;
  // Every territory but France is written in English. lire_donnees_fiche repeats this test for the
  // autonomy line, which has to come out in the same language as the rest.
  c.anglais = territoire != Territoire::France;
  c.aujourdhui = aujourdhui;
  c.annee = annee_de(date_depuis_jours(aujourdhui));
  return c;
}

DerniereLecture<CleDonneesFiche, DonneesFiche>& donnees_fiche_gardees() {
  static DerniereLecture<CleDonneesFiche, DonneesFiche> garde;
  return garde;
}

// With no version to tell one state from another there is no key, and the data is then read again
// for each question.
std::optional<CleDonneesFiche> cle_donnees_fiche(Base& base, std::int64_t aujourdhui) {
  if (const auto version = EtatFoyer::epoque_lue(base))
    return CleDonneesFiche{*version, aujourdhui, aujourdhui_en_jours(), catalogue_genres_branche()};
  return std::nullopt;
}

// One of those reads kept apart under the same key: it stands on the tables
// it reads itself, so a save of another (a member's note) leaves it
// standing. One kept result per call site.
template <class Valeur, class Lire>
Resultat<std::shared_ptr<const Valeur>> part_donnees_fiche(Base& base, std::int64_t aujourdhui, Lire&& lire) {
  // Each lambda has its own type, so each call makes its own instance of this template and its own
  // static. That keeps the supplies and the resources apart although both are vectors of
  // ArticleStock.
  static DerniereLecture<CleDonneesFiche, Valeur> garde;
  const std::optional<CleDonneesFiche> cle = cle_donnees_fiche(base, aujourdhui);
  // The test dereferences `cle`, so it may only be run when there is a key. It compares the day
  // again so that a read that runs past midnight can be told from one made on the key's day.
  return reprendre_ou_lire_a_part(garde, cle, std::forward<Lire>(lire),
                                  [&] { return aujourdhui_en_jours() == cle->jour_horloge; });
}

Resultat<DonneesFiche> lire_donnees_fiche(Base& base, std::int64_t aujourdhui) {
  DonneesFiche d;
  KAVELO_LIRE(d.membres, lister_membres(base));
  {
    std::shared_ptr<const std::vector<Habitation>> lieux;
    KAVELO_LIRE(lieux, part_donnees_fiche<std::vector<Habitation>>(
                           base, aujourdhui, [&] { return lister_habitations(base); }));
    // Copied because the kept list is const and shared, while DonneesFiche owns its lists.
    d.lieux = *lieux;
  }
  {
    std::shared_ptr<const std::vector<ArticleStock>> stocks;
    KAVELO_LIRE(stocks, part_donnees_fiche<std::vector<ArticleStock>>(
                            base, aujourdhui, [&] { return lister_articles_stock(base); }));
    d.stocks = *stocks;
  }
  KAVELO_LIRE(d.elements, lister_elements_carte(base));
  // The same four lists are tested in fiche_foyer_assistant, which returns before it uses anything
  // left unread here, `objets_lus` above all. A list added to one test has to be added to the
  // other.
  if (d.membres.empty() && d.lieux.empty() && d.stocks.empty() && d.elements.empty()) return d;
  KAVELO_LIRE(d.territoire, territoire_du_foyer(base));
  KAVELO_LIRE(d.territoire_foyer, charger_territoire_foyer(base));
  const Habitation* principal = lieu_principal(d.lieux);
  // Scenarios are looked up by id, so a main place without one has none. `principal` points into
  // `d.lieux` and is not stored; the caller finds it again in the list it holds.
  if (principal != nullptr && principal->id)
    KAVELO_LIRE(d.scenarios, scenarios_habitation(base, *principal->id));
  KAVELO_LIRE(d.operation, lire_operation_en_cours(base));
  {
    std::shared_ptr<const std::vector<ArticleStock>> ressources;
    KAVELO_LIRE(ressources, part_donnees_fiche<std::vector<ArticleStock>>(
                                base, aujourdhui, [&] { return evaluer_besoins_foyer(base); }));
    d.stocks_lus.ressources = *ressources;
  }
  KAVELO_LIRE(d.stocks_lus.echeances, echeances_fiche(base, aujourdhui));
  KAVELO_LIRE(d.objets_lus, lire_objets_fiche(base, contexte_fiche(d.territoire, aujourdhui), d.membres));
  // The same bags as the objects' section reads.
  d.stocks_lus.piles = piles_du_foyer_lues(*d.objets_lus);
  // Comes last because it needs the territory, the members and the resources read above.
  KAVELO_LIRE(d.autonomie, ligne_autonomie_fiche(d.territoire, d.territoire != Territoire::France,
                                                 d.membres, d.stocks_lus.ressources, aujourdhui));
  return d;
}

// The key is taken before the reads and its day tested again after them: data read from 23:59 to
// 00:01 answers this question but is not kept for the next.
Resultat<std::shared_ptr<const DonneesFiche>> donnees_fiche(Base& base, std::int64_t aujourdhui) {
  const std::optional<CleDonneesFiche> cle = cle_donnees_fiche(base, aujourdhui);
  if (cle) {
    if (auto gardees = donnees_fiche_gardees().chercher(*cle)) return gardees;
  }
  DonneesFiche lues;
  KAVELO_LIRE(lues, lire_donnees_fiche(base, aujourdhui));
  // Kept only when read on the very day of the key.
  if (cle && aujourdhui_en_jours() == cle->jour_horloge)
    return donnees_fiche_gardees().garder(*cle, std::move(lues));
  return std::make_shared<const DonneesFiche>(std::move(lues));
}

}  // namespace

Resultat<std::optional<FicheFoyer>> fiche_foyer_assistant(Base& base, std::string_view question,
                                                          std::size_t budget,
                                                          std::int64_t aujourdhui) {
  std::shared_ptr<const DonneesFiche> donnees;
  KAVELO_LIRE(donnees, donnees_fiche(base, aujourdhui));
  // These references, and `principal` further down, point into `*donnees`. The local shared
  // pointer keeps that data alive to the end of the call, even if another read takes its place in
  // the store meanwhile.
  const std::vector<Membre>& membres = donnees->membres;
  const std::vector<Habitation>& lieux = donnees->lieux;
  const std::vector<ArticleStock>& stocks = donnees->stocks;
  if (membres.empty() && lieux.empty() && stocks.empty() && donnees->elements.empty()) {
    // An empty optional is a success that means there is nothing to tell, distinct from an error.
    return std::optional<FicheFoyer>();
  }

  const ContexteFiche contexte = contexte_fiche(donnees->territoire, aujourdhui);
  const std::string date = date_depuis_jours(aujourdhui);
  const bool en = contexte.anglais;

  const SujetsQuestion sujets = analyser_question(question);
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  const Habitation* principal = lieu_principal(lieux);

  std::vector<std::string> entete;
  entete.push_back(en ? "Sheet written by Kavelo on " + date + " from the data the user entered."
                      : "Fiche établie par Kavelo le " + date +
                            " d'après les données saisies par l'utilisateur.");
  entete.push_back(ligne_territoire_fiche(donnees->territoire_foyer));
  lignes_membres_fiche(contexte, membres, sujets.sujet_sante, entete);
  if (principal != nullptr) {
    // The last argument keeps the street address out of the heading, which names the commune only.
    entete.push_back(ligne_lieu_fiche(contexte.territoire, en, *principal, catalogue->expositions,
                                      donnees->scenarios, false));
  }
  if (auto autres = ligne_autres_lieux(en, lieux, principal)) entete.push_back(std::move(*autres));
  if (donnees->operation) entete.push_back(ligne_situation_fiche(en, *donnees->operation));
  entete.push_back(donnees->autonomie);

  // Computed first: whether the question found a thing decides the places.
  SectionFiche objets = section_objets_designes(*donnees->objets_lus, membres, stocks, lieux,
                                                principal, question, sujets.sujet_rangement);

  std::vector<SectionFiche> sections;
  // Reused from one section to the next: each branch assigns it anew before moving it again. The
  // order of the branches is the order in the sheet, and so the order in which sections draw on
  // the budget.
  SectionFiche s;
  if (sujets.sujet_sante) {
    KAVELO_LIRE(s, section_ordonnances(base, aujourdhui, en, membres));
    sections.push_back(std::move(s));
  }
  if (const auto categories = categories_stock_demandees(sujets); !categories.empty()) {
    s = section_stocks(donnees->stocks_lus, aujourdhui, en, categories, sujets.sujet_stock);
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_sacs) {
    KAVELO_LIRE(s, section_sacs(base, en, membres));
    sections.push_back(std::move(s));
  }
  // `sujet_lieux` brings the places in any case; `sujet_ou` does so only when the objects' section
  // found nothing.
  if (sujets.sujet_lieux || (sujets.sujet_ou && !objets.trouve)) {
    KAVELO_LIRE(s, section_lieux(base, contexte.territoire, en, lieux, principal));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_contacts) {
    KAVELO_LIRE(s, section_plan_familial(base, en));
    sections.push_back(std::move(s));
  }
  if (sujets.sujet_energie) {
    s = section_energie(donnees->stocks_lus, aujourdhui, en, lieux);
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
  // Computed early but placed last, so when it has lines assembler_fiche gives it the whole of
  // what the others left. Without lines it is dropped there.
  sections.push_back(std::move(objets));

  FicheFoyer fiche;
  fiche.passage.id = -1;
  fiche.passage.document_id = "foyer";
  fiche.passage.titre =
      en ? "Your household, data entered in Kavelo" : "Votre foyer, données saisies dans Kavelo";
  fiche.passage.langue = en ? "en" : "fr";
  fiche.passage.repere = (en ? "sheet of " : "fiche du ") + date;
  fiche.passage.texte = assembler_fiche(entete, sections, budget, en);
  // Worked out from the members, not from the assembled text: it stays true even when the budget
  // cut the line that held the weight.
  fiche.poids = sujets.sujet_sante && std::ranges::any_of(membres, [](const Membre& m) {
                  return m.poids_kg && *m.poids_kg > 0;
                });
  return std::optional<FicheFoyer>(std::move(fiche));
}

}  // namespace kavelo::moteur::fiche_foyer
