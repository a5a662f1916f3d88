#include "territoire/vue_territoire.hpp"

#include "territoire/territoire_foyer.hpp"

namespace kavelo::moteur {

namespace {

constexpr NumeroUrgence kNumerosFrance[] = {
    {"samu", "15", "SAMU", "SAMU", std::nullopt},
    {"police", "17", "Police, gendarmerie", "Police", std::nullopt},
    {"pompiers", "18", "Pompiers", "Pompiers", std::nullopt},
    {"europe", "112", "Numéro d'urgence européen", "Europe", std::nullopt},
    {"sms", "114", "Urgence par SMS", "SMS", "Sourds, malentendants"},
};

constexpr NumeroUrgence kNumerosEtatsUnis[] = {
    {"urgences", "911", "Police, pompiers, ambulance", "Urgences", std::nullopt},
    {"antipoison", "1-800-222-1222", "Poison Help, centres antipoison", "Antipoison", std::nullopt},
    {"detresse", "988", "988 Suicide & Crisis Lifeline, détresse psychologique", "Détresse",
     "Appel ou SMS"},
};

// "999" twice: by call, and by text message once registered.
constexpr NumeroUrgence kNumerosRoyaumeUni[] = {
    {"urgences", "999", "Police, pompiers, ambulance, garde-côtes", "Urgences", std::nullopt},
    {"europe", "112", "Numéro d'urgence européen", "Europe", std::nullopt},
    {"nhs111", "111", "NHS 111, soins urgents sans danger vital", "NHS 111",
     "Angleterre, Écosse, pays de Galles"},
    {"police-hors-urgence", "101", "Police, hors urgence", "101", std::nullopt},
    {"sms", "999", "emergencySMS, urgence par SMS", "SMS",
     "Sourds, malentendants, après inscription"},
};

}  // namespace

std::span<const NumeroUrgence> numeros_urgence(Territoire territoire) {
  switch (territoire) {
    case Territoire::EtatsUnis:
      return kNumerosEtatsUnis;
    case Territoire::RoyaumeUni:
      return kNumerosRoyaumeUni;
    case Territoire::France:
      break;
  }
  return kNumerosFrance;
}

Personnels vue_territoire(Territoire territoire, std::optional<std::string> etat,
                          std::optional<std::string> comte) {
  Personnels vue;
  vue.id = std::string(code_territoire(territoire));
  if (territoire != Territoire::France) {
    vue.etat = std::move(etat);
    vue.comte = std::move(comte);
  }
  switch (territoire) {
    case Territoire::France:
      vue.unites = "metrique";
      vue.region_radio = "EU_868";
      break;
    case Territoire::EtatsUnis:
      vue.unites = "imperial";
      vue.region_radio = "US";
      break;
    case Territoire::RoyaumeUni:
      vue.unites = "britannique";
      vue.region_radio = "EU_868";
      break;
  }
  vue.numeros = numeros_urgence(territoire);
  return vue;
}

Resultat<Personnels> lire_vue_territoire(Base& base) {
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  if (territoire == Territoire::France) return vue_territoire(territoire, {}, {});
  EtatEtComte lu;
  KAVELO_LIRE(lu, lire_etat_et_comte(base));
  return vue_territoire(territoire, std::move(lu.etat), std::move(lu.comte));
}

Json json_personnels(const Personnels& vue) {
  Json numeros = Json::array();
  for (const auto& n : vue.numeros) {
    Json j = Json::object();
    j["id"] = n.id;
    j["numero"] = n.numero;
    j["service"] = n.service;
    j["court"] = n.court;
    j["detail"] = n.detail ? Json(*n.detail) : Json(nullptr);
    numeros.push_back(std::move(j));
  }
  Json j = Json::object();
  j["id"] = vue.id;
  j["etat"] = json_optionnel(vue.etat);
  j["comte"] = json_optionnel(vue.comte);
  j["unites"] = vue.unites;
  j["numeros_urgence"] = std::move(numeros);
  j["region_radio"] = vue.region_radio;
  return j;
}

}  // namespace kavelo::moteur
