#include "foyer_reference.hpp"

#include <cstdio>
#include <future>
#include <optional>
#include <vector>

#include "appel_commande.hpp"
#include "application_essai.hpp"
#include "canal_prive/canal_prive.hpp"
#include "partage/etat_partage.hpp"
#include "partage/liste_transferts.hpp"
#include "base/etat_foyer.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/valeurs_genres.hpp"
#include "preparation/commandes_tableau.hpp"
#include "synchro/journal.hpp"

namespace kavelo::bench {
namespace {

namespace fs = std::filesystem;
using moteur::Base;

constexpr int kMembres = 10;
constexpr int kArticlesSac = 25;
constexpr int kLieux = 5;
constexpr int kPiecesLogement = 12;
constexpr int kPiecesDependance = 2;
constexpr int kObjets = 10'000;
constexpr int kChaines = 125;  // 8 objects each, one inside the other
constexpr int kNiveaux = 8;
constexpr int kObjectifs = 500;
constexpr int kArticlesStock = 1'000;
constexpr int kUtilisationsStock = 40'000;
constexpr int kUtilisationsObjets = 10'000;
constexpr int kEntreesCarnet = 2'000;

constexpr const char* kUsages[kPiecesLogement] = {"cuisine", "sejour",        "chambre", "chambre",
                                                  "chambre", "salle-de-bain", "wc",      "entree",
                                                  "bureau",  "cellier",       "cave",    "grenier"};

// Four scenarios per place, with the keys of their questions and the common
// ones: 20 crisis plans in all.
struct ScenarioPlan {
  const char* scenario;
  std::vector<const char*> cles;
};
const std::vector<ScenarioPlan>& scenarios() {
  static const std::vector<ScenarioPlan> s = {
      {"inondation", {"refuge", "kit-etage", "vigilance", "cours-eau", "transport", "porteurs"}},
      {"tempete", {"solide", "baies", "exterieur", "transport", "personnes"}},
      {"chaleur", {"frais", "fragiles", "registre", "medicaments", "delai"}},
      {"coupure", {"seuil", "piece", "energie", "voisins", "accueil"}},
  };
  return s;
}

std::string pieces_json(int lieu) {
  Json pieces = Json::array();
  for (int p = 0; p < kPiecesLogement + kPiecesDependance; ++p) {
    const bool dependance = p >= kPiecesLogement;
    Json piece = {{"niveau", dependance ? 0
                                        : (p < 2     ? 0
                                           : p < 8   ? 1
                                           : p == 10 ? -1
                                                     : 2)},
                  {"usage", dependance ? "garage" : kUsages[p]},
                  {"uid", "l" + std::to_string(lieu) + "p" + std::to_string(p)},
                  {"equipements", p % 3 == 0 ? Json::array({"detecteur-fumee"}) : Json::array()}};
    if (dependance) {
      piece["structure"] = "s1";
      piece["dependance"] = true;
    }
    pieces.push_back(std::move(piece));
  }
  return pieces.dump();
}

// A date `jours` days from today, as SQLite writes it.
std::string decalage(int jours) {
  return (jours >= 0 ? "+" : "") + std::to_string(jours) + " days";
}

// A day of the last two years, a fifth of them in the last 30 days.
std::string jour_passe(int n) {
  return decalage(n % 5 == 0 ? -(n % 30) : -(30 + n % 700));
}

// Seals the change journal's new rows every few hundred rows written, as the
// application's writes seal their own rows as they go, rather than holding
// tens of thousands for the end of the writing transaction. The rows and
// their seals are the same either way.
class Scellement {
 public:
  Resultat<void> apres_ligne(Base& b) {
    if (++lignes_ % 500 != 0) return {};
    return moteur::sceller_journal(b);
  }

 private:
  int lignes_ = 0;
};

Resultat<void> remplir_membres(Base& b) {
  KAVELO_ESSAYER(b.executer("DELETE FROM membres"));
  struct Membre {
    const char* categorie;
    int naissance;
    const char* traitements;
  };
  const Membre membres[kMembres] = {{"adulte", 1952, "Levothyrox 75"},
                                    {"adulte", 1961, ""},
                                    {"adulte", 1979, "Ventoline"},
                                    {"adulte", 1982, ""},
                                    {"adulte", 2006, ""},
                                    {"enfant", 2014, ""},
                                    {"enfant", 2018, ""},
                                    {"bebe", 2025, ""},
                                    {"animal", 2019, ""},
                                    {"animal", 2021, ""}};
  auto membre = b.preparer(
      "INSERT INTO membres (id, prenom, categorie, annee_naissance, poids_kg, traitements, "
      "porte_par) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  auto article = b.preparer(
      "INSERT INTO sac_articles (membre_id, nom, quantite, poids_g, peremption, present, "
      "ajoute_le) "
      "VALUES (?1, ?2, ?3, ?4, date('now', ?5), ?6, date('now', '-200 days'))");
  if (!membre) return echec(std::move(membre.error()));
  if (!article) return echec(std::move(article.error()));
  for (int m = 1; m <= kMembres; ++m) {
    const Membre& d = membres[m - 1];
    membre->reinitialiser();
    KAVELO_ESSAYER(membre->lier(1, std::int64_t{m})
                       .lier(2, "Membre " + std::to_string(m))
                       .lier(3, d.categorie)
                       .lier(4, std::int64_t{d.naissance})
                       .lier(5, 10.0 + 6 * m)
                       .lier(6, d.traitements)
                       .lier(7, m == 8 ? std::optional<std::int64_t>(3) : std::nullopt)
                       .executer());
    for (int a = 0; a < kArticlesSac; ++a) {
      article->reinitialiser();
      KAVELO_ESSAYER(article->lier(1, std::int64_t{m})
                         .lier(2, "Article " + std::to_string(a))
                         .lier(3, 1.0 + a % 3)
                         .lier(4, 50.0 * (a % 7 + 1))
                         .lier(5, decalage(a % 4 == 0 ? a * 20 - 100 : 900))
                         .lier(6, std::int64_t{a % 5 != 0})
                         .executer());
    }
  }
  return {};
}

Resultat<void> remplir_lieux(Base& b) {
  auto lieu = b.preparer(
      "INSERT INTO habitations (id, nom, role, commune, code_postal, logement, pieces, structures) "
      "VALUES (?1, ?2, ?3, 'Brive-la-Gaillarde', '19100', ?4, ?5, ?6)");
  auto scenario =
      b.preparer("INSERT INTO habitation_scenarios (habitation_id, scenario) VALUES (?1, ?2)");
  auto plan = b.preparer(
      "INSERT INTO plans_crise (habitation_id, scenario, abri, deplacement, notes) "
      "VALUES (?1, ?2, 'Étage, chambre côté rue', 'À pied', 'Couper le gaz avant de partir')");
  auto reponse = b.preparer(
      "INSERT INTO plans_crise_reponses (habitation_id, scenario, cle, reponse) VALUES (?1, ?2, "
      "?3, ?4)");
  if (!lieu || !scenario || !plan || !reponse) return echec(Erreur("préparation des lieux"));
  const char* roles[kLieux] = {"principal", "secondaire", "repli", "secondaire", "repli"};
  for (int n = 1; n <= kLieux; ++n) {
    lieu->reinitialiser();
    KAVELO_ESSAYER(lieu->lier(1, std::int64_t{n})
                       .lier(2, "Lieu " + std::to_string(n))
                       .lier(3, roles[n - 1])
                       .lier(4, n == 3 ? "appartement" : "maison")
                       .lier(5, pieces_json(n))
                       .lier(6, R"([["s1","dependance","garage",1,false,"deux-pentes"]])")
                       .executer());
    for (const ScenarioPlan& s : scenarios()) {
      scenario->reinitialiser();
      KAVELO_ESSAYER(scenario->lier(1, std::int64_t{n}).lier(2, s.scenario).executer());
      plan->reinitialiser();
      KAVELO_ESSAYER(plan->lier(1, std::int64_t{n}).lier(2, s.scenario).executer());
      for (const char* cle : s.cles) {
        reponse->reinitialiser();
        KAVELO_ESSAYER(reponse->lier(1, std::int64_t{n})
                           .lier(2, s.scenario)
                           .lier(3, cle)
                           .lier(4, std::string("Réponse du foyer : ") + cle)
                           .executer());
      }
    }
  }
  return {};
}

// Objects spread over the places and their rooms; the first tenth stand in
// chains of containers 8 deep. Every object with an upkeep gesture has its
// last one done in the past year.
Resultat<void> remplir_objets(Base& b, Scellement& lot) {
  const auto valeurs = moteur::objets::valeurs_genres();
  auto objet = b.preparer(
      "INSERT INTO objets (id, habitation_id, piece_uid, genre, format, nom, quantite, rangement, "
      "range_dans, "
      "peremption, acquis_le, garantie_mois, entretien_mois, entretien_le, ajoute_le) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, date('now', ?10), date('now', ?11), ?12, ?13, "
      "date('now', ?14), date('now', ?11))");
  auto entretien = b.preparer(
      "INSERT INTO entretiens_faits (habitation_id, objet_id, geste, le, note) "
      "VALUES (?1, ?2, ?3, date('now', ?4), 'Fait')");
  if (!objet) return echec(std::move(objet.error()));
  if (!entretien) return echec(std::move(entretien.error()));
  for (int o = 0; o < kObjets; ++o) {
    const std::int64_t id = o + 1;
    const int chaine = o / kNiveaux;
    const bool en_chaine = chaine < kChaines;
    const int n = (en_chaine ? chaine : o) % kLieux + 1;
    const int piece = en_chaine ? chaine % (kPiecesLogement + kPiecesDependance) : o / kLieux % 14;
    std::string genre, format, rangement, range_dans;
    const moteur::objets::ValeursGenre* v = nullptr;
    if (en_chaine) {
      const int niveau = o % kNiveaux;
      genre = niveau < kNiveaux - 1 ? "caisse-rangement" : "piles";
      if (niveau < kNiveaux - 1)
        rangement = "c" + std::to_string(chaine) + "-" + std::to_string(niveau);
      if (niveau > 0) range_dans = "c" + std::to_string(chaine) + "-" + std::to_string(niveau - 1);
    } else {
      v = &valeurs[static_cast<std::size_t>(o) % valeurs.size()];
      genre = v->genre;
      if (!v->formats.empty())
        format = v->formats[static_cast<std::size_t>(o) % v->formats.size()].cle;
    }
    const bool entretenu = v != nullptr && !v->entretien.empty() && o % 3 == 0;
    const auto si = [](bool oui, std::string valeur) {
      return oui ? std::optional(valeur) : std::nullopt;
    };
    objet->reinitialiser();
    KAVELO_ESSAYER(objet->lier(1, id)
                       .lier(2, std::int64_t{n})
                       .lier(3, "l" + std::to_string(n) + "p" + std::to_string(piece))
                       .lier(4, genre)
                       .lier(5, format)
                       .lier(6, o % 4 == 0 ? "Objet " + std::to_string(o) : std::string())
                       .lier(7, 1.0 + o % 3)
                       .lier(8, rangement)
                       .lier(9, range_dans)
                       .lier(10, si(o % 7 == 0, decalage(o % 400 - 100)))
                       .lier(11, decalage(-(o % 900)))
                       .lier(12, o % 5 == 0 ? std::optional<std::int64_t>(24) : std::nullopt)
                       .lier(13, entretenu ? std::optional<std::int64_t>(v->entretien.front().mois)
                                           : std::nullopt)
                       .lier(14, si(entretenu, decalage(-(o % 365))))
                       .executer());
    if (entretenu) {
      entretien->reinitialiser();
      KAVELO_ESSAYER(entretien->lier(1, std::int64_t{n})
                         .lier(2, id)
                         .lier(3, std::string(v->entretien.front().geste))
                         .lier(4, decalage(-(o % 365)))
                         .executer());
    }
    KAVELO_ESSAYER(lot.apres_ligne(b));
  }
  auto objectif = b.preparer(
      "INSERT OR IGNORE INTO objets_objectifs (habitation_id, genre, format, quantite) VALUES (?1, "
      "?2, ?3, ?4)");
  if (!objectif) return echec(std::move(objectif.error()));
  for (int i = 0; i < kObjectifs; ++i) {
    const auto& v = valeurs[static_cast<std::size_t>(i) % valeurs.size()];
    objectif->reinitialiser();
    KAVELO_ESSAYER(
        objectif->lier(1, std::int64_t{i % kLieux + 1})
            .lier(2, v.genre)
            .lier(3, v.formats.empty() ? std::string() : std::string(v.formats.front().cle))
            .lier(4, 2.0 + i % 40)
            .executer());
  }
  auto usage = b.preparer(
      "INSERT INTO objets_consommations (habitation_id, genre, format, le, quantite) "
      "VALUES (?1, ?2, ?3, date('now', ?4), 1)");
  if (!usage) return echec(std::move(usage.error()));
  for (int c = 0; c < kUtilisationsObjets; ++c) {
    const auto& v = valeurs[static_cast<std::size_t>(c * 7) % valeurs.size()];
    usage->reinitialiser();
    KAVELO_ESSAYER(
        usage->lier(1, std::int64_t{c % kLieux + 1})
            .lier(2, v.genre)
            .lier(3, v.formats.empty() ? std::string() : std::string(v.formats.front().cle))
            .lier(4, jour_passe(c))
            .executer());
    KAVELO_ESSAYER(lot.apres_ligne(b));
  }
  return {};
}

Resultat<void> remplir_stock(Base& b, Scellement& lot) {
  struct Categorie {
    const char* nom;
    const char* unite;
    std::optional<double> litres, kcal;
  };
  const Categorie categories[] = {{"eau", "L", 1.0, std::nullopt},
                                  {"nourriture", "u", std::nullopt, 450.0},
                                  {"nourriture", "kg", std::nullopt, 3500.0},
                                  {"medicaments", "boîte", std::nullopt, std::nullopt},
                                  {"hygiene", "u", std::nullopt, std::nullopt},
                                  {"energie", "u", std::nullopt, std::nullopt},
                                  {"outillage", "u", std::nullopt, std::nullopt},
                                  {"autre", "u", std::nullopt, std::nullopt}};
  constexpr std::size_t kCategories = std::size(categories);
  auto article = b.preparer(
      "INSERT INTO stock_articles (id, categorie, nom, quantite, unite, emplacement, peremption, "
      "litres_par_unite, kcal_par_unite, ajoute_le) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, date('now', ?7), ?8, ?9, date('now', '-400 days'))");
  if (!article) return echec(std::move(article.error()));
  for (int s = 1; s <= kArticlesStock; ++s) {
    const Categorie& c = categories[static_cast<std::size_t>(s) % kCategories];
    const bool perissable =
        std::string_view(c.nom) != "outillage" && std::string_view(c.nom) != "autre";
    article->reinitialiser();
    KAVELO_ESSAYER(article->lier(1, std::int64_t{s})
                       .lier(2, c.nom)
                       .lier(3, std::string(c.nom) + " " + std::to_string(s))
                       .lier(4, 2.0 + s % 12)
                       .lier(5, c.unite)
                       .lier(6, "Cellier, étagère " + std::to_string(s % 9))
                       .lier(7, perissable ? std::optional(decalage(s % 720 - 60)) : std::nullopt)
                       .lier(8, c.litres)
                       .lier(9, c.kcal)
                       .executer());
  }
  auto usage = b.preparer(
      "INSERT INTO consommations (article_id, le, quantite) VALUES (?1, date('now', ?2), ?3)");
  if (!usage) return echec(std::move(usage.error()));
  for (int c = 0; c < kUtilisationsStock; ++c) {
    usage->reinitialiser();
    KAVELO_ESSAYER(usage->lier(1, std::int64_t{c % kArticlesStock + 1})
                       .lier(2, jour_passe(c / 3))
                       .lier(3, c % 4 == 0 ? 0.5 : 1.0)
                       .executer());
    KAVELO_ESSAYER(lot.apres_ligne(b));
  }
  return {};
}

Resultat<void> remplir_carnet(Base& b, Scellement& lot) {
  const char* categories[] = {"evenement", "decision", "sante", "ressources", "radio", "meteo"};
  auto entree = b.preparer(
      "INSERT INTO carnet_de_bord (le, categorie, texte, auteur, evenement_scenario, "
      "evenement_debut) "
      "VALUES (datetime('now', ?1), ?2, ?3, 'Membre 3', ?4, ?5)");
  if (!entree) return echec(std::move(entree.error()));
  for (int e = 0; e < kEntreesCarnet; ++e) {
    const bool evenement = e % 40 == 0;
    entree->reinitialiser();
    KAVELO_ESSAYER(
        entree->lier(1, "-" + std::to_string((kEntreesCarnet - e) * 8) + " hours")
            .lier(2, categories[e % std::size(categories)])
            .lier(3, "Entrée " + std::to_string(e) +
                         " : niveau de la rivière relevé, réserves vérifiées.")
            .lier(4, evenement ? std::optional<std::string>("inondation") : std::nullopt)
            .lier(5, evenement ? std::optional<std::string>("2025-11-0" + std::to_string(e % 9 + 1))
                               : std::nullopt)
            .executer());
    KAVELO_ESSAYER(lot.apres_ligne(b));
  }
  return {};
}

Resultat<void> remplir(Base& b, Scellement lot) {
  KAVELO_ESSAYER(remplir_membres(b));
  KAVELO_ESSAYER(remplir_lieux(b));
  KAVELO_ESSAYER(remplir_objets(b, lot));
  KAVELO_ESSAYER(remplir_stock(b, lot));
  return remplir_carnet(b, lot);
}

// The program on `dossier`'s root, set up as at start; empty on failure.
std::unique_ptr<app::test::Application> demarrer(
    std::shared_ptr<kavelo::test::DossierTemporaire> dossier) {
  // What the program plugs in before its first command: the object
  // catalogue and the home screen's sources.
  moteur::objets::brancher_catalogue_objets();
  app::brancher_sources_etat_general();
  auto application = std::make_unique<app::test::Application>(std::move(dossier));
  auto pret = app::preparer_demarrage(application->coquille, application->chemins());
  if (!pret) {
    std::fprintf(stderr, "foyer de référence : %s\n", pret.error().texte().c_str());
    return nullptr;
  }
  return application;
}

// The reference root, written at the first call and stopped in order; empty
// when it could not be written.
const kavelo::test::DossierTemporaire* racine_reference() {
  static const std::shared_ptr<kavelo::test::DossierTemporaire> racine = [] {
    auto dossier = std::make_shared<kavelo::test::DossierTemporaire>();
    auto application = demarrer(dossier);
    if (!application) return std::shared_ptr<kavelo::test::DossierTemporaire>();
    if (auto ecrit =
            app::etat<moteur::EtatFoyer>().ecrire([](Base& b) { return remplir(b, Scellement()); });
        !ecrit) {
      std::fprintf(stderr, "foyer de référence : %s\n", ecrit.error().texte().c_str());
      return std::shared_ptr<kavelo::test::DossierTemporaire>();
    }
    // Every place's check-lists and review seeded, as after a first use:
    // the views then find them up to date.
    bool semes = application->appeler("etat_general", Json::object()).succes;
    for (int n = 1; n <= kLieux; ++n) {
      semes = semes && application->appeler("analyser_habitation", {{"habitationId", n}}).succes;
      semes = semes && application->appeler("check_list", {{"habitationId", n}}).succes;
    }
    if (!semes) {
      std::fprintf(stderr, "foyer de référence : les listes des lieux n'ont pas été semées\n");
      return std::shared_ptr<kavelo::test::DossierTemporaire>();
    }
    return dossier;
  }();
  return racine.get();
}

}  // namespace

Resultat<void> remplir_foyer_reference(Base& b) {
  return remplir(b, Scellement());
}

const ReperesReference& reperes_reference() {
  static const ReperesReference r = [] {
    ReperesReference r;
    r.lieu_principal = 1;
    r.membre = 1;
    // Object ids follow their rank; chain 0 stands in place 1, its last
    // object inside the deepest container.
    r.au_plus_profond = kNiveaux;
    r.objet = kChaines * kNiveaux + 1;  // the first loose object, in place 1
    r.article = 1;
    r.entree_carnet = 1;
    return r;
  }();
  return r;
}

bool copier_racine_reference(const fs::path& racine) {
  const auto* modele = racine_reference();
  if (modele == nullptr) return false;
  std::error_code ec;
  fs::copy(modele->chemin(), racine,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "foyer de référence : copie : %s\n", ec.message().c_str());
  return !ec;
}

ProgrammeReference::ProgrammeReference()
    : dossier_(std::make_shared<kavelo::test::DossierTemporaire>()) {
  if (!copier_racine_reference(dossier_->chemin())) return;
  application_ = demarrer(dossier_);
  pret_ = application_ != nullptr;
}

ProgrammeReference::~ProgrammeReference() = default;

app::Reponse ProgrammeReference::appeler(std::string nom, Json corps) {
  return application_->appeler(std::move(nom), std::move(corps));
}

app::Reponse ProgrammeReference::envoyer(std::string nom, app::CorpsRequete corps,
                                         std::vector<std::pair<std::string, std::string>> entetes) {
  return kavelo::bench::aiguiller_et_attendre(std::move(nom), std::move(corps), std::move(entetes));
}

plateforme::Coquille& ProgrammeReference::coquille() {
  return application_->coquille;
}

ProgrammeReference& programme_reference() {
  static ProgrammeReference programme;
  return programme;
}

bool copier_racine_reference_avec_partage(const fs::path& racine) {
  if (!programme_reference().pret() || !copier_racine_reference(racine)) return false;
  const app::Chemins chemins{racine, racine / "donnees"};
  const auto fichier_canal = moteur::canal_prive::chemin_canal_prive(chemins.donnees);
  moteur::canal_prive::EtatCanalPrive canal(fichier_canal, std::nullopt);
  auto tire = moteur::canal_prive::tirer_canal_prive("Renards", "long-slow", false);
  if (!tire || !moteur::canal_prive::enregistrer_canal_prive(canal, *tire)) return false;
  auto partage = app::construire_etat_partage(chemins.racine, chemins.donnees);
  for (std::uint32_t i = 0; i < 1000; ++i) {
    moteur::partage::Transfert t;
    t.id = std::to_string(1000000 + i) + "-9f3c00aa11bb22cc";
    t.source = 42 + i % 7;
    t.indicatif = "F4ABC";
    t.genre = "fichier";
    t.offre = "9f3c00aa11bb22cc";
    t.nom = "carte-" + std::to_string(i) + ".bin";
    t.octets = 50'000 + i;
    t.sha256 = std::string(64, 'e');
    t.fait = t.octets;
    t.etat = moteur::partage::EtatTransfert::Termine;
    t.le_ms = 1'700'000'000'000 + i;
    partage->transferts.push_back(std::move(t));
  }
  if (!app::enregistrer_transferts(*partage)) return false;
  return moteur::canal_prive::lire_lien_canal(fichier_canal).has_value() &&
         app::construire_etat_partage(chemins.racine, chemins.donnees)->transferts.size() == 1000;
}

}  // namespace kavelo::bench
