#include "bluetooth_le.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace kavelo::plateforme::ble {

namespace {

constexpr const char* kBluez = "org.bluez";
constexpr const char* kAdaptateur1 = "org.bluez.Adapter1";
constexpr const char* kAppareil1 = "org.bluez.Device1";
constexpr const char* kService1 = "org.bluez.GattService1";
constexpr const char* kCaracteristique1 = "org.bluez.GattCharacteristic1";
constexpr const char* kProprietes = "org.freedesktop.DBus.Properties";
// Beyond every deadline of the callers, so that theirs decide.
constexpr int kDelaiAppelMs = 60'000;

int chiffre_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// ---------------------------------------------------------------- the thread

struct FilBluetooth {
  std::mutex verrou;
  GMainContext* contexte = nullptr;
  GMainLoop* boucle = nullptr;
  std::thread fil;
  std::atomic<std::thread::id> id{};

  GMainContext* demarrer() {
    std::lock_guard g(verrou);
    if (contexte != nullptr) return contexte;
    contexte = g_main_context_new();
    boucle = g_main_loop_new(contexte, FALSE);
    std::promise<void> pret;
    auto lance = pret.get_future();
    fil = std::thread([this, &pret] {
      id.store(std::this_thread::get_id());
      g_main_context_push_thread_default(contexte);
      pret.set_value();
      g_main_loop_run(boucle);
      g_main_context_pop_thread_default(contexte);
    });
    lance.wait();
    return contexte;
  }

  void arreter() {
    std::lock_guard g(verrou);
    if (contexte == nullptr) return;
    // Posted, so that a quit before the loop runs is not lost.
    g_main_context_invoke(
        contexte, [](gpointer b) -> gboolean {
          g_main_loop_quit(static_cast<GMainLoop*>(b));
          return G_SOURCE_REMOVE;
        },
        boucle);
    if (fil.joinable()) fil.join();
    id.store(std::thread::id{});
    g_main_loop_unref(boucle);
    g_main_context_unref(contexte);
    boucle = nullptr;
    contexte = nullptr;
  }
};

FilBluetooth& fil_bluetooth() {
  static FilBluetooth* f = new FilBluetooth;  // outlives every static user
  return *f;
}

// Runs `f` on the layer's thread and waits for it.
void sur_le_fil(std::function<void()> f) {
  if (sur_fil_bluetooth()) return f();
  GMainContext* c = fil_bluetooth().demarrer();
  std::promise<void> fait;
  auto attente = fait.get_future();
  struct Envoi {
    std::function<void()> f;
    std::promise<void>* fait;
  };
  auto* e = new Envoi{std::move(f), &fait};
  g_main_context_invoke_full(
      c, G_PRIORITY_DEFAULT,
      [](gpointer d) -> gboolean {
        auto* e = static_cast<Envoi*>(d);
        e->f();
        e->fait->set_value();
        return G_SOURCE_REMOVE;
      },
      e, [](gpointer d) { delete static_cast<Envoi*>(d); });
  attente.wait();
}

// ---------------------------------------------------------------- variants

struct Variant {
  GVariant* v = nullptr;
  Variant() = default;
  explicit Variant(GVariant* p) : v(p) {}
  Variant(const Variant&) = delete;
  Variant(Variant&& o) noexcept : v(std::exchange(o.v, nullptr)) {}
  Variant& operator=(Variant&& o) noexcept {
    std::swap(v, o.v);
    return *this;
  }
  ~Variant() {
    if (v != nullptr) g_variant_unref(v);
  }
};

// path -> interface -> property -> value
using Proprietes = std::map<std::string, Variant>;
using Objets = std::map<std::string, std::map<std::string, Proprietes>>;

Proprietes lire_dictionnaire(GVariant* a_sv) {
  Proprietes p;
  GVariantIter it;
  g_variant_iter_init(&it, a_sv);
  const gchar* cle = nullptr;
  GVariant* valeur = nullptr;
  while (g_variant_iter_next(&it, "{&sv}", &cle, &valeur)) p.emplace(cle, Variant(valeur));
  return p;
}

const GVariant* trouver(const Proprietes& p, const char* cle, const char* type) {
  const auto it = p.find(cle);
  if (it == p.end() || !g_variant_is_of_type(it->second.v, G_VARIANT_TYPE(type))) return nullptr;
  return it->second.v;
}

std::optional<std::string> texte(const Proprietes& p, const char* cle) {
  const GVariant* v = trouver(p, cle, "s");
  if (v == nullptr) v = trouver(p, cle, "o");
  if (v == nullptr) return std::nullopt;
  return std::string(g_variant_get_string(const_cast<GVariant*>(v), nullptr));
}

std::optional<bool> booleen(const Proprietes& p, const char* cle) {
  const GVariant* v = trouver(p, cle, "b");
  if (v == nullptr) return std::nullopt;
  return g_variant_get_boolean(const_cast<GVariant*>(v)) != FALSE;
}

std::vector<std::uint8_t> octets(GVariant* ay) {
  gsize n = 0;
  const auto* d = static_cast<const std::uint8_t*>(g_variant_get_fixed_array(ay, &n, 1));
  return std::vector<std::uint8_t>(d, d + n);
}

// ---------------------------------------------------------------- errors

ErreurBle erreur_de(GError* e) {
  ErreurBle r;
  if (e == nullptr) return r;
  if (g_error_matches(e, G_IO_ERROR, G_IO_ERROR_CANCELLED) || g_error_matches(e, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ||
      g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY) ||
      g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_TIMEOUT) ||
      g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_TIMED_OUT)) {
    r.genre = GenreErreurBle::DelaiDepasse;
    r.description = e->message;
    g_error_free(e);
    return r;
  }
  std::string nom;
  if (g_dbus_error_is_remote_error(e)) {
    gchar* n = g_dbus_error_get_remote_error(e);
    nom = n;
    g_free(n);
    g_dbus_error_strip_remote_error(e);
  }
  r.description = e->message != nullptr && *e->message != '\0' ? std::string(e->message) : nom;
  if (g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
      g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER) ||
      nom == "org.freedesktop.DBus.Error.ServiceUnknown" || nom == "org.freedesktop.DBus.Error.NameHasNoOwner") {
    r.genre = GenreErreurBle::AucunAdaptateur;
  } else if (g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_ACCESS_DENIED) || nom == "org.bluez.Error.NotAuthorized" ||
             nom == "org.freedesktop.DBus.Error.AccessDenied") {
    r.genre = GenreErreurBle::PermissionRefusee;
  } else if (nom == "org.bluez.Error.NotConnected") {
    r.genre = GenreErreurBle::NonConnecte;
  } else if (g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT) || nom == "org.bluez.Error.DoesNotExist" ||
             nom == "org.freedesktop.DBus.Error.UnknownObject") {
    r.genre = GenreErreurBle::PeripheriqueIntrouvable;
  } else if (nom == "org.bluez.Error.NotSupported") {
    r.genre = GenreErreurBle::NonPrisEnCharge;
  }
  g_error_free(e);
  return r;
}

// ---------------------------------------------------------------- the central

struct EtatFlux {
  std::atomic<bool> actif{true};
  std::atomic<bool> fini{false};
  std::string chemin;
  std::map<std::string, Uuid> uuids;  // characteristic path -> UUID
  RappelsNotifications rappels;

  void finir() {
    if (!actif.load() || fini.exchange(true)) return;
    if (rappels.fin) rappels.fin();
  }
};

class FluxBluez : public FluxNotifications {
 public:
  FluxBluez(GDBusConnection* c, std::shared_ptr<EtatFlux> etat) : connexion_(c), etat_(std::move(etat)) {
    g_object_ref(connexion_);
  }
  ~FluxBluez() override {
    etat_->actif.store(false);
    auto ids = std::move(abonnements_);
    GDBusConnection* c = connexion_;
    gulong fermeture = fermeture_;
    sur_le_fil([c, ids, fermeture] {
      for (guint id : ids) g_dbus_connection_signal_unsubscribe(c, id);
      if (fermeture != 0) g_signal_handler_disconnect(c, fermeture);
    });
    g_object_unref(connexion_);
  }
  std::vector<guint> abonnements_;
  gulong fermeture_ = 0;

 private:
  GDBusConnection* connexion_;
  std::shared_ptr<EtatFlux> etat_;
};

void liberer_etat_flux(gpointer d) { delete static_cast<std::shared_ptr<EtatFlux>*>(d); }

class CentralBluez : public CentralBle {
 public:
  ResultatBle<std::vector<Adaptateur>> adaptateurs() override {
    auto objets = objets_geres();
    if (!objets) return std::unexpected(objets.error());
    std::vector<Adaptateur> r;
    for (const auto& [chemin, interfaces] : *objets)
      if (interfaces.contains(kAdaptateur1)) r.push_back({chemin});
    return r;
  }

  ResultatBle<EtatAdaptateur> etat_adaptateur(const Adaptateur& a) override {
    auto p = toutes(a.chemin, kAdaptateur1);
    if (!p) return std::unexpected(p.error());
    const auto allume = booleen(*p, "Powered");
    if (!allume) return EtatAdaptateur::Indetermine;
    return *allume ? EtatAdaptateur::Allume : EtatAdaptateur::Eteint;
  }

  ResultatBle<void> demarrer_recherche(const Adaptateur& a, const Uuid& service) override {
    std::lock_guard g(verrou_recherches_);
    auto& n = recherches_[a.chemin];
    if (n == 0) {
      GVariantBuilder filtre;
      g_variant_builder_init(&filtre, G_VARIANT_TYPE("a{sv}"));
      const gchar* uuids[] = {nullptr, nullptr};
      const std::string u = ecrire_uuid(service);
      uuids[0] = u.c_str();
      g_variant_builder_add(&filtre, "{sv}", "UUIDs", g_variant_new_strv(uuids, 1));
      g_variant_builder_add(&filtre, "{sv}", "Transport", g_variant_new_string("le"));
      auto f = appeler(a.chemin, kAdaptateur1, "SetDiscoveryFilter", g_variant_new("(a{sv})", &filtre), nullptr,
                       nullptr);
      if (!f) return std::unexpected(f.error());
      auto d = appeler(a.chemin, kAdaptateur1, "StartDiscovery", nullptr, nullptr, nullptr);
      if (!d) return std::unexpected(d.error());
    }
    ++n;
    return {};
  }

  ResultatBle<void> arreter_recherche(const Adaptateur& a) override {
    std::lock_guard g(verrou_recherches_);
    auto it = recherches_.find(a.chemin);
    if (it != recherches_.end() && it->second > 1) {
      --it->second;
      return {};
    }
    if (it != recherches_.end()) recherches_.erase(it);
    auto r = appeler(a.chemin, kAdaptateur1, "StopDiscovery", nullptr, nullptr, nullptr);
    if (!r) return std::unexpected(r.error());
    return {};
  }

  ResultatBle<std::vector<Peripherique>> peripheriques(const Adaptateur& a) override {
    auto objets = objets_geres();
    if (!objets) return std::unexpected(objets.error());
    std::vector<Peripherique> r;
    for (const auto& [chemin, interfaces] : *objets) {
      const auto it = interfaces.find(kAppareil1);
      if (it == interfaces.end() || texte(it->second, "Adapter") != a.chemin) continue;
      const auto adresse = texte(it->second, "Address");
      const auto lue = adresse ? lire_adresse_ble(*adresse) : std::nullopt;
      if (!lue) continue;
      r.push_back({chemin, *lue});
    }
    return r;
  }

  ResultatBle<std::optional<ProprietesPeripherique>> proprietes(const Peripherique& p) override {
    auto objets = objets_geres();
    if (!objets) return std::unexpected(objets.error());
    const auto o = objets->find(p.chemin);
    if (o == objets->end()) return std::nullopt;
    const auto it = o->second.find(kAppareil1);
    if (it == o->second.end()) return std::nullopt;
    ProprietesPeripherique r;
    r.nom_annonce = texte(it->second, "Name");
    // BlueZ's alias falls back on the address with dashes: not a name.
    auto alias = texte(it->second, "Alias");
    const auto adresse = texte(it->second, "Address");
    if (alias && adresse) {
      std::string repli = *adresse;
      std::replace(repli.begin(), repli.end(), ':', '-');
      if (*alias == repli) alias.reset();
    }
    r.nom_local = alias;
    if (const GVariant* v = trouver(it->second, "RSSI", "n")) r.rssi = g_variant_get_int16(const_cast<GVariant*>(v));
    if (const GVariant* v = trouver(it->second, "UUIDs", "as")) {
      GVariantIter i;
      g_variant_iter_init(&i, const_cast<GVariant*>(v));
      const gchar* s = nullptr;
      while (g_variant_iter_next(&i, "&s", &s))
        if (auto u = lire_uuid(s)) r.services.push_back(*u);
    }
    return r;
  }

  ResultatBle<bool> est_connecte(const Peripherique& p) override {
    auto r = toutes(p.chemin, kAppareil1);
    if (!r) return std::unexpected(r.error());
    return booleen(*r, "Connected").value_or(false);
  }

  ResultatBle<void> connecter(const Peripherique& p, Annulation& annulation) override {
    auto r = appeler(p.chemin, kAppareil1, "Connect", nullptr, nullptr, &annulation);
    if (!r) return std::unexpected(r.error());
    return {};
  }

  ResultatBle<void> deconnecter(const Peripherique& p, Annulation& annulation) override {
    auto r = appeler(p.chemin, kAppareil1, "Disconnect", nullptr, nullptr, &annulation);
    if (!r) return std::unexpected(r.error());
    return {};
  }

  ResultatBle<void> decouvrir_services(const Peripherique& p, Annulation& annulation) override {
    for (;;) {
      auto r = toutes(p.chemin, kAppareil1);
      if (!r) return std::unexpected(r.error());
      if (booleen(*r, "ServicesResolved").value_or(false)) return {};
      for (int i = 0; i < 5; ++i) {
        if (annulation.annulee()) return std::unexpected(ErreurBle{GenreErreurBle::DelaiDepasse, "Operation was cancelled"});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }

  ResultatBle<std::vector<Caracteristique>> caracteristiques(const Peripherique& p) override {
    auto objets = objets_geres();
    if (!objets) return std::unexpected(objets.error());
    std::vector<Caracteristique> r;
    const std::string prefixe = p.chemin + "/";
    for (const auto& [chemin, interfaces] : *objets) {
      if (!chemin.starts_with(prefixe)) continue;
      const auto it = interfaces.find(kCaracteristique1);
      if (it == interfaces.end()) continue;
      const auto uuid = texte(it->second, "UUID");
      const auto service = texte(it->second, "Service");
      if (!uuid || !service) continue;
      const auto s = objets->find(*service);
      if (s == objets->end()) continue;
      const auto si = s->second.find(kService1);
      if (si == s->second.end()) continue;
      const auto uuid_service = texte(si->second, "UUID");
      const auto u = lire_uuid(*uuid);
      const auto us = uuid_service ? lire_uuid(*uuid_service) : std::nullopt;
      if (!u || !us) continue;
      r.push_back({chemin, *u, *us});
    }
    return r;
  }

  ResultatBle<std::unique_ptr<FluxNotifications>> notifications(const Peripherique& p, RappelsNotifications rappels,
                                                                Annulation& annulation) override {
    auto c = connexion();
    if (!c) return std::unexpected(c.error());
    auto liste = caracteristiques(p);
    if (!liste) return std::unexpected(liste.error());
    if (annulation.annulee()) return std::unexpected(ErreurBle{GenreErreurBle::DelaiDepasse, "Operation was cancelled"});
    auto etat = std::make_shared<EtatFlux>();
    etat->chemin = p.chemin;
    etat->rappels = std::move(rappels);
    for (const auto& ca : *liste) etat->uuids[ca.chemin] = ca.uuid;
    auto flux = std::make_unique<FluxBluez>(*c, etat);
    GDBusConnection* bus = *c;
    sur_le_fil([&] {
      const auto donnee = [&etat] { return static_cast<gpointer>(new std::shared_ptr<EtatFlux>(etat)); };
      flux->abonnements_.push_back(g_dbus_connection_signal_subscribe(
          bus, kBluez, kProprietes, "PropertiesChanged", nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
          [](GDBusConnection*, const gchar*, const gchar* chemin, const gchar*, const gchar*, GVariant* params,
             gpointer d) {
            auto& e = **static_cast<std::shared_ptr<EtatFlux>*>(d);
            if (!e.actif.load()) return;
            const gchar* interface = nullptr;
            GVariant* changes = nullptr;
            g_variant_get(params, "(&s@a{sv}@as)", &interface, &changes, nullptr);
            Variant garde(changes);
            const Proprietes p = lire_dictionnaire(changes);
            const std::string_view iface(interface);
            if (iface == kCaracteristique1) {
              const auto u = e.uuids.find(chemin);
              const GVariant* v = trouver(p, "Value", "ay");
              if (u != e.uuids.end() && v != nullptr && e.rappels.valeur) {
                const auto o = octets(const_cast<GVariant*>(v));
                e.rappels.valeur(u->second, o);
              }
            } else if (iface == kAppareil1 && e.chemin == chemin) {
              if (booleen(p, "Connected") == false) e.finir();
            }
          },
          donnee(), liberer_etat_flux));
      flux->abonnements_.push_back(g_dbus_connection_signal_subscribe(
          bus, kBluez, "org.freedesktop.DBus.ObjectManager", "InterfacesRemoved", nullptr, nullptr,
          G_DBUS_SIGNAL_FLAGS_NONE,
          [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params, gpointer d) {
            auto& e = **static_cast<std::shared_ptr<EtatFlux>*>(d);
            const gchar* objet = nullptr;
            g_variant_get(params, "(&oas)", &objet, nullptr);
            if (objet != nullptr && e.chemin == objet) e.finir();
          },
          donnee(), liberer_etat_flux));
      flux->abonnements_.push_back(g_dbus_connection_signal_subscribe(
          bus, "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus", kBluez,
          G_DBUS_SIGNAL_FLAGS_NONE,
          [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params, gpointer d) {
            auto& e = **static_cast<std::shared_ptr<EtatFlux>*>(d);
            const gchar* nouveau = nullptr;
            g_variant_get(params, "(&s&s&s)", nullptr, nullptr, &nouveau);
            if (nouveau == nullptr || *nouveau == '\0') e.finir();
          },
          donnee(), liberer_etat_flux));
      flux->fermeture_ = g_signal_connect_data(
          bus, "closed",
          G_CALLBACK(+[](GDBusConnection*, gboolean, GError*, gpointer d) {
            (*static_cast<std::shared_ptr<EtatFlux>*>(d))->finir();
          }),
          donnee(), [](gpointer d, GClosure*) { liberer_etat_flux(d); }, G_CONNECT_DEFAULT);
    });
    g_object_unref(bus);
    return std::unique_ptr<FluxNotifications>(std::move(flux));
  }

  ResultatBle<void> abonner(const Caracteristique& c, Annulation& annulation) override {
    auto r = appeler(c.chemin, kCaracteristique1, "StartNotify", nullptr, nullptr, &annulation);
    if (!r) return std::unexpected(r.error());
    return {};
  }

  ResultatBle<std::vector<std::uint8_t>> lire(const Caracteristique& c, Annulation& annulation) override {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    auto r = appeler(c.chemin, kCaracteristique1, "ReadValue", g_variant_new("(a{sv})", &options),
                     G_VARIANT_TYPE("(ay)"), &annulation);
    if (!r) return std::unexpected(r.error());
    Variant valeur(g_variant_get_child_value(r->v, 0));
    return octets(valeur.v);
  }

  ResultatBle<void> ecrire(const Caracteristique& c, std::span<const std::uint8_t> valeur,
                           Annulation& annulation) override {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&options, "{sv}", "type", g_variant_new_string("request"));
    GVariant* ay = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, valeur.data(), valeur.size(), 1);
    auto r = appeler(c.chemin, kCaracteristique1, "WriteValue", g_variant_new("(@aya{sv})", ay, &options), nullptr,
                     &annulation);
    if (!r) return std::unexpected(r.error());
    return {};
  }

 private:
  static std::string ecrire_uuid(const Uuid& u) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < u.size(); ++i) {
      if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
      s += kHex[u[i] >> 4];
      s += kHex[u[i] & 0xF];
    }
    return s;
  }

  // A reference to the bus; a closed one is opened again.
  ResultatBle<GDBusConnection*> connexion() {
    std::lock_guard g(verrou_connexion_);
    if (connexion_ != nullptr && g_dbus_connection_is_closed(connexion_)) g_clear_object(&connexion_);
    if (connexion_ == nullptr) {
      GError* e = nullptr;
      gchar* adresse = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &e);
      if (adresse == nullptr) {
        auto err = erreur_de(e);
        return std::unexpected(ErreurBle{GenreErreurBle::AucunAdaptateur, err.description});
      }
      // Made on the layer's thread: the connection signals its end on the
      // context that was current when it was made, never the window's.
      sur_le_fil([&] {
        connexion_ = g_dbus_connection_new_for_address_sync(
            adresse,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &e);
      });
      g_free(adresse);
      if (connexion_ == nullptr) {
        auto err = erreur_de(e);
        return std::unexpected(ErreurBle{GenreErreurBle::AucunAdaptateur, err.description});
      }
      g_dbus_connection_set_exit_on_close(connexion_, FALSE);
    }
    return static_cast<GDBusConnection*>(g_object_ref(connexion_));
  }

  ResultatBle<Variant> appeler(const std::string& chemin, const char* interface, const char* methode,
                               GVariant* parametres, const GVariantType* type, Annulation* annulation) {
    auto c = connexion();
    if (!c) {
      if (parametres != nullptr) g_variant_unref(g_variant_ref_sink(parametres));
      return std::unexpected(c.error());
    }
    GError* e = nullptr;
    GVariant* r = g_dbus_connection_call_sync(
        *c, kBluez, chemin.c_str(), interface, methode, parametres, type, G_DBUS_CALL_FLAGS_NONE, kDelaiAppelMs,
        annulation != nullptr ? static_cast<GCancellable*>(annulation->natif()) : nullptr, &e);
    g_object_unref(*c);
    if (r == nullptr) return std::unexpected(erreur_de(e));
    return Variant(r);
  }

  ResultatBle<Proprietes> toutes(const std::string& chemin, const char* interface) {
    auto r = appeler(chemin, kProprietes, "GetAll", g_variant_new("(s)", interface), G_VARIANT_TYPE("(a{sv})"),
                     nullptr);
    if (!r) return std::unexpected(r.error());
    Variant d(g_variant_get_child_value(r->v, 0));
    return lire_dictionnaire(d.v);
  }

  ResultatBle<Objets> objets_geres() {
    auto r = appeler("/", "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", nullptr,
                     G_VARIANT_TYPE("(a{oa{sa{sv}}})"), nullptr);
    if (!r) return std::unexpected(r.error());
    Objets objets;
    Variant tout(g_variant_get_child_value(r->v, 0));
    GVariantIter it;
    g_variant_iter_init(&it, tout.v);
    const gchar* chemin = nullptr;
    GVariant* interfaces = nullptr;
    while (g_variant_iter_next(&it, "{&o@a{sa{sv}}}", &chemin, &interfaces)) {
      Variant garde(interfaces);
      auto& o = objets[chemin];
      GVariantIter ii;
      g_variant_iter_init(&ii, interfaces);
      const gchar* nom = nullptr;
      GVariant* props = nullptr;
      while (g_variant_iter_next(&ii, "{&s@a{sv}}", &nom, &props)) {
        Variant gp(props);
        o[nom] = lire_dictionnaire(props);
      }
    }
    return objets;
  }

  std::mutex verrou_connexion_;
  GDBusConnection* connexion_ = nullptr;
  std::mutex verrou_recherches_;
  std::map<std::string, int> recherches_;
};

}  // namespace

std::optional<Uuid> lire_uuid(std::string_view t) {
  if (t.size() != 36) return std::nullopt;
  Uuid u{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < t.size();) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (t[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    const int h = chiffre_hex(t[i]);
    const int l = chiffre_hex(t[i + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    u[k++] = static_cast<std::uint8_t>(h * 16 + l);
    i += 2;
  }
  return u;
}

std::optional<AdresseBle> lire_adresse_ble(std::string_view t) {
  if (t.size() != 17) return std::nullopt;
  AdresseBle a{};
  for (std::size_t i = 0; i < 6; ++i) {
    const int h = chiffre_hex(t[i * 3]);
    const int l = chiffre_hex(t[i * 3 + 1]);
    if (h < 0 || l < 0 || (i < 5 && t[i * 3 + 2] != ':')) return std::nullopt;
    a[i] = static_cast<std::uint8_t>(h * 16 + l);
  }
  return a;
}

Annulation::Annulation() : natif_(g_cancellable_new()) {}
Annulation::~Annulation() { g_object_unref(static_cast<GCancellable*>(natif_)); }
void Annulation::annuler() { g_cancellable_cancel(static_cast<GCancellable*>(natif_)); }
bool Annulation::annulee() const { return g_cancellable_is_cancelled(static_cast<GCancellable*>(natif_)) != FALSE; }

std::shared_ptr<CentralBle> central_bluez() {
  static std::mutex verrou;
  static std::shared_ptr<CentralBle> central;
  std::lock_guard g(verrou);
  if (!central) central = std::make_shared<CentralBluez>();
  return central;
}

std::shared_ptr<void> programmer_bluetooth(std::chrono::steady_clock::duration delai, std::function<void()> fonction) {
  GMainContext* c = fil_bluetooth().demarrer();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(delai).count();
  GSource* source = g_timeout_source_new(static_cast<guint>(std::clamp<long long>(ms, 0, G_MAXUINT)));
  g_source_set_callback(
      source,
      [](gpointer d) -> gboolean {
        (*static_cast<std::function<void()>*>(d))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(fonction)), [](gpointer d) { delete static_cast<std::function<void()>*>(d); });
  g_source_attach(source, c);
  return std::shared_ptr<void>(source, [](void* s) {
    g_source_destroy(static_cast<GSource*>(s));
    g_source_unref(static_cast<GSource*>(s));
  });
}

bool sur_fil_bluetooth() { return fil_bluetooth().id.load() == std::this_thread::get_id(); }

void arreter_bluetooth() { fil_bluetooth().arreter(); }

}  // namespace kavelo::plateforme::ble
