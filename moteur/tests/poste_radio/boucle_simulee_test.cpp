// The common loop over the simulated medium with its base: what the station
// learns of the base on the first pass, and what each kind of send gets back
// within the same pass.
#include "poste_radio/boucle_simulee.hpp"

#include <gtest/gtest.h>

#include "langue.hpp"
#include "module_essai.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/objets_actuels.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

using essai::BancBoucle;

struct BancSimule {
  BancBoucle b;
  SimulationPoste sim;
  std::unique_ptr<EchangeSimule> echange;
  std::uint32_t noeud = 0;

  explicit BancSimule(std::optional<std::pair<double, double>> ici = std::nullopt, bool us = false)
      : b({}, us),
        sim(preparer_simulation(us, parametres_preset(PresetModem::LongFast), ici, essai::kDepart)) {
    noeud = sim.station.acces.noeud;
  }
  void demarrer() {
    echange = std::make_unique<EchangeSimule>(sim);
    b.contexte.echange = echange.get();
    b.boucle = std::make_unique<BouclePosteModule>(b.contexte, etat_module_simule(sim));
    b.boucle->demarrer();
  }
  Poste poste() {
    std::lock_guard v(b.poste->verrou);
    return b.poste->poste;
  }
  std::vector<MessageRadio> recus(std::string_view genre) {
    std::vector<MessageRadio> r;
    for (const auto& m : poste().journal_messages) {
      if (m.etat == EtatMessage::Recu && m.genre == genre) r.push_back(m);
    }
    return r;
  }
};

TEST(BouclePosteSimulee, TheFirstPassBringsTheBaseItsPositionAndItsWaterPoint) {
  BancSimule s;
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  EXPECT_EQ(s.noeud % 2, 1U);
  const Poste p = s.poste();
  EXPECT_EQ(p.noeud, std::optional<std::uint32_t>(s.noeud));
  ASSERT_TRUE(p.noeuds.contains(kNoeudBaseSimulee));
  const Contact& base = p.noeuds.at(kNoeudBaseSimulee);
  EXPECT_EQ(base.indicatif, "Base (simulée)");
  EXPECT_TRUE(base.tembra);
  EXPECT_EQ(base.batterie, std::optional<std::uint8_t>(58));
  ASSERT_TRUE(base.position);
  EXPECT_NEAR(base.position->first, 48.853, 1e-7);
  EXPECT_NEAR(base.position->second, 2.3499, 1e-7);
  // The fresh module's report: public channel, not licensed, its battery.
  EXPECT_EQ(p.mode_licencie, std::optional<bool>(false));
  ASSERT_TRUE(p.canal_module);
  EXPECT_EQ(p.canal_module->cle, Octets{0x01});
  ASSERT_TRUE(p.batterie_module);
  EXPECT_EQ(p.batterie_module->charge, std::optional<std::uint8_t>(76));

  const auto objets = objets_radio_actuels(p);
  ASSERT_EQ(objets.size(), 1U);
  EXPECT_EQ(objets[0].nom, "Source (simulée)");
  EXPECT_EQ(objets[0].categorie, "eau");
  EXPECT_EQ(objets[0].de, kNoeudBaseSimulee);
  EXPECT_NEAR(objets[0].coordonnees[0].first, 48.849, 1e-7);
  EXPECT_NEAR(objets[0].coordonnees[0].second, 2.3529, 1e-7);
  ASSERT_TRUE(objets[0].infos);
  EXPECT_EQ(objets[0].infos->attributs, (std::vector<std::string>{"a-traiter"}));
}

TEST(BouclePosteSimulee, TheBaseStandsNearTheStationAndItsPointFallsBackInsideTheGlobe) {
  BancSimule pres({{45.0, 5.0}});
  pres.demarrer();
  ASSERT_TRUE(pres.b.tour());
  const auto base = pres.poste().noeuds.at(kNoeudBaseSimulee);
  EXPECT_NEAR(base.position->first, 45.012, 1e-7);
  EXPECT_NEAR(base.position->second, 5.018, 1e-7);

  BancSimule bord({{-89.995, 179.99}});
  bord.demarrer();
  ASSERT_TRUE(bord.b.tour());
  const auto objets = objets_radio_actuels(bord.poste());
  ASSERT_EQ(objets.size(), 1U);
  EXPECT_EQ(objets[0].coordonnees[0], (std::pair<double, double>{0, 0}));
}

TEST(BouclePosteSimulee, ADirectTextToTheBaseIsReadAndAnsweredWithNumberOne) {
  BancSimule s;
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  const auto id = s.b.envoyer_suivi(kNoeudBaseSimulee, contenu::TexteDirect{4, "bonjour"});
  ASSERT_TRUE(s.b.tour());  // queued
  ASSERT_TRUE(s.b.tour());  // sent, delivered, read and answered
  EXPECT_EQ(s.b.message(id).etat, EtatMessage::Lu);
  const auto textes = s.recus("texte");
  ASSERT_EQ(textes.size(), 1U);
  EXPECT_EQ(textes[0].texte, "Bien reçu : « bonjour »");
  EXPECT_EQ(textes[0].numero, std::optional<std::uint16_t>(1));
  EXPECT_EQ(textes[0].de, kNoeudBaseSimulee);

  const auto second = s.b.envoyer_suivi(kNoeudBaseSimulee, contenu::TexteDirect{5, "encore"});
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  EXPECT_EQ(s.b.message(second).etat, EtatMessage::Lu);
  EXPECT_EQ(s.recus("texte").back().numero, std::optional<std::uint16_t>(2));
}

TEST(BouclePosteSimulee, EachKindGetsTheBasesFixedAnswer) {
  struct Cas {
    std::uint32_t vers;
    ContenuRadio envoi;
    std::string genre;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {kTousLesNoeuds, contenu::Statut{4, std::nullopt}, "texte", "Statut noté : Besoin d'eau"},
      {kTousLesNoeuds, contenu::Sos{7, {}}, "statut", "Restez sur place"},
      {kNoeudBaseSimulee, contenu::Texte{"ici"}, "texte", "Bien reçu : « ici »"},
      {kNoeudBaseSimulee, contenu::Question{9, "eau ?"}, "reponse",
       "Base simulée, sans assistant : votre question « eau ? » est bien arrivée."},
      {kTousLesNoeuds, contenu::TexteGroupe{3, "tous"}, "texte", "Bien reçu : « tous »"},
  };
  for (const Cas& c : cas) {
    BancSimule s;
    s.demarrer();
    ASSERT_TRUE(s.b.tour());
    s.b.envoyer(commande::Envoyer{std::nullopt, c.envoi, c.vers});
    ASSERT_TRUE(s.b.tour());
    ASSERT_TRUE(s.b.tour());
    const auto r = s.recus(c.genre);
    ASSERT_FALSE(r.empty()) << c.texte;
    EXPECT_EQ(r.back().texte, c.texte);
    if (c.genre == "reponse") {
      ASSERT_TRUE(r.back().reponse);
      EXPECT_TRUE(r.back().reponse->refus);
      EXPECT_EQ(r.back().question, std::optional<std::uint16_t>(9));
    }
  }
}

TEST(BouclePosteSimulee, AGroupTextIsAcknowledgedByTheBase) {
  BancSimule s;
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  const auto id = s.b.envoyer_suivi(kTousLesNoeuds, contenu::TexteGroupe{3, "tous"});
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  // The receipt names the sender's module node: the station's own.
  const MessageRadio m = s.b.message(id);
  EXPECT_EQ(m.etat, EtatMessage::Emis);
  EXPECT_EQ(m.recu_par, (std::vector<std::uint32_t>{kNoeudBaseSimulee}));
}

TEST(BouclePosteSimulee, ADirectSendToAnAbsentNodeIsNotDelivered) {
  BancSimule s;
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  const auto id = s.b.envoyer_suivi(0x0BADBEEF, contenu::TexteDirect{1, "personne"});
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  const MessageRadio m = s.b.message(id);
  EXPECT_EQ(m.etat, EtatMessage::NonRemis);
  EXPECT_EQ(m.erreur, std::optional<std::string>("destinataire hors de portée"));
}

TEST(BouclePosteSimulee, AppliedChannelIsReportedBackAndALicensedModuleRefusesIt) {
  BancSimule s;
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  const CanalMaillage canal{"Ruche", Octets(32, 9), 0, false};
  auto [rep, attente] = CanalReponse::creer();
  s.b.envoyer(commande::AppliquerCanal{rep, canal});
  ASSERT_TRUE(s.b.tour());
  auto r = attente.attendre(std::nullopt);
  ASSERT_EQ(r.issue, CanalReponse::Issue::Valeur);
  EXPECT_FALSE(*r.valeur);
  ASSERT_TRUE(s.b.tour());
  const Poste p = s.poste();
  ASSERT_TRUE(p.canal_module);
  EXPECT_EQ(p.canal_module->nom, "Ruche");
  EXPECT_TRUE(p.canal_applique_le_ms);

  s.sim.milieu.licencies->insert(s.noeud);
  auto [rep2, attente2] = CanalReponse::creer();
  s.b.envoyer(commande::AppliquerCanal{rep2, CanalMaillage{"Autre", Octets(32, 1), 0, false}});
  ASSERT_TRUE(s.b.tour());
  auto r2 = attente2.attendre(std::nullopt);
  ASSERT_EQ(r2.issue, CanalReponse::Issue::Valeur);
  ASSERT_TRUE(*r2.valeur);
  EXPECT_EQ((*r2.valeur)->texte(), kTexteModeLicencie);
}

TEST(BouclePosteSimulee, AWantedPrivateChannelIsTheModulesFromTheSecondPass) {
  BancSimule s;
  const CanalMaillage prive{"Foyer", Octets(32, 7), 0, false};
  s.b.contexte.canal_voulu = [&] { return std::optional<CanalMaillage>(prive); };
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.poste().canal_module);
  EXPECT_EQ(s.poste().canal_module->cle, Octets{0x01}) << "the fresh module's default channel";
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.poste().canal_module);
  EXPECT_EQ(s.poste().canal_module->nom, "Foyer");
  EXPECT_EQ(s.poste().canal_module->cle, prive.cle);
}

// The base speaks the language the household reads: its name, its point and
// its answers, and it says them again when the language changes under it.
TEST(BouclePosteSimulee, TheBaseSpeaksTheHouseholdsLanguageAndSaysItAgainWhenItChanges) {
  choisir_langue("en");
  BancSimule s;
  s.sim = preparer_simulation(false, parametres_preset(PresetModem::LongFast), std::nullopt, essai::kDepart,
                              {kLatitudeBaseSimulee, kLongitudeBaseSimulee}, true);
  s.noeud = s.sim.station.acces.noeud;
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  EXPECT_EQ(s.poste().noeuds.at(kNoeudBaseSimulee).indicatif, "Base (simulated)");
  EXPECT_EQ(objets_radio_actuels(s.poste()).at(0).nom, "Spring (simulated)");
  struct Cas {
    ContenuRadio envoi;
    std::string genre;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {contenu::Statut{4, std::nullopt}, "texte", "Status noted: Need water"},
      {contenu::Texte{"here"}, "texte", "Received: “here”"},
      {contenu::Question{9, "water?"}, "reponse", "Simulated base, no assistant: your question “water?” arrived safely."},
  };
  for (const Cas& c : cas) {
    s.b.envoyer(commande::Envoyer{std::nullopt, c.envoi, kTousLesNoeuds});
    ASSERT_TRUE(s.b.tour());
    ASSERT_TRUE(s.b.tour());
    EXPECT_EQ(s.recus(c.genre).back().texte, c.texte);
  }

  // The page turns French: the base announces itself again, and answers so.
  choisir_langue("fr");
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  EXPECT_EQ(s.poste().noeuds.at(kNoeudBaseSimulee).indicatif, "Base (simulée)");
  EXPECT_EQ(objets_radio_actuels(s.poste()).at(0).nom, "Source (simulée)") << "a newer version of the same point";
  EXPECT_EQ(objets_radio_actuels(s.poste()).size(), 1U);
  s.b.envoyer(commande::Envoyer{std::nullopt, contenu::Texte{"ici"}, kTousLesNoeuds});
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  EXPECT_EQ(s.recus("texte").back().texte, "Bien reçu : « ici »");
}

// Placed where the household is: its own place while the station knows no
// position, then beside the station once it has one, however far it was.
TEST(BouclePosteSimulee, TheBaseFollowsTheStationsPositionAndLeavesWithTheConnection) {
  BancSimule s;
  const std::pair<double, double> bozeman{45.677, -111.043};
  s.sim = preparer_simulation(true, parametres_preset(PresetModem::LongFast), std::nullopt, essai::kDepart,
                              position_base_simulee(bozeman));
  std::optional<std::pair<double, double>> ici;
  s.sim.position_station = [&] { return ici; };
  s.noeud = s.sim.station.acces.noeud;
  s.demarrer();
  ASSERT_TRUE(s.b.tour());
  auto base = s.poste().noeuds.at(kNoeudBaseSimulee).position;
  ASSERT_TRUE(base);
  EXPECT_NEAR(base->first, 45.689, 1e-6);
  EXPECT_NEAR(base->second, -111.025, 1e-6);

  // The station's first fix places it beside the station; a few hundred
  // metres of wander then do not move it, a new town does.
  ici = std::pair{45.678, -111.044};
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  EXPECT_NEAR(s.poste().noeuds.at(kNoeudBaseSimulee).position->first, 45.690, 1e-6);
  ici = std::pair{45.681, -111.046};
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  EXPECT_NEAR(s.poste().noeuds.at(kNoeudBaseSimulee).position->first, 45.690, 1e-6);
  ici = std::pair{46.872, -113.994};
  ASSERT_TRUE(s.b.tour());
  ASSERT_TRUE(s.b.tour());
  base = s.poste().noeuds.at(kNoeudBaseSimulee).position;
  EXPECT_NEAR(base->first, 46.884, 1e-6);
  EXPECT_NEAR(base->second, -113.976, 1e-6);
  const auto point = objets_radio_actuels(s.poste()).at(0).coordonnees[0];
  EXPECT_NEAR(point.first, 46.880, 1e-6);
  EXPECT_NEAR(point.second, -113.973, 1e-6);

  // Its connection over, nothing of it stays among the terminals or on the map.
  Poste p = s.poste();
  p.noeuds[0x1234] = Contact{0x1234, "Voisin"};
  oublier_base_simulee(p);
  EXPECT_FALSE(p.noeuds.contains(kNoeudBaseSimulee));
  EXPECT_TRUE(p.noeuds.contains(0x1234));
  EXPECT_TRUE(objets_radio_actuels(p).empty());
}

TEST(BouclePosteSimulee, TheStationsNumberIsOddAndNewAtEachConnection) {
  EXPECT_EQ(noeud_station_simule(0x1'0000'0000ULL), 1U);
  EXPECT_EQ(noeud_station_simule(0x1234'5678'9ABCULL), 0x5678'9ABDU);
  EXPECT_EQ(noeud_station_simule(0xFFFF'FFFEULL), 0xFFFF'FFFFU);
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
