#pragma once
// BlueZ played by python3-dbusmock on a private bus of the test's own: a
// dbus-daemon listening in the test folder, the bluez5 template, then our
// template (app/shell/tests/bluetooth/module_bluez.py) whose modules answer
// through the serial stand-in's module logic. Nothing here touches the
// machine's own bus or adapter.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "processus_enfant.hpp"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

namespace kavelo::test {

class BluezSimule {
 public:
  explicit BluezSimule(const std::filesystem::path& dossier);
  ~BluezSimule();
  BluezSimule(const BluezSimule&) = delete;
  BluezSimule& operator=(const BluezSimule&) = delete;

  bool pret() const { return connexion_ != nullptr; }
  // For DBUS_SYSTEM_BUS_ADDRESS.
  const std::string& adresse() const { return adresse_; }

  // "/org/bluez/hci0".
  std::string ajouter_adaptateur(const std::string& nom = "hci0");
  // `proprietes`: Device1 members to set (Name, Alias: strings; RSSI: an
  // integer; UUIDs: a list of texts). `genre`: "module", "autre" or "aucun".
  std::string ajouter_module(const std::string& adresse, const nlohmann::json& proprietes,
                             const std::string& genre = "module", const std::string& adaptateur = "hci0");
  void regler(const std::string& chemin, const std::string& cle, const nlohmann::json& valeur);
  void couper(const std::string& chemin);
  // One property of an object, by the mock's UpdateProperties.
  void mettre_a_jour(const std::string& chemin, const std::string& interface, const std::string& nom,
                     const nlohmann::json& valeur);
  // One property as GLib prints it ("{'UUIDs': <['…']>, …}"), empty when absent.
  std::string propriete(const std::string& chemin, const std::string& interface, const std::string& nom);
  // The methods called on an object so far, in order ("StartDiscovery", …).
  std::vector<std::string> appels(const std::string& chemin);
  // The values written on it, for WriteValue: the ToRadio's bytes in hex.
  std::vector<std::string> ecritures(const std::string& chemin);
  // The module's ToRadio journal, one JSON object an entry.
  std::vector<nlohmann::json> journal() const;
  std::string erreurs() const;

 private:
  GVariant* appeler(const std::string& chemin, const char* interface, const char* methode, GVariant* parametres);
  std::filesystem::path dossier_;
  std::string adresse_;
  std::unique_ptr<ProcessusEnfant> bus_;
  std::unique_ptr<ProcessusEnfant> bluez_;
  GDBusConnection* connexion_ = nullptr;
};

}  // namespace kavelo::test
