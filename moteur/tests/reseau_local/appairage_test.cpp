#include "reseau_local/appairage.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <future>
#include <thread>

#include "aide_reseau_local.hpp"
#include "reseau_local.hpp"
#include "reseau_local/alea.hpp"

namespace kavelo::moteur::reseau_local {
namespace {

using namespace std::chrono_literals;
using radio::AdresseIp;
using radio::AdresseSocket;
using radio::DatagrammeRecu;
using test_reseau::hex;
using Horloge = std::chrono::steady_clock;

std::span<const std::uint8_t> octets(std::string_view t) {
  return {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()};
}

// A random source that hands out scripted bytes, then fails.
SourceAlea alea_scripte(std::deque<std::uint8_t> octets_donnes) {
  auto reste = std::make_shared<std::deque<std::uint8_t>>(std::move(octets_donnes));
  return [reste](std::span<std::uint8_t> sortie) -> Resultat<void> {
    if (reste->size() < sortie.size()) return echec(Erreur(refus_alea_indisponible()));
    for (auto& o : sortie) {
      o = reste->front();
      reste->pop_front();
    }
    return {};
  };
}

std::deque<std::uint8_t> u32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

TEST(Appairage, TirerNumero) {
  struct Cas {
    std::deque<std::uint8_t> alea;
    std::string numero;
  };
  auto deux = u32(0xFFFFFFFFu);
  for (auto o : u32(4'293'999'999u)) deux.push_back(o);
  const std::vector<Cas> cas = {
      {u32(42), "000042"},
      {u32(1'000'000), "000000"},
      {u32(3'999'999'999u), "999999"},
      // Above 4,293,999,999 the draw is made again, so that every number is as likely.
      {deux, "999999"},
  };
  for (const auto& c : cas) {
    auto n = tirer_numero(alea_scripte(c.alea));
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, c.numero);
  }
  auto sans = tirer_numero(alea_scripte({}));
  ASSERT_FALSE(sans);
  EXPECT_EQ(sans.error().texte(), "Générateur aléatoire du système indisponible.");
}

TEST(Appairage, PhraseDuNumeroTape) {
  for (const char* bon : {"123456", "123 456", "123456\n", " 1 2 3\t4 5 6 ", "123\xC2\xA0" "456"}) {
    auto p = phrase_appairage(bon);
    ASSERT_TRUE(p) << bon;
    EXPECT_EQ(texte_secret(*p), "kavelo:123456") << bon;
  }
  for (const char* mauvais : {"12345", "1234567", "12a456", "", "   ", "\xEF\xBC\x91" "23456", "123-456"}) {
    auto p = phrase_appairage(mauvais);
    ASSERT_FALSE(p) << mauvais;
    EXPECT_EQ(p.error().texte(), "Le numéro de liaison compte 6 chiffres.") << mauvais;
  }
}

TEST(Appairage, ClesDeSessionCommeLOracle) {
  const Cle32 partagee = test_reseau::cle_reseau(9);
  IdSession session{};
  for (std::size_t i = 0; i < 16; ++i) session[i] = static_cast<std::uint8_t>(i * 11);
  auto cles = deriver_cles_appairage(partagee, session);
  ASSERT_TRUE(cles);
  auto lui = test_reseau::pair_oracle().demander(
      {{"op", "appairage_cles"}, {"cle", hex(partagee.octets())}, {"session", hex(session)}});
  EXPECT_EQ(lui["reponse"], hex(cles->reponse.octets()));
  EXPECT_EQ(lui["accuse"], hex(cles->accuse.octets()));
}

TEST(Appairage, ScellerOuvrir) {
  const Cle32 cle = test_reseau::cle_reseau(1);
  const std::array<std::uint8_t, 3> entete{1, 2, 3};
  auto d = sceller_appairage(cle, entete, octets("bonjour"));
  ASSERT_TRUE(d);
  ASSERT_EQ(d->size(), 3u + 7 + 16);
  const std::span<const std::uint8_t> tout(*d);
  auto clair = ouvrir_appairage(cle, tout.first(3), tout.subspan(3));
  ASSERT_TRUE(clair);
  EXPECT_EQ(texte_secret(*clair), "bonjour");
  for (std::size_t i = 0; i < d->size(); ++i) {
    auto altere = *d;
    altere[i] ^= 0x01;
    const std::span<const std::uint8_t> a(altere);
    EXPECT_FALSE(ouvrir_appairage(cle, a.first(3), a.subspan(3))) << "octet " << i;
  }
  EXPECT_FALSE(ouvrir_appairage(cle, {}, tout.subspan(3 + 7 + 1)));
}

// What an inviter sends, kept; nothing goes on a network.
class SocketNote final : public radio::SocketDatagrammes {
 public:
  Resultat<void> envoyer(const AdresseSocket& vers, radio::VueOctets o) override {
    if (refuser) return echec(Erreur("envoi refusé"));
    envoyes.push_back({vers, radio::Octets(o.begin(), o.end())});
    return {};
  }
  Resultat<std::vector<DatagrammeRecu>> recevoir() override { return std::vector<DatagrammeRecu>{}; }
  AdresseSocket adresse_locale() const override { return {AdresseIp::v4(10, 0, 0, 1), kPortAppairage}; }
  std::vector<DatagrammeRecu> envoyes;
  bool refuser = false;
};

const AdresseSocket kJoignant{AdresseIp::v4(192, 168, 1, 20), 40000};

radio::Octets demande_pour(const std::string& numero, const IdSession& session, std::uint8_t graine = 1) {
  auto phrase = phrase_appairage(numero);
  auto spake = demarrer_spake2_rejoint(*phrase, test_reseau::cle_reseau(graine));
  radio::Octets d(kTailleDemande);
  const auto e = entete_appairage(GenreAppairage::Demande, session);
  std::copy(e.begin(), e.end(), d.begin());
  std::copy(spake->message().begin(), spake->message().end(), d.begin() + kTailleEnteteAppairage);
  return d;
}

InvitantAppairage invitant(const std::string& numero, std::string charge = R"({"role":"foyer"})") {
  return InvitantAppairage(*phrase_appairage(numero), SecretVariable(octets(charge)), tirer_alea);
}

IdSession session_n(std::uint8_t n) {
  IdSession s{};
  s.fill(n);
  return s;
}

TEST(Appairage, LInvitantNeRepondQuAuxDemandesBienFormeesDuReseauLocal) {
  auto inv = invitant("111111");
  SocketNote socket;
  const auto bonne = demande_pour("111111", session_n(1));
  struct Cas {
    const char* nom;
    radio::Octets octets;
    AdresseSocket de = kJoignant;
  };
  auto courte = bonne;
  courte.pop_back();
  auto longue = bonne;
  longue.push_back(0);
  auto magie = bonne;
  magie[2] = 'X';
  auto genre = bonne;
  genre[4] = 4;
  auto reponse = bonne;
  reponse[4] = 2;
  const std::vector<Cas> cas = {
      {"53 octets", courte},
      {"55 octets", longue},
      {"autre magie", magie},
      {"genre inconnu", genre},
      {"une réponse", reponse},
      {"20 octets", radio::Octets(bonne.begin(), bonne.begin() + 20)},
      {"une adresse publique", bonne, {AdresseIp::v4(8, 8, 8, 8), 40000}},
      {"un accusé d'une session inconnue", [&] {
         auto a = bonne;
         a[4] = 3;
         return a;
       }()},
  };
  for (const auto& c : cas) {
    EXPECT_FALSE(inv.traiter({c.de, c.octets}, socket)) << c.nom;
    EXPECT_TRUE(socket.envoyes.empty()) << c.nom;
    EXPECT_EQ(inv.demandes(), 0u) << c.nom;
  }
  EXPECT_FALSE(inv.traiter({kJoignant, bonne}, socket));
  ASSERT_EQ(socket.envoyes.size(), 1u);
  EXPECT_EQ(socket.envoyes[0].expediteur, kJoignant);
  EXPECT_EQ(socket.envoyes[0].octets.size(), kTailleDemande + 16 + 16);
  EXPECT_EQ(inv.demandes(), 1u);
}

TEST(Appairage, UneDemandeRepeteeVientDuCacheEtLaSixiemeEpuise) {
  auto inv = invitant("222222");
  SocketNote socket;
  const auto premiere = demande_pour("999999", session_n(1));
  EXPECT_FALSE(inv.traiter({kJoignant, premiere}, socket));
  EXPECT_FALSE(inv.traiter({kJoignant, premiere}, socket));
  ASSERT_EQ(socket.envoyes.size(), 2u);
  EXPECT_EQ(socket.envoyes[0].octets, socket.envoyes[1].octets);
  EXPECT_EQ(inv.demandes(), 1u);
  for (std::uint8_t n = 2; n <= 5; ++n) EXPECT_FALSE(inv.traiter({kJoignant, demande_pour("999999", session_n(n))}, socket));
  EXPECT_EQ(inv.demandes(), 5u);
  // An earlier exchange is still answered until the invitation closes.
  EXPECT_FALSE(inv.traiter({kJoignant, premiere}, socket));
  const std::size_t envoyes = socket.envoyes.size();
  auto issue = inv.traiter({kJoignant, demande_pour("222222", session_n(6))}, socket);
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->etat, IssueInvitation::Etat::Epuisee);
  EXPECT_EQ(socket.envoyes.size(), envoyes);
}

TEST(Appairage, LEpuisementDitSiLesEchangesVenaientPlusViteQuUnJoignant) {
  // One joiner opens its next exchange at least 2 s after a reply it could
  // not open: six exchanges that far apart (less the polling) may all be
  // numbers mistyped here.
  using namespace std::chrono_literals;
  struct Cas {
    const char* nom;
    std::vector<std::chrono::milliseconds> ecarts;  // between the six fresh requests
    bool rafale;
  };
  const std::vector<Cas> cas = {
      {"une personne qui se trompe", {2100ms, 2100ms, 3000ms, 1500ms, 2500ms}, false},
      {"un voisin qui inonde", {10ms, 10ms, 10ms, 10ms, 10ms}, true},
      {"une seule paire trop proche", {2100ms, 2100ms, 1499ms, 2100ms, 2100ms}, true},
      {"la sixième trop tôt", {2100ms, 2100ms, 2100ms, 2100ms, 300ms}, true},
  };
  for (const Cas& c : cas) {
    auto inv = invitant("222222");
    SocketNote socket;
    auto quand = std::chrono::steady_clock::time_point{} + 1h;
    EXPECT_FALSE(inv.traiter({kJoignant, demande_pour("999999", session_n(1))}, socket, quand)) << c.nom;
    // A request repeated by its joiner is no new attempt, however soon.
    EXPECT_FALSE(inv.traiter({kJoignant, demande_pour("999999", session_n(1))}, socket, quand + 1ms)) << c.nom;
    std::optional<IssueInvitation> issue;
    for (std::size_t i = 0; i < c.ecarts.size(); ++i) {
      quand += c.ecarts[i];
      issue = inv.traiter({kJoignant, demande_pour("999999", session_n(static_cast<std::uint8_t>(i + 2)))},
                          socket, quand);
      EXPECT_EQ(issue.has_value(), i + 1 == c.ecarts.size()) << c.nom << " " << i;
    }
    ASSERT_TRUE(issue) << c.nom;
    EXPECT_EQ(issue->etat, IssueInvitation::Etat::Epuisee) << c.nom;
    EXPECT_EQ(issue->rafale, c.rafale) << c.nom;
  }
}

TEST(Appairage, UnMessageSpake2MalFormeCompteSansReponse) {
  auto inv = invitant("333333");
  SocketNote socket;
  auto d = demande_pour("333333", session_n(1));
  std::fill(d.begin() + kTailleEnteteAppairage + 1, d.end(), 0);
  d[kTailleEnteteAppairage + 1] = 1;  // the identity element
  EXPECT_FALSE(inv.traiter({kJoignant, d}, socket));
  EXPECT_TRUE(socket.envoyes.empty());
  EXPECT_EQ(inv.demandes(), 1u);
}

TEST(Appairage, LesEchecsDeLInvitantFontUneErreur) {
  {
    InvitantAppairage inv(*phrase_appairage("444444"), SecretVariable(octets("{}")), alea_scripte({}));
    SocketNote socket;
    auto issue = inv.traiter({kJoignant, demande_pour("444444", session_n(1))}, socket);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->etat, IssueInvitation::Etat::Erreur);
    EXPECT_EQ(issue->erreur, refus_alea_indisponible());
    EXPECT_EQ(issue->erreur.francais, "Générateur aléatoire du système indisponible.");
  }
  {
    auto inv = invitant("444444");
    SocketNote socket;
    socket.refuser = true;
    auto issue = inv.traiter({kJoignant, demande_pour("444444", session_n(1))}, socket);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->etat, IssueInvitation::Etat::Erreur);
    EXPECT_EQ(issue->erreur.francais, "envoi refusé");
  }
}

// The joiner's side of a reply: its keys, so that the test can seal an acknowledgement.
ClesAppairage cles_du_joignant(const std::string& numero, const radio::Octets& reponse, std::uint8_t graine = 1) {
  auto spake = demarrer_spake2_rejoint(*phrase_appairage(numero), test_reseau::cle_reseau(graine));
  auto partagee = spake->finir(std::span(reponse).subspan(kTailleEnteteAppairage, 33));
  IdSession s{};
  std::copy_n(reponse.begin() + 5, 16, s.begin());
  return *deriver_cles_appairage(*partagee, s);
}

TEST(Appairage, LAccuseLieLInvitationSousLeNomRecu) {
  struct Cas {
    std::string nom;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"Tablette", "Tablette"},
      {std::string(70, 'x'), std::string(64, 'x')},
      {"Ca\xFF" "fe", "Ca\xEF\xBF\xBD" "fe"},
      {"", ""},
  };
  for (const auto& c : cas) {
    auto inv = invitant("555555");
    SocketNote socket;
    inv.traiter({kJoignant, demande_pour("555555", session_n(7))}, socket);
    ASSERT_EQ(socket.envoyes.size(), 1u);
    const auto cles = cles_du_joignant("555555", socket.envoyes[0].octets);
    auto accuse = *sceller_appairage(cles.accuse, entete_appairage(GenreAppairage::Accuse, session_n(7)), octets(c.nom));
    auto altere = accuse;
    altere[kTailleEnteteAppairage] ^= 0x40;
    EXPECT_FALSE(inv.traiter({kJoignant, altere}, socket));
    auto autre_session = accuse;
    autre_session[6] ^= 1;
    EXPECT_FALSE(inv.traiter({kJoignant, autre_session}, socket));
    auto issue = inv.traiter({kJoignant, accuse}, socket);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->etat, IssueInvitation::Etat::Liee);
    EXPECT_EQ(issue->texte, c.attendu);
  }
}

// A real exchange on the loopback: the inviter's thread on one socket, the
// joiner on another.
struct Boucle {
  std::unique_ptr<plateforme::SocketUdp> socket_invitant =
      *plateforme::SocketUdp::ouvrir({AdresseIp::v4(127, 0, 0, 1), 0});
  std::unique_ptr<plateforme::SocketUdp> socket_joignant =
      *plateforme::SocketUdp::ouvrir({AdresseIp::v4(127, 0, 0, 1), 0});
  std::atomic<bool> arret{false};

  OptionsRejoindre options(std::chrono::milliseconds delai = kDelaiRejoindre) const {
    OptionsRejoindre o;
    o.destinations = {socket_invitant->adresse_locale()};
    o.alea = tirer_alea;
    o.delai = delai;
    return o;
  }
};

TEST(Appairage, EchangeCompletSurLaBoucleLocale) {
  Boucle b;
  const std::string charge = R"({"role":"foyer","foyer":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA","de":"Salon"})";
  auto inv = invitant("314159", charge);
  auto fil = std::async(std::launch::async, [&] { return echanger_appairage(inv, *b.socket_invitant, b.arret); });
  const auto debut = Horloge::now();
  auto lue = demander_appairage(*b.socket_joignant, "Tablette", *phrase_appairage("314 159"), b.options());
  ASSERT_TRUE(lue) << lue.error().texte();
  EXPECT_LT(Horloge::now() - debut, 1s);
  EXPECT_EQ(lue->de, "Salon");
  auto issue = fil.get();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->etat, IssueInvitation::Etat::Liee);
  EXPECT_EQ(issue->texte, "Tablette");
  EXPECT_EQ(inv.demandes(), 1u);
}

TEST(Appairage, MauvaisNumeroDeuxSecondesApresLaReponse) {
  Boucle b;
  auto inv = invitant("314159");
  auto fil = std::async(std::launch::async, [&] { return echanger_appairage(inv, *b.socket_invitant, b.arret); });
  const auto debut = Horloge::now();
  auto lue = demander_appairage(*b.socket_joignant, "Tablette", *phrase_appairage("271828"), b.options());
  const auto duree = Horloge::now() - debut;
  ASSERT_FALSE(lue);
  EXPECT_EQ(lue.error().texte(), kTexteNumeroIncorrect);
  EXPECT_GE(duree, 1900ms);
  EXPECT_LT(duree, 3500ms);
  b.arret = true;
  EXPECT_FALSE(fil.get()) << "a stopped inviter reports nothing";
  EXPECT_EQ(inv.demandes(), 1u);
}

TEST(Appairage, SansInvitantLeJoignantRepeteSaDemandePuisAbandonne) {
  Boucle b;
  const auto debut = Horloge::now();
  auto lue = demander_appairage(*b.socket_joignant, "Tablette", *phrase_appairage("000000"), b.options(1500ms));
  const auto duree = Horloge::now() - debut;
  ASSERT_FALSE(lue);
  EXPECT_EQ(lue.error().texte(), kTexteAucuneReponse);
  EXPECT_GE(duree, 1500ms);
  auto recus = b.socket_invitant->recevoir();
  ASSERT_TRUE(recus);
  // Sent at once, then every half second: 0, 500 and 1000 ms (and perhaps 1500).
  EXPECT_GE(recus->size(), 3u);
  EXPECT_LE(recus->size(), 4u);
  for (const auto& r : *recus) EXPECT_EQ(r.octets.size(), kTailleDemande);
  EXPECT_EQ((*recus)[0].octets, recus->back().octets) << "every repetition carries the same session and message";
}

// A hostile inviter that answers one request with a reply per guessed
// number, and a few that the joiner must skip.
TEST(Appairage, LeJoignantSArreteApresCinqReponsesDistinctesQuiNeSOuvrentPas) {
  Boucle b;
  auto attaque = std::async(std::launch::async, [&]() -> std::size_t {
    const auto fin = Horloge::now() + 5s;
    while (Horloge::now() < fin) {
      auto recus = b.socket_invitant->recevoir();
      for (const auto& r : *recus) {
        if (r.octets.size() != kTailleDemande) continue;
        SocketNote note;
        std::size_t envoyees = 0;
        for (int essai = 0; essai < 50; ++essai) {
          // The right number's reply comes ninth: the joiner must have stopped before.
          char numero[8];
          std::snprintf(numero, sizeof numero, "%06d", essai == 8 ? 424242 : 100000 + essai);
          auto inv = invitant(numero, R"({"role":"foyer","foyer":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA","de":"X"})");
          inv.traiter(r, note);
          auto reponse = note.envoyes.back().octets;
          // The same refused reply twice, and one for another session: neither counts.
          (void)b.socket_invitant->envoyer(r.expediteur, reponse);
          if (essai == 0) {
            (void)b.socket_invitant->envoyer(r.expediteur, reponse);
            auto autre = reponse;
            autre[5] ^= 1;
            (void)b.socket_invitant->envoyer(r.expediteur, autre);
            (void)b.socket_invitant->envoyer(r.expediteur, radio::Octets(reponse.begin(), reponse.begin() + 69));
          }
          ++envoyees;
        }
        return envoyees;
      }
      std::this_thread::sleep_for(10ms);
    }
    return 0;
  });
  const auto debut = Horloge::now();
  auto lue = demander_appairage(*b.socket_joignant, "Tablette", *phrase_appairage("424242"), b.options());
  const auto duree = Horloge::now() - debut;
  ASSERT_FALSE(lue) << "a reply after the fifth refused one was accepted";
  EXPECT_EQ(lue.error().texte(), kTexteNumeroIncorrect);
  EXPECT_LT(duree, 1500ms) << "the exchange ends at once, without the 2 s grace";
  EXPECT_EQ(attaque.get(), 50u);
}

TEST(Appairage, UneReponseAltereeNEstPasOuverte) {
  Boucle b;
  auto attaque = std::async(std::launch::async, [&] {
    const auto fin = Horloge::now() + 5s;
    while (Horloge::now() < fin) {
      auto recus = b.socket_invitant->recevoir();
      for (const auto& r : *recus) {
        auto inv = invitant("123123");
        SocketNote note;
        inv.traiter(r, note);
        auto reponse = note.envoyes.back().octets;
        reponse[kTailleDemande + 3] ^= 0x08;  // in the sealed payload
        (void)b.socket_invitant->envoyer(r.expediteur, reponse);
        return;
      }
      std::this_thread::sleep_for(10ms);
    }
  });
  auto lue = demander_appairage(*b.socket_joignant, "Tablette", *phrase_appairage("123123"), b.options());
  ASSERT_FALSE(lue);
  EXPECT_EQ(lue.error().texte(), kTexteNumeroIncorrect);
  attaque.get();
}

}  // namespace
}  // namespace kavelo::moteur::reseau_local
