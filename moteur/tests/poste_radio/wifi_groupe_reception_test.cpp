// The radio group's receive step between stations on a small network kept
// in memory, turned every 50 ms on a held clock as station loops turn.
#include "poste_radio/wifi_groupe_reception.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/wifi_groupe_rapprochement.hpp"
#include "poste_radio/wifi_groupe_trames.hpp"
#include "reseau_memoire.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace tw = radio::trame_wifi;
using radio::AdresseSocket;

using essai::ReseauMemoire;
using essai::SocketMemoire;

SecretVariable cle_groupe(std::uint8_t graine = 5) {
  return SecretVariable(std::vector<std::uint8_t>(32, graine));
}

struct Station {
  std::uint32_t noeud;
  std::string nom;
  Poste poste;
  EtatWifiGroupe etat;
  SocketMemoire* socket = nullptr;
  std::shared_ptr<SecretVariable> cle = std::make_shared<SecretVariable>(cle_groupe());

  Station(ReseauMemoire& reseau, std::uint32_t n, std::string nm, const kavelo::test::DossierTemporaire& dossier)
      : noeud(n), nom(std::move(nm)) {
    etat.wifi_local->store(true);
    etat.dossier_radio = dossier.chemin();
    etat.source_cle = [c = cle] { return std::optional<SecretVariable>(*c); };
    const AdresseSocket adresse{radio::AdresseIp::v4(10, 77, 0, static_cast<std::uint8_t>(n)), kPortWifiGroupe};
    etat.ouvrir_socket = [this, &reseau, adresse](const AdresseSocket&) -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
      auto s = std::make_unique<SocketMemoire>(reseau, adresse);
      socket = s.get();
      reseau.sockets.push_back(socket);
      return std::unique_ptr<radio::SocketDatagrammes>(std::move(s));
    };
  }
  RetourWifi tour(std::uint64_t t) {
    ouvrir_session_wifi_groupe(etat, t, true, noeud, nom);
    return traiter_wifi_groupe(etat, poste, true, noeud, t);
  }
};

constexpr std::uint64_t kDebut = 1'800'000'000'000;

// Stations on one network, turned together; what each step returned is kept.
struct Banc {
  kavelo::test::DossierTemporaire dossier;
  ReseauMemoire reseau;
  std::vector<std::unique_ptr<Station>> stations;
  std::vector<std::vector<RetourWifi>> retours;
  std::uint64_t t = kDebut;

  Station& ajouter(std::uint32_t noeud, std::string nom) {
    stations.push_back(std::make_unique<Station>(reseau, noeud, std::move(nom), dossier));
    retours.emplace_back();
    return *stations.back();
  }
  void tourner(std::uint64_t duree_ms) {
    for (const std::uint64_t fin = t + duree_ms; t < fin; t += 50) {
      for (std::size_t i = 0; i < stations.size(); ++i) retours[i].push_back(stations[i]->tour(t));
    }
  }
};

radio::ObjetRadio point(std::uint64_t cle, std::uint32_t auteur) {
  radio::PointObjet p;
  p.nom = "Point " + std::to_string(cle);
  return {cle, 1, auteur, radio::CorpsObjet(std::move(p))};
}

MessageRadio texte_a_tous(std::uint64_t id, std::string texte, std::uint64_t le_ms) {
  MessageRadio m;
  m.id = id;
  m.genre = "texte";
  m.texte = std::move(texte);
  m.etat = EtatMessage::Emis;
  m.le_ms = le_ms;
  return m;
}

TEST(WifiGroupeReception, DeuxPostesSAdmettentSInscriventEtSeRapprochent) {
  Banc b;
  Station& a = b.ajouter(1, "Alpha");
  Station& c = b.ajouter(2, "Bravo");
  for (std::uint64_t k = 1; k <= 60; ++k) a.poste.table_objets.objets[k] = point(k, 1);
  for (std::uint64_t k = 100; k < 110; ++k) c.poste.table_objets.objets[k] = point(k, 2);
  a.poste.journal_messages.push_back(texte_a_tous(1, "depuis Alpha", kDebut - 5000));
  c.poste.journal_messages.push_back(texte_a_tous(1, "depuis Bravo", kDebut - 4000));
  b.tourner(1000);
  // Within a second each challenged, confirmed and registered the other.
  ASSERT_TRUE(a.etat.session->pairs_inscrits.contains(2));
  ASSERT_TRUE(c.etat.session->pairs_inscrits.contains(1));
  EXPECT_EQ(a.poste.noeuds.at(2).indicatif, "Bravo");
  EXPECT_TRUE(a.poste.noeuds.at(2).tembra);
  b.tourner(5000);
  EXPECT_EQ(a.poste.table_objets.objets.size(), 70u);
  EXPECT_EQ(c.poste.table_objets.objets.size(), 70u);
  EXPECT_EQ(sommaire_poste_wifi(a.poste, 1), sommaire_poste_wifi(c.poste, 2));
  ASSERT_EQ(c.poste.journal_messages.size(), 2u);
  // The journal stays ordered by time, the received one with its author.
  EXPECT_EQ(c.poste.journal_messages[0].texte, "depuis Alpha");
  EXPECT_EQ(c.poste.journal_messages[0].de, 1u);
  EXPECT_EQ(c.poste.journal_messages[0].etat, EtatMessage::Recu);
  EXPECT_EQ(c.poste.suivi_objets.at(5).de, 1u);
  // Level now: more steps bring nothing twice.
  b.tourner(6000);
  EXPECT_EQ(c.poste.journal_messages.size(), 2u);
  EXPECT_EQ(a.poste.journal_messages.size(), 2u);
}

TEST(WifiGroupeReception, UnEnvoiAccuseEstRemisOuAbandonne) {
  for (const bool module : {false, true}) {
    Banc b;
    Station& a = b.ajouter(1, "Alpha");
    Station& c = b.ajouter(2, "Bravo");
    a.etat.module_radio = module;
    b.tourner(1000);
    // Delivered: the message turns "remis", the payload reaches the other station.
    a.poste.journal_messages.push_back(texte_a_tous(7, "bonjour", b.t));
    a.poste.journal_messages.back().vers = 2;
    const radio::ContenuRadio bonjour = radio::contenu::TexteDirect{3, "bonjour"};
    auto numero = envoyer_trame_wifi_groupe(*a.etat.session, 2, bonjour, true, b.t);
    ASSERT_TRUE(numero && *numero);
    a.etat.livraisons_en_attente[**numero] = LivraisonEnAttente{true, 7, 2, bonjour};
    b.tourner(200);
    EXPECT_EQ(a.poste.journal_messages.back().etat, EtatMessage::Remis);
    std::size_t recus = 0;
    for (const auto& r : b.retours[1]) {
      for (const auto& x : r.recus) recus += x.contenu == bonjour ? 1 : 0;
    }
    EXPECT_EQ(recus, 1u);
    // Never answered: sent 4 times in all, then given up.
    c.socket->muet = true;
    const std::size_t avant = c.socket->file.size();
    a.poste.journal_messages.push_back(texte_a_tous(8, "perdu", b.t));
    auto second = envoyer_trame_wifi_groupe(*a.etat.session, 2, bonjour, true, b.t);
    ASSERT_TRUE(second && *second);
    a.etat.livraisons_en_attente[**second] = LivraisonEnAttente{true, 8, 2, bonjour};
    b.retours[0].clear();
    b.tourner(3000);
    EXPECT_EQ(c.socket->file.size(), avant);
    std::vector<LivraisonEnAttente> par_radio;
    for (auto& r : b.retours[0]) par_radio.insert(par_radio.end(), r.par_radio.begin(), r.par_radio.end());
    if (module) {
      ASSERT_EQ(par_radio.size(), 1u);
      EXPECT_EQ(par_radio[0].message, 8u);
      EXPECT_EQ(a.poste.journal_messages.back().etat, EtatMessage::Emis);
    } else {
      EXPECT_TRUE(par_radio.empty());
      EXPECT_EQ(a.poste.journal_messages.back().etat, EtatMessage::NonRemis);
      EXPECT_EQ(a.poste.journal_messages.back().erreur, std::string(kTexteSansReponseWifi));
    }
    EXPECT_TRUE(a.etat.livraisons_en_attente.empty());
  }
}

TEST(WifiGroupeReception, DatagrammesRefusesSansTrace) {
  Banc b;
  Station& a = b.ajouter(1, "Alpha");
  b.tourner(50);
  SessionWifiGroupe& s = *a.etat.session;
  const SelSession autre_sel = [] {
    SelSession x{};
    x.fill(0x77);
    return x;
  }();
  const Cle32 cle = deriver_cle_session_wifi(cle_groupe().octets(), autre_sel);
  const auto scelle = [&](const IdentifiantGroupe& groupe, const SelSession& sel, std::uint64_t compteur,
                          radio::Octets clair) {
    return *sceller_datagramme_wifi(cle, {groupe, sel, compteur}, clair);
  };
  radio::Octets presence = {9, 0, 0, 0};
  const radio::Octets p = radio::encoder_trame_wifi(radio::TrameWifiGroupe(tw::Presence{"X", 0, 0}));
  presence.insert(presence.end(), p.begin(), p.end());
  radio::Octets mauvaise_magie = scelle(s.identifiant_groupe, autre_sel, 1, presence);
  mauvaise_magie[3] = 2;
  radio::Octets altere = scelle(s.identifiant_groupe, autre_sel, 1, presence);
  altere.back() ^= 1;
  const AdresseSocket voisin = *radio::lire_adresse_socket("10.77.0.9:48868");
  struct Cas {
    const char* quoi;
    AdresseSocket de;
    radio::Octets octets;
  };
  radio::Octets court = scelle(s.identifiant_groupe, autre_sel, 1, presence);
  court.resize(51);
  IdentifiantGroupe autre_groupe = s.identifiant_groupe;
  autre_groupe[0] ^= 1;
  const std::vector<Cas> cas = {
      {"51 bytes", voisin, court},
      {"magic KVW 2", voisin, mauvaise_magie},
      {"from 8.8.8.8", *radio::lire_adresse_socket("8.8.8.8:48868"), scelle(s.identifiant_groupe, autre_sel, 1, presence)},
      {"another group", voisin, scelle(autre_groupe, autre_sel, 1, presence)},
      {"our own salt", voisin, scelle(s.identifiant_groupe, s.sel, 1, presence)},
      {"a tag that fails", voisin, altere},
      {"52 bytes that open", voisin, scelle(s.identifiant_groupe, autre_sel, 1, {})},
      {"55 bytes", voisin, scelle(s.identifiant_groupe, autre_sel, 1, {9, 0, 0})},
  };
  for (const Cas& c : cas) {
    a.socket->file.push_back({c.de, c.octets});
    b.tourner(50);
    EXPECT_TRUE(s.sessions_pairs.empty()) << c.quoi;
  }
  // The next valid datagram of that salt creates its entry and is challenged.
  a.socket->file.push_back({voisin, scelle(s.identifiant_groupe, autre_sel, 2, presence)});
  b.tourner(50);
  ASSERT_TRUE(s.sessions_pairs.contains(autre_sel));
  EXPECT_FALSE(s.sessions_pairs.at(autre_sel).confirme);
  EXPECT_TRUE(s.sessions_pairs.at(autre_sel).defi_en_cours);
  // A replay of it moves nothing.
  a.socket->file.push_back({voisin, scelle(s.identifiant_groupe, autre_sel, 2, presence)});
  const auto fenetre = s.sessions_pairs.at(autre_sel).fenetre.vus;
  b.tourner(50);
  EXPECT_EQ(s.sessions_pairs.at(autre_sel).fenetre.vus, fenetre);
  // With 64 salts held, a 65th replaces the one heard longest ago.
  for (std::uint8_t n = 0; n < 64; ++n) {
    SelSession sel{};
    sel.fill(static_cast<std::uint8_t>(n + 1));
    const Cle32 k = deriver_cle_session_wifi(cle_groupe().octets(), sel);
    a.socket->file.push_back({voisin, *sceller_datagramme_wifi(k, {s.identifiant_groupe, sel, 1}, presence)});
    b.tourner(50);
  }
  EXPECT_EQ(s.sessions_pairs.size(), 64u);
  EXPECT_FALSE(s.sessions_pairs.contains(autre_sel));
}

TEST(WifiGroupeReception, HistoriqueApresLEffacementEtPositions) {
  Banc b;
  Station& a = b.ajouter(1, "Alpha");
  b.tourner(50);
  ASSERT_TRUE(ecrire_fichier_personnel(b.dossier / "effacement.json", R"({"le_ms": 1000})"));
  EXPECT_EQ(lire_effacement_radio(b.dossier.chemin()), 1000u);
  SessionWifiGroupe& s = *a.etat.session;
  const radio::ContenuRadio texte = radio::contenu::Texte{"vu"};
  s.evenements.emplace_back(evenement_wifi::HistoriqueRecu{
      {{9, 1000, texte}, {9, 1001, texte}, {9, 1002, texte}, {9, b.t + 60001, radio::contenu::Texte{"futur"}},
       {0, 1003, radio::contenu::Texte{"sans auteur"}}},
      9});
  // Positions: a node named "!…" takes the name, one named otherwise keeps it; older positions change nothing.
  inserer_table_noeuds(a.poste, 12).indicatif = "Alpha";
  Contact& ancien = inserer_table_noeuds(a.poste, 13);
  ancien.position = std::pair<double, double>{1.0, 2.0};
  ancien.position_le_ms = 500;
  s.evenements.emplace_back(evenement_wifi::PositionsRecues{
      {{11, "  Nouveau  ", 488566000, 23522000, 900}, {12, "Autre", 10, 10, 900}, {13, "Z", 30, 30, 400}}, 9});
  s.evenements.emplace_back(evenement_wifi::Inscrit{14, std::string(50, 'n')});
  const RetourWifi r = traiter_wifi_groupe(a.etat, a.poste, true, 1, b.t);
  EXPECT_TRUE(r.modifie);
  ASSERT_EQ(a.poste.journal_messages.size(), 1u);  // 1001 once; 1000, the copy, the future and author 0 left
  EXPECT_EQ(a.poste.journal_messages[0].le_ms, 1001u);
  EXPECT_EQ(a.poste.noeuds.at(11).indicatif, "Nouveau");
  EXPECT_DOUBLE_EQ(a.poste.noeuds.at(11).position->first, 48.8566);
  EXPECT_EQ(a.poste.noeuds.at(12).indicatif, "Alpha");
  EXPECT_EQ(a.poste.noeuds.at(13).position_le_ms, 500u);
  EXPECT_EQ(a.poste.noeuds.at(14).indicatif, std::string(40, 'n'));
  EXPECT_TRUE(a.poste.noeuds.at(9).tembra);
  // The file's other forms; anything else counts as no wipe.
  const std::vector<std::pair<std::string, std::uint64_t>> formes = {
      {"[2000]", 2000}, {R"({"autre":1,"le_ms":3})", 3}, {R"({"le_ms":1,"le_ms":2})", 0}, {"{}", 0}, {"[1,2]", 0},
      {"pas du json", 0}};
  for (const auto& [texte_fichier, attendu] : formes) {
    ASSERT_TRUE(ecrire_fichier_personnel(b.dossier / "effacement.json", texte_fichier));
    EXPECT_EQ(lire_effacement_radio(b.dossier.chemin()), attendu) << texte_fichier;
  }
}

TEST(WifiGroupeReception, TerminauxSilencieuxEtAnnonces) {
  Banc b;
  Station& a = b.ajouter(1, "Alpha");
  Station& c = b.ajouter(2, "Bravo");
  b.tourner(1000);
  ASSERT_TRUE(a.etat.session->pairs_inscrits.contains(2));
  c.socket->muet = true;
  const std::uint64_t dernier = a.etat.session->pairs_inscrits.at(2).inscrit_le_ms;
  a.tour(dernier + 63999);
  EXPECT_TRUE(a.etat.session->pairs_inscrits.contains(2));
  a.tour(dernier + 64000);
  EXPECT_FALSE(a.etat.session->pairs_inscrits.contains(2));
  // With the early flag the next presence goes 1000 ms after the last one.
  SessionWifiGroupe& s = *a.etat.session;
  const std::uint64_t t = *s.derniere_annonce_ms;
  s.annonce_anticipee = true;
  a.tour(t + 999);
  EXPECT_EQ(*s.derniere_annonce_ms, t);
  a.tour(t + 1000);
  EXPECT_EQ(*s.derniere_annonce_ms, t + 1000);
  EXPECT_FALSE(s.annonce_anticipee);
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
