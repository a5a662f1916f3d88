#pragma once
// A station folder of its own, encrypted as the vault keeps it, with the
// radio and settings states loaded from it, for the radio benchmarks.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "coffre/dossiers_proteges.hpp"
#include "coquille.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::bench {

struct StationChiffree {
  std::filesystem::path dossier;
  Cle32 cle;
  plateforme::Coquille coquille{app::generer_contexte_shell({}, "")};
  std::shared_ptr<moteur::poste_radio::EtatRadio> radio;
  std::shared_ptr<app::EtatParametres> parametres;
  // The registry the commands reached before `installer`, given back at the end.
  plateforme::RegistreEtats* precedent = nullptr;
  bool installe = false;

  // Byte i of the key is i * pas + depart.
  StationChiffree(std::string_view nom, std::uint8_t pas, std::uint8_t depart)
      : dossier(std::filesystem::temp_directory_path() /
                ("kavelo-bench-" + std::string(nom) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier / "radio");
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * pas + depart);
    moteur::enregistrer_dossier_protege(dossier, &cle);
    radio = moteur::poste_radio::charger_stockage_radio(dossier, std::make_shared<moteur::poste_radio::EtatPositions>(),
                                                        std::make_shared<moteur::poste_radio::LecteurGps>());
    parametres = app::creer_etat_parametres(dossier);
  }
  StationChiffree(const StationChiffree&) = delete;
  StationChiffree& operator=(const StationChiffree&) = delete;

  // The states the dispatcher's commands look up, once the station is filled.
  void installer() {
    precedent = app::installer_registre_etats(&coquille.etats());
    installe = true;
    coquille.etats().enregistrer(radio);
    coquille.etats().enregistrer(parametres);
  }

  ~StationChiffree() {
    if (installe) app::installer_registre_etats(precedent);
    moteur::enregistrer_dossier_protege(dossier, nullptr);
    std::filesystem::remove_all(dossier);
  }
};

}  // namespace kavelo::bench
