// The radio group's Wi-Fi session on a held clock, with a socket that keeps
// what is sent: opening, refreshing and closing, and the send path.
#include "poste_radio/wifi_groupe_session.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavelo::moteur::poste_radio {
namespace {

using radio::AdresseSocket;

struct EnvoiNote {
  AdresseSocket vers;
  radio::Octets octets;
};

class SocketNoteWifi : public radio::SocketDatagrammes {
 public:
  explicit SocketNoteWifi(std::shared_ptr<std::vector<EnvoiNote>> journal) : journal_(std::move(journal)) {}
  Resultat<void> envoyer(const AdresseSocket& vers, radio::VueOctets octets) override {
    journal_->push_back({vers, radio::Octets(octets.begin(), octets.end())});
    return {};
  }
  Resultat<std::vector<radio::DatagrammeRecu>> recevoir() override { return std::vector<radio::DatagrammeRecu>{}; }
  AdresseSocket adresse_locale() const override { return {}; }

 private:
  std::shared_ptr<std::vector<EnvoiNote>> journal_;
};

SecretVariable cle_wifi(std::size_t n, std::uint8_t graine = 1) {
  std::vector<std::uint8_t> o(n);
  for (std::size_t i = 0; i < n; ++i) o[i] = static_cast<std::uint8_t>(graine + i);
  return SecretVariable(o);
}

AdresseSocket adresse_wifi(const char* texte) {
  return *radio::lire_adresse_socket(texte);
}

// A station's state whose key source, socket and clock the test holds.
struct Poste {
  std::shared_ptr<std::optional<SecretVariable>> cle = std::make_shared<std::optional<SecretVariable>>(cle_wifi(16));
  std::shared_ptr<std::vector<EnvoiNote>> envoyes = std::make_shared<std::vector<EnvoiNote>>();
  std::shared_ptr<int> ouvertures = std::make_shared<int>(0);
  std::shared_ptr<bool> port_pris = std::make_shared<bool>(false);
  EtatWifiGroupe etat;

  Poste() {
    etat.wifi_local->store(true);
    etat.source_cle = [c = cle] { return *c; };
    etat.ouvrir_socket = [e = envoyes, n = ouvertures, pris = port_pris](const AdresseSocket& a)
        -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
      ++*n;
      if (*pris) {
        return echec(Erreur("Port UDP " + std::to_string(a.port) +
                            " déjà pris : une autre copie de Kavelo tourne-t-elle ?"));
      }
      return std::unique_ptr<radio::SocketDatagrammes>(std::make_unique<SocketNoteWifi>(e));
    };
    etat.reseau = ReseauWifi{adresse_wifi("127.0.0.2:48868"), {adresse_wifi("127.0.0.3:48868")}};
  }
  std::vector<LivraisonEnAttente> tour(std::uint64_t t, bool active = true) {
    return ouvrir_session_wifi_groupe(etat, t, active, 42, "Alpha");
  }
  SessionWifiGroupe& session() { return *etat.session; }
  void inscrire(std::uint32_t noeud, std::uint64_t le_ms, const char* adresse) {
    PairInscrit p;
    p.noeud = noeud;
    p.inscrit_le_ms = le_ms;
    p.adresse = adresse_wifi(adresse);
    session().pairs_inscrits[noeud] = p;
  }
};

constexpr std::uint64_t kT0 = 1'800'000'000'000;

TEST(WifiGroupeSession, LaCleOuvreFermeEtRouvreLaSession) {
  Poste p;
  *p.cle = cle_wifi(15);
  p.tour(kT0);
  EXPECT_FALSE(p.etat.session);
  EXPECT_EQ(p.etat.erreur_ouverture, refus_cle_groupe_courte());
  // Sixteen bytes open at the next read of the key, without the 30 s wait.
  *p.cle = cle_wifi(16);
  p.tour(kT0 + 2999);
  EXPECT_FALSE(p.etat.session);
  p.tour(kT0 + 3000);
  ASSERT_TRUE(p.etat.session);
  EXPECT_FALSE(p.etat.erreur_ouverture);
  EXPECT_EQ(p.session().compteur, 0u);
  EXPECT_NE(p.session().dernier_numero, 0u);
  const SelSession sel = p.session().sel;
  // The same key read again leaves the session; other bytes open a new one at once.
  p.tour(kT0 + 6000);
  EXPECT_EQ(p.session().sel, sel);
  *p.cle = cle_wifi(16, 9);
  p.tour(kT0 + 9000);
  ASSERT_TRUE(p.etat.session);
  EXPECT_NE(p.session().sel, sel);
  EXPECT_EQ(p.session().identifiant_groupe, deriver_identifiant_groupe(cle_wifi(16, 9).octets()));
  // A key gone closes it.
  *p.cle = std::nullopt;
  p.tour(kT0 + 12000);
  EXPECT_FALSE(p.etat.session);
}

TEST(WifiGroupeSession, CoupeeLaSessionFermeSansErreur) {
  Poste p;
  *p.cle = cle_wifi(15);
  p.tour(kT0);
  ASSERT_TRUE(p.etat.erreur_ouverture);
  p.etat.wifi_local->store(false);
  p.tour(kT0 + 100);
  EXPECT_FALSE(p.etat.erreur_ouverture);
  *p.cle = cle_wifi(16);
  p.etat.wifi_local->store(true);
  p.tour(kT0 + 3100);
  ASSERT_TRUE(p.etat.session);
  // Switched off, then on again: the session closes, and reopens on the next turn.
  p.etat.wifi_local->store(false);
  p.tour(kT0 + 3200);
  EXPECT_FALSE(p.etat.session);
  p.etat.wifi_local->store(true);
  p.tour(kT0 + 3300);
  EXPECT_TRUE(p.etat.session);
  p.tour(kT0 + 3400, false);
  EXPECT_FALSE(p.etat.session);
}

TEST(WifiGroupeSession, UnEssaiParTrenteSecondesApresUnEchec) {
  Poste p;
  *p.port_pris = true;
  p.tour(kT0);
  p.tour(kT0 + 20000);
  EXPECT_EQ(*p.ouvertures, 1);
  ASSERT_TRUE(p.etat.erreur_ouverture);
  EXPECT_EQ(p.etat.erreur_ouverture->francais, "Port UDP 48868 déjà pris : une autre copie de Kavelo tourne-t-elle ?");
  *p.port_pris = false;
  p.tour(kT0 + 29999);
  EXPECT_EQ(*p.ouvertures, 1);
  p.tour(kT0 + 30000);
  EXPECT_EQ(*p.ouvertures, 2);
  EXPECT_TRUE(p.etat.session);
  // A clock that goes back counts as no time elapsed.
  Poste q;
  *q.port_pris = true;
  q.tour(kT0);
  q.tour(kT0 - 60000);
  EXPECT_EQ(*q.ouvertures, 1);
}

TEST(WifiGroupeSession, DestinationsEtAleaALOuverture) {
  struct Cas {
    std::vector<AdresseSocket> destinations;
    bool alea;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {{adresse_wifi("192.168.1.255:48868"), adresse_wifi("8.8.8.8:48868")}, true,
       "8.8.8.8:48868 n'est pas une adresse du réseau local."},
      {{}, true, ""},
      {{adresse_wifi("255.255.255.255:48868")}, true, ""},
      {{}, false, "Générateur aléatoire du système indisponible."},
  };
  for (const Cas& c : cas) {
    Poste p;
    p.etat.reseau->destinations = c.destinations;
    if (!c.alea) {
      p.etat.alea = [](std::span<std::uint8_t>) -> Resultat<void> {
        return echec(Erreur("Générateur aléatoire du système indisponible."));
      };
    }
    p.tour(kT0);
    EXPECT_EQ(p.etat.erreur_ouverture.value_or(Refus{}).francais, c.erreur);
    EXPECT_EQ(p.etat.session.has_value(), c.erreur.empty());
  }
  // Without an override: 0.0.0.0 and the broadcast address, on 48868.
  Poste d;
  d.etat.reseau.reset();
  AdresseSocket liee;
  d.etat.ouvrir_socket = [&liee, e = d.envoyes](const AdresseSocket& a) -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
    liee = a;
    return std::unique_ptr<radio::SocketDatagrammes>(std::make_unique<SocketNoteWifi>(e));
  };
  d.tour(kT0);
  ASSERT_TRUE(d.etat.session);
  EXPECT_EQ(radio::texte_adresse_socket(liee), "0.0.0.0:48868");
  ASSERT_EQ(d.session().destinations.size(), 1u);
  EXPECT_EQ(radio::texte_adresse_socket(d.session().destinations[0]), "255.255.255.255:48868");
}

TEST(WifiGroupeSession, CompteursEtDatagrammesScelles) {
  Poste p;
  p.tour(kT0);
  auto& s = p.session();
  const radio::TrameWifiGroupe defi(radio::trame_wifi::Defi{radio::Octets(16, 7)});
  expedier_trame_wifi(s, adresse_wifi("127.0.0.3:48868"), defi);
  expedier_trame_wifi(s, adresse_wifi("8.8.8.8:48868"), defi);  // dropped, no counter
  expedier_trame_wifi(s, adresse_wifi("10.77.0.4:48868"), defi);
  ASSERT_EQ(p.envoyes->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto entete = lire_entete_wifi((*p.envoyes)[i].octets);
    ASSERT_TRUE(entete);
    EXPECT_EQ(entete->compteur, i + 1);
    EXPECT_EQ(entete->sel, s.sel);
    const auto clair = ouvrir_datagramme_wifi(deriver_cle_session_wifi(cle_wifi(16).octets(), s.sel), (*p.envoyes)[i].octets);
    ASSERT_TRUE(clair);
    const auto o = clair->octets();
    EXPECT_EQ(std::vector<std::uint8_t>(o.begin(), o.begin() + 4), (std::vector<std::uint8_t>{42, 0, 0, 0}));
    EXPECT_EQ(radio::decoder_trame_wifi(o.subspan(4)).value(), defi);
  }
}

TEST(WifiGroupeSession, TramesEntieresEnMorceauxOuTropLongues) {
  struct Cas {
    std::size_t encodage;
    std::size_t datagrammes;
    std::size_t taille_premier;
  };
  // An `Envoi` numbered 0: kind, number, 4 bytes of `vers`, the block's length, the bytes.
  const auto contenu_pour = [](std::size_t encodage) { return encodage - (encodage > 16384 + 8 ? 9 : 8); };
  const std::vector<Cas> cas = {{1196, 1, 1252}, {1197, 2, 0}, {74752, 64, 0}, {74753, 0, 0}};
  for (const Cas& c : cas) {
    Poste p;
    p.tour(kT0);
    const radio::TrameWifiGroupe trame(radio::trame_wifi::EnvoiWifi{0, 7, radio::Octets(contenu_pour(c.encodage), 1)});
    ASSERT_EQ(radio::encoder_trame_wifi(trame).size(), c.encodage);
    expedier_trame_wifi(p.session(), adresse_wifi("127.0.0.3:48868"), trame);
    EXPECT_EQ(p.envoyes->size(), c.datagrammes) << c.encodage;
    if (c.taille_premier) {
      EXPECT_EQ(p.envoyes->front().octets.size(), c.taille_premier);
    }
    if (c.datagrammes == 0) {
      const std::string n = std::to_string(c.encodage);
      EXPECT_EQ(p.session().derniere_erreur,
                (Refus{"trame Wi-Fi de " + n + " octets, trop longue", "Wi-Fi frame of " + n + " bytes, too long"}));
      EXPECT_EQ(p.session().serie_morceaux, 0u);
      EXPECT_EQ(p.session().compteur, 0u);
    }
    if (c.datagrammes > 1) {
      EXPECT_EQ(p.session().serie_morceaux, 1u);
    }
  }
}

TEST(WifiGroupeSession, EnvoiDUnContenuAUnTerminalOuATous) {
  Poste p;
  p.tour(kT0);
  auto& s = p.session();
  const radio::ContenuRadio texte = radio::decoder_contenu_radio(radio::encoder_contenu_radio(radio::ContenuRadio{})).value();
  const std::uint64_t t = kT0 + 20000;
  p.inscrire(42, t - 15999, "127.0.0.3:48868");
  p.inscrire(43, t - 16000, "127.0.0.4:48868");
  s.dernier_numero = 0xFFFFFFFF;
  auto numero = envoyer_trame_wifi_groupe(s, 42, texte, true, t);
  ASSERT_TRUE(numero);
  EXPECT_EQ(*numero, std::optional<std::uint32_t>(1));
  ASSERT_TRUE(s.envois_en_attente.contains(1));
  EXPECT_EQ(s.envois_en_attente[1].echeance_ms, t + 700);
  EXPECT_EQ(s.envois_en_attente[1].essais, 1u);
  auto silencieux = envoyer_trame_wifi_groupe(s, 43, texte, true, t);
  ASSERT_FALSE(silencieux);
  EXPECT_EQ(silencieux.error().texte(), "terminal !0000002b non joignable par le Wi-Fi");
  EXPECT_FALSE(envoyer_trame_wifi_groupe(s, 99, texte, true, t));
  EXPECT_EQ(s.dernier_numero, 1u);
  EXPECT_EQ(p.envoyes->size(), 1u);
  // To every terminal: only those heard within 16 s, no number, nothing awaited.
  auto tous = envoyer_trame_wifi_groupe(s, kTousLesNoeuds, texte, true, t);
  ASSERT_TRUE(tous);
  EXPECT_FALSE(*tous);
  EXPECT_EQ(s.envois_en_attente.size(), 1u);
  ASSERT_EQ(p.envoyes->size(), 2u);
  EXPECT_EQ(radio::texte_adresse_socket(p.envoyes->back().vers), "127.0.0.3:48868");
  // Without acknowledgement: number 0, nothing awaited.
  auto sans = envoyer_trame_wifi_groupe(s, 42, texte, false, t);
  ASSERT_TRUE(sans);
  EXPECT_FALSE(*sans);
  EXPECT_EQ(s.dernier_numero, 1u);
}

TEST(WifiGroupeSession, FermerRendLesLivraisonsEnAttente) {
  Poste p;
  p.tour(kT0);
  p.etat.livraisons_en_attente[5] = LivraisonEnAttente{true, 11, 42, {}};
  p.etat.livraisons_en_attente[9] = LivraisonEnAttente{false, 12, 43, {}};
  p.etat.wifi_local->store(false);
  const auto rendues = p.tour(kT0 + 100);
  ASSERT_EQ(rendues.size(), 2u);
  EXPECT_EQ(rendues[0].message, 11u);
  EXPECT_EQ(rendues[1].message, 12u);
  EXPECT_TRUE(p.etat.livraisons_en_attente.empty());
  EXPECT_TRUE(p.tour(kT0 + 200).empty());
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
