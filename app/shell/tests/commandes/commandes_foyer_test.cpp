// The household's commands as a whole: strict argument reading across the
// member, bag and paper commands, writes while the vault is locked, and the
// dispatcher's routes.

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "membres/commandes_membres.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "papiers/commandes_papiers.hpp"
#include "sacs/commandes_sacs.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using moteur::EtatFoyer;
using test::cle;
using CommandeFoyerEssai = test::Commande;
using test::CommandesFoyer;
using test::kJpeg;
using test::octets;

TEST_F(CommandesFoyer, ArgumentsAreReadStrictlyWithTheDispatchersTexts) {
  struct Cas {
    CommandeFoyerEssai commande;
    std::string nom;
    CorpsRequete corps;
    std::string rejet;
  };
  const std::vector<Cas> cas = {
      {enregistrer_membre, "enregistrer_membre", Json::object(),
       "invalid args `membre` for command `enregistrer_membre`: command enregistrer_membre missing "
       "required key membre"},
      {enregistrer_membre, "enregistrer_membre", Json{{"membre", {{"categorie", "adulte"}}}},
       "invalid args `membre` for command `enregistrer_membre`: missing field `prenom`"},
      {supprimer_membre, "supprimer_membre", Json{{"id", "3"}},
       "invalid args `id` for command `supprimer_membre`: invalid type: string \"3\", expected "
       "i64"},
      {supprimer_membre, "supprimer_membre", Json{{"id", 2.5}},
       "invalid args `id` for command `supprimer_membre`: invalid type: floating point `2.5`, "
       "expected i64"},
      {supprimer_membre, "supprimer_membre", Json{{"id", true}},
       "invalid args `id` for command `supprimer_membre`: invalid type: boolean `true`, expected "
       "i64"},
      {sac, "sac", Json::object(),
       "invalid args `membreId` for command `sac`: command sac missing required key membreId"},
      {sac, "sac", Json{{"membreId", "3"}},
       "invalid args `membreId` for command `sac`: invalid type: string \"3\", expected i64"},
      {sac, "sac", Json{{"membreId", 1}, {"leger", 1}},
       "invalid args `leger` for command `sac`: invalid type: integer `1`, expected a boolean"},
      {liste_conseillee_sac, "liste_conseillee_sac", Json{{"membreId", 1}},
       "invalid args `leger` for command `liste_conseillee_sac`: command liste_conseillee_sac "
       "missing required key leger"},
      {definir_volume_sac, "definir_volume_sac", Json{{"membreId", 1}, {"litres", true}},
       "invalid args `litres` for command `definir_volume_sac`: invalid type: boolean `true`, "
       "expected f64"},
      {remplir_liste_de_depart, "remplir_liste_de_depart", Json{{"membreId", 1}, {"formule", 3}},
       "invalid args `formule` for command `remplir_liste_de_depart`: invalid type: integer `3`, "
       "expected a string"},
      {definir_avatar, "definir_avatar", Json{{"avatar", Json::array({1, "femme"})}},
       "invalid args `avatar` for command `definir_avatar`: invalid length 2, expected struct "
       "Avatar with 3 elements"},
      {papiers, "papiers", Octets{1, 2},
       "invalid args `membreId` for command `papiers`: command papiers expected a value for key "
       "membreId but the IPC "
       "call used a bytes payload"},
      {enregistrer_article_sac, "enregistrer_article_sac",
       Json{{"article", {{"membre_id", 1}, {"nom", "x"}, {"quantite", 1}}}},
       "invalid args `article` for command `enregistrer_article_sac`: missing field `present`"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(texte(appeler(c.commande, c.nom, c.corps)), "REJET: " + c.rejet) << c.nom;
}

TEST_F(CommandesFoyer, WritesAreRefusedWhileTheVaultIsLocked) {
  ASSERT_TRUE(foyer.revenir_en_memoire());
  const Json m = {{"prenom", "A"},
                  {"categorie", "adulte"},
                  {"traitements", ""},
                  {"allergies", ""},
                  {"notes", ""}};
  EXPECT_EQ(texte(appeler(enregistrer_membre, "enregistrer_membre", Json{{"membre", m}})),
            "REJET: Données verrouillées : déverrouillez d'abord.");
  EXPECT_EQ(texte(appeler(definir_photo_membre, "definir_photo_membre", octets(kJpeg, 10),
                          {{"membre-id", "1"}})),
            "REJET: Données verrouillées : déverrouillez d'abord.");
  EXPECT_EQ(texte(appeler(membres, "membres")), "[]");
  EXPECT_EQ(texte(appeler(sac, "sac", Json{{"membreId", 1}})), "null");
}

// The dispatcher's table routes every household command to its handler with
// the registered household state, and names the state when it is missing.
TEST(AiguillageFoyer, EveryHouseholdCommandReachesItsHandler) {
  plateforme::RegistreEtats registre;
  installer_registre_etats(&registre);
  auto appeler = [](std::string nom, CorpsRequete corps) {
    std::optional<Reponse> reponse;
    RequetePage r;
    r.nom = std::move(nom);
    r.corps = std::move(corps);
    r.canal = CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    EXPECT_TRUE(aiguiller_commande(std::move(r)));
    return reponse.value_or(Reponse{false, std::string("\"pas de réponse\""), {}});
  };
  EXPECT_EQ(std::get<std::string>(appeler("sac", Json{{"membreId", 1}}).contenu),
            "\"state `foyer` of command `sac` is not registered\"");

  kavelo::test::DossierTemporaire d;
  auto base = moteur::ouvrir_base_chiffree(d / "foyer.sqlite", cle());
  ASSERT_TRUE(base);
  auto prete = moteur::preparer_base_foyer(std::move(*base));
  ASSERT_TRUE(prete);
  registre.enregistrer(std::make_shared<EtatFoyer>(std::move(*prete)));

  const std::vector<std::pair<std::string, std::string>> lectures = {
      {"membres", "[]"}, {"avatars", "[]"}, {"papiers", "[]"}, {"sac", "null"}, {"stocks", "[]"}};
  for (const auto& [nom, attendu] : lectures) {
    const Reponse r = appeler(nom, Json{{"membreId", 1}});
    EXPECT_TRUE(r.succes) << nom;
    EXPECT_EQ(std::get<std::string>(r.contenu), attendu) << nom;
  }
  // Each of the others is reached: with no argument, its own first argument is missing.
  for (const std::string nom :
       {"enregistrer_membre", "supprimer_membre", "photo_membre", "supprimer_photo_membre",
        "definir_avatar", "enregistrer_article_sac", "supprimer_article_sac",
        "remplir_liste_de_depart", "liste_conseillee_sac", "definir_porteur", "definir_volume_sac",
        "marquer_sac_verifie", "enregistrer_papier", "supprimer_papier", "supprimer_fichier_papier",
        "fichier_papier", "miniature_papier"}) {
    const Reponse r = appeler(nom, Json::object());
    EXPECT_FALSE(r.succes) << nom;
    EXPECT_TRUE(std::get<std::string>(r.contenu).starts_with("\"invalid args `")) << nom;
  }
  // The stock and cellar commands likewise.
  for (const std::string nom :
       {"enregistrer_article_stock", "supprimer_article_stock", "consommer", "remettre",
        "peremptions", "cave", "entrer_en_cave", "enregistrer_vin", "enregistrer_lot_cave",
        "sortir_de_cave", "sorties_cave", "supprimer_lot_cave"}) {
    EXPECT_TRUE(
        std::get<std::string>(appeler(nom, Json::object()).contenu).starts_with("\"invalid args `"))
        << nom;
  }
  EXPECT_EQ(std::get<std::string>(appeler("exporter_inventaire_csv", Json::object()).contenu),
            "\"state `chemins` of command `exporter_inventaire_csv` is not registered\"");
  EXPECT_EQ(std::get<std::string>(appeler("definir_photo_membre", Json::object()).contenu),
            "\"La photo doit être envoyée en binaire.\"");
  EXPECT_EQ(std::get<std::string>(appeler("ajouter_fichier_papier", Json::object()).contenu),
            "\"Le fichier doit être envoyé en binaire.\"");
  installer_registre_etats(nullptr);
}

}  // namespace
}  // namespace kavelo::app
