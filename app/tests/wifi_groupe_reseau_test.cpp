// The radio group on a real local network: three stations, each with its
// UDP socket opened in a network namespace of the test's own on 48868 and
// presences broadcast to 255.255.255.255 inside them, their real session
// and receive step turned every 50 ms as station loops turn. Where
// namespaces cannot be made, each station binds a loopback address and
// sends to the others.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "espaces_reseau.hpp"
#include "poste_radio/wifi_groupe_rapprochement.hpp"
#include "poste_radio/wifi_groupe_reception.hpp"
#include "reseau_local.hpp"

namespace kavelo {
namespace {

using namespace kavelo::moteur::poste_radio;
using radio::AdresseSocket;
using test::EspacesReseau;

std::uint64_t heure_ms() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

struct StationReseau {
  std::uint32_t noeud;
  Poste poste;
  EtatWifiGroupe etat;
  std::vector<RetourWifi> retours;

  StationReseau(const EspacesReseau& espaces, int n) : noeud(static_cast<std::uint32_t>(100 + n)) {
    etat.wifi_local->store(true);
    etat.module_radio = false;
    etat.source_cle = [] { return std::optional<SecretVariable>(SecretVariable(std::vector<std::uint8_t>(32, 0x24))); };
    etat.ouvrir_socket = [&espaces, n](const AdresseSocket& a) -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
      Resultat<std::unique_ptr<plateforme::SocketUdp>> s = echec(Erreur("pas ouvert"));
      espaces.dans(n, [&] { s = plateforme::SocketUdp::ouvrir(a); });
      if (!s) return echec(s.error());
      return std::unique_ptr<radio::SocketDatagrammes>(std::move(*s));
    };
    if (!espaces.espaces()) {
      ReseauWifi r;
      r.adresse_locale = *radio::lire_adresse_socket(espaces.adresse(n) + ":48868");
      for (int k = 1; k <= espaces.terminaux(); ++k) {
        if (k != n) r.destinations.push_back(*radio::lire_adresse_socket(espaces.adresse(k) + ":48868"));
      }
      etat.reseau = r;
    }
  }
  void tour(std::uint64_t t) {
    ouvrir_session_wifi_groupe(etat, t, true, noeud, "Station " + std::to_string(noeud));
    retours.push_back(traiter_wifi_groupe(etat, poste, true, noeud, t));
  }
};

// Three stations; a fourth terminal of the network, when asked, is a device
// holding the group key that sends what the test makes.
struct Groupe {
  EspacesReseau espaces;
  std::vector<std::unique_ptr<StationReseau>> stations;
  explicit Groupe(int terminaux = 3) : espaces("kwg", terminaux) {
    for (int n = 1; n <= 3; ++n) stations.push_back(std::make_unique<StationReseau>(espaces, n));
  }
  // Turns every station every 50 ms until `fini` holds or `limite` passes.
  bool tourner_jusqu_a(std::chrono::milliseconds limite, const std::function<bool()>& fini) {
    const auto fin = std::chrono::steady_clock::now() + limite;
    while (std::chrono::steady_clock::now() < fin) {
      const std::uint64_t t = heure_ms();
      for (auto& s : stations) s->tour(t);
      if (fini()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool tous_inscrits() const {
    for (const auto& s : stations) {
      if (!s->etat.session) return false;
      for (const auto& autre : stations) {
        if (autre.get() != s.get() && !s->etat.session->pairs_inscrits.contains(autre->noeud)) return false;
      }
    }
    return true;
  }
};

TEST(WifiGroupeReseau, TroisPostesSInscriventSEnvoientEtSeRapprochent) {
  Groupe g;
  if (!g.espaces.espaces()) std::printf("[wifi groupe] espaces de noms indisponibles : adresses de bouclage\n");
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_TRUE(g.tourner_jusqu_a(std::chrono::seconds(5), [&] { return g.tous_inscrits(); }))
      << g.stations[0]->etat.erreur_ouverture.value_or(Refus{}).francais;
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
  EXPECT_TRUE(g.stations[0]->poste.noeuds.at(102).tembra);

  // A text sent with acknowledgement is acknowledged.
  StationReseau& a = *g.stations[0];
  MessageRadio m;
  m.id = 1;
  m.genre = "texte";
  m.texte = "au poste 102";
  m.vers = 102;
  m.etat = EtatMessage::Emis;
  a.poste.journal_messages.push_back(m);
  const radio::ContenuRadio texte = radio::contenu::TexteDirect{1, "au poste 102"};
  auto numero = envoyer_trame_wifi_groupe(*a.etat.session, 102, texte, true, heure_ms());
  ASSERT_TRUE(numero && *numero);
  a.etat.livraisons_en_attente[**numero] = LivraisonEnAttente{true, 1, 102, texte};
  ASSERT_TRUE(g.tourner_jusqu_a(std::chrono::seconds(3), [&] { return a.poste.journal_messages[0].etat == EtatMessage::Remis; }));

  // 200 objects and 300 group messages split between the stores come level on all three.
  const std::uint64_t t0 = heure_ms() - 600'000;
  for (std::uint64_t k = 0; k < 200; ++k) {
    radio::PointObjet p;
    p.nom = "Point " + std::to_string(k);
    StationReseau& s = *g.stations[k % 3];
    s.poste.table_objets.objets[k] = radio::ObjetRadio{k, 1, s.noeud, radio::CorpsObjet(p)};
  }
  for (std::uint64_t k = 0; k < 300; ++k) {
    MessageRadio g_m;
    StationReseau& s = *g.stations[k % 3];
    g_m.id = 10 + k;
    g_m.genre = "texte";
    g_m.texte = "message " + std::to_string(k);
    g_m.etat = EtatMessage::Emis;
    g_m.le_ms = t0 + k;
    s.poste.journal_messages.push_back(g_m);
  }
  const auto partages = [](const StationReseau& s) {
    return messages_partageables(s.poste.journal_messages, s.noeud).size();
  };
  ASSERT_TRUE(g.tourner_jusqu_a(std::chrono::seconds(30), [&] {
    for (const auto& s : g.stations) {
      if (s->poste.table_objets.objets.size() != 200 || partages(*s) != 300) return false;
    }
    return true;
  }));
  EXPECT_EQ(sommaire_poste_wifi(g.stations[0]->poste, 101), sommaire_poste_wifi(g.stations[1]->poste, 102));
  EXPECT_EQ(sommaire_poste_wifi(g.stations[1]->poste, 102), sommaire_poste_wifi(g.stations[2]->poste, 103));
}

TEST(WifiGroupeReseau, UneRafaleDeSelsNeDepassePas64SessionsEtLeGroupeReprend) {
  Groupe g(4);
  ASSERT_TRUE(g.tourner_jusqu_a(std::chrono::seconds(5), [&] { return g.tous_inscrits(); }));
  // 100 fresh salts in one burst, each a presence sealed under the group key.
  std::unique_ptr<plateforme::SocketUdp> hostile;
  g.espaces.dans(4, [&] {
    hostile = std::move(*plateforme::SocketUdp::ouvrir(*radio::lire_adresse_socket(g.espaces.adresse(4) + ":0")));
  });
  const SecretVariable cle(std::vector<std::uint8_t>(32, 0x24));
  const IdentifiantGroupe groupe = deriver_identifiant_groupe(cle.octets());
  radio::Octets presence = {9, 0, 0, 0};
  const radio::Octets p = radio::encoder_trame_wifi(radio::TrameWifiGroupe(radio::trame_wifi::Presence{"Rafale", 0, 0}));
  presence.insert(presence.end(), p.begin(), p.end());
  for (std::uint8_t n = 0; n < 100; ++n) {
    SelSession sel{};
    sel.fill(n);
    sel[15] = 0xA5;
    const auto d = sceller_datagramme_wifi(deriver_cle_session_wifi(cle.octets(), sel), {groupe, sel, 1}, presence);
    for (int k = 1; k <= 3; ++k) {
      ASSERT_TRUE(hostile->envoyer(*radio::lire_adresse_socket(g.espaces.adresse(k) + ":48868"), *d));
    }
  }
  g.tourner_jusqu_a(std::chrono::milliseconds(300), [] { return false; });
  for (const auto& s : g.stations) EXPECT_LE(s->etat.session->sessions_pairs.size(), kSessionsPairsMax);
  // The honest terminals are confirmed again, and a text between them is acknowledged.
  ASSERT_TRUE(g.tourner_jusqu_a(std::chrono::seconds(10), [&] {
    for (const auto& s : g.stations) {
      for (const auto& autre : g.stations) {
        if (autre.get() == s.get()) continue;
        const auto it = s->etat.session->pairs_inscrits.find(autre->noeud);
        if (it == s->etat.session->pairs_inscrits.end()) return false;
        const auto pair = s->etat.session->sessions_pairs.find(it->second.sel);
        if (pair == s->etat.session->sessions_pairs.end() || !pair->second.confirme) return false;
      }
    }
    return true;
  }));
  StationReseau& a = *g.stations[0];
  const radio::ContenuRadio texte = radio::contenu::TexteDirect{2, "après la rafale"};
  auto numero = envoyer_trame_wifi_groupe(*a.etat.session, 103, texte, true, heure_ms());
  ASSERT_TRUE(numero && *numero);
  a.etat.livraisons_en_attente[**numero] = LivraisonEnAttente{false, 0, 103, texte};
  EXPECT_TRUE(g.tourner_jusqu_a(std::chrono::seconds(3), [&] { return !a.etat.livraisons_en_attente.contains(**numero); }));
}

}  // namespace
}  // namespace kavelo
