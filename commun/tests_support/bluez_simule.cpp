#include "bluez_simule.hpp"

#include <gio/gio.h>

#include <fstream>
#include <thread>

#include "scripts_essai.hpp"

namespace kavelo::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

GVariant* variant_de(const nlohmann::json& v) {
  if (v.is_boolean()) return g_variant_new_boolean(v.get<bool>());
  if (v.is_number_integer()) return g_variant_new_int16(static_cast<gint16>(v.get<int>()));
  if (v.is_string()) return g_variant_new_string(v.get<std::string>().c_str());
  if (v.is_array()) {
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE("as"));
    for (const auto& e : v) g_variant_builder_add(&b, "s", e.get<std::string>().c_str());
    return g_variant_builder_end(&b);
  }
  return g_variant_new_string(v.dump().c_str());
}

}  // namespace

BluezSimule::BluezSimule(const fs::path& dossier) : dossier_(dossier) {
  bus_ = std::make_unique<ProcessusEnfant>(
      std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address",
                               "--address=unix:path=" + (dossier / "bus").string()},
      std::vector<std::pair<std::string, std::string>>{}, (dossier / "bus.err").string());
  auto ligne = bus_->ligne(20s);
  if (!ligne) return;
  adresse_ = *ligne;
  bluez_ = std::make_unique<ProcessusEnfant>(
      std::vector<std::string>{"/usr/bin/python3", "-m", "dbusmock", "--template", "bluez5"},
      std::vector<std::pair<std::string, std::string>>{{"DBUS_SYSTEM_BUS_ADDRESS", adresse_}},
      (dossier / "bluez.err").string());
  GError* e = nullptr;
  connexion_ = g_dbus_connection_new_for_address_sync(
      adresse_.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &e);
  if (connexion_ == nullptr) {
    g_clear_error(&e);
    return;
  }
  g_dbus_connection_set_exit_on_close(connexion_, FALSE);
  // The mock owns its name once it is ready.
  const auto limite = std::chrono::steady_clock::now() + 60s;
  for (;;) {
    GVariant* r = g_dbus_connection_call_sync(connexion_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                              "org.freedesktop.DBus", "NameHasOwner",
                                              g_variant_new("(s)", "org.bluez"), G_VARIANT_TYPE("(b)"),
                                              G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    gboolean present = FALSE;
    if (r != nullptr) {
      g_variant_get(r, "(b)", &present);
      g_variant_unref(r);
    }
    if (present) break;
    if (std::chrono::steady_clock::now() > limite) {
      g_clear_object(&connexion_);
      return;
    }
    std::this_thread::sleep_for(20ms);
  }
  GVariantBuilder p;
  g_variant_builder_init(&p, G_VARIANT_TYPE("a{sv}"));
  const std::string outils = dossier_sources() + "/radio/tests/outils";
  const std::string journal = (dossier_ / "module-journal.jsonl").string();
  g_variant_builder_add(&p, "{sv}", "outils", g_variant_new_string(outils.c_str()));
  g_variant_builder_add(&p, "{sv}", "journal", g_variant_new_string(journal.c_str()));
  const std::string modele = dossier_sources() + "/app/shell/tests/bluetooth/module_bluez.py";
  GVariant* r = appeler("/", "org.freedesktop.DBus.Mock", "AddTemplate", g_variant_new("(sa{sv})", modele.c_str(), &p));
  if (r == nullptr) {
    g_clear_object(&connexion_);
    return;
  }
  g_variant_unref(r);
}

BluezSimule::~BluezSimule() {
  if (connexion_ != nullptr) g_object_unref(connexion_);
  bluez_.reset();
  bus_.reset();
}

GVariant* BluezSimule::appeler(const std::string& chemin, const char* interface, const char* methode,
                               GVariant* parametres) {
  if (connexion_ == nullptr) return nullptr;
  GError* e = nullptr;
  GVariant* r = g_dbus_connection_call_sync(connexion_, "org.bluez", chemin.c_str(), interface, methode, parametres,
                                            nullptr, G_DBUS_CALL_FLAGS_NONE, 60000, nullptr, &e);
  if (r == nullptr) {
    std::ofstream(dossier_ / "appels.err", std::ios::app) << methode << ": " << e->message << "\n";
    g_clear_error(&e);
  }
  return r;
}

std::string BluezSimule::ajouter_adaptateur(const std::string& nom) {
  GVariant* r = appeler("/", "org.bluez.Mock", "AjouterAdaptateur", g_variant_new("(s)", nom.c_str()));
  if (r == nullptr) return {};
  const gchar* chemin = nullptr;
  g_variant_get(r, "(&s)", &chemin);
  std::string s = chemin;
  g_variant_unref(r);
  return s;
}

std::string BluezSimule::ajouter_module(const std::string& adresse, const nlohmann::json& proprietes,
                                        const std::string& genre, const std::string& adaptateur) {
  GVariantBuilder p;
  g_variant_builder_init(&p, G_VARIANT_TYPE("a{sv}"));
  for (const auto& [cle, valeur] : proprietes.items()) g_variant_builder_add(&p, "{sv}", cle.c_str(), variant_de(valeur));
  GVariant* r = appeler("/", "org.bluez.Mock", "AjouterModule",
                        g_variant_new("(ssa{sv}s)", adaptateur.c_str(), adresse.c_str(), &p, genre.c_str()));
  if (r == nullptr) return {};
  const gchar* chemin = nullptr;
  g_variant_get(r, "(&s)", &chemin);
  std::string s = chemin;
  g_variant_unref(r);
  return s;
}

void BluezSimule::regler(const std::string& chemin, const std::string& cle, const nlohmann::json& valeur) {
  GVariant* v = valeur.is_number() ? g_variant_new_double(valeur.get<double>()) : variant_de(valeur);
  if (GVariant* r = appeler("/", "org.bluez.Mock", "Regler", g_variant_new("(ssv)", chemin.c_str(), cle.c_str(), v)))
    g_variant_unref(r);
}

void BluezSimule::couper(const std::string& chemin) {
  if (GVariant* r = appeler("/", "org.bluez.Mock", "Couper", g_variant_new("(s)", chemin.c_str()))) g_variant_unref(r);
}

void BluezSimule::mettre_a_jour(const std::string& chemin, const std::string& interface, const std::string& nom,
                                const nlohmann::json& valeur) {
  GVariantBuilder p;
  g_variant_builder_init(&p, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&p, "{sv}", nom.c_str(), variant_de(valeur));
  if (GVariant* r = appeler(chemin, "org.freedesktop.DBus.Mock", "UpdateProperties",
                            g_variant_new("(sa{sv})", interface.c_str(), &p)))
    g_variant_unref(r);
}

std::string BluezSimule::propriete(const std::string& chemin, const std::string& interface, const std::string& nom) {
  GVariant* r = appeler(chemin, "org.freedesktop.DBus.Properties", "Get",
                        g_variant_new("(ss)", interface.c_str(), nom.c_str()));
  if (r == nullptr) return {};
  GVariant* boite = g_variant_get_child_value(r, 0);
  GVariant* valeur = g_variant_get_variant(boite);
  gchar* texte = g_variant_print(valeur, FALSE);
  std::string s = texte;
  g_free(texte);
  g_variant_unref(valeur);
  g_variant_unref(boite);
  g_variant_unref(r);
  return s;
}

std::vector<std::string> BluezSimule::appels(const std::string& chemin) {
  std::vector<std::string> noms;
  GVariant* r = appeler(chemin, "org.freedesktop.DBus.Mock", "GetCalls", nullptr);
  if (r == nullptr) return noms;
  GVariant* liste = g_variant_get_child_value(r, 0);
  GVariantIter it;
  g_variant_iter_init(&it, liste);
  guint64 quand = 0;
  const gchar* nom = nullptr;
  GVariant* args = nullptr;
  while (g_variant_iter_next(&it, "(t&s@av)", &quand, &nom, &args)) {
    noms.emplace_back(nom);
    g_variant_unref(args);
  }
  g_variant_unref(liste);
  g_variant_unref(r);
  return noms;
}

std::vector<std::string> BluezSimule::ecritures(const std::string& chemin) {
  std::vector<std::string> valeurs;
  GVariant* r = appeler(chemin, "org.freedesktop.DBus.Mock", "GetCalls", nullptr);
  if (r == nullptr) return valeurs;
  GVariant* liste = g_variant_get_child_value(r, 0);
  GVariantIter it;
  g_variant_iter_init(&it, liste);
  guint64 quand = 0;
  const gchar* nom = nullptr;
  GVariant* args = nullptr;
  while (g_variant_iter_next(&it, "(t&s@av)", &quand, &nom, &args)) {
    if (std::string_view(nom) == "WriteValue" && g_variant_n_children(args) > 0) {
      GVariant* boite = g_variant_get_child_value(args, 0);
      GVariant* octets = g_variant_get_variant(boite);
      gsize n = 0;
      const auto* d = static_cast<const std::uint8_t*>(g_variant_get_fixed_array(octets, &n, 1));
      static constexpr char kHex[] = "0123456789abcdef";
      std::string hex;
      for (gsize i = 0; i < n; ++i) {
        hex += kHex[d[i] >> 4];
        hex += kHex[d[i] & 0xF];
      }
      valeurs.push_back(hex);
      g_variant_unref(octets);
      g_variant_unref(boite);
    }
    g_variant_unref(args);
  }
  g_variant_unref(liste);
  g_variant_unref(r);
  return valeurs;
}

std::vector<nlohmann::json> BluezSimule::journal() const {
  std::vector<nlohmann::json> entrees;
  std::ifstream f(dossier_ / "module-journal.jsonl");
  for (std::string ligne; std::getline(f, ligne);) {
    try {
      entrees.push_back(nlohmann::json::parse(ligne));
    } catch (...) {
      break;
    }
  }
  return entrees;
}

std::string BluezSimule::erreurs() const {
  std::string tout;
  for (const char* nom : {"bus.err", "bluez.err", "appels.err"}) {
    std::ifstream f(dossier_ / nom);
    tout += std::string(nom) + ":\n" + std::string(std::istreambuf_iterator<char>(f), {});
  }
  return tout;
}

}  // namespace kavelo::test
