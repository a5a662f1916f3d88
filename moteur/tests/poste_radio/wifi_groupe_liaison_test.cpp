// The radio group's Wi-Fi as the station loops use it: the routing of each
// outgoing send (over a group whose terminals and failures the test sets),
// the local Wi-Fi view, and whole loops, with and without a module, whose
// group sessions meet on a network kept in memory.
#include "poste_radio/wifi_groupe_liaison.hpp"

#include <gtest/gtest.h>

#include "module_essai.hpp"
#include "poste_radio/journal_poste.hpp"
#include "reseau_memoire.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

using essai::BancBoucle;
using essai::ReseauMemoire;
using essai::SocketMemoire;

constexpr std::uint64_t kT = 1'800'000'000'000;
constexpr std::uint32_t kMoi = 0x0A0A0A0A;
constexpr std::uint32_t kPair = 0x0B0B0B0B;
constexpr std::uint32_t kAutre = 0x0C0C0C0C;

// A group whose terminals were last heard when the test says, and whose
// sends fail when it says; every attempt is noted.
class GroupeReglable : public GroupeWifi {
 public:
  std::map<std::uint32_t, PairWifi> vus;
  bool echec = false;
  std::vector<std::pair<std::uint32_t, bool>> essais;  // destination, acknowledgement asked
  std::uint32_t sequence = 41;
  const std::map<std::uint32_t, PairWifi>& pairs() const override { return vus; }
  bool session_ouverte() const override { return true; }
  Resultat<Envoye> envoyer_trame_wifi_groupe(std::uint32_t vers, const ContenuRadio&, bool accuse,
                                             std::uint64_t) override {
    essais.emplace_back(vers, accuse);
    if (echec) return echec_envoi();
    if (vers == kTousLesNoeuds || !accuse) return Envoye{};
    return Envoye{true, ++sequence};
  }

 private:
  static Resultat<Envoye> echec_envoi() { return kavelo::echec(Erreur("envoi Wi-Fi refusé")); }
};

ContenuRadio sos() {
  return contenu::Sos{7, {488'566'000, 23'522'000, 0, 1, 255}};
}

TEST(WifiGroupeLiaison, EachSendGoesOverTheWiFiFirstAndTheRadioOnlyWhenItMustStill) {
  const ContenuRadio texte_groupe = contenu::TexteGroupe{3, "à tous"};
  const ContenuRadio texte_direct = contenu::TexteDirect{4, "à toi"};
  radio::PointObjet point;
  point.nom = "Puits";
  const ContenuRadio objet = contenu::Objet{radio::ObjetRadio{77, 1, kMoi, radio::CorpsObjet(point)}};
  struct Cas {
    const char* nom;
    bool session;
    bool module;
    std::optional<std::uint64_t> age_pair;  // the peer's last presence, ms before now
    bool echec;
    std::uint32_t vers;
    ContenuRadio contenu;
    bool journal;
    EtatMessage etat_initial;
    bool par_radio;
    EtatMessage etat;
    std::optional<std::string_view> erreur;
    std::size_t essais;
  };
  const Cas cas[] = {
      {"no session, no module", false, false, 1000, false, kPair, texte_direct, true, EtatMessage::EnAttente, false,
       EtatMessage::NonEmis, kWifiHorsService, 0},
      {"no session, no module, untracked", false, false, 1000, false, kPair, texte_direct, false,
       EtatMessage::EnAttente, false, EtatMessage::EnAttente, std::nullopt, 0},
      {"no session, a module", false, true, 1000, false, kPair, texte_direct, true, EtatMessage::EnAttente, true,
       EtatMessage::EnAttente, std::nullopt, 0},
      {"broadcast, every terminal heard 15,999 ms ago", true, true, 15'999, false, kTousLesNoeuds, texte_groupe,
       true, EtatMessage::EnAttente, false, EtatMessage::Emis, std::nullopt, 1},
      {"broadcast, a terminal heard 16,000 ms ago", true, true, 16'000, false, kTousLesNoeuds, texte_groupe, true,
       EtatMessage::EnAttente, true, EtatMessage::EnAttente, std::nullopt, 1},
      {"broadcast distress", true, true, 10, false, kTousLesNoeuds, sos(), true, EtatMessage::EnAttente, true,
       EtatMessage::EnAttente, std::nullopt, 1},
      {"broadcast without a module, nobody on the Wi-Fi", true, false, std::nullopt, false, kTousLesNoeuds,
       texte_groupe, true, EtatMessage::EnAttente, false, EtatMessage::Emis, std::nullopt, 1},
      {"direct to a terminal heard 20 s ago, a module", true, true, 20'000, false, kPair, texte_direct, true,
       EtatMessage::EnAttente, true, EtatMessage::EnAttente, std::nullopt, 0},
      {"direct to a terminal heard 20 s ago, no module", true, false, 20'000, false, kPair, texte_direct, true,
       EtatMessage::EnAttente, false, EtatMessage::NonRemis, kHorsPorteeWifi, 0},
      {"direct to a present terminal, the send fails, no module", true, false, 100, true, kPair, texte_direct, true,
       EtatMessage::EnAttente, false, EtatMessage::NonRemis, kHorsPorteeWifi, 1},
      {"direct to a present terminal, the send fails, a module", true, true, 100, true, kPair, texte_direct, true,
       EtatMessage::EnAttente, true, EtatMessage::EnAttente, std::nullopt, 1},
      {"direct to a present terminal", true, true, 100, false, kPair, texte_direct, true, EtatMessage::EnAttente,
       false, EtatMessage::Emis, std::nullopt, 1},
      {"a message already read", true, false, 20'000, false, kPair, texte_direct, true, EtatMessage::Lu, false,
       EtatMessage::Lu, std::nullopt, 0},
      {"an object broadcast over the Wi-Fi only", true, true, 100, false, kTousLesNoeuds, objet, false,
       EtatMessage::EnAttente, false, EtatMessage::EnAttente, std::nullopt, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Poste poste;
    poste.noeud = kMoi;
    inserer_table_noeuds(poste, kMoi).tembra = true;  // our own node never counts
    inserer_table_noeuds(poste, kPair).tembra = true;
    inserer_table_noeuds(poste, kAutre);  // a plain mesh node
    poste.suivi_objets[77] = SuiviObjet{kT, 0, true};
    MessageRadio m;
    m.id = 9;
    m.vers = c.vers;
    m.etat = c.etat_initial;
    poste.journal_messages.push_back(m);
    GroupeReglable groupe;
    groupe.echec = c.echec;
    if (c.age_pair) groupe.vus[kPair].vu_le_ms = kT - *c.age_pair;
    std::map<std::uint32_t, LivraisonEnAttente> remises;
    const bool radio = acheminer_par_wifi(c.session ? &groupe : nullptr, remises, c.module, poste,
                                          c.journal ? std::optional<std::uint64_t>(9) : std::nullopt, c.vers,
                                          c.contenu, kT);
    EXPECT_EQ(radio, c.par_radio);
    EXPECT_EQ(poste.journal_messages[0].etat, c.etat);
    EXPECT_EQ(poste.journal_messages[0].erreur, c.erreur ? std::optional<std::string>(*c.erreur) : std::nullopt);
    EXPECT_EQ(groupe.essais.size(), c.essais);
    const bool objet_parti = std::holds_alternative<contenu::Objet>(c.contenu) && !c.par_radio;
    EXPECT_EQ(poste.suivi_objets[77].a_diffuser, !objet_parti);
    // A delivery acknowledged over the Wi-Fi is awaited under its frame's number.
    const bool attendue = c.vers == kPair && c.essais == 1 && !c.echec && c.journal;
    EXPECT_EQ(remises.size(), attendue ? 1u : 0u);
    if (attendue) {
      EXPECT_EQ(groupe.essais[0], (std::pair<std::uint32_t, bool>{kPair, true}));
      EXPECT_EQ(remises.at(42).message, 9u);
      EXPECT_EQ(remises.at(42).noeud, kPair);
    }
  }
}

TEST(WifiGroupeLiaison, TheViewListsTheTerminalsHeardWithinSixteenSecondsAndSaysWhatChanged) {
  Poste poste;
  // Stopped: not in service, no terminal, the port given.
  EXPECT_TRUE(maj_vue_wifi(nullptr, poste, true, 49000, kT));
  EXPECT_FALSE(poste.wifi.en_service);
  EXPECT_TRUE(poste.wifi.actif);
  EXPECT_EQ(poste.wifi.port, 49000);
  EXPECT_TRUE(poste.wifi.terminaux.empty());
  EXPECT_FALSE(maj_vue_wifi(nullptr, poste, true, 49000, kT));

  auto liaison = creer_liaison_wifi_groupe({}, true);
  liaison->etat.erreur_ouverture = Refus{"Port UDP 48868 déjà pris : une autre copie de Kavelo tourne-t-elle ?",
                                         "UDP port 48868 already taken: is another copy of Kavelo running?"};
  bool sensible = false;
  EXPECT_TRUE(maj_vue_wifi(liaison.get(), poste, true, 48868, kT, &sensible));
  EXPECT_TRUE(sensible);
  EXPECT_TRUE(poste.wifi.en_service);
  EXPECT_FALSE(poste.wifi.groupe);
  EXPECT_EQ(poste.wifi.erreur, liaison->etat.erreur_ouverture);

  liaison->etat.erreur_ouverture.reset();
  liaison->etat.session.emplace();
  SessionWifiGroupe& s = *liaison->etat.session;
  s.sommaire = std::pair<std::uint64_t, std::uint64_t>{5, 6};
  const auto inscrire = [&](std::uint32_t noeud, std::string nom, std::uint64_t age, std::uint64_t objets) {
    PairInscrit& p = s.pairs_inscrits[noeud];
    p.noeud = noeud;
    p.nom = std::move(nom);
    p.adresse = *radio::lire_adresse_socket("10.77.0." + std::to_string(noeud) + ":48868");
    p.inscrit_le_ms = kT - age;
    p.objets = objets;
    p.messages = 6;
    p.sel[0] = static_cast<std::uint8_t>(noeud);
  };
  inscrire(3, "Ruche", 15'999, 5);
  inscrire(2, "Bravo", 16'000, 5);  // gone from the view
  inscrire(1, "Alpha", 20'000, 9);  // its presence is old, but its salt spoke since
  s.sessions_pairs[s.pairs_inscrits[1].sel].entendu_le_ms = kT - 1'000;
  EXPECT_TRUE(maj_vue_wifi(liaison.get(), poste, true, 48868, kT, &sensible));
  EXPECT_TRUE(sensible);
  EXPECT_TRUE(poste.wifi.groupe);
  ASSERT_EQ(poste.wifi.terminaux.size(), 2u);
  const TerminalWifi& alpha = poste.wifi.terminaux[0];
  EXPECT_EQ(alpha.noeud, 1u);
  EXPECT_EQ(alpha.indicatif, "Alpha");
  EXPECT_EQ(alpha.adresse, "10.77.0.1");
  EXPECT_EQ(alpha.port, 48868);
  EXPECT_EQ(alpha.vu_le_ms, kT - 1'000);
  EXPECT_FALSE(alpha.a_jour) << "its objects differ from ours";
  EXPECT_EQ(poste.wifi.terminaux[1].noeud, 3u);
  EXPECT_TRUE(poste.wifi.terminaux[1].a_jour);

  // Only a time heard moved: a change, but nothing the page must see at once.
  s.sessions_pairs[s.pairs_inscrits[1].sel].entendu_le_ms = kT - 500;
  EXPECT_TRUE(maj_vue_wifi(liaison.get(), poste, true, 48868, kT, &sensible));
  EXPECT_FALSE(sensible);
  EXPECT_FALSE(maj_vue_wifi(liaison.get(), poste, true, 48868, kT, &sensible));
  s.derniere_erreur = Refus{"envoi Wi-Fi vers 10.77.0.1:48868: Network is unreachable",
                            "Wi-Fi send to 10.77.0.1:48868: Network is unreachable"};
  EXPECT_TRUE(maj_vue_wifi(liaison.get(), poste, true, 48868, kT, &sensible));
  EXPECT_TRUE(sensible);
  EXPECT_EQ(poste.wifi.erreur, s.derniere_erreur);
  liberer_liaison_wifi_groupe(*liaison);
  EXPECT_FALSE(liaison->etat.session);
}

// A station loop whose group meets the others' on the memory network, with
// a group key the test can take away.
struct PosteWifi {
  BancBoucle banc;
  std::shared_ptr<std::optional<SecretVariable>> cle =
      std::make_shared<std::optional<SecretVariable>>(SecretVariable(std::vector<std::uint8_t>(32, 7)));
  std::shared_ptr<std::atomic<bool>> interrupteur = std::make_shared<std::atomic<bool>>(true);
  SocketMemoire* socket = nullptr;

  PosteWifi(ReseauMemoire& reseau, std::uint8_t n, std::optional<std::uint32_t> sans_module, bool us = false)
      : banc(ReglagesBoucle{"Poste " + std::to_string(n)}, us) {
    ReglagesWifiGroupe r;
    r.dossier_radio = banc.contexte.dossier;
    r.source_cle = [c = cle] { return *c; };
    r.interrupteur = interrupteur;
    const radio::AdresseSocket adresse{radio::AdresseIp::v4(10, 77, 0, n), kPortWifiGroupe};
    r.ouvrir_socket = [this, &reseau, adresse](const radio::AdresseSocket&)
        -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
      auto s = std::make_unique<SocketMemoire>(reseau, adresse);
      socket = s.get();
      reseau.sockets.push_back(socket);
      return std::unique_ptr<radio::SocketDatagrammes>(std::move(s));
    };
    banc.contexte.wifi = std::move(r);
    banc.contexte.sans_module = sans_module;
    banc.demarrer();
  }
  template <class F>
  auto lire(F f) {
    std::lock_guard v(banc.poste->verrou);
    return f(banc.poste->poste);
  }
};

// Turns every loop, one pass and its wait each, their clocks kept together.
void tourner(std::vector<PosteWifi*> postes, std::uint64_t ms) {
  const std::uint64_t fin = postes[0]->banc.horloge.maintenant_ms() + ms;
  while (postes[0]->banc.horloge.maintenant_ms() < fin) {
    std::uint64_t t = 0;
    for (PosteWifi* p : postes) {
      ASSERT_TRUE(p->banc.tour());
      t = std::max(t, p->banc.horloge.maintenant_ms());
    }
    for (PosteWifi* p : postes) p->banc.horloge.regler(t);
  }
}

TEST(WifiGroupeLiaison, TwoStationsWithoutAModuleSeeEachOtherAndCarryTheirTextsOverTheWiFi) {
  ReseauMemoire reseau;
  PosteWifi a(reseau, 1, 0x1001, true);
  PosteWifi b(reseau, 2, 0x1002);
  tourner({&a, &b}, 1'500);

  // Each shows the other among the terminals seen, under its own node number.
  a.lire([](Poste& p) {
    EXPECT_EQ(p.noeud, 0x1001u);
    EXPECT_TRUE(p.wifi.en_service);
    EXPECT_TRUE(p.wifi.groupe);
    ASSERT_EQ(p.wifi.terminaux.size(), 1u);
    EXPECT_EQ(p.wifi.terminaux[0].noeud, 0x1002u);
    EXPECT_EQ(p.wifi.terminaux[0].indicatif, "Poste 2");
    EXPECT_EQ(p.wifi.terminaux[0].adresse, "10.77.0.2");
    EXPECT_TRUE(p.noeuds.at(0x1002).tembra);
    // The 10 % budget even in the United States.
    EXPECT_GT(p.temps_disponible_s, 359.0) << "its callsign's airtime was counted";
    EXPECT_LE(p.temps_disponible_s, 360.0);
    EXPECT_FALSE(p.batterie_module);
    EXPECT_FALSE(p.mode_licencie);
  });

  // A tracked text leaves at once and is delivered once acknowledged.
  const auto id = a.banc.envoyer_suivi(0x1002, contenu::TexteDirect{1, "la route est coupée"});
  ASSERT_TRUE(a.banc.tour());
  EXPECT_EQ(a.banc.message(id).etat, EtatMessage::Emis);
  tourner({&a, &b}, 500);
  EXPECT_EQ(a.banc.message(id).etat, EtatMessage::Remis);
  b.lire([](Poste& p) {
    ASSERT_FALSE(p.journal_messages.empty());
    EXPECT_EQ(p.journal_messages.back().texte, "la route est coupée");
    EXPECT_EQ(p.journal_messages.back().de, 0x1001u);
    EXPECT_EQ(p.journal_messages.back().etat, EtatMessage::Recu);
  });

  // No channel to set, and nothing changes.
  auto [reponse, attente] = CanalReponse::creer();
  a.banc.envoyer(commande::AppliquerCanal{std::move(reponse), CanalMaillage{}});
  ASSERT_TRUE(a.banc.tour());
  auto recu = attente.attendre(std::nullopt);
  ASSERT_EQ(recu.issue, CanalReponse::Issue::Valeur);
  ASSERT_TRUE(*recu.valeur);
  EXPECT_EQ((*recu.valeur)->texte(), "Ce moyen de transmission n'a pas de canal à régler.");
  a.lire([](Poste& p) {
    EXPECT_FALSE(p.canal_applique_le_ms);
    EXPECT_FALSE(p.canal_module);
  });

  // A node the group has not heard is out of reach; the switch of the
  // module stations does not stop a station that has nothing else.
  a.interrupteur->store(false);
  const auto loin = a.banc.envoyer_suivi(0x1003, contenu::TexteDirect{2, "tu m'entends ?"});
  ASSERT_TRUE(a.banc.tour());
  EXPECT_EQ(a.banc.message(loin).etat, EtatMessage::NonRemis);
  EXPECT_EQ(a.banc.message(loin).erreur, std::string(kHorsPorteeWifi));

  // With the key gone the session closes and nothing leaves.
  *a.cle = std::nullopt;
  tourner({&a, &b}, 3'500);
  a.lire([](Poste& p) { EXPECT_FALSE(p.wifi.groupe); });
  const auto sans = a.banc.envoyer_suivi(0x1002, contenu::TexteDirect{3, "encore là ?"});
  ASSERT_TRUE(a.banc.tour());
  EXPECT_EQ(a.banc.message(sans).etat, EtatMessage::NonEmis);
  EXPECT_EQ(a.banc.message(sans).erreur, std::string(kWifiHorsService));
}

TEST(WifiGroupeLiaison, AModuleStationSpendsNoAirtimeOnTerminalsThatAreAllOnTheWiFi) {
  ReseauMemoire reseau;
  PosteWifi module(reseau, 1, std::nullopt);
  PosteWifi portable(reseau, 2, 0x1002);
  module.banc.presenter();
  tourner({&module, &portable}, 1'500);
  (void)module.banc.paquets_prives();
  module.lire([](Poste& p) { ASSERT_TRUE(p.noeuds.contains(0x1002) && p.noeuds.at(0x1002).tembra); });

  const auto groupe = module.banc.envoyer_suivi(kTousLesNoeuds, contenu::TexteGroupe{1, "réunion à 18 h"});
  const auto alerte = module.banc.envoyer_suivi(kTousLesNoeuds, sos());
  tourner({&module, &portable}, 400);
  EXPECT_EQ(module.banc.message(groupe).etat, EtatMessage::Emis);
  EXPECT_EQ(module.banc.message(alerte).etat, EtatMessage::Emis);
  std::vector<int> genres;
  for (const auto& [paquet, charge] : module.banc.paquets_prives()) {
    if (charge.size() >= 3 && charge[1] == 0) genres.push_back(charge[2]);
  }
  EXPECT_EQ(genres, std::vector<int>{3}) << "only the distress call also went by radio";
  portable.lire([](Poste& p) {
    std::vector<std::string> textes;
    for (const auto& m : p.journal_messages) textes.push_back(m.genre + ":" + m.texte);
    EXPECT_EQ(textes, (std::vector<std::string>{"texte:réunion à 18 h", "sos:Blessé"}));
  });

  // The portable gone quiet, its terminal is no longer on the Wi-Fi: the
  // next group text also goes by radio.
  portable.socket->muet = true;
  tourner({&module}, 17'000);
  (void)module.banc.paquets_prives();
  const auto seul = module.banc.envoyer_suivi(kTousLesNoeuds, contenu::TexteGroupe{2, "quelqu'un ?"});
  tourner({&module}, 400);
  EXPECT_EQ(module.banc.message(seul).etat, EtatMessage::Emis);
  genres.clear();
  for (const auto& [paquet, charge] : module.banc.paquets_prives()) {
    if (charge.size() >= 3 && charge[1] == 0) genres.push_back(charge[2]);
  }
  EXPECT_EQ(genres, std::vector<int>{11});
  module.lire([](Poste& p) { EXPECT_TRUE(p.wifi.terminaux.empty()); });
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
