#include "accepteur_local.hpp"

#include <system_error>
#include <thread>
#include <tuple>

namespace kavelo::plateforme {

bool Accueil::Ordre::operator()(const AdresseIp& a, const AdresseIp& b) const {
  return std::tie(a.famille, a.octets, a.portee) < std::tie(b.famille, b.octets, b.portee);
}

namespace {

// The connection's places in the counts, given back when it ends.
struct Place {
  std::shared_ptr<Accueil> accueil;
  AdresseIp ip;
  ~Place() {
    {
      std::lock_guard v(accueil->verrou);
      auto it = accueil->par_adresse.find(ip);
      if (it != accueil->par_adresse.end() && --it->second == 0) accueil->par_adresse.erase(it);
    }
    accueil->actives.fetch_sub(1);
  }
};

// A place for the peer, or none when a bound is reached.
std::unique_ptr<Place> prendre_place(const std::shared_ptr<Accueil>& accueil,
                                     const LimitesAccueil& limites, const AdresseIp& ip) {
  if (accueil->actives.load() >= limites.simultanees) return nullptr;
  std::lock_guard v(accueil->verrou);
  std::size_t& deja = accueil->par_adresse[ip];
  if (limites.par_adresse != 0 && deja >= limites.par_adresse) {
    if (deja == 0) accueil->par_adresse.erase(ip);
    return nullptr;
  }
  ++deja;
  accueil->actives.fetch_add(1);
  return std::unique_ptr<Place>(new Place{accueil, ip});
}

}  // namespace

void accepter_connexions_locales(std::unique_ptr<EcouteTcp> ecoute, const std::atomic<bool>& arret,
                                 LimitesAccueil limites, std::shared_ptr<Accueil> accueil,
                                 ServirConnexion servir) {
  using namespace std::chrono_literals;
  while (!arret.load()) {
    auto connexion = ecoute->accepter(200ms);
    if (!connexion) continue;
    if (arret.load()) break;
    const AdresseIp ip = (*connexion)->pair().ip;
    if (!radio::est_adresse_locale(ip, true)) {
      accueil->hors_reseau.fetch_add(1);
      continue;
    }
    auto place = prendre_place(accueil, limites, ip);
    if (!place) continue;
    try {
      std::thread([servir, place = std::move(place), c = std::move(*connexion)]() mutable {
        servir(std::move(c));
      }).detach();
    } catch (const std::system_error&) {
      // The lambda, with the connection and its place, was dropped: both
      // are given back.
    }
  }
}

}  // namespace kavelo::plateforme
