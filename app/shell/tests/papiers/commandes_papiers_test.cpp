// The paper commands, called as the dispatcher calls them.

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "images/images.hpp"
#include "membres/commandes_membres.hpp"
#include "papiers/commandes_papiers.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;
using test::kJpeg;
using test::octets;

TEST_F(CommandesFoyer, PaperFilesUpTo20MiBAndBackAsBytes) {
  const std::int64_t m = membre("adulte", 40);
  const Json papier = {{"membre_id", m}, {"genre", "identite"}, {"intitule", "Passeport"}};
  const std::string id =
      texte(appeler(enregistrer_papier, "enregistrer_papier", Json{{"papier", papier}}));
  auto envoi = [&](std::size_t taille) {
    const Octets fichier = octets(kJpeg, taille);
    const std::string entete =
        R"({"papier_id":)" + id + R"(,"contenu":)" + std::to_string(taille) + "}";
    Octets corps = {static_cast<std::uint8_t>(entete.size()), 0, 0, 0};
    corps.insert(corps.end(), entete.begin(), entete.end());
    corps.insert(corps.end(), fichier.begin(), fichier.end());
    const Octets miniature = octets(kJpeg, 50);
    corps.insert(corps.end(), miniature.begin(), miniature.end());
    return texte(appeler(ajouter_fichier_papier, "ajouter_fichier_papier", std::move(corps)));
  };
  EXPECT_EQ(
      texte(appeler(ajouter_fichier_papier, "ajouter_fichier_papier", Json{{"papier_id", 1}})),
      "REJET: Le fichier doit être envoyé en binaire.");
  EXPECT_EQ(envoi(moteur::kTailleMaxFichier + 1), "REJET: Fichier trop lourd (20 Mo au plus).");
  const std::string fichier = envoi(moteur::kTailleMaxFichier);
  ASSERT_FALSE(fichier.starts_with("REJET")) << fichier;

  const Reponse lu = appeler(fichier_papier, "fichier_papier", Json{{"id", std::stoll(fichier)}});
  ASSERT_TRUE(lu.succes);
  EXPECT_EQ(std::get<Octets>(lu.contenu).size(), moteur::kTailleMaxFichier);
  EXPECT_EQ(
      std::get<Octets>(
          appeler(miniature_papier, "miniature_papier", Json{{"id", std::stoll(fichier)}}).contenu),
      octets(kJpeg, 50));
  EXPECT_EQ(texte(appeler(fichier_papier, "fichier_papier", Json{{"id", 999}})),
            "REJET: fichier introuvable : 999");

  const Json liste = Json::parse(texte(appeler(papiers, "papiers", Json{{"membreId", nullptr}})));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]["fichiers"], Json::parse(R"([{"id":)" + fichier + R"(,"pdf":false}])"));
  EXPECT_EQ(texte(appeler(supprimer_papier, "supprimer_papier", Json{{"id", std::stoll(id)}})),
            "null");
  EXPECT_EQ(texte(appeler(papiers, "papiers")), "[]");
}

}  // namespace
}  // namespace kavelo::app
