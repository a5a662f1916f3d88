#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "localisation/nmea.hpp"
#include "localisation/positions.hpp"

namespace kavelo::moteur::localisation {
namespace {

// The sentence with its checksum appended.
std::string phrase(std::string_view corps, bool minuscules = false) {
  unsigned somme = 0;
  for (char c : corps) somme ^= static_cast<unsigned char>(c);
  char hex[3];
  std::snprintf(hex, sizeof hex, minuscules ? "%02x" : "%02X", somme);
  return "$" + std::string(corps) + "*" + hex + "\r\n";
}

constexpr std::string_view kRmc = "GPRMC,123519,A,4807.038,N,01131.000,W,022.4,084.4,230394,003.1,W";

TEST(Nmea, ReadsRmcAndGgaOfAnyTalkerAndRefusesWhatDoesNotCheck) {
  const auto rmc = decoder_ligne_nmea(phrase(kRmc));
  ASSERT_TRUE(rmc && rmc->fix);
  EXPECT_NEAR(rmc->fix->latitude, 48.1173, 1e-9);
  EXPECT_NEAR(rmc->fix->longitude, -11.516666666, 1e-8);
  EXPECT_NEAR(*rmc->fix->vitesse_ms, 22.4 * 0.514444, 1e-9);
  EXPECT_EQ(rmc->fix->cap_deg, 84.4);
  EXPECT_TRUE(decoder_ligne_nmea(phrase(kRmc, true)));
  EXPECT_TRUE(decoder_ligne_nmea(phrase("GNRMC,1,A,4807.038,N,01131.000,E")));

  const auto gga = decoder_ligne_nmea(phrase("GPGGA,1,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
  ASSERT_TRUE(gga && gga->fix);
  EXPECT_EQ(gga->fix->altitude_m, 545.4);
  EXPECT_EQ(gga->fix->satellites, 8);
  EXPECT_EQ(gga->fix->vitesse_ms, std::nullopt);

  struct Cas {
    std::string ligne;
    bool valide;
    bool fix;
  };
  std::string faux = phrase(kRmc);
  faux[faux.size() - 3] = faux[faux.size() - 3] == '0' ? '1' : '0';
  const std::vector<Cas> cas = {
      {faux, false, false},
      {"$" + std::string(kRmc), false, false},
      {phrase("GPRMC,1,V,4807.038,N,01131.000,W"), true, false},
      {phrase("GPGGA,1,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,"), true, false},
      {phrase("GPRMC,1,A,,N,01131.000,W"), false, false},
      {phrase("GPRMC,1,A,9959.99,N,01131.000,W"), false, false},
      {phrase("GPRMC,1,A,nan,N,01131.000,W"), false, false},
      {phrase("GPRMC,1,A,4807.038,X,01131.000,W"), false, false},
      {phrase("GPRMC,1,A,4807"), true, false},
      {phrase("GPGSV,1,1,00"), true, false},
      {"GPRMC", false, false},
  };
  for (const Cas& c : cas) {
    const auto r = decoder_ligne_nmea(c.ligne);
    EXPECT_EQ(r.has_value(), c.valide) << c.ligne;
    if (r) {
      EXPECT_EQ(r->fix.has_value(), c.fix) << c.ligne;
    }
  }
  // A speed that is not a number is no speed.
  EXPECT_EQ(decoder_ligne_nmea(phrase("GPRMC,1,A,4807.038,N,01131.000,W,nan,inf"))->fix->vitesse_ms,
            std::nullopt);
}

TEST(Positions, AFixKeepsWhatTheNextSentenceLacks) {
  EtatPositions p;
  FixNmea rmc{48.1, 2.3, std::nullopt, std::nullopt, 11.5, 84.4};
  fusionner_fix_gps(p, rmc, 1000);
  FixNmea gga{48.2, 2.4, 545.4, 8, std::nullopt, std::nullopt};
  fusionner_fix_gps(p, gga, 2000);
  ASSERT_TRUE(p.gps);
  EXPECT_EQ(p.gps->latitude, 48.2);
  EXPECT_EQ(p.gps->vitesse_ms, 11.5);
  EXPECT_EQ(p.gps->cap_deg, 84.4);
  EXPECT_EQ(p.gps->altitude_m, 545.4);
  EXPECT_EQ(p.gps->le_ms, 2000u);
  EXPECT_EQ(ecrire_position_json(*p.gps).dump(),
            R"({"latitude":48.2,"longitude":2.4,"altitude_m":545.4,"le_ms":2000,"source":"gps",)"
            R"("satellites":8,"precision_m":null,"vitesse_ms":11.5,"cap_deg":84.4})");
}

TEST(Positions, TheCurrentPositionFollowsTheSourcesByAge) {
  EtatPositions p;
  const PositionManuelle manuelle{45.0, 5.0};
  EXPECT_EQ(position_courante(p, {45.0, std::nullopt}, 0), std::nullopt);
  const auto m = position_courante(p, manuelle, 100);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->source, SourcePosition::Manuelle);
  EXPECT_EQ(m->le_ms, 0u);

  fusionner_fix_gps(p, FixNmea{1, 1}, 1'000'000);
  PositionConnue module;
  module.source = SourcePosition::Module;
  module.le_ms = 1'000'000;
  p.module = module;
  EXPECT_EQ(position_courante(p, manuelle, 1'030'000)->source, SourcePosition::Gps);
  EXPECT_EQ(position_courante(p, manuelle, 1'030'001)->source, SourcePosition::Module);
  ASSERT_TRUE(enregistrer_position_appareil(p, {2, 2}, 1'000'000));
  EXPECT_EQ(position_courante(p, manuelle, 1'100'000)->source, SourcePosition::Appareil);
  EXPECT_EQ(position_courante(p, manuelle, 1'500'000)->source, SourcePosition::Module);
  EXPECT_EQ(position_courante(p, manuelle, 2'900'000)->source, SourcePosition::Manuelle);
}

TEST(Positions, DevicePositionsOutOfRangeOrJumpingTooFastAreRefused) {
  EtatPositions p;
  EXPECT_FALSE(enregistrer_position_appareil(p, {91, 0}, 1000));
  EXPECT_FALSE(enregistrer_position_appareil(p, {0, NAN}, 1000));
  ASSERT_TRUE(enregistrer_position_appareil(p, {48.0, 2.0}, 1000));
  EXPECT_EQ(p.appareil->precision_m, std::nullopt);
  EXPECT_EQ(p.appareil->satellites, std::nullopt);
  // 100 m in 2 s is accepted, 300 m in 2 s is not.
  ASSERT_TRUE(enregistrer_position_appareil(p, {48.0009, 2.0}, 3000));
  EXPECT_FALSE(enregistrer_position_appareil(p, {48.0036, 2.0}, 5000));
  // An imprecise fix after a precise one is refused; a course is brought in range.
  PositionAppareil precise{48.001, 2.0};
  precise.precision_m = 10;
  precise.cap_deg = -90;
  ASSERT_TRUE(enregistrer_position_appareil(p, precise, 20'000));
  EXPECT_EQ(p.appareil->cap_deg, 270);
  PositionAppareil floue{48.001, 2.0};
  floue.precision_m = 500;
  EXPECT_FALSE(enregistrer_position_appareil(p, floue, 21'000));
  EXPECT_TRUE(enregistrer_position_appareil(p, floue, 200'000));
}

}  // namespace
}  // namespace kavelo::moteur::localisation
