// The household commands on the reference household, each sent through the
// dispatcher as the page sends it, answer written. Each read is measured
// twice: asked again on an unchanged household, where the engine may give
// back its last answer, and "apres_sauvegarde", each call preceded by an
// untimed save of a member's note, changed from one save to the next (the
// member is written back as it was once measured), which drops every kept
// answer that read it: what a household meets each time it saves and looks again. Goals
// (p99, on the second figure): a screen 20 ms, a listing of objects 50 ms,
// any other command 5 ms; exports only report their time. Saves write a record back as it was read, so the
// household stays the same from one run to the next. The other household
// commands, which need a record made or a change undone around each call,
// are in reference_ecritures.cpp.
//
// With KAVELO_BANC_REPONSES set to a folder, each read's answer is written
// there once, before any save runs: two builds' folders compare byte for
// byte.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "chiffrement/sha256.hpp"
#include "foyer_reference.hpp"
#include "mesure.hpp"
#include "noyau/etats.hpp"
#include "reference_ecritures.hpp"

namespace {

using kavelo::Json;
using kavelo::bench::programme_reference;
using kavelo::bench::reperes_reference;

enum class Genre { Ecran, Liste, Autre, Export };

struct Cas {
  std::string nom;  // the benchmark's name
  std::string commande;
  Json corps;
  Genre genre;
};

const std::vector<Cas>& lectures() {
  const auto& r = reperes_reference();
  const Json lieu = {{"habitationId", r.lieu_principal}};
  static const std::vector<Cas> cas = {
      {"etat_general", "etat_general", Json::object(), Genre::Ecran},
      {"besoins_foyer", "besoins_foyer", {{"jours", 3}}, Genre::Ecran},
      {"autonomie", "autonomie", Json::object(), Genre::Ecran},
      {"liste_de_courses", "liste_de_courses", {{"jours", 3}}, Genre::Ecran},
      {"plan_entretien", "plan_entretien", lieu, Genre::Ecran},
      {"stocks", "stocks", Json::object(), Genre::Ecran},
      {"analyser_habitation", "analyser_habitation", lieu, Genre::Ecran},
      {"bilan_equipement", "bilan_equipement", Json::object(), Genre::Ecran},
      {"objets_designes",
       "objets_designes",
       {{"texte", "Où sont les lampes frontales de secours ?"}},
       Genre::Ecran},
      {"plans_crise", "plans_crise", lieu, Genre::Ecran},
      {"inventaire_lieu", "inventaire_lieu", lieu, Genre::Ecran},
      {"peremptions_lieux", "peremptions_lieux", {{"jours", 30}}, Genre::Ecran},
      {"alertes_sites", "alertes_sites", Json::object(), Genre::Ecran},
      {"preparer_reactions",
       "preparer_reactions",
       {{"habitationId", r.lieu_principal},
        {"scenario", "inondation"},
        {"depart", "rester"},
        {"situation", "Eau qui monte"}},
       Genre::Ecran},
      {"objets_tous_lieux",
       "objets",
       {{"habitationId", nullptr}, {"retires", false}},
       Genre::Liste},
      {"objets_un_lieu",
       "objets",
       {{"habitationId", r.lieu_principal}, {"retires", false}},
       Genre::Liste},
      {"etat_verrou", "etat_verrou", Json::object(), Genre::Autre},
      {"membres", "membres", Json::object(), Genre::Autre},
      {"sac", "sac", {{"membreId", r.membre}}, Genre::Autre},
      {"sacs_du_foyer", "sacs_du_foyer", Json::object(), Genre::Autre},
      {"lire_parametres", "lire_parametres", Json::object(), Genre::Autre},
      {"lire_territoire", "lire_territoire", Json::object(), Genre::Autre},
      {"habitations", "habitations", Json::object(), Genre::Autre},
      {"check_list", "check_list", lieu, Genre::Autre},
      {"operation", "operation", lieu, Genre::Autre},
      {"plan_crise",
       "plan_crise",
       {{"habitationId", r.lieu_principal}, {"scenario", "inondation"}},
       Genre::Autre},
      {"reflexes",
       "reflexes",
       {{"habitationId", r.lieu_principal}, {"scenario", "inondation"}},
       Genre::Autre},
      {"plan_familial", "plan_familial", Json::object(), Genre::Autre},
      {"besoins_particuliers", "besoins_particuliers", Json::object(), Genre::Autre},
      {"peremptions", "peremptions", {{"jours", 30}}, Genre::Autre},
      {"cave", "cave", {{"vides", false}}, Genre::Autre},
      {"ressources", "ressources", Json::object(), Genre::Autre},
      {"rotation_medicaments", "rotation_medicaments", Json::object(), Genre::Autre},
      {"objectifs_objets", "objectifs_objets", lieu, Genre::Autre},
      {"objectifs_manquants", "objectifs_manquants", Json::object(), Genre::Autre},
      {"reglages_objets", "reglages_objets", Json::object(), Genre::Autre},
      {"acces_objet", "acces_objet", {{"objetId", r.objet}}, Genre::Autre},
      {"entretiens_faits", "entretiens_faits", lieu, Genre::Autre},
      {"entrees_carnet", "entrees_carnet", {{"filtre", Json::object()}}, Genre::Autre},
      {"entrees_carnet_recherche",
       "entrees_carnet",
       {{"filtre", {{"recherche", "rivière"}}}},
       Genre::Autre},
      {"evenements_carnet", "evenements_carnet", Json::object(), Genre::Autre},
      {"historique", "historique", {{"table", "membres"}, {"id", r.membre}}, Genre::Autre},
      {"journal", "journal", {{"filtre", Json::object()}}, Genre::Autre},
      {"etat_notifications", "etat_notifications", Json::object(), Genre::Autre},
      {"etat_sauvegarde", "etat_sauvegarde", Json::object(), Genre::Autre},
      {"auteur_journal", "auteur_journal", Json::object(), Genre::Autre},
      {"verifier_journal", "verifier_journal", Json::object(), Genre::Autre},
      {"avatars", "avatars", Json::object(), Genre::Autre},
      {"liste_conseillee_sac",
       "liste_conseillee_sac",
       {{"membreId", r.membre}, {"leger", false}},
       Genre::Autre},
      {"papiers", "papiers", {{"membreId", r.membre}}, Genre::Autre},
      {"bilan_armes", "bilan_armes", Json::object(), Genre::Autre},
      {"catalogue_calculateurs", "catalogue_calculateurs", Json::object(), Genre::Autre},
      {"ressources_site", "ressources_site", lieu, Genre::Autre},
      {"ressources_simulation",
       "ressources_simulation",
       {{"lieu", "domicile"}, {"refugeId", nullptr}, {"jours", 3}},
       Genre::Autre},
      {"catalogue_potager_us", "catalogue_potager_us", Json::object(), Genre::Autre},
      {"fiche_plantes_toxiques", "fiche_plantes_toxiques", Json::object(), Genre::Autre},
      {"elements_carte", "elements_carte", Json::object(), Genre::Autre},
      {"catalogue_preparation", "catalogue_preparation", Json::object(), Genre::Autre},
      {"notes_fiches", "notes_fiches", {{"document", "plan-familial"}}, Genre::Autre},
      {"premiers_secours", "premiers_secours", Json::object(), Genre::Autre},
      {"catalogue_plan_familial", "catalogue_plan_familial", Json::object(), Genre::Autre},
      {"departement", "departement", Json::object(), Genre::Autre},
      {"loi_objets_tranchants", "loi_objets_tranchants", Json::object(), Genre::Autre},
      {"journal_notifications", "journal_notifications", {{"limite", 80}}, Genre::Autre},
      {"rappels_notifications", "rappels_notifications", Json::object(), Genre::Autre},
      {"exporter_carnet", "exporter_carnet", {{"filtre", Json::object()}}, Genre::Export},
      {"exporter_inventaire_csv", "exporter_inventaire_csv", Json::object(), Genre::Export},
      {"exporter_inventaire_assurance",
       "exporter_inventaire_assurance",
       {{"nom", "inventaire"},
        {"lignes", {{"Objet", "Pièce", "Valeur"}, {"Radio", "Cuisine", "40"}}},
        {"separateur", ";"}},
       Genre::Export},
  };
  return cas;
}

// The first record with this id and this field anywhere in an answer.
const Json* trouver(const Json& j, std::int64_t id, const char* champ) {
  if (j.is_object() && j.contains(champ) && j.value("id", Json()) == Json(id)) return &j;
  if (j.is_structured()) {
    for (const auto& e : j) {
      if (const Json* t = trouver(e, id, champ)) return t;
    }
  }
  return nullptr;
}

// A save writes back a record read from its listing.
struct Sauvegarde {
  std::string nom;
  std::string lecture;
  Json corps_lecture;
  std::int64_t id;
  const char* champ;  // a field only that kind of record has
  std::string commande;
  const char* cle;  // the argument the record goes in
};

const std::vector<Sauvegarde>& sauvegardes() {
  const auto& r = reperes_reference();
  static const std::vector<Sauvegarde> s = {
      {"enregistrer_membre", "membres", Json::object(), r.membre, "prenom", "enregistrer_membre",
       "membre"},
      {"enregistrer_objet",
       "objets",
       {{"habitationId", r.lieu_principal}, {"retires", false}},
       r.objet,
       "genre",
       "enregistrer_objet",
       "objet"},
      {"enregistrer_objet_contenant_profond",
       "objets",
       {{"habitationId", r.lieu_principal}, {"retires", false}},
       r.au_plus_profond,
       "genre",
       "enregistrer_objet",
       "objet"},
      {"enregistrer_habitation", "habitations", Json::object(), r.lieu_secondaire, "role",
       "enregistrer_habitation", "habitation"},
      {"enregistrer_article_stock", "stocks", Json::object(), r.article, "categorie",
       "enregistrer_article_stock", "article"},
      {"enregistrer_entree_carnet",
       "entrees_carnet",
       {{"filtre", Json::object()}},
       r.entree_carnet,
       "texte",
       "enregistrer_entree_carnet",
       "entree"},
  };
  return s;
}

// Saves that set a value: the same call again and again leaves the
// household as after the first; pairs that undo each other run one after
// the other, each as many times.
const std::vector<Cas>& reglages() {
  const auto& r = reperes_reference();
  static const std::vector<Cas> cas = {
      {"marquer_sac_verifie", "marquer_sac_verifie", {{"membreId", r.membre}}, Genre::Autre},
      {"definir_porteur",
       "definir_porteur",
       {{"membreId", 6}, {"porteurId", 4}},
       Genre::Autre},
      {"definir_volume_sac",
       "definir_volume_sac",
       {{"membreId", r.membre}, {"litres", 30}, {"leger", false}},
       Genre::Autre},
      {"activer_scenario",
       "activer_scenario",
       {{"habitationId", r.lieu_principal}, {"scenario", "inondation"}},
       Genre::Autre},
      {"noter_fiche",
       "noter_fiche",
       {{"document", "plan-familial"}, {"numero", 1}, {"texte", "Point de rendez-vous : la mairie."}},
       Genre::Autre},
      {"consommer", "consommer", {{"id", r.article}, {"quantite", 0.01}}, Genre::Autre},
      {"remettre", "remettre", {{"id", r.article}, {"quantite", 0.01}}, Genre::Autre},
  };
  return cas;
}

// Writes the answer into the comparison folder, when one is asked.
void garder_reponse(const std::string& nom, const kavelo::app::Reponse& r) {
  const char* dossier = std::getenv("KAVELO_BANC_REPONSES");
  if (dossier == nullptr) return;
  std::filesystem::create_directories(dossier);
  std::ofstream f(std::filesystem::path(dossier) / (nom + ".json"), std::ios::binary);
  f << (r.succes ? "" : "REJET ") << std::get<std::string>(r.contenu);
}

bool garder_toutes_les_reponses() {
  if (std::getenv("KAVELO_BANC_REPONSES") == nullptr) return true;
  auto& programme = programme_reference();
  if (!programme.pret()) return false;
  for (const Cas& c : lectures()) {
    if (c.genre != Genre::Export) garder_reponse(c.nom, programme.appeler(c.commande, c.corps));
  }
  return true;
}

// The small save that precedes each call measured after a save: a member's
// note, one save changed, the next as the listing gives it; `remettre` writes
// the member back as it was. Another member than the reference one, whose
// history a read lists: each save adds to the saved member's history.
struct SauvegardePrealable {
  std::function<bool()> sauver;
  std::function<bool()> remettre;
};

SauvegardePrealable sauvegarde_prealable() {
  auto& programme = programme_reference();
  const auto lu = programme.appeler("membres", Json::object());
  const Json liste = lu.succes ? Json::parse(std::get<std::string>(lu.contenu)) : Json();
  const Json* fiche = trouver(liste, reperes_reference().membre + 1, "prenom");
  if (fiche == nullptr) return {};
  Json autre = *fiche;
  autre["notes"] = fiche->value("notes", "") + " (vu)";
  const Json corps = {{"membre", *fiche}};
  const auto remettre = [&programme, corps] {
    return programme.appeler("enregistrer_membre", corps).succes;
  };
  return {[&programme, corps, change = Json{{"membre", autre}}, tour = std::make_shared<bool>(false)] {
            *tour = !*tour;
            return programme.appeler("enregistrer_membre", *tour ? change : corps).succes;
          },
          remettre};
}

double objectif_ms(Genre genre) { return genre == Genre::Ecran ? 20 : genre == Genre::Liste ? 50 : 5; }

void mesurer_lecture(benchmark::State& etat, const Cas& c, bool apres_sauvegarde) {
  static const bool gardees = garder_toutes_les_reponses();
  auto& programme = programme_reference();
  if (!gardees || !programme.pret()) return etat.SkipWithError("foyer de référence non créé");
  std::string refus;
  const auto appel = [&] {
    const auto r = programme.appeler(c.commande, c.corps);
    if (!r.succes) refus = std::get<std::string>(r.contenu);
    return r.succes;
  };
  if (apres_sauvegarde) {
    const auto prealable = sauvegarde_prealable();
    if (!prealable.sauver) return etat.SkipWithError("fiche du membre introuvable");
    kavelo::bench::mesurer_apres(etat, prealable.sauver, appel);
    if (!prealable.remettre()) return etat.SkipWithError("membre non remis");
  } else {
    kavelo::bench::mesurer(etat, appel);
  }
  if (!refus.empty()) std::fprintf(stderr, "%s : %s\n", c.nom.c_str(), refus.c_str());
  if (apres_sauvegarde) etat.counters["objectif_ms"] = objectif_ms(c.genre);
}

void mesurer_sauvegarde(benchmark::State& etat, const Sauvegarde& s) {
  auto& programme = programme_reference();
  if (!programme.pret()) return etat.SkipWithError("foyer de référence non créé");
  const auto lu = programme.appeler(s.lecture, s.corps_lecture);
  const Json liste = lu.succes ? Json::parse(std::get<std::string>(lu.contenu)) : Json();
  const Json* fiche = trouver(liste, s.id, s.champ);
  if (fiche == nullptr) return etat.SkipWithError("fiche introuvable");
  const Json corps = {{s.cle, *fiche}};
  std::string refus;
  kavelo::bench::mesurer(etat, [&] {
    const auto r = programme.appeler(s.commande, corps);
    if (!r.succes) refus = std::get<std::string>(r.contenu);
    return r.succes;
  });
  if (!refus.empty()) std::fprintf(stderr, "%s : %s\n", s.nom.c_str(), refus.c_str());
  etat.counters["objectif_ms"] = 5;
}

// The floor under the journal check after a save, in the same run and on
// one connection: every row of the journal read with the fields the check
// hashes (its pages read and decrypted again, the save before each call
// having emptied the page cache as it does for the check), then the same
// bytes hashed with SHA-256 from memory, row by row, with nothing else.
void mesurer_journal_brut(benchmark::State& etat) {
  auto& programme = programme_reference();
  if (!programme.pret()) return etat.SkipWithError("foyer de référence non créé");
  const auto prealable = sauvegarde_prealable();
  if (!prealable.sauver) return etat.SkipWithError("fiche du membre introuvable");
  auto& foyer = kavelo::app::etat<kavelo::moteur::EtatFoyer>();
  constexpr int kColonnes = 11;
  std::vector<std::string> lignes;
  double octets = 0;
  const auto lire = [&](bool garder) {
    return foyer.lire([&](kavelo::moteur::Base& b) -> bool {
      auto q = b.preparer(
          "SELECT id, rang, le_ms, appareil, auteur_nom, sujet, sujet_uid, action, avant, apres, "
          "empreinte FROM journal");
      if (!q) return false;
      octets = 0;
      return static_cast<bool>(
          q->pour_chaque_ligne([&](const kavelo::moteur::Requete& r) -> kavelo::Resultat<void> {
            std::string ligne;
            for (int c = 0; c < kColonnes; ++c) {
              const std::string_view v = r.vue(c);
              octets += static_cast<double>(v.size());
              if (garder) ligne.append(v);
            }
            if (garder) lignes.push_back(std::move(ligne));
            return {};
          }));
    });
  };
  kavelo::bench::mesurer_apres(etat, prealable.sauver, [&] { return lire(false); });
  if (!prealable.remettre()) return etat.SkipWithError("membre non remis");
  if (!lire(true) || lignes.empty()) return etat.SkipWithError("lecture du journal");
  // One context started again for each row, as the check hashes them.
  kavelo::moteur::Sha256 sha;
  double meilleur = 0;
  for (int tour = 0; tour < 5; ++tour) {
    const auto debut = std::chrono::steady_clock::now();
    for (const std::string& l : lignes) {
      sha.recommencer();
      sha.ajouter(l);
      auto condense = sha.finir();
      benchmark::DoNotOptimize(condense);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    meilleur = tour == 0 ? ms : std::min(meilleur, ms);
  }
  const auto n = static_cast<double>(lignes.size());
  etat.counters["lignes"] = n;
  etat.counters["mo"] = octets / 1e6;
  etat.counters["sha256_seul_ms"] = meilleur;
  etat.counters["sha256_ns_par_ligne"] = meilleur * 1e6 / n;
}

// With KAVELO_BANC_COMMANDES set to a file, the commands measured here are
// written there, one a line, for the check that every household command is.
void noter_commandes(const std::vector<std::string>& commandes) {
  const char* fichier = std::getenv("KAVELO_BANC_COMMANDES");
  if (fichier == nullptr) return;
  std::ofstream f(fichier);
  for (const std::string& c : commandes) f << c << '\n';
}

const bool enregistres = [] {
  for (const Cas& c : lectures()) {
    const int tours = c.genre == Genre::Autre ? 300 : 60;
    benchmark::RegisterBenchmark(("Reference/" + c.nom).c_str(),
                                 [&c](benchmark::State& e) { mesurer_lecture(e, c, false); })
        ->Iterations(tours)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    if (c.genre == Genre::Export) continue;
    benchmark::RegisterBenchmark(("Reference/" + c.nom + "/apres_sauvegarde").c_str(),
                                 [&c](benchmark::State& e) { mesurer_lecture(e, c, true); })
        ->Iterations(c.genre == Genre::Autre ? 200 : 60)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("Reference/verifier_journal/cout_brut", mesurer_journal_brut)
      ->Iterations(30)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (const Cas& c : reglages()) {
    benchmark::RegisterBenchmark(("Reference/" + c.nom).c_str(),
                                 [&c](benchmark::State& e) {
                                   mesurer_lecture(e, c, false);
                                   e.counters["objectif_ms"] = 5;
                                 })
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  for (const Sauvegarde& s : sauvegardes()) {
    benchmark::RegisterBenchmark(("Reference/" + s.nom).c_str(),
                                 [&s](benchmark::State& e) { mesurer_sauvegarde(e, s); })
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  std::vector<std::string> commandes = kavelo::bench::enregistrer_ecritures_reference();
  for (const Cas& c : lectures()) commandes.push_back(c.commande);
  for (const Cas& c : reglages()) commandes.push_back(c.commande);
  for (const Sauvegarde& s : sauvegardes()) commandes.push_back(s.commande);
  noter_commandes(commandes);
  return true;
}();

}  // namespace
