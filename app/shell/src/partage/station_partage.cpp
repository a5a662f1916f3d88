#include "partage/station_partage.hpp"

#include <chrono>

#include "accepteur_local.hpp"
#include "demarrage_fil.hpp"
#include "partage/source_offres_partage.hpp"
#include "reseau_local.hpp"

namespace kavelo::app {

namespace rl = moteur::reseau_local;
using namespace std::chrono_literals;

namespace {

constexpr auto kCycleStation = 250ms;
constexpr auto kReessaiServeur = 30s;

Resultat<EtatPartage::ServeurPartage> demarrer_serveur_partage(const std::shared_ptr<EtatPartage>& etat,
                                                              const InstantanePartage& instantane) {
  if (instantane.cle.size() < rl::kCleGroupeTransfertMin) {
    return echec(Erreur("Clé du groupe trop courte pour le transfert de fichiers."));
  }
  auto ecoute = plateforme::EcouteTcp::ouvrir(instantane.ecoute);
  if (!ecoute) return echec(std::move(ecoute.error()));
  EtatPartage::ServeurPartage s;
  s.cle = instantane.cle;
  s.noeud = instantane.noeud;
  s.adresse = (*ecoute)->adresse_locale();
  auto serveur = std::make_shared<rl::ServeurTransfert>();
  serveur->cle_groupe = SecretVariable(instantane.cle);
  serveur->identifiant = rl::identifiant_transfert(instantane.cle);
  serveur->noeud = instantane.noeud;
  std::weak_ptr<EtatPartage> faible = etat;
  serveur->source = creer_source_offres(faible, [faible](const radio::AdresseIp& ip, std::uint32_t noeud) {
    auto e = faible.lock();
    if (!e) return false;
    std::lock_guard v(e->interne);
    for (const auto& t : e->terminaux_wifi) {
      if (t.noeud == noeud && t.ip == ip) return true;
    }
    return false;
  });
  s.arret = serveur->arret;
  s.compteurs = serveur->compteurs;
  auto fil = demarrer_fil("serveur de partage", [e = std::move(*ecoute), serveur]() mutable {
    auto accueil = std::make_shared<plateforme::Accueil>();
    plateforme::accepter_connexions_locales(std::move(e), *serveur->arret, plateforme::kAccueilTransfert, accueil,
                                            [serveur](std::unique_ptr<plateforme::ConnexionTcp> c) {
                                              const radio::AdresseSocket pair = c->pair();
                                              rl::servir_transfert(pair, std::move(c), *serveur);
                                            });
    serveur->compteurs->hors_reseau.store(accueil->hors_reseau.load());
  });
  // A refused thread is a failed start like a port already taken: tried again later.
  if (!fil) return echec(std::move(fil.error()));
  s.fil = std::move(*fil);
  return s;
}

}  // namespace

void arreter_serveur_partage(EtatPartage& etat) {
  if (!etat.serveur) return;
  etat.serveur->arret->store(true);
  // The accept loop wakes every 200 ms to see its flag.
  if (etat.serveur->fil.joinable()) etat.serveur->fil.join();
  std::fill(etat.serveur->cle.begin(), etat.serveur->cle.end(), 0);
  etat.serveur.reset();
}

std::optional<InstantanePartage> lire_instantane_radio(moteur::poste_radio::EtatRadio& radio) {
  moteur::poste_radio::FournisseurCleWifi fournisseur;
  {
    std::lock_guard v(radio.verrou_operations);
    fournisseur = radio.operations.cle_groupe_wifi;
  }
  if (!fournisseur) return std::nullopt;
  auto cle = fournisseur();
  if (!cle) return std::nullopt;
  InstantanePartage i;
  i.cle = std::move(*cle);
  i.ecoute = radio::AdresseSocket{radio::kToutesV4, rl::kPortTransfert};
  if (radio.adresses_wifi) {
    if (auto groupe = radio::lire_adresse_socket(radio.adresses_wifi->groupe); groupe && groupe->port < 65535) {
      i.ecoute = {groupe->ip, static_cast<std::uint16_t>(groupe->port + 1)};
    }
  }
  std::lock_guard v(radio.poste->verrou);
  const auto& poste = radio.poste->poste;
  if (!poste.connecte || !poste.wifi.groupe || radio.noeud == 0) return std::nullopt;
  i.noeud = radio.noeud;
  for (const auto& t : poste.wifi.terminaux) {
    auto adresse = radio::lire_adresse_socket(t.adresse + ":0");
    if (!adresse) adresse = radio::lire_adresse_socket("[" + t.adresse + "]:0");
    if (!adresse || t.port == 65535) continue;
    i.terminaux.push_back({t.indicatif, adresse->ip, t.noeud});
  }
  return i;
}

void cycle_station_partage(const std::shared_ptr<EtatPartage>& etat, const std::optional<InstantanePartage>& instantane) {
  bool signaler = false;
  {
    std::lock_guard v(etat->interne);
    const bool tournait = etat->serveur.has_value();
    const auto erreur_avant = etat->erreur;
    etat->terminaux_wifi.clear();
    if (instantane) {
      for (const auto& t : instantane->terminaux) etat->terminaux_wifi.push_back({t.ip, t.noeud});
    }
    if (etat->serveur && (!instantane || etat->serveur->cle != instantane->cle ||
                          etat->serveur->noeud != instantane->noeud)) {
      arreter_serveur_partage(*etat);
      if (!instantane) etat->erreur.reset();
    }
    if (instantane) etat->port = instantane->ecoute.port;
    const auto maintenant = std::chrono::steady_clock::now();
    if (instantane && !etat->serveur && maintenant >= etat->prochain_essai) {
      auto demarre = demarrer_serveur_partage(etat, *instantane);
      if (demarre) {
        etat->serveur = std::move(*demarre);
        etat->erreur.reset();
      } else {
        etat->erreur = demarre.error().texte();
        etat->prochain_essai = maintenant + kReessaiServeur;
      }
    }
    signaler = tournait != etat->serveur.has_value() || erreur_avant != etat->erreur;
  }
  if (signaler) signaler_partage_maj(*etat);
}

Resultat<void> lancer_station_partage(std::shared_ptr<EtatPartage> etat,
                                      std::shared_ptr<moteur::poste_radio::EtatRadio> radio) {
  auto fil = demarrer_fil("station de partage", [etat = std::move(etat), radio = std::move(radio)] {
    while (!etat->arret.load()) {
      cycle_station_partage(etat, radio ? lire_instantane_radio(*radio) : std::nullopt);
      std::this_thread::sleep_for(kCycleStation);
    }
    {
      std::lock_guard v(etat->interne);
      arreter_serveur_partage(*etat);
    }
    etat->station_finie.store(true);
  });
  if (!fil) return echec(std::move(fil.error()));
  fil->detach();
  return {};
}

}  // namespace kavelo::app
