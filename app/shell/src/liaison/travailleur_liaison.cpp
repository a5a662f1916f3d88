#include "liaison/travailleur_liaison.hpp"

#include "liaison/appairage_liaison.hpp"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "accepteur_local.hpp"
#include "demarrage_fil.hpp"
#include "base/etat_foyer.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "reseau_local.hpp"
#include "reseau_local/balise_foyer.hpp"
#include "reseau_local/session_foyer.hpp"
#include "synchro/echange_foyer.hpp"
#include "synchro/synchro_foyer.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

using namespace std::chrono_literals;
using moteur::reseau_local::ArretSession;
using moteur::reseau_local::BaliseRecue;
using moteur::reseau_local::kPortFoyer;
using Horloge = std::chrono::steady_clock;

constexpr auto kPas = 200ms;
constexpr auto kAttenteReprise = 30s;
constexpr auto kIntervalleEmpreinte = 2s;
constexpr std::uint64_t kIntervalleAnnonceMs = 5000;
constexpr auto kApresSession = 3s;
constexpr auto kApresEchec = 30s;

// Waits up to `duree` in steps of 200 ms; false as soon as the stop comes.
bool attendre(const ArretSession& arret, std::chrono::milliseconds duree) {
  const auto fin = Horloge::now() + duree;
  while (Horloge::now() < fin) {
    if (arret.demande()) return false;
    std::this_thread::sleep_for(std::min<Horloge::duration>(kPas, fin - Horloge::now()));
  }
  return !arret.demande();
}

moteur::EtatFoyer& foyer() {
  return etat<moteur::EtatFoyer>();
}

// The sync server: its listener's thread, its stop flag and its address.
struct Serveur {
  std::shared_ptr<std::atomic<bool>> arret = std::make_shared<std::atomic<bool>>(false);
  std::thread fil;
  radio::AdresseSocket adresse;

  // Raises the flag, wakes the accept loop with a connection to itself, and
  // waits for it; the loop also sees the flag within 200 ms by itself.
  void arreter() {
    arret->store(true);
    radio::AdresseSocket reveil = adresse;
    if (reveil.ip == radio::kToutesV4) reveil.ip = radio::AdresseIp::v4(127, 0, 0, 1);
    (void)plateforme::connecter_tcp(reveil, 3s);
    if (fil.joinable()) fil.join();
  }
};

struct Demarre {
  std::unique_ptr<plateforme::SocketUdp> udp;
  Serveur serveur;
  std::uint16_t port = 0;
};

Resultat<Demarre> demarrer(const std::shared_ptr<EtatLiaison>& etat, const Cle32& cle,
                           const std::shared_ptr<ArretSession>& arret, std::int64_t appareil) {
  Demarre d;
  auto ecoute = plateforme::EcouteTcp::ouvrir(plateforme::adresse_service(kPortFoyer));
  if (!ecoute) return echec(std::move(ecoute.error()));
  d.serveur.adresse = (*ecoute)->adresse_locale();
  d.port = d.serveur.adresse.port;
  auto serveur = std::make_shared<moteur::reseau_local::ServeurSynchro>();
  serveur->cle = cle;
  serveur->echange = std::make_shared<moteur::EchangeFoyerBase>(foyer, arret);
  serveur->identifiant = moteur::reseau_local::deriver_identifiant_foyer(cle);
  serveur->appareil = static_cast<std::uint64_t>(appareil);
  serveur->arret = d.serveur.arret;
  std::weak_ptr<EtatLiaison> faible = etat;
  serveur->apres_echange = [faible](std::uint64_t pair, std::uint64_t, std::uint64_t appliquees) {
    if (auto e = faible.lock()) apres_echange(*e, pair, appliquees);
  };
  auto accueil = std::make_shared<plateforme::Accueil>();
  d.serveur.fil = std::thread(
      [e = std::move(*ecoute), arret_serveur = d.serveur.arret, accueil, serveur]() mutable {
        plateforme::accepter_connexions_locales(
            std::move(e), *arret_serveur, plateforme::kAccueilSynchro, accueil,
            [serveur](std::unique_ptr<plateforme::ConnexionTcp> c) {
              moteur::reseau_local::servir_synchro_foyer(std::move(c), *serveur);
            });
      });
  auto udp = plateforme::SocketUdp::ouvrir(plateforme::adresse_service(kPortFoyer));
  if (!udp) {
    d.serveur.arreter();
    return echec(std::move(udp.error()));
  }
  d.udp = std::move(*udp);
  return d;
}

// What changes from pass to pass.
struct Passe {
  std::optional<std::uint64_t> empreinte;
  std::optional<Horloge::time_point> empreinte_le;
  std::optional<std::uint64_t> derniere_annonce_ms;
  bool annoncer = true;
  std::map<std::uint64_t, Horloge::time_point> prochains_essais;
};

// A device heard: marked, and written to the registry when it is new there
// or comes under another name.
void noter_entendu(EtatLiaison& etat, const BaliseRecue& b) {
  {
    std::lock_guard v(etat.verrou_entendus);
    const Instant maintenant = etat.maintenant();
    std::erase_if(etat.entendus,
                  [&](const auto& e) { return maintenant - e.second >= kDureeJoignable; });
    etat.entendus[b.appareil] = maintenant;
  }
  const std::uint64_t maintenant = maintenant_registre_ms();
  (void)ecrire_registre(etat, [&](std::optional<EnregistreFoyer>& r) {
    if (!r) return false;
    for (AppareilConnu& a : r->appareils) {
      if (a.appareil != b.appareil) continue;
      if (a.nom == b.nom) return false;
      a.nom = b.nom;
      a.vu = maintenant;
      return true;
    }
    if (r->appareils.size() >= kAppareilsConnusMax) return false;
    std::optional<std::uint64_t> synchro;
    {
      std::lock_guard e(etat.verrou_entendus);
      if (auto n = etat.echanges_non_notes.extract(b.appareil)) synchro = n.mapped();
    }
    r->appareils.push_back({b.appareil, b.nom, maintenant, synchro});
    return true;
  });
}

}  // namespace

std::string nom_appareil(EtatLiaison& etat) {
  {
    std::lock_guard v(etat.verrou_registre);
    if (etat.registre) {
      const std::string_view nom = rogner_blancs(etat.registre->nom);
      if (!nom.empty()) return std::string(nom);
    }
  }
  if (auto* parametres = registre_etats().trouver<EtatParametres>()) {
    const std::string indicatif = copier_parametres(*parametres).messagerie.indicatif;
    const std::string_view rogne = rogner_blancs(indicatif);
    if (!rogne.empty()) return tronquer_caracteres(rogne, kNomAppareilMax);
  }
  return std::string(kNomParDefaut);
}

void service_synchro_foyer(std::shared_ptr<EtatLiaison> etat, Cle32 cle,
                           std::shared_ptr<ArretSession> arret) {
  // The device number, once for the worker's life.
  std::int64_t appareil = 0;
  for (;;) {
    auto numero = foyer().lire([&](moteur::Base& b) -> Resultat<std::int64_t> {
      if (arret->demande()) return echec(Erreur(std::string(moteur::kSynchroArretee)));
      return moteur::numero_appareil_synchro(b);
    });
    if (numero) {
      appareil = *numero;
      break;
    }
    noter_erreur_synchro(*etat, numero.error());
    if (!attendre(*arret, kAttenteReprise)) return;
  }
  Demarre d;
  for (;;) {
    if (arret->demande()) return;
    auto demarre = demarrer(etat, cle, arret, appareil);
    if (demarre) {
      d = std::move(*demarre);
      break;
    }
    noter_erreur_synchro(*etat, demarre.error());
    if (!attendre(*arret, kAttenteReprise)) return;
  }

  const auto identifiant = moteur::reseau_local::deriver_identifiant_foyer(cle);
  const Cle32 cle_balise = moteur::reseau_local::deriver_cle_balise(cle);
  {
    std::lock_guard v(etat->verrou_erreur);
    etat->derniere_erreur.reset();
  }
  const auto debut = Horloge::now();
  const auto depuis_debut_ms = [&] {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut).count());
  };
  plateforme::ReseauSysteme reseau;
  moteur::EchangeFoyerBase echange(foyer, arret);
  Passe p;
  const auto local = static_cast<std::uint64_t>(appareil);
  while (!arret->demande()) {
    if (etat->synchro_demandee.exchange(false)) {
      p.empreinte_le.reset();
      p.derniere_annonce_ms.reset();
      p.annoncer = true;
    }
    const auto maintenant = Horloge::now();
    if (!p.empreinte_le || maintenant - *p.empreinte_le >= kIntervalleEmpreinte) {
      auto empreinte = foyer().lire([&](moteur::Base& b) -> Resultat<std::uint64_t> {
        if (arret->demande()) return echec(Erreur(std::string(moteur::kSynchroArretee)));
        return moteur::reseau_local::calculer_empreinte(b);
      });
      if (empreinte) {
        if (p.empreinte_le && p.empreinte != *empreinte) p.annoncer = true;
        p.empreinte = *empreinte;
        p.empreinte_le = maintenant;
      }
    }
    const std::string nom = nom_appareil(*etat);
    auto recus = d.udp->recevoir();
    if (!recus) {
      noter_erreur_synchro(*etat, recus.error());
    } else {
      std::vector<BaliseRecue> balises;
      for (const radio::DatagrammeRecu& dg : *recus) {
        auto b = moteur::reseau_local::lire_balise(cle_balise, identifiant, dg.expediteur, dg.octets);
        if (b && b->appareil != local) balises.push_back(std::move(*b));
      }
      bool continuer = true;
      const std::uint64_t ms = depuis_debut_ms();
      if (p.annoncer || !p.derniere_annonce_ms || ms - *p.derniere_annonce_ms >= kIntervalleAnnonceMs) {
        p.derniere_annonce_ms = ms;
        auto balise = moteur::reseau_local::construire_balise(cle_balise, identifiant, local, nom,
                                                              p.empreinte, d.port);
        if (!balise) {
          noter_erreur_synchro(*etat, balise.error());
          continuer = false;
        } else {
          for (const radio::AdresseSocket& vers : plateforme::destinations_diffusion(kPortFoyer)) {
            (void)d.udp->envoyer(vers, *balise);
          }
        }
      }
      if (continuer) {
        p.annoncer = false;
        std::erase_if(p.prochains_essais, [](const auto& e) { return e.second <= Horloge::now(); });
        for (const BaliseRecue& b : balises) {
          if (arret->demande()) break;
          noter_entendu(*etat, b);
          if (b.empreinte == p.empreinte.value_or(0)) continue;
          if (local >= b.appareil) continue;
          if (auto it = p.prochains_essais.find(b.appareil);
              it != p.prochains_essais.end() && it->second > Horloge::now()) {
            continue;
          }
          auto bilan = moteur::reseau_local::synchroniser_comme_client(reseau, b.adresse, cle, identifiant,
                                                                      local, echange, *arret);
          if (bilan) {
            p.prochains_essais[b.appareil] = Horloge::now() + kApresSession;
            noter_echange(*etat, bilan->appareil_serveur);
            p.derniere_annonce_ms.reset();
            p.empreinte_le.reset();
            p.annoncer = true;
            signaler_liaison(bilan->appliquees);
          } else {
            p.prochains_essais[b.appareil] = Horloge::now() + kApresEchec;
            if (arret->demande()) break;
            noter_erreur_synchro(*etat, Erreur(std::move(bilan.error())).contexte("synchronisation avec " + b.nom));
          }
        }
      }
    }
    if (arret->demande()) break;
    std::this_thread::sleep_for(kPas);
  }
  d.serveur.arreter();
}

Resultat<void> lancer_travailleur_liaison(const std::shared_ptr<EtatLiaison>& etat) {
  std::optional<Cle32> voulue;
  {
    std::lock_guard v(etat->verrou_registre);
    if (etat->registre && etat->registre->actif) {
      if (auto cle = decoder_cle_foyer_texte(etat->registre->cle)) voulue = *cle;
    }
  }
  std::lock_guard v(etat->verrou_travailleur);
  if (etat->travailleur) {
    TravailleurLiaison& t = *etat->travailleur;
    if (voulue && t.cle == *voulue && !t.fini->load()) return {};
    t.arret->demander();
    if (t.fil.joinable()) t.fil.join();
    etat->travailleur.reset();
  } else if (!voulue) {
    return {};
  }
  {
    std::lock_guard e(etat->verrou_entendus);
    etat->entendus.clear();
    etat->echanges_non_notes.clear();
  }
  if (!voulue) return {};
  TravailleurLiaison t;
  t.cle = *voulue;
  t.arret = std::make_shared<ArretSession>();
  t.fini = std::make_shared<std::atomic<bool>>(false);
  auto fil = demarrer_fil("synchronisation du foyer", [etat, cle = *voulue, arret = t.arret, fini = t.fini] {
    service_synchro_foyer(etat, cle, arret);
    fini->store(true);
  });
  if (!fil) return echec(std::move(fil.error()));
  t.fil = std::move(*fil);
  etat->travailleur = std::move(t);
  return {};
}

void arreter_liaison(EtatLiaison& etat, bool fermeture) {
  // The pairing thread first, waited for: it sees its flag within 50 ms.
  if (fermeture) etat.fermeture.store(true);
  arreter_invitation(etat);
  std::optional<TravailleurLiaison> t;
  {
    std::lock_guard v(etat.verrou_travailleur);
    t.swap(etat.travailleur);
  }
  if (!t) return;
  t->arret->demander();
  if (t->fil.joinable()) t->fil.detach();
}

void recharger_liaison(const std::shared_ptr<EtatLiaison>& etat) {
  {
    std::lock_guard v(etat->verrou_registre);
    etat->registre = lire_appareils_enregistres(etat->chemin);
  }
  arreter_service_synchro(*etat);
  relancer_travailleur_liaison(etat);
}

void arreter_service_synchro(EtatLiaison& etat) {
  std::lock_guard v(etat.verrou_travailleur);
  if (!etat.travailleur) return;
  etat.travailleur->arret->demander();
  if (etat.travailleur->fil.joinable()) etat.travailleur->fil.join();
  etat.travailleur.reset();
}

void relancer_travailleur_liaison(const std::shared_ptr<EtatLiaison>& etat) {
  if (auto lance = lancer_travailleur_liaison(etat); !lance)
    std::fprintf(stderr, "appareils liés : %s\n", lance.error().texte().c_str());
}

}  // namespace kavelo::app
