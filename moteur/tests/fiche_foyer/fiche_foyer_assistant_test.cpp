/*
 * Builds small household databases and checks the text that fiche_foyer_assistant returns for a
 * question: whether there is a sheet, its language, its sections and their order, its length and
 * its errors. The fixture's tests hand their own Base to the function, one call at a time. The
 * FicheFoyerGardee tests go through an EtatFoyer instead, saving with ecrire and asking with lire,
 * because that is where reads outlive a question and could go stale. The day is always passed in
 * as a day number, so the date in the heading and the ages do not depend on the clock.
 */
#include "fiche_foyer/fiche_foyer_assistant.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "base/reglages.hpp"
#include "calendrier/dates.hpp"
#include "foyer_essai.hpp"
#include "langue.hpp"
#include "lieux/lieu_essai.hpp"
#include "lieux/operation.hpp"

namespace kavelo::moteur::fiche_foyer {
namespace {

using test_foyer::maison;
using test_foyer::valeur;

class FicheFoyerAssistant : public test_foyer::LieuxEssai {
 protected:
  // The optional is dereferenced unchecked, so the literal has to stay a valid date. Expected
  // texts below depend on it: the heading's date, and the 35 years given for a birth in 1990.
  const std::int64_t jour = *jours_depuis_date("2025-02-20");
  // The chosen language is not held by the fixture, and one test switches it to English in a loop
  // that an ASSERT can leave early. Resetting it here keeps the French expectations of later tests
  // valid.
  ~FicheFoyerAssistant() override { choisir_langue("fr"); }

  // Two layers come back from the function: valeur unwraps the result, and the optional that
  // remains is empty when the household has nothing to tell. The budget is in bytes, and tests
  // that want whole sections pass a much larger one.
  std::optional<FicheFoyer> fiche(std::string_view question, std::size_t budget = 3600) {
    return valeur(fiche_foyer_assistant(base, question, budget, jour));
  }
  void reglage(std::string_view cle, std::string_view valeur_reglage) {
    valeur(ecrire_reglage(base, cle, valeur_reglage));
  }
  // The smallest record that makes a sheet exist. It adds no line of its own to the text, so a
  // test can compare the heading alone.
  void point_carte() {
    sql("INSERT INTO elements_carte (genre, nom, geometrie) VALUES ('point', 'Source', "
        "'{\"type\":\"Point\",\"coordinates\":[1,45]}')");
  }
};

TEST_F(FicheFoyerAssistant, NothingRecordedGivesNoSheetAMapPointAloneGivesTheHeading) {
  EXPECT_EQ(fiche("Où est la lampe ?"), std::nullopt);
  reglage("departement", "19");  // settings alone are no record
  EXPECT_EQ(fiche("Où est la lampe ?"), std::nullopt);

  point_carte();
  const std::optional<FicheFoyer> f = fiche("Bonjour");
  ASSERT_TRUE(f);
  // The whole text is compared, so this also proves that without members or places the household
  // and place lines are absent, and that no newline ends the sheet.
  EXPECT_EQ(f->passage.texte,
            "Fiche établie par Kavelo le 2025-02-20 d'après les données saisies par "
            "l'utilisateur.\n"
            "Territoire : France, département 19 (Corrèze).\n"
            "Aucun stock saisi dans Kavelo.");
  // The sheet travels as a passage with a fixed identity. Of these fields, repere is the one that
  // carries the day.
  EXPECT_EQ(f->passage.id, -1);
  EXPECT_EQ(f->passage.document_id, "foyer");
  EXPECT_EQ(f->passage.titre, "Votre foyer, données saisies dans Kavelo");
  EXPECT_EQ(f->passage.langue, "fr");
  EXPECT_EQ(f->passage.repere, "fiche du 2025-02-20");
  EXPECT_EQ(f->passage.annee, std::nullopt);
  EXPECT_EQ(f->passage.page, std::nullopt);
  EXPECT_FALSE(f->poids);
}

TEST_F(FicheFoyerAssistant, TheTerritoryChoosesTheLanguageNotTheInterface) {
  point_carte();
  struct Cas {
    const char* territoire;  // nullptr: no setting
    const char* interface;
    const char* langue;
    const char* debut;
  };
  // Order matters, since settings stay in the database from one case to the next: the case without
  // a territory has to come before any territory is written. An unknown code such as "xx" falls
  // back to French, and " UK " shows that spaces and capitals are tolerated. In the recognised
  // cases the interface language is the opposite of the expected one, so following it would fail.
  const Cas cas[] = {
      {nullptr, "en", "fr",
       "Fiche établie par Kavelo le 2025-02-20 d'après les données saisies par "
       "l'utilisateur.\nTerritoire : France, département 2A (Corse-du-Sud).\nAucun stock"},
      {"xx", "en", "fr", "Fiche établie"},
      {"us", "fr", "en",
       "Sheet written by Kavelo on 2025-02-20 from the data the user entered.\nTerritory: United "
       "States, Texas (TX).\nNo supplies entered in Kavelo."},
      {" UK ", "fr", "en",
       "Sheet written by Kavelo on 2025-02-20 from the data the user "
       "entered.\nTerritory: United Kingdom.\nNo supplies"},
  };
  // Both subdivisions are set for every case, and the territory decides which is printed: 2A under
  // France, Texas for " tx " under the United States, neither under the United Kingdom.
  reglage("departement", "2A");
  reglage("etat", " tx ");
  for (const Cas& c : cas) {
    if (c.territoire != nullptr) reglage("territoire", c.territoire);
    choisir_langue(c.interface);
    const std::optional<FicheFoyer> f = fiche("Bonjour");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passage.langue, c.langue);
    EXPECT_TRUE(f->passage.texte.starts_with(c.debut)) << f->passage.texte;
  }
}

TEST_F(FicheFoyerAssistant, HeadingLinesAndEverySectionAQuestionOpens) {
  // 61.0 must print as "61 kg", without a decimal. The age is expected to be 2025 - 1990 = 35,
  // with only a birth year to work from.
  const std::int64_t lea = ajouter_membre("Léa", "adulte", 1990, 61.0);
  ajouter_membre("Rex", "animal");
  Habitation principal = maison("Maison");
  principal.adresse = "3 rue Haute";
  const std::int64_t maison_id = sauver(principal);
  sauver(maison("Chalet", "secondaire"));
  // No day is passed here, so the start time is not pinned by jour. The expected list below
  // therefore breaks off after "depuis le " and resumes at " UTC", stepping over the timestamp.
  valeur(demarrer_operation(base, "inondation", maison_id));
  // One prescription serves two sections: it is expected under the prescriptions and again under
  // the recorded papers.
  sql("INSERT INTO papiers (membre_id, genre, intitule) VALUES (" + std::to_string(lea) +
      ", 'ordonnance', 'Insuline')");
  sql("INSERT INTO carnet_de_bord (le, categorie, texte) VALUES ('2025-02-19 08:00:00', "
      "'meteo', 'Crue')");

  // Holds a word for each section that is expected to open. The budget of 100,000 bytes then keeps
  // any of them from being cut, so what is missing is missing by rule and not for lack of room.
  const std::string question =
      "Où sont la trousse, l'eau, la nourriture, le savon, les piles, l'outil, les graines, le "
      "sac, "
      "le contact, les tâches, les papiers, le journal et le stock de la maison ?";
  const std::optional<FicheFoyer> f = fiche(question, 100'000);
  ASSERT_TRUE(f);
  const std::string& t = f->passage.texte;
  // Fragments, not the full text, so wording between them may change freely. Opened sections with
  // nothing recorded still say so in a line, as the supplies, bags and family plan do here.
  const std::vector<std::string> dans_l_ordre = {
      "Territoire : France, département non renseigné.\n",
      "Foyer : 1 personne, 1 animal.\n",
      "- Léa : adulte, année de naissance 1990 (35 ans), poids 61 kg.\n",
      "- Rex : animal.\n",
      "- « Maison » (lieu principal) : Brive ; maison ; scénarios préparés : Socle commun.\n",
      "Autres lieux : « Chalet » (lieu secondaire, Brive).\n",
      "Situation en cours : Inondation, depuis le ",
      " UTC (lieu : Maison).\n",
      "Aucun stock saisi dans Kavelo.\n",
      "Ordonnances enregistrées :\n- Insuline (Léa).\n",
      "Stocks (catégorie — article : quantité, emplacement, péremption) :\n- Rien en stock en : "
      "Eau, Nourriture, Médicaments, Hygiène, Énergie, Outillage, Semences, Autre.\n",
      "Sacs d'évacuation :\n- Aucun sac d'évacuation rempli.\n",
      "Lieux du foyer :\n- Adresse de « Maison » : 3 rue Haute, Brive.\n- « Chalet »",
      "Plan familial de crise :\n- Plan familial pas encore rempli.\n",
      "Check-lists de préparation :\n- « Maison », Socle commun : 0 tâches faites sur ",
      "Papiers enregistrés :\n- Insuline (Léa).\n",
      "Carnet de bord, entrées les plus récentes :\n- 2025-02-19 08:00:00 UTC (meteo) : Crue",
  };
  // The search resumes after the end of the previous match, so the fragments must follow one
  // another without overlapping. A fragment that exists only earlier in the text counts as
  // missing.
  std::size_t position = 0;
  for (const std::string& morceau : dans_l_ordre) {
    const std::size_t trouve = t.find(morceau, position);
    ASSERT_NE(trouve, std::string::npos) << morceau << "\nin:\n" << t;
    position = trouve + morceau.size();
  }
  // No chimney, boiler, battery or device: the power section has no line and
  // is left out, heading included.
  EXPECT_EQ(t.find("Énergie et chauffage"), std::string::npos);
  EXPECT_FALSE(t.ends_with('\n'));
  // The flag goes with the text: it is true here, where Léa's line gives her weight, and false
  // further down, where the same household is described without it.
  EXPECT_TRUE(f->poids);

  // The same question within 1200 bytes: the sections are cut short, each
  // left out line counted in a note.
  const std::string court = fiche(question, 1200)->passage.texte;
  EXPECT_LT(court.size(), t.size());
  // Only the end of the note is matched, because the number before it depends on how many lines
  // the budget pushed out.
  EXPECT_NE(court.find("de plus, à voir dans Kavelo.)"), std::string::npos) << court;
  EXPECT_FALSE(court.ends_with('\n'));

  // Weights are given only for a question about health.
  const std::optional<FicheFoyer> autre = fiche("Quand part-on ?");
  EXPECT_EQ(autre->passage.texte.find("poids"), std::string::npos);
  EXPECT_FALSE(autre->poids);
}

TEST_F(FicheFoyerAssistant, AWhereQuestionShowsThePlacesUnlessItFoundTheThing) {
  Habitation h = maison("Maison");
  h.adresse = "3 rue Haute";
  sauver(h);
  // The optional is dereferenced directly, which holds because the house saved above guarantees a
  // sheet.
  const auto texte = [&](std::string_view question) { return fiche(question)->passage.texte; };
  // Nothing recorded matches the lamp, so the sheet falls back on describing the places.
  EXPECT_NE(texte("Où est la lampe ?").find("Lieux du foyer :\n- Adresse de « Maison »"),
            std::string::npos);
  // Once a supply matches the keyword, the same question gets that article in place of the section
  // on places.
  sql("INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement) VALUES "
      "('energie', 'Lampe torche', 1, 'u', 'garage')");
  const std::string trouvee = texte("Où est la lampe ?");
  EXPECT_EQ(trouvee.find("Lieux du foyer"), std::string::npos) << trouvee;
  EXPECT_NE(trouvee.find("Ce que la question semble désigner :\n- Lampe torche"), std::string::npos)
      << trouvee;
  // Asked about the places themselves, they are shown all the same.
  EXPECT_NE(texte("Où est la lampe de la maison ?").find("Lieux du foyer"), std::string::npos);
}

// With the logbook table gone, a question that does not need it must still be answered, which
// shows that sections are read only when opened. The question about the journal must return an
// error naming the table, not a sheet that quietly lacks the section.
TEST_F(FicheFoyerAssistant, ADatabaseErrorEndsTheSheetOnlyWhereItIsRead) {
  ajouter_membre("Léa");
  sql("DROP TABLE carnet_de_bord");
  // Checks only that no error came back; the optional inside the result is not looked at here.
  EXPECT_TRUE(fiche_foyer_assistant(base, "Bonjour", 3600, jour));
  const auto journal = fiche_foyer_assistant(base, "Que dit le journal ?", 3600, jour);
  ASSERT_FALSE(journal);
  EXPECT_NE(journal.error().texte().find("carnet_de_bord"), std::string::npos)
      << journal.error().texte();
}

// Through the household's reading connections the sheet's question-free
// reads are kept between questions: a save and another day must each still
// be seen.
TEST(FicheFoyerGardee, EachQuestionSeesTheLastSaveAndTheDay) {
  // Declared before the household so that it is destroyed after it: the database is closed before
  // its directory goes.
  test::DossierTemporaire d;
  EtatFoyer foyer(test_foyer::ouvrir_foyer_essai(d / "foyer.sqlite"));
  const std::int64_t jour = *jours_depuis_date("2025-02-20");
  // The day is a parameter here because the last check moves it. An error or an absent sheet
  // becomes an empty string, so the searches below fail with a message instead of dereferencing
  // nothing.
  const auto texte = [&](std::string_view question, std::int64_t le) {
    auto f = foyer.lire([&](Base& b) { return fiche_foyer_assistant(b, question, 100'000, le); });
    EXPECT_TRUE(f) << (f ? "" : f.error().texte());
    return f && *f ? (*f)->passage.texte : std::string();
  };
  EXPECT_TRUE(foyer.ecrire([](Base& b) { return test_foyer::enregistrer_adulte(b, "Aline"); }));
  const std::string premiere = texte("Où est la lampe ?", jour);
  EXPECT_NE(premiere.find("Aline"), std::string::npos) << premiere;
  // Asked again with no save in between, the answer must be identical, whether it comes from kept
  // reads or from the tables.
  EXPECT_EQ(texte("Où est la lampe ?", jour), premiere);

  // The first member's sheet has already been read twice, so kept reads exist when this save
  // arrives; the next sheet must not be built from them unchanged.
  EXPECT_TRUE(foyer.ecrire([](Base& b) { return test_foyer::enregistrer_adulte(b, "Bruno"); }));
  const std::string apres = texte("Où est la lampe ?", jour);
  EXPECT_NE(apres.find("Bruno"), std::string::npos) << apres;

  // Nothing is saved here, only the day advances by one, so a heading kept from the earlier
  // questions would still show 2025-02-20.
  EXPECT_NE(texte("Où est la lampe ?", jour + 1).find("2025-02-21"), std::string::npos);
}

// The objects and supplies are among the kept reads: each question still
// finds what its own words name, whatever was asked before on the same
// household version, and an object or article saved is found by the next.
TEST(FicheFoyerGardee, KeptObjectsAnswerEachQuestionByItsWordsAndShowTheLastSave) {
  test::DossierTemporaire d;
  EtatFoyer foyer(test_foyer::ouvrir_foyer_essai(d / "foyer.sqlite"));
  const std::int64_t jour = *jours_depuis_date("2025-02-20");
  const auto texte = [&](std::string_view question) {
    auto f = foyer.lire([&](Base& b) { return fiche_foyer_assistant(b, question, 100'000, jour); });
    EXPECT_TRUE(f) << (f ? "" : f.error().texte());
    return f && *f ? (*f)->passage.texte : std::string();
  };
  const auto ecrire = [&](const std::string& sql) {
    EXPECT_TRUE(foyer.ecrire([&](Base& b) { return b.executer(sql); }));
  };
  // Both records are saved within a single write. The first failure is returned from it, and so
  // reaches the expectation with its error.
  EXPECT_TRUE(foyer.ecrire([](Base& b) -> Resultat<void> {
    auto membre = test_foyer::enregistrer_adulte(b, "Aline");
    if (!membre) return echec(std::move(membre.error()));
    auto lieu = sauver_habitation(b, maison("Maison"));
    if (!lieu) return echec(std::move(lieu.error()));
    return {};
  }));
  // The SQL names the house by id 1, which relies on it being the first one saved in this new
  // database.
  ecrire("INSERT INTO objets (habitation_id, genre, nom, quantite) VALUES "
         "(1, 'libre', 'Lampe frontale', 1), (1, 'libre', 'Radio à manivelle', 1)");
  struct Cas {
    std::string question, trouve, absent;
  };
  // The third question repeats the first after another has been asked, so a selection left over
  // from the radio would show up as the absent word.
  const std::vector<Cas> cas = {{"Où est la lampe frontale ?", "Lampe frontale", "Radio à manivelle"},
                                {"Où est la radio ?", "Radio à manivelle", "Lampe frontale"},
                                {"Où est la lampe frontale ?", "Lampe frontale", "Radio à manivelle"}};
  // What the question designates, before the rooms' whole contents.
  const auto designe = [](const std::string& t) {
    // The search is narrowed to this section because the rooms' contents list both objects, and
    // looking for the absent one in the whole sheet would find it there. Without the section the
    // result is empty, and the search for the expected name fails.
    const auto debut = t.find("Ce que la question semble désigner :");
    if (debut == std::string::npos) return std::string();
    // If the contents heading is missing, find gives npos; npos - debut is still longer than what
    // remains, so substr runs to the end of the text.
    return t.substr(debut, t.find("Contenu des pièces", debut) - debut);
  };
  for (const Cas& c : cas) {
    const std::string t = designe(texte(c.question));
    EXPECT_NE(t.find(c.trouve), std::string::npos) << c.question << "\n" << t;
    EXPECT_EQ(t.find(c.absent), std::string::npos) << c.question << "\n" << t;
  }

  ecrire("INSERT INTO objets (habitation_id, genre, nom, quantite) VALUES (1, 'libre', 'Couverture de survie', 2)");
  EXPECT_NE(designe(texte("Où est la couverture ?")).find("Couverture de survie"), std::string::npos);
  // The doubled quote is SQL's way of writing one apostrophe, so the article is stored as "Bidons
  // d'eau". It is looked for in the whole sheet, not only among the designated things.
  ecrire("INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement) VALUES "
         "('eau', 'Bidons d''eau', 12, 'L', 'cellier')");
  EXPECT_NE(texte("Combien d'eau en stock ?").find("Bidons d'eau"), std::string::npos);
}

// The sheet's reads are kept in parts, each standing on the tables it reads:
// after a save of any one table, every question's sheet is the one read
// afresh.
TEST(FicheFoyerGardee, AfterASaveOfOneTableEachSheetIsTheOneReadAfresh) {
  test::DossierTemporaire d;
  EtatFoyer foyer(test_foyer::ouvrir_foyer_essai(d / "foyer.sqlite"));
  const std::int64_t jour = *jours_depuis_date("2025-02-20");
  const auto ecrire = [&](const std::string& sql) {
    auto fait = foyer.ecrire([&](Base& b) { return b.executer(sql); });
    EXPECT_TRUE(fait) << sql << (fait ? "" : ": " + fait.error().texte());
  };
  ASSERT_TRUE(foyer.ecrire([](Base& b) -> Resultat<void> {
    auto membre = test_foyer::enregistrer_adulte(b, "Aline");
    if (!membre) return echec(std::move(membre.error()));
    auto lieu = sauver_habitation(b, maison("Maison"));
    if (!lieu) return echec(std::move(lieu.error()));
    return {};
  }));
  ecrire("INSERT INTO objets (habitation_id, genre, nom, quantite) VALUES "
         "(1, 'libre', 'Lampe frontale', 1), (1, 'libre', 'Radio à manivelle', 1)");
  // Ids are given explicitly so that the consumption rows and the later updates can refer to
  // article 1.
  ecrire("INSERT INTO stock_articles (id, categorie, nom, quantite, unite, emplacement, peremption, "
         "litres_par_unite) VALUES (1, 'eau', 'Bidons', 12, 'L', 'cellier', '2025-03-01', 1), "
         "(2, 'energie', 'Piles AA', 8, 'u', 'tiroir', NULL, NULL)");
  ecrire("INSERT INTO consommations (article_id, le, quantite) VALUES (1, '2025-02-10', 2), "
         "(1, '2025-02-15', 3)");
  ecrire("INSERT INTO sac_articles (membre_id, nom, quantite, peremption, present, litres) VALUES "
         "(1, 'Gourde', 1, '2025-03-05', 1, 1)");

  // Chosen to lean on different reads: objects, supplies, bags with expiry dates, and a greeting
  // that names nothing.
  const std::vector<std::string> questions = {
      "Où est la lampe frontale ?", "Combien d'eau et de piles en stock ?",
      "Que contient mon sac, et qu'est-ce qui périme ?", "Bonjour"};
  // Texts come back in the order of the questions, which lets two runs be compared index by index.
  const auto fiches = [&] {
    std::vector<std::string> textes;
    for (const std::string& q : questions) {
      auto f = foyer.lire([&](Base& b) { return fiche_foyer_assistant(b, q, 100'000, jour); });
      EXPECT_TRUE(f) << q << (f ? "" : ": " + f.error().texte());
      textes.push_back(f && *f ? (*f)->passage.texte : std::string());
    }
    return textes;
  };
  struct Sauvegarde {
    std::string sql;
    bool se_voit;  // in one of the sheets
  };
  // The saves accumulate, each one applied to the state left by those before it. For the
  // consumption row, false means only that no visible change is demanded; its sheets must still
  // equal the fresh ones.
  const std::vector<Sauvegarde> sauvegardes = {
      {"UPDATE membres SET notes = 'Asthme' WHERE id = 1", true},
      {"UPDATE membres SET prenom = 'Aline-Marie' WHERE id = 1", true},
      {"UPDATE objets SET nom = 'Lampe frontale rouge' WHERE nom = 'Lampe frontale'", true},
      {"UPDATE stock_articles SET quantite = 4 WHERE id = 1", true},
      {"INSERT INTO consommations (article_id, le, quantite) VALUES (1, '2025-02-19', 6)", false},
      {"UPDATE sac_articles SET present = 0", true},
      {"UPDATE habitations SET nom = 'Maison bleue'", true},
      {"INSERT INTO objets (habitation_id, genre, nom, quantite) VALUES (1, 'libre', 'Lampe tempête', 1)", true},
  };
  (void)fiches();
  for (const auto& [sql, se_voit] : sauvegardes) {
    // Asking just before the save also makes sure that kept reads are in place for it to outdate.
    const std::vector<std::string> avant = fiches();
    ecrire(sql);
    const std::vector<std::string> apres = fiches();
    // The order is essential: apres is taken while older reads may still be kept, and only then
    // are they dropped, so that a_neuf comes from the tables alone.
    oublier_lectures_gardees();
    const std::vector<std::string> a_neuf = fiches();
    for (std::size_t i = 0; i < questions.size(); ++i)
      EXPECT_EQ(apres[i], a_neuf[i]) << sql << "\n" << questions[i];
    // Equality alone would also hold if both runs missed the save, so the change is required to
    // appear in at least one sheet.
    if (se_voit) {
      EXPECT_NE(apres, avant) << sql << ": the save shows in some sheet";
    }
  }
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
