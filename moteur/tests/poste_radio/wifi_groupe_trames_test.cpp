// The frames of the radio group's Wi-Fi on one open session, with a socket
// that keeps what is sent: admission by challenge, registration, payloads
// and their acknowledgements, and reassembly.
#include "poste_radio/wifi_groupe_trames.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::poste_radio {
namespace {

namespace tw = radio::trame_wifi;
using radio::AdresseSocket;
using radio::TrameWifiGroupe;

class SocketTrames : public radio::SocketDatagrammes {
 public:
  std::vector<std::pair<AdresseSocket, radio::Octets>> envoyes;
  Resultat<void> envoyer(const AdresseSocket& vers, radio::VueOctets octets) override {
    envoyes.emplace_back(vers, radio::Octets(octets.begin(), octets.end()));
    return {};
  }
  Resultat<std::vector<radio::DatagrammeRecu>> recevoir() override { return std::vector<radio::DatagrammeRecu>{}; }
  AdresseSocket adresse_locale() const override { return {}; }
};

SelSession sel_n(std::uint8_t n) {
  SelSession s{};
  s.fill(n);
  return s;
}

const AdresseSocket kPair = *radio::lire_adresse_socket("10.77.0.2:48868");
constexpr std::uint64_t kT = 1'800'000'000'000;
// The fingerprint of an empty store: FNV-1a's offset basis.
constexpr std::uint64_t kVide = 0xcbf29ce484222325;

// Station 1 "Alpha" with one peer salt (node 7) known but not confirmed.
struct Banc {
  Poste poste;
  SessionWifiGroupe s;
  SocketTrames* socket = nullptr;
  ContexteTrames contexte;
  std::uint8_t tirage = 0x40;

  Banc() {
    auto sock = std::make_unique<SocketTrames>();
    socket = sock.get();
    s.socket = std::move(sock);
    s.cle_groupe = SecretVariable(std::vector<std::uint8_t>(16, 3));
    s.sel = sel_n(1);
    s.cle_session = deriver_cle_session_wifi(s.cle_groupe.octets(), s.sel);
    s.identifiant_groupe = deriver_identifiant_groupe(s.cle_groupe.octets());
    s.noeud = 1;
    s.nom = "Alpha";
    contexte.poste = &poste;
    contexte.alea = [this](std::span<std::uint8_t> o) -> Resultat<void> {
      for (auto& b : o) b = tirage;
      ++tirage;
      return {};
    };
    SessionPair p;
    p.adresse = kPair;
    s.sessions_pairs[sel_n(2)] = p;
  }
  void recevoir(TrameWifiGroupe trame, std::uint64_t t = kT, std::uint32_t noeud = 7, std::uint64_t compteur = 5,
                SelSession sel = sel_n(2)) {
    traiter_trame_wifi(s, sel, noeud, kPair, compteur, std::move(trame), t, contexte);
  }
  // The frames sent since the last call, opened and decoded.
  std::vector<TrameWifiGroupe> envoyees() {
    std::vector<TrameWifiGroupe> trames;
    for (const auto& [vers, d] : socket->envoyes) {
      const auto clair = ouvrir_datagramme_wifi(s.cle_session, d);
      EXPECT_TRUE(clair);
      if (clair) trames.push_back(radio::decoder_trame_wifi(clair->octets().subspan(4)).value());
    }
    socket->envoyes.clear();
    return trames;
  }
  SessionPair& pair() { return s.sessions_pairs.at(sel_n(2)); }
};

TrameWifiGroupe annonce(std::string nom = "Bravo") {
  return TrameWifiGroupe(tw::Presence{std::move(nom), 5, 6});
}

TEST(WifiGroupeTrames, UnSelInconnuEstDefieAvantToutPuisConfirmeParSonEcho) {
  Banc b;
  b.recevoir(annonce());
  auto envoyees = b.envoyees();
  ASSERT_EQ(envoyees.size(), 1u);
  const auto* defi = std::get_if<tw::Defi>(&envoyees[0]);
  ASSERT_NE(defi, nullptr);
  EXPECT_EQ(defi->octets, radio::Octets(16, 0x40));
  EXPECT_TRUE(b.s.pairs_inscrits.empty());
  // Within a second nothing more; after it, the same bytes again.
  b.recevoir(annonce(), kT + 999);
  EXPECT_TRUE(b.envoyees().empty());
  b.recevoir(annonce(), kT + 1000);
  envoyees = b.envoyees();
  ASSERT_EQ(envoyees.size(), 1u);
  EXPECT_EQ(std::get<tw::Defi>(envoyees[0]).octets, radio::Octets(16, 0x40));
  // A wrong echo is ignored; the right one confirms, sets the floor and answers a presence.
  b.recevoir(TrameWifiGroupe(tw::ReponseDefi{radio::Octets(16, 0x41)}), kT + 1100);
  EXPECT_FALSE(b.pair().confirme);
  b.recevoir(TrameWifiGroupe(tw::ReponseDefi{radio::Octets(16, 0x40)}), kT + 1200, 7, 9);
  EXPECT_TRUE(b.pair().confirme);
  EXPECT_FALSE(b.pair().defi_en_cours);
  EXPECT_EQ(b.pair().fenetre.plancher, 9u);
  envoyees = b.envoyees();
  ASSERT_EQ(envoyees.size(), 1u);
  EXPECT_EQ(envoyees[0], TrameWifiGroupe(tw::Presence{"Alpha", kVide, kVide}));
  // A challenge is answered whatever the sender's state.
  b.recevoir(TrameWifiGroupe(tw::Defi{radio::Octets(16, 9)}), kT + 1300);
  envoyees = b.envoyees();
  ASSERT_EQ(envoyees.size(), 1u);
  EXPECT_EQ(envoyees[0], TrameWifiGroupe(tw::ReponseDefi{radio::Octets(16, 9)}));
}

TEST(WifiGroupeTrames, LaPresenceInscritEtRafraichit) {
  Banc b;
  b.pair().confirme = true;
  b.recevoir(annonce(std::string(50, 'n')));
  ASSERT_EQ(b.s.evenements.size(), 1u);
  EXPECT_EQ(std::get<evenement_wifi::Inscrit>(b.s.evenements[0]).noeud, 7u);
  // Our presence, then both inventories: the peer's fingerprints are not ours.
  EXPECT_EQ(b.envoyees(), (std::vector<TrameWifiGroupe>{
                              TrameWifiGroupe(tw::Presence{"Alpha", kVide, kVide}),
                              TrameWifiGroupe(tw::SommaireObjets{0, ~std::uint64_t{0}, {}}),
                              TrameWifiGroupe(tw::SommaireMessages{0, ~std::uint64_t{0}, {}}),
                          }));
  // Within 10 s the same fingerprints bring no inventory again.
  b.recevoir(annonce(), kT + 9999);
  EXPECT_TRUE(b.envoyees().empty());
  const PairInscrit& p = b.s.pairs_inscrits.at(7);
  EXPECT_EQ(p.objets, 5u);
  EXPECT_EQ(p.messages, 6u);
  EXPECT_EQ(p.adresse, kPair);
  // The same salt within 16 s only updates; after 16 s, or from a new salt, it is registered again.
  b.recevoir(annonce(), kT + 15999);
  EXPECT_EQ(b.s.evenements.size(), 1u);
  EXPECT_EQ(b.s.pairs_inscrits.at(7).inscrit_le_ms, kT + 15999);
  b.recevoir(annonce(), kT + 15999 + 16000);
  EXPECT_EQ(b.s.evenements.size(), 2u);
  b.s.sessions_pairs[sel_n(3)] = b.pair();
  b.recevoir(annonce(), kT + 32000, 7, 5, sel_n(3));
  EXPECT_EQ(b.s.evenements.size(), 3u);
  // A full table registers no newcomer, and answers nothing.
  for (std::uint32_t n = 1000; b.s.pairs_inscrits.size() < kPairsInscritsMax; ++n) b.s.pairs_inscrits[n].noeud = n;
  b.envoyees();
  const std::size_t evenements = b.s.evenements.size();
  b.recevoir(annonce(), kT + 32000, 8, 5, sel_n(3));
  EXPECT_FALSE(b.s.pairs_inscrits.contains(8));
  EXPECT_EQ(b.s.evenements.size(), evenements);
  EXPECT_TRUE(b.envoyees().empty());
  // Our own node number is never registered.
  b.recevoir(annonce(), kT + 32001, 1);
  EXPECT_FALSE(b.s.pairs_inscrits.contains(1));
  // Nothing but a challenge from a salt not yet confirmed.
  b.s.sessions_pairs.at(sel_n(3)).confirme = false;
  b.envoyees();
  b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{3, 1, radio::encoder_contenu_radio(radio::ContenuRadio{})}), kT + 40000, 7, 6,
             sel_n(3));
  const auto envoyees = b.envoyees();
  ASSERT_EQ(envoyees.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<tw::Defi>(envoyees[0]));
  EXPECT_EQ(b.s.evenements.size(), 3u);
}

TEST(WifiGroupeTrames, EnvoisEtAccuses) {
  Banc b;
  b.pair().confirme = true;
  const radio::Octets contenu = radio::encoder_contenu_radio(radio::ContenuRadio{});
  b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{7, 1, contenu}));
  b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{7, 1, contenu}));
  b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{0, kTousLesNoeuds, contenu}));
  b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{8, 1, radio::Octets{0xEE}}));  // acknowledged, then dropped
  const auto envoyees = b.envoyees();
  EXPECT_EQ(envoyees, (std::vector<TrameWifiGroupe>{TrameWifiGroupe(tw::AccuseWifi{7}), TrameWifiGroupe(tw::AccuseWifi{7}),
                                                    TrameWifiGroupe(tw::AccuseWifi{8})}));
  ASSERT_EQ(b.s.evenements.size(), 2u);
  EXPECT_EQ(std::get<evenement_wifi::Recu>(b.s.evenements[0]).vers, 1u);
  EXPECT_EQ(std::get<evenement_wifi::Recu>(b.s.evenements[1]).vers, kTousLesNoeuds);
  // The last 256 numbers are remembered.
  for (std::uint32_t n = 100; n < 100 + 256; ++n) b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{n, 1, contenu}));
  b.s.evenements.clear();
  b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{7, 1, contenu}));
  b.recevoir(TrameWifiGroupe(tw::EnvoiWifi{355, 1, contenu}));
  EXPECT_EQ(b.s.evenements.size(), 1u);

  // An acknowledgement counts only from the node it was sent to.
  b.s.evenements.clear();
  b.s.envois_en_attente[12] = EnvoiEnAttente{TrameWifiGroupe(tw::AccuseWifi{0}), kT, 9, 1};
  b.recevoir(TrameWifiGroupe(tw::AccuseWifi{12}));
  EXPECT_TRUE(b.s.envois_en_attente.contains(12));
  b.recevoir(TrameWifiGroupe(tw::AccuseWifi{12}), kT, 9);
  EXPECT_FALSE(b.s.envois_en_attente.contains(12));
  ASSERT_EQ(b.s.evenements.size(), 1u);
  EXPECT_EQ(std::get<evenement_wifi::Remis>(b.s.evenements[0]).numero, 12u);
}

TEST(WifiGroupeTrames, Reassemblage) {
  const radio::Octets contenu = radio::encoder_contenu_radio(radio::ContenuRadio{});
  const radio::Octets entiere = radio::encoder_trame_wifi(TrameWifiGroupe(tw::EnvoiWifi{0, 1, contenu}));
  const auto part = [&](std::uint16_t serie, std::uint16_t index, std::uint16_t total) {
    const std::size_t morceau = (entiere.size() + total - 1) / total;
    const std::size_t debut = std::min(entiere.size(), index * morceau);
    const std::size_t fin = std::min(entiere.size(), debut + morceau);
    return TrameWifiGroupe(tw::Morceau{serie, index, total, radio::Octets(entiere.begin() + debut, entiere.begin() + fin)});
  };
  struct Cas {
    const char* quoi;
    std::vector<TrameWifiGroupe> parts;
    std::size_t recus;
  };
  const std::vector<Cas> cas = {
      {"in order", {part(1, 0, 2), part(1, 1, 2)}, 1},
      {"in reverse, one sent twice", {part(1, 1, 2), part(1, 1, 2), part(1, 0, 2)}, 1},
      {"index not below total", {part(1, 0, 3), part(1, 1, 3), TrameWifiGroupe(tw::Morceau{1, 3, 3, {}})}, 0},
      {"total above 64", {TrameWifiGroupe(tw::Morceau{1, 0, 65, entiere})}, 0},
      {"total changed drops the series", {part(1, 0, 2), part(1, 1, 3), part(1, 1, 2)}, 0},
      {"a part inside parts",
       {TrameWifiGroupe(tw::Morceau{2, 0, 1, radio::encoder_trame_wifi(part(1, 0, 1))})}, 0},
  };
  for (const Cas& c : cas) {
    Banc b;
    b.pair().confirme = true;
    for (const auto& p : c.parts) b.recevoir(p);
    EXPECT_EQ(b.s.evenements.size(), c.recus) << c.quoi;
  }
  // A ninth open series drops the oldest one.
  Banc b;
  b.pair().confirme = true;
  for (std::uint16_t serie = 1; serie <= 9; ++serie) b.recevoir(part(serie, 0, 2), kT + serie);
  EXPECT_EQ(b.pair().morceaux.size(), 8u);
  EXPECT_FALSE(b.pair().morceaux.contains(1));
  b.recevoir(part(1, 1, 2), kT + 10);
  b.recevoir(part(9, 1, 2), kT + 11);
  EXPECT_EQ(b.s.evenements.size(), 1u);
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
