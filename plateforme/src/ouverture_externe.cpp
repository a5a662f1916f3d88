#include "ouverture_externe.hpp"

#include <gio/gio.h>

#include <memory>
#include <thread>

#include "lancement_processus.hpp"

namespace kavelo::plateforme {

Resultat<void> ouvrir_avec_le_bureau(const std::string& argument) {
  LancementProcessus l;
  l.programme = kOuvreurBureau;
  l.arguments = {argument};
  l.sans_entree = true;
  auto enfant = lancer_processus(l);
  if (!enfant) return echec(std::move(enfant.error()));
  // Reaped on a thread of its own: a browser the opener waits for may run for hours.
  std::thread([p = std::make_shared<Processus>(std::move(*enfant))] { (void)p->attendre(); }).detach();
  return {};
}

namespace {

constexpr const char* kGestionnaire = "org.freedesktop.FileManager1";
constexpr int kDelaiBusMs = 5000;

// True once the file manager took the request.
bool demander_au_gestionnaire(const std::filesystem::path& fichier) {
  GError* erreur = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &erreur);
  if (bus == nullptr) {
    g_clear_error(&erreur);
    return false;
  }
  bool fait = false;
  GVariant* present = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", kGestionnaire), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, kDelaiBusMs, nullptr, &erreur);
  gboolean a_un_proprietaire = FALSE;
  if (present != nullptr) {
    g_variant_get(present, "(b)", &a_un_proprietaire);
    g_variant_unref(present);
  }
  g_clear_error(&erreur);
  if (a_un_proprietaire) {
    gchar* uri = g_filename_to_uri(fichier.c_str(), nullptr, nullptr);
    if (uri != nullptr) {
      const gchar* uris[] = {uri, nullptr};
      GVariant* r = g_dbus_connection_call_sync(bus, kGestionnaire, "/org/freedesktop/FileManager1", kGestionnaire,
                                                "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, kDelaiBusMs, nullptr, &erreur);
      fait = r != nullptr;
      if (r != nullptr) g_variant_unref(r);
      g_clear_error(&erreur);
      g_free(uri);
    }
  }
  g_object_unref(bus);
  return fait;
}

}  // namespace

Resultat<void> montrer_dans_le_gestionnaire(const std::filesystem::path& fichier) {
  if (demander_au_gestionnaire(fichier)) return {};
  return ouvrir_avec_le_bureau(fichier.parent_path().string());
}

}  // namespace kavelo::plateforme
