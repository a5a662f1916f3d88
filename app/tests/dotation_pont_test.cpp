// Provisioning through a real tembra_pont: a workshop's file in the data
// folder is applied once at the start, its outcome left beside it; what is
// no provisioning file runs nothing, and the wipe removes the result.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;

void deposer(const fs::path& donnees, const std::string& texte, mode_t mode = 0600) {
  fs::create_directories(donnees);
  test::ecrire(donnees / "dotation.json", texte);
  ::chmod((donnees / "dotation.json").c_str(), mode);
}

// The result once the work is finished (the thread runs beside the page).
Json resultat_fini(const fs::path& donnees) {
  const fs::path r = donnees / "dotation-resultat.json";
  Json lu;
  test::FluxEvenements::attendre(
      [&] {
        if (!fs::exists(r)) return false;
        lu = Json::parse(test::lire(r), nullptr, false);
        return lu.is_object() && lu["termine"] == true;
      },
      std::chrono::seconds(30));
  return lu;
}

TEST(PontDotation, AWorkshopsFileIsAppliedOnceAtTheStartAndItsResultIsLeftBesideIt) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  const fs::path donnees = racine / "donnees";
  deposer(donnees, R"({"titulaire":"Atelier Nord","indicatif":"  F4ABC  ","mode_dedie":true})");
  {
    PontFoyer pont(racine);
    ASSERT_TRUE(pont.pret());
    ASSERT_TRUE(resultat_fini(donnees).is_object());
    EXPECT_FALSE(fs::exists(donnees / "dotation.json"));
    EXPECT_EQ(test::lire(donnees / "dotation-resultat.json"), R"({
  "titulaire": "Atelier Nord",
  "canal": null,
  "indicatif": "F4ABC",
  "mode_dedie": "non activé : Le mode dédié n'existe que sur les terminaux Android.",
  "telechargements": [],
  "erreurs": [],
  "termine": true
})");
    EXPECT_EQ(Json::parse(pont.appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "F4ABC");
    // The next start applies nothing: the callsign changed since stays.
    Json p = Json::parse(pont.appeler("lire_parametres", "{}"));
    p["messagerie"]["indicatif"] = "F5XYZ";
    pont.appeler("enregistrer_parametres", Json{{"valeur", p}}.dump());
    fs::remove(donnees / "dotation-resultat.json");
    pont.redemarrer();
    ASSERT_TRUE(pont.pret());
    EXPECT_EQ(Json::parse(pont.appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "F5XYZ");
    EXPECT_FALSE(fs::exists(donnees / "dotation-resultat.json"));

    // Not yet available steps say so, and the next steps still run.
    pont.arreter();
    deposer(donnees, R"({"canal":"https://canal.example/#abc","packs":["base-fr"],"indicatif":"F6AAA"})");
    pont.redemarrer();
    ASSERT_TRUE(pont.pret());
    const Json r = resultat_fini(donnees);
    EXPECT_EQ(r["erreurs"],
              Json::parse(R"(["canal privé : le canal privé n'est pas encore pris en charge par cette version"])"));
    EXPECT_EQ(r["telechargements"], Json::parse(R"([{"pack":"base-fr","etat":"échec : pack inconnu : base-fr"}])"));
    EXPECT_EQ(r["indicatif"], "F6AAA");
    EXPECT_EQ(test::lire(donnees / "dotation-resultat.json").find("canal.example"), std::string::npos);

    // The wipe takes the result with the rest.
    pont.appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})");
    EXPECT_FALSE(fs::exists(donnees / "dotation-resultat.json"));
  }
}

TEST(PontDotation, ARefusedFileIsConsumedWithItsReasonAndWhatIsNoFileRunsNothing) {
  test::DossierTemporaire dossier;
  struct Cas {
    const char* nom;
    std::string texte;
    mode_t mode;
    std::string erreur;  // the beginning of the one entry
  };
  const Cas cas[] = {
      {"not JSON", "pas du JSON", 0600, "dotation illisible: "},
      {"key twice", R"({"indicatif":"A","indicatif":"B"})", 0600, "dotation illisible: duplicate field `indicatif`"},
      {"65 KiB", std::string(65 * 1024, ' '), 0600, "lecture de la dotation: dotation.json dépasse 64 Kio"},
      {"others may write", R"({"indicatif":"F4ABC"})", 0666,
       "lecture de la dotation: dotation.json doit appartenir à l'utilisateur de Kavelo et n'être modifiable que par "
       "lui"},
  };
  // One bridge per case, all started at once.
  std::vector<std::unique_ptr<PontFoyer>> ponts;
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const fs::path racine = dossier / ("racine-" + std::to_string(i));
    deposer(racine / "donnees", cas[i].texte, cas[i].mode);
    ponts.push_back(std::make_unique<PontFoyer>(racine));
  }
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    const fs::path donnees = dossier / ("racine-" + std::to_string(i)) / "donnees";
    ASSERT_TRUE(ponts[i]->pret()) << c.nom;
    const Json r = resultat_fini(donnees);
    ASSERT_TRUE(r.is_object()) << c.nom;
    EXPECT_FALSE(fs::exists(donnees / "dotation.json")) << c.nom;
    ASSERT_EQ(r["erreurs"].size(), 1u) << c.nom;
    EXPECT_TRUE(r["erreurs"][0].get<std::string>().starts_with(c.erreur)) << c.nom << ": " << r["erreurs"][0];
    EXPECT_EQ(r["indicatif"], "") << c.nom;
    EXPECT_EQ(Json::parse(ponts[i]->appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "") << c.nom;
  }

  // A link to a good file, and a folder: nothing runs, nothing is written.
  const fs::path lien = dossier / "lien" / "donnees";
  const fs::path vrai = dossier / "vrai.json";
  test::ecrire(vrai, R"({"indicatif":"F4ABC"})");
  fs::create_directories(lien);
  fs::create_symlink(vrai, lien / "dotation.json");
  const fs::path sortie = dossier / "erreurs-lien.txt";
  test::OptionsPont options;
  options.erreurs = sortie.string();
  const fs::path dossier_nomme = dossier / "dossier" / "donnees";
  fs::create_directories(dossier_nomme / "dotation.json");
  PontFoyer avec_lien(lien.parent_path(), options);
  PontFoyer avec_dossier(dossier_nomme.parent_path());
  ASSERT_TRUE(avec_lien.pret() && avec_dossier.pret());
  EXPECT_EQ(Json::parse(avec_lien.appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "");
  EXPECT_FALSE(fs::exists(lien / "dotation-resultat.json"));
  EXPECT_TRUE(fs::is_symlink(lien / "dotation.json"));
  EXPECT_FALSE(fs::exists(dossier_nomme / "dotation-resultat.json"));
  EXPECT_TRUE(fs::is_directory(dossier_nomme / "dotation.json"));
  EXPECT_NE(test::lire(sortie).find("dotation.json n'est pas un fichier ordinaire"), std::string::npos);
}

}  // namespace
}  // namespace kavelo
