#include "versions/greffon_versions.hpp"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "commun_greffons/encodage_json.hpp"
#include "langue.hpp"
#include "versions/ordinateur/demarrage_version.hpp"
#include "taches.hpp"
#include "versions/ordinateur/ordinateur.hpp"

namespace kavelo::app {

namespace {

class GreffonVersions : public plateforme::Greffon {
 public:
  explicit GreffonVersions(std::shared_ptr<versions::Ordinateur> ordinateur) : ordinateur_(std::move(ordinateur)) {}
  std::string_view nom() const override { return "versions"; }

  bool traiter(std::string_view commande, plateforme::AppelPage& appel) override {
    if (commande != "etat" && commande != "verifier" && commande != "telecharger" && commande != "installer")
      return false;
    plateforme::lancer_tache([o = ordinateur_, nom = std::string(commande), repondeur = appel.repondeur]() mutable {
      const auto lancer = [](std::function<void()> travail) { plateforme::lancer_tache(std::move(travail)); };
      if (nom == "installer") {
        // Writing the staging waits on the disk: the blocking pool.
        plateforme::lancer_tache_bloquante([o, nom, lancer, repondeur]() mutable {
          repondre(repondeur, versions::commande_version(o, nom, lancer));
        });
        return;
      }
      repondre(repondeur, versions::commande_version(o, nom, lancer));
    });
    return true;
  }

 private:
  static void repondre(plateforme::Repondeur& repondeur, const std::optional<Resultat<Json>>& reponse) {
    // None: the program restarts, and the call is never answered.
    if (!reponse) return;
    if (!*reponse) return rejeter_erreur(repondeur, reponse->error());
    encoder_corps_json(repondeur, **reponse);
  }

  std::shared_ptr<versions::Ordinateur> ordinateur_;
};

}  // namespace

std::shared_ptr<plateforme::Greffon> creer_greffon_versions(plateforme::Coquille& coquille, ReglagesVersions reglages) {
  auto ordinateur =
      std::make_shared<versions::Ordinateur>(reglages.verification_auto, versions::configuration_du_programme());
  ordinateur->emettre = [&coquille](const Json& valeur) {
    coquille.evenements().emettre(versions::kEvenementVersionOrdinateur, valeur);
  };
  ordinateur->avant_installation = [&coquille, f = std::move(reglages.avant_installation)] {
    if (f) f(coquille);
  };
  ordinateur->redemarrer = [] {
    versions::relancer_sur_version_preparee();
    // The exec failed with the services stopped: the staging is applied at
    // the next start.
    std::_Exit(1);
  };
  // A second registration keeps the first.
  coquille.etats().enregistrer(ordinateur);
  auto retenu = coquille.etats().partage<versions::Ordinateur>();
  if (retenu->verification_auto) {
    // The stop signals stay with the host's waiter: the thread is made with
    // them blocked, as it inherits its maker's mask.
    sigset_t signaux, avant;
    sigemptyset(&signaux);
    sigaddset(&signaux, SIGTERM);
    sigaddset(&signaux, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signaux, &avant);
    std::thread([o = retenu] {
      pthread_setname_np(pthread_self(), "versions");
      versions::boucle_verification_versions(
          o, [] { return std::chrono::system_clock::now(); },
          [](std::chrono::seconds d) { std::this_thread::sleep_for(d); });
    }).detach();
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
  }
  return std::make_shared<GreffonVersions>(std::move(retenu));
}

}  // namespace kavelo::app
