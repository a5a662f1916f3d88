#pragma once
// A tembra_pont run as one terminal of a local network of the test's own:
// started inside that terminal's network namespace, and called from a
// thread that entered it (the bridge listens on the namespace's loopback).

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "espaces_reseau.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo::test {

class PontEspace {
 public:
  PontEspace(const EspacesReseau& espaces, int terminal, std::filesystem::path racine,
             std::vector<std::pair<std::string, std::string>> environnement = {})
      : espaces_(espaces), terminal_(terminal), racine_(std::move(racine)) {
    options_.prefixe = espaces.prefixe(terminal);
    options_.environnement = espaces.environnement(terminal);
    for (auto& v : environnement) options_.environnement.push_back(std::move(v));
    options_.erreurs = (racine_.parent_path() / (racine_.filename().string() + ".erreurs")).string();
    demarrer();
  }

  bool pret() const { return pont_ && pont_->pret(); }
  pid_t pid() const { return pont_ ? pont_->pid() : -1; }
  int terminal() const { return terminal_; }
  const std::filesystem::path& racine() const { return racine_; }
  std::filesystem::path donnees() const { return racine_ / "donnees"; }
  std::string erreurs() const { return options_.erreurs; }

  std::string appeler(const std::string& nom, const std::string& corps = "{}",
                      const std::string& type = "application/json") {
    std::string r;
    espaces_.dans(terminal_, [&] { r = pont_->appeler(nom, corps, type); });
    return r;
  }
  Json json(const std::string& nom, const std::string& corps = "{}") {
    return Json::parse(appeler(nom, corps), nullptr, false);
  }
  std::pair<int, std::string> essayer(const std::string& nom, const std::string& corps = "{}") {
    std::pair<int, std::string> r;
    espaces_.dans(terminal_, [&] { r = pont_->essayer(nom, corps); });
    return r;
  }
  // The event stream, opened from inside the namespace.
  std::unique_ptr<FluxEvenements> evenements() {
    std::unique_ptr<FluxEvenements> flux;
    espaces_.dans(terminal_, [&] { flux = std::make_unique<FluxEvenements>(pont_->port(), pont_->jeton()); });
    return flux;
  }

  int arreter() { return pont_->arreter(); }
  int tuer() { return pont_->tuer(); }
  void demarrer() { pont_ = std::make_unique<PontFoyer>(racine_, options_); }
  void redemarrer() {
    if (pont_) pont_->arreter();
    demarrer();
  }

 private:
  const EspacesReseau& espaces_;
  int terminal_;
  std::filesystem::path racine_;
  OptionsPont options_;
  std::unique_ptr<PontFoyer> pont_;
};

// Links `p` to a household, as pairing would: the registry written in clear
// while the bridge is stopped, read at its start, then written sealed.
inline void provisionner_foyer(PontEspace& p, const std::string& cle, const std::string& nom) {
  p.arreter();
  std::filesystem::create_directories(p.donnees() / "radio");
  std::ofstream(p.donnees() / "radio" / "foyer.json")
      << R"({"cle":")" << cle << R"(","actif":true,"nom":")" << nom << R"(","appareils":[]})";
  p.demarrer();
}

// The first names of the bridge's members.
inline std::set<std::string> prenoms_membres(PontEspace& p) {
  std::set<std::string> s;
  for (const Json& m : p.json("membres")) s.insert(m["prenom"].get<std::string>());
  return s;
}

// The arguments of `enregistrer_membre` for an adult of that first name.
inline std::string membre_json(const std::string& prenom, int annee = 1990) {
  return Json{{"membre",
               {{"prenom", prenom},
                {"categorie", "adulte"},
                {"annee_naissance", annee},
                {"poids_kg", 60},
                {"traitements", ""},
                {"allergies", ""},
                {"notes", ""}}}}
      .dump();
}

// The tests' Wi-Fi group key, as a bridge's environment gives it.
inline const std::pair<std::string, std::string> kCleGroupeWifiEssai{"TEMBRA_CLE_GROUPE_WIFI", std::string(64, 'a')};

// Saves the station settings of `p`: on the local Wi-Fi under `indicatif`,
// with the entries of `messagerie` over them (a module's port, a GPS...).
inline void regler_station(PontEspace& p, const std::string& indicatif, const Json& messagerie = Json::object()) {
  Json reglages = p.json("lire_parametres");
  reglages["messagerie"]["port"] = "wifi";
  reglages["messagerie"]["indicatif"] = indicatif;
  reglages["messagerie"].update(messagerie);
  ASSERT_EQ(p.appeler("enregistrer_parametres", Json{{"valeur", reglages}}.dump()), "null");
}

// Those entries for a station on the module at `port` that also carries over
// the local Wi-Fi, placed in Paris.
inline Json module_et_wifi(const std::filesystem::path& port) {
  return {{"port", port.string()}, {"wifi_local", true}, {"latitude", 48.85}, {"longitude", 2.35}};
}

}  // namespace kavelo::test
