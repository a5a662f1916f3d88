// The main loop of the real window while its page sends a burst on the
// reference household: a backup, `objets` over every place and 50 saves of a
// member, sent at once by the page's script to ipc:// and answered through
// the window's own request handling. A 1 ms timer on the GTK main loop notes
// each turn; the figure is the largest gap between two turns during a burst
// (goal: at most 16 ms, one frame), with the burst's length beside it. The
// first burst, while the page is still starting, is not counted.
//
// Needs a display: xvfb-run -a -s "-screen 0 1280x800x24" build/bench/kavelo_bench_fenetre

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "coquille_gtk.hpp"
#include "dossier_temporaire.hpp"
#include "foyer_reference.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "noyau/lib.hpp"
#include "page_integree.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

constexpr int kRafales = 5;

// Sends the burst as the page's script does and answers how many calls
// were not answered 200.
constexpr const char* kRafale = R"(
  const envoyer = (commande, corps) => fetch('ipc://localhost/' + commande, {
    method: 'POST', headers: {'Content-Type': 'application/json'}, body: corps,
  }).then((r) => r.status, () => 0);
  const membres = await (await fetch('ipc://localhost/membres', {
    method: 'POST', headers: {'Content-Type': 'application/json'}, body: '{}',
  })).json();
  const membre = JSON.stringify({membre: membres.find((m) => m.id === 1)});
  const appels = [
    envoyer('creer_sauvegarde', JSON.stringify({phrase: 'cheval pile agrafe correcte', documents: true})),
    envoyer('objets', JSON.stringify({habitationId: null, retires: false})),
  ];
  for (let i = 0; i < 50; ++i) appels.push(envoyer('enregistrer_membre', membre));
  const statuts = await Promise.all(appels);
  return String(statuts.filter((s) => s !== 200).length);
)";

struct Mesure {
  WebKitWebView* vue = nullptr;
  bool en_cours = false;
  bool premiere = true;
  Horloge::time_point debut, tour;
  double plus_grand = 0;
  std::vector<double> plus_grands, rafales;
  int echecs = 0;
  std::string erreur;
  guint minuterie = 0, delai = 0;  // the 1 ms timer and the run's time limit
};

void lancer_rafale(Mesure* m);

gboolean tic(gpointer donnees) {
  auto* m = static_cast<Mesure*>(donnees);
  const auto maintenant = Horloge::now();
  if (m->en_cours)
    m->plus_grand = std::max(
        m->plus_grand, std::chrono::duration<double, std::milli>(maintenant - m->tour).count());
  m->tour = maintenant;
  return G_SOURCE_CONTINUE;
}

void rafale_finie(GObject* source, GAsyncResult* r, gpointer donnees) {
  auto* m = static_cast<Mesure*>(donnees);
  const auto fin = Horloge::now();
  m->en_cours = false;
  GError* erreur = nullptr;
  JSCValue* valeur =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), r, &erreur);
  if (valeur == nullptr) {
    m->erreur = erreur ? erreur->message : "script en échec";
    if (erreur) g_error_free(erreur);
    gtk_main_quit();
    return;
  }
  char* texte = jsc_value_to_string(valeur);
  const int echecs = std::atoi(texte);
  g_free(texte);
  g_object_unref(valeur);
  // The first burst runs while the page still loads its first screen.
  if (!m->premiere) {
    m->plus_grands.push_back(m->plus_grand);
    m->rafales.push_back(std::chrono::duration<double, std::milli>(fin - m->debut).count());
    m->echecs += echecs;
  }
  m->premiere = false;
  if (static_cast<int>(m->plus_grands.size()) >= kRafales) {
    gtk_main_quit();
    return;
  }
  lancer_rafale(m);
}

void lancer_rafale(Mesure* m) {
  m->plus_grand = 0;
  m->debut = m->tour = Horloge::now();
  m->en_cours = true;
  webkit_web_view_call_async_javascript_function(m->vue, kRafale, -1, nullptr, nullptr, nullptr,
                                                 nullptr, rafale_finie, m);
}

// Starts once the window shows the page.
gboolean attendre_page(gpointer donnees) {
  auto* m = static_cast<Mesure*>(donnees);
  GList* fenetres = gtk_window_list_toplevels();
  for (GList* l = fenetres; l != nullptr && m->vue == nullptr; l = l->next) {
    GtkWidget* enfant = gtk_bin_get_child(GTK_BIN(l->data));
    if (enfant != nullptr && WEBKIT_IS_WEB_VIEW(enfant)) {
      WebKitWebView* vue = WEBKIT_WEB_VIEW(enfant);
      const char* uri = webkit_web_view_get_uri(vue);
      if (!webkit_web_view_is_loading(vue) && uri != nullptr &&
          g_str_has_prefix(uri, "kavelo://localhost"))
        m->vue = vue;
    }
  }
  g_list_free(fenetres);
  if (m->vue == nullptr) return G_SOURCE_CONTINUE;
  m->minuterie = g_timeout_add(1, tic, m);
  lancer_rafale(m);
  return G_SOURCE_REMOVE;
}

void BoucleFenetreReellePendantUneRafale(benchmark::State& etat) {
  if (std::getenv("DISPLAY") == nullptr)
    return etat.SkipWithError("pas d'écran : lancer sous xvfb-run");
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus", 1);
  kavelo::test::DossierTemporaire racine;
  if (!bench::copier_racine_reference(racine.chemin()))
    return etat.SkipWithError("foyer de référence non créé");
  Mesure m;
  for (auto _ : etat) {
    plateforme::Coquille coquille{generer_contexte_shell(page::page_integree(), "")};
    plateforme::RegistreEtats* precedent = installer_registre_etats(&coquille.etats());
    assembler_coquille(coquille);
    {
      plateforme::HoteFenetre hote;
      hote.preparer(racine.chemin());
      const int statut = hote.executer(
          coquille,
          [&]() -> Resultat<void> {
            auto pret = preparer_demarrage(coquille, Chemins{racine.chemin(), racine / "donnees"});
            if (!pret) return pret;
            g_timeout_add(20, attendre_page, &m);
            m.delai = g_timeout_add_seconds(
                240,
                +[](gpointer d) -> gboolean {
                  auto* m = static_cast<Mesure*>(d);
                  m->erreur = "délai dépassé";
                  m->delai = 0;
                  gtk_main_quit();
                  return G_SOURCE_REMOVE;
                },
                &m);
            return {};
          },
          [&]() { arreter_services(coquille); });
      if (statut != 0 && m.erreur.empty()) m.erreur = "la fenêtre a fini en erreur";
      for (guint source : {m.minuterie, m.delai})
        if (source != 0) g_source_remove(source);
    }
    installer_registre_etats(precedent);
  }
  if (!m.erreur.empty() || m.plus_grands.empty()) return etat.SkipWithError(m.erreur.c_str());
  std::sort(m.plus_grands.begin(), m.plus_grands.end());
  std::sort(m.rafales.begin(), m.rafales.end());
  etat.counters["ecart_max_ms"] = m.plus_grands.back();
  etat.counters["ecart_max_p50_ms"] = m.plus_grands[m.plus_grands.size() / 2];
  etat.counters["rafale_p50_ms"] = m.rafales[m.rafales.size() / 2];
  etat.counters["echecs"] = m.echecs;
}
BENCHMARK(BoucleFenetreReellePendantUneRafale)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace kavelo::app
