#include "rapports/commandes_rapports.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "rapports_plantage.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarqueur = "rapports-arretes";

// Two switches at once end with the file and the flag in the same state.
std::mutex g_reglage_rapports;

}  // namespace

Resultat<void> regler_marqueur_rapports(const fs::path& donnees, bool actifs) {
  std::lock_guard verrou(g_reglage_rapports);
  const fs::path marqueur = donnees / kMarqueur;
  if (actifs) {
    if (::unlink(marqueur.c_str()) != 0 && errno != ENOENT) return echec(Erreur(std::strerror(errno)));
  } else {
    const int fd = ::open(marqueur.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return echec(Erreur(std::strerror(errno)));
    ::close(fd);
  }
  plateforme::rapports_arretes.exchange(!actifs);
  return {};
}

void rapports_actifs(RequetePage requete) {
  repondre_json(requete, Json(!plateforme::rapports_arretes.load()));
}

void regler_rapports(RequetePage requete) {
  auto actifs = lire_argument_strict<bool>(requete, "actifs");
  if (!actifs) return rejeter(requete, actifs.error());
  const Chemins* chemins = etat_commande<Chemins>(requete, "chemins");
  if (chemins == nullptr) return;
  if (auto r = regler_marqueur_rapports(chemins->donnees, *actifs); !r) return rejeter(requete, r.error());
  repondre_json(requete, Json(*actifs));
}

}  // namespace kavelo::app
