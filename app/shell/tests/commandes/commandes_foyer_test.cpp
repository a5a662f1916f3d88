// The household's member, bag and paper commands, called as the dispatcher
// calls them, on a real encrypted database.

#include <gtest/gtest.h>

#include <cstring>

#include "aiguillage.hpp"
#include "commandes_membres.hpp"
#include "commandes_papiers.hpp"
#include "commandes_sacs.hpp"
#include "dossier_temporaire.hpp"
#include "etats.hpp"
#include "foyer.hpp"
#include "images.hpp"
#include "langue.hpp"
#include "schema_foyer.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using moteur::EtatFoyer;
using Commande = void (*)(RequetePage, EtatFoyer&);

Cle32 cle() {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(3 * i + 1);
  return c;
}

Octets octets(std::string_view debut, std::size_t taille) {
  Octets o(taille, 0x33);
  std::memcpy(o.data(), debut.data(), std::min(debut.size(), taille));
  return o;
}
const std::string_view kJpeg("\xFF\xD8\xFF", 3);

class CommandesFoyer : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
  EtatFoyer foyer{ouvrir()};

  ~CommandesFoyer() override { choisir_langue("fr"); }

  Base ouvrir() {
    auto base = moteur::ouvrir_base_chiffree(dossier / "foyer" / "foyer.sqlite", cle());
    EXPECT_TRUE(base) << base.error().texte();
    auto prete = moteur::preparer_base_foyer(std::move(*base));
    EXPECT_TRUE(prete) << prete.error().texte();
    return std::move(*prete);
  }

  Reponse appeler(Commande commande, std::string nom, CorpsRequete corps = Json::object(),
                  std::vector<std::pair<std::string, std::string>> entetes = {}) {
    std::optional<Reponse> reponse;
    RequetePage r;
    r.nom = std::move(nom);
    r.corps = std::move(corps);
    r.entetes = std::move(entetes);
    r.canal = CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    commande(std::move(r), foyer);
    EXPECT_TRUE(reponse.has_value());
    return reponse.value_or(Reponse{false, std::string("\"pas de réponse\""), {}});
  }

  // The answer's JSON text on success; "REJET: <text>" on rejection.
  static std::string texte(const Reponse& r) {
    if (const auto* t = std::get_if<std::string>(&r.contenu)) {
      return r.succes ? *t : "REJET: " + Json::parse(*t).get<std::string>();
    }
    return "(octets)";
  }

  std::string annee() {
    return foyer.lire(
        [](Base& b) { return b.texte("SELECT strftime('%Y', 'now')").value().value(); });
  }

  std::int64_t membre(std::string_view categorie, std::int64_t age) {
    const Json m = {{"prenom", "x"},
                    {"categorie", categorie},
                    {"annee_naissance", std::stoll(annee()) - age},
                    {"traitements", ""},
                    {"allergies", ""},
                    {"notes", ""}};
    return std::stoll(
        texte(appeler(enregistrer_membre, "enregistrer_membre", Json{{"membre", m}})));
  }
};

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

TEST_F(CommandesFoyer, ArgumentsAreReadStrictlyWithTheDispatchersTexts) {
  struct Cas {
    Commande commande;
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

TEST_F(CommandesFoyer, BagCommandsFillShowAndRefuse) {
  const std::int64_t adulte = membre("adulte", 40);
  const Json m = {{"membreId", adulte}};
  EXPECT_EQ(texte(appeler(remplir_liste_de_depart, "remplir_liste_de_depart", m)), "35");
  EXPECT_EQ(texte(appeler(remplir_liste_de_depart, "remplir_liste_de_depart", m)), "0");
  EXPECT_EQ(texte(appeler(sac, "sac", Json{{"membreId", 404}})), "null");
  const Json etat = Json::parse(texte(appeler(sac, "sac", m)));
  EXPECT_EQ(etat["articles"].size(), 35u);
  EXPECT_EQ(etat["articles"][0]["foyer"]["regle"], "6 L par personne pour 72 heures, fiche 3");
  EXPECT_EQ(etat["leger"], false);

  const Json article = {
      {"membre_id", adulte}, {"nom", "Sifflet"}, {"quantite", -1}, {"present", true}};
  EXPECT_EQ(texte(appeler(enregistrer_article_sac, "enregistrer_article_sac",
                          Json{{"article", article}})),
            "REJET: Quantité invalide : -1");
  Json fantome = article;
  fantome["quantite"] = 1;
  fantome["id"] = 5000;
  EXPECT_EQ(texte(appeler(enregistrer_article_sac, "enregistrer_article_sac",
                          Json{{"article", fantome}})),
            "REJET: article de sac introuvable : 5000");
  EXPECT_EQ(texte(appeler(definir_volume_sac, "definir_volume_sac",
                          Json{{"membreId", adulte}, {"litres", 25}})),
            "REJET: volume de sac inconnu : 25 L");
  EXPECT_EQ(texte(appeler(definir_volume_sac, "definir_volume_sac",
                          Json{{"membreId", adulte}, {"litres", 20}})),
            "null");
  EXPECT_EQ(texte(appeler(marquer_sac_verifie, "marquer_sac_verifie", m)), "null");
  EXPECT_EQ(Json::parse(texte(appeler(sac, "sac", m)))["verification_due"], false);
  EXPECT_EQ(
      Json::parse(texte(appeler(liste_conseillee_sac, "liste_conseillee_sac",
                                Json{{"membreId", adulte}, {"leger", false}})))[0]["dans_le_sac"],
      true);
  EXPECT_EQ(texte(appeler(definir_porteur, "definir_porteur",
                          Json{{"membreId", adulte}, {"porteurId", adulte}})),
            "REJET: seul un adulte ou un adolescent du foyer peut porter ces affaires");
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

}  // namespace
}  // namespace kavelo::app

namespace kavelo::app {
namespace {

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

  test::DossierTemporaire d;
  auto base = moteur::ouvrir_base_chiffree(d / "foyer.sqlite", cle());
  ASSERT_TRUE(base);
  auto prete = moteur::preparer_base_foyer(std::move(*base));
  ASSERT_TRUE(prete);
  registre.enregistrer(std::make_shared<EtatFoyer>(std::move(*prete)));

  const std::vector<std::pair<std::string, std::string>> lectures = {
      {"membres", "[]"}, {"avatars", "[]"}, {"papiers", "[]"}, {"sac", "null"}};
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
  EXPECT_EQ(std::get<std::string>(appeler("definir_photo_membre", Json::object()).contenu),
            "\"La photo doit être envoyée en binaire.\"");
  EXPECT_EQ(std::get<std::string>(appeler("ajouter_fichier_papier", Json::object()).contenu),
            "\"Le fichier doit être envoyé en binaire.\"");
  installer_registre_etats(nullptr);
}

}  // namespace
}  // namespace kavelo::app
