// The duress wipe of a full household: a 50 MB household database, 2,000
// received files and 500 MB of exports (files of 1 to 80 MiB). What matters is
// how soon the vault key is gone after the duress code arrives: it should
// take the Argon2id check plus a few milliseconds, whatever the size of the
// data; the rest of the wipe may take as long as the files take.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/etat_foyer.hpp"
#include "coffre/codes.hpp"
#include "coffre/codes_verrou.hpp"
#include "coffre/verrou.hpp"
#include "dossier_temporaire.hpp"
#include "effacement/effacement.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "noyau/lib.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::app;
using Horloge = std::chrono::steady_clock;

constexpr std::uintmax_t kMio = 1024 * 1024;
const std::string kCode = "phare-de-sein-29";
const std::string kContrainte = "7391";

// The program set up on a data root, without a window.
struct Programme {
  plateforme::Coquille coquille{generer_contexte_shell({}, "")};
  explicit Programme(const fs::path& racine) {
    precedent = installer_registre_etats(&coquille.etats());
    pret = preparer_demarrage(coquille, Chemins{racine, racine / "donnees"}).has_value();
  }
  ~Programme() {
    arreter_services(coquille);
    installer_registre_etats(precedent);
  }
  plateforme::RegistreEtats* precedent = nullptr;
  bool pret = false;
};

// A household with its lock and duress codes, its database filled to about
// 50 MB, and its received files and exports.
bool preparer_foyer(const fs::path& racine) {
  fs::create_directories(racine / "donnees");
  Programme p(racine);
  if (!p.pret) return false;
  const std::string notes(10'000, 'n');
  auto rempli = etat<moteur::EtatFoyer>().ecrire([&](moteur::Base& b) -> Resultat<void> {
    for (int i = 0; i < 5000; ++i) {
      auto r =
          b.preparer("INSERT INTO membres(prenom, categorie, notes) VALUES (?1, 'adulte', ?2)");
      if (!r) return echec(std::move(r.error()));
      r->lier(1, "membre " + std::to_string(i)).lier(2, notes);
      KAVELO_ESSAYER(r->executer());
    }
    return {};
  });
  if (!rempli) return false;
  if (!changer_code_verrou(std::nullopt, kCode, etat<Verrou>(), etat<Coffre>(), {})) return false;
  if (!changer_code_contrainte(kCode, kContrainte, etat<Verrou>())) return false;
  for (int i = 0; i < 2000; ++i) {
    std::ofstream(racine / "recus" / ("recu-" + std::to_string(i) + ".txt"))
        << std::string(4096, 'r');
  }
  // 500 MiB of exports, from 1 to 80 MiB each.
  const int tailles[] = {80, 80, 64, 64, 64, 48, 32, 32, 16, 8, 4, 4, 2, 1, 1};
  for (std::size_t i = 0; i < std::size(tailles); ++i)
    test::remplir(racine / "exports" / ("export-" + std::to_string(i) + ".bin"), tailles[i] * kMio,
                  'x');
  return true;
}

void EffacementSousContrainte(benchmark::State& mesure) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus", 1);
  double cle_ms = 0, total_ms = 0, argon2_ms = 0;
  for (auto _ : mesure) {
    mesure.PauseTiming();
    std::string modele = (fs::temp_directory_path() / "kavelo-bench-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) return mesure.SkipWithError("dossier d'essai");
    const fs::path racine = modele;
    if (!preparer_foyer(racine)) return mesure.SkipWithError("foyer d'essai non créé");
    {
      Programme p(racine);  // restarted: locked, as when the duress code is typed
      const auto phc = moteur::hacher_code(kCode).value();
      const auto avant_argon2 = Horloge::now();
      (void)moteur::verifier_code(kCode, phc);
      argon2_ms += std::chrono::duration<double, std::milli>(Horloge::now() - avant_argon2).count();
      mesure.ResumeTiming();

      const auto arrivee = Horloge::now();
      Horloge::time_point cle_detruite{};
      SuitesDeverrouillage suites;
      suites.effacer_donnees = [&](const Coffre::Reservation& tenue) {
        OptionsEffacement options;
        options.apres_etape = [&](int e) {
          if (e == 2) cle_detruite = Horloge::now();
        };
        (void)executer_effacement(tenue, options);
      };
      auto issue = traiter_deverrouillage(kContrainte, etat<Verrou>(), etat<Coffre>(), suites);
      const auto fin = Horloge::now();
      mesure.PauseTiming();
      if (!issue || issue->genre != IssueDeverrouillage::Genre::Efface)
        return mesure.SkipWithError("le code de contrainte n'a pas effacé");
      if (fs::exists(racine / "donnees" / "verrou.json") || !fs::is_empty(racine / "exports"))
        return mesure.SkipWithError("effacement incomplet");
      cle_ms += std::chrono::duration<double, std::milli>(cle_detruite - arrivee).count();
      total_ms += std::chrono::duration<double, std::milli>(fin - arrivee).count();
    }
    std::error_code ec;
    fs::remove_all(racine, ec);
    mesure.ResumeTiming();
  }
  const double n = static_cast<double>(mesure.iterations());
  mesure.counters["cle_detruite_ms"] = cle_ms / n;
  mesure.counters["effacement_ms"] = total_ms / n;
  mesure.counters["argon2_ms"] = argon2_ms / n;
}
BENCHMARK(EffacementSousContrainte)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
