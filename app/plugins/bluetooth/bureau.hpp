#pragma once
// The desktop side of the Bluetooth plug-in: the adapter kept once found,
// the scan for mesh modules, the status, the GATT link to one module and its
// three operations, the failure texts and the time-out. Texts carry their
// English: a refusal reaches the page in the language it speaks.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "bluetooth_le.hpp"
#include "erreur.hpp"

namespace kavelo::app::bluetooth {

namespace ble = plateforme::ble;
using Duree = std::chrono::steady_clock::duration;
using Instant = std::chrono::steady_clock::time_point;

// The mesh module firmware's GATT service and characteristics.
inline constexpr ble::Uuid kServiceMeshtastic = {0x6b, 0xa1, 0xb2, 0x18, 0x15, 0xa8, 0x46, 0x1f,
                                                 0x9f, 0xa8, 0x5d, 0xca, 0xe2, 0x73, 0xea, 0xfd};
inline constexpr ble::Uuid kToRadio = {0xf7, 0x5c, 0x76, 0xd2, 0x12, 0x9e, 0x4d, 0xad,
                                       0xa1, 0xdd, 0x78, 0x66, 0x12, 0x44, 0x01, 0xe7};
inline constexpr ble::Uuid kFromRadio = {0x2c, 0x55, 0xe6, 0x9e, 0x49, 0x93, 0x11, 0xed,
                                         0xb8, 0x78, 0x02, 0x42, 0xac, 0x12, 0x00, 0x02};
inline constexpr ble::Uuid kFromNum = {0xed, 0x9d, 0xa1, 0x8c, 0xa8, 0x00, 0x4f, 0x66,
                                       0xa6, 0x70, 0xaa, 0x75, 0x47, 0xe3, 0x44, 0x53};

inline constexpr const char* kTexteLiaisonPerdue =
    "Liaison Bluetooth perdue avec le module : hors de portée, éteint, ou pris par un autre appareil.";
inline constexpr const char* kTexteSansReponse = "Le module ne répond pas : est-il allumé et à portée ?";
inline constexpr const char* kTexteSansAdaptateur = "Aucun adaptateur Bluetooth sur cet ordinateur.";
Refus refus_liaison_perdue();
Refus refus_sans_reponse();
Refus refus_sans_adaptateur();

// The clock and timers the operations wait on; the tests give a fake one.
class HorlogeBle {
 public:
  virtual ~HorlogeBle() = default;
  virtual Instant maintenant() const = 0;
  virtual void dormir(Duree duree) = 0;
  // Runs `f` after `delai` unless the handle is dropped first.
  virtual std::shared_ptr<void> programmer(Duree delai, std::function<void()> f) = 0;
};

HorlogeBle& horloge_ble_systeme();

// What every operation runs against.
struct ServicesBle {
  std::shared_ptr<ble::CentralBle> central;
  HorlogeBle* horloge = nullptr;
};

// The BlueZ central and the system clock.
ServicesBle services_bluez();

// The computer's adapter, once an operation has found it.
struct EmplacementAdaptateur {
  std::mutex verrou;
  std::optional<ble::Adaptateur> adaptateur;
};

struct ModuleTrouve {
  std::string id;
  std::string nom;
  std::optional<std::int32_t> rssi;
  std::optional<bool> appaire;
};

struct DisponibiliteBluetooth {
  bool disponible = false;
  bool allume = false;
  bool connecte = false;
};

// The one table from a library failure to its user text.
Refus texte_erreur_bluetooth(ble::ErreurBle erreur);

// Runs `operation` while the calling thread waits. Called from the
// Bluetooth layer's own thread it would wait on itself: the program stops.
template <class F>
auto executer_bloquant(F&& operation) -> decltype(operation()) {
  if (ble::sur_fil_bluetooth()) {
    std::fputs("Bluetooth : une opération bloquante a été lancée depuis le fil du Bluetooth.\n", stderr);
    std::abort();
  }
  return operation();
}

// The operation under a deadline; one that ends as the deadline passes
// gives its own result. A duration too large to add means no deadline.
template <class T>
Resultat<T> avec_delai(const ServicesBle& s, Duree duree, const std::function<ble::ResultatBle<T>(ble::Annulation&)>& op) {
  auto annulation = std::make_shared<ble::Annulation>();
  std::shared_ptr<void> minuteur;
  if (duree < Duree::max() - s.horloge->maintenant().time_since_epoch())
    minuteur = s.horloge->programmer(duree, [annulation] { annulation->annuler(); });
  auto r = op(*annulation);
  minuteur.reset();
  if (r) {
    if constexpr (std::is_void_v<T>) return {};
    else return std::move(*r);
  }
  if (annulation->annulee()) return echec(Erreur(refus_sans_reponse()));
  return echec(Erreur(texte_erreur_bluetooth(std::move(r.error()))));
}

// "0A:1B:2C:3D:4E:5F".
std::string ecrire_adresse_module(const ble::AdresseBle& adresse);

Resultat<ble::Adaptateur> trouver_adaptateur(const ServicesBle& s, EmplacementAdaptateur& emplacement);
Resultat<ble::Adaptateur> adaptateur_allume(const ServicesBle& s, EmplacementAdaptateur& emplacement);
// Strongest first, the ones without a signal last, equal ones as heard.
Resultat<std::vector<ModuleTrouve>> rechercher_modules(const ServicesBle& s, EmplacementAdaptateur& emplacement,
                                                       Duree duree);
Resultat<DisponibiliteBluetooth> lire_etat_bluetooth(const ServicesBle& s, EmplacementAdaptateur& emplacement);

// The link to one module; dropping it stops the watcher and disconnects
// the module within 3 s.
class LiaisonBluetooth {
 public:
  LiaisonBluetooth(ServicesBle s, ble::Caracteristique to_radio, ble::Caracteristique from_radio,
                   ble::Peripherique peripherique, std::shared_ptr<std::atomic<bool>> a_lire,
                   std::shared_ptr<std::atomic<bool>> perdue, std::unique_ptr<ble::FluxNotifications> surveillance,
                   Instant verifie_le);
  ~LiaisonBluetooth();
  LiaisonBluetooth(const LiaisonBluetooth&) = delete;
  LiaisonBluetooth& operator=(const LiaisonBluetooth&) = delete;

  Resultat<void> ecrire_trame(std::span<const std::uint8_t> trame);
  // Empty: the module has nothing more to give.
  Resultat<std::vector<std::uint8_t>> lire_trame();
  // Whether the module signalled data since the last call; checks the
  // connection at most every 2 s.
  Resultat<bool> verifier_liaison();

  bool a_lire() const { return a_lire_->load(); }
  bool perdue() const { return perdue_->load(); }

 private:
  ServicesBle s_;
  ble::Caracteristique to_radio_;
  ble::Caracteristique from_radio_;
  ble::Peripherique peripherique_;
  std::shared_ptr<std::atomic<bool>> a_lire_;
  std::shared_ptr<std::atomic<bool>> perdue_;
  std::unique_ptr<ble::FluxNotifications> tache_surveillance_;
  Instant verifie_le_;
};

Resultat<std::unique_ptr<LiaisonBluetooth>> connecter_module(const ServicesBle& s, EmplacementAdaptateur& emplacement,
                                                             const std::string& identifiant);

// Made once by the set-up; each call builds a new link.
class ConnecteurBluetooth {
 public:
  ConnecteurBluetooth(ServicesBle s, std::shared_ptr<EmplacementAdaptateur> emplacement)
      : s_(std::move(s)), emplacement_(std::move(emplacement)) {}
  Resultat<std::unique_ptr<LiaisonBluetooth>> operator()(const std::string& identifiant) const;

 private:
  ServicesBle s_;
  std::shared_ptr<EmplacementAdaptateur> emplacement_;
};

}  // namespace kavelo::app::bluetooth
