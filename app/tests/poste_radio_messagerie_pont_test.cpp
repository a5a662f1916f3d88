// The messaging commands of a real tembra_pont: what they answer without a
// module, the airtime figures, the exact payloads a mesh module stand-in on a
// pty reads for texts, statuses, SOS and questions, the read receipts, the
// amateur-radio refusal, the hourly budget holding a text, the deletions and
// their wipe record, restarts, and an SOS sent with the vault locked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "station_pont_essai.hpp"

namespace kavelo {
namespace {

using namespace test::station;
using test::PontFoyer;

constexpr std::uint32_t kVoisin = 0x0A0B0C0D;  // the neighbour of the stand-in's node dump

// A stand-in with no GPS and no battery of its own: the station knows no
// position but the settings', and sends 255 as its battery.
const json kSansCapteurs = {{"position", nullptr}, {"metriques", nullptr}};

std::string lire_fichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

std::string hex(std::string_view octets) {
  static const char* chiffres = "0123456789abcdef";
  std::string h;
  for (unsigned char c : octets) {
    h += chiffres[c >> 4];
    h += chiffres[c & 15];
  }
  return h;
}

// A varint as the system's payloads write it, in hex.
std::string varint_hex(std::uint64_t n) {
  std::string o;
  do {
    std::uint8_t octet = n & 0x7F;
    n >>= 7;
    if (n) octet |= 0x80;
    o += static_cast<char>(octet);
  } while (n);
  return hex(o);
}

std::string repeter(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

std::string erreur(const std::string& texte) { return json(texte).dump(); }

// The top-level members of a JSON object's text are `cles`, in that order.
bool dans_l_ordre(const std::string& texte, const std::vector<std::string>& cles) {
  std::size_t depuis = 0;
  for (const auto& c : cles) {
    const auto i = texte.find("\"" + c + "\":", depuis);
    if (i == std::string::npos) return false;
    depuis = i + c.size();
  }
  return json::parse(texte).size() == cles.size();
}

// The journal row whose text is `texte`.
json ligne(const json& messages, const std::string& texte) {
  for (const auto& m : messages) {
    if (m["texte"] == texte) return m;
  }
  return nullptr;
}

TEST(PontMessagerieRadio, WithoutAModuleEachCommandAnswersOrRefusesAsItShould) {
  test::DossierTemporaire dossier;
  PontFoyer pont(dossier.chemin());
  ASSERT_TRUE(pont.pret());
  const std::string tres_long = repeter("a", 401);
  const std::string accents = repeter("é", 400);
  struct Cas {
    const char* commande;
    json arguments;
    int statut;
    std::string corps;
  };
  const Cas cas[] = {
      {"statuts_radio", json::object(), 200,
       R"([{"code":1,"libelle":"Tout va bien"},{"code":2,"libelle":"En route"},)"
       R"({"code":3,"libelle":"Arrivé au point prévu"},{"code":4,"libelle":"Besoin d'eau"},)"
       R"({"code":5,"libelle":"Besoin de nourriture"},{"code":6,"libelle":"Besoin de soins"},)"
       R"({"code":7,"libelle":"Blessé"},{"code":8,"libelle":"Danger, ne pas approcher"},)"
       R"({"code":9,"libelle":"Retour à la base"},{"code":10,"libelle":"Restez sur place"}])"},
      {"messages_radio", {{"limite", 0}}, 200, "[]"},
      {"deconnecter_radio", json::object(), 200, "null"},
      {"connecter_radio", json::object(), 400,
       erreur("Choisissez d'abord le port du module dans Paramètres, Messagerie.")},
      {"envoyer_texte_radio", {{"texte", " \n\t\r\n "}, {"vers", nullptr}}, 400, erreur("Le message est vide.")},
      {"envoyer_texte_radio", {{"texte", tres_long}, {"vers", nullptr}}, 400,
       erreur("Message trop long pour la radio : 400 caractères au plus.")},
      {"envoyer_texte_radio", {{"texte", accents}, {"vers", nullptr}}, 400,
       erreur("Le poste radio n'est pas connecté.")},
      {"envoyer_statut_radio", {{"code", 0}}, 400, erreur("statut inconnu : 0")},
      {"envoyer_statut_radio", {{"code", 11}}, 400, erreur("statut inconnu : 11")},
      {"envoyer_sos_radio", {{"code", 0}}, 400, erreur("statut inconnu : 0")},
      {"envoyer_sos_radio", {{"code", 11}}, 400, erreur("statut inconnu : 11")},
      {"envoyer_sos_radio", {{"code", 6}}, 400,
       erreur("Un SOS porte votre position : branchez un GPS ou renseignez-la dans Paramètres, Messagerie.")},
      {"envoyer_question_radio", {{"texte", "  "}, {"vers", kVoisin}}, 400, erreur("La question est vide.")},
      {"envoyer_question_radio", {{"texte", repeter("q", 201)}, {"vers", kVoisin}}, 400,
       erreur("Question trop longue pour la radio : 200 caractères au plus.")},
      {"envoyer_question_radio", {{"texte", repeter("é", 200)}, {"vers", kVoisin}}, 400,
       erreur("Le poste radio n'est pas connecté.")},
      {"envoyer_question_radio", {{"texte", "Où trouver de l'eau ?"}, {"vers", kTous}}, 400,
       erreur("Choisissez la station de base à interroger.")},
      {"budget_radio", {{"prereglage", "Long-Fast"}}, 400, erreur("préréglage radio inconnu : Long-Fast")},
      {"cout_texte_radio", {{"texte", "  Bonjour  "}, {"prive", true}}, 200,
       R"({"octets":13,"trames":1,"temps_ms":518.144})"},
  };
  for (const Cas& c : cas) {
    const auto [statut, corps] = pont.essayer(c.commande, c.arguments.dump());
    EXPECT_EQ(statut, c.statut) << c.commande << " " << c.arguments.dump().substr(0, 80);
    EXPECT_EQ(corps, c.corps) << c.commande << " " << c.arguments.dump().substr(0, 80);
  }
  // The budget, its keys in order; twice the hour in the United States at long-slow.
  const std::string brut = pont.appeler("budget_radio", R"({"prereglage":"long-fast"})");
  EXPECT_TRUE(dans_l_ordre(brut, {"budget_heure_s", "temps_sos_ms", "temps_statut_ms", "temps_position_ms",
                                  "temps_texte_ms", "textes_par_heure", "positions_par_heure"}))
      << brut;
  const json budget = json::parse(brut);
  EXPECT_EQ(budget["budget_heure_s"], 360);
  EXPECT_NEAR(budget["temps_statut_ms"].get<double>(), 436.224, 1e-9);
  EXPECT_NEAR(budget["temps_texte_ms"].get<double>(), 1173.504, 1e-9);
  EXPECT_EQ(budget["textes_par_heure"], 230);
  pont.appeler("choisir_territoire", R"({"id":"us"})");
  EXPECT_EQ(json::parse(pont.appeler("budget_radio", R"({"prereglage":"long-slow"})"))["budget_heure_s"], 720);

  // The station's view, its fifteen members in order.
  const std::string vue = pont.appeler("etat_radio", "{}");
  EXPECT_TRUE(dans_l_ordre(vue, {"connecte", "port", "liaison", "noeud", "en_attente", "temps_disponible_s", "erreur",
                                 "station_de_base", "contacts", "wifi", "mode_licencie", "batterie_module",
                                 "reconnexion", "maintenu", "trames_ignorees"}))
      << vue;
  const json etat = json::parse(vue);
  EXPECT_EQ(etat.size(), 15u);
  EXPECT_EQ(etat["trames_ignorees"], 0);
  EXPECT_EQ(etat["connecte"], false);
  EXPECT_EQ(etat["contacts"], json::array());
  EXPECT_EQ(etat["batterie_module"], nullptr);
  EXPECT_EQ(etat["maintenu"], false);
  EXPECT_NE(vue.find(R"("wifi":{"actif":false,"en_service":false,"groupe":false,"port":48868,"erreur":null,)"
                     R"("terminaux":[]})"),
            std::string::npos)
      << vue;
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontMessagerieRadio, WhatLeavesReachesTheModuleAsExactPayloadsAndReceiptsGoOnce) {
  Station s(kSansCapteurs);
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  s.regler_port(s.module.port().string());
  ASSERT_EQ(s.connecter().second, "null");
  const json etat = s.attendre_etat([](const json& e) { return e["connecte"] == true && e["noeud"].is_number(); });
  EXPECT_EQ(etat["noeud"], kModule);
  EXPECT_EQ(etat["liaison"], "usb");
  EXPECT_EQ(etat["maintenu"], true);
  EXPECT_TRUE(fs::exists(s.radio / "poste-maintenu"));
  EXPECT_EQ(s.connecter(), (std::pair<int, std::string>{400, erreur("Le poste radio est déjà connecté.")}));

  // The group text, trimmed, numbered after the one refused.
  ASSERT_EQ(s.pont->appeler("envoyer_texte_radio", json{{"texte", "  Bonjour à tous  "}, {"vers", nullptr}}.dump()),
            "null");
  const auto groupe = s.ecrits([](const json& e) { return contenu_genre(e, 11); });
  ASSERT_EQ(groupe.size(), 1u);
  const json bonjour = ligne(s.messages(), "Bonjour à tous");
  ASSERT_TRUE(bonjour.is_object());
  const int numero = bonjour["numero"];
  const json& paquet = groupe[0]["toradio"]["packet"];
  EXPECT_EQ(paquet.value("to", 0u), kTous);
  EXPECT_EQ(paquet.value("hopLimit", 0), 3);
  EXPECT_EQ(paquet.value("wantAck", false), false);
  EXPECT_EQ(paquet.value("priority", 0), 70);
  EXPECT_EQ(paquet["decoded"].value("portnum", 0), 256);
  EXPECT_EQ(groupe[0]["trame"], "01000b" + varint_hex(numero) + hex("Bonjour à tous"));

  // Refused for want of a link, a text still takes its number.
  ASSERT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");
  EXPECT_EQ(s.pont->essayer("envoyer_texte_radio", json{{"texte", repeter("é", 400)}, {"vers", nullptr}}.dump()).second,
            erreur("Le poste radio n'est pas connecté."));
  ASSERT_EQ(s.connecter().second, "null");
  attendre_connecte(s);

  // A direct text: kind 9 to that node, acknowledged, the number after the refused one's.
  ASSERT_EQ(s.pont->appeler("envoyer_texte_radio", json{{"texte", "Tu m'entends ?"}, {"vers", kVoisin}}.dump()), "null");
  const auto direct = s.ecrits([](const json& e) { return contenu_genre(e, 9); });
  ASSERT_EQ(direct.size(), 1u);
  EXPECT_EQ(direct[0]["toradio"]["packet"].value("to", 0u), kVoisin);
  EXPECT_EQ(direct[0]["toradio"]["packet"].value("wantAck", false), true);
  EXPECT_EQ(direct[0]["contenu"]["numero"], (numero + 2) % 65536);
  // A status where no position is known: two bytes after the header.
  ASSERT_EQ(s.pont->appeler("envoyer_statut_radio", R"({"code":1})"), "null");
  EXPECT_EQ(s.ecrits([](const json& e) { return contenu_genre(e, 2); })[0]["trame"], "01000201");

  // An SOS at the settings' position, with the battery the module reports.
  s.regler([](json& p) {
    p["messagerie"]["latitude"] = 48.8566;
    p["messagerie"]["longitude"] = 2.3522;
  });
  const auto sos = [&](std::size_t n) {
    EXPECT_EQ(s.pont->appeler("envoyer_sos_radio", R"({"code":7})"), "null");
    const auto vus = s.ecrits([](const json& e) { return contenu_genre(e, 3); }, n);
    EXPECT_EQ(vus.size(), n);
    return vus.empty() ? json() : vus.back();
  };
  const std::uint64_t avant_s = horloge_ms() / 1000;
  const json premier = sos(1);
  EXPECT_EQ(premier["toradio"]["packet"].value("priority", 0), 110);
  const json& position = premier["contenu"]["position"];
  EXPECT_EQ(premier["contenu"]["code"], 7);
  EXPECT_EQ(position["lat"], 488'566'000);
  EXPECT_EQ(position["lon"], 23'522'000);
  EXPECT_EQ(position["alt"], 0);
  EXPECT_GE(position["heure"].get<std::uint64_t>(), avant_s);
  EXPECT_LE(position["heure"].get<std::uint64_t>(), horloge_ms() / 1000);
  EXPECT_EQ(position["batterie"], 255);
  const json ligne_sos = ligne(s.messages(), "Blessé");
  ASSERT_TRUE(ligne_sos.is_object());
  EXPECT_EQ(ligne_sos["genre"], "sos");
  EXPECT_EQ(ligne_sos["position"], json::array({48.8566, 2.3522}));
  s.module.ordre({{"op", "noeud"}, {"metriques", {{"batteryLevel", 101}, {"voltage", 4.2}}}});
  s.attendre_etat([](const json& e) { return e["batterie_module"].is_object() && e["batterie_module"]["secteur"] == true; });
  EXPECT_EQ(sos(2)["contenu"]["position"]["batterie"], 101);
  s.module.ordre({{"op", "noeud"}, {"metriques", {{"batteryLevel", 64}, {"voltage", 3.8}}}});
  s.attendre_etat([](const json& e) { return e["batterie_module"].is_object() && e["batterie_module"]["charge"] == 64; });
  EXPECT_EQ(sos(3)["contenu"]["position"]["batterie"], 64);

  // Heard from the neighbour: a group text and two direct ones, unread; the
  // receipt for that exchange goes once, the group text left unread.
  s.module.ordre({{"op", "contenu"}, {"de", kVoisin}, {"valeur", {{"genre", 11}, {"numero", 1}, {"texte", "À tous"}}}});
  s.module.ordre({{"op", "contenu"}, {"de", kVoisin}, {"vers", kModule}, {"valeur", {{"genre", 9}, {"numero", 5}, {"texte", "Cinq"}}}});
  s.module.ordre({{"op", "contenu"}, {"de", kVoisin}, {"vers", kModule}, {"valeur", {{"genre", 9}, {"numero", 9}, {"texte", "Neuf"}}}});
  const json entendus = s.attendre_messages([](const json& m) {
    return ligne(m, "À tous").is_object() && ligne(m, "Cinq").is_object() && ligne(m, "Neuf").is_object();
  });
  for (const char* t : {"À tous", "Cinq", "Neuf"}) {
    EXPECT_EQ(ligne(entendus, t)["etat"], "recu") << t;
    EXPECT_EQ(ligne(entendus, t)["lu"], false) << t;
  }
  ASSERT_EQ(s.pont->appeler("marquer_lus_radio", json{{"avec", kVoisin}}.dump()), "null");
  const auto accuses = s.ecrits([](const json& e) { return contenu_genre(e, 10); });
  ASSERT_EQ(accuses.size(), 1u);
  EXPECT_EQ(accuses[0]["toradio"]["packet"].value("to", 0u), kVoisin);
  EXPECT_EQ(accuses[0]["contenu"]["numeros"], json::array({5, 9}));
  const json apres = s.messages();
  EXPECT_EQ(ligne(apres, "À tous")["lu"], false);
  EXPECT_EQ(ligne(apres, "Cinq")["lu"], true);
  ASSERT_EQ(s.pont->appeler("marquer_lus_radio", json{{"avec", kVoisin}}.dump()), "null");

  // A question to a base station: kind 6 to it. Its arrival also shows the
  // second receipt call sent nothing, the line being in order.
  ASSERT_EQ(s.pont->appeler("envoyer_question_radio", json{{"texte", "Où est l'eau ?"}, {"vers", kVoisin}}.dump()),
            "null");
  const auto questions = s.ecrits([](const json& e) { return contenu_genre(e, 6); });
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0]["toradio"]["packet"].value("to", 0u), kVoisin);
  EXPECT_EQ(questions[0]["contenu"]["texte"], "Où est l'eau ?");
  EXPECT_EQ(s.ecrits([](const json& e) { return contenu_genre(e, 10); }).size(), 1u);

  // The module in amateur-radio mode: a text is refused and adds no row, a status leaves.
  s.module.ordre({{"op", "noeud"}, {"licencie", true}});
  s.attendre_etat([](const json& e) { return e["mode_licencie"] == true; });
  const std::size_t lignes = s.messages().size();
  EXPECT_EQ(s.pont->essayer("envoyer_texte_radio", json{{"texte", "En clair ?"}, {"vers", nullptr}}.dump()).second,
            erreur("Module en mode radioamateur : message non envoyé par radio, le canal y est en clair. Seuls les "
                   "SOS et les statuts partent."));
  EXPECT_EQ(s.messages().size(), lignes);
  ASSERT_EQ(s.pont->appeler("envoyer_statut_radio", R"({"code":2})"), "null");
  EXPECT_EQ(s.ecrits([](const json& e) { return contenu_genre(e, 2); }, 2).size(), 2u);
  EXPECT_EQ(s.pont->arreter(), 0);
}

// At long-slow in France the hour holds ten texts of 400 letters; the
// eleventh waits while a status still leaves on the reserve. Then the
// deletions, the wipe record and the restarts.
TEST(PontMessagerieRadio, TheHourlyBudgetHoldsATextAndDeletionsKeepWhatWaits) {
  Station s(kSansCapteurs);
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  s.regler([&](json& p) {
    p["messagerie"]["port"] = s.module.port().string();
    p["messagerie"]["indicatif"] = "Maison";
    p["messagerie"]["prereglage"] = "long-slow";
  });
  ASSERT_EQ(s.connecter().second, "null");
  attendre_connecte(s);
  // The callsign's announcement leaves first, so that only the eleventh text waits.
  ASSERT_EQ(s.ecrits([](const json& e) { return contenu_genre(e, 8); }).size(), 1u);
  const std::string texte = repeter("a", 400);
  for (int i = 0; i < 11; ++i) {
    ASSERT_EQ(s.pont->appeler("envoyer_texte_radio", json{{"texte", texte}, {"vers", nullptr}}.dump()), "null");
  }
  // The text frames: the callsign's announcement goes out beside them.
  const auto trame_texte = [](const json& e) { return e.contains("trame") && !contenu_genre(e, 8); };
  EXPECT_EQ(s.ecrits(trame_texte, 20).size(), 20u);
  s.attendre_etat([](const json& e) { return e["en_attente"] == 1 && e["temps_disponible_s"].get<double>() < 101; });
  // Twenty frames, never more: the eleventh stays in the queue.
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(s.ecrits(trame_texte, 21, 100ms).size(), 20u);
  ASSERT_EQ(s.pont->appeler("envoyer_statut_radio", R"({"code":1})"), "null");
  EXPECT_EQ(s.ecrits([](const json& e) { return contenu_genre(e, 2); }).size(), 1u);
  const auto en_attente = [](const json& m) {
    int n = 0;
    for (const auto& x : m) n += x["etat"] == "en-attente";
    return n;
  };
  json messages = s.attendre_messages([&](const json& m) { return en_attente(m) == 1; });

  // Deleting the group conversation keeps what waits and the private exchange.
  s.module.ordre({{"op", "contenu"}, {"de", kVoisin}, {"vers", kModule}, {"valeur", {{"genre", 9}, {"numero", 4}, {"texte", "Privé"}}}});
  s.attendre_messages([](const json& m) { return ligne(m, "Privé").is_object(); });
  const std::uint64_t avant = horloge_ms();
  ASSERT_EQ(s.pont->appeler("effacer_conversation_radio", R"({"avec":null})"), "null");
  const std::uint64_t apres = horloge_ms();
  messages = s.messages();
  ASSERT_EQ(messages.size(), 2u) << messages.dump();
  EXPECT_EQ(ligne(messages, texte)["etat"], "en-attente");
  EXPECT_TRUE(ligne(messages, "Privé").is_object());
  const std::string record = lire_fichier(s.radio / "effacement.json");
  ASSERT_EQ(record.rfind("{\"le_ms\":", 0), 0u) << record;
  ASSERT_EQ(record.back(), '}');
  const std::uint64_t le_ms = std::stoull(record.substr(9, record.size() - 10));
  EXPECT_GE(le_ms, avant);
  EXPECT_LE(le_ms, apres);
  EXPECT_FALSE(fs::exists(s.radio / "effacement.provisoire"));
  ASSERT_EQ(s.pont->appeler("effacer_conversation_radio", json{{"avec", kVoisin}}.dump()), "null");
  EXPECT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(lire_fichier(s.radio / "effacement.json"), record) << "an exchange leaves the record alone";
  s.module.ordre({{"op", "contenu"}, {"de", kVoisin}, {"valeur", {{"genre", 11}, {"numero", 6}, {"texte", "Encore"}}}});
  s.attendre_messages([](const json& m) { return ligne(m, "Encore").is_object(); });
  ASSERT_EQ(s.pont->appeler("effacer_messages_radio", "{}"), "null");
  messages = s.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["etat"], "en-attente");

  // A restart gives the same messages back, what waited now not sent, and reconnects.
  ASSERT_EQ(s.pont->arreter(), 0);
  s.redemarrer_pont();
  ASSERT_TRUE(s.pont->pret());
  messages = s.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["texte"], texte);
  EXPECT_EQ(messages[0]["etat"], "non-emis");
  EXPECT_EQ(s.attendre_etat([](const json& e) { return e["connecte"] == true; })["maintenu"], true);

  // Disconnected, the next start neither keeps nor tries the station.
  ASSERT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");
  EXPECT_FALSE(fs::exists(s.radio / "poste-maintenu"));
  // The radio folder gone: the record is written once the folder is made again.
  fs::remove_all(s.radio);
  ASSERT_EQ(s.pont->appeler("effacer_conversation_radio", R"({"avec":null})"), "null");
  EXPECT_EQ(lire_fichier(s.radio / "effacement.json").rfind("{\"le_ms\":", 0), 0u);
  ASSERT_EQ(s.pont->arreter(), 0);
  s.redemarrer_pont();
  ASSERT_TRUE(s.pont->pret());
  std::this_thread::sleep_for(1s);
  const json fin = s.etat();
  EXPECT_EQ(fin["maintenu"], false);
  EXPECT_EQ(fin["connecte"], false);
  EXPECT_EQ(s.pont->arreter(), 0);
}

// The quick SOS while the vault is locked: the device's position lets it
// leave, the refused store write is one line of the log without the text,
// and the row reaches the files after the unlock.
TEST(PontMessagerieRadio, AnSosWithTheVaultLockedLeavesAndIsSavedAfterTheUnlock) {
  test::DossierTemporaire journal;
  const fs::path erreurs = journal / "erreurs.txt";
  test::OptionsPont options;
  options.erreurs = erreurs.string();
  Station s(kSansCapteurs, options);
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  s.regler([&](json& p) {
    p["messagerie"]["port"] = s.module.port().string();
    p["messagerie"]["latitude"] = 45.0;
    p["messagerie"]["longitude"] = 5.0;
  });
  const std::string code = "phare-de-sein-29";
  ASSERT_EQ(s.pont->essayer("definir_code_verrou", json{{"actuel", nullptr}, {"nouveau", code}}.dump()).first, 200);
  ASSERT_EQ(s.pont->arreter(), 0);
  s.redemarrer_pont();
  ASSERT_TRUE(s.pont->pret());
  // Locked: the settings' position is personal, so unreadable.
  EXPECT_EQ(s.pont->essayer("envoyer_sos_radio", R"({"code":6})").second.find("Un SOS porte votre position"), 1u);
  ASSERT_EQ(s.connecter().second, "null");
  attendre_connecte(s);
  ASSERT_EQ(s.pont->appeler("signaler_position_appareil", R"({"latitude":48.1,"longitude":-1.6})"), "true");
  const auto taille_avant = fs::exists(erreurs) ? fs::file_size(erreurs) : 0;
  ASSERT_EQ(s.pont->appeler("envoyer_sos_radio", R"({"code":6})"), "null");
  const auto vus = s.ecrits([](const json& e) { return contenu_genre(e, 3); });
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0]["contenu"]["position"]["lat"], 481'000'000);
  std::this_thread::sleep_for(300ms);
  const std::string log = lire_fichier(erreurs).substr(taille_avant);
  std::vector<std::string> lignes_sos;
  std::istringstream flux(log);
  for (std::string l; std::getline(flux, l);) {
    if (l.find("envoyer_sos_radio") != std::string::npos) lignes_sos.push_back(l);
  }
  ASSERT_EQ(lignes_sos.size(), 1u) << log;
  EXPECT_EQ(lignes_sos[0].rfind("envoyer_sos_radio : ", 0), 0u) << lignes_sos[0];
  EXPECT_EQ(lignes_sos[0].find("Besoin de soins"), std::string::npos) << lignes_sos[0];

  ASSERT_EQ(s.pont->essayer("deverrouiller", json{{"code", code}}.dump()).first, 200);
  ASSERT_EQ(s.pont->arreter(), 0);
  s.redemarrer_pont();
  ASSERT_EQ(s.pont->essayer("deverrouiller", json{{"code", code}}.dump()).first, 200);
  const json relu = ligne(s.messages(), "Besoin de soins");
  ASSERT_TRUE(relu.is_object()) << "saved after the unlock";
  EXPECT_EQ(relu["genre"], "sos");
  EXPECT_EQ(s.pont->arreter(), 0);
}


// A /sys/class/tty of the test's own, as the kernel lays it out: USB ports
// of the cdc_acm kind (the class entry's device is the USB interface, whose
// parent holds the bus numbers) and of the usb-serial kind (one level more),
// a built-in port, a virtual console and a stray file. The links are
// absolute, into the fixture, so that they resolve once it is bound over
// the real folder.
void ecrire_arbre_tty(const fs::path& f) {
  const fs::path hub = f / "devices" / "pci0000:00" / "0000:00:14.0" / "usb1";
  const auto usb = [&](const std::string& tty, const std::string& appareil, bool usb_serie, int devnum) {
    const fs::path dispositif = hub / appareil;
    fs::create_directories(dispositif);
    test::ecrire(dispositif / "busnum", "1\n");
    test::ecrire(dispositif / "devnum", std::to_string(devnum) + "\n");
    test::ecrire(dispositif / "idVendor", "239a\n");
    test::ecrire(dispositif / "idProduct", "8029\n");
    const fs::path interface = dispositif / (appareil + ":1.0");
    const fs::path parent = usb_serie ? interface / tty : interface;
    const fs::path classe = parent / "tty" / tty;
    fs::create_directories(classe);
    fs::create_symlink(parent, classe / "device");
    fs::create_symlink(classe, f / "class" / "tty" / tty);
  };
  fs::create_directories(f / "class" / "tty");
  usb("ttyACM3", "1-2", false, 4);
  usb("ttyACM10", "1-4", false, 6);
  usb("ttyUSB1", "1-3", true, 5);
  usb("ttyS0", "1-5", false, 7);  // the pty stands behind this one
  const fs::path plateforme = f / "devices" / "platform" / "serial0";
  fs::create_directories(plateforme / "tty" / "ttyAMA0");
  fs::create_symlink(plateforme, plateforme / "tty" / "ttyAMA0" / "device");
  fs::create_symlink(plateforme / "tty" / "ttyAMA0", f / "class" / "tty" / "ttyAMA0");
  fs::create_directories(f / "devices" / "virtual" / "tty" / "tty1");
  fs::create_symlink(f / "devices" / "virtual" / "tty" / "tty1", f / "class" / "tty" / "tty1");
  test::ecrire(f / "class" / "tty" / "fichier", "x");
}

// The serial-port library's real enumeration in a private mount namespace:
// the fixture bound over /sys/class/tty, a fresh /dev with a serial node
// that the pty of the stand-in is bound over. The bridge started there lists
// the fixture's four USB names and connects through the pty's.
TEST(PontMessagerieRadio, InAMountNamespaceThePortsListedAreTheUsbOnesAndTheStationConnectsThroughOne) {
  if (::geteuid() != 0) GTEST_SKIP() << "a mount namespace needs root";
  // The kind of a port is read from its link's text: the fixture's own
  // folder must not name one.
  std::unique_ptr<test::DossierTemporaire> dossier;
  for (int essai = 0; essai < 20; ++essai) {
    dossier = std::make_unique<test::DossierTemporaire>();
    const std::string c = dossier->chemin().string();
    if (c.find("usb") == std::string::npos && c.find("virtual") == std::string::npos &&
        c.find("bluetooth") == std::string::npos && c.find("serial8250") == std::string::npos)
      break;
  }
  const fs::path f = *dossier / "arbre";
  ecrire_arbre_tty(f);
  test::ModulePty module(dossier->chemin(), kSansCapteurs);
  ASSERT_TRUE(module.pret()) << module.erreurs();
  const fs::path tenue = *dossier / "pty-tenu";
  test::ecrire(tenue, "");
  const std::string script =
      "set -e\n"
      "pty=$(readlink -f '" + module.port().string() + "')\n"
      "mount --bind \"$pty\" '" + tenue.string() + "'\n"
      "mount --bind '" + (f / "class" / "tty").string() + "' /sys/class/tty\n"
      "mount -t tmpfs -o mode=755 tmpfs /dev\n"
      "mknod -m 666 /dev/null c 1 3\n"
      "mknod -m 666 /dev/zero c 1 5\n"
      "mknod -m 666 /dev/random c 1 8\n"
      "mknod -m 666 /dev/urandom c 1 9\n"
      "mknod -m 600 /dev/ttyS0 c 4 64\n"
      "mount --bind '" + tenue.string() + "' /dev/ttyS0\n"
      "exec \"$@\"\n";
  test::OptionsPont options;
  options.prefixe = {"unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", script, "espace"};
  PontFoyer pont(dossier->chemin(), options);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("ports_series", "{}"), R"(["/dev/ttyACM10","/dev/ttyACM3","/dev/ttyS0","/dev/ttyUSB1"])");
  json p = json::parse(pont.appeler("lire_parametres", "{}"));
  p["messagerie"]["port"] = "/dev/ttyS0";
  ASSERT_EQ(pont.appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  ASSERT_EQ(pont.appeler("connecter_radio", "{}"), "null");
  const auto fin = std::chrono::steady_clock::now() + 20s;
  json etat = json::parse(pont.appeler("etat_radio", "{}"));
  while (!(etat["connecte"] == true && etat["noeud"] == kModule) && std::chrono::steady_clock::now() < fin) {
    std::this_thread::sleep_for(50ms);
    etat = json::parse(pont.appeler("etat_radio", "{}"));
  }
  EXPECT_EQ(etat["noeud"], kModule) << etat.dump();
  EXPECT_EQ(etat["port"], "/dev/ttyS0");
  EXPECT_EQ(pont.arreter(), 0);
}

// Outside any namespace: the machine's own USB serial ports, none on most test machines.
TEST(PontMessagerieRadio, OutsideTheMachinesOwnPortsAreListed) {
  test::DossierTemporaire dossier;
  PontFoyer pont(dossier.chemin());
  ASSERT_TRUE(pont.pret());
  const json ports = json::parse(pont.appeler("ports_series", "{}"));
  ASSERT_TRUE(ports.is_array());
  for (const auto& nom : ports) EXPECT_EQ(nom.get<std::string>().rfind("/dev/", 0), 0u) << nom;
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
