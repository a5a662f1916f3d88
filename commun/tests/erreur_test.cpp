#include "erreur.hpp"
#include "langue.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace kavelo {
namespace {

Resultat<int> echoue_avec(Erreur e) { return echec(std::move(e)); }

TEST(MessageErreurCommande, RendersChainsInTheChosenLanguage) {
  const Refus lieu{"Lieu introuvable.", "Place not found."};
  struct Cas {
    const char* nom;
    Erreur erreur;
    bool anglais;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"single cause", Erreur("disque plein"), false, "disque plein"},
      {"single cause in English keeps outside wording", Erreur("disk full"), true, "disk full"},
      {"three causes", Erreur("c").contexte("b").contexte("a"), false, "a: b: c"},
      {"refusal alone, French", Erreur(lieu), false, "Lieu introuvable."},
      {"refusal alone, English", Erreur(lieu), true, "Place not found."},
      {"refusal under a French context, English",
       Erreur(lieu).contexte("ouverture des données du foyer"), true,
       "ouverture des données du foyer: Place not found."},
      {"territory error, French",
       Erreur(ErreurTerritoire{ErreurTerritoire::Genre::ComteTropLong, ""}), false,
       "nom de comté trop long"},
      {"territory error, English",
       Erreur(ErreurTerritoire{ErreurTerritoire::Genre::ComteTropLong, ""}), true,
       "county name too long"},
      {"territory error keeps the code",
       Erreur(ErreurTerritoire{ErreurTerritoire::Genre::EtatInconnu, "ZZ"}), true,
       "unknown state: ZZ"},
      {"territory error keeps the code, French",
       Erreur(ErreurTerritoire{ErreurTerritoire::Genre::EtatInconnu, "ZZ"}), false,
       "État inconnu : ZZ"},
      {"empty English refusal under a context still joins",
       Erreur(Refus{"Rien.", ""}).contexte("lecture impossible"), true, "lecture impossible: "},
      {"bilingual context over a refusal, English",
       Erreur(lieu).contexte(Refus{"Le poste ne répond plus.", "The station no longer answers."}), true,
       "The station no longer answers.: Place not found."},
      {"bilingual context over a refusal, French",
       Erreur(lieu).contexte(Refus{"Le poste ne répond plus.", "The station no longer answers."}), false,
       "Le poste ne répond plus.: Lieu introuvable."},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(message_erreur_commande(c.erreur, c.anglais), c.attendu) << c.nom;
  }
}

// What the household can act on reads as a refusal in its language; any
// other system error keeps the system's wording.
TEST(ErreurSysteme, AFullDiskAndAReadOnlyDiskAreRefusalsOtherErrorsKeepTheirText) {
  struct Cas {
    int code;
    std::optional<Refus> refus;
  };
  const std::vector<Cas> cas = {{ENOSPC, refus_disque_plein()}, {EDQUOT, refus_disque_plein()},
                                {EFBIG, refus_disque_plein()},  {EROFS, refus_lecture_seule()},
                                {EACCES, std::nullopt},         {ENOENT, std::nullopt}};
  for (const auto& c : cas) {
    const Erreur e = Erreur::systeme({c.code, std::generic_category()});
    if (c.refus) {
      EXPECT_EQ(message_erreur_commande(e, false), c.refus->francais) << c.code;
      EXPECT_EQ(message_erreur_commande(e, true), c.refus->anglais) << c.code;
    } else {
      EXPECT_EQ(e.texte(), std::generic_category().message(c.code)) << c.code;
    }
  }
  EXPECT_NE(refus_disque_plein().francais.find("espace libre"), std::string::npos);
  EXPECT_NE(refus_lecture_seule().anglais.find("read-only"), std::string::npos);
}

// A state keeps both texts and gives the one of the language the page
// speaks when it reads them, not the one spoken when the failure happened.
TEST(RefusBilingue, KeepsBothLanguagesUntilRead) {
  const Erreur e = Erreur(Refus{"Port absent.", "No such port."}).contexte(Refus{"Connexion impossible", "Cannot connect"});
  const Refus r = refus_bilingue(e);
  EXPECT_EQ(r, (Refus{"Connexion impossible: Port absent.", "Cannot connect: No such port."}));
  choisir_langue("en");
  EXPECT_EQ(texte_refus(r), "Cannot connect: No such port.");
  choisir_langue("fr");
  EXPECT_EQ(texte_refus(r), "Connexion impossible: Port absent.");
}

TEST(Resultat, ContextIsAddedOnlyToFailures) {
  Resultat<int> ok = 4;
  EXPECT_EQ(*std::move(ok).contexte("lecture"), 4);
  auto ko = echoue_avec(Erreur("introuvable")).contexte("lecture de x");
  ASSERT_FALSE(ko);
  EXPECT_EQ(ko.error().texte(), "lecture de x: introuvable");
  ASSERT_EQ(ko.error().causes().size(), 2u);
  EXPECT_EQ(std::get<std::string>(ko.error().source()), "introuvable");
}

}  // namespace
}  // namespace kavelo
