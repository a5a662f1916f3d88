#include "poste_radio/accuses.hpp"

#include <gtest/gtest.h>

#include "poste_radio/journal_poste.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

constexpr std::uint64_t kT = 1'800'000'000'000;
constexpr std::uint32_t kS = 0x55667788;
constexpr std::uint32_t kMoi = 0x11223344;

// A group of the tests: the peers it is told of, and what it was asked to send.
class GroupeEssai : public GroupeWifi {
 public:
  std::map<std::uint32_t, PairWifi> vus;
  std::vector<std::pair<std::uint32_t, ContenuRadio>> envoyes;
  const std::map<std::uint32_t, PairWifi>& pairs() const override { return vus; }
  bool session_ouverte() const override { return true; }
  Resultat<Envoye> envoyer_trame_wifi_groupe(std::uint32_t destinataire, const ContenuRadio& contenu,
                                            bool, std::uint64_t) override {
    envoyes.emplace_back(destinataire, contenu);
    return Envoye{};
  }
};

MessageRadio recu_groupe(std::uint32_t de, std::uint16_t numero, std::string texte) {
  Poste p;
  auto m = journaliser_message_poste(p, de, 0xFFFFFFFF, contenu::TexteGroupe{numero, std::move(texte)},
                                     EtatMessage::Recu, std::nullopt);
  return *m;
}

MessageRadio envoye(std::uint64_t id, std::uint32_t vers, std::uint16_t numero, EtatMessage etat) {
  MessageRadio m;
  m.id = id;
  m.de = kMoi;
  m.vers = vers;
  m.genre = "texte";
  m.texte = "t";
  m.numero = numero;
  m.etat = etat;
  return m;
}

TEST(Accuses, APayloadIsADuplicateOnlyWhenItCameOverTheOtherTransportWithinTenMinutes) {
  const ContenuRadio statut = contenu::Statut{2, std::nullopt};
  const std::vector<MessageRadio> journal;
  const struct {
    const char* nom;
    bool premier_wifi;
    bool second_wifi;
    std::uint64_t ecart;
    bool doublon;
  } cas[] = {
      {"Wi-Fi then LoRa", true, false, 1'000, true},
      {"LoRa then Wi-Fi", false, true, 599'999, true},
      {"LoRa twice", false, false, 1'000, false},
      {"Wi-Fi ten minutes before", true, false, 600'000, false},
  };
  for (const auto& c : cas) {
    MemoireDoublons m;
    EXPECT_FALSE(est_doublon(m, journal, kS, statut, c.premier_wifi, kT)) << c.nom;
    EXPECT_EQ(est_doublon(m, journal, kS, statut, c.second_wifi, kT + c.ecart), c.doublon) << c.nom;
  }
  MemoireDoublons m;
  EXPECT_FALSE(est_doublon(m, journal, kS, statut, true, kT));
  EXPECT_FALSE(est_doublon(m, journal, kS + 1, statut, false, kT)) << "another sender";
}

TEST(Accuses, AGroupTextTheJournalHoldsIsDroppedAfterARestartButNeverADirectOne) {
  std::vector<MessageRadio> journal{recu_groupe(kS, 12, "Rendez-vous à midi")};
  MemoireDoublons neuve;
  EXPECT_TRUE(est_doublon(neuve, journal, kS, contenu::TexteGroupe{12, "Rendez-vous à midi"}, false, kT));
  EXPECT_FALSE(est_doublon(neuve, journal, kS, contenu::TexteGroupe{13, "Rendez-vous à midi"}, false, kT));
  EXPECT_FALSE(est_doublon(neuve, journal, kS + 1, contenu::TexteGroupe{12, "Rendez-vous à midi"}, false, kT));
  EXPECT_FALSE(est_doublon(neuve, journal, kS, contenu::TexteDirect{12, "Rendez-vous à midi"}, false, kT));
  // The journal grows, then loses a record: the memory follows it.
  journal.push_back(recu_groupe(kS, 14, "Suite"));
  EXPECT_TRUE(est_doublon(neuve, journal, kS, contenu::TexteGroupe{14, "Suite"}, false, kT + 1));
  journal.erase(journal.begin());
  MemoireDoublons autre = neuve;
  autre.vus.clear();
  EXPECT_FALSE(est_doublon(autre, journal, kS, contenu::TexteGroupe{12, "Rendez-vous à midi"}, false, kT));
}

TEST(Accuses, PendingReceiptsLeaveAtTheDeadlineIn32NumbersAndEightEntriesAtMost) {
  AccusesEnAttente un = creer_accuses_en_attente(42);
  for (std::uint16_t n = 1; n <= 40; ++n) noter_accuse_remise(un, kS, n, kT);
  ASSERT_TRUE(un.echeance_ms);
  EXPECT_TRUE(preparer_accuses(un, nullptr, true, *un.echeance_ms - 1).empty());
  const auto lots = preparer_accuses(un, nullptr, true, *un.echeance_ms);
  ASSERT_EQ(lots.size(), 2u);
  const auto& a = std::get<contenu::AccusesReception>(lots[0]).entrees;
  const auto& b = std::get<contenu::AccusesReception>(lots[1]).entrees;
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].noeud, kS);
  EXPECT_EQ(a[0].numeros.size(), 32u);
  EXPECT_EQ(a[0].numeros.front(), 1);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].numeros, (std::vector<std::uint16_t>{33, 34, 35, 36, 37, 38, 39, 40}));
  EXPECT_FALSE(un.echeance_ms);
  EXPECT_TRUE(un.par_noeud.empty());

  AccusesEnAttente neuf = creer_accuses_en_attente(7);
  for (std::uint32_t s = 1; s <= 9; ++s) noter_accuse_remise(neuf, s, 5, kT);
  const auto par_noeud = preparer_accuses(neuf, nullptr, true, kT + 90'000);
  ASSERT_EQ(par_noeud.size(), 2u);
  EXPECT_EQ(std::get<contenu::AccusesReception>(par_noeud[0]).entrees.size(), 8u);
  EXPECT_EQ(std::get<contenu::AccusesReception>(par_noeud[1]).entrees.size(), 1u);
  EXPECT_EQ(std::get<contenu::AccusesReception>(par_noeud[1]).entrees[0].noeud, 9u);

  // A node's list that does not fit in what is left is cut.
  AccusesEnAttente coupe = creer_accuses_en_attente(9);
  for (std::uint16_t n = 1; n <= 30; ++n) noter_accuse_remise(coupe, 1, n, kT);
  for (std::uint16_t n = 1; n <= 5; ++n) noter_accuse_remise(coupe, 2, n, kT);
  const auto coupes = preparer_accuses(coupe, nullptr, true, kT + 90'000);
  ASSERT_EQ(coupes.size(), 2u);
  const auto& c0 = std::get<contenu::AccusesReception>(coupes[0]).entrees;
  ASSERT_EQ(c0.size(), 2u);
  EXPECT_EQ(c0[1].noeud, 2u);
  EXPECT_EQ(c0[1].numeros.size(), 2u);
  EXPECT_EQ(std::get<contenu::AccusesReception>(coupes[1]).entrees[0].numeros,
            (std::vector<std::uint16_t>{3, 4, 5}));
}

TEST(Accuses, TheDeadlineFallsBetween20And90SecondsAfterTheFirstNumberAndEachNumberOnce) {
  for (std::uint64_t graine : {0ULL, 1ULL, 2ULL, 0xFFFFFFFFFFFFFFFFULL, 123456789ULL}) {
    AccusesEnAttente a = creer_accuses_en_attente(graine);
    noter_accuse_remise(a, kS, 3, kT);
    ASSERT_TRUE(a.echeance_ms);
    EXPECT_GE(*a.echeance_ms, kT + 20'000);
    EXPECT_LE(*a.echeance_ms, kT + 90'000);
    const auto echeance = *a.echeance_ms;
    noter_accuse_remise(a, kS, 3, kT + 5);  // the same text over the other transport
    noter_accuse_remise(a, kS, 4, kT + 5);
    EXPECT_EQ(*a.echeance_ms, echeance);
    EXPECT_EQ(a.par_noeud[kS], (std::vector<std::uint16_t>{3, 4}));
  }
}

TEST(Accuses, ATerminalPresentOnTheWifiGetsItsReceiptAtOnceDirectly) {
  GroupeEssai groupe;
  groupe.vus[kS] = PairWifi{"Ruche", "192.168.1.2", 48868, kT - 15'000, true};
  groupe.vus[kS + 1] = PairWifi{"Loin", "192.168.1.3", 48868, kT - 17'000, true};
  AccusesEnAttente a = creer_accuses_en_attente(1);
  noter_accuse_remise(a, kS, 8, kT);
  noter_accuse_remise(a, kS + 1, 9, kT);
  EXPECT_TRUE(preparer_accuses(a, &groupe, true, kT).empty());
  ASSERT_EQ(groupe.envoyes.size(), 1u);
  EXPECT_EQ(groupe.envoyes[0].first, kS);
  EXPECT_EQ(std::get<contenu::AccusesReception>(groupe.envoyes[0].second).entrees[0].numeros,
            (std::vector<std::uint16_t>{8}));
  const auto lots = preparer_accuses(a, &groupe, true, *a.echeance_ms);
  ASSERT_EQ(lots.size(), 1u);
  EXPECT_EQ(std::get<contenu::AccusesReception>(lots[0]).entrees[0].noeud, kS + 1);

  AccusesEnAttente sans_module = creer_accuses_en_attente(1);
  noter_accuse_remise(sans_module, kS + 1, 9, kT);
  EXPECT_TRUE(preparer_accuses(sans_module, &groupe, false, kT + 90'000).empty());
  EXPECT_TRUE(sans_module.par_noeud.empty()) << "the numbers are lost";
}

TEST(Accuses, ReceiptsChangeOnlyTheOwnMessagesTheyName) {
  std::vector<MessageRadio> journal{envoye(1, 0xFFFFFFFF, 5, EtatMessage::Emis),
                                    envoye(2, kS, 5, EtatMessage::NonRemis),
                                    envoye(3, 0xFFFFFFFF, 5, EtatMessage::Emis),
                                    recu_groupe(kS, 5, "leur texte")};
  const std::vector<contenu::EntreeAccuse> pour_moi{{kMoi, {5}}, {kMoi + 1, {5}}};
  EXPECT_FALSE(appliquer_accuses_remise(journal, kS, false, kMoi, pour_moi)) << "own node unknown";
  EXPECT_TRUE(appliquer_accuses_remise(journal, kS, true, kMoi, pour_moi));
  EXPECT_FALSE(appliquer_accuses_remise(journal, kS, true, kMoi, pour_moi)) << "listed once";
  EXPECT_TRUE(appliquer_accuses_remise(journal, kS + 2, true, kMoi, pour_moi));
  EXPECT_TRUE(journal[0].recu_par.empty()) << "only the latest with that number";
  EXPECT_TRUE(journal[1].recu_par.empty()) << "a direct message";
  EXPECT_EQ(journal[2].recu_par, (std::vector<std::uint32_t>{kS, kS + 2}));
  EXPECT_TRUE(journal[3].recu_par.empty()) << "a received one";

  EXPECT_TRUE(appliquer_accuses_lecture(journal, kS, {5, 6}));
  EXPECT_EQ(journal[1].etat, EtatMessage::Lu);
  EXPECT_EQ(journal[1].erreur, std::nullopt);
  EXPECT_EQ(journal[2].etat, EtatMessage::Emis) << "a read receipt never names a group text";
  EXPECT_FALSE(appliquer_accuses_lecture(journal, kS + 1, {5}));
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
