#include "bluetooth/lib.hpp"

#include <algorithm>
#include <string>

#include "commandes/arguments_stricts.hpp"
#include "commandes/requete.hpp"
#include "commun_greffons/encodage_json.hpp"
#include "langue.hpp"
#include "poste_radio/recherche_bluetooth.hpp"
#include "taches.hpp"

namespace kavelo::app::bluetooth {

namespace {

std::string ecrire_disponibilite(const DisponibiliteBluetooth& d) {
  const auto b = [](bool v) { return v ? "true" : "false"; };
  return std::string("{\"disponible\":") + b(d.disponible) + ",\"allume\":" + b(d.allume) +
         ",\"connecte\":" + b(d.connecte) + "}";
}

class GreffonBluetooth : public plateforme::Greffon {
 public:
  explicit GreffonBluetooth(std::shared_ptr<Bluetooth> etat) : etat_(std::move(etat)) {}
  std::string_view nom() const override { return "bluetooth"; }

  bool traiter(std::string_view commande, plateforme::AppelPage& appel) override {
    const bool etat = commande == "etat";
    if (!etat && commande != "rechercher") return false;
    RequetePage r;
    r.nom = appel.nom;
    r.corps = std::move(appel.corps);
    r.doublons = std::move(appel.doublons);
    std::optional<std::uint64_t> duree_ms;
    if (!etat) {
      auto lue = lire_argument_strict_optionnel<std::uint64_t>(r, "dureeMs");
      if (!lue) {
        rejeter_erreur(appel.repondeur, lue.error());
        return true;
      }
      duree_ms = *lue;
    }
    // Each reference to the adapter's slot lives as long as its command.
    auto services = etat_->services;
    auto emplacement = etat_->emplacement_adaptateur;
    plateforme::lancer_tache_bloquante([etat, duree_ms, services, emplacement, repondeur = appel.repondeur]() mutable {
      if (etat) {
        auto d = lire_etat_bluetooth(services, *emplacement);
        if (!d) return rejeter_erreur(repondeur, d.error());
        return (void)repondeur.repondre(plateforme::ReponseAppel{true, ecrire_disponibilite(*d), {}});
      }
      auto m = rechercher_modules(services, *emplacement, duree_recherche(duree_ms));
      if (!m) return rejeter_erreur(repondeur, m.error());
      repondeur.repondre(plateforme::ReponseAppel{true, ecrire_module_bluetooth_json(std::move(*m)), {}});
    });
    return true;
  }

 private:
  std::shared_ptr<Bluetooth> etat_;
};

}  // namespace

Duree duree_recherche(std::optional<std::uint64_t> duree_ms) {
  const std::uint64_t ms = std::clamp<std::uint64_t>(duree_ms.value_or(4000), 1000, 30000);
  return std::chrono::seconds(ms / 1000) + std::chrono::milliseconds(ms % 1000);
}

std::shared_ptr<plateforme::Greffon> creer_greffon_bluetooth(plateforme::Coquille& coquille) {
  auto etat = std::make_shared<Bluetooth>();
  etat->services = services_bluez();
  coquille.etats().enregistrer(etat);
  return std::make_shared<GreffonBluetooth>(coquille.etats().partage<Bluetooth>());
}

}  // namespace kavelo::app::bluetooth
