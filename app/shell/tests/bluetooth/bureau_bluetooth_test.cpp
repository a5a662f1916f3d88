// The Bluetooth operations' timing and choices on a stand-in central and a
// clock the test moves: deadlines, the 250 ms search, the 2 s liveness
// check, the 3 s release. The real D-Bus path is the bridge's test.

#include <gtest/gtest.h>

#include <map>

#include "bluetooth/bureau.hpp"
#include "bluetooth/lib.hpp"
#include "noyau/contexte.hpp"
#include "poste_radio/recherche_bluetooth.hpp"
#include "poste_radio/transport_ble.hpp"

namespace kavelo::app::bluetooth {
namespace {

using namespace std::chrono_literals;

class HorlogeFactice : public HorlogeBle {
 public:
  Instant maintenant() const override { return t_; }
  void dormir(Duree d) override { avancer(d); }
  std::shared_ptr<void> programmer(Duree delai, std::function<void()> f) override {
    auto actif = std::make_shared<bool>(true);
    minuteurs_.push_back({t_ + delai, std::move(f), actif});
    return std::shared_ptr<void>(actif.get(), [actif](void*) { *actif = false; });
  }
  void avancer(Duree d) {
    t_ += d;
    for (auto& m : minuteurs_) {
      if (*m.actif && m.quand <= t_) {
        *m.actif = false;
        m.f();
      }
    }
  }

 private:
  struct Minuteur {
    Instant quand;
    std::function<void()> f;
    std::shared_ptr<bool> actif;
  };
  Instant t_{std::chrono::hours(1)};
  std::vector<Minuteur> minuteurs_;
};

ble::ErreurBle annulee() { return {ble::GenreErreurBle::DelaiDepasse, "Operation was cancelled"}; }

// A central whose answers the test sets; every call is logged.
class CentralFactice : public ble::CentralBle {
 public:
  explicit CentralFactice(HorlogeFactice& h) : h_(h) {}

  struct Appareil {
    ble::Peripherique p;
    ble::ProprietesPeripherique props;
    bool relie = false;
    Instant visible_des{};  // heard by a scan from then on
    bool connexion_sans_fin = false;
    bool deconnexion_sans_fin = false;
    std::vector<ble::Caracteristique> caracs;
  };

  std::vector<std::string> appels;
  std::vector<ble::Adaptateur> liste_adaptateurs{{"/org/bluez/hci0"}};
  ble::EtatAdaptateur etat = ble::EtatAdaptateur::Allume;
  std::vector<Appareil> appareils;
  ble::RappelsNotifications rappels;

  Appareil& ajouter(const std::string& chemin, ble::AdresseBle adresse, std::optional<std::int16_t> rssi = {}) {
    Appareil a;
    a.p = {chemin, adresse};
    a.props.rssi = rssi;
    a.props.services = {kServiceMeshtastic};
    for (const auto& u : {kToRadio, kFromRadio, kFromNum}) a.caracs.push_back({chemin + "/c", u, kServiceMeshtastic});
    appareils.push_back(a);
    return appareils.back();
  }
  Appareil* trouver(const ble::Peripherique& p) {
    for (auto& a : appareils)
      if (a.p.chemin == p.chemin) return &a;
    return nullptr;
  }

  ble::ResultatBle<std::vector<ble::Adaptateur>> adaptateurs() override {
    appels.push_back("adaptateurs");
    return liste_adaptateurs;
  }
  ble::ResultatBle<ble::EtatAdaptateur> etat_adaptateur(const ble::Adaptateur&) override { return etat; }
  ble::ResultatBle<void> demarrer_recherche(const ble::Adaptateur&, const ble::Uuid& u) override {
    appels.push_back(u == kServiceMeshtastic ? "demarrer" : "demarrer?");
    return {};
  }
  ble::ResultatBle<void> arreter_recherche(const ble::Adaptateur&) override {
    appels.push_back("arreter");
    return {};
  }
  ble::ResultatBle<std::vector<ble::Peripherique>> peripheriques(const ble::Adaptateur&) override {
    std::vector<ble::Peripherique> r;
    for (const auto& a : appareils)
      if (a.visible_des <= h_.maintenant()) r.push_back(a.p);
    return r;
  }
  ble::ResultatBle<std::optional<ble::ProprietesPeripherique>> proprietes(const ble::Peripherique& p) override {
    auto* a = trouver(p);
    if (a == nullptr) return std::nullopt;
    return a->props;
  }
  ble::ResultatBle<bool> est_connecte(const ble::Peripherique& p) override {
    appels.push_back("est_connecte");
    return trouver(p)->relie;
  }
  ble::ResultatBle<void> connecter(const ble::Peripherique& p, ble::Annulation& an) override {
    appels.push_back("connecter");
    auto* a = trouver(p);
    if (a->connexion_sans_fin) return attendre(an);
    a->relie = true;
    return {};
  }
  ble::ResultatBle<void> deconnecter(const ble::Peripherique& p, ble::Annulation& an) override {
    appels.push_back("deconnecter");
    auto* a = trouver(p);
    if (a->deconnexion_sans_fin) return attendre(an);
    a->relie = false;
    return {};
  }
  ble::ResultatBle<void> decouvrir_services(const ble::Peripherique&, ble::Annulation&) override { return {}; }
  ble::ResultatBle<std::vector<ble::Caracteristique>> caracteristiques(const ble::Peripherique& p) override {
    return trouver(p)->caracs;
  }
  ble::ResultatBle<std::unique_ptr<ble::FluxNotifications>> notifications(const ble::Peripherique&,
                                                                          ble::RappelsNotifications r,
                                                                          ble::Annulation&) override {
    rappels = std::move(r);
    return std::make_unique<ble::FluxNotifications>();
  }
  ble::ResultatBle<void> abonner(const ble::Caracteristique&, ble::Annulation&) override { return {}; }
  ble::ResultatBle<std::vector<std::uint8_t>> lire(const ble::Caracteristique&, ble::Annulation&) override {
    return std::vector<std::uint8_t>{};
  }
  ble::ResultatBle<void> ecrire(const ble::Caracteristique&, std::span<const std::uint8_t> v,
                                ble::Annulation&) override {
    ecrits.push_back(v.size());
    return {};
  }
  std::vector<std::size_t> ecrits;

 private:
  // An operation that never ends: only its deadline stops it.
  ble::ResultatBle<void> attendre(ble::Annulation& an) {
    while (!an.annulee()) h_.avancer(100ms);
    return std::unexpected(annulee());
  }
  HorlogeFactice& h_;
};

constexpr ble::AdresseBle kAdresse = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};

struct Banc {
  HorlogeFactice horloge;
  std::shared_ptr<CentralFactice> central = std::make_shared<CentralFactice>(horloge);
  ServicesBle services{central, &horloge};
  EmplacementAdaptateur emplacement;
};

std::size_t compter(const std::vector<std::string>& v, const std::string& nom) {
  return static_cast<std::size_t>(std::count(v.begin(), v.end(), nom));
}

TEST(TexteErreurBluetooth, EachKindHasItsText) {
  const std::string permission = texte_erreur_bluetooth({ble::GenreErreurBle::PermissionRefusee, "x"}).francais;
  EXPECT_EQ(permission.size(), 186u);
  EXPECT_TRUE(permission.starts_with("Kavelo n'a pas le droit d'utiliser le Bluetooth"));
  const std::pair<ble::ErreurBle, std::string> cas[] = {
      {{ble::GenreErreurBle::NonConnecte, "Not Connected"}, kTexteLiaisonPerdue},
      {{ble::GenreErreurBle::AucunAdaptateur, "no bus"}, kTexteSansAdaptateur},
      {{ble::GenreErreurBle::DelaiDepasse, "Timeout was reached"}, kTexteSansReponse},
      {{ble::GenreErreurBle::PeripheriqueIntrouvable, "Device does not exist"},
       "Erreur Bluetooth : Device does not exist"},
      {{ble::GenreErreurBle::Autre, "Operation already in progress"},
       "Erreur Bluetooth : Operation already in progress"},
  };
  for (const auto& [e, texte] : cas) {
    const Refus r = texte_erreur_bluetooth(e);
    EXPECT_EQ(r.francais, texte) << e.description;
    EXPECT_FALSE(r.anglais.empty());
    EXPECT_NE(r.anglais, r.francais) << e.description;
  }
}

TEST(AvecDelai, TheOperationIsLookedAtBeforeTheDeadline) {
  Banc b;
  // Ends as its deadline passes: its own result.
  auto a_l_heure = avec_delai<int>(b.services, 10s, [&](ble::Annulation&) -> ble::ResultatBle<int> {
    b.horloge.avancer(10s);
    return 7;
  });
  ASSERT_TRUE(a_l_heure);
  EXPECT_EQ(*a_l_heure, 7);
  // Never ends: the no-response text once 10 s have passed, not before.
  const Instant debut = b.horloge.maintenant();
  auto jamais = avec_delai<void>(b.services, 10s, [&](ble::Annulation& an) -> ble::ResultatBle<void> {
    while (!an.annulee()) b.horloge.avancer(1ms);
    return std::unexpected(annulee());
  });
  ASSERT_FALSE(jamais);
  EXPECT_EQ(jamais.error().texte(), kTexteSansReponse);
  EXPECT_EQ(b.horloge.maintenant() - debut, 10s);
  // A failure before the deadline keeps its own text.
  auto echoue = avec_delai<void>(b.services, 10s, [](ble::Annulation&) -> ble::ResultatBle<void> {
    return std::unexpected(ble::ErreurBle{ble::GenreErreurBle::NonConnecte, "Not Connected"});
  });
  EXPECT_EQ(echoue.error().texte(), kTexteLiaisonPerdue);
  // A duration too large for the clock sets no deadline.
  auto sans_fin = avec_delai<int>(b.services, Duree::max(), [](ble::Annulation& an) -> ble::ResultatBle<int> {
    return an.annulee() ? -1 : 3;
  });
  EXPECT_EQ(sans_fin.value_or(0), 3);
}

TEST(DureeRecherche, IsBoundedBetweenOneAndThirtySeconds) {
  const std::pair<std::optional<std::uint64_t>, Duree> cas[] = {
      {std::nullopt, 4000ms}, {0, 1000ms},     {999, 1000ms},   {1000, 1000ms},
      {1001, 1001ms},         {30000, 30000ms}, {30001, 30000ms}, {std::uint64_t{1} << 40, 30000ms},
  };
  for (const auto& [ms, attendu] : cas) EXPECT_EQ(duree_recherche(ms), attendu) << ms.value_or(0);
}

TEST(RechercheModules, OrdersBySignalNamesModulesAndKeepsTheAdapter) {
  Banc b;
  auto& faible = b.central->ajouter("/a", {1, 2, 3, 4, 5, 6}, -80);
  faible.props.nom_local = "Nom du système";
  auto& fort = b.central->ajouter("/b", {0x0A, 0, 0, 0, 0, 0x0B}, -55);
  fort.props.nom_annonce = "Annoncé";
  fort.props.nom_local = "Système";
  b.central->ajouter("/c", {0xC, 0, 0, 0, 0, 0xD});
  b.central->ajouter("/d", {0xD, 0, 0, 0, 0, 1}, -60);
  b.central->ajouter("/e", {0xE, 0, 0, 0, 0, 1}, -60);
  auto& casque = b.central->ajouter("/f", {0xF, 0, 0, 0, 0, 1}, -20);
  casque.props.services.clear();
  const Instant debut = b.horloge.maintenant();
  auto r = rechercher_modules(b.services, b.emplacement, 5s);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(b.horloge.maintenant() - debut, 5s);
  EXPECT_EQ(ecrire_module_bluetooth_json(std::move(*r)),
            R"([{"id":"0A:00:00:00:00:0B","nom":"Annoncé","rssi":-55,"appaire":null},)"
            R"({"id":"0D:00:00:00:00:01","nom":"Module Meshtastic","rssi":-60,"appaire":null},)"
            R"({"id":"0E:00:00:00:00:01","nom":"Module Meshtastic","rssi":-60,"appaire":null},)"
            R"({"id":"01:02:03:04:05:06","nom":"Nom du système","rssi":-80,"appaire":null},)"
            R"({"id":"0C:00:00:00:00:0D","nom":"Module Meshtastic","rssi":null,"appaire":null}])");
  EXPECT_EQ(b.central->appels, (std::vector<std::string>{"adaptateurs", "demarrer", "arreter"}));
  // The adapter found is kept, even once the library lists none.
  b.central->liste_adaptateurs.clear();
  EXPECT_TRUE(rechercher_modules(b.services, b.emplacement, 1s));
  EXPECT_EQ(compter(b.central->appels, "adaptateurs"), 1u);
  EXPECT_EQ(ecrire_module_bluetooth_json({}), "[]");
}

TEST(EtatBluetooth, CountsOnlyConnectedMeshModules) {
  Banc b;
  b.central->liste_adaptateurs.clear();
  auto sans = lire_etat_bluetooth(b.services, b.emplacement);
  ASSERT_TRUE(sans);
  EXPECT_FALSE(sans->disponible || sans->allume || sans->connecte);
  EXPECT_EQ(rechercher_modules(b.services, b.emplacement, 1s).error().texte(), kTexteSansAdaptateur);

  b.central->liste_adaptateurs = {{"/org/bluez/hci0"}};
  b.central->etat = ble::EtatAdaptateur::Indetermine;
  auto& casque = b.central->ajouter("/casque", {1, 1, 1, 1, 1, 1});
  casque.props.services.clear();
  casque.relie = true;
  b.central->ajouter("/module", kAdresse);
  auto e = lire_etat_bluetooth(b.services, b.emplacement);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->disponible && e->allume);
  EXPECT_FALSE(e->connecte);
  b.central->appareils[1].relie = true;
  EXPECT_TRUE(lire_etat_bluetooth(b.services, b.emplacement)->connecte);
  b.central->etat = ble::EtatAdaptateur::Eteint;
  EXPECT_FALSE(lire_etat_bluetooth(b.services, b.emplacement)->allume);
  EXPECT_EQ(rechercher_modules(b.services, b.emplacement, 1s).error().texte(),
            "Le Bluetooth de l'ordinateur est éteint : allumez-le, puis réessayez.");
}

TEST(ConnecterModule, AModuleHeardLateIsFoundAfterPausesAndTheScanStopsFirst) {
  Banc b;
  auto& m = b.central->ajouter("/module", kAdresse);
  m.visible_des = b.horloge.maintenant() + 700ms;
  const Instant debut = b.horloge.maintenant();
  auto l = connecter_module(b.services, b.emplacement, "0A:1B:2C:3D:4E:5F");
  ASSERT_TRUE(l) << l.error().texte();
  EXPECT_EQ(b.horloge.maintenant() - debut, 750ms);  // three 250 ms pauses
  const auto& a = b.central->appels;
  const auto arret = std::find(a.begin(), a.end(), "arreter");
  ASSERT_NE(arret, a.end());
  EXPECT_LT(arret - a.begin(), std::find(a.begin(), a.end(), "connecter") - a.begin());
}

TEST(ConnecterModule, ALowerCaseIdentifierNeverMatches) {
  Banc b;
  b.central->ajouter("/module", kAdresse);
  const Instant debut = b.horloge.maintenant();
  auto l = connecter_module(b.services, b.emplacement, "0a:1b:2c:3d:4e:5f");
  ASSERT_FALSE(l);
  EXPECT_TRUE(l.error().texte().starts_with("Module Bluetooth introuvable : vérifiez qu'il est allumé"));
  EXPECT_GE(b.horloge.maintenant() - debut, 20s);
  EXPECT_LT(b.horloge.maintenant() - debut, 20s + 250ms + 1ms);
  EXPECT_EQ(compter(b.central->appels, "demarrer"), 1u);
  EXPECT_EQ(compter(b.central->appels, "arreter"), 1u);
  EXPECT_EQ(compter(b.central->appels, "connecter"), 0u);
}

TEST(ConnecterModule, AConnectThatNeverEndsFailsAfterTwentySecondsWithoutDisconnect) {
  Banc b;
  b.central->ajouter("/module", kAdresse).connexion_sans_fin = true;
  const Instant debut = b.horloge.maintenant();
  auto l = connecter_module(b.services, b.emplacement, "0A:1B:2C:3D:4E:5F");
  ASSERT_FALSE(l);
  EXPECT_EQ(l.error().texte(), std::string("Connexion Bluetooth impossible : ") + kTexteSansReponse);
  EXPECT_EQ(b.horloge.maintenant() - debut, 20s);
  EXPECT_EQ(compter(b.central->appels, "deconnecter"), 0u);
  EXPECT_EQ(compter(b.central->appels, "demarrer"), 0u);  // known already: no scan
}

TEST(ConnecterModule, ACharacteristicUnderAnotherServiceIsNotAModule) {
  for (std::size_t i = 0; i < 3; ++i) {
    Banc b;
    auto& m = b.central->ajouter("/module", kAdresse);
    m.relie = true;
    m.caracs[i].service = ble::Uuid{1};
    auto l = connecter_module(b.services, b.emplacement, "0A:1B:2C:3D:4E:5F");
    ASSERT_FALSE(l);
    EXPECT_EQ(l.error().texte().size(), 112u) << i;
    EXPECT_EQ(compter(b.central->appels, "connecter"), 0u) << "already connected";
    EXPECT_EQ(compter(b.central->appels, "deconnecter"), 1u) << i;
  }
}

TEST(LiaisonBluetooth, ChecksTheConnectionAtMostEveryTwoSecondsAndStaysLost) {
  Banc b;
  b.central->ajouter("/module", kAdresse);
  auto l = connecter_module(b.services, b.emplacement, "0A:1B:2C:3D:4E:5F");
  ASSERT_TRUE(l) << l.error().texte();
  auto& liaison = **l;
  const auto verifications = [&] { return compter(b.central->appels, "est_connecte"); };
  const std::size_t avant = verifications();
  EXPECT_TRUE(liaison.a_lire());
  EXPECT_FALSE(liaison.perdue());
  EXPECT_EQ(liaison.verifier_liaison().value_or(false), true);  // set at the start, no check
  EXPECT_EQ(verifications(), avant);
  b.horloge.avancer(1900ms);
  EXPECT_EQ(liaison.verifier_liaison().value_or(true), false);
  EXPECT_EQ(verifications(), avant);
  b.horloge.avancer(100ms);
  EXPECT_TRUE(liaison.verifier_liaison());
  EXPECT_EQ(verifications(), avant + 1);
  b.horloge.avancer(500ms);
  EXPECT_TRUE(liaison.verifier_liaison());
  EXPECT_EQ(verifications(), avant + 1);

  // The watcher: FromNum raises the flag, even raised; FromRadio does not.
  const std::uint8_t v[] = {1};
  b.central->rappels.valeur(kFromRadio, v);
  EXPECT_FALSE(liaison.a_lire());
  b.central->rappels.valeur(kFromNum, v);
  b.central->rappels.valeur(kFromNum, v);
  EXPECT_EQ(liaison.verifier_liaison().value_or(false), true);

  b.central->appareils[0].relie = false;
  b.horloge.avancer(2s);
  auto perdue = liaison.verifier_liaison();
  ASSERT_FALSE(perdue);
  EXPECT_EQ(perdue.error().texte(), kTexteLiaisonPerdue);
  b.central->appareils[0].relie = true;
  EXPECT_FALSE(liaison.verifier_liaison());
  EXPECT_EQ(verifications(), avant + 2);
}

TEST(LiaisonBluetooth, TheStreamsEndMarksTheLinkLostAndReleasingAVanishedModuleTakesThreeSeconds) {
  Banc b;
  b.central->ajouter("/module", kAdresse);
  auto l = connecter_module(b.services, b.emplacement, "0A:1B:2C:3D:4E:5F");
  ASSERT_TRUE(l);
  b.central->rappels.fin();
  EXPECT_TRUE((*l)->perdue());
  EXPECT_TRUE((*l)->a_lire());  // untouched
  EXPECT_EQ((*l)->verifier_liaison().error().texte(), kTexteLiaisonPerdue);
  b.central->appareils[0].deconnexion_sans_fin = true;
  const Instant debut = b.horloge.maintenant();
  l->reset();
  EXPECT_EQ(b.horloge.maintenant() - debut, 3s);
  EXPECT_EQ(compter(b.central->appels, "deconnecter"), 1u);
}

TEST(TransportBle, WritesFiveHundredTwelveBytesAndRefusesOneMore) {
  Banc b;
  b.central->ajouter("/module", kAdresse);
  auto l = connecter_module(b.services, b.emplacement, "0A:1B:2C:3D:4E:5F");
  ASSERT_TRUE(l);
  TransportBle t(std::move(*l));
  const std::vector<std::uint8_t> juste(512, 0x42);
  const std::vector<std::uint8_t> trop(513, 0x42);
  EXPECT_TRUE(t.ecrire_vers_module(juste));
  auto refus = t.ecrire_vers_module(trop);
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error().texte(), "message de 513 octets, trop long pour le module");
  EXPECT_EQ(b.central->ecrits, (std::vector<std::size_t>{512}));
  // An empty value is the end of what the module has, not a failure.
  auto lu = t.lire_depuis_module();
  ASSERT_TRUE(lu);
  EXPECT_FALSE(lu->has_value());
}

TEST(GreffonBluetooth, ASecondSetUpKeepsTheFirstStateAndItsAdapter) {
  plateforme::Coquille coquille{generer_contexte_shell({}, "")};
  auto premier = std::make_shared<Bluetooth>();
  premier->emplacement_adaptateur->adaptateur = ble::Adaptateur{"/org/bluez/hci0"};
  coquille.etats().enregistrer(premier);
  const auto greffon = creer_greffon_bluetooth(coquille);
  EXPECT_EQ(greffon->nom(), "bluetooth");
  const auto garde = coquille.etats().partage<Bluetooth>();
  EXPECT_EQ(garde, premier);
  ASSERT_TRUE(garde->emplacement_adaptateur->adaptateur);
  EXPECT_EQ(garde->emplacement_adaptateur->adaptateur->chemin, "/org/bluez/hci0");
}

}  // namespace
}  // namespace kavelo::app::bluetooth
