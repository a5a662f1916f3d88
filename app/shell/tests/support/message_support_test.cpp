// The support message as the queue file holds it: written compact with its
// ten members, read by the file's rules, the whole file or nothing.

#include <gtest/gtest.h>

#include "support/message_support.hpp"

namespace kavelo::app {
namespace {

Message exemple_message_support() {
  Message m;
  m.id = "0123456789abcdef";
  m.ecrit_le = 1767225600;
  m.motif = MotifSupport::bug;
  m.objet = "Carte vide";
  m.message = "La carte reste blanche après l'import.";
  m.email = "a@b.c";
  m.version = "0.1.63";
  m.systeme = "linux x86_64";
  m.langue = "en-GB";
  return m;
}

TEST(MessageSupport, TheFileIsOneCompactArrayOfTheTenMembersInOrder) {
  Message sans = exemple_message_support();
  sans.email.reset();
  sans.refus = "Adresse refusée";
  EXPECT_EQ(texte_file_support({exemple_message_support(), sans}),
            R"([{"id":"0123456789abcdef","ecrit_le":1767225600,"motif":"bug","objet":"Carte vide",)"
            R"("message":"La carte reste blanche après l'import.","email":"a@b.c","version":"0.1.63",)"
            R"("systeme":"linux x86_64","langue":"en-GB","refus":null},)"
            R"({"id":"0123456789abcdef","ecrit_le":1767225600,"motif":"bug","objet":"Carte vide",)"
            R"("message":"La carte reste blanche après l'import.","email":null,"version":"0.1.63",)"
            R"("systeme":"linux x86_64","langue":"en-GB","refus":"Adresse refusée"}])");
  auto relu = lire_messages_support(texte_file_support({exemple_message_support(), sans}));
  ASSERT_TRUE(relu) << relu.error().texte();
  EXPECT_EQ(*relu, (std::vector<Message>{exemple_message_support(), sans}));
}

TEST(MessageSupport, RecordsAreReadByTheFilesRulesAndAnyFaultRefusesTheWholeFile) {
  const std::string debut = R"({"id":"a","ecrit_le":5,"motif":)";
  struct Cas {
    std::string texte;
    bool lu;
    std::string attendu;  // a part of the refusal, or the objet read
  };
  const Cas cas[] = {
      {"[]", true, ""},
      {"[" + debut + R"("contact","objet":"o","message":"m"}])", true, "o"},
      {"[" + debut + R"({"bug":null},"objet":"o","message":"m","inconnu":[1,2]}])", true, "o"},
      {R"([["a",5,"contenu","o","m",null,null,null,null]])", true, "o"},
      {R"([["a",5,"contenu","o","m",null,null,null,null,"refusé"]])", true, "o"},
      {R"([["a",5,"contenu","o","m",null,null,null,null,null,1]])", false, "invalid length 11"},
      {R"([["a",5,"contenu","o","m",null,null,null]])", false, "invalid length 8"},
      {"[" + debut + R"("contact","message":"m"}])", false, "missing field `objet`"},
      {"[" + debut + R"("Contact","objet":"o","message":"m"}])", false,
       "unknown variant `Contact`, expected one of `contact`, `fonctionnalite`, `bug`, `contenu`"},
      {"[" + debut + R"({"bug":1},"objet":"o","message":"m"}])", false, "invalid type"},
      {R"([{"id":"a","ecrit_le":-1,"motif":"bug","objet":"o","message":"m"}])", false, "expected u64"},
      {R"([{"id":"a","ecrit_le":1.5,"motif":"bug","objet":"o","message":"m"}])", false, "expected u64"},
      {"[" + debut + R"("bug","objet":"o","objet":"p","message":"m"}])", false, "duplicate field `objet`"},
      {"[" + debut + R"("bug","objet":"o","message":"m","email":5}])", false, "expected a string"},
      {R"({"id":"a"})", false, "expected a sequence"},
      {"[" + debut + R"("bug","objet":"o","message":"m"}, 3])", false, "expected struct Message"},
      {"[" + std::string(40, '[') + std::string(40, ']') + "]", false, "nesting deeper"},
      {"[", false, "parse error"},
  };
  for (const Cas& c : cas) {
    auto lu = lire_messages_support(c.texte);
    EXPECT_EQ(lu.has_value(), c.lu) << c.texte;
    if (c.lu && lu && !lu->empty()) {
      EXPECT_EQ(lu->front().objet, c.attendu);
    }
    if (!c.lu && !lu) {
      EXPECT_NE(lu.error().texte().find(c.attendu), std::string::npos) << c.texte << " → " << lu.error().texte();
    }
  }
}

TEST(MessageSupport, AMissingOptionalMemberIsNullAndTheAnswersCarryOnlyWhatThePageMaySee) {
  auto lu = lire_messages_support(R"([{"id":"a","ecrit_le":5,"motif":"bug","objet":"o","message":"secret"}])");
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->front().email, std::nullopt);
  EXPECT_EQ(lu->front().refus, std::nullopt);
  const Json vue = vues_messages_support(*lu);
  EXPECT_EQ(json_compact(vue), R"([{"id":"a","ecrit_le":5,"motif":"bug","objet":"o","refus":null}])");
  EXPECT_EQ(json_compact(Json(BilanSupport{true, 2, {}})), R"({"envoye":true,"partis":2,"attente":[]})");
  EXPECT_EQ(json_compact(Json(EtatConnexion{std::nullopt, false, true})), R"({"wifi":null,"internet":false,"service":true})");
}

}  // namespace
}  // namespace kavelo::app
