#include "commandes/reponses.hpp"

#include <gtest/gtest.h>

#include "appel.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {
namespace {

using test::Appel;

TEST(RepondreEntier, WritesDecimalTextOfEvery64BitValue) {
  for (const auto& [valeur, texte] : std::vector<std::pair<std::int64_t, std::string>>{
           {0, "0"},
           {42, "42"},
           {-7, "-7"},
           {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
           {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}}) {
    Appel a;
    auto r = a.requete("enregistrer_membre");
    repondre_entier(r, valeur);
    ASSERT_TRUE(a.reponse && a.reponse->succes);
    EXPECT_EQ(a.texte(), texte);
  }
  Appel a;
  auto r = a.requete("enregistrer_membre");
  repondre_entier(r, echec(Refus{"Membre introuvable.", "Member not found."}));
  ASSERT_TRUE(a.reponse);
  EXPECT_FALSE(a.reponse->succes);
  EXPECT_EQ(a.texte(), "\"Membre introuvable.\"");
}

TEST(DefinirLangue, SwitchesTheLanguageOfLaterRejections) {
  const Erreur erreur =
      Erreur(Refus{"Lieu introuvable.", "Place not found."}).contexte("lecture du lieu");
  auto rejet = [&] {
    Appel a;
    auto r = a.requete("habitations");
    rejeter(r, erreur);
    return a.texte();
  };
  EXPECT_EQ(rejet(), "\"lecture du lieu: Lieu introuvable.\"");

  struct Cas {
    Json langue;
    bool accepte;
    std::string ensuite;
  };
  const std::vector<Cas> cas = {
      {"en", true, "\"lecture du lieu: Place not found.\""},
      {nullptr, false, "\"lecture du lieu: Place not found.\""},  // refused, choice unchanged
      {"FR", true, "\"lecture du lieu: Lieu introuvable.\""},
      {"de", true, "\"lecture du lieu: Place not found.\""},
      {" fr\n", true, "\"lecture du lieu: Lieu introuvable.\""},
  };
  for (const auto& c : cas) {
    Appel a;
    definir_langue(a.requete("definir_langue", Json{{"langue", c.langue}}));
    ASSERT_TRUE(a.reponse);
    EXPECT_EQ(a.reponse->succes, c.accepte) << c.langue;
    if (c.accepte) {
      EXPECT_EQ(a.texte(), "null");
    }
    EXPECT_EQ(rejet(), c.ensuite) << c.langue;
  }
}

TEST(Arguments, MissingWrongTypeAndBytesBodiesAreRefusedWithTheirTexts) {
  Appel manquant;
  definir_langue(manquant.requete("definir_langue", Json::object()));
  EXPECT_EQ(manquant.texte(),
            "\"invalid args `langue` for command `definir_langue`: command definir_langue missing "
            "required key langue\"");

  Appel mauvais;
  definir_langue(mauvais.requete("definir_langue", Json{{"langue", 3}}));
  EXPECT_EQ(mauvais.texte().rfind(
                "\"invalid args `langue` for command `definir_langue`: type must be string", 0),
            0u)
      << mauvais.texte();

  Appel octets;
  definir_langue(octets.requete("definir_langue", Octets{1, 2, 3}));
  EXPECT_EQ(
      octets.texte(),
      "\"invalid args `langue` for command `definir_langue`: command definir_langue expected a "
      "value for key langue but the IPC call used a bytes payload\"");
}

TEST(CanalReponse, AnswersOnlyOnce) {
  int appels = 0;
  CanalReponse canal([&](Reponse) { ++appels; });
  canal.succes_json("1");
  canal.rejet("non");
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(canal.a_repondu());
}

}  // namespace
}  // namespace kavelo::app
