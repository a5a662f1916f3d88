// Power cuts: a real tembra_pont written to by several clients at once is
// killed with SIGKILL at random moments and started again on the same data
// root. After each round every write it answered 200 must be there whole, a
// refused write must have left nothing, the database and the change journal
// must be sound and the vault must open.
//
// KAVELO_COUPURE_TOURS sets the number of rounds (a long run: a few hundred),
// KAVELO_COUPURE_GRAINE replays a round sequence; the seed is printed.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <functional>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "base/foyer.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::PontFoyer;

constexpr int kClients = 4;

// What a client is sending when the cut comes.
enum class Envoi { Rien, Autre, Image, Reglages };

// The household as the clients wrote it. Every record carries a marker that
// names it (a member's first name, an article's name, a paper's title, a
// picture's leading bytes), so that a row made by a request cut before its
// answer can be told from a stray one. Keys: "m:<marker>" a member's fields,
// "p:<member>" the marker of its photo, "a:<marker>" an article, "d:<marker>"
// a paper, "f:<marker>" the paper a scan belongs to, "h:<marker>" a place,
// "s:<marker>" a stock item's quantity, "reglages", "auteur". On the shared
// place: "v:<marker>" a cellar lot's bottles in and left, "t:<marker>" a hand-added
// task (1 when ticked), "sc:<scenario>" a chosen scenario, "operation", "e:<marker>"
// an upkeep record's date, "r:<car>/<km>" a meter reading's date, "vk:<car>"
// the car's oil-change interval, "o:<marker>" an object's room and quantity,
// "x:<marker>" its access, "g:<genre>/<format>" a goal, "pc:<scenario>" a
// crisis plan's shelter, "pr:<key>" an answer. And "j:<marker>" a logbook
// entry, "fc:<marker>" and "fr:<marker>" a family-plan contact and meeting
// place, "n:<number>" a sheet note, "conduites", "besoins".
using Etat = std::map<std::string, std::string>;

// Pictures and scans whose bytes follow from their marker and size: a JPEG
// start, the marker, then filler that depends on both.
std::string image(const std::string& marque, std::size_t taille) {
  std::string o = "\xFF\xD8\xFF" + marque + "|" + std::to_string(taille) + "|";
  std::uint32_t x = static_cast<std::uint32_t>(std::hash<std::string>{}(marque));
  while (o.size() < taille) {
    x = x * 1664525u + 1013904223u;
    o += static_cast<char>('a' + (x >> 24) % 26);
  }
  o.resize(taille);
  return o;
}

// The marker and size an image's bytes announce, checked against the whole.
std::optional<std::string> marque_image(const std::string& octets) {
  if (!octets.starts_with("\xFF\xD8\xFF")) return std::nullopt;
  const auto b1 = octets.find('|', 3);
  const auto b2 = b1 == std::string::npos ? b1 : octets.find('|', b1 + 1);
  if (b2 == std::string::npos) return std::nullopt;
  const std::string marque = octets.substr(3, b1 - 3);
  const std::size_t taille = std::stoul(octets.substr(b1 + 1, b2 - b1 - 1));
  if (octets != image(marque, taille)) return "abime:" + marque;
  return marque;
}

std::string envoi_fichier(std::int64_t papier, const std::string& fichier) {
  return test::envoi_fichier(papier, fichier, image("mini-" + fichier.substr(3, 12), 300));
}

// The place every client writes its cellar, tasks, objects, upkeep and plans
// into, made before the first round: two rooms, a boiler, a car per client.
struct Socle {
  std::int64_t lieu = 0;
  std::array<std::string, 2> pieces;  // the cellar, the living room
  std::array<std::int64_t, kClients> voitures{};
};

// Day `n` after 2000-01-01, as the engine writes dates.
std::string jour(int n) {
  const std::chrono::year_month_day j{std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} +
                                      std::chrono::days{n}};
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02u-%02u", static_cast<int>(j.year()),
                static_cast<unsigned>(j.month()), static_cast<unsigned>(j.day()));
  return texte;
}

// One request: what it changes in the household when it is applied.
struct Requete {
  std::string commande;
  std::string corps;
  std::string type = "application/json";
  httplib::Headers entetes;
  Envoi envoi = Envoi::Autre;
  bool refus_attendu = false;  // it must be refused and leave nothing
  int reglage = 0;             // the settings' number, for a settings save
  std::function<void(Etat&)> effet;
  // What the client learns from the answer (the id of what it created).
  std::function<void(const std::string& reponse)> apprendre;
};

struct Client {
  int numero = 0;
  std::mt19937_64 hasard;
  int compteur = 0;
  int releves = 0;  // meter readings sent, for their dates and distances
  int etape = 0;    // writes sent to the other domains
  // Its own records: marker -> id, as the bridge answered them.
  std::map<std::string, std::int64_t> membres, articles, papiers, lieux, stocks;
  std::map<std::string, std::string> article_membre, papier_membre;  // marker -> member marker
  std::set<std::string> membres_occupes;  // members with articles, papers or the journal's authorship
  std::set<std::string> refusees;         // markers of the requests that must be refused
  const Socle* socle = nullptr;
  // Its view of the household: what was read back at the last cut, then its
  // own answered writes; and the ids of its records of the other domains, by
  // the kind of their key ("v", "t", "o", "j", "fc", "r") then their marker.
  Etat mien;
  std::map<std::string, std::map<std::string, std::int64_t>> a_moi;

  // After a cut: its records are what the bridge reads back.
  void resynchroniser(const Etat& lu, const std::map<std::string, std::int64_t>& ids) {
    const std::string prefixe = "c" + std::to_string(numero);
    membres.clear(), articles.clear(), papiers.clear(), lieux.clear(), stocks.clear();
    article_membre.clear(), papier_membre.clear(), membres_occupes.clear();
    mien = lu;
    a_moi.clear();
    for (const auto& [cle, valeur] : lu) {
      const auto deux_points = cle.find(':');
      if (deux_points == std::string::npos) continue;
      const std::string sorte = cle.substr(0, deux_points), m = cle.substr(deux_points + 1);
      if (m.starts_with(prefixe) && m.size() > prefixe.size() &&
          std::isalpha(static_cast<unsigned char>(m[prefixe.size()])) && ids.contains(cle))
        a_moi[sorte][m] = ids.at(cle);
    }
    for (const auto& [cle, valeur] : lu) {
      const std::string genre = cle.substr(0, 2), marque = cle.substr(2);
      if (genre == "a:" || genre == "d:") membres_occupes.insert(valeur.substr(0, valeur.find('/')));
      if (cle == "auteur") membres_occupes.insert(valeur);
      if (!marque.starts_with(prefixe) || marque.size() <= prefixe.size() ||
          !std::isalpha(static_cast<unsigned char>(marque[prefixe.size()])))
        continue;
      if (genre == "m:") membres[marque] = ids.at(cle);
      if (genre == "h:") lieux[marque] = ids.at(cle);
      if (genre == "s:") stocks[marque] = ids.at(cle);
      if (genre == "a:") {
        articles[marque] = ids.at(cle);
        article_membre[marque] = valeur.substr(0, valeur.find('/'));
      }
      if (genre == "d:") {
        papiers[marque] = ids.at(cle);
        papier_membre[marque] = valeur;
      }
    }
  }

  std::string marque(const char* genre) {
    return "c" + std::to_string(numero) + genre + std::to_string(compteur++);
  }
  template <class M>
  std::optional<std::string> au_hasard(const M& m) {
    if (m.empty()) return std::nullopt;
    auto it = m.begin();
    std::advance(it, static_cast<long>(hasard() % m.size()));
    return it->first;
  }

  // Stock items, in whole units so that quantities compare exactly: made,
  // changed, used (never below zero), put back, deleted.
  Requete stock() {
    const int sous = static_cast<int>(hasard() % 10);
    auto article = au_hasard(stocks);
    const int quantite = static_cast<int>(hasard() % 20) + 1;
    if (!article || sous < 4) {
      const std::string s = article && sous >= 2 ? *article : marque("s");
      Json a = {{"categorie", "eau"}, {"nom", s}, {"quantite", quantite}, {"unite", "L"},
                {"emplacement", "Garage"}};
      if (stocks.contains(s)) a["id"] = stocks.at(s);
      return {.commande = "enregistrer_article_stock",
              .corps = Json{{"article", a}}.dump(),
              .effet = [s, quantite](Etat& e) { e["s:" + s] = std::to_string(quantite); },
              .apprendre = [this, s](const std::string& r) { stocks[s] = std::stoll(r); }};
    }
    const std::int64_t id = stocks.at(*article);
    if (sous < 9) {
      const int signe = sous < 7 ? -1 : 1;
      const int mouvement = quantite % 6 + 1;
      return {.commande = signe < 0 ? "consommer" : "remettre",
              .corps = Json{{"id", id}, {"quantite", mouvement}}.dump(),
              .effet = [s = *article, ecart = signe * mouvement](Etat& e) {
                if (!e.contains("s:" + s)) return;
                e["s:" + s] = std::to_string(std::max(0, std::stoi(e["s:" + s]) + ecart));
              }};
    }
    return {.commande = "supprimer_article_stock",
            .corps = Json{{"id", id}}.dump(),
            .effet = [s = *article](Etat& e) { e.erase("s:" + s); },
            .apprendre = [this, s = *article](const std::string&) { stocks.erase(s); }};
  }

  // A small integer value held under `cle` in its own view, if any.
  std::optional<int> nombre(const std::string& cle) const {
    if (!mien.contains(cle)) return std::nullopt;
    const std::string& v = mien.at(cle);
    return std::stoi(v.substr(v.find('/') + 1));
  }
  Requete creer(std::string commande, Json corps, std::string sorte, std::string m,
                std::function<void(Etat&)> effet) {
    return {
        .commande = std::move(commande),
        .corps = corps.dump(),
        .effet = std::move(effet),
        .apprendre = [this, sorte, m](const std::string& r) { a_moi[sorte][m] = std::stoll(r); }};
  }
  Requete oublier(std::string commande, Json corps, std::string sorte, std::string m) {
    return {.commande = std::move(commande),
            .corps = corps.dump(),
            .effet = [cle = sorte + ":" + m](Etat& e) { e.erase(cle); },
            .apprendre = [this, sorte, m](const std::string&) { a_moi[sorte].erase(m); }};
  }

  // Objects of the shared place: 0 used (one at a time, never the last), 1
  // its access, 2 moved to the other room, 3 a new one; a new one while the
  // client has none.
  Requete objet_du_lieu(int variante) {
    const std::int64_t lieu = socle->lieu;
    auto objet = au_hasard(a_moi["o"]);
    const auto valeur = objet ? mien.find("o:" + *objet) : mien.end();
    if (objet && valeur != mien.end() && variante < 3) {
      const int piece = valeur->second[0] - '0';
      const int quantite = std::stoi(valeur->second.substr(2));
      const std::int64_t id = a_moi["o"].at(*objet);
      if (variante == 0 && quantite > 1) {
        return {
            .commande = "consommer_objets",
            .corps =
                Json{{"habitationId", lieu}, {"genre", "libre"}, {"nom", *objet}, {"quantite", 1}}
                    .dump(),
            .effet = [c = "o:" + *objet, piece, quantite](Etat& e) {
              if (e.contains(c)) e[c] = std::to_string(piece) + "/" + std::to_string(quantite - 1);
            }};
      }
      if (variante == 1) {
        const std::string cles = "cles " + *objet + " " + std::to_string(hasard() % 1000);
        return {.commande = "enregistrer_acces_objet",
                .corps = Json{{"acces", {{"objet_id", id}, {"cles", cles}}}}.dump(),
                .effet = [c = "x:" + *objet, cles](Etat& e) { e[c] = cles; }};
      }
      const int ailleurs = 1 - piece;
      return {.commande = "deplacer_objet",
              .corps = Json{{"id", id},
                            {"habitationId", lieu},
                            {"pieceUid", socle->pieces[static_cast<std::size_t>(ailleurs)]},
                            {"x", nullptr},
                            {"y", nullptr}}
                           .dump(),
              .effet = [c = "o:" + *objet, ailleurs, quantite](Etat& e) {
                if (e.contains(c)) e[c] = std::to_string(ailleurs) + "/" + std::to_string(quantite);
              }};
    }
    const std::string m = marque("o");
    const int piece = static_cast<int>(hasard() % 2);
    const int quantite = static_cast<int>(hasard() % 5) + 1;
    return creer("enregistrer_objet",
                 {{"objet",
                   {{"habitation_id", lieu},
                    {"genre", "libre"},
                    {"nom", m},
                    {"piece_uid", socle->pieces[static_cast<std::size_t>(piece)]},
                    {"quantite", quantite}}}},
                 "o", m, [m, piece, quantite](Etat& e) {
                   e["o:" + m] = std::to_string(piece) + "/" + std::to_string(quantite);
                 });
  }

  // The cellar, the shared place's tasks and scenarios, the running
  // operation, upkeep and the car log, objects, crisis plans, the logbook,
  // the family plan, sheet notes, conducts and special needs: one write.
  Requete domaine() {
    const std::int64_t lieu = socle->lieu;
    // Each client walks the domains in turn, so that every kind of write comes
    // up within a few rounds however slow the machine; the variant (made,
    // changed, deleted…) turns at each pass and differs between clients. The
    // single writers' case (scenarios, the operation, conducts and needs)
    // comes three times a pass.
    const int pas = etape++;
    const int position = pas % 16;
    const int sous = (pas / 16 + position + numero) % 4;
    switch (position < 14 ? position : 2) {
      case 0: {  // the cellar: a lot came in, a bottle went out, a lot deleted
        // A lot is "<bottles in>/<bottles left>"; only an untouched one can be deleted.
        auto lot = au_hasard(a_moi["v"]);
        const auto valeur = lot ? mien.find("v:" + *lot) : mien.end();
        if (valeur != mien.end() && sous < 3) {
          const std::string entrees = valeur->second.substr(0, valeur->second.find('/'));
          const int restantes = *nombre(valeur->first);
          if (sous == 0 && std::to_string(restantes) == entrees)
            return oublier("supprimer_lot_cave", {{"lotId", a_moi["v"].at(*lot)}}, "v", *lot);
          if (restantes > 1) {
            return {
                .commande = "sortir_de_cave",
                .corps =
                    Json{{"sortie",
                          {{"lot_id", a_moi["v"].at(*lot)}, {"bouteilles", 1}, {"motif", "bue"}}}}
                        .dump(),
                .effet = [c = valeur->first](Etat& e) {
                  if (!e.contains(c)) return;
                  const auto barre = e[c].find('/');
                  e[c] = e[c].substr(0, barre + 1) +
                         std::to_string(std::stoi(e[c].substr(barre + 1)) - 1);
                }};
          }
        }
        const std::string m = marque("v");
        const int entrees = static_cast<int>(hasard() % 11) + 2;
        return creer("entrer_en_cave",
                     {{"entree",
                       {{"vin", {{"domaine", m}, {"millesime", 2015}}},
                        {"lot",
                         {{"habitation_id", lieu},
                          {"piece_uid", socle->pieces[0]},
                          {"entrees", entrees}}}}}},
                     "v", m, [m, entrees](Etat& e) {
                       e["v:" + m] = std::to_string(entrees) + "/" + std::to_string(entrees);
                     });
      }
      case 1: {  // hand-added tasks: added, ticked or unticked, deleted
        auto tache = au_hasard(a_moi["t"]);
        if (tache && sous == 0)
          return oublier("supprimer_tache", {{"id", a_moi["t"].at(*tache)}}, "t", *tache);
        if (tache && sous < 3) {
          const bool fait = sous == 1;
          return {.commande = "cocher_tache",
                  .corps = Json{{"id", a_moi["t"].at(*tache)}, {"fait", fait}}.dump(),
                  .effet = [c = "t:" + *tache, fait](Etat& e) {
                    if (e.contains(c)) e[c] = fait ? "1" : "0";
                  }};
        }
        const std::string m = marque("t");
        return creer("ajouter_tache",
                     {{"habitationId", lieu}, {"scenario", "inondation"}, {"texte", m}}, "t", m,
                     [m](Etat& e) { e["t:" + m] = "0"; });
      }
      case 2: {  // one writer each: scenarios, the operation, conducts and needs
        if (numero == 1) {
          const std::string sc = sous < 2 ? "tempete" : "seisme";
          const bool choisi = mien.contains("sc:" + sc);
          return {.commande = choisi ? "desactiver_scenario" : "activer_scenario",
                  .corps = Json{{"habitationId", lieu}, {"scenario", sc}}.dump(),
                  .effet = [sc, choisi](Etat& e) {
                    if (choisi)
                      e.erase("sc:" + sc);
                    else
                      e["sc:" + sc] = "1";
                  }};
        }
        if (numero == 2) {
          if (mien.contains("operation"))
            return {.commande = "terminer_operation", .corps = "{}", .effet = [](Etat& e) {
                      e.erase("operation");
                    }};
          const std::string sc = sous < 2 ? "inondation" : "tempete";
          return {.commande = "demarrer_operation",
                  .corps = Json{{"scenario", sc}, {"habitationId", lieu}}.dump(),
                  .effet = [sc](Etat& e) { e["operation"] = sc; }};
        }
        if (numero == 3) {
          // A subset in the engine's order, never empty for the conducts.
          static constexpr std::array<const char*, 3> conduites = {"rester", "vehicule", "a-pied"};
          static constexpr std::array<const char*, 4> besoins = {
              "aines", "mobilite-reduite", "sante-electrique", "sans-voiture"};
          const bool pour_conduites = sous < 2;
          const std::size_t n = pour_conduites ? conduites.size() : besoins.size();
          unsigned bits = static_cast<unsigned>(hasard() % (1u << n));
          if (pour_conduites && bits == 0) bits = 1;
          Json liste = Json::array();
          std::string texte;
          for (std::size_t i = 0; i < n; ++i) {
            if (!(bits >> i & 1u)) continue;
            const std::string v = pour_conduites ? conduites[i] : besoins[i];
            liste.insert(liste.begin(), v);  // sent in reverse: the engine orders them
            texte += (texte.empty() ? "" : ",") + v;
          }
          const std::string cle = pour_conduites ? "conduites" : "besoins";
          return {.commande = pour_conduites ? "definir_conduites" : "definir_besoins_particuliers",
                  .corps = Json{{cle, liste}}.dump(),
                  .effet = [cle, texte](Etat& e) {
                    if (texte.empty())
                      e.erase(cle);
                    else
                      e[cle] = texte;
                  }};
        }
        [[fallthrough]];
      }
      case 3: {  // sheet notes: written, rewritten, erased
        const int n = 100 + numero * 10 + static_cast<int>(hasard() % 4);
        const std::string texte = sous == 0 ? "" : marque("n");
        return {
            .commande = "noter_fiche",
            .corps =
                Json{{"document", "kavelo-preparation"}, {"numero", n}, {"texte", texte}}.dump(),
            .effet = [n, texte](Etat& e) {
              if (texte.empty())
                e.erase("n:" + std::to_string(n));
              else
                e["n:" + std::to_string(n)] = texte;
            }};
      }
      case 4: {  // upkeep of the boiler
        const std::string m = marque("e");
        const std::string le = jour(compteur % 9000);
        return {
            .commande = "noter_entretien",
            .corps =
                Json{{"entretien",
                      {{"habitation_id", lieu}, {"geste", "chaudiere"}, {"le", le}, {"note", m}}}}
                    .dump(),
            .effet = [m, le](Etat& e) { e["e:" + m] = le; }};
      }
      case 5: {  // the car log: a reading, a reading deleted, the oil-change interval
        const std::string voiture = "c" + std::to_string(numero) + "auto";
        const std::int64_t id_voiture = socle->voitures[static_cast<std::size_t>(numero)];
        auto releve = au_hasard(a_moi["r"]);
        if (releve && sous == 0)
          return oublier("supprimer_releve_km", {{"releveId", a_moi["r"].at(*releve)}}, "r",
                         *releve);
        if (sous == 1) {
          const int km = 5000 + static_cast<int>(hasard() % 20) * 1000;
          return {.commande = "regler_vidange_km",
                  .corps = Json{{"objetId", id_voiture}, {"km", km}}.dump(),
                  .effet = [voiture, km](Etat& e) { e["vk:" + voiture] = std::to_string(km); }};
        }
        // Date and distance both grow with the count: always consistent.
        const int km = releves * 10;
        const std::string le = jour(releves++);
        const std::string m = voiture + "/" + std::to_string(km);
        return creer("noter_releve_km", {{"objetId", id_voiture}, {"le", le}, {"km", km}}, "r", m,
                     [m, le](Etat& e) { e["r:" + m] = le; });
      }
      case 6:  // objects: saved, or changed in turn
        return objet_du_lieu(sous);
      case 7:
        return objet_du_lieu(0);
      case 11: {  // goals (one writer each), else an access
        if (numero == 1 || numero == 2) {
          const std::string genre = numero == 1 ? "eau" : "jerrican";
          const std::string format = numero == 1 ? "bidon-5l" : "";
          const int q = static_cast<int>(hasard() % 9) + 1;
          return {
              .commande = "definir_objectif",
              .corps = Json{{"objectif",
                             {{"habitation_id", lieu},
                              {"genre", genre},
                              {"format", format},
                              {"quantite", q}}}}
                           .dump(),
              .effet = [c = "g:" + genre + "/" + format, q](Etat& e) { e[c] = std::to_string(q); }};
        }
        return objet_du_lieu(1);
      }
      case 12:
        return objet_du_lieu(2);
      case 8: {  // crisis plans (one scenario per client) and answers (one question each)
        static constexpr std::array<const char*, kClients> scenarios = {"inondation", "tempete",
                                                                        "seisme", "chaleur"};
        static constexpr std::array<const char*, kClients> questions = {"transport", "porteurs",
                                                                        "personnes", "delai"};
        const std::string m = marque("p");
        if (sous < 2) {
          const std::string sc = scenarios[static_cast<std::size_t>(numero)];
          return {.commande = "enregistrer_plan_crise",
                  .corps = Json{{"plan",
                                 {{"habitation_id", lieu},
                                  {"scenario", sc},
                                  {"abri", m},
                                  {"deplacement", "pied"}}}}
                               .dump(),
                  .effet = [sc, m](Etat& e) { e["pc:" + sc] = m; }};
        }
        const std::string q = questions[static_cast<std::size_t>(numero)];
        return {
            .commande = "repondre_plan_crise",
            .corps = Json{{"habitationId", lieu}, {"scenario", "socle"}, {"cle", q}, {"reponse", m}}
                         .dump(),
            .effet = [q, m](Etat& e) { e["pr:" + q] = m; }};
      }
      case 9: {  // the logbook: entries written and deleted
        auto entree = au_hasard(a_moi["j"]);
        if (entree && sous == 0)
          return oublier("supprimer_entree_carnet", {{"id", a_moi["j"].at(*entree)}}, "j", *entree);
        const std::string m = marque("j");
        const std::string categorie = sous < 2 ? "decision" : "sante";
        return creer(
            "enregistrer_entree_carnet",
            {{"entree", {{"le", "2025-03-15 13:02:00"}, {"categorie", categorie}, {"texte", m}}}},
            "j", m, [m, categorie](Etat& e) { e["j:" + m] = categorie; });
      }
      case 10: {  // the family plan: contacts made, changed, deleted; meeting places
        auto contact = au_hasard(a_moi["fc"]);
        if (contact && sous == 0)
          return oublier("supprimer_contact_plan", {{"id", a_moi["fc"].at(*contact)}}, "fc",
                         *contact);
        if (sous == 3) {
          const std::string m = marque("f");
          return {.commande = "enregistrer_rendez_vous",
                  .corps = Json{{"rendezVous", {{"niveau", "quartier"}, {"nom", m}}}}.dump(),
                  .effet = [m](Etat& e) { e["fr:" + m] = "quartier"; }};
        }
        const std::string m = contact && sous == 1 ? *contact : marque("f");
        const std::string notes = "notes " + m + " " + std::to_string(hasard() % 100000);
        Json c = {{"nom", m}, {"notes", notes}};
        if (a_moi["fc"].contains(m)) {
          c["id"] = a_moi["fc"].at(m);
          return {.commande = "enregistrer_contact_plan",
                  .corps = Json{{"contact", c}}.dump(),
                  .effet = [m, notes](Etat& e) { e["fc:" + m] = notes; }};
        }
        return creer("enregistrer_contact_plan", {{"contact", c}}, "fc", m,
                     [m, notes](Etat& e) { e["fc:" + m] = notes; });
      }
      default: {
        // Refused: a logbook entry of no known kind, a contact that does not exist.
        const std::string r = marque("r");
        refusees.insert(r);
        if (sous < 2) {
          return {.commande = "enregistrer_entree_carnet",
                  .corps =
                      Json{{"entree",
                            {{"le", "2025-03-15 13:02:00"}, {"categorie", "dragon"}, {"texte", r}}}}
                          .dump(),
                  .refus_attendu = true};
        }
        return {.commande = "enregistrer_contact_plan",
                .corps = Json{{"contact", {{"id", 987654321}, {"nom", r}, {"notes", r}}}}.dump(),
                .refus_attendu = true};
      }
    }
  }

  Requete suivante() {
    // Half the stream goes to the domains around the shared place; a quarter
    // of client 0's, which keeps its share for the settings and the author.
    if (hasard() % (numero == 0 ? 4 : 2) == 0) return domaine();
    // Client 0 keeps its share for the settings; the others spend a part on
    // stock items, small writes that come often.
    if (numero != 0 && hasard() % 5 == 0) return stock();
    const int de = static_cast<int>(hasard() % 100);
    auto membre = au_hasard(membres);
    if (!membre || de < 12) {
      const std::string m = marque("m");
      const std::string notes = "notes " + m + " " + std::to_string(hasard() % 1000);
      return {.commande = "enregistrer_membre",
              .corps = Json{{"membre",
                             {{"prenom", m}, {"categorie", "adulte"}, {"traitements", ""}, {"allergies", ""}, {"notes", notes}}}}
                           .dump(),
              .effet = [m, notes](Etat& e) { e["m:" + m] = notes; },
              .apprendre = [this, m](const std::string& r) { membres[m] = std::stoll(r); }};
    }
    const std::int64_t id = membres.at(*membre);
    if (de < 24) {
      const std::string notes = "notes " + *membre + " " + std::to_string(hasard() % 100000);
      return {.commande = "enregistrer_membre",
              .corps = Json{{"membre",
                             {{"id", id}, {"prenom", *membre}, {"categorie", "adulte"}, {"traitements", ""}, {"allergies", ""}, {"notes", notes}}}}
                           .dump(),
              .effet = [m = *membre, notes](Etat& e) { e["m:" + m] = notes; }};
    }
    if (de < 36) {
      const std::string p = marque("p");
      const std::size_t taille = 20'000 + hasard() % 600'000;
      return {.commande = "definir_photo_membre",
              .corps = image(p, taille),
              .type = "application/octet-stream",
              .entetes = {{"membre-id", std::to_string(id)}},
              .envoi = Envoi::Image,
              .effet = [m = *membre, p](Etat& e) { e["p:" + m] = p; }};
    }
    if (de < 40) {
      return {.commande = "supprimer_photo_membre",
              .corps = Json{{"membreId", id}}.dump(),
              .effet = [m = *membre](Etat& e) { e.erase("p:" + m); }};
    }
    if (de < 54) {
      auto article = au_hasard(articles);
      if (article && de < 47) {
        const std::string m = article_membre.at(*article);
        const int quantite = static_cast<int>(hasard() % 9) + 1;
        return {.commande = "enregistrer_article_sac",
                .corps = Json{{"article",
                               {{"id", articles.at(*article)}, {"membre_id", membres.at(m)},
                                {"nom", *article}, {"quantite", quantite}, {"present", true}}}}
                             .dump(),
                .effet = [a = *article, m, quantite](Etat& e) {
                  e["a:" + a] = m + "/" + std::to_string(quantite);
                }};
      }
      if (article && de < 50) {
        return {.commande = "supprimer_article_sac",
                .corps = Json{{"id", articles.at(*article)}}.dump(),
                .effet = [a = *article](Etat& e) { e.erase("a:" + a); },
                .apprendre = [this, a = *article](const std::string&) { articles.erase(a); }};
      }
      const std::string a = marque("a");
      const int quantite = static_cast<int>(hasard() % 9) + 1;
      membres_occupes.insert(*membre);
      return {.commande = "enregistrer_article_sac",
              .corps = Json{{"article",
                             {{"membre_id", id}, {"nom", a}, {"quantite", quantite}, {"present", false}}}}
                           .dump(),
              .effet = [a, m = *membre, quantite](Etat& e) { e["a:" + a] = m + "/" + std::to_string(quantite); },
              .apprendre = [this, a, m = *membre](const std::string& r) {
                articles[a] = std::stoll(r);
                article_membre[a] = m;
              }};
    }
    if (de < 62) {
      const std::string d = marque("d");
      membres_occupes.insert(*membre);
      return {.commande = "enregistrer_papier",
              .corps = Json{{"papier",
                             {{"membre_id", id}, {"genre", "identite"}, {"intitule", d}, {"notes", ""}}}}
                           .dump(),
              .effet = [d, m = *membre](Etat& e) { e["d:" + d] = m; },
              .apprendre = [this, d, m = *membre](const std::string& r) {
                papiers[d] = std::stoll(r);
                papier_membre[d] = m;
              }};
    }
    if (de < 72) {
      auto papier = au_hasard(papiers);
      if (papier) {
        const std::string f = marque("f");
        const std::size_t taille = 50'000 + hasard() % 1'500'000;
        return {.commande = "ajouter_fichier_papier",
                .corps = envoi_fichier(papiers.at(*papier), image(f, taille)),
                .type = "application/octet-stream",
                .envoi = Envoi::Image,
                .effet = [f, d = *papier](Etat& e) { e["f:" + f] = d; }};
      }
    }
    if (de < 80) {
      // Refused: a category that does not exist, a bag article of a member
      // that does not exist, a stock item of a negative quantity.
      const std::string r = marque("r");
      refusees.insert(r);
      if (de % 3 == 2) {
        return {.commande = "enregistrer_article_stock",
                .corps = Json{{"article", {{"categorie", "eau"}, {"nom", r}, {"quantite", -1}, {"unite", "L"}}}}.dump(),
                .refus_attendu = true};
      }
      if (de % 3 == 0) {
        return {.commande = "enregistrer_membre",
                .corps = Json{{"membre", {{"prenom", r}, {"categorie", "dragon"}, {"traitements", ""}, {"allergies", ""}, {"notes", ""}}}}.dump(),
                .refus_attendu = true};
      }
      return {.commande = "enregistrer_article_sac",
              .corps = Json{{"article",
                             {{"membre_id", 987654321}, {"nom", r}, {"quantite", 1}, {"present", true}}}}
                           .dump(),
              .refus_attendu = true};
    }
    if (numero != 0 && de < 90) {
      // Places: made, changed, deleted.
      auto lieu = au_hasard(lieux);
      if (lieu && de >= 88) {
        return {.commande = "supprimer_habitation",
                .corps = Json{{"id", lieux.at(*lieu)}}.dump(),
                .effet = [h = *lieu](Etat& e) { e.erase("h:" + h); },
                .apprendre = [this, h = *lieu](const std::string&) { lieux.erase(h); }};
      }
      const std::string h = lieu && de >= 84 ? *lieu : marque("h");
      const std::string notes = "notes " + h + " " + std::to_string(hasard() % 100000);
      Json place = {{"nom", h},
                    {"role", "secondaire"},
                    {"commune", "Morzine"},
                    {"logement", "maison"},
                    {"etage", 0},
                    {"espace_refuge", false},
                    {"chauffage_combustion", false},
                    {"groupe_electrogene", false},
                    {"expositions", Json::array()},
                    {"notes", notes},
                    {"pieces", Json::parse(R"([{"niveau":0,"usage":"sejour","equipements":["extincteur"]}])")}};
      if (lieux.contains(h)) place["id"] = lieux.at(h);
      return {.commande = "enregistrer_habitation",
              .corps = Json{{"habitation", place}}.dump(),
              .effet = [h, notes](Etat& e) { e["h:" + h] = notes; },
              .apprendre = [this, h](const std::string& r) { lieux[h] = std::stoll(r); }};
    }
    if (numero == 0 && de < 90) {
      // The settings: a personal value (the call sign, in its encrypted file)
      // and a plain one (the threshold, in the main file) saved together.
      const int n = static_cast<int>(hasard() % 900) + 100;
      return {.commande = "enregistrer_parametres",
              .corps = "",  // made by the round, from the settings it started with
              .envoi = Envoi::Reglages,
              .reglage = n,
              .effet = [n](Etat& e) { e["reglages"] = std::to_string(n); }};
    }
    if (numero == 0 && de < 95) {
      membres_occupes.insert(*membre);
      return {.commande = "definir_auteur_journal",
              .corps = Json{{"membreId", id}}.dump(),
              .effet = [m = *membre](Etat& e) { e["auteur"] = m; }};
    }
    if (!membres_occupes.contains(*membre)) {
      return {.commande = "supprimer_membre",
              .corps = Json{{"id", id}}.dump(),
              .effet = [m = *membre](Etat& e) {
                e.erase("m:" + m);
                e.erase("p:" + m);
              },
              .apprendre = [this, m = *membre](const std::string&) { membres.erase(m); }};
    }
    return {.commande = "marquer_sac_verifie", .corps = Json{{"membreId", id}}.dump()};
  }
};

// The writes every run must have seen answered at least once, by domain.
constexpr std::array<std::pair<std::string_view, std::string_view>, 31> kEcrituresVisees = {{
    {"members", "enregistrer_membre"},
    {"members", "definir_photo_membre"},
    {"bags", "enregistrer_article_sac"},
    {"papers", "enregistrer_papier"},
    {"papers", "ajouter_fichier_papier"},
    {"stocks", "enregistrer_article_stock"},
    {"stocks", "consommer"},
    {"cellar", "entrer_en_cave"},
    {"cellar", "sortir_de_cave"},
    {"places", "enregistrer_habitation"},
    {"tasks", "ajouter_tache"},
    {"tasks", "cocher_tache"},
    {"operation", "demarrer_operation"},
    {"scenarios", "activer_scenario"},
    {"upkeep", "noter_entretien"},
    {"car log", "noter_releve_km"},
    {"objects", "enregistrer_objet"},
    {"objects", "deplacer_objet"},
    {"objects", "consommer_objets"},
    {"objects", "definir_objectif"},
    {"objects", "enregistrer_acces_objet"},
    {"crisis plans", "enregistrer_plan_crise"},
    {"crisis plans", "repondre_plan_crise"},
    {"logbook", "enregistrer_entree_carnet"},
    {"family plan", "enregistrer_contact_plan"},
    {"family plan", "enregistrer_rendez_vous"},
    {"sheet notes", "noter_fiche"},
    {"conducts", "definir_conduites"},
    {"special needs", "definir_besoins_particuliers"},
    {"settings", "enregistrer_parametres"},
    {"journal author", "definir_auteur_journal"},
}};

// The settings value that carries `n` in both of its files.
Json reglages_avec(Json valeur, int n) {
  valeur["messagerie"]["indicatif"] = "F" + std::to_string(n);
  valeur["transcription"]["seuil_db"] = -static_cast<double>(n) / 10.0;
  return valeur;
}

// The household as the bridge reads it, in the keys of Etat; "incoherent:…"
// keys for what cannot be.
Etat observer(PontFoyer& pont, std::map<std::string, std::int64_t>& ids, const Socle& socle) {
  Etat e;
  const Json membres = Json::parse(pont.appeler("membres", "{}"));
  std::map<std::int64_t, std::string> par_id;
  for (const Json& m : membres) {
    const std::string prenom = m["prenom"];
    par_id[m["id"]] = prenom;
    ids["m:" + prenom] = m["id"];
    e["m:" + prenom] = m["notes"];
    const std::string photo =
        pont.appeler("photo_membre", Json{{"membreId", m["id"]}}.dump());
    if (!photo.empty()) e["p:" + prenom] = marque_image(photo).value_or("illisible");
    const Json sac = Json::parse(pont.appeler("sac", Json{{"membreId", m["id"]}}.dump()));
    for (const Json& a : sac["articles"]) {
      ids["a:" + a["nom"].get<std::string>()] = a["id"];
      e["a:" + a["nom"].get<std::string>()] =
          prenom + "/" + std::to_string(static_cast<int>(a["quantite"].get<double>()));
    }
  }
  const Json papiers = Json::parse(pont.appeler("papiers", "{}"));
  for (const Json& p : papiers) {
    const std::string intitule = p["intitule"];
    ids["d:" + intitule] = p["id"];
    e["d:" + intitule] = par_id.contains(p["membre_id"]) ? par_id[p["membre_id"]] : "?";
    for (const Json& f : p["fichiers"]) {
      const std::string octets = pont.appeler("fichier_papier", Json{{"id", f["id"]}}.dump());
      e["f:" + marque_image(octets).value_or("illisible")] = intitule;
    }
  }
  for (const Json& s : Json::parse(pont.appeler("stocks", "{}"))) {
    ids["s:" + s["nom"].get<std::string>()] = s["id"];
    const double quantite = s["quantite"];
    e["s:" + s["nom"].get<std::string>()] =
        quantite == std::floor(quantite) ? std::to_string(static_cast<int>(quantite))
                                         : "fraction:" + std::to_string(quantite);
  }
  for (const Json& h : Json::parse(pont.appeler("habitations", "{}"))) {
    ids["h:" + h["nom"].get<std::string>()] = h["id"];
    e["h:" + h["nom"].get<std::string>()] = h["notes"];
  }
  const Json reglages = Json::parse(pont.appeler("lire_parametres", "{}"));
  const std::string indicatif = reglages["messagerie"]["indicatif"];
  if (!indicatif.empty()) {
    const int n = std::stoi(indicatif.substr(1));
    e["reglages"] = std::to_string(n);
    if (reglages["transcription"]["seuil_db"].get<double>() != -static_cast<double>(n) / 10.0)
      e["incoherent:reglages"] = reglages.dump();
  }
  const Json auteur = Json::parse(pont.appeler("auteur_journal", "{}"));
  if (!auteur.is_null()) e["auteur"] = par_id.contains(auteur) ? par_id[auteur] : "?";

  // The shared place's domains, each through its own read command.
  const std::string lieu = Json{{"habitationId", socle.lieu}}.dump();
  const Json cave = Json::parse(pont.appeler("cave", R"({"vides":true})"));
  std::map<std::int64_t, std::string> domaines;
  for (const Json& v : cave["vins"]) domaines[v["id"]] = v["domaine"];
  for (const Json& l : cave["lots"]) {
    const std::string m = domaines.contains(l["vin_id"]) ? domaines[l["vin_id"]] : "?";
    ids["v:" + m] = l["id"];
    e["v:" + m] =
        std::to_string(l["entrees"].get<int>()) + "/" + std::to_string(l["restantes"].get<int>());
  }
  for (const Json& g : Json::parse(pont.appeler("check_list", lieu))) {
    e["sc:" + g["scenario"]["id"].get<std::string>()] = "1";
    for (const Json& t : g["taches"]) {
      if (!t["cle"].is_null()) continue;  // the catalogue's own tasks
      ids["t:" + t["texte"].get<std::string>()] = t["id"];
      e["t:" + t["texte"].get<std::string>()] = t["fait_le"].is_null() ? "0" : "1";
    }
  }
  const Json operation = Json::parse(pont.appeler("operation", "{}"));
  if (!operation.is_null()) e["operation"] = operation["scenario"];
  for (const Json& f : Json::parse(pont.appeler("entretiens_faits", lieu)))
    e["e:" + f["note"].get<std::string>()] = f["le"];
  for (std::size_t k = 0; k < socle.voitures.size(); ++k) {
    const std::string voiture = "c" + std::to_string(k) + "auto";
    const Json suivi =
        Json::parse(pont.appeler("suivi_voiture", Json{{"objetId", socle.voitures[k]}}.dump()));
    for (const Json& r : suivi["releves"]) {
      const std::string cle = "r:" + voiture + "/" + std::to_string(r["km"].get<std::int64_t>());
      ids[cle] = r["id"];
      e[cle] = r["le"];
    }
    if (suivi["vidange_km_choisi"] == true)
      e["vk:" + voiture] = std::to_string(suivi["vidange_km"].get<std::int64_t>());
  }
  for (const Json& o : Json::parse(
           pont.appeler("objets", Json{{"habitationId", socle.lieu}, {"retires", false}}.dump()))) {
    if (o["genre"] != "libre") continue;
    const std::string nom = o["nom"];
    ids["o:" + nom] = o["id"];
    const std::string piece = o["piece_uid"] == socle.pieces[0]   ? "0"
                              : o["piece_uid"] == socle.pieces[1] ? "1"
                                                                  : "?";
    const double quantite = o["quantite"];
    e["o:" + nom] = piece + "/" +
                    (quantite == std::floor(quantite) ? std::to_string(static_cast<int>(quantite))
                                                      : "fraction:" + std::to_string(quantite));
    const Json acces = Json::parse(pont.appeler("acces_objet", Json{{"objetId", o["id"]}}.dump()));
    if (acces.is_object() && acces["cles"].is_string() && !acces["cles"].get<std::string>().empty())
      e["x:" + nom] = acces["cles"];
  }
  for (const Json& g : Json::parse(pont.appeler("objectifs_objets", lieu)))
    e["g:" + g["genre"].get<std::string>() + "/" + g["format"].get<std::string>()] =
        std::to_string(static_cast<int>(g["quantite"].get<double>()));
  for (const char* scenario : {"inondation", "tempete", "seisme", "chaleur", "socle"}) {
    const Json guide = Json::parse(pont.appeler(
        "plan_crise", Json{{"habitationId", socle.lieu}, {"scenario", scenario}}.dump()));
    if (guide["plan"].is_object() && !guide["plan"]["abri"].get<std::string>().empty())
      e["pc:" + std::string(scenario)] = guide["plan"]["abri"];
    for (const Json& q : guide["questions"]) {
      if (q["reponse"].is_string() && !q["reponse"].get<std::string>().empty())
        e["pr:" + q["cle"].get<std::string>()] = q["reponse"];
    }
  }
  for (const Json& j :
       Json::parse(pont.appeler("entrees_carnet", R"({"filtre":{"recherche":""}})"))) {
    ids["j:" + j["texte"].get<std::string>()] = j["id"];
    e["j:" + j["texte"].get<std::string>()] = j["categorie"];
  }
  const Json plan = Json::parse(pont.appeler("plan_familial", "{}"));
  for (const Json& c : plan["contacts"]) {
    ids["fc:" + c["nom"].get<std::string>()] = c["id"];
    e["fc:" + c["nom"].get<std::string>()] = c["notes"];
  }
  for (const Json& r : plan["rendez_vous"]) e["fr:" + r["nom"].get<std::string>()] = r["niveau"];
  for (const Json& n :
       Json::parse(pont.appeler("notes_fiches", R"({"document":"kavelo-preparation"})")))
    e["n:" + std::to_string(n["numero"].get<int>())] = n["texte"];
  const auto joindre = [](const Json& liste) {
    std::string texte;
    for (const Json& v : liste) texte += (texte.empty() ? "" : ",") + v.get<std::string>();
    return texte;
  };
  const Json bilan = Json::parse(pont.appeler("bilan_equipement", "{}"));
  if (bilan["conduites_choisies"] == true) e["conduites"] = joindre(bilan["conduites"]);
  const std::string besoins = joindre(Json::parse(pont.appeler("besoins_particuliers", "{}")));
  if (!besoins.empty()) e["besoins"] = besoins;
  return e;
}

// The integrity of the database file, read beside the running bridge.
void verifier_base(const fs::path& donnees) {
  auto base = moteur::ouvrir_base_chiffree(donnees / "foyer" / "foyer.sqlite", test::cle_du_fichier(donnees));
  ASSERT_TRUE(base) << base.error().texte();
  auto integrite = base->preparer("PRAGMA integrity_check");
  ASSERT_TRUE(integrite);
  ASSERT_TRUE(integrite->pas().value_or(false));
  EXPECT_EQ(integrite->texte(0), "ok");
  auto cles = base->preparer("PRAGMA foreign_key_check");
  ASSERT_TRUE(cles);
  EXPECT_FALSE(cles->pas().value_or(true)) << "a reference is broken";
}

std::uint64_t graine() {
  if (const char* g = std::getenv("KAVELO_COUPURE_GRAINE")) return std::stoull(g);
  return std::random_device{}();
}

int tours() {
  if (const char* t = std::getenv("KAVELO_COUPURE_TOURS")) return std::max(3, std::atoi(t));
  return 9;
}

TEST(PontCoupure, WhatWasAnsweredSurvivesAKillAtAnyMomentAndNothingRefusedLeavesATrace) {
  const std::uint64_t semence = graine();
  SCOPED_TRACE("KAVELO_COUPURE_GRAINE=" + std::to_string(semence));
  std::printf("KAVELO_COUPURE_GRAINE=%llu\n", static_cast<unsigned long long>(semence));
  std::mt19937_64 hasard(semence);

  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret()) << "the bridge did not start";
  Json reglages_initiaux = Json::parse(pont.appeler("lire_parametres", "{}"));

  Socle socle;
  {
    const Json place = {{"nom", "foyer-commun"},
                        {"role", "secondaire"},
                        {"commune", "Morzine"},
                        {"logement", "maison"},
                        {"etage", 0},
                        {"espace_refuge", false},
                        {"chauffage_combustion", false},
                        {"chaudiere", "gaz"},
                        {"groupe_electrogene", false},
                        {"expositions", Json::array()},
                        {"notes", ""},
                        {"pieces", Json::parse(R"([{"niveau":-1,"usage":"cave","equipements":[]},
                                                   {"niveau":0,"usage":"sejour","equipements":[]}])")}};
    socle.lieu =
        std::stoll(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
    const Json pieces = Json::parse(pont.appeler("habitations", "{}"))[0]["pieces"];
    socle.pieces = {pieces[0]["uid"].get<std::string>(), pieces[1]["uid"].get<std::string>()};
    pont.appeler("activer_scenario",
                 Json{{"habitationId", socle.lieu}, {"scenario", "inondation"}}.dump());
    for (int k = 0; k < kClients; ++k) {
      const Json voiture = {{"habitation_id", socle.lieu},
                            {"genre", "voiture"},
                            {"nom", "c" + std::to_string(k) + "auto"}};
      socle.voitures[static_cast<std::size_t>(k)] =
          std::stoll(pont.appeler("enregistrer_objet", Json{{"objet", voiture}}.dump()));
    }
  }
  std::map<std::string, std::int64_t> ids_initiaux;
  Etat attendu = observer(pont, ids_initiaux, socle);

  std::vector<Client> clients(kClients);
  for (int k = 0; k < kClients; ++k) {
    clients[k].numero = k;
    clients[k].hasard.seed(semence * 31 + static_cast<std::uint64_t>(k));
    clients[k].socle = &socle;
    clients[k].resynchroniser(attendu, ids_initiaux);
  }
  int au_milieu = 0, pendant_image = 0, pendant_reglages = 0, ecritures = 0;

  const int n_tours = tours();
  // Past the rounds asked for, more (up to four times as many) until a cut
  // has landed inside a transaction, during an upload and during a save, and
  // every domain has had a write answered.
  int tour = 0;
  // Answered writes by command.
  std::map<std::string, int, std::less<>> faites;
  const auto manquantes = [&] {
    std::string texte;
    for (const auto& [domaine, commande] : kEcrituresVisees) {
      if (!faites.contains(commande))
        texte += " " + std::string(domaine) + ":" + std::string(commande);
    }
    return texte;
  };
  for (; tour < n_tours || ((au_milieu == 0 || pendant_image == 0 || pendant_reglages == 0 ||
                             !manquantes().empty()) &&
                            tour < 4 * n_tours);
       ++tour) {
    SCOPED_TRACE("round " + std::to_string(tour));
    // One round in three aims at a picture upload, one at a settings save,
    // one cuts at a random moment.
    const int visee = tour % 3;
    std::atomic<bool> fin{false};
    std::array<std::atomic<int>, kClients> en_cours{};
    std::mutex mutex;
    // Per client: the request cut by the kill, if any.
    std::vector<std::optional<Requete>> coupees(kClients);
    std::vector<std::thread> fils;
    for (int k = 0; k < kClients; ++k) {
      fils.emplace_back([&, k] {
        Client& client = clients[k];
        httplib::Client http("127.0.0.1", pont.port());
        http.set_keep_alive(true);
        http.set_read_timeout(60, 0);
        while (!fin.load()) {
          Requete r = client.suivante();
          if (r.reglage != 0)
            r.corps = Json{{"valeur", reglages_avec(reglages_initiaux, r.reglage)}}.dump();
          httplib::Headers entetes = r.entetes;
          entetes.emplace("X-Jeton", pont.jeton());
          en_cours[k].store(static_cast<int>(r.envoi));
          const auto reponse =
              http.Post(("/ipc/" + r.commande).c_str(), entetes, r.corps, r.type.c_str());
          en_cours[k].store(static_cast<int>(Envoi::Rien));
          std::lock_guard verrou(mutex);
          if (!reponse) {
            coupees[k] = std::move(r);
            return;
          }
          if (r.refus_attendu) {
            EXPECT_EQ(reponse->status, 400) << r.commande << " " << r.corps << ": " << reponse->body;
            continue;
          }
          if (reponse->status != 200) {
            ADD_FAILURE() << r.commande << ": " << reponse->status << " " << reponse->body;
            fin.store(true);
            return;
          }
          ++ecritures;
          ++faites[r.commande];
          if (r.effet) r.effet(attendu), r.effet(client.mien);
          if (r.apprendre) r.apprendre(reponse->body);
        }
      });
    }

    // The moment of the cut.
    const auto debut = std::chrono::steady_clock::now();
    const auto delai = std::chrono::milliseconds(40 + hasard() % 700);
    const Envoi cible = visee == 1 ? Envoi::Image : visee == 2 ? Envoi::Reglages : Envoi::Rien;
    for (;;) {
      std::this_thread::sleep_for(1ms);
      const auto ecoule = std::chrono::steady_clock::now() - debut;
      if (cible == Envoi::Rien ? ecoule >= delai : ecoule >= 8s) break;
      if (cible != Envoi::Rien && ecoule >= delai / 4) {
        bool vise = false;
        for (auto& e : en_cours) vise |= e.load() == static_cast<int>(cible);
        if (vise) {
          // Somewhere inside its handling, not always at its first byte.
          std::this_thread::sleep_for(std::chrono::milliseconds(hasard() % 25));
          break;
        }
      }
    }
    std::array<int, kClients> au_moment{};
    for (int k = 0; k < kClients; ++k) au_moment[k] = en_cours[k].load();
    ASSERT_EQ(pont.tuer(), 128 + SIGKILL);
    fin.store(true);
    for (auto& f : fils) f.join();
    for (int k : au_moment) {
      pendant_image += k == static_cast<int>(Envoi::Image);
      pendant_reglages += k == static_cast<int>(Envoi::Reglages);
    }
    // Frames left in the write-ahead log: the kill came while the household
    // was being written, before a checkpoint took them in.
    std::error_code ec;
    if (fs::file_size(donnees / "foyer" / "foyer.sqlite-wal", ec) > 0 && !ec) ++au_milieu;

    pont.redemarrer();
    ASSERT_TRUE(pont.pret()) << "the bridge did not start again after the kill";
    std::map<std::string, std::int64_t> ids;
    const Etat lu = observer(pont, ids, socle);

    // What was answered is there whole; a cut request either took effect
    // whole or not at all; nothing else is there.
    std::vector<Etat> possibles = {attendu};
    for (int k = 0; k < kClients; ++k) {
      if (!coupees[k] || !coupees[k]->effet) continue;
      const std::size_t n = possibles.size();
      for (std::size_t i = 0; i < n; ++i) {
        Etat e = possibles[i];
        coupees[k]->effet(e);
        possibles.push_back(std::move(e));
      }
    }
    if (std::find(possibles.begin(), possibles.end(), lu) == possibles.end()) {
      std::string ecart;
      for (const auto& [cle, valeur] : lu) {
        if (!attendu.contains(cle) || attendu.at(cle) != valeur)
          ecart += "  read " + cle + " = " + valeur + "\n";
      }
      for (const auto& [cle, valeur] : attendu) {
        if (!lu.contains(cle) || lu.at(cle) != valeur)
          ecart += "  expected " + cle + " = " + valeur + "\n";
      }
      for (int k = 0; k < kClients; ++k) {
        if (coupees[k]) ecart += "  cut: " + coupees[k]->commande + "\n";
      }
      FAIL() << "the household after the kill is none of the possible ones:\n" << ecart;
    }
    attendu = lu;
    for (Client& c : clients) {
      c.resynchroniser(lu, ids);
      for (const auto& [cle, valeur] : lu) {
        for (const std::string& r : c.refusees)
          EXPECT_EQ((cle + "=" + valeur).find(r), std::string::npos) << "a refused write left " << cle;
      }
    }

    const Json journal = Json::parse(pont.appeler("verifier_journal", "{}"));
    EXPECT_EQ(journal["intact"], true) << journal.dump();
    verifier_base(donnees);
    if (tour + 1 == n_tours && !manquantes().empty())
      std::printf("after %d rounds, not yet answered:%s\n", n_tours, manquantes().c_str());
  }
  std::printf("%d rounds, %d writes answered; cut inside a transaction %d times, "
              "during a picture upload %d, during a settings save %d\n",
              tour, ecritures, au_milieu, pendant_image, pendant_reglages);
  EXPECT_GT(pendant_image, 0);
  EXPECT_GT(pendant_reglages, 0);
  EXPECT_GT(au_milieu, 0);
  EXPECT_EQ(manquantes(), "") << "never answered: every domain must have been written to";
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
