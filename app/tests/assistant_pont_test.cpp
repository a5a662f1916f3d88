// The natural-voice commands through the bridge: this build has no natural
// voice, and says so once the arguments are read.

#include <gtest/gtest.h>

#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

const std::string kIndisponible = "\"Voix naturelle indisponible sur ce système.\"";

TEST(VoixNaturellePont, AnswersThatNoNaturalVoiceExistsInEitherLanguage) {
  test::DossierTemporaire dossier;
  test::PontFoyer pont(dossier.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("voix_naturelle", "{}"), "false");
  EXPECT_EQ(pont.appeler("voix_naturelle", "{}"), "false");

  const std::string parole =
      R"({"lecture":1,"morceaux":[],"debut":0,"vitesse":1.0,"voix":-1,"langue":"fr"})";
  EXPECT_EQ(pont.essayer("parler_voix_naturelle", parole), std::make_pair(400, kIndisponible));
  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(pont.essayer("parler_voix_naturelle", parole), std::make_pair(400, kIndisponible));

  EXPECT_EQ(pont.appeler("taire_voix_naturelle", "{}"), "null");
  EXPECT_EQ(pont.appeler("session_lecture_systeme", R"({"active":true})"), "null");
  EXPECT_EQ(pont.appeler("session_lecture_systeme", R"({"active":false})"), "null");
}

TEST(VoixNaturellePont, ABadArgumentIsRefusedAsSuchBeforeTheVoiceIsLookedFor) {
  test::DossierTemporaire dossier;
  test::PontFoyer pont(dossier.chemin());
  ASSERT_TRUE(pont.pret());
  const struct {
    const char* corps;
    const char* cle;
  } cas[] = {
      {R"({"lecture":1,"morceaux":[],"debut":-1,"vitesse":1.0,"voix":-1,"langue":"fr"})", "debut"},
      {R"({"lecture":-1,"morceaux":[],"debut":0,"vitesse":1.0,"voix":-1,"langue":"fr"})", "lecture"},
      {R"({"lecture":1,"morceaux":"a","debut":0,"vitesse":1.0,"voix":-1,"langue":"fr"})", "morceaux"},
      {R"({"lecture":1,"morceaux":[],"debut":0,"vitesse":"vite","voix":-1,"langue":"fr"})", "vitesse"},
      {R"({"lecture":1,"morceaux":[],"debut":0,"vitesse":1.0,"voix":4294967296,"langue":"fr"})", "voix"},
      {R"({"lecture":1,"morceaux":[],"debut":0,"vitesse":1.0,"voix":-1})", "langue"},
  };
  for (const auto& c : cas) {
    const auto [statut, corps] = pont.essayer("parler_voix_naturelle", c.corps);
    EXPECT_EQ(statut, 400) << c.cle;
    const std::string texte = Json::parse(corps).get<std::string>();
    EXPECT_NE(texte.find("`" + std::string(c.cle) + "`"), std::string::npos) << texte;
    EXPECT_NE(texte.find("parler_voix_naturelle"), std::string::npos) << texte;
  }
  const auto [statut, corps] = pont.essayer("session_lecture_systeme", "{}");
  EXPECT_EQ(statut, 400);
  EXPECT_NE(corps.find("active"), std::string::npos) << corps;
  EXPECT_NE(corps.find("session_lecture_systeme"), std::string::npos) << corps;
}

}  // namespace
}  // namespace kavelo
