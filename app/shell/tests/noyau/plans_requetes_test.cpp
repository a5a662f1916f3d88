// The queries behind the screens and the heaviest saves use their indexes:
// every statement those commands run on a populated household is planned
// with EXPLAIN QUERY PLAN, and a full scan of a large table is a failure
// unless the command needs the whole table.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "application_essai.hpp"
#include "base/etat_foyer.hpp"
#include "motif.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::Application;

// The tables that grow with a household's life.
const std::set<std::string> kGrandesTables = {"objets",         "consommations",   "objets_consommations",
                                              "stock_articles", "journal",         "carnet_de_bord",
                                              "entretiens_faits"};

// Every statement prepared on any connection of the process while recording.
struct Releve {
  std::mutex mutex;
  bool actif = false;
  std::set<std::string> requetes;
};
Releve& releve() {
  static Releve r;
  return r;
}

int tracer(unsigned, void*, void* stmt, void*) {
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
  if (sql == nullptr) return 0;
  Releve& r = releve();
  std::lock_guard verrou(r.mutex);
  if (r.actif) r.requetes.insert(sql);
  return 0;
}

int brancher_trace(sqlite3* base, const char**, const void*) {
  sqlite3_trace_v2(base, SQLITE_TRACE_STMT, tracer, nullptr);
  return SQLITE_OK;
}

// Table name by the name the statement gives it (itself or an alias).
std::map<std::string, std::string> noms_des_tables(const std::string& sql) {
  std::map<std::string, std::string> noms;
  // An alias is never a keyword: the last column of a select list would
  // otherwise take the FROM that follows it, and its table go unseen.
  static const kavelo::test::Motif kSource(
      R"(\b(?:FROM|JOIN|,)\s+([A-Za-z_]\w*)(?:\s+(?:AS\s+)?(?!(?:FROM|WHERE|JOIN|LEFT|INNER|CROSS|ON|GROUP|ORDER|LIMIT|USING|NATURAL|UNION|EXCEPT|INTERSECT|WINDOW|HAVING|SET|INDEXED|NOT|AS)\b)([A-Za-z_]\w*))?)",
      kavelo::test::Casse::ignoree);
  static const std::set<std::string> kMotsCles = {"where", "join", "left", "inner", "cross", "on",
                                                  "group", "order", "limit", "using", "natural", "union",
                                                  "except", "intersect", "window", "having", "set", "indexed",
                                                  "not", "as"};
  for (const auto& source : kSource.toutes(sql)) {
    const std::string table = source[1];
    noms[table] = table;
    std::string alias = source[2];
    for (char& c : alias) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!alias.empty() && !kMotsCles.contains(alias)) noms[source[2]] = table;
  }
  return noms;
}

// The large tables a statement reads whole, by its plan.
std::set<std::string> tables_parcourues(Base& base, const std::string& sql) {
  std::set<std::string> parcourues;
  auto plan = base.preparer("EXPLAIN QUERY PLAN " + sql);
  if (!plan) return parcourues;  // a statement of a temporary table, or a pragma
  const auto noms = noms_des_tables(sql);
  static const kavelo::test::Motif kScan(R"(^SCAN (\w+))");
  // The plan's rows: id, parent, unused, detail.
  while (true) {
    auto ligne = plan->pas();
    if (!ligne || !*ligne) break;
    const std::string detail = plan->texte(3);
    const auto scan = kScan.groupes_dans(detail);
    if (!scan) continue;
    const auto nom = noms.find((*scan)[1]);
    const std::string table = nom == noms.end() ? (*scan)[1] : nom->second;
    if (kGrandesTables.contains(table)) parcourues.insert(table);
  }
  return parcourues;
}

Resultat<void> remplir(Base& b) {
  const std::string pieces =
      R"([{"niveau":0,"usage":"cuisine","uid":"p1","equipements":["detecteur-fumee"]},)"
      R"({"niveau":1,"usage":"chambre","uid":"p2","equipements":[]}])";
  for (int l = 1; l <= 5; ++l) {
    auto lieu = b.preparer("INSERT INTO habitations (id, nom, role, commune, pieces) VALUES (?1, ?2, ?3, 'Brive', ?4)");
    if (!lieu) return echec(std::move(lieu.error()));
    KAVELO_ESSAYER(lieu->lier(1, std::int64_t{l})
                       .lier(2, "Lieu " + std::to_string(l))
                       .lier(3, l == 1 ? "principal" : "secondaire")
                       .lier(4, pieces)
                       .executer());
    for (const char* s : {"inondation", "tempete"}) {
      KAVELO_ESSAYER(b.executer("INSERT INTO habitation_scenarios (habitation_id, scenario) VALUES (" +
                                std::to_string(l) + ", '" + s + "')"));
      KAVELO_ESSAYER(b.executer("INSERT INTO plans_crise (habitation_id, scenario, abri) VALUES (" +
                                std::to_string(l) + ", '" + s + "', 'Étage')"));
    }
  }
  const char* genres[] = {"lampe-frontale", "radio", "bouteille-eau", "conserve", "trousse-secours", "piles"};
  for (int o = 1; o <= 600; ++o) {
    KAVELO_ESSAYER(b.executer(
        "INSERT INTO objets (habitation_id, piece_uid, genre, quantite, peremption, entretien_mois, entretien_le, "
        "garantie_mois, acquis_le, rangement) VALUES (" +
        std::to_string(o % 5 + 1) + ", 'p" + std::to_string(o % 2 + 1) + "', '" + genres[o % 6] + "', 2, " +
        (o % 7 == 0 ? "date('now', '+20 days')" : "NULL") + ", " + (o % 11 == 0 ? "12, '2026-01-01'" : "NULL, NULL") +
        ", 24, '2025-06-01', " + (o % 13 == 0 ? "'boite-" + std::to_string(o % 3) + "'" : "''") + ")"));
  }
  for (int s = 1; s <= 120; ++s) {
    KAVELO_ESSAYER(b.executer(
        "INSERT INTO stock_articles (categorie, nom, quantite, unite, peremption) VALUES ('" +
        std::string(s % 3 == 0 ? "eau" : s % 3 == 1 ? "nourriture" : "medicaments") + "', 'Article " +
        std::to_string(s) + "', 6, 'u', date('now', '" + std::to_string(s % 90 - 30) + " days'))"));
  }
  for (int c = 0; c < 1500; ++c) {
    KAVELO_ESSAYER(b.executer("INSERT INTO consommations (article_id, le, quantite) VALUES (" +
                              std::to_string(c % 120 + 1) + ", date('now', '-" + std::to_string(c % 400) +
                              " days'), 1)"));
  }
  for (int c = 0; c < 300; ++c) {
    KAVELO_ESSAYER(b.executer("INSERT INTO objets_consommations (habitation_id, genre, le, quantite) VALUES (" +
                              std::to_string(c % 5 + 1) + ", '" + genres[c % 6] + "', date('now', '-" +
                              std::to_string(c % 200) + " days'), 1)"));
  }
  KAVELO_ESSAYER(b.executer("DELETE FROM membres"));
  for (int m = 1; m <= 4; ++m) {
    KAVELO_ESSAYER(b.executer("INSERT INTO membres (id, prenom, categorie, annee_naissance, traitements) VALUES (" +
                              std::to_string(m) + ", 'M" + std::to_string(m) + "', '" +
                              (m == 4 ? "enfant" : "adulte") + "', 1980, 'Article 3')"));
    for (int a = 0; a < 10; ++a) {
      KAVELO_ESSAYER(b.executer("INSERT INTO sac_articles (membre_id, nom, present) VALUES (" + std::to_string(m) +
                                ", 'Objet " + std::to_string(a) + "', " + std::to_string(a % 2) + ")"));
    }
  }
  for (int e = 0; e < 200; ++e) {
    KAVELO_ESSAYER(b.executer("INSERT INTO carnet_de_bord (categorie, texte) VALUES ('evenement', 'Note " +
                              std::to_string(e) + "')"));
  }
  for (int e = 0; e < 100; ++e) {
    KAVELO_ESSAYER(b.executer("INSERT INTO entretiens_faits (habitation_id, objet_id, geste, le) VALUES (" +
                              std::to_string(e % 5 + 1) + ", " + std::to_string(e * 5 + 1) +
                              ", 'verifier', date('now', '-" + std::to_string(e) + " days'))"));
  }
  return {};
}

struct Cas {
  const char* commande;
  Json corps;
  // Large tables the command reads whole by design, with why.
  std::set<std::string> parcours_voulus;
};

TEST(PlansRequetes, TheScreenCommandsReadNoLargeTableWholeWhereAnIndexCanServe) {
  ASSERT_EQ(sqlite3_auto_extension(reinterpret_cast<void (*)()>(brancher_trace)), SQLITE_OK);
  {
    Application app;
    app.preparer();
    auto& foyer = etat<moteur::EtatFoyer>();
    ASSERT_TRUE(foyer.ecrire(remplir));

    // A place saved as the listing gives it: matching its rooms to its
    // objects reads that place's objects only.
    const Reponse lieux = app.appeler("habitations", Json::object());
    ASSERT_TRUE(lieux.succes) << std::get<std::string>(lieux.contenu);
    Json lieu;
    for (const Json& l : Json::parse(std::get<std::string>(lieux.contenu)))
      if (l.value("id", 0) == 1) lieu = l;
    ASSERT_TRUE(lieu.is_object());

    // What each screen reads whole by design: the needs weigh the whole
    // stock (so do the place review and the reaction sheet, which weigh the
    // household's days of water and food); the home screen, the equipment
    // review, the designated objects, the expiry and alert lists and the
    // listing over all places span every place's objects.
    const std::set<std::string> kStock = {"stock_articles"};
    const std::set<std::string> kTout = {"objets", "stock_articles"};
    const std::vector<Cas> cas = {
        {"etat_general", Json::object(), kTout},
        {"besoins_foyer", {{"jours", 3}}, kStock},
        {"autonomie", Json::object(), kStock},
        {"liste_de_courses", {{"jours", 3}}, kStock},
        {"plan_entretien", {{"habitationId", 1}}, {}},
        {"stocks", Json::object(), kStock},
        {"analyser_habitation", {{"habitationId", 1}}, kStock},
        {"bilan_equipement", Json::object(), kTout},
        {"objets_designes", {{"texte", "lampe"}}, kTout},
        {"plans_crise", {{"habitationId", 1}}, {}},
        {"inventaire_lieu", {{"habitationId", 1}}, {}},
        {"peremptions_lieux", {{"jours", 30}}, {"objets"}},
        {"alertes_sites", Json::object(), {"objets"}},
        {"preparer_reactions",
         {{"habitationId", 1}, {"scenario", "inondation"}, {"depart", "rester"}, {"situation", "Eau qui monte"}},
         kStock},
        {"objets", {{"retires", false}}, {"objets"}},
        {"enregistrer_habitation", {{"habitation", lieu}}, {}},
        // Last: a place deleted with its objects, their rows journaled and sealed.
        {"supprimer_habitation", {{"id", 5}}, {}},
    };
    std::vector<std::string> fautes;
    for (const Cas& c : cas) {
      {
        std::lock_guard verrou(releve().mutex);
        releve().actif = true;
        releve().requetes.clear();
      }
      const Reponse r = app.appeler(c.commande, c.corps);
      std::set<std::string> requetes;
      {
        std::lock_guard verrou(releve().mutex);
        releve().actif = false;
        requetes.swap(releve().requetes);
      }
      EXPECT_TRUE(r.succes) << c.commande << ": " << std::get<std::string>(r.contenu);
      EXPECT_FALSE(requetes.empty()) << c.commande << " ran no statement";
      foyer.lire([&](Base& b) {
        for (const std::string& sql : requetes) {
          for (const std::string& table : tables_parcourues(b, sql)) {
            if (!c.parcours_voulus.contains(table))
              fautes.push_back(std::string(c.commande) + " reads " + table + " whole:\n  " + sql);
          }
        }
        return 0;
      });
    }
    for (const std::string& f : fautes) ADD_FAILURE() << f;
  }
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(brancher_trace));
}

}  // namespace
}  // namespace kavelo::app
