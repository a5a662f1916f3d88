#pragma once
// A Bluetooth LE central: the computer's adapters, a filtered scan, the
// peripherals heard, a GATT connection and its characteristics. The BlueZ
// implementation talks to org.bluez on the system bus that
// DBUS_SYSTEM_BUS_ADDRESS names (or the default one); nothing connects
// before the first operation.
//
// Every operation blocks its caller. The ones that may be abandoned take an
// `Annulation`, which a caller's deadline trips from another thread. The
// layer's own thread iterates one GLib main context; signal subscriptions
// and timers live there, never on the window's loop.

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::plateforme::ble {

enum class GenreErreurBle {
  PermissionRefusee,
  PeripheriqueIntrouvable,
  NonConnecte,
  AucunAdaptateur,
  NonPrisEnCharge,
  DelaiDepasse,
  Autre,
};

struct ErreurBle {
  GenreErreurBle genre = GenreErreurBle::Autre;
  std::string description;  // the library's own words
};

template <class T>
using ResultatBle = std::expected<T, ErreurBle>;

using Uuid = std::array<std::uint8_t, 16>;
using AdresseBle = std::array<std::uint8_t, 6>;

// "6ba1b218-15a8-461f-9fa8-5dcae273eafd", any case; nothing for another shape.
std::optional<Uuid> lire_uuid(std::string_view texte);
// "0A:1B:2C:3D:4E:5F", any case; nothing for another shape.
std::optional<AdresseBle> lire_adresse_ble(std::string_view texte);

struct Adaptateur {
  std::string chemin;
};

enum class EtatAdaptateur { Allume, Eteint, Indetermine };

struct Peripherique {
  std::string chemin;
  AdresseBle adresse{};
};

struct ProprietesPeripherique {
  std::optional<std::string> nom_annonce;  // advertised local name
  std::optional<std::string> nom_local;    // the system's own name for it
  std::optional<std::int16_t> rssi;
  std::vector<Uuid> services;
};

struct Caracteristique {
  std::string chemin;
  Uuid uuid{};
  Uuid service{};
};

// A switch that abandons a running operation; any thread may trip it.
class Annulation {
 public:
  Annulation();
  ~Annulation();
  Annulation(const Annulation&) = delete;
  Annulation& operator=(const Annulation&) = delete;
  void annuler();
  bool annulee() const;
  void* natif() const { return natif_; }  // the GCancellable

 private:
  void* natif_;
};

// What a notification stream hands back, on the layer's thread.
struct RappelsNotifications {
  std::function<void(const Uuid& caracteristique, std::span<const std::uint8_t> valeur)> valeur;
  std::function<void()> fin;  // once: disconnected, removed, or the service gone
};

// The stream lives while this lives; dropping it ends the delivery.
class FluxNotifications {
 public:
  virtual ~FluxNotifications() = default;
};

class CentralBle {
 public:
  virtual ~CentralBle() = default;
  // In object-path order (hci0 first).
  virtual ResultatBle<std::vector<Adaptateur>> adaptateurs() = 0;
  virtual ResultatBle<EtatAdaptateur> etat_adaptateur(const Adaptateur& a) = 0;
  // Scans overlapping on one adapter share one discovery: the first start
  // begins it, the last stop ends it.
  virtual ResultatBle<void> demarrer_recherche(const Adaptateur& a, const Uuid& service) = 0;
  virtual ResultatBle<void> arreter_recherche(const Adaptateur& a) = 0;
  virtual ResultatBle<std::vector<Peripherique>> peripheriques(const Adaptateur& a) = 0;
  virtual ResultatBle<std::optional<ProprietesPeripherique>> proprietes(const Peripherique& p) = 0;
  virtual ResultatBle<bool> est_connecte(const Peripherique& p) = 0;
  virtual ResultatBle<void> connecter(const Peripherique& p, Annulation& annulation) = 0;
  virtual ResultatBle<void> deconnecter(const Peripherique& p, Annulation& annulation) = 0;
  // Returns once the peripheral's services are known.
  virtual ResultatBle<void> decouvrir_services(const Peripherique& p, Annulation& annulation) = 0;
  virtual ResultatBle<std::vector<Caracteristique>> caracteristiques(const Peripherique& p) = 0;
  virtual ResultatBle<std::unique_ptr<FluxNotifications>> notifications(const Peripherique& p,
                                                                        RappelsNotifications rappels,
                                                                        Annulation& annulation) = 0;
  virtual ResultatBle<void> abonner(const Caracteristique& c, Annulation& annulation) = 0;
  virtual ResultatBle<std::vector<std::uint8_t>> lire(const Caracteristique& c, Annulation& annulation) = 0;
  // One write with response.
  virtual ResultatBle<void> ecrire(const Caracteristique& c, std::span<const std::uint8_t> valeur,
                                   Annulation& annulation) = 0;
};

// The process's BlueZ central, made on first use.
std::shared_ptr<CentralBle> central_bluez();

// Runs `fonction` on the layer's thread after `delai`; dropping the handle
// before then cancels it.
std::shared_ptr<void> programmer_bluetooth(std::chrono::steady_clock::duration delai,
                                           std::function<void()> fonction);

// Whether the calling thread is the layer's own.
bool sur_fil_bluetooth();

// Stops the layer's thread; at exit, after every user of the layer stopped.
void arreter_bluetooth();

}  // namespace kavelo::plateforme::ble
