#include "saisie_vocale/echantillons.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace kavelo::app {
namespace {

TEST(Echantillons, FormatsAndMixDown) {
  const std::vector<std::int16_t> stereo = {32767, -32768, 0, 16384};
  const auto mono = melanger_mono<std::int16_t>(stereo, 2);
  ASSERT_EQ(mono.size(), 2u);
  EXPECT_NEAR(mono[0], -0.0000153, 1e-7);
  EXPECT_FLOAT_EQ(mono[1], 0.25f);
  const std::vector<float> cinq = {0.1f, 0.3f, 0.2f, 0.4f, 0.9f};
  const auto trois = melanger_mono<float>(cinq, 2);
  ASSERT_EQ(trois.size(), 3u);
  EXPECT_FLOAT_EQ(trois[2], 0.9f);
  EXPECT_FLOAT_EQ(en_reel(std::uint16_t{32768}), 0.0f);
  EXPECT_FLOAT_EQ(en_reel(std::uint16_t{0}), -1.0f);
  EXPECT_NEAR(en_reel(std::uint16_t{65535}), 0.99997, 1e-5);
  EXPECT_FLOAT_EQ(en_reel(std::int32_t{-2147483647 - 1}), -1.0f);
  EXPECT_TRUE(melanger_mono<float>(std::vector<float>{}, 2).empty());
}

TEST(Echantillons, AFullDictationBufferKeepsTheLevelMoving) {
  DonneesDictee d;
  d.canaux = 1;
  d.capacite = 4;
  recevoir_echantillons_dictee<float>(d, std::vector<float>{0.5f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(d.niveau.load(), 0.5f);
  recevoir_echantillons_dictee<float>(d, std::vector<float>{1.0f, 1.0f});
  EXPECT_EQ(d.tampon.size(), 4u);
  recevoir_echantillons_dictee<float>(d, std::vector<float>{0.25f});
  EXPECT_EQ(d.tampon.size(), 4u);
  EXPECT_FLOAT_EQ(d.niveau.load(), 0.25f);
  recevoir_echantillons_dictee<float>(d, std::vector<float>{});
  EXPECT_FLOAT_EQ(d.niveau.load(), 0.0f);
}

TEST(Echantillons, ResamplingTo16k) {
  std::vector<float> rampe(48);
  std::iota(rampe.begin(), rampe.end(), 0.0f);
  const auto a48 = reechantillonner_16k(rampe, 48000);
  ASSERT_EQ(a48.size(), 16u);
  EXPECT_FLOAT_EQ(a48[0], 1.0f);
  EXPECT_FLOAT_EQ(a48[1], 4.0f);
  const auto a44 = reechantillonner_16k(rampe, 44100);
  EXPECT_FLOAT_EQ(a44[0], 0.5f);  // samples 0-1
  EXPECT_FLOAT_EQ(a44[1], 3.0f);  // 2-4
  EXPECT_FLOAT_EQ(a44[2], 6.0f);  // 5-7
  const std::vector<float> court = {0.0f, 1.0f, 3.0f};
  const auto a8 = reechantillonner_16k(court, 8000);
  EXPECT_EQ(a8, (std::vector<float>{0.0f, 0.5f, 1.0f, 2.0f, 3.0f, 3.0f}));
  EXPECT_EQ(reechantillonner_16k(court, 16000), court);
  EXPECT_TRUE(reechantillonner_16k({}, 48000).empty());
  // 10 s at 48 kHz give 10 s at 16 kHz.
  EXPECT_EQ(reechantillonner_16k(std::vector<float>(480000, 0.1f), 48000).size(), 160000u);
}

}  // namespace
}  // namespace kavelo::app
