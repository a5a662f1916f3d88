// The simulated medium: who receives a frame, what the sender is told, the
// queue and airtime rules of every link, and the Licensed-mode set.
#include "liaison/milieu_simule.hpp"

#include <gtest/gtest.h>

namespace kavelo::radio {
namespace {

constexpr std::uint32_t kMoi = 0x1001;
constexpr std::uint32_t kBase = 0x54454D42;
constexpr std::uint64_t kMaintenant = 1'800'000'000'000;

struct Banc {
  MilieuSimule milieu;
  LiaisonSimulee moi;
  LiaisonSimulee base;
  Banc() {
    moi.acces = inscrire_noeud_simule(milieu, kMoi);
    base.acces = inscrire_noeud_simule(milieu, kBase);
    moi.parametres_lora = base.parametres_lora = parametres_preset(PresetModem::LongFast);
  }
  std::vector<EvenementModule>& evenements(std::uint32_t n) { return milieu.evenements->at(n); }
};

std::vector<evenement::AccusePaquet> accuses(const std::vector<EvenementModule>& e) {
  std::vector<evenement::AccusePaquet> a;
  for (const auto& x : e) {
    if (const auto* p = std::get_if<evenement::AccusePaquet>(&x)) a.push_back(*p);
  }
  return a;
}

TEST(MilieuSimule, ABroadcastReachesTheOthersOnlyAndGetsNoRouting) {
  Banc b;
  mettre_en_file(b.moi.file, kTousLesNoeuds, contenu::Texte{"à tous"}, kMaintenant);
  auto partis = envoyer_simule(b.moi, kMaintenant);
  ASSERT_TRUE(partis);
  ASSERT_EQ(partis->size(), 1U);
  EXPECT_EQ((*partis)[0].paquets, (std::vector<std::uint32_t>{1}));
  EXPECT_TRUE(b.milieu.boites->at(kMoi).empty());
  ASSERT_EQ(b.milieu.boites->at(kBase).size(), 1U);
  const PaquetPrive& p = b.milieu.boites->at(kBase)[0];
  EXPECT_EQ(p.de, kMoi);
  EXPECT_EQ(p.vers, kTousLesNoeuds);
  EXPECT_EQ(p.snr, std::optional<float>(6.5F));
  EXPECT_TRUE(accuses(b.evenements(kMoi)).empty());
  const auto recus = recevoir_simule(b.base, kMaintenant);
  ASSERT_EQ(recus.size(), 1U);
  EXPECT_EQ(recus[0].contenu, ContenuRadio(contenu::Texte{"à tous"}));
  EXPECT_TRUE(b.milieu.boites->at(kBase).empty());
  EXPECT_EQ(b.moi.file.envois.size(), 0U);
  EXPECT_EQ(b.moi.fenetre.passages.size(), 1U);
}

TEST(MilieuSimule, ADirectedSendIsAcknowledgedPerFrameByWhetherItsNodeIsThere) {
  struct Cas {
    std::uint32_t vers;
    std::uint32_t erreur;
  };
  for (const Cas& c : {Cas{kBase, 0}, Cas{0x7777, 5}}) {
    Banc b;
    // 500 encoded bytes: three frames.
    mettre_en_file(b.moi.file, c.vers, contenu::Texte{std::string(499, 'x')}, kMaintenant);
    auto partis = envoyer_simule(b.moi, kMaintenant);
    ASSERT_TRUE(partis);
    ASSERT_EQ(partis->size(), 1U);
    EXPECT_EQ((*partis)[0].paquets, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(b.milieu.journal->size(), 3U);
    for (const auto& [de, longueur] : *b.milieu.journal) EXPECT_EQ(de, kMoi);
    const auto a = accuses(b.evenements(kMoi));
    ASSERT_EQ(a.size(), 3U) << c.vers;
    for (std::uint32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(a[i].paquet, i + 1);
      EXPECT_EQ(a[i].erreur, c.erreur);
    }
    EXPECT_EQ(b.moi.numero_message, 1);
  }
}

TEST(MilieuSimule, FragmentsComeTogetherInAnyOrderAndBadFramesAreCounted) {
  Banc b;
  mettre_en_file(b.moi.file, kBase, contenu::Texte{std::string(300, 'y')}, kMaintenant);
  ASSERT_TRUE(envoyer_simule(b.moi, kMaintenant));
  auto& boite = b.milieu.boites->at(kBase);
  ASSERT_EQ(boite.size(), 2U);
  std::swap(boite[0], boite[1]);
  boite.insert(boite.begin() + 1, PaquetPrive{Octets{0x01, 0x00, 0xEE}, 6.5F, kMoi, kBase});
  const auto recus = recevoir_simule(b.base, kMaintenant);
  ASSERT_EQ(recus.size(), 1U);
  EXPECT_EQ(std::get<contenu::Texte>(recus[0].contenu).texte, std::string(300, 'y'));
  EXPECT_EQ(b.base.trames_invalides, 1U);
}

TEST(MilieuSimule, ALicensedModuleSetsAsideAllButStatusAndDistress) {
  Banc b;
  b.milieu.licencies->insert(kMoi);
  mettre_en_file(b.moi.file, kBase, contenu::Texte{"non"}, kMaintenant);
  mettre_en_file(b.moi.file, kTousLesNoeuds, contenu::Statut{1, std::nullopt}, kMaintenant);
  auto partis = envoyer_simule(b.moi, kMaintenant);
  ASSERT_TRUE(partis);
  ASSERT_EQ(partis->size(), 1U);
  EXPECT_TRUE(std::holds_alternative<contenu::Statut>((*partis)[0].envoi.contenu));
  ASSERT_EQ(b.moi.refuses.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<contenu::Texte>(b.moi.refuses[0].contenu));
  EXPECT_TRUE(b.moi.file.envois.empty());
}

TEST(MilieuSimule, AnExhaustedBudgetSendsNothingAndKeepsTheQueue) {
  Banc b;
  b.moi.fenetre.passages.emplace_back(kMaintenant, 3'600'000.0);
  mettre_en_file(b.moi.file, kBase, contenu::Texte{"attends"}, kMaintenant);
  auto partis = envoyer_simule(b.moi, kMaintenant);
  ASSERT_TRUE(partis);
  EXPECT_TRUE(partis->empty());
  EXPECT_EQ(b.moi.file.envois.size(), 1U);
  EXPECT_TRUE(b.milieu.journal->empty());
  EXPECT_EQ(b.moi.numero_message, 0);
}

TEST(MilieuSimule, AnOversizePayloadStaysQueuedWithTheFragmentersError) {
  Banc b;
  // More than 32 frames of 227 bytes.
  mettre_en_file(b.moi.file, kBase, contenu::Texte{std::string(7300, 'x')}, kMaintenant);
  EXPECT_FALSE(envoyer_simule(b.moi, kMaintenant));
  EXPECT_EQ(b.moi.file.envois.size(), 1U);
}

TEST(MilieuSimule, PacketIdsWrapThroughZero) {
  Banc b;
  b.moi.acces.compteur_paquets = 0xFFFFFFFF;
  mettre_en_file(b.moi.file, kBase, contenu::Texte{"a"}, kMaintenant);
  auto partis = envoyer_simule(b.moi, kMaintenant);
  ASSERT_TRUE(partis);
  EXPECT_EQ((*partis)[0].paquets, (std::vector<std::uint32_t>{0}));
}

TEST(ReglagesModuleSimule, ChangesReportWhatAModuleWouldAndLicensedRefuses) {
  Banc b;
  const ModuleSimule module = module_simule(b.moi.acces);
  const CanalMaillage canal{"Ruche", Octets(32, 7), 1, true};
  ASSERT_TRUE(verifier_canal_module(module, canal));
  ASSERT_TRUE(verifier_mode_module(module, 6, false));
  const auto& e = b.evenements(kMoi);
  ASSERT_EQ(e.size(), 3U);
  EXPECT_EQ(std::get<evenement::CanalPrincipal>(e[0]).reglages, (ReglagesCanal{"Ruche", Octets(32, 7)}));
  const auto lora = std::get<evenement::LoraModule>(e[1]).lora;
  EXPECT_EQ(lora.prereglage, 1U);
  EXPECT_EQ(lora.region, 1U);
  EXPECT_TRUE(lora.prereglage_actif);
  EXPECT_EQ(std::get<evenement::LoraModule>(e[2]).lora.region, 3U);

  b.milieu.licencies->insert(kMoi);
  auto refus = verifier_canal_module(module, canal);
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error().texte(), kTexteModeLicencie);
  EXPECT_FALSE(verifier_mode_module(module, 0, false));
  EXPECT_EQ(b.evenements(kMoi).size(), 3U);

  // A node that is not registered gets nothing.
  pousser_evenements_simules(*b.milieu.evenements, 0x4242, "", Octets{1}, true, 0, 3);
  EXPECT_FALSE(b.milieu.evenements->contains(0x4242));
}

TEST(ReglagesModuleSimule, ALinkWithoutModuleRefusesEachChangeByItsKind) {
  EXPECT_FALSE(erreur_reglage_sans_module(changement::Aucun{}));
  EXPECT_EQ(erreur_reglage_sans_module(changement::ReglerLora{0, false})->texte(),
            "Ce moyen de transmission n'a pas de réglage radio.");
  EXPECT_EQ(erreur_reglage_sans_module(changement::ReglerCanal{})->texte(),
            "Ce moyen de transmission n'a pas de canal à régler.");
}

}  // namespace
}  // namespace kavelo::radio
