// The object commands, called as the dispatcher calls them.

#include "objets/commandes_objets.hpp"

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"
#include "images/images.hpp"
#include "objets/catalogue_objets.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::octets;

class CommandesObjets : public test::CommandesFoyer {
 protected:
  CommandesObjets() {
    moteur::objets::brancher_catalogue_objets();
    foyer
        .ecrire([](Base& b) {
          return b.executer(
              "INSERT INTO habitations (id, nom, role) VALUES (3, 'Maison', "
              "'principal')");
        })
        .value();
  }
  std::string enregistrer(const Json& objet) {
    return texte(appeler(enregistrer_objet, "enregistrer_objet", Json{{"objet", objet}}));
  }
};

TEST_F(CommandesObjets, LaLectureDeLObjetRefuseAvantToutTravail) {
  const std::string prefixe = "REJET: invalid args `objet` for command `enregistrer_objet`: ";
  EXPECT_EQ(enregistrer(Json::parse(R"({"habitation_id":3.0,"genre":"vmc"})")),
            prefixe + "invalid type: floating point `3.0`, expected i64");
  EXPECT_EQ(texte(appeler(enregistrer_objet, "enregistrer_objet", Json::object())),
            prefixe + "command enregistrer_objet missing required key objet");
  EXPECT_EQ(texte(appeler(enregistrer_objet, "enregistrer_objet", octets("{}", 2))),
            prefixe +
                "command enregistrer_objet expected a value for key objet but the IPC call used "
                "a bytes payload");
  EXPECT_EQ(enregistrer(nullptr), prefixe + "invalid type: null, expected struct Objet");
  // A refused record is stopped before the checks: the genre is never seen.
  EXPECT_EQ(enregistrer(Json::parse(R"({"genre":"abri","x":"1"})")),
            prefixe + "invalid type: string \"1\", expected f64");
}

TEST_F(CommandesObjets, LObjetLuSeRenregistreTelQuel) {
  const std::string id = enregistrer(
      {{"habitation_id", 3}, {"genre", "eau"}, {"format", "bidon-5l"}, {"quantite", 2}});
  EXPECT_EQ(id, "1");
  const std::string avant =
      texte(appeler(objets, "objets", Json{{"habitationId", nullptr}, {"retires", false}}));
  const Json liste = Json::parse(avant);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(enregistrer(liste[0]), "1");
  EXPECT_EQ(texte(appeler(objets, "objets", Json{{"habitationId", 3}, {"retires", false}})), avant);
  EXPECT_NE(avant.find(R"("quantite":2.0,)"), std::string::npos);

  choisir_langue("en");
  EXPECT_EQ(enregistrer({{"habitation_id", 3}, {"genre", "libre"}, {"nom", "  "}}),
            "REJET: Give the item a name.");
  EXPECT_EQ(enregistrer({{"id", 77}, {"habitation_id", 3}, {"genre", "eau"}}),
            "REJET: Item not found: 77");
}

TEST_F(CommandesObjets, PhotoEnBinaireNommeeDansLEntete) {
  enregistrer({{"habitation_id", 3}, {"genre", "libre"}, {"nom", "Coffre"}});
  auto definir = [&](CorpsRequete corps, std::string id) {
    return texte(appeler(definir_photo_objet, "definir_photo_objet", std::move(corps),
                         {{"objet-id", std::move(id)}}));
  };
  EXPECT_EQ(definir(Json{{"photo", "…"}}, "1"), "REJET: La photo doit être envoyée en binaire.");
  EXPECT_EQ(definir(octets(test::kJpeg, 50), "1a"), "REJET: Objet de la photo non précisé.");
  const Octets png = octets(std::string_view("\x89PNG\r\n\x1A\n", 8), 400);
  EXPECT_EQ(definir(png, "+1"), "null");
  const Reponse lue = appeler(photo_objet, "photo_objet", Json{{"objetId", 1}});
  ASSERT_TRUE(lue.succes);
  EXPECT_EQ(std::get<Octets>(lue.contenu), png);
  EXPECT_EQ(lue.type_contenu, "image/png");
  const Reponse rien = appeler(photo_objet, "photo_objet", Json{{"objetId", 9}});
  EXPECT_TRUE(std::get<Octets>(rien.contenu).empty());
}

TEST_F(CommandesObjets, CatalogueEtArgumentsStricts) {
  const Reponse catalogue =
      appeler([](RequetePage r, moteur::EtatFoyer&) { catalogue_objets(std::move(r)); },
              "catalogue_objets");
  EXPECT_EQ(Json::parse(std::get<std::string>(catalogue.contenu)).size(), 364u);
  EXPECT_EQ(texte(appeler(retirer_objet, "retirer_objet", Json{{"id", 1.5}, {"motif", "perdu"}})),
            "REJET: invalid args `id` for command `retirer_objet`: invalid type: floating point "
            "`1.5`, expected i64");
  EXPECT_EQ(
      texte(appeler(
          definir_objectif, "definir_objectif",
          Json{{"objectif", {{"habitation_id", 3}, {"genre", "piles"}, {"quantite", 100000.5}}}})),
      "REJET: Objectif invalide.");
  EXPECT_EQ(texte(appeler(objectifs_manquants, "objectifs_manquants")), "[]");
  EXPECT_EQ(texte(appeler(acces_objet, "acces_objet", Json{{"objetId", 5}})),
            R"({"objet_id":5,"cles":"","code":"","pose":"","contenu":""})");
}

}  // namespace
}  // namespace kavelo::app
