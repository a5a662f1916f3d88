#pragma once
// A station of a real tembra_pont on a mesh module stand-in at the far end
// of a socat pty pair, with the bridge's event stream, and the readings of
// what the stand-in recorded: the radio tests through the bridge.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "flux_evenements.hpp"
#include "json.hpp"
#include "module_pty.hpp"
#include "pont_foyer.hpp"

namespace kavelo::test::station {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::uint32_t kModule = 0x11223344;
constexpr std::uint32_t kRuche = 0x55667788;
constexpr std::uint32_t kTous = 0xFFFFFFFF;

inline std::uint64_t horloge_ms() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

// A station and its module: the bridge on a data root of its own, the
// stand-in on a pty, the bridge's event stream.
struct Station {
  test::DossierTemporaire dossier;
  fs::path radio = dossier / "donnees" / "radio";
  ModulePty module;
  std::unique_ptr<PontFoyer> pont;
  std::unique_ptr<FluxEvenements> flux;

  OptionsPont options;

  explicit Station(const json& config = json::object(), OptionsPont options_pont = {})
      : module(dossier.chemin(), config), options(std::move(options_pont)) {
    demarrer_pont();
  }
  void demarrer_pont() {
    flux.reset();
    pont = std::make_unique<PontFoyer>(dossier.chemin(), options);
    if (pont->pret()) flux = std::make_unique<FluxEvenements>(pont->port(), pont->jeton());
  }
  void redemarrer_pont() {
    flux.reset();
    pont->redemarrer();
    if (pont->pret()) flux = std::make_unique<FluxEvenements>(pont->port(), pont->jeton());
  }
  json etat() { return json::parse(pont->appeler("etat_radio", "{}")); }
  json attendre_etat(const std::function<bool(const json&)>& condition, std::chrono::milliseconds delai = 20s) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    json e = etat();
    while (!condition(e) && std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(50ms);
      e = etat();
    }
    EXPECT_TRUE(condition(e)) << e.dump();
    return e;
  }
  void regler(const std::function<void(json&)>& changer) {
    json p = json::parse(pont->appeler("lire_parametres", "{}"));
    changer(p);
    EXPECT_EQ(pont->appeler("enregistrer_parametres", json{{"valeur", p}}.dump()), "null");
  }
  void regler_port(const std::string& port, const std::string& indicatif = "Maison") {
    regler([&](json& p) {
      p["messagerie"]["port"] = port;
      p["messagerie"]["indicatif"] = indicatif;
    });
  }
  std::pair<int, std::string> connecter() { return pont->essayer("connecter_radio", "{}"); }
  json contact(const json& e, std::uint32_t noeud) {
    for (const auto& c : e["contacts"]) {
      if (c["noeud"] == noeud) return c;
    }
    return nullptr;
  }
  json messages() { return json::parse(pont->appeler("messages_radio", R"({"limite":1000})")); }
  json attendre_messages(const std::function<bool(const json&)>& condition) {
    const auto fin = std::chrono::steady_clock::now() + 20s;
    json m = messages();
    while (!condition(m) && std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(50ms);
      m = messages();
    }
    EXPECT_TRUE(condition(m)) << m.dump();
    return m;
  }
  // The stand-in's ToRadio entries that satisfy `filtre`, once `n` of them are there.
  std::vector<json> ecrits(const std::function<bool(const json&)>& filtre, std::size_t n = 1,
                           std::chrono::milliseconds delai = 20s) {
    const auto tri = [&](const std::vector<json>& entrees) {
      std::vector<json> choisis;
      for (const auto& e : entrees) {
        if (e.contains("toradio") && filtre(e)) choisis.push_back(e);
      }
      return choisis;
    };
    return tri(module.attendre([&](const std::vector<json>& e) { return tri(e).size() >= n; }, delai));
  }
};

inline bool est_admin(const json& e) { return e.contains("admin"); }
inline bool demande_config(const json& e) { return e["toradio"].contains("wantConfigId"); }

// The system's own payload of a written packet, as the independent codec read it.
inline bool contenu_genre(const json& e, int genre) {
  return e.contains("contenu") && e["contenu"].value("genre", 0) == genre;
}

inline void attendre_connecte(Station& s) {
  s.attendre_etat([](const json& e) { return e["connecte"] == true; });
}

}  // namespace kavelo::test::station
