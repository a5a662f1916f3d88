#include "lois/lois_uk.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lois/json_loi.hpp"
#include "lois/textes_integres.hpp"

namespace kavelo::moteur {
namespace {

std::string racine(std::string_view code, std::string_view nom) {
  return "juridiction = \"" + std::string(code) + "\"\nnom = \"" + std::string(nom) + "\"\n";
}

std::string article(std::string_view reference = "Test Act 2000, s 1",
                    std::string_view version = "2026-01-01",
                    std::string_view verifie = "2026-06-01",
                    std::string_view url = "https://www.legislation.gov.uk/ukpga/2000/1/section/1") {
  return "[[fiches.articles]]\nreference = \"" + std::string(reference) +
         "\"\nnumero = \"1\"\nurl = \"" + std::string(url) + "\"\nversion = \"" +
         std::string(version) + "\"\nverifie_le = \"" + std::string(verifie) +
         "\"\ntexte = '''\nThe provision's own words.\n'''\n";
}

constexpr std::string_view kHuitMots = "one two three four five six seven eight";

std::string fiche(std::string_view theme, std::string_view resume = kHuitMots,
                  std::string_view articles = "") {
  return "[[fiches]]\ntheme = \"" + std::string(theme) + "\"\nstatut = \"variable\"\nresume = \"" +
         std::string(resume) + "\"\n" +
         (articles.empty() ? article() : std::string(articles));
}

std::string absence(std::string_view theme, std::string_view motif = "Aucune loi ne l'encadre.") {
  return "[[absents]]\ntheme = \"" + std::string(theme) + "\"\nmotif = \"" + std::string(motif) +
         "\"\nadresses = [\"https://www.legislation.gov.uk/x\"]\n";
}

std::string agence(std::string_view cle, std::string_view nom) {
  return "[agences." + std::string(cle) + "]\nnom = \"" + std::string(nom) +
         "\"\nurl = \"https://" + std::string(cle) + ".example.org\"\n";
}

std::string erreur(std::string_view fichier, const std::string& texte) {
  LoisUk lois;
  auto r = charger_fiches_loi_uk(lois, fichier, texte);
  if (r) return lois.empty() ? "(vide)" : "(chargé)";
  EXPECT_TRUE(lois.empty());
  return r.error().texte();
}

TEST(LoisUk, ChecksOfOneText) {
  const std::string eaw = racine("EAW", "England and Wales");
  struct Cas {
    std::string fichier;
    std::string texte;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"EAW", eaw + fiche("couteaux_port"), "(chargé)"},
      {"EAW", eaw + fiche("couteaux_port", "one two three four five six seven"),
       "fiches de loi EAW.toml refusées : couteaux_port : résumé manquant ou trop court"},
      {"EAW", eaw + fiche("couteaux_port", "Knives and Légitime Défense rules in one summary"),
       "fiches de loi EAW.toml refusées : couteaux_port : le résumé aborde la légitime défense, "
       "hors périmètre"},
      {"EAW", eaw + fiche("couteaux_port", "Knives and self-defence rules in one summary here"),
       "fiches de loi EAW.toml refusées : couteaux_port : le résumé aborde la légitime défense, "
       "hors périmètre"},
      {"EAW", eaw + fiche("couteaux_port", "Knives and selfdefence rules or intruderss in summary"),
       "(chargé)"},
      {"EAW", eaw + fiche("couteaux_port", kHuitMots, article("Criminal Justice Act 1988,s 139")),
       "fiches de loi EAW.toml refusées : couteaux_port, Criminal Justice Act 1988,s 139 : titre de "
       "la loi et disposition non séparés par « , »"},
      {"EAW", eaw + fiche("couteaux_port", kHuitMots, article("Criminal Justice Act 1988, s 139")),
       "(chargé)"},
      {"EAW", eaw + fiche("couteaux_port", kHuitMots, article("A, s 1", "2026-02-29")),
       "fiches de loi EAW.toml refusées : couteaux_port, A, s 1 : date invalide (AAAA-MM-JJ attendu)"},
      {"EAW", eaw + fiche("couteaux_port", kHuitMots, article("A, s 1", "1899-12-31")),
       "fiches de loi EAW.toml refusées : couteaux_port, A, s 1 : date invalide (AAAA-MM-JJ attendu)"},
      {"EAW", eaw + fiche("couteaux_port", kHuitMots, article("A, s 1", "2026-1-01")),
       "fiches de loi EAW.toml refusées : couteaux_port, A, s 1 : date invalide (AAAA-MM-JJ attendu)"},
      {"EAW", eaw + fiche("couteaux_port", kHuitMots, article("A, s 1", "2026-06-01", "2026-06-01")),
       "(chargé)"},
      {"EAW", eaw + fiche("couteaux_port", kHuitMots, article("A, s 1", "2026-06-02", "2026-06-01")),
       "fiches de loi EAW.toml refusées : couteaux_port, A, s 1 : version postérieure à la "
       "vérification"},
      {"EAW",
       eaw + fiche("couteaux_port", kHuitMots,
                   article("A, s 1", "2026-01-01", "2026-06-01", "https://www.gov.uk/x")),
       "fiches de loi EAW.toml refusées : couteaux_port, A, s 1 : adresse hors de legislation.gov.uk"},
      {"uk", racine("uk", "United Kingdom") + fiche("couteaux_port") + fiche("radio_868"),
       "fiches de loi uk.toml refusées : juridiction inconnue « uk » ; thème inconnu « couteaux_port »"},
      {"EAW", eaw + agence("armes", "Police"), "(chargé)"},
      {"EAW", eaw + agence("radio", "Ofcom"),
       "fiches de loi EAW.toml refusées : agence : thème ou domaine inconnu « radio »"},
      {"ENG", racine("ENG", "Angleterre") + fiche("couteaux_port") + fiche("couteaux_port"),
       "fiches de loi ENG.toml refusées : nom « Angleterre » au lieu de « England » ; couteaux_port "
       ": thème en double"},
      {"EAW", racine("WLS", "Wales"), "fiches de loi EAW.toml refusées : la juridiction WLS doit être dans WLS.toml"},
      {"SCT",
       racine("SCT", "Scotland") + absence("eau_pluie", " ") + absence("jardin") +
           fiche("eau_pluie", kHuitMots, "a_reverifier = true\n" + article()),
       "fiches de loi SCT.toml refusées : eau_pluie : fiche à revérifier sans motif ; eau_pluie : "
       "déclaré absent alors qu'il a une fiche ; eau_pluie : absence sans motif ; absent : thème "
       "inconnu « jardin »"},
      {"NIR", racine("NIR", "Northern Ireland") + "[[fiches]]\ntheme = \"campement\"\nstatut = "
                                                   "\"permis\"\nresume = \"" + std::string(kHuitMots) + "\"\n",
       "fiches de loi NIR.toml refusées : campement : aucun article cité"},
      {"EAW", eaw + "[[sources_officielles]]\nhote = \" \"\nmotif = \"m\"\n",
       "fiches de loi EAW.toml refusées : source officielle déclarée sans hôte ou sans motif"},
      {"EAW", eaw + "[agences.couteaux]\nnom = \"Police\"\nurl = \"https://intranet\"\n",
       "fiches de loi EAW.toml refusées : agence « couteaux » : nom ou adresse web manquant"},
      {"EAW", eaw + "nom = 1\n", "fiches de loi EAW.toml illisibles: "},
  };
  for (const Cas& c : cas) {
    const std::string e = erreur(c.fichier, c.texte);
    if (c.attendu.ends_with(": ")) {
      EXPECT_TRUE(e.starts_with(c.attendu)) << e;
    } else {
      EXPECT_EQ(e, c.attendu) << c.texte;
    }
  }
}

TEST(LoisUk, ChainsThemesAndALaterTextReplacingAnEarlier) {
  EXPECT_EQ(lister_juridictions_uk(" eng "), (std::vector<std::string_view>{"ENG", "EAW", "UK"}));
  EXPECT_TRUE(lister_juridictions_uk("GB").empty());
  EXPECT_EQ(themes_loi_uk("uk").size(), 3u);
  EXPECT_EQ(themes_loi_uk("NIR").size(), 17u);
  EXPECT_EQ(themes_loi_uk("xyz").size(), 17u);
  EXPECT_EQ(mots_legitime_defense().size(), 28u);
  LoisUk lois;
  ASSERT_TRUE(charger_fiches_loi_uk(lois, "EAW", racine("EAW", "England and Wales")));
  ASSERT_TRUE(charger_fiches_loi_uk(lois, "EAW", racine("EAW", "England and Wales") + fiche("campement")));
  ASSERT_EQ(lois.size(), 1u);
  EXPECT_EQ(lois.at("EAW").fiches.size(), 1u);
}

// Fixture texts shaped like the built-in set.
class ReponsesUk : public ::testing::Test {
 protected:
  LoisUk lois;
  void SetUp() override {
    const std::vector<std::pair<std::string, std::string>> textes = {
        {"uk", racine("UK", "United Kingdom") + agence("radio", "Ofcom") + fiche("radio_868") +
                   fiche("radio_pmr446") + fiche("radio_amateur")},
        {"EAW", racine("EAW", "England and Wales") + agence("couteaux", "Police EAW") +
                    agence("peche", "Agency EAW") + absence("eau_pluie") + fiche("couteaux_port") +
                    fiche("couteaux_interdits") + fiche("feu_exterieur") + fiche("cueillette_soi") +
                    fiche("peche_licence")},
        {"ENG", racine("ENG", "England") + agence("peche", "Agency ENG") + fiche("piegeage_collets")},
        {"WLS", racine("WLS", "Wales") + fiche("piegeage_collets")},
        {"SCT", racine("SCT", "Scotland") + absence("eau_pluie", "Pas de loi écossaise.") +
                    fiche("couteaux_port")},
        {"NIR", racine("NIR", "Northern Ireland") + fiche("couteaux_port", "too short")},
    };
    for (const auto& [nom, texte] : textes) {
      auto r = charger_fiches_loi_uk(lois, nom, texte);
      if (nom != "NIR") {
        EXPECT_TRUE(r) << r.error().texte();
      }
    }
  }
  std::vector<std::string> themes(std::string_view question, std::optional<std::string_view> nation) {
    std::vector<std::string> t;
    const auto r = repondre_loi_uk(lois, question, nation, "2026-12-01");
    if (!r) return {"(aucune réponse)"};
    for (const SujetLoi& s : r->sujets) t.push_back(s.theme + "@" + s.juridiction);
    if (r->nation_a_choisir) t.push_back("nation à choisir");
    return t;
  }
};

TEST_F(ReponsesUk, TheKnifeQuestionForEngland) {
  const auto r = repondre_loi_uk(lois, "Can I carry a knife in my grab bag?", "eng", "2026-12-01");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->nation, "ENG");
  EXPECT_FALSE(r->nation_a_choisir);
  EXPECT_EQ(r->avertissement, avertissement_loi_uk());
  ASSERT_EQ(r->sujets.size(), 1u);
  const SujetLoi& s = r->sujets[0];
  EXPECT_EQ(s.theme, "couteaux_port");
  EXPECT_EQ(s.juridiction, "EAW");
  EXPECT_EQ(s.nom, "England and Wales");
  EXPECT_EQ(s.pratique, "Carrying a knife or other bladed or pointed article in a public place");
  ASSERT_TRUE(s.fiche);
  EXPECT_FALSE(s.absence);
  EXPECT_FALSE(s.a_revoir);
  ASSERT_TRUE(s.agence);
  EXPECT_EQ(s.agence->nom, "Police EAW");
  EXPECT_TRUE(repondre_loi_uk(lois, "Can I carry a knife in my grab bag?", "eng", "2027-06-01")
                  ->sujets[0]
                  .a_revoir);
}

TEST_F(ReponsesUk, ThemesFoundByTheQuestionsWords) {
  struct Cas {
    std::string question;
    std::optional<std::string_view> nation;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      {"Can I carry a knife in my grab bag?", std::nullopt, {"nation à choisir"}},
      {"Can I carry a knife in my grab bag?", "xyz", {"nation à choisir"}},
      {"Can I carry a knife for self defence?", "ENG", {"(aucune réponse)"}},
      {"Knife or taser in my bag?", "ENG", {"(aucune réponse)"}},
      {"Un couteau contre un cambrioleur ?", "ENG", {"(aucune réponse)"}},
      {"How do I sharpen my knife?", "ENG", {"(aucune réponse)"}},
      {"Is a flick knife legal to carry in public?", "ENG",
       {"couteaux_interdits@EAW", "couteaux_port@EAW"}},
      {"What to do after a house fire?", "ENG", {"(aucune réponse)"}},
      {"Can I light a campfire?", "ENG", {"feu_exterieur@EAW"}},
      {"Can I use a Meshtastic radio?", std::nullopt, {"radio_868@UK"}},
      {"LoRa and fishing on the river", std::nullopt, {"radio_868@UK", "nation à choisir"}},
      {"Puis-je CUEILLIR des Champignons ?", "ENG", {"cueillette_soi@EAW"}},
      {"knife?", "WLS", {"couteaux_port@EAW"}},
      {"knifes", "WLS", {"(aucune réponse)"}},
      {"", "WLS", {"(aucune réponse)"}},
      // Only Northern Ireland's refused text covered the theme.
      {"Can I carry a knife?", "nir", {"couteaux_port@NIR"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(themes(c.question, c.nation), c.attendu) << c.question;
}

TEST_F(ReponsesUk, AnAbsenceAndARefusedText) {
  auto r = repondre_loi_uk(lois, "Can I collect rainwater?", "sct", "2026-12-01");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->sujets.size(), 1u);
  EXPECT_EQ(r->sujets[0].juridiction, "SCT");
  EXPECT_FALSE(r->sujets[0].fiche);
  ASSERT_TRUE(r->sujets[0].absence);
  EXPECT_EQ(r->sujets[0].absence->motif, "Pas de loi écossaise.");

  r = repondre_loi_uk(lois, "Can I carry a knife?", "NIR", "2026-12-01");
  ASSERT_TRUE(r);
  const SujetLoi& s = r->sujets.at(0);
  EXPECT_EQ(s.nom, "Northern Ireland");
  EXPECT_FALSE(s.fiche);
  EXPECT_FALSE(s.absence);
  EXPECT_FALSE(s.agence);
  EXPECT_FALSE(s.a_reverifier);
}

TEST_F(ReponsesUk, TheAgencyOfADomainPrefersTheMostSpecific) {
  EXPECT_EQ(agence_domaine_uk(lois, "ENG", DomaineAgence::Peche)->nom, "Agency ENG");
  EXPECT_EQ(agence_domaine_uk(lois, "WLS", DomaineAgence::Peche)->nom, "Agency EAW");
  EXPECT_FALSE(agence_domaine_uk(lois, "SCT", DomaineAgence::Peche));
  EXPECT_FALSE(agence_domaine_uk(lois, "GB", DomaineAgence::Peche));
}

TEST_F(ReponsesUk, TheJsonFormWritesOptionalKeysOnlyWhenSet) {
  EcrivainJson vide;
  ecrire_json_loi_objets_tranchants(vide, std::nullopt);
  EXPECT_EQ(vide.sortie(), "null");

  EcrivainJson json;
  ecrire_json_loi_objets_tranchants(json, repondre_loi_uk(lois, "knife", std::nullopt, "2026-12-01"));
  EXPECT_EQ(json.sortie(), R"({"nation":null,"nation_a_choisir":true,"avertissement":")" +
                               avertissement_loi_uk() + R"(","sujets":[]})");

  EcrivainJson sct;
  ecrire_json_loi_objets_tranchants(sct, repondre_loi_uk(lois, "rainwater", "SCT", "2026-12-01"));
  EXPECT_EQ(sct.sortie(),
            R"({"nation":"SCT","nation_a_choisir":false,"avertissement":")" + avertissement_loi_uk() +
                R"(","sujets":[{"juridiction":"SCT","nom":"Scotland","theme":"eau_pluie",)"
                R"("pratique":"Collecting rainwater","fiche":null,"absence":{"theme":"eau_pluie",)"
                R"("motif":"Pas de loi écossaise.","adresses":["https://www.legislation.gov.uk/x"]},)"
                R"("a_reverifier":false,"a_revoir":false,"agence":null}]})");

  EcrivainJson eng;
  ecrire_json_loi_objets_tranchants(eng, repondre_loi_uk(lois, "knife in public", "ENG", "2026-12-01"));
  EXPECT_NE(eng.sortie().find(
                R"("fiche":{"theme":"couteaux_port","statut":"variable","resume":"one two three four five six seven eight","articles":[{"reference":"Test Act 2000, s 1","numero":"1","url":"https://www.legislation.gov.uk/ukpga/2000/1/section/1","version":"2026-01-01","verifie_le":"2026-06-01","texte":"The provision's own words.\n"}]},"absence":null,)"),
            std::string::npos)
      << eng.sortie();
}

TEST(LoisUkIntegrees, EveryBuiltInTextLoadsWithoutAnErrorLine) {
  ASSERT_EQ(textes_loi_uk().size(), 6u);
  std::vector<std::string_view> noms;
  for (const TexteLoi& t : textes_loi_uk()) {
    noms.push_back(t.nom);
    LoisUk lois;
    auto r = charger_fiches_loi_uk(lois, t.nom, t.texte);
    EXPECT_TRUE(r) << r.error().texte();
    EXPECT_TRUE(t.texte.starts_with("# ")) << t.nom;
    // Addresses shipped are https only.
    EXPECT_EQ(t.texte.find("http://"), std::string_view::npos) << t.nom;
  }
  EXPECT_EQ(noms, (std::vector<std::string_view>{"uk", "EAW", "ENG", "WLS", "SCT", "NIR"}));
  EXPECT_EQ(charger_lois_uk().size(), 6u);
  EXPECT_EQ(&charger_lois_uk(), &charger_lois_uk());
}

}  // namespace
}  // namespace kavelo::moteur
