// The member, photo and avatar commands, called as the dispatcher calls them.

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "images/images.hpp"
#include "membres/commandes_membres.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;
using test::kJpeg;
using test::octets;

TEST_F(CommandesFoyer, MembersCategoryFollowsTheBirthYearAndUnknownKindsAreRefused) {
  EXPECT_EQ(texte(appeler(membres, "membres")), "[]");
  membre("enfant", 2);
  membre("adulte", 1);
  const Json liste = Json::parse(texte(appeler(membres, "membres")));
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0]["categorie"], "bebe");
  EXPECT_EQ(liste[1]["categorie"], "adulte");

  const Json chat = {{"prenom", "Minou"},
                     {"categorie", "chat"},
                     {"traitements", ""},
                     {"allergies", ""},
                     {"notes", ""}};
  EXPECT_TRUE(texte(appeler(enregistrer_membre, "enregistrer_membre", Json{{"membre", chat}}))
                  .starts_with("REJET: CHECK constraint failed"));
  Json fantome = chat;
  fantome["categorie"] = "adulte";
  fantome["id"] = 99;
  EXPECT_EQ(texte(appeler(enregistrer_membre, "enregistrer_membre", Json{{"membre", fantome}})),
            "REJET: membre introuvable : 99");
  choisir_langue("en");
  EXPECT_EQ(texte(appeler(enregistrer_membre, "enregistrer_membre", Json{{"membre", fantome}})),
            "REJET: household member not found: 99");
  EXPECT_EQ(Json::parse(texte(appeler(membres, "membres"))).size(), 2u);
}

TEST_F(CommandesFoyer, PhotoUploadsNameTheirMemberInAHeader) {
  foyer
      .ecrire([](Base& b) {
        return b.executer(
            "INSERT INTO membres (id, prenom, categorie) VALUES (12, 'Aline', 'adulte')");
      })
      .value();
  const Octets photo = octets(kJpeg, 2000);
  auto definir = [&](CorpsRequete corps, std::optional<std::string> id) {
    std::vector<std::pair<std::string, std::string>> entetes;
    if (id) entetes.emplace_back("membre-id", *id);
    return texte(appeler(definir_photo_membre, "definir_photo_membre", std::move(corps),
                         std::move(entetes)));
  };
  EXPECT_EQ(definir(Json{{"photo", "…"}}, "12"), "REJET: La photo doit être envoyée en binaire.");
  for (const std::optional<std::string>& mauvais :
       {std::optional<std::string>{}, std::optional<std::string>{""},
        std::optional<std::string>{"12 "}, std::optional<std::string>{"douze"},
        std::optional<std::string>{"+"}, std::optional<std::string>{"1\xC3\xA9"},
        std::optional<std::string>{"99999999999999999999"}}) {
    EXPECT_EQ(definir(photo, mauvais), "REJET: Membre de la photo non précisé.")
        << mauvais.value_or("(absent)");
  }
  EXPECT_EQ(definir(photo, "-3"), "REJET: membre introuvable : -3");
  EXPECT_EQ(definir(octets(kJpeg, moteur::kTailleMaxImage + 1), "12"),
            "REJET: Photo trop lourde (1 Mo au plus).");
  choisir_langue("en");
  EXPECT_EQ(definir(octets(kJpeg, moteur::kTailleMaxImage + 1), "12"),
            "REJET: Photo too large (1 MB at most).");
  EXPECT_EQ(definir(Octets{}, "404"), "REJET: Photo is empty.");

  EXPECT_EQ(definir(photo, "+12"), "null");
  const Reponse lue = appeler(photo_membre, "photo_membre", Json{{"membreId", 12}});
  ASSERT_TRUE(lue.succes);
  EXPECT_EQ(std::get<Octets>(lue.contenu), photo);
  EXPECT_EQ(lue.type_contenu, "image/jpeg");
  EXPECT_TRUE(
      std::get<Octets>(appeler(photo_membre, "photo_membre", Json{{"membreId", 13}}).contenu)
          .empty());
  EXPECT_EQ(
      texte(appeler(supprimer_photo_membre, "supprimer_photo_membre", Json{{"membreId", 12}})),
      "null");
  EXPECT_TRUE(
      std::get<Octets>(appeler(photo_membre, "photo_membre", Json{{"membreId", 12}}).contenu)
          .empty());

  EXPECT_EQ(texte(appeler(
                definir_avatar, "definir_avatar",
                Json{{"avatar", {{"membre_id", 12}, {"modele", "femme"}, {"origine", "olive"}}}})),
            "null");
  EXPECT_EQ(texte(appeler(avatars, "avatars")),
            R"([{"membre_id":12,"modele":"femme","origine":"olive"}])");
  EXPECT_EQ(Json::parse(texte(appeler(membres, "membres")))[0]["femme"], true);
}

}  // namespace
}  // namespace kavelo::app
