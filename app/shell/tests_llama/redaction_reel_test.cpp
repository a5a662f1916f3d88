// The writing aids' model call with the real llama-server on the tiny
// models: the progress it forwards, the excerpts-only tier that starts no
// server, a chat server killed from outside, two aids that never overlap,
// and the aids through the bridge with their channel. Words are never
// checked: only the shape of what comes back.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "aides_ia/consignes_aides.hpp"
#include "aides_ia/redaction.hpp"
#include "aides_ia/texte_aide.hpp"
#include "bibliotheque_essai.hpp"
#include "dossier_temporaire.hpp"
#include "file/cout_texte.hpp"
#include "json.hpp"
#include "reactions/gestes.hpp"
#include "texte_unicode.hpp"
#include "verification/verification.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Montre = std::chrono::steady_clock;

using essai::build;
using essai::modele_essai;

const std::string kRienFr = "L'assistant n'a rien rédigé : réessayez.";
constexpr const char* kMessage = "Rendez-vous au pont à 14 h avec 2 sacs";

void preparer_bibliotheque(const fs::path& donnees, const fs::path& journal) {
  essai::preparer_bibliotheque(donnees, journal,
                               {{"guide", "Couper le gaz avant de partir."},
                                {"guide", "Garder 3 litres d'eau par personne."}});
}

class RedactionReelle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(build() / "outils/llama/llama-server"));
    ::setenv("TEMBRA_LLAMA_SERVER", (build() / "outils/llama/llama-server").c_str(), 1);
    ::setenv("TEMBRA_MODELE", modele_essai("discussion").c_str(), 1);
    ::setenv("LLAMA_ARG_THREADS", "1", 1);
    preparer_bibliotheque(donnees_, dossier_ / "ecriture.log");
  }
  void TearDown() override {
    arreter_moteur_assistant(etat_);
    ::unsetenv("TEMBRA_MODELE");
  }

  Resultat<std::string> rediger(std::vector<std::string>* progres = nullptr) {
    return preparer_messages_redaction(etat_, false, moteur::prompt_aide(moteur::Aide::PointSituation, false),
                                       moteur::message_aide(moteur::Aide::PointSituation, false, "[08:00] Départ"),
                                       40, [progres](const std::string& t) {
                                         if (progres) progres->push_back(t);
                                       });
  }

  // The model's text, or the empty-answer message; nothing else.
  static void verifier(const Resultat<std::string>& r) {
    if (r) {
      EXPECT_FALSE(r->empty());
      EXPECT_EQ(moteur::retirer_markdown(*r), *r);
    } else {
      EXPECT_EQ(r.error().texte(), kRienFr);
    }
  }

  kavelo::test::DossierTemporaire dossier_;
  fs::path donnees_ = dossier_ / "donnees";
  EtatAssistant etat_{Chemins{dossier_.chemin(), donnees_}, 5'368'709'120ull};
};

TEST_F(RedactionReelle, WritesStreamsStrippedTextAndReopensAfterAKill) {
  std::vector<std::string> progres;
  auto r = rediger(&progres);
  verifier(r);
  for (const std::string& p : progres) EXPECT_EQ(moteur::retirer_markdown(p), p);
  {
    std::lock_guard verrou(etat_.verrou_assistant);
    ASSERT_TRUE(etat_.bibliotheque_ouverte && etat_.bibliotheque_ouverte->serveur_discussion);
    auto& processus = etat_.bibliotheque_ouverte->serveur_discussion->processus();
    ::kill(processus.pid(), SIGKILL);
    const auto limite = Montre::now() + 10s;
    while (Montre::now() < limite) {
      auto fin = processus.verifier();
      if (!fin || fin->has_value()) break;
      std::this_thread::yield();
    }
  }
  r = rediger();
  verifier(r);
  std::lock_guard verrou(etat_.verrou_assistant);
  ASSERT_TRUE(etat_.bibliotheque_ouverte && etat_.bibliotheque_ouverte->serveur_discussion);
  auto fin = etat_.bibliotheque_ouverte->serveur_discussion->processus().verifier();
  ASSERT_TRUE(fin);
  EXPECT_FALSE(fin->has_value());
}

TEST_F(RedactionReelle, ExcerptsOnlyTierStartsNoServer) {
  {
    std::lock_guard verrou(etat_.verrou_palier);
    etat_.palier_choisi = PalierAssistant::extraits_seuls;
  }
  for (bool anglais : {false, true}) {
    auto r = preparer_messages_redaction(etat_, anglais, "s", "u", 20, [](const std::string&) {});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), moteur::texte_aucun_modele_redaction(anglais));
  }
  std::lock_guard verrou(etat_.verrou_assistant);
  EXPECT_FALSE(etat_.bibliotheque_ouverte);
}

TEST_F(RedactionReelle, ASecondAidWaitsForTheFirst) {
  verifier(rediger());  // loaded once, so both calls only write
  std::atomic<bool> premier_ecrit{false};
  Montre::time_point fin_premier, debut_second;
  std::thread premier([&] {
    auto r = preparer_messages_redaction(etat_, false, "Écris.", "Une longue histoire.", 200,
                                         [&](const std::string&) { premier_ecrit = true; });
    fin_premier = Montre::now();
    verifier(r);
  });
  while (!premier_ecrit) {
    std::this_thread::sleep_for(1ms);
    if (fin_premier != Montre::time_point{}) break;
  }
  std::thread second([&] {
    auto r = preparer_messages_redaction(etat_, false, "Écris.", "Une autre.", 20, [&](const std::string&) {
      if (debut_second == Montre::time_point{}) debut_second = Montre::now();
    });
    if (debut_second == Montre::time_point{}) debut_second = Montre::now();
    verifier(r);
  });
  premier.join();
  second.join();
  EXPECT_GE(debut_second, fin_premier);
}

using essai::Evenements;

// A bridge on the real server and the tiny chat model, over a small library
// prepared first (which runs the server too, so it is named here as well).
kavelo::test::OptionsPont options_pont_reel(const fs::path& racine) {
  const std::string serveur = (build() / "outils/llama/llama-server").string();
  ::setenv("TEMBRA_LLAMA_SERVER", serveur.c_str(), 1);
  preparer_bibliotheque(racine / "donnees", racine / "ecriture.log");
  kavelo::test::OptionsPont options;
  options.environnement = {{"TEMBRA_LLAMA_SERVER", serveur},
                           {"TEMBRA_MODELE", modele_essai("discussion").string()},
                           {"LLAMA_ARG_THREADS", "1"}};
  return options;
}

TEST(AidesPontReel, EachAidStreamsJsonStringsAndAnswersItsRecord) {
  kavelo::test::DossierTemporaire racine;
  kavelo::test::PontFoyer pont(racine.chemin(), options_pont_reel(racine.chemin()));
  ASSERT_TRUE(pont.pret());
  Evenements evenements(pont);
  const Json place = {{"nom", "Maison"},          {"role", "principal"},
                      {"commune", "Brive"},       {"logement", "maison"},
                      {"etage", 0},               {"espace_refuge", false},
                      {"chauffage_combustion", false}, {"groupe_electrogene", false},
                      {"expositions", Json::array()},  {"notes", ""},
                      {"pieces", Json::array()}};
  const std::int64_t lieu = kavelo::test::id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
  ASSERT_GT(lieu, 0);

  const std::vector<std::string> quatre = {"texte", "nombres_ajoutes", "nombres_perdus", "lignes_ignorees"};
  const std::vector<std::string> huit = {"texte",         "nombres_ajoutes", "nombres_perdus", "lignes_ignorees",
                                         "octets_avant",  "octets_apres",    "trames_avant",   "trames_apres"};
  const struct {
    const char* commande;
    std::string arguments;
    std::vector<std::string> cles;
  } aides[] = {
      {"point_de_situation", R"("lignes":[["08:00","Départ de 3 personnes"],["09:15","Arrivée"]])", quatre},
      {"resumer_ecoute", R"("lignes":[{"heure":"14:32","texte":"Route coupée au km 12"}])", quatre},
      {"rediger_compte_rendu", R"("note":"Euh, on a, ben, 3 sacs au garage")", {"texte", "nombres_ajoutes"}},
      {"raccourcir_message", R"("texte":")" + std::string(kMessage) + R"(","prive":false)", huit},
      {"rediger_reactions",
       R"("habitationId":)" + std::to_string(lieu) + R"(,"scenario":"nucleaire","depart":"rester","situation":"")",
       quatre},
  };
  int rappel = 100;
  for (const auto& aide : aides) {
    ++rappel;
    const std::string corps =
        "{" + aide.arguments + R"(,"auFil":{"__canal__":)" + std::to_string(rappel) + "}}";
    const auto [statut, reponse] = pont.essayer(aide.commande, corps);
    if (statut != 200) {
      EXPECT_EQ(reponse, Json(kRienFr).dump()) << aide.commande;
      continue;
    }
    const Json j = Json::parse(reponse);
    std::vector<std::string> cles;
    for (const auto& [cle, v] : j.items()) cles.push_back(cle);
    EXPECT_EQ(cles, aide.cles) << aide.commande;
    const std::string texte = j["texte"].get<std::string>();
    EXPECT_FALSE(texte.empty());
    if (std::string_view(aide.commande) == "raccourcir_message") {
      EXPECT_EQ(texte.find('\n'), std::string::npos);
      EXPECT_EQ(j["lignes_ignorees"], 0);
      // Priced as the radio prices them, with the default preset.
      const auto avant = radio::cout_texte("long-fast", kMessage, false);
      const auto apres = radio::cout_texte("long-fast", texte, false);
      ASSERT_TRUE(avant && apres);
      EXPECT_EQ(j["octets_avant"], avant->octets);
      EXPECT_EQ(j["trames_avant"], avant->trames);
      EXPECT_EQ(j["octets_apres"], apres->octets);
      EXPECT_EQ(j["trames_apres"], apres->trames);
    }
    if (std::string_view(aide.commande) == "rediger_reactions") {
      EXPECT_EQ(j["nombres_perdus"], Json::array());
      EXPECT_EQ(j["lignes_ignorees"], 0);
    }
  }
  // The orderly stop ends the bridge's servers first: the next test finds
  // their ports free.
  EXPECT_EQ(pont.arreter(), 0);
  // Every progress message is one JSON string; the reaction list's are
  // already in the final shape.
  std::size_t total = 0;
  for (int r = 101; r <= rappel; ++r) {
    for (const Json& m : evenements.messages(r)) {
      ++total;
      ASSERT_TRUE(m.is_string()) << m.dump();
      if (r == rappel) {
        EXPECT_EQ(moteur::mettre_en_forme_gestes(m.get<std::string>(), false, moteur::Territoire::France),
                  m.get<std::string>());
      }
    }
  }
  EXPECT_GT(total, 0u) << evenements.tout().substr(0, 2000);
}

// A number as the sentence's readings write it: 6, not 6.0; 1.5.
std::string forme(double x) {
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x).ptr;
  return std::string(tampon, fin);
}

std::vector<std::string> cles_de(const Json& j) {
  std::vector<std::string> cles;
  for (const auto& [cle, v] : j.items()) cles.push_back(cle);
  return cles;
}

// `noms` holds only names of `ordre`, each once, in that order.
bool suit_l_ordre(const Json& noms, const std::vector<std::string>& ordre) {
  auto position = ordre.begin();
  for (const Json& n : noms) {
    if (!n.is_string()) return false;
    position = std::find(position, ordre.end(), n.get<std::string>());
    if (position == ordre.end()) return false;
    ++position;
  }
  return true;
}

bool contient(const Json& liste, const std::string& nom) {
  return std::find(liste.begin(), liste.end(), Json(nom)) != liste.end();
}

// A completion answer checked against the rules that hold whatever the model
// proposed: fields the page held kept, every kept number in the sentence.
void verifier_completion(const std::string& phrase, const Json& entree, const Json& j) {
  const std::vector<std::string> champs = {"categorie", "nom", "quantite", "unite",
                                           "litres_par_unite", "emplacement", "peremption"};
  ASSERT_EQ(cles_de(j), (std::vector<std::string>{"article", "completes", "ecartes"})) << j.dump();
  const Json& article = j["article"];
  ASSERT_EQ(cles_de(article), champs) << j.dump();
  const Json& completes = j["completes"];
  const Json& ecartes = j["ecartes"];
  EXPECT_TRUE(suit_l_ordre(completes, {"categorie", "nom", "unite", "emplacement", "quantite", "litres_par_unite",
                                       "peremption"}))
      << j.dump();
  EXPECT_TRUE(suit_l_ordre(ecartes, {"quantite", "litres_par_unite", "peremption"})) << j.dump();
  std::vector<std::string> nombres = moteur::nombres_du_texte(phrase);
  nombres.push_back("1");
  const auto dit = [&](double x) { return std::find(nombres.begin(), nombres.end(), forme(x)) != nombres.end(); };
  // Packs become bottles, six to the pack, whoever filled the fields.
  const auto pack = [](const Json& u) {
    if (!u.is_string()) return false;
    std::string v = u.get<std::string>();
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v == "pack" || v == "packs";
  };
  const bool en_bouteilles = article["unite"] == "bouteille";
  for (const std::string& champ : champs) {
    const Json& avant = entree[champ];
    const Json& apres = article[champ];
    const bool complete = contient(completes, champ);
    if (!avant.is_null()) {
      // Held by the page: never proposed, never replaced (but for packs).
      EXPECT_FALSE(complete || contient(ecartes, champ)) << champ << " " << j.dump();
      if (champ == "unite" && pack(avant)) {
        EXPECT_EQ(apres, "bouteille");
      } else if (champ == "quantite" && pack(entree["unite"])) {
        EXPECT_EQ(apres.get<double>(), avant.get<double>() * 6);
      } else if (champ == "quantite" && entree["unite"].is_null() && en_bouteilles) {
        // A pack the model proposed multiplies the page's own quantity.
        EXPECT_TRUE(apres.get<double>() == avant.get<double>() || apres.get<double>() == avant.get<double>() * 6);
      } else {
        EXPECT_EQ(apres, avant) << champ;
      }
      continue;
    }
    EXPECT_FALSE(complete && contient(ecartes, champ)) << champ;
    if (!complete) {
      EXPECT_TRUE(apres.is_null()) << champ << " " << j.dump();
      continue;
    }
    if (champ == "categorie") {
      const std::vector<std::string> huit = {"eau", "nourriture", "medicaments", "hygiene",
                                             "energie", "outillage", "semences", "autre"};
      EXPECT_NE(std::find(huit.begin(), huit.end(), apres.get<std::string>()), huit.end()) << apres;
    } else if (champ == "nom" || champ == "unite" || champ == "emplacement") {
      // Trimmed, then cut to its limit.
      const std::string v = apres.get<std::string>();
      const std::size_t limite = champ == "nom" ? 60 : champ == "unite" ? 20 : 40;
      EXPECT_FALSE(rogner_blancs(v).empty()) << champ;
      EXPECT_EQ(rogner_blancs(v).data(), v.data()) << champ << " «" << v << "»";
      EXPECT_LE(nombre_caracteres(v), limite) << champ << " " << v;
      EXPECT_NE(v, "null");
    } else if (champ == "quantite") {
      const double q = apres.get<double>();
      EXPECT_GT(q, 0);
      EXPECT_TRUE(dit(q) || (en_bouteilles && dit(q / 6))) << q;
    } else if (champ == "litres_par_unite") {
      const double l = apres.get<double>();
      EXPECT_GT(l, 0);
      EXPECT_TRUE(dit(l) || dit(100 * l) || dit(1000 * l)) << l;
    } else {
      const std::string d = apres.get<std::string>();
      ASSERT_EQ(d.size(), 10u) << d;
      EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](char c) { return c == '-' || std::isdigit(static_cast<unsigned char>(c)); }));
      EXPECT_TRUE(d[4] == '-' && d[7] == '-') << d;
      EXPECT_TRUE(dit(std::stod(d.substr(0, 4)))) << d;
    }
  }
}

// The tiny model held by its server's grammar to a record of the seven keys
// between a few words, each proposal drawn among values the rules keep, set
// aside or ignore: every reply then holds a record, whatever the weights.
constexpr const char* kGrammaireFiche = R"(root ::= [a-z ]{0,8} "{" ws "\"categorie\":" ws cat "," ws "\"nom\":" ws nom "," ws "\"quantite\":" ws qte "," ws "\"unite\":" ws uni "," ws "\"litres_par_unite\":" ws lit "," ws "\"emplacement\":" ws empl "," ws "\"peremption\":" ws per ws "}" [a-z ]{0,8}
ws ::= " "?
cat ::= "\"eau\"" | "\"nourriture\"" | "\"Eau\"" | "\"legumes\"" | "null"
nom ::= "\"" [a-z ]{0,70} "\""
qte ::= "3" | "2" | "12" | "0" | "-1" | "\"1,5\"" | "\"trois\"" | "null"
uni ::= "\"boîte\"" | "\"pack\"" | "\"Packs\"" | "\"bouteille\"" | "\"NULL\"" | "null"
lit ::= "0.75" | "5" | "0.2" | "7" | "null"
empl ::= "\"" [a-z ]{0,45} "\""
per ::= "\"2026-05-12\"" | "\"2027-03-31\"" | "\"2027-3-31\"" | "\"2031-01-01\"" | "\"mars 2027\"" | "null"
)";

// The real server, started by the bridge through a script that adds the grammar.
kavelo::test::OptionsPont options_fiche_imposee(const fs::path& racine) {
  kavelo::test::OptionsPont options = options_pont_reel(racine);
  const fs::path grammaire = racine / "fiche.gbnf";
  const fs::path script = racine / "llama-server-fiche";
  kavelo::test::ecrire(grammaire, kGrammaireFiche);
  kavelo::test::ecrire(script, "#!/bin/sh\nexec '" + (build() / "outils/llama/llama-server").string() +
                                   "' \"$@\" --grammar-file '" + grammaire.string() + "'\n");
  fs::permissions(script, fs::perms::owner_all);
  for (auto& [cle, valeur] : options.environnement)
    if (cle == "TEMBRA_LLAMA_SERVER") valeur = script.string();
  return options;
}

// Dictated supplies read by the rules, then completed by the tiny model: its
// words are arbitrary, so only the answer's shape and the rules that keep or
// set aside each proposal are checked, in both exchange languages.
TEST(AidesPontReel, ADictatedItemKeepsOnlyWhatItsSentenceSupports) {
  // The record sent: the rule-based reader's, one held whole, or an empty one.
  enum class Fiche { Lue, Pleine, Vide };
  Json vide = Json::object();
  for (const char* champ : {"categorie", "nom", "quantite", "unite", "litres_par_unite", "emplacement", "peremption"})
    vide[champ] = nullptr;
  const Json plein = {{"categorie", "nourriture"}, {"nom", "Thon"},         {"quantite", 3},
                      {"unite", "boîte"},          {"litres_par_unite", 0.2}, {"emplacement", "garage"},
                      {"peremption", "2026-05-12"}};
  const struct {
    const char* territoire;  // null: France
    std::string phrase;
    Fiche fiche;
  } cas[] = {
      {nullptr, "3 boîtes de thon périmées le 12/05/2026 dans le garage", Fiche::Lue},
      {nullptr, "Un bidon de 5 L et 2 packs de 75 cl pour mars 2027 à la cave", Fiche::Lue},
      {nullptr, "du riz", Fiche::Lue},
      {nullptr, "3 boîtes de thon périmées le 12/05/2026 dans le garage", Fiche::Pleine},
      {nullptr, "3 boîtes de thon périmées le 12/05/2026 dans le garage", Fiche::Vide},
      {nullptr, "2 packs de 75 cl à boire avant mars 2027", Fiche::Vide},
      {R"({"id":"uk","etat":"eng"})", "two packs of water in the cellar, best before 2028", Fiche::Lue},
      {nullptr, "twelve cans of beans", Fiche::Vide},
  };
  for (const bool imposee : {false, true}) {
    SCOPED_TRACE(imposee ? "record imposed" : "free reply");
    kavelo::test::DossierTemporaire racine;
    kavelo::test::PontFoyer pont(racine.chemin(),
                                 imposee ? options_fiche_imposee(racine.chemin()) : options_pont_reel(racine.chemin()));
    ASSERT_TRUE(pont.pret());
    for (int tour = 0; tour < (imposee ? 2 : 1); ++tour) {
      ASSERT_EQ(pont.essayer("choisir_territoire", R"({"id":"fr"})").first, 200);
      for (const auto& c : cas) {
        SCOPED_TRACE(c.phrase);
        if (c.territoire != nullptr) {
          ASSERT_EQ(pont.essayer("choisir_territoire", c.territoire).first, 200);
        }
        Json article = c.fiche == Fiche::Pleine ? plein : vide;
        if (c.fiche == Fiche::Lue)
          article = Json::parse(pont.appeler("interpreter_article_dicte",
                                             Json{{"texte", c.phrase},
                                                  {"emplacements", {"garage", "cave", "cellar"}},
                                                  {"aujourdHui", "2026-03-01"}}
                                                 .dump()));
        const auto [statut, reponse] = pont.essayer(
            "completer_article_dicte",
            Json{{"texte", c.phrase}, {"article", article}, {"aujourdHui", "2026-03-01"}}.dump());
        if (statut != 200 && !imposee) {
          // A free reply without a record, or whose braces hold no valid JSON.
          ASSERT_EQ(statut, 400) << reponse;
          const std::string texte = Json::parse(reponse).get<std::string>();
          EXPECT_TRUE(texte == "réponse du modèle sans fiche JSON" || texte == kRienFr ||
                      texte.starts_with("parse error"))
              << texte;
          continue;
        }
        ASSERT_EQ(statut, 200) << reponse;
        const Json j = Json::parse(reponse);
        verifier_completion(c.phrase, article, j);
        if (c.fiche == Fiche::Pleine) {
          EXPECT_EQ(j["article"], plein);
          EXPECT_EQ(j["completes"], Json::array());
          EXPECT_EQ(j["ecartes"], Json::array());
        }
      }
    }
    EXPECT_EQ(pont.arreter(), 0);
  }
}

TEST(AidesPontReel, ASecondAidStartedWhileTheFirstStreamsAnswersAfterIt) {
  kavelo::test::DossierTemporaire racine;
  kavelo::test::PontFoyer pont(racine.chemin(), options_pont_reel(racine.chemin()));
  ASSERT_TRUE(pont.pret());
  Evenements evenements(pont);
  // A long note gives the first aid a large budget, so it is still
  // writing when the second one comes.
  std::string note;
  while (note.size() < 1500) note += "On a monté 3 sacs au grenier, la radio marche. ";
  const auto corps = [&](int rappel) {
    return Json{{"note", note}, {"auFil", {{"__canal__", rappel}}}}.dump();
  };
  std::atomic<int> fini{0};
  int ordre_premier = 0, ordre_second = 0;
  std::thread premier([&] {
    const auto [statut, reponse] = pont.essayer("rediger_compte_rendu", corps(201));
    ordre_premier = ++fini;
    if (statut != 200) {
      EXPECT_EQ(reponse, Json(kRienFr).dump());
    }
  });
  ASSERT_TRUE(kavelo::test::FluxEvenements::attendre(
      [&] { return !evenements.messages(201).empty() || fini > 0; }, 60s));
  const bool pendant = fini == 0;
  std::thread second([&] {
    const auto [statut, reponse] = pont.essayer("rediger_compte_rendu", corps(202));
    ordre_second = ++fini;
    if (statut != 200) {
      EXPECT_EQ(reponse, Json(kRienFr).dump());
    }
  });
  premier.join();
  second.join();
  EXPECT_TRUE(pendant) << "the first aid ended before the second was sent";
  EXPECT_EQ(ordre_premier, 1);
  EXPECT_EQ(ordre_second, 2);
  // On the stream, every message of the second comes after the first's last.
  std::vector<int> canaux;
  for (const Json& j : evenements.flux.donnees("kavelo:rappel"))
    if (j.is_object() && j["donnee"].contains("message")) canaux.push_back(j.value("rappel", -1));
  const auto dernier_premier = std::find(canaux.rbegin(), canaux.rend(), 201);
  const auto premier_second = std::find(canaux.begin(), canaux.end(), 202);
  ASSERT_NE(dernier_premier, canaux.rend());
  if (premier_second != canaux.end()) {
    EXPECT_GT(premier_second - canaux.begin(), canaux.rend() - dernier_premier - 1);
  }
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo::app
