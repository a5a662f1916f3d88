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

  // A disconnection ends the simulation; the station is no longer connected.
  EXPECT_EQ(s.pont.appeler("deconnecter_radio", "{}"), "null");
  EXPECT_EQ(s.etat()["connecte"], false);
}

}  // namespace
}  // namespace kavelo
