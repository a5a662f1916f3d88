// The map elements' radio side: while a station shares elements, saving one
// re-shares it and stores its key, and deleting one withdraws its object;
// an object the station no longer holds, or a key that does not read, never
// makes an element undeletable.
#include "cartes/commandes_cartes.hpp"

#include <gtest/gtest.h>

#include "application_essai.hpp"

namespace kavelo::app {
namespace {

struct PartageEssai {
  PartageEssai() = default;
  ~PartageEssai() { partage_radio_carte() = {}; }
};

Json element(std::optional<std::string> objet_radio) {
  Json e = {{"genre", "point"}, {"nom", "Puits"}, {"notes", ""}, {"couleur", "#000"},
            {"geometrie", R"({"type":"Point","coordinates":[2,48]})"}};
  if (objet_radio) e["objet_radio"] = *objet_radio;
  return e;
}

TEST(CommandesCartes, TheRadioSideFollowsSavesAndDeletes) {
  test::Application app;
  app.preparer();
  PartageEssai garde;
  std::vector<std::uint64_t> retires;
  Erreur refus_retrait("Point ou zone introuvable.");
  bool refuser = false;
  partage_radio_carte().partager = [](const moteur::ElementCarte& e) -> Resultat<std::uint64_t> {
    EXPECT_TRUE(e.id.has_value());
    return std::uint64_t{77};
  };
  partage_radio_carte().retirer = [&](std::uint64_t cle) -> Resultat<void> {
    retires.push_back(cle);
    if (refuser) return echec(refus_retrait);
    return {};
  };

  // Saved with a key, the element is re-shared and keeps the station's key.
  const std::string id = app.texte("enregistrer_element_carte", {{"element", element("+5")}});
  const Json liste = Json::parse(app.texte("elements_carte", Json::object()));
  EXPECT_EQ(liste[0]["objet_radio"], "77");
  EXPECT_EQ(app.texte("supprimer_element_carte", {{"id", std::stoll(id)}}), "null");
  EXPECT_EQ(retires, (std::vector<std::uint64_t>{77}));

  // The station no longer holds it: withdrawn already, the deletion goes on.
  refuser = true;
  const std::string deja = app.texte("enregistrer_element_carte", {{"element", element("+5")}});
  EXPECT_EQ(app.texte("supprimer_element_carte", {{"id", std::stoll(deja)}}), "null");
  // Any other refusal of the station keeps the element.
  refus_retrait = Erreur("poste occupé");
  const std::string garde_id = app.texte("enregistrer_element_carte", {{"element", element("+5")}});
  EXPECT_EQ(app.texte("supprimer_element_carte", {{"id", std::stoll(garde_id)}}), "REJET: poste occupé");
  EXPECT_EQ(Json::parse(app.texte("elements_carte", Json::object())).size(), 1u);

  // A key that does not read has nothing to withdraw.
  partage_radio_carte() = {};
  const std::string illisible = app.texte("enregistrer_element_carte", {{"element", element("12 ")}});
  EXPECT_EQ(app.texte("supprimer_element_carte", {{"id", std::stoll(illisible)}}), "null");
  EXPECT_EQ(Json::parse(app.texte("elements_carte", Json::object())).size(), 1u);
}

}  // namespace
}  // namespace kavelo::app
