#include "localisation/localisation.hpp"

#include <atomic>
#include <chrono>
#include <thread>

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "demarrage_fil.hpp"
#include "localisation/nmea.hpp"
#include "localisation/positions.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "port_serie.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace loc = moteur::localisation;
using moteur::poste_radio::EtatPositions;
using moteur::poste_radio::LecteurGps;

namespace {

using HorlogeConnexionGps = std::chrono::steady_clock;

void noter_erreur(EtatPositions& positions, std::optional<Refus> texte) {
  std::lock_guard verrou(positions.verrou);
  positions.erreur_gps = std::move(texte);
}

// 3 seconds in steps of 100 ms; false when told to stop meanwhile.
bool attendre(const std::atomic<bool>& arret) {
  for (int i = 0; i < 30; ++i) {
    if (arret.load()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return !arret.load();
}

enum class FinConnexion { Arret, Silence, Echec, Fin };

FinConnexion lire_connexion(plateforme::PortSerie& port, EtatPositions& positions,
                            const std::atomic<bool>& arret) {
  const auto ouverture = HorlogeConnexionGps::now();
  std::vector<std::uint8_t> ligne;
  bool recu = false;
  std::uint8_t tampon[8192];
  std::size_t reste_debut = 0, reste_fin = 0;
  for (;;) {
    if (arret.load()) return FinConnexion::Arret;
    if (!recu && HorlogeConnexionGps::now() - ouverture > std::chrono::seconds(4)) return FinConnexion::Silence;
    if (reste_debut == reste_fin) {
      const auto lu = port.lire(tampon, sizeof tampon, 200);
      switch (lu.genre) {
        case plateforme::PortSerie::Genre::Interrompue: continue;
        case plateforme::PortSerie::Genre::Delai:
          // A partial line waits for the rest, but never grows past 512 bytes.
          if (ligne.size() > 512) ligne.clear();
          continue;
        case plateforme::PortSerie::Genre::Fin: return FinConnexion::Fin;
        case plateforme::PortSerie::Genre::Echec: return FinConnexion::Echec;
        case plateforme::PortSerie::Genre::Octets:
          reste_debut = 0;
          reste_fin = lu.octets;
          break;
      }
    }
    while (reste_debut < reste_fin) {
      const std::uint8_t o = tampon[reste_debut++];
      ligne.push_back(o);
      if (o != '\n') continue;
      const auto phrase = loc::decoder_ligne_nmea(
          std::string_view(reinterpret_cast<const char*>(ligne.data()), ligne.size()));
      ligne.clear();
      if (!phrase) continue;
      if (!recu) {
        noter_erreur(positions, std::nullopt);
        recu = true;
      }
      if (phrase->fix) loc::fusionner_fix_gps(positions, *phrase->fix, loc::maintenant_ms());
    }
  }
}

void lire_gps_nmea(const std::string port, std::shared_ptr<EtatPositions> positions,
                   std::shared_ptr<std::atomic<bool>> arret) {
  const std::string chemin = chemin_port_gps(port);
  std::uint64_t essai = 0;
  while (!arret->load()) {
    const int debit = essai % 2 == 0 ? 9600 : 4800;
    auto ouvert = plateforme::PortSerie::ouvrir(chemin, debit);
    if (!ouvert) {
      const Refus cause = refus_bilingue(ouvert.error());
      noter_erreur(*positions, Refus{"Impossible d'ouvrir le GPS sur " + port + ": " + cause.francais,
                                     "Cannot open the GPS on " + port + ": " + cause.anglais});
      if (!attendre(*arret)) return;
      continue;
    }
    const FinConnexion fin = lire_connexion(*ouvert, *positions, *arret);
    if (fin == FinConnexion::Arret) return;
    if (fin == FinConnexion::Silence) {
      ++essai;
      if (debit == 4800)
        noter_erreur(*positions, Refus{"Aucune phrase NMEA reçue sur " + port + " : est-ce bien un GPS ?",
                                       "No NMEA sentence received on " + port + ": is it really a GPS?"});
      continue;
    }
    // A read that fails is the receiver pulled out, like the end of the line.
    noter_erreur(*positions, Refus{"GPS débranché de " + port, "GPS unplugged from " + port});
    if (!attendre(*arret)) return;
  }
}

bool lecteur_actif(const LecteurGps& l) { return l.fil.joinable() && !(l.fini && l.fini->load()); }

void arreter(LecteurGps& l) {
  if (!l.fil.joinable()) return;
  if (l.arret) l.arret->store(true);
  l.fil.join();
  l.arret.reset();
  l.fini.reset();
}

}  // namespace

std::string chemin_port_gps(const std::string& port) {
  return port.find('/') == std::string::npos ? "/dev/" + port : port;
}

Resultat<void> relancer_lecteur_gps(Localisation& localisation, const std::string& demande) {
  const std::string port(rogner_blancs(demande));
  LecteurGps& lecteur = *localisation.lecteur;
  std::lock_guard verrou(lecteur.verrou);
  if (lecteur_actif(lecteur)) {
    std::lock_guard positions(localisation.positions->verrou);
    if (localisation.positions->port_gps == port) return {};
  }
  arreter(lecteur);
  {
    std::lock_guard positions(localisation.positions->verrou);
    localisation.positions->port_gps = port;
    localisation.positions->erreur_gps.reset();
    localisation.positions->gps.reset();
  }
  if (port.empty()) return {};
  lecteur.arret = std::make_shared<std::atomic<bool>>(false);
  lecteur.fini = std::make_shared<std::atomic<bool>>(false);
  auto fil = demarrer_fil("lecteur GPS", [port, positions = localisation.positions, arret = lecteur.arret,
                                          fini = lecteur.fini] {
    lire_gps_nmea(port, positions, arret);
    fini->store(true);
  });
  if (!fil) {
    lecteur.fini->store(true);
    return echec(std::move(fil.error()));
  }
  lecteur.fil = std::move(*fil);
  return {};
}

void arreter_lecteur_gps(Localisation& localisation) {
  std::lock_guard verrou(localisation.lecteur->verrou);
  arreter(*localisation.lecteur);
}

void etat_localisation(RequetePage requete) {
  auto* localisation = etat_commande<Localisation>(requete, "localisation");
  if (localisation == nullptr) return;
  loc::PositionManuelle manuelle;
  if (auto* parametres = registre_etats().trouver<EtatParametres>()) {
    const Parametres copie = copier_parametres(*parametres);
    manuelle.latitude = copie.messagerie.latitude;
    manuelle.longitude = copie.messagerie.longitude;
  }
  const auto courante = loc::position_courante(*localisation->positions, manuelle, loc::maintenant_ms());
  bool actif = false;
  {
    std::lock_guard verrou(localisation->lecteur->verrou);
    actif = lecteur_actif(*localisation->lecteur);
  }
  EtatPositions& p = *localisation->positions;
  std::lock_guard verrou(p.verrou);
  auto position = [](const std::optional<moteur::poste_radio::PositionConnue>& x) {
    return x ? loc::ecrire_position_json(*x) : Json(nullptr);
  };
  Json j = Json::object();
  j["position"] = position(courante);
  j["gps_port"] = p.port_gps;
  j["gps_actif"] = actif;
  j["gps_point"] = position(p.gps);
  j["gps_erreur"] = p.erreur_gps ? Json(texte_refus(*p.erreur_gps)) : Json(nullptr);
  j["appareil_point"] = position(p.appareil);
  j["module_point"] = position(p.module);
  repondre_json(requete, j);
}

void signaler_position_appareil(RequetePage requete) {
  auto* localisation = etat_commande<Localisation>(requete, "localisation");
  if (localisation == nullptr) return;
  loc::PositionAppareil p;
  auto latitude = lire_argument_strict<double>(requete, "latitude");
  if (!latitude) return rejeter(requete, latitude.error());
  auto longitude = lire_argument_strict<double>(requete, "longitude");
  if (!longitude) return rejeter(requete, longitude.error());
  p.latitude = *latitude;
  p.longitude = *longitude;
  for (auto [cle, cible] : {std::pair{"altitudeM", &p.altitude_m}, std::pair{"precisionM", &p.precision_m},
                            std::pair{"vitesseMs", &p.vitesse_ms}, std::pair{"capDeg", &p.cap_deg}}) {
    auto v = lire_argument_strict_optionnel<double>(requete, cle);
    if (!v) return rejeter(requete, v.error());
    *cible = *v;
  }
  auto satellites = lire_argument_strict_optionnel<std::int64_t>(requete, "satellites");
  if (!satellites) return rejeter(requete, satellites.error());
  if (*satellites) {
    if (**satellites < 0 || **satellites > 255) {
      return rejeter(requete, Erreur("invalid value: integer `" + std::to_string(**satellites) +
                                     "`, expected u8 (argument satellites)"));
    }
    p.satellites = static_cast<std::uint8_t>(**satellites);
  }
  repondre_json(requete, Json(loc::enregistrer_position_appareil(*localisation->positions, p,
                                                                   loc::maintenant_ms())));
}

}  // namespace kavelo::app
