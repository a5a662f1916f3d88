#include "file/file_envoi.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo::radio {
namespace {

ContenuRadio texte() {
  return contenu::Texte{"t"};
}
ContenuRadio statut() {
  return contenu::Statut{1, std::nullopt};
}
ContenuRadio sos() {
  return contenu::Sos{7, {}};
}
ContenuRadio position() {
  return contenu::Position{};
}

std::vector<std::uint8_t> ordre_de_depart(FileEnvoi& file, std::uint64_t maintenant) {
  std::vector<std::uint8_t> genres;
  while (const auto i = choisir_envoi(file, maintenant)) {
    genres.push_back(genre_contenu(file.envois[*i].contenu));
    file.envois.erase(file.envois.begin() + static_cast<std::ptrdiff_t>(*i));
  }
  return genres;
}

TEST(FileEnvoi, DistressThenStatusThenText) {
  const std::uint64_t t = 10'000'000;
  FileEnvoi file;
  mettre_en_file(file, kTousLesNoeuds, texte(), t);
  mettre_en_file(file, kTousLesNoeuds, statut(), t + 5);
  mettre_en_file(file, kTousLesNoeuds, sos(), t + 10);
  EXPECT_EQ(ordre_de_depart(file, t + 20), (std::vector<std::uint8_t>{3, 2, 4}));
}

TEST(FileEnvoi, WithinOnePriorityTheOldestGoesAndTiesGoToTheFirstQueued) {
  // Two texts queued in one pass leave in the order they were sent.
  FileEnvoi file;
  mettre_en_file(file, 1, contenu::Texte{"a"}, 5);
  mettre_en_file(file, 1, contenu::Texte{"b"}, 5);
  mettre_en_file(file, 1, contenu::Texte{"c"}, 5);
  EXPECT_EQ(choisir_envoi(file, 6), 0u);
  std::vector<std::string> ordre;
  while (const auto i = choisir_envoi(file, 6)) {
    ordre.push_back(std::get<contenu::Texte>(file.envois[*i].contenu).texte);
    file.envois.erase(file.envois.begin() + static_cast<std::ptrdiff_t>(*i));
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"a", "b", "c"}));
  FileEnvoi autre;
  mettre_en_file(autre, 1, contenu::Texte{"a"}, 4);
  mettre_en_file(autre, 1, contenu::Texte{"b"}, 5);
  EXPECT_EQ(choisir_envoi(autre, 6), 0u);
}

TEST(FileEnvoi, SixHoursDropAStatusButNeverADistress) {
  FileEnvoi file;
  mettre_en_file(file, kTousLesNoeuds, statut(), 0);
  mettre_en_file(file, kTousLesNoeuds, sos(), 0);
  mettre_en_file(file, kTousLesNoeuds, texte(), 1);
  EXPECT_EQ(ordre_de_depart(file, 21'600'000), (std::vector<std::uint8_t>{3, 4}));
  FileEnvoi rendus;  // the dropped sends are handed back, the distress kept
  mettre_en_file(rendus, 9, texte(), 0);
  mettre_en_file(rendus, kTousLesNoeuds, sos(), 0);
  std::vector<Envoi> retires;
  EXPECT_EQ(choisir_envoi(rendus, 21'600'000, &retires), 0u);
  ASSERT_EQ(retires.size(), 1u);
  EXPECT_EQ(retires[0].destinataire, 9u);
  EXPECT_EQ(genre_contenu(retires[0].contenu), 4);
  FileEnvoi recule;  // a clock gone backwards ages nothing
  mettre_en_file(recule, kTousLesNoeuds, texte(), 50'000'000);
  EXPECT_EQ(choisir_envoi(recule, 0), 0u);
}

TEST(FileEnvoi, ANewPositionReplacesOnlyTheSameDestinationsWaitingPosition) {
  FileEnvoi file;
  mettre_en_file(file, 7, position(), 1);
  mettre_en_file(file, kTousLesNoeuds, position(), 2);
  mettre_en_file(file, 7, texte(), 3);
  mettre_en_file(file, 7, position(), 4);
  ASSERT_EQ(file.envois.size(), 3u);
  EXPECT_EQ(file.envois[0].destinataire, kTousLesNoeuds);
  EXPECT_EQ(genre_contenu(file.envois[1].contenu), 4);
  EXPECT_EQ(file.envois[2].depose_le_ms, 4u);
}

TEST(FenetreAntenne, KeepsTheReserveForStatusAndDistress) {
  const std::uint64_t t = 10'000'000;
  FenetreAntenne f;
  f.passages.push_back({t - 1000, 300'000});
  EXPECT_FALSE(mesurer_temps_antenne(f, 477, false, t));
  EXPECT_TRUE(mesurer_temps_antenne(f, 477, true, t));
  EXPECT_DOUBLE_EQ(budget_restant_ms(f), 60'000);
  // Over budget, even one priority millisecond is refused.
  f.passages.push_back({t - 500, 70'000});
  EXPECT_FALSE(mesurer_temps_antenne(f, 1, true, t));
  // An entry stops counting exactly one hour after it was made.
  FenetreAntenne g;
  g.passages.push_back({t, 360'000});
  EXPECT_FALSE(mesurer_temps_antenne(g, 1, true, t + 3'599'999));
  EXPECT_TRUE(mesurer_temps_antenne(g, 1, false, t + 3'600'000));
  EXPECT_TRUE(g.passages.empty());
  EXPECT_DOUBLE_EQ(part_antenne(true), 0.2);
}

TEST(TempsAntenne, MatchesTheThreePresetsFigures) {
  struct Cas {
    PresetModem preset;
    double dix;
    double max;
  };
  const std::vector<Cas> cas = {
      {PresetModem::LongFast, 477.184, 2156.544},
      {PresetModem::LongSlow, 2760.704, 14295.04},
      {PresetModem::MediumFast, 139.776, 641.536},
  };
  for (const auto& c : cas) {
    const auto lora = parametres_preset(c.preset);
    const std::size_t dix[] = {10};
    const std::size_t max[] = {233};
    EXPECT_NEAR(temps_antenne(dix, lora), c.dix, 0.001);
    EXPECT_NEAR(temps_antenne(max, lora), c.max, 0.001);
    const std::size_t deux[] = {10, 233};
    EXPECT_NEAR(temps_antenne(deux, lora), c.dix + c.max, 0.002);
  }
  // 127 and 128 bytes: PL 148 and 150, one symbol group apart under LongFast.
  const auto lf = parametres_preset(PresetModem::LongFast);
  const std::size_t a[] = {127};
  const std::size_t b[] = {128};
  const double ts = 8.192;
  EXPECT_NEAR(temps_antenne(b, lf) - temps_antenne(a, lf), 5 * ts,
              0.001);  // 27 then 28 groups of 5
  EXPECT_EQ(priorite_contenu(sos()), 110u);
  EXPECT_EQ(priorite_contenu(contenu::AccusesReception{}), 10u);
}

}  // namespace
}  // namespace kavelo::radio
