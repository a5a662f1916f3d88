/*
 * Checks the sheet written for one place, one scenario and one decision, from stored places,
 * objects, members and bags. Each test fills the database through the fixture, asks for the sheet,
 * then inspects both its structured fields and its source text. Room objects are read from the
 * database by the sheet itself, while bag contents arrive as a separate inventory argument. The
 * tests cover what is left out, how quantities and dates are merged, and how the decision and
 * territory change the text.
 */
#include "reactions/fiche_reactions.hpp"

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "besoins/besoins_foyer.hpp"
#include "calendrier/dates.hpp"
#include "inventaire_objets/chargement.hpp"
#include "inventaire_objets/enregistrement.hpp"
#include "lieux/lieu_essai.hpp"
#include "membres/membres.hpp"
#include "objets/catalogue_objets.hpp"
#include "reactions/inventaire_fiche.hpp"
#include "reactions/reserves_lieu.hpp"
#include "sacs/articles_sac.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::valeur;

class FicheEssai : public test_foyer::LieuxEssai {
 protected:
  // GoogleTest builds a new fixture for each test, so the object catalogue is connected before any
  // test body runs.
  FicheEssai() { objets::brancher_catalogue_objets(); }

  // Saves a flat with a kitchen and a cellar and returns its id. The room uids are fixed so that
  // objects can be placed in them by name.
  std::int64_t appartement(std::int64_t etage = 3) {
    Habitation h = test_foyer::maison("Appartement");
    h.logement = "appartement";
    h.etage = etage;
    Piece cuisine = test_foyer::piece_de("cuisine");
    cuisine.uid = "p-cuisine";
    Piece cave = test_foyer::piece_de("cave", -1);
    cave.uid = "p-cave";
    h.pieces = {cuisine, cave};
    return sauver(h);
  }
  // Stores one object and returns its id, which can serve as dans for the next one. Something
  // inside a container is given an empty room here; the sheet finds the room through the outermost
  // container.
  std::int64_t chose(std::int64_t lieu, std::string piece, std::string genre, double quantite,
                     std::string nom = "", std::optional<std::int64_t> dans = std::nullopt) {
    objets::Objet o;
    o.habitation_id = lieu;
    o.piece_uid = std::move(piece);
    o.genre = std::move(genre);
    o.nom = std::move(nom);
    o.quantite = quantite;
    o.contenant_id = dans;
    return valeur(objets::enregistrer_objet(base, o));
  }
  // By default no situation is described and no bag is known, so what the sheet lists comes from
  // the objects of the place.
  Resultat<FicheReactions> fiche(std::int64_t lieu, std::string_view scenario, Depart depart,
                                 std::string_view situation = "",
                                 const InventaireFiche& inventaire = {}) {
    return rediger_fiche_reactions(base, lieu, scenario, depart, situation, inventaire);
  }
  // The pointer leads into f and is valid only as long as f lives, hence the sheets kept in named
  // variables by the tests that go on using it. A null result means the kind is absent, which
  // several tests expect.
  static const ObjetUtile* objet_de(const FicheReactions& f, std::string_view genre) {
    for (const ObjetUtile& o : f.objets) {
      if (o.genre == genre) return &o;
    }
    return nullptr;
  }
  static const PrioriteReaction* priorite(const FicheReactions& f, std::string_view cle) {
    for (const PrioriteReaction& p : f.priorites) {
      if (p.cle == cle) return &p;
    }
    return nullptr;
  }
};

TEST_F(FicheEssai, TheScenarioIsCheckedBeforeThePlace) {
  const std::int64_t lieu = appartement();
  // Both the place and the scenario are wrong here, so the message shows which check comes first.
  // With a known scenario, the same missing place is then reported.
  const auto inconnu = fiche(9999, "xyz", Depart::Rester);
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(texte(inconnu.error()), "Scénario inconnu : xyz");
  const auto sans_lieu = fiche(9999, "inondation", Depart::Rester);
  ASSERT_FALSE(sans_lieu);
  EXPECT_EQ(message_erreur_commande(sans_lieu.error(), true), "Place not found.");
  EXPECT_TRUE(fiche(lieu, "inondation", Depart::Rester));
}

TEST_F(FicheEssai, WeaponsAndWhatTheirSafeHoldsNeverReachTheSheet) {
  const std::int64_t lieu = appartement();
  const std::int64_t coffre = chose(lieu, "p-cave", "coffre-armes", 1, "Coffre");
  chose(lieu, "", "arme-poing", 1, "", coffre);
  // A harmless object in the gun safe: it must vanish along with the safe, since listing it would
  // give away where the safe is.
  chose(lieu, "", "trousse-secours", 1, "", coffre);
  const std::int64_t sac = chose(lieu, "p-cave", "sac-a-dos", 1, " Sac bleu ");
  const std::int64_t pochette = chose(lieu, "", "libre", 1, "Pochette", sac);
  chose(lieu, "", "lampe-torche", 1, "", pochette);
  chose(lieu, "p-cuisine", "lampe-torche", 3);
  chose(lieu, "p-cave", "radio", 1.25);
  chose(lieu, "p-cuisine", "radio", 1);

  const FicheReactions f = valeur(fiche(lieu, "seisme", Depart::Rester));
  // Nine objects are stored; the safe, the weapon and the first-aid kit drop out, which leaves
  // six. Records are counted, not quantities, and the bag and the pouch count too.
  EXPECT_EQ(f.objets_au_lieu, 6u);
  EXPECT_EQ(objet_de(f, "trousse-secours"), nullptr);
  EXPECT_EQ(objet_de(f, "coffre-armes"), nullptr);
  EXPECT_EQ(f.source.find("Coffre"), std::string::npos);

  const ObjetUtile* lampes = objet_de(f, "lampe-torche");
  ASSERT_NE(lampes, nullptr);
  // Three in the kitchen and one in the pouch make 4. The larger quantity comes first, although
  // the pouch lamp was stored earlier.
  EXPECT_EQ(lampes->quantite, 4);
  ASSERT_EQ(lampes->emplacements.size(), 2u);
  EXPECT_TRUE(lampes->emplacements[0].ends_with(" (×3)")) << lampes->emplacements[0];
  // Innermost box first, names trimmed, then the room of the outermost one.
  EXPECT_TRUE(lampes->emplacements[1].starts_with("dans « Pochette », dans « Sac bleu », "))
      << lampes->emplacements[1];
  const ObjetUtile* radios = objet_de(f, "radio");
  ASSERT_NE(radios, nullptr);
  // 1.25 is exact in binary, so this is a true tie: it has to round up to 1,3, where rounding to
  // even would give 1,2. Whole quantities show no decimal.
  EXPECT_TRUE(radios->emplacements[0].ends_with(" (×1,3)")) << radios->emplacements[0];
  EXPECT_TRUE(radios->emplacements[1].ends_with(" (×1)")) << radios->emplacements[1];

  // Kinds the hazard calls for and nobody has, by their label.
  EXPECT_FALSE(f.manquants.empty());
  EXPECT_EQ(std::ranges::find(f.manquants, "radio"), f.manquants.end());
}

TEST_F(FicheEssai, BagsFromTheInventoryAddTheirCarriersAndDates) {
  const std::int64_t lieu = appartement();
  chose(lieu, "p-cuisine", "lampe-torche", 3);
  // Dates are taken relative to today, so the test gives the same result whenever it runs.
  const std::string hier = date_depuis_jours(aujourdhui_en_jours() - 1);
  const std::string demain = date_depuis_jours(aujourdhui_en_jours() + 1);
  const InventaireFiche inventaire = {
      {"lampe-torche", "", demain, {{"Léa", 1}}},
      {"radio", "", hier, {{"Léa", 1}, {"Marc", 2}}},
      {"arme-poing", "", std::nullopt, {{"Marc", 1}}},
  };
  const FicheReactions f = valeur(fiche(lieu, "seisme", Depart::PartirVite, "", inventaire));
  const ObjetUtile* lampes = objet_de(f, "lampe-torche");
  ASSERT_NE(lampes, nullptr);
  // The bag joins the room locations of the same kind and comes after the kitchen's three. Its
  // date is tomorrow, so the lamp is not out of date.
  EXPECT_EQ(lampes->emplacements[1], "sac de Léa (×1)");
  EXPECT_FALSE(lampes->perime);
  const ObjetUtile* radios = objet_de(f, "radio");
  ASSERT_NE(radios, nullptr);
  EXPECT_TRUE(radios->perime);
  EXPECT_EQ(radios->emplacements,
            (std::vector<std::string>{"sac de Marc (×2)", "sac de Léa (×1)"}));
  // Weapons are also filtered from the bags, not only from the rooms.
  EXPECT_EQ(objet_de(f, "arme-poing"), nullptr);
  // The 3 in brackets is the total over both bags, 2 + 1, and the locations follow in the same
  // order as in the structured field.
  EXPECT_NE(f.source.find("- " + radios->nom +
                          " (3) : sac de Marc (×2) ; sac de Léa (×1) ; "
                          "date dépassée"),
            std::string::npos)
      << f.source;
}

// The inventory read from the stored household, not built by hand: a bag
// left unpacked gives its owner no bag.
TEST_F(FicheEssai, StoredBagsAndRoomObjectsReachTheSheet) {
  const std::int64_t lieu = appartement();
  chose(lieu, "p-cave", "radio", 1, "Radio de la cave");
  const std::int64_t lea = ajouter_membre("Léa");
  const std::int64_t marc = ajouter_membre("Marc");
  ArticleSac radio;
  radio.membre_id = lea;
  // Only a name is given, no kind, yet the article must end up with the cellar's radio under the
  // kind radio.
  radio.nom = "Radio";
  radio.present = true;
  radio.peremption = date_depuis_jours(aujourdhui_en_jours() - 1);
  valeur(sauver_article_sac(base, radio));
  ArticleSac oubliee = radio;
  oubliee.membre_id = marc;
  oubliee.present = false;
  valeur(sauver_article_sac(base, oubliee));

  const InventaireFiche inventaire = valeur(inventaire_du_lieu(base, lieu));
  const FicheReactions f = valeur(fiche(lieu, "seisme", Depart::PartirVite, "", inventaire));
  const ObjetUtile* radios = objet_de(f, "radio");
  ASSERT_NE(radios, nullptr);
  // One radio in the cellar and one in Léa's bag; Marc's is marked as not present and adds
  // nothing.
  EXPECT_EQ(radios->quantite, 2);
  ASSERT_EQ(radios->emplacements.size(), 2U);
  // Both locations hold one radio, so the test looks for the bag anywhere rather than relying on
  // the order of equal quantities.
  EXPECT_NE(std::ranges::find(radios->emplacements, "sac de Léa (×1)"), radios->emplacements.end());
  // The cellar radio has no date: one passed date in a bag is enough to mark the whole entry.
  EXPECT_TRUE(radios->perime);
  // When leaving, this priority speaks of the bags; when staying, the same key carries the water
  // and food reserves.
  const PrioriteReaction* emporter = priorite(f, "tenir");
  ASSERT_NE(emporter, nullptr);
  EXPECT_NE(emporter->detail.find("sacs prêts : Léa"), std::string::npos) << emporter->detail;
  EXPECT_NE(emporter->detail.find("sans sac : Marc"), std::string::npos) << emporter->detail;
}

TEST_F(FicheEssai, TheTextFollowsTheDecisionAndTheOfficialConduct) {
  const std::int64_t lieu = appartement(3);
  ajouter_membre("Anne");
  ajouter_membre("Marc");
  membre_age("Léa", 8, "enfant");
  ajouter_membre("Filou", "animal");

  // No shelter in the dam-failure guide: staying goes against it.
  const FicheReactions rester = valeur(fiche(lieu, "barrage", Depart::Rester, "  L'eau   monte  "));
  EXPECT_TRUE(rester.contre_conduite);
  EXPECT_TRUE(rester.source.starts_with("Risque : "));
  EXPECT_NE(rester.source.find("\nChoix du foyer : rester sur place, à l'abri.\nAttention : la "
                               "conduite officielle ne prévoit pas de rester sur place pour ce "
                               "risque.\nCe qui se passe : L'eau monte\n"),
            std::string::npos)
      << rester.source;
  EXPECT_NE(rester.source.find("\nLogement : appartement, étage 3\n"), std::string::npos);
  EXPECT_NE(priorite(rester, "conduite"), nullptr);
  EXPECT_EQ(rester.source.find("Eau pour 72 heures"), std::string::npos);

  const FicheReactions partir = valeur(fiche(lieu, "inondation", Depart::PartirTroisJours));
  EXPECT_FALSE(partir.contre_conduite);
  EXPECT_NE(partir.source.find("\nCe qui se passe : non précisé.\n"), std::string::npos);
  // 6 L for each of three people makes 18 L. The household has four members, but the animal is not
  // counted as a person.
  EXPECT_NE(partir.source.find("\nEau pour 72 heures : 6 L par personne, soit 18 L pour 3 "
                               "personnes."),
            std::string::npos)
      << partir.source;
  // The priorities end the text, numbered.
  const std::size_t bloc = partir.source.find("\nPriorités, dans l'ordre :\n1. ");
  ASSERT_NE(bloc, std::string::npos);
  // bloc points at the newline that opens the priorities, so the search starts one character
  // earlier to find the start of the line before. That line must be the one about useful objects,
  // with nothing in between.
  EXPECT_EQ(partir.source.find("\nObjets utiles : aucun dans l'inventaire."),
            partir.source.rfind("\n", bloc - 1));

  const Json json = partir;
  std::vector<std::string> cles;
  for (const auto& [cle, v] : json.items()) cles.push_back(cle);
  // The expected order is not alphabetical, so the JSON type has to keep keys in the order they
  // were written.
  EXPECT_EQ(cles, (std::vector<std::string>{"scenario", "depart", "priorites", "objets_au_lieu",
                                            "objets", "manquants", "contre_conduite", "source"}));
  EXPECT_EQ(json["depart"], "partir-trois-jours");
}

TEST_F(FicheEssai, TheTerritoryNotTheInterfacePicksTheLanguage) {
  const std::int64_t lieu = appartement();
  ajouter_membre("Ann");
  valeur(ecrire_reglage(base, "territoire", "us"));
  const FicheReactions f =
      valeur(fiche(lieu, "inondation", Depart::PartirTroisJours, "There is a gas leak"));
  EXPECT_TRUE(f.source.starts_with("Hazard: ")) << f.source;
  // One gallon a day over three days for one person gives 3 gallons.
  EXPECT_NE(f.source.find("\nWater for 72 hours: 1 gallon per person per day, so 3 gallons for 1 "
                          "people."),
            std::string::npos);
  ASSERT_FALSE(f.priorites.empty());
  // The gas leak in the situation text brings the emergency call to the head of the list.
  EXPECT_EQ(f.priorites[0].cle, "secours");
  EXPECT_EQ(f.priorites[0].detail,
            "what is happening puts someone in danger: call 911 before anything else.");
}

TEST_F(FicheEssai, StayingReadsTheWaterAndFoodOfThePlace) {
  const std::int64_t lieu = appartement();
  ajouter_membre("Anne");
  chose(lieu, "p-cave", "eau", 4);
  const FicheReactions f = valeur(fiche(lieu, "tempete", Depart::Rester));
  const PrioriteReaction* tenir = priorite(f, "tenir");
  ASSERT_NE(tenir, nullptr);
  // The same figures as the needs engine over the place's articles.
  const auto articles = reserves_du_lieu(valeur(objets::lister_objets(base, lieu, false)),
                                         lire(lieu), Territoire::France);
  const auto membres = valeur(lister_membres(base));
  // Runs the needs calculation on the same members and on articles derived from the objects of the
  // place; the stored water must give it a number of days.
  const BesoinsFoyer besoins = valeur(
      calculer_besoins_membres(Territoire::France, membres, articles, 1, aujourdhui_en_jours()));
  ASSERT_TRUE(besoins.eau.autonomie_jours);
  EXPECT_TRUE(tenir->detail.starts_with("réserves de ce lieu : eau pour ")) << tenir->detail;
  // Only water was stored, so the food half of the sentence must state that there is none.
  EXPECT_TRUE(tenir->detail.ends_with(", pas de nourriture en réserve.")) << tenir->detail;
  EXPECT_EQ(f.priorites.back().cle, "tenir");

  // No one to count, nothing to hold out for.
  sql("DELETE FROM membres");
  EXPECT_EQ(priorite(valeur(fiche(lieu, "tempete", Depart::Rester)), "tenir"), nullptr);
}

}  // namespace
}  // namespace kavelo::moteur
