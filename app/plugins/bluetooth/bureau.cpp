#include "bluetooth/bureau.hpp"

#include <algorithm>
#include <thread>

namespace kavelo::app::bluetooth {

namespace {

using namespace std::chrono_literals;

constexpr Duree kDelaiTrame = 10s;
constexpr Duree kDelaiConnexion = 20s;
constexpr Duree kDelaiDecouverte = 20s;
constexpr Duree kDelaiFlux = 10s;
constexpr Duree kDelaiAbonnement = 10s;
constexpr Duree kDelaiDeconnexionEchec = 10s;
constexpr Duree kDelaiFermeture = 3s;
constexpr Duree kRechercheModule = 20s;
constexpr Duree kPauseRecherche = 250ms;
constexpr Duree kIntervalleVerification = 2s;

Refus refus_introuvable() {
  return {"Module Bluetooth introuvable : vérifiez qu'il est allumé, à portée, et qu'il n'est pas déjà relié à un "
          "autre appareil (un module Meshtastic n'accepte qu'une liaison à la fois).",
          "Bluetooth module not found: check that it is on, in range, and not already linked to another device (a "
          "Meshtastic module takes only one link at a time)."};
}

Refus refus_pas_un_module() {
  return {"Ce périphérique Bluetooth n'est pas un module Meshtastic, ou son micrologiciel est trop ancien (2.0 au "
          "moins).",
          "This Bluetooth device is not a Meshtastic module, or its firmware is too old (2.0 at least)."};
}

// The firmware's fixed PIN for a module without a screen is 123456.
Refus refus_appairage(const Refus& cause) {
  return {"Le module refuse l'accès sans appairage : saisissez le code PIN quand le système le demande (code affiché "
          "sur l'écran du module, 123456 s'il n'a pas d'écran), ou appairez-le d'abord dans les réglages Bluetooth de "
          "l'ordinateur, puis reconnectez. (" + cause.francais + ")",
          "The module refuses access without pairing: enter the PIN when the system asks for it (shown on the "
          "module's screen, 123456 if it has none), or pair it first in the computer's Bluetooth settings, then "
          "connect again. (" + cause.anglais + ")"};
}

class HorlogeSysteme : public HorlogeBle {
 public:
  Instant maintenant() const override { return std::chrono::steady_clock::now(); }
  void dormir(Duree duree) override { std::this_thread::sleep_for(duree); }
  std::shared_ptr<void> programmer(Duree delai, std::function<void()> f) override {
    return ble::programmer_bluetooth(delai, std::move(f));
  }
};

bool annonce_le_service(const ble::ProprietesPeripherique& p) {
  return std::find(p.services.begin(), p.services.end(), kServiceMeshtastic) != p.services.end();
}

// The known peripheral with this identifier, byte for byte.
Resultat<std::optional<ble::Peripherique>> trouver_peripherique(const ServicesBle& s, const ble::Adaptateur& a,
                                                                 const std::string& identifiant) {
  auto liste = s.central->peripheriques(a);
  if (!liste) return echec(Erreur(texte_erreur_bluetooth(std::move(liste.error()))));
  for (auto& p : *liste)
    if (ecrire_adresse_module(p.adresse) == identifiant) return std::optional<ble::Peripherique>(std::move(p));
  return std::optional<ble::Peripherique>();
}

std::optional<ble::Caracteristique> trouver_caracteristique(const std::vector<ble::Caracteristique>& liste,
                                                            const ble::Uuid& uuid) {
  for (const auto& c : liste)
    if (c.uuid == uuid && c.service == kServiceMeshtastic) return c;
  return std::nullopt;
}

}  // namespace

HorlogeBle& horloge_ble_systeme() {
  static HorlogeSysteme h;
  return h;
}

ServicesBle services_bluez() { return ServicesBle{ble::central_bluez(), &horloge_ble_systeme()}; }

Refus refus_liaison_perdue() {
  return {kTexteLiaisonPerdue, "Bluetooth link lost with the module: out of range, off, or taken by another device."};
}

Refus refus_sans_reponse() { return {kTexteSansReponse, "The module does not answer: is it on and in range?"}; }

Refus refus_sans_adaptateur() { return {kTexteSansAdaptateur, "No Bluetooth adapter on this computer."}; }

Refus texte_erreur_bluetooth(ble::ErreurBle erreur) {
  switch (erreur.genre) {
    case ble::GenreErreurBle::PermissionRefusee:
      return {"Kavelo n'a pas le droit d'utiliser le Bluetooth : autorisez-le dans les réglages de confidentialité "
              "du système (macOS : Réglages Système, Confidentialité et sécurité, Bluetooth).",
              "Kavelo is not allowed to use Bluetooth: allow it in the system's privacy settings (macOS: System "
              "Settings, Privacy & Security, Bluetooth)."};
    case ble::GenreErreurBle::NonConnecte:
      return refus_liaison_perdue();
    case ble::GenreErreurBle::AucunAdaptateur:
      return refus_sans_adaptateur();
    case ble::GenreErreurBle::DelaiDepasse:
      return refus_sans_reponse();
    default:
      // The system's own description, which has no translation here.
      return {"Erreur Bluetooth : " + erreur.description, "Bluetooth error: " + erreur.description};
  }
}

std::string ecrire_adresse_module(const ble::AdresseBle& adresse) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (std::size_t i = 0; i < adresse.size(); ++i) {
    if (i > 0) s += ':';
    s += kHex[adresse[i] >> 4];
    s += kHex[adresse[i] & 0xF];
  }
  return s;
}

Resultat<ble::Adaptateur> trouver_adaptateur(const ServicesBle& s, EmplacementAdaptateur& emplacement) {
  {
    std::lock_guard g(emplacement.verrou);
    if (emplacement.adaptateur) return *emplacement.adaptateur;
  }
  auto liste = s.central->adaptateurs();
  if (!liste) return echec(Erreur(texte_erreur_bluetooth(std::move(liste.error()))));
  if (liste->empty()) return echec(Erreur(refus_sans_adaptateur()));
  ble::Adaptateur premier = liste->front();
  std::lock_guard g(emplacement.verrou);
  emplacement.adaptateur = premier;
  return premier;
}

Resultat<ble::Adaptateur> adaptateur_allume(const ServicesBle& s, EmplacementAdaptateur& emplacement) {
  ble::Adaptateur a;
  KAVELO_LIRE(a, trouver_adaptateur(s, emplacement));
  auto etat = s.central->etat_adaptateur(a);
  if (!etat) return echec(Erreur(texte_erreur_bluetooth(std::move(etat.error()))));
  if (*etat == ble::EtatAdaptateur::Eteint)
    return echec(Erreur(Refus{"Le Bluetooth de l'ordinateur est éteint : allumez-le, puis réessayez.",
                              "The computer's Bluetooth is off: turn it on, then try again."}));
  return a;
}

Resultat<std::vector<ModuleTrouve>> rechercher_modules(const ServicesBle& s, EmplacementAdaptateur& emplacement,
                                                       Duree duree) {
  auto trouves = executer_bloquant([&]() -> Resultat<std::vector<ModuleTrouve>> {
    ble::Adaptateur a;
    KAVELO_LIRE(a, adaptateur_allume(s, emplacement));
    if (auto d = s.central->demarrer_recherche(a, kServiceMeshtastic); !d)
      return echec(Erreur(texte_erreur_bluetooth(std::move(d.error()))));
    s.horloge->dormir(duree);
    auto liste = s.central->peripheriques(a);
    (void)s.central->arreter_recherche(a);
    if (!liste) return echec(Erreur(texte_erreur_bluetooth(std::move(liste.error()))));
    std::vector<ModuleTrouve> modules;
    for (const auto& p : *liste) {
      auto props = s.central->proprietes(p);
      if (!props || !*props || !annonce_le_service(**props)) continue;
      ModuleTrouve m;
      m.id = ecrire_adresse_module(p.adresse);
      m.nom = (*props)->nom_annonce.value_or((*props)->nom_local.value_or("Module Meshtastic"));
      if ((*props)->rssi) m.rssi = *(*props)->rssi;
      modules.push_back(std::move(m));
    }
    return modules;
  });
  if (!trouves) return trouves;
  std::stable_sort(trouves->begin(), trouves->end(), [](const ModuleTrouve& x, const ModuleTrouve& y) {
    if (x.rssi && y.rssi) return *x.rssi > *y.rssi;
    return x.rssi.has_value() && !y.rssi.has_value();
  });
  return trouves;
}

Resultat<DisponibiliteBluetooth> lire_etat_bluetooth(const ServicesBle& s, EmplacementAdaptateur& emplacement) {
  return executer_bloquant([&]() -> Resultat<DisponibiliteBluetooth> {
    DisponibiliteBluetooth d;
    auto a = trouver_adaptateur(s, emplacement);
    if (!a) return d;
    auto etat = s.central->etat_adaptateur(*a);
    if (!etat) return echec(Erreur(texte_erreur_bluetooth(std::move(etat.error()))));
    auto liste = s.central->peripheriques(*a);
    if (!liste) return echec(Erreur(texte_erreur_bluetooth(std::move(liste.error()))));
    d.disponible = true;
    d.allume = *etat != ble::EtatAdaptateur::Eteint;
    for (const auto& p : *liste) {
      auto relie = s.central->est_connecte(p);
      if (!relie || !*relie) continue;
      auto props = s.central->proprietes(p);
      if (props && *props && annonce_le_service(**props)) d.connecte = true;
    }
    return d;
  });
}

// ---------------------------------------------------------------- the link

LiaisonBluetooth::LiaisonBluetooth(ServicesBle s, ble::Caracteristique to_radio, ble::Caracteristique from_radio,
                                   ble::Peripherique peripherique, std::shared_ptr<std::atomic<bool>> a_lire,
                                   std::shared_ptr<std::atomic<bool>> perdue,
                                   std::unique_ptr<ble::FluxNotifications> surveillance, Instant verifie_le)
    : s_(std::move(s)),
      to_radio_(std::move(to_radio)),
      from_radio_(std::move(from_radio)),
      peripherique_(std::move(peripherique)),
      a_lire_(std::move(a_lire)),
      perdue_(std::move(perdue)),
      tache_surveillance_(std::move(surveillance)),
      verifie_le_(verifie_le) {}

LiaisonBluetooth::~LiaisonBluetooth() {
  tache_surveillance_.reset();
  executer_bloquant([&] {
    return avec_delai<void>(s_, kDelaiFermeture,
                            [&](ble::Annulation& a) { return s_.central->deconnecter(peripherique_, a); });
  });
}

Resultat<void> LiaisonBluetooth::ecrire_trame(std::span<const std::uint8_t> trame) {
  auto r = executer_bloquant([&] {
    return avec_delai<void>(s_, kDelaiTrame,
                            [&](ble::Annulation& a) { return s_.central->ecrire(to_radio_, trame, a); });
  });
  if (!r && perdue_->load()) return echec(Erreur(refus_liaison_perdue()));
  return r;
}

Resultat<std::vector<std::uint8_t>> LiaisonBluetooth::lire_trame() {
  auto r = executer_bloquant([&] {
    return avec_delai<std::vector<std::uint8_t>>(
        s_, kDelaiTrame, [&](ble::Annulation& a) { return s_.central->lire(from_radio_, a); });
  });
  if (!r && perdue_->load()) return echec(Erreur(refus_liaison_perdue()));
  return r;
}

Resultat<bool> LiaisonBluetooth::verifier_liaison() {
  if (perdue_->load()) return echec(Erreur(refus_liaison_perdue()));
  const Instant maintenant = s_.horloge->maintenant();
  if (maintenant >= verifie_le_ && maintenant - verifie_le_ >= kIntervalleVerification) {
    verifie_le_ = maintenant;
    auto relie = executer_bloquant([&] { return s_.central->est_connecte(peripherique_); });
    if (!relie || !*relie) {
      perdue_->store(true);
      return echec(Erreur(refus_liaison_perdue()));
    }
  }
  return a_lire_->exchange(false);
}

Resultat<std::unique_ptr<LiaisonBluetooth>> connecter_module(const ServicesBle& s, EmplacementAdaptateur& emplacement,
                                                             const std::string& identifiant) {
  ble::Adaptateur a;
  KAVELO_LIRE(a, adaptateur_allume(s, emplacement));
  std::optional<ble::Peripherique> trouve;
  KAVELO_LIRE(trouve, trouver_peripherique(s, a, identifiant));
  if (!trouve) {
    if (auto d = s.central->demarrer_recherche(a, kServiceMeshtastic); !d)
      return echec(Erreur(texte_erreur_bluetooth(std::move(d.error()))));
    const Instant debut = s.horloge->maintenant();
    std::optional<Erreur> erreur;
    for (;;) {
      auto r = trouver_peripherique(s, a, identifiant);
      if (!r) {
        erreur = std::move(r.error());
        break;
      }
      if (*r) {
        trouve = std::move(*r);
        break;
      }
      if (s.horloge->maintenant() - debut >= kRechercheModule) {
        erreur = Erreur(refus_introuvable());
        break;
      }
      s.horloge->dormir(kPauseRecherche);
    }
    (void)s.central->arreter_recherche(a);
    if (!trouve) return echec(std::move(*erreur));
  }
  const ble::Peripherique p = *trouve;
  const auto deja = s.central->est_connecte(p);
  if (!deja || !*deja) {
    auto c = avec_delai<void>(s, kDelaiConnexion, [&](ble::Annulation& an) { return s.central->connecter(p, an); });
    if (!c) {
      const Refus cause = refus_bilingue(c.error());
      return echec(Erreur(Refus{"Connexion Bluetooth impossible : " + cause.francais,
                                "Cannot connect over Bluetooth: " + cause.anglais}));
    }
  }
  // From here on a failure disconnects before it is returned.
  auto abandonner = [&](Erreur e) -> Resultat<std::unique_ptr<LiaisonBluetooth>> {
    (void)avec_delai<void>(s, kDelaiDeconnexionEchec,
                           [&](ble::Annulation& an) { return s.central->deconnecter(p, an); });
    return echec(std::move(e));
  };
  if (auto d = avec_delai<void>(s, kDelaiDecouverte,
                                [&](ble::Annulation& an) { return s.central->decouvrir_services(p, an); });
      !d)
    return abandonner(std::move(d.error()));
  auto liste = s.central->caracteristiques(p);
  if (!liste) return abandonner(Erreur(texte_erreur_bluetooth(std::move(liste.error()))));
  const auto to_radio = trouver_caracteristique(*liste, kToRadio);
  if (!to_radio) return abandonner(Erreur(refus_pas_un_module()));
  const auto from_radio = trouver_caracteristique(*liste, kFromRadio);
  if (!from_radio) return abandonner(Erreur(refus_pas_un_module()));
  const auto from_num = trouver_caracteristique(*liste, kFromNum);
  if (!from_num) return abandonner(Erreur(refus_pas_un_module()));

  auto a_lire = std::make_shared<std::atomic<bool>>(true);
  auto perdue = std::make_shared<std::atomic<bool>>(false);
  // The watcher: FromNum raises `a_lire`, the stream's end raises `perdue`.
  ble::RappelsNotifications rappels;
  rappels.valeur = [a_lire](const ble::Uuid& u, std::span<const std::uint8_t>) {
    if (u == kFromNum) a_lire->store(true);
  };
  rappels.fin = [perdue] { perdue->store(true); };
  auto flux = avec_delai<std::unique_ptr<ble::FluxNotifications>>(
      s, kDelaiFlux, [&](ble::Annulation& an) { return s.central->notifications(p, rappels, an); });
  if (!flux) return abandonner(std::move(flux.error()));
  if (auto ab = avec_delai<void>(s, kDelaiAbonnement, [&](ble::Annulation& an) { return s.central->abonner(*from_num, an); });
      !ab) {
    flux->reset();
    return abandonner(Erreur(refus_appairage(refus_bilingue(ab.error()))));
  }
  return std::make_unique<LiaisonBluetooth>(s, *to_radio, *from_radio, p, std::move(a_lire), std::move(perdue),
                                            std::move(*flux), s.horloge->maintenant());
}

Resultat<std::unique_ptr<LiaisonBluetooth>> ConnecteurBluetooth::operator()(const std::string& identifiant) const {
  return executer_bloquant([&] { return connecter_module(s_, *emplacement_, identifiant); });
}

}  // namespace kavelo::app::bluetooth
