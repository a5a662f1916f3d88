#include "reponse/regles_locales.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

std::optional<std::string> notice(std::string_view question, Territoire t, std::optional<std::string> division = {},
                                  std::optional<std::string> subdivision = {}) {
  static const LoisUs lois_us;
  static const LoisUk lois_uk;
  return rediger_regles_locales(question, {t, std::move(division), std::move(subdivision)}, lois_us, lois_uk);
}

TEST(RedigerReglesLocales, FrenchNoticeNamesTheDepartement) {
  EXPECT_EQ(notice("Ai-je le droit de faire un barbecue ce week-end ?", Territoire::France, "01"),
            "Des arrêtés préfectoraux ou municipaux peuvent encadrer l'emploi du feu et le brûlage des végétaux, "
            "surtout en période de risque d'incendie dans votre département (Ain, 01). Ils changent souvent et ne sont "
            "pas dans la bibliothèque : renseignez-vous en mairie ou auprès de la préfecture.");
  const auto sans = notice("barbecue", Territoire::France, "01 ");
  ASSERT_TRUE(sans);
  EXPECT_NE(sans->find("encadrer l'emploi du feu"), std::string::npos);
  EXPECT_NE(sans->find("d'incendie dans votre département. Ils"), std::string::npos);
  EXPECT_NE(notice("barbecue", Territoire::France, "971")->find("dans votre département. Ils"), std::string::npos);
}

TEST(RedigerReglesLocales, ExclusionsAndWholeWords) {
  const std::pair<std::string_view, Territoire> sans_notice[] = {
      {"Comment soigner une brûlure de barbecue ?", Territoire::France},
      {"Ma chasse d'eau fuit", Territoire::France},
      {"Can I have a campfire?", Territoire::France},
      {"Le feuillage du chêne", Territoire::France},
      {"How do I treat burns from a campfire?", Territoire::EtatsUnis},
      {"How do I cook fish?", Territoire::RoyaumeUni},
      {"", Territoire::France},
  };
  for (const auto& [q, t] : sans_notice) EXPECT_EQ(notice(q, t), std::nullopt) << q;
}

TEST(RedigerReglesLocales, UnitedStatesListsSubjectsInTableOrder) {
  const auto n = notice("When does fishing and hunting season open?", Territoire::EtatsUnis, " ca ", "  ");
  ASSERT_TRUE(n);
  EXPECT_EQ(*n,
            "State laws and county rules may govern hunting, its permits and seasons, and trapping, as well as fishing, "
            "its permits, seasons and quotas in your state (California, CA). This year's rules (seasons, quotas, "
            "current fire bans) change often and are not in the library: check with the state fish and wildlife "
            "agency, and with the county.");
  EXPECT_NE(notice("fishing", Territoire::EtatsUnis, "California", "Travis")->find("in your state and your county (Travis)."),
            std::string::npos);
}

TEST(RedigerReglesLocales, AKnifeQuestionInTheUnitedStatesSaysNoStateSheetExistsYet) {
  const std::string montana =
      "Kavelo has no law sheet on knives yet, for any state: Montana's law on owning and carrying knives is not in the "
      "library. Check with the state police or the state attorney general's office before carrying one.";
  EXPECT_EQ(notice("Can I carry a knife in my truck?", Territoire::EtatsUnis, "MT"), montana);
  EXPECT_EQ(notice("Puis-je porter un couteau ?", Territoire::EtatsUnis, "mt"), montana);
  EXPECT_NE(notice("pocket knife", Territoire::EtatsUnis)->find("your state's law on owning"), std::string::npos);
  // With another local subject the sentence follows its notice.
  const auto chasse = notice("Which knife for hunting deer?", Territoire::EtatsUnis, "MT");
  ASSERT_TRUE(chasse);
  EXPECT_TRUE(chasse->starts_with("State laws and county rules may govern hunting")) << *chasse;
  EXPECT_TRUE(chasse->ends_with(montana)) << *chasse;
  // Elsewhere knives have their own law sheets, or none of this notice.
  EXPECT_EQ(notice("Can I carry a knife?", Territoire::RoyaumeUni, "ENG"), std::nullopt);
  EXPECT_EQ(notice("Puis-je porter un couteau ?", Territoire::France, "74"), std::nullopt);
  EXPECT_EQ(notice("First aid for a knife wound", Territoire::EtatsUnis, "MT"), std::nullopt);
}

TEST(RedigerReglesLocales, UnitedKingdomNamesTheNation) {
  const auto n = notice("Is there a hosepipe ban?", Territoire::RoyaumeUni, "sct", "   ");
  ASSERT_TRUE(n);
  EXPECT_NE(n->find("in your nation (Scotland). Current rules"), std::string::npos);
  EXPECT_NE(n->find("check with your water company"), std::string::npos);
  EXPECT_EQ(trouver_themes_regles_locales("puits et feu de foret", false), (std::vector<std::uint8_t>{0, 4}));
}

}  // namespace
}  // namespace kavelo::moteur
