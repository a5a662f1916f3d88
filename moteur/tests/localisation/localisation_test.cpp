#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <limits>
#include <vector>

#include "localisation/nmea.hpp"
#include "localisation/positions.hpp"
#include "cartes/elements_carte.hpp"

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


// A point `metres` north of `latitude`, on the sphere the filter measures on.
double au_nord(double latitude, double metres) {
  return latitude + metres / (12742017.6 / 2 * 0.017453292519943295);
}

PositionAppareil point(double latitude, std::optional<double> precision = std::nullopt) {
  PositionAppareil p{latitude, 2.0};
  p.precision_m = precision;
  return p;
}

// The device positions' edge cases, each a run of reports on a fresh slot:
// when each comes (ms) and whether it is kept.
TEST(Positions, TheDeviceFilterKeepsAndRefusesAsItsRulesSay) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Rapport {
    PositionAppareil p;
    std::uint64_t le_ms;
    bool garde;
  };
  struct Cas {
    const char* nom;
    std::vector<Rapport> rapports;
  };
  const double a = 48.0;
  const std::vector<Cas> cas = {
      {"the limits themselves", {{{90, -180}, 1000, true}}},
      {"the other limits", {{{-90, 180}, 1000, true}}},
      {"just past a pole", {{{90.0000001, 0}, 1000, false}}},
      {"a latitude that is not a number", {{{kNaN, 0}, 1000, false}}},
      {"an infinite longitude", {{{0, -kInf}, 1000, false}}},
      {"the first report, however imprecise", {{point(a, 5000), 1000, true}}},
      {"200 m in 1 s, then the same 15 s after the kept one",
       {{point(a), 1000, true}, {point(au_nord(a, 200)), 2000, false}, {point(au_nord(a, 200)), 16'000, true}}},
      {"70 m in half a second", {{point(a), 1000, true}, {point(au_nord(a, 70)), 1500, true}}},
      {"a much better fix 500 m away after 30 m",
       {{point(a, 30), 1000, true}, {point(au_nord(a, 500), 10), 2000, false}}},
      {"a much better fix 500 m away after 60 m",
       {{point(a, 60), 1000, true}, {point(au_nord(a, 500), 10), 2000, true}}},
      {"150 m accuracy after 100 m, not moving, within 120 s then at 121 s",
       {{point(a, 100), 1000, true},
        {point(a, 150), 60'000, false},
        {point(a, 150), 121'000, false},
        {point(a, 150), 122'000, true}}},
      {"no accuracy after one: the plain jump test, refused",
       {{point(a, 60), 1000, true}, {point(au_nord(a, 500)), 2000, false}}},
      {"no accuracy after one: the plain jump test, kept",
       {{point(a, 60), 1000, true}, {point(au_nord(a, 70)), 2000, true}}},
      // An accuracy that is not usable counts as absent in the much-better-fix
      // rule too: these would pass it as "better" than 60 m.
      {"a negative accuracy is no better fix",
       {{point(a, 60), 1000, true}, {point(au_nord(a, 500), -5), 2000, false}}},
      {"an accuracy of minus infinity is no better fix",
       {{point(a, 60), 1000, true}, {point(au_nord(a, 500), -kInf), 2000, false}}},
      {"a not-a-number accuracy is no better fix",
       {{point(a, 60), 1000, true}, {point(au_nord(a, 500), kNaN), 2000, false}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EtatPositions positions;
    for (std::size_t i = 0; i < c.rapports.size(); ++i) {
      const Rapport& r = c.rapports[i];
      EXPECT_EQ(enregistrer_position_appareil(positions, r.p, r.le_ms), r.garde) << "report " << i;
    }
  }
}

TEST(Positions, TheKeptValuesTheirJsonAndTheIdentifiers) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Valeurs {
    std::optional<double> cap, vitesse, precision;
    std::optional<double> cap_garde, vitesse_garde, precision_garde;
  };
  const std::vector<Valeurs> valeurs = {
      {-90, std::nullopt, std::nullopt, 270, std::nullopt, std::nullopt},
      {720, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt},
      {kInf, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {std::nullopt, -1, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {std::nullopt, 0, std::nullopt, std::nullopt, 0, std::nullopt},
      {std::nullopt, std::nullopt, -0.0, std::nullopt, std::nullopt, 0},
      {std::nullopt, std::nullopt, -3, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Valeurs& v : valeurs) {
    EtatPositions positions;
    PositionAppareil p{45, 5};
    p.cap_deg = v.cap;
    p.vitesse_ms = v.vitesse;
    p.precision_m = v.precision;
    ASSERT_TRUE(enregistrer_position_appareil(positions, p, 1000));
    EXPECT_EQ(positions.appareil->cap_deg, v.cap_garde) << v.cap.value_or(-1);
    EXPECT_EQ(positions.appareil->vitesse_ms, v.vitesse_garde) << v.vitesse.value_or(-1);
    EXPECT_EQ(positions.appareil->precision_m, v.precision_garde) << v.precision.value_or(-1);
  }

  EtatPositions positions;
  ASSERT_TRUE(enregistrer_position_appareil(positions, {48.5, 2.25}, 1'700'000'000'123));
  EXPECT_EQ(ecrire_position_json(*positions.appareil).dump(),
            R"({"latitude":48.5,"longitude":2.25,"altitude_m":null,"le_ms":1700000000123,)"
            R"("source":"appareil","satellites":null,"precision_m":null,"vitesse_ms":null,"cap_deg":null})");

  EXPECT_EQ(lire_cle_objet_radio(std::string("+42")).value(), 42u);
  for (const std::string texte : {"", "-1", " 42", "18446744073709551616"}) {
    const auto r = lire_cle_objet_radio(texte);
    ASSERT_FALSE(r.has_value()) << texte;
    EXPECT_EQ(r.error().texte(), "Identifiant invalide : " + texte);
  }
}

}  // namespace
}  // namespace kavelo::moteur::localisation
