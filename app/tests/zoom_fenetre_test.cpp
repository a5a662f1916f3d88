// The page's text size in the real window under Xvfb: the field plug-in's
// `taille_texte` sets the web view's zoom, clamped to 80-200 %, read back
// from the view on the window's loop. Run by CTest through xvfb-run.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <future>
#include <thread>

#include "coquille_gtk.hpp"
#include "dossier_temporaire.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "noyau/lib.hpp"
#include "terrain/greffon_terrain.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The plug-in's answer to `taille_texte`, called from outside the window's thread.
std::string taille_texte(plateforme::Coquille& coquille, const Json& pourcent) {
  auto promesse = std::make_shared<std::promise<plateforme::ReponseAppel>>();
  plateforme::AppelPage appel;
  appel.nom = "plugin:terrain|taille_texte";
  appel.corps = Json{{"pourcent", pourcent}};
  appel.repondeur = plateforme::Repondeur([promesse](plateforme::ReponseAppel r) { promesse->set_value(std::move(r)); });
  if (!creer_greffon_terrain(coquille)->traiter("taille_texte", appel)) return "non traitée";
  auto f = promesse->get_future();
  if (f.wait_for(20s) != std::future_status::ready) return "sans réponse";
  const auto r = f.get();
  return (r.succes ? "" : "REJET: ") + std::get<std::string>(r.contenu);
}

// The zoom as the view has it, read on its loop after every request posted before.
std::optional<double> zoom(plateforme::FenetreGtk& fenetre) {
  std::promise<std::optional<double>> lu;
  auto f = lu.get_future();
  struct Lecture {
    plateforme::FenetreGtk* fenetre;
    std::promise<std::optional<double>>* lu;
  } lecture{&fenetre, &lu};
  g_main_context_invoke(
      nullptr,
      +[](gpointer d) -> gboolean {
        auto* l = static_cast<Lecture*>(d);
        l->lu->set_value(l->fenetre->zoom_affiche());
        return G_SOURCE_REMOVE;
      },
      &lecture);
  if (f.wait_for(20s) != std::future_status::ready) return std::nullopt;
  return f.get();
}

TEST(ZoomFenetre, TheTextSizeIsTheWindowsZoomWithinItsBounds) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus", 1);
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);

  plateforme::Coquille coquille{generer_contexte_shell({}, "")};
  installer_registre_etats(&coquille.etats());
  assembler_coquille(coquille);
  plateforme::HoteFenetre hote;
  hote.preparer(racine.chemin());
  std::vector<std::pair<std::string, std::optional<double>>> vus;
  std::thread appels;
  const std::pair<int, double> cas[] = {{0, 0.8}, {79, 0.8}, {80, 0.8}, {150, 1.5}, {200, 2.0}, {65535, 2.0}, {125, 1.25}};
  const int statut = hote.executer(
      coquille,
      [&]() -> Resultat<void> {
        auto pret = preparer_demarrage(coquille, Chemins{racine.chemin(), donnees});
        if (!pret) return pret;
        appels = std::thread([&] {
          // Once the window's loop runs, as the page's calls come.
          std::promise<void> boucle;
          g_idle_add(
              +[](gpointer p) -> gboolean {
                static_cast<std::promise<void>*>(p)->set_value();
                return G_SOURCE_REMOVE;
              },
              &boucle);
          boucle.get_future().wait();
          auto fenetres = coquille.fenetres();
          auto* fenetre = fenetres.empty() ? nullptr : dynamic_cast<plateforme::FenetreGtk*>(fenetres.front().get());
          for (const auto& [pourcent, facteur] : cas) {
            const std::string reponse = taille_texte(coquille, pourcent);
            vus.emplace_back(reponse, fenetre != nullptr ? zoom(*fenetre) : std::nullopt);
          }
          vus.emplace_back(taille_texte(coquille, -1), std::nullopt);
          g_idle_add(
              +[](gpointer) -> gboolean {
                gtk_main_quit();
                return G_SOURCE_REMOVE;
              },
              nullptr);
        });
        return {};
      },
      [&]() {
        if (appels.joinable()) appels.join();
        arreter_services(coquille);
      });
  installer_registre_etats(nullptr);

  EXPECT_EQ(statut, 0);
  ASSERT_EQ(vus.size(), std::size(cas) + 1);
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(vus[i].first, "null") << cas[i].first;
    ASSERT_TRUE(vus[i].second.has_value()) << cas[i].first;
    EXPECT_DOUBLE_EQ(*vus[i].second, cas[i].second) << cas[i].first;
  }
  EXPECT_TRUE(vus.back().first.starts_with("REJET: ")) << vus.back().first;
}

}  // namespace
}  // namespace kavelo::app
