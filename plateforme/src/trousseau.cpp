#include "trousseau.hpp"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>

#include "demarrage_fil.hpp"

namespace kavelo::plateforme {

namespace {

// Our own schema: items of other programs are never matched.
const SecretSchema* schema() {
  static const SecretSchema s = {
      "fr.kavelo.Trousseau",
      SECRET_SCHEMA_NONE,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"utilisateur", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
  };
  return &s;
}

struct LibererObjet {
  void operator()(gpointer p) const { g_object_unref(p); }
};
struct LibererTable {
  void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
struct LibererValeur {
  void operator()(SecretValue* v) const { secret_value_unref(v); }
};
struct LibererErreur {
  void operator()(GError* e) const { g_error_free(e); }
};
using Service = std::unique_ptr<SecretService, LibererObjet>;
using Attributs = std::unique_ptr<GHashTable, LibererTable>;
using Valeur = std::unique_ptr<SecretValue, LibererValeur>;

ErreurTrousseau erreur(ErreurTrousseau::Genre genre, GError* e) {
  std::unique_ptr<GError, LibererErreur> garde(e);
  return ErreurTrousseau{genre,
                         e != nullptr && e->message != nullptr ? e->message : "erreur inconnue"};
}

// Whether the desktop session has a bus where its Secret Service would be.
// Without one GLib would start a bus of its own, whose fresh keyring has no
// password and would ask the user to make one: that is no credential store
// of this session, so it counts as none.
bool bus_de_session() {
  if (const char* adresse = std::getenv("DBUS_SESSION_BUS_ADDRESS");
      adresse != nullptr && *adresse != '\0') {
    return true;
  }
  const char* execution = std::getenv("XDG_RUNTIME_DIR");
  if (execution == nullptr || *execution == '\0') return false;
  struct stat etat {};
  const std::string prise = std::string(execution) + "/bus";
  return ::stat(prise.c_str(), &etat) == 0 && S_ISSOCK(etat.st_mode);
}

// GIO starts two threads of its own at its first use of the bus, and ends
// the program when the system refuses one (the user's process limit): two
// are tried first, side by side, and a refusal counts as no store.
std::atomic<bool> gio_a_ses_fils{false};

Resultat<void> fils_pour_gio() {
  if (gio_a_ses_fils.load()) return {};
  std::promise<void> fin;
  std::shared_future<void> attendu = fin.get_future().share();
  auto premier = demarrer_fil("du trousseau", [attendu] { attendu.wait(); });
  if (!premier) return echec(std::move(premier.error()));
  auto second = demarrer_fil("du trousseau", [attendu] { attendu.wait(); });
  fin.set_value();
  premier->join();
  if (!second) return echec(std::move(second.error()));
  second->join();
  return {};
}

// A proxy of our own, opened for one operation: nothing stale outlives a
// session bus that went away.
ResultatTrousseau<Service> ouvrir_service() {
  if (!bus_de_session()) {
    return std::unexpected(
        ErreurTrousseau{ErreurTrousseau::Genre::Indisponible,
                        "aucun service de secrets ne répond : pas de bus de session"});
  }
  if (auto fils = fils_pour_gio(); !fils) {
    return std::unexpected(ErreurTrousseau{ErreurTrousseau::Genre::Indisponible,
                                           "aucun service de secrets ne répond : " + fils.error().texte()});
  }
  GError* e = nullptr;
  SecretService* s = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr,
                                              SECRET_SERVICE_OPEN_SESSION, nullptr, &e);
  if (s == nullptr) {
    ErreurTrousseau err = erreur(ErreurTrousseau::Genre::Indisponible, e);
    err.texte = "aucun service de secrets ne répond : " + err.texte;
    return std::unexpected(std::move(err));
  }
  gio_a_ses_fils.store(true);
  // The program must not stop because the desktop session's bus closed.
  g_dbus_connection_set_exit_on_close(g_dbus_proxy_get_connection(G_DBUS_PROXY(s)), FALSE);
  return Service(s);
}

Attributs attributs(const std::string& service, const std::string& utilisateur) {
  return Attributs(secret_attributes_build(schema(), "service", service.c_str(), "utilisateur",
                                           utilisateur.c_str(), nullptr));
}

}  // namespace

ResultatTrousseau<EntreeTrousseau> EntreeTrousseau::creer(std::string service,
                                                          std::string utilisateur) {
  if (service.empty() || utilisateur.empty()) {
    return std::unexpected(ErreurTrousseau{ErreurTrousseau::Genre::Autre, "nom d'entrée vide"});
  }
  return EntreeTrousseau(std::move(service), std::move(utilisateur));
}

ResultatTrousseau<void> EntreeTrousseau::stocker(std::span<const std::uint8_t> secret) const {
  auto s = ouvrir_service();
  if (!s) return std::unexpected(std::move(s.error()));
  const auto a = attributs(service_, utilisateur_);
  Valeur valeur(secret_value_new(reinterpret_cast<const gchar*>(secret.data()),
                                 static_cast<gssize>(secret.size()), "application/octet-stream"));
  const std::string libelle = service_ + " " + utilisateur_;
  GError* e = nullptr;
  if (!secret_service_store_sync(s->get(), schema(), a.get(), SECRET_COLLECTION_DEFAULT,
                                 libelle.c_str(), valeur.get(), nullptr, &e)) {
    return std::unexpected(erreur(ErreurTrousseau::Genre::Autre, e));
  }
  return {};
}

ResultatTrousseau<std::vector<std::uint8_t>> EntreeTrousseau::lire() const {
  auto s = ouvrir_service();
  if (!s) return std::unexpected(std::move(s.error()));
  const auto a = attributs(service_, utilisateur_);
  GError* e = nullptr;
  Valeur valeur(secret_service_lookup_sync(s->get(), schema(), a.get(), nullptr, &e));
  if (e != nullptr) return std::unexpected(erreur(ErreurTrousseau::Genre::Autre, e));
  if (!valeur)
    return std::unexpected(ErreurTrousseau{ErreurTrousseau::Genre::Absente, "entrée absente"});
  gsize taille = 0;
  const auto* octets =
      reinterpret_cast<const std::uint8_t*>(secret_value_get(valeur.get(), &taille));
  return std::vector<std::uint8_t>(octets, octets + taille);
}

ResultatTrousseau<void> EntreeTrousseau::supprimer() const {
  auto s = ouvrir_service();
  if (!s) return std::unexpected(std::move(s.error()));
  const auto a = attributs(service_, utilisateur_);
  GError* e = nullptr;
  const gboolean supprime = secret_service_clear_sync(s->get(), schema(), a.get(), nullptr, &e);
  if (e != nullptr) return std::unexpected(erreur(ErreurTrousseau::Genre::Autre, e));
  if (!supprime)
    return std::unexpected(ErreurTrousseau{ErreurTrousseau::Genre::Absente, "entrée absente"});
  return {};
}

}  // namespace kavelo::plateforme
