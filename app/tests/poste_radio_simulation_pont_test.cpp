// The radio tried without hardware through a real tembra_pont: the port
// "simulation" connects at once, the simulated base shows in the station's
// view and answers what it is sent.
#include <gtest/gtest.h>

#include "station_pont_essai.hpp"

namespace kavelo {
namespace {

using namespace test::station;
using test::PontFoyer;

constexpr std::uint32_t kBaseSimulee = 1413827906;

struct Simulation {
  test::DossierTemporaire dossier;
  PontFoyer pont{dossier.chemin()};
  json etat() { return json::parse(pont.appeler("etat_radio", "{}")); }
  template <class Condition>
  json attendre(const char* commande, const char* arguments, Condition condition) {
    const auto fin = std::chrono::steady_clock::now() + 20s;
    json e = json::parse(pont.appeler(commande, arguments));
    while (!condition(e) && std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(50ms);
      e = json::parse(pont.appeler(commande, arguments));
    }
    EXPECT_TRUE(condition(e)) << e.dump();
    return e;
  }
  static json base(const json& e) {
    for (const auto& c : e["contacts"]) {
      if (c["noeud"] == kBaseSimulee) return c;
    }
    return nullptr;
  }
};

TEST(PontSimulationRadio, TheSimulatedBaseShowsAndAnswersADirectText) {
  Simulation s;
  ASSERT_TRUE(s.pont.pret());
  json p = json::parse(s.pont.appeler("lire_parametres", "{}"));
  p["messagerie"]["port"] = "simulation";
  p["messagerie"]["indicatif"] = "Maison";
  ASSERT_EQ(s.pont.appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");

  ASSERT_EQ(s.pont.appeler("connecter_radio", "{}"), "null");
  EXPECT_FALSE(fs::exists(s.dossier / "donnees" / "radio" / "poste-maintenu"));
  const json e = s.attendre("etat_radio", "{}", [](const json& e) { return !Simulation::base(e).is_null(); });
  EXPECT_EQ(e["liaison"], "simulation");
  EXPECT_EQ(e["connecte"], true);
  ASSERT_TRUE(e["noeud"].is_number());
  EXPECT_EQ(e["noeud"].get<std::uint32_t>() % 2, 1U);
  const json base = Simulation::base(e);
  EXPECT_EQ(base["indicatif"], "Base (simulée)");
  EXPECT_EQ(base["tembra"], true);
  EXPECT_EQ(base["batterie"], 58);
  ASSERT_TRUE(base["position"].is_array()) << base.dump();
  EXPECT_NEAR(base["position"][0].get<double>(), 48.853, 1e-7);
  EXPECT_NEAR(base["position"][1].get<double>(), 2.3499, 1e-7);

  const std::string envoi =
      json{{"texte", "bonjour la base"}, {"vers", kBaseSimulee}}.dump();
  ASSERT_NE(s.pont.appeler("envoyer_texte_radio", envoi), "");
  const auto trouver = [](const json& messages, const std::string& texte) {
    for (const auto& m : messages) {
      if (m["texte"] == texte) return m;
    }
    return json();
  };
  const json messages = s.attendre("messages_radio", R"({"limite":100})", [&](const json& m) {
    const json envoye = trouver(m, "bonjour la base");
    return !envoye.is_null() && envoye["etat"] == "lu" &&
           !trouver(m, "Bien reçu : « bonjour la base »").is_null();
  });
  const json reponse = trouver(messages, "Bien reçu : « bonjour la base »");
  EXPECT_EQ(reponse["numero"], 1);
  EXPECT_EQ(reponse["de"], kBaseSimulee);

  // A disconnection ends the simulation: the base and its water point leave
  // the terminals in range and the map, and stay gone after a restart.
  EXPECT_FALSE(json::parse(s.pont.appeler("objets_radio", "{}")).empty());
  EXPECT_EQ(s.pont.appeler("deconnecter_radio", "{}"), "null");
  EXPECT_EQ(s.etat()["connecte"], false);
  EXPECT_TRUE(Simulation::base(s.etat()).is_null()) << s.etat().dump();
  EXPECT_TRUE(json::parse(s.pont.appeler("objets_radio", "{}")).empty());
  s.pont.redemarrer();
  ASSERT_TRUE(s.pont.pret());
  EXPECT_TRUE(Simulation::base(s.etat()).is_null());
}

TEST(PontSimulationRadio, AStationSetUpAsABaseAnswersOnceConnected) {
  Simulation s;
  ASSERT_TRUE(s.pont.pret());
  json p = json::parse(s.pont.appeler("lire_parametres", "{}"));
  p["messagerie"]["port"] = "simulation";
  ASSERT_EQ(s.pont.appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  ASSERT_EQ(s.pont.appeler("connecter_radio", "{}"), "null");
  EXPECT_EQ(s.etat()["station_de_base"], false);
  EXPECT_EQ(s.pont.appeler("deconnecter_radio", "{}"), "null");
  // The setting takes effect at the next connection, with the assistant as its answerer.
  p["messagerie"]["station_de_base"] = true;
  ASSERT_EQ(s.pont.appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  ASSERT_EQ(s.pont.appeler("connecter_radio", "{}"), "null");
  EXPECT_EQ(s.etat()["station_de_base"], true);
  EXPECT_EQ(s.pont.appeler("deconnecter_radio", "{}"), "null");
}

// Every kind the simulated base answers, through the bridge: a question, a
// distress call, a group text, a text to a node nobody hears; and a new odd
// node number at each connection.
TEST(PontSimulationRadio, TheBaseAnswersEachKindAndEachConnectionHasItsOwnNode) {
  Simulation s;
  ASSERT_TRUE(s.pont.pret());
  json p = json::parse(s.pont.appeler("lire_parametres", "{}"));
  p["messagerie"]["port"] = "simulation";
  p["messagerie"]["indicatif"] = "Maison";
  p["messagerie"]["latitude"] = 45.0;
  p["messagerie"]["longitude"] = 5.0;
  ASSERT_EQ(s.pont.appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  ASSERT_EQ(s.pont.appeler("connecter_radio", "{}"), "null");
  const json e1 = s.attendre("etat_radio", "{}", [](const json& e) { return !Simulation::base(e).is_null(); });
  const std::uint32_t premier = e1["noeud"].get<std::uint32_t>();

  ASSERT_EQ(s.pont.appeler("envoyer_question_radio", json{{"texte", "Où est l'eau ?"}, {"vers", kBaseSimulee}}.dump()),
            "null");
  ASSERT_EQ(s.pont.appeler("envoyer_sos_radio", R"({"code":7})"), "null");
  ASSERT_EQ(s.pont.appeler("envoyer_texte_radio", json{{"texte", "À tous"}, {"vers", nullptr}}.dump()), "null");
  ASSERT_EQ(s.pont.appeler("envoyer_texte_radio", json{{"texte", "Allô le 7"}, {"vers", 7}}.dump()), "null");
  const auto ligne = [](const json& m, const std::function<bool(const json&)>& f) {
    for (const auto& l : m) {
      if (f(l)) return l;
    }
    return json();
  };
  const auto question = [](const json& l) { return l["genre"] == "question" && l["de"] != kBaseSimulee; };
  const auto reponse = [](const json& l) { return l["genre"] == "reponse" && l["de"] == kBaseSimulee; };
  const auto statut = [](const json& l) { return l["genre"] == "statut" && l["de"] == kBaseSimulee; };
  const auto groupe = [](const json& l) { return l["texte"] == "À tous" && l["de"] != kBaseSimulee; };
  const auto echo = [](const json& l) { return l["texte"] == "Bien reçu : « À tous »" && l["de"] == kBaseSimulee; };
  const auto sept = [](const json& l) { return l["texte"] == "Allô le 7"; };
  const json m = s.attendre("messages_radio", R"({"limite":100})", [&](const json& m) {
    return !ligne(m, reponse).is_null() && !ligne(m, statut).is_null() && !ligne(m, echo).is_null() &&
           !ligne(m, groupe).is_null() && !ligne(m, groupe)["recu_par"].empty() &&
           ligne(m, sept).value("etat", "") == "non-remis";
  });
  const json r = ligne(m, reponse);
  EXPECT_EQ(r["texte"], "Base simulée, sans assistant : votre question « Où est l'eau ? » est bien arrivée.");
  EXPECT_EQ(r["reponse"]["refus"], true);
  ASSERT_TRUE(r["question"].is_number()) << r.dump();
  EXPECT_EQ(r["question"], ligne(m, question)["question"]) << m.dump();
  EXPECT_EQ(ligne(m, statut)["texte"], "Restez sur place");
  EXPECT_EQ(ligne(m, groupe)["recu_par"], json::array({kBaseSimulee}));
  EXPECT_EQ(ligne(m, sept)["erreur"], "destinataire hors de portée");

  EXPECT_EQ(s.pont.appeler("deconnecter_radio", "{}"), "null");
  std::this_thread::sleep_for(5ms);  // the number comes from the clock's milliseconds
  ASSERT_EQ(s.pont.appeler("connecter_radio", "{}"), "null");
  const json e2 = s.attendre("etat_radio", "{}", [&](const json& e) {
    return e["connecte"] == true && e["noeud"].is_number() && e["noeud"] != premier;
  });
  EXPECT_EQ(premier % 2, 1U);
  EXPECT_EQ(e2["noeud"].get<std::uint32_t>() % 2, 1U);
}

}  // namespace
}  // namespace kavelo
