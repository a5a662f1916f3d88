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
// "s:<marker>" a stock item's quantity, "reglages", "auteur".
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
  // Its own records: marker -> id, as the bridge answered them.
  std::map<std::string, std::int64_t> membres, articles, papiers, lieux, stocks;
  std::map<std::string, std::string> article_membre, papier_membre;  // marker -> member marker
  std::set<std::string> membres_occupes;  // members with articles, papers or the journal's authorship
  std::set<std::string> refusees;         // markers of the requests that must be refused

  // After a cut: its records are what the bridge reads back.
  void resynchroniser(const Etat& lu, const std::map<std::string, std::int64_t>& ids) {
    const std::string prefixe = "c" + std::to_string(numero);
    membres.clear(), articles.clear(), papiers.clear(), lieux.clear(), stocks.clear();
    article_membre.clear(), papier_membre.clear(), membres_occupes.clear();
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

  Requete suivante() {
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

// The settings value that carries `n` in both of its files.
Json reglages_avec(Json valeur, int n) {
  valeur["messagerie"]["indicatif"] = "F" + std::to_string(n);
  valeur["transcription"]["seuil_db"] = -static_cast<double>(n) / 10.0;
  return valeur;
}

// The household as the bridge reads it, in the keys of Etat; "incoherent:…"
// keys for what cannot be.
Etat observer(PontFoyer& pont, std::map<std::string, std::int64_t>& ids) {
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

  std::vector<Client> clients(kClients);
  for (int k = 0; k < kClients; ++k) {
    clients[k].numero = k;
    clients[k].hasard.seed(semence * 31 + static_cast<std::uint64_t>(k));
  }
  Etat attendu;
  int au_milieu = 0, pendant_image = 0, pendant_reglages = 0, ecritures = 0;

  const int n_tours = tours();
  // Past the rounds asked for, more (up to four times as many) until a cut
  // has landed inside a transaction, during an upload and during a save.
  int tour = 0;
  for (; tour < n_tours || ((au_milieu == 0 || pendant_image == 0 || pendant_reglages == 0) &&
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
          if (r.effet) r.effet(attendu);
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
    // A hot journal left behind: the kill came inside a transaction.
    std::error_code ec;
    if (fs::file_size(donnees / "foyer" / "foyer.sqlite-journal", ec) > 0 && !ec) ++au_milieu;

    pont.redemarrer();
    ASSERT_TRUE(pont.pret()) << "the bridge did not start again after the kill";
    std::map<std::string, std::int64_t> ids;
    const Etat lu = observer(pont, ids);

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
  }
  std::printf("%d rounds, %d writes answered; cut inside a transaction %d times, "
              "during a picture upload %d, during a settings save %d\n",
              tour, ecritures, au_milieu, pendant_image, pendant_reglages);
  EXPECT_GT(pendant_image, 0);
  EXPECT_GT(pendant_reglages, 0);
  EXPECT_GT(au_milieu, 0);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
