// Provisioning through a real tembra_pont: a workshop's file in the data
// folder is applied once at the start, its outcome left beside it: its
// channel link made the private channel, its packs downloaded from the
// tests' HTTPS pack server and installed; what is no provisioning file runs
// nothing, and the wipe removes the result.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "paquets_essai.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"
#include "serveur_packs_essai.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;

// Creates the folder itself, because a test may call it before the bridge has ever run on that
// root. The mode is set by chmod after the write, since the process umask would strip bits at
// creation: 0666 would often come out as 0644. Every test calls this with the bridge stopped or
// not yet built, so the file is in place when the start looks for it.
void deposer(const fs::path& donnees, const std::string& texte, mode_t mode = 0600) {
  fs::create_directories(donnees);
  test::ecrire(donnees / "dotation.json", texte);
  ::chmod((donnees / "dotation.json").c_str(), mode);
}

// The result once the work is finished (the thread runs beside the page).
Json resultat_fini(const fs::path& donnees) {
  const fs::path r = donnees / "dotation-resultat.json";
  // Stays null if the file never shows up, so callers test is_object() first. If the wait runs out
  // on an unfinished run, the last object read is returned, with "termine" still not true.
  Json lu;
  test::FluxEvenements::attendre(
      [&] {
        if (!fs::exists(r)) return false;
        // The read can meet a file that is missing its end. With exceptions turned off, bad text
        // gives a discarded value, which is no object, and the wait goes on.
        lu = Json::parse(test::lire(r), nullptr, false);
        // The is_object() test must come first: indexing a discarded value by key throws. A
        // missing "termine" reads as null, which differs from true.
        return lu.is_object() && lu["termine"] == true;
      },
      std::chrono::seconds(30));
  return lu;
}

// Three starts share one data folder: the first applies a file, the second finds none and must
// change nothing, the third applies a file whose channel step fails.
TEST(PontDotation, AWorkshopsFileIsAppliedOnceAtTheStartAndItsResultIsLeftBesideIt) {
  test::DossierTemporaire dossier;
  const fs::path racine = dossier / "racine";
  const fs::path donnees = racine / "donnees";
  // The spaces around the callsign are there to be trimmed: "  F4ABC  " must come back as "F4ABC"
  // both in the result and in the settings.
  deposer(donnees, R"({"titulaire":"Atelier Nord","indicatif":"  F4ABC  ","mode_dedie":true})");
  {
    PontFoyer pont(racine);
    ASSERT_TRUE(pont.pret());
    ASSERT_TRUE(resultat_fini(donnees).is_object());
    EXPECT_FALSE(fs::exists(donnees / "dotation.json"));
    // The whole text is compared, so key order and indentation count too. A refused dedicated mode
    // is told in its own field and leaves "erreurs" empty; a channel that was not asked for is
    // null.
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
    // The settings are read whole, changed in one place and sent back whole, so the other values
    // are saved as they were.
    p["messagerie"]["indicatif"] = "F5XYZ";
    pont.appeler("enregistrer_parametres", Json{{"valeur", p}}.dump());
    // The first run's result has to go before the restart, or its presence afterwards would say
    // nothing about what the second start wrote.
    fs::remove(donnees / "dotation-resultat.json");
    pont.redemarrer();
    ASSERT_TRUE(pont.pret());
    EXPECT_EQ(Json::parse(pont.appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "F5XYZ");
    EXPECT_FALSE(fs::exists(donnees / "dotation-resultat.json"));

    // A failing step is named, and the next steps still run.
    pont.arreter();
    // The channel comes first and its link is refused, the pack is unknown, the callsign is good.
    // A pack's failure is told in "telechargements", so "erreurs" holds one entry, the channel's.
    deposer(donnees, R"({"canal":"https://canal.example/#abc","packs":["inconnu"],"indicatif":"F6AAA"})");
    pont.redemarrer();
    ASSERT_TRUE(pont.pret());
    const Json r = resultat_fini(donnees);
    ASSERT_EQ(r["erreurs"].size(), 1u) << r.dump();
    EXPECT_TRUE(r["erreurs"][0].get<std::string>().starts_with("canal privé : ")) << r.dump();
    EXPECT_EQ(r["canal"], nullptr);
    EXPECT_EQ(r["telechargements"], Json::parse(R"([{"pack":"inconnu","etat":"échec : pack inconnu : inconnu"}])"));
    EXPECT_EQ(r["indicatif"], "F6AAA");
    // The refused link must not be quoted in the result, not even inside the error message; its
    // host name serves as the mark to look for.
    EXPECT_EQ(test::lire(donnees / "dotation-resultat.json").find("canal.example"), std::string::npos);

    // The wipe takes the result with the rest.
    pont.appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})");
    EXPECT_FALSE(fs::exists(donnees / "dotation-resultat.json"));
  }
}

// The Swiss pack on the tests' pack server, signed by the test's key: its
// map archive, its place database (Genève) and its routing zone, the
// catalogue's witnesses of an installed pack.
void publier_suisse(const fs::path& travail, const fs::path& racine_serveur, const test::CleEssai& cle) {
  // The ASSERT checks below need a void function. A failing one leaves this helper alone: the
  // calling test is marked failed but carries on.
  const fs::path fixtures = travail / "fixtures";
  fs::create_directories(fixtures);
  // After -c, the first argument is sys.argv[1], the folder added to the import path, and the
  // second is sys.argv[2], the database to write.
  const auto lieux = test::executer_programme(
      {"python3", "-c",
       "import sys; sys.path.insert(0, sys.argv[1]); import bases_carte_essai as b; "
       "b.lieux(sys.argv[2], [('Genève', 'city', 6.1432, 46.2044, 1, 203000)])",
       std::string(KAVELO_SOURCE_DIR) + "/moteur/tests/cartes", (fixtures / "lieux-suisse.sqlite").string()});
  ASSERT_EQ(lieux.statut, 0) << lieux.sortie;
  ASSERT_EQ(test::executer_programme({"python3", std::string(KAVELO_SOURCE_DIR) + "/moteur/tests/cartes/tuiles_essai.py",
                                      fixtures.string(), "suisse"})
                .statut,
            0);
  // One line of text stands for the routing zone; no graph is built here.
  test::ecrire(fixtures / "zone-suisse", "Construction du graphe : reseau 2026-03-01\n");
  // "source" is the local file, "chemin" its path inside the pack. The three entries are what the
  // installation later reports as "3 fichier(s)".
  const Json fichiers = Json::array(
      {{{"chemin", "donnees/carte/tuiles/suisse.pmtiles"}, {"source", (fixtures / "suisse.pmtiles").string()}},
       {{"chemin", "donnees/carte/lieux-suisse.sqlite"}, {"source", (fixtures / "lieux-suisse.sqlite").string()}},
       {{"chemin", "donnees/carte/itineraires/reseau/zones/suisse"}, {"source", (fixtures / "zone-suisse").string()}}});
  test::ecrire_paquet_essai({{"dossier", (racine_serveur / "suisse").string()}, {"nom", "Pack Suisse"}, {"version", "1"},
                             {"publie_le", "2026-03-01"}, {"cle", cle.prive.string()}, {"forme", "hex"},
                             {"fichiers", fichiers}});
}

Json pack_du_catalogue(const Json& vue, const std::string& id) {
  for (const Json& p : vue["packs"]) {
    if (p["id"] == id) return p;
  }
  // Becomes a null Json. The caller's ["installe"] on it then gives null, so a pack missing from
  // the catalogue fails the expectation instead of throwing.
  return nullptr;
}

TEST(PontDotation, TheChannelLinkBecomesThePrivateChannelAndTheKnownPackIsInstalledFromTheServer) {
  // Keys, fixtures and the server's files live apart from the bridge's root. Both folders are
  // declared first, so they are destroyed last, after the bridge and the server that use them.
  test::DossierTemporaire travail, dossier;
  const fs::path racine = dossier / "racine";
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees);
  const test::CleEssai cle = test::cle_essai(travail / "cle");
  fs::create_directories(travail / "serveur");
  publier_suisse(travail.chemin(), travail / "serveur", cle);
  test::ServeurPacksEssai serveur(travail / "serveur", travail / "https");
  ASSERT_TRUE(serveur.pret());
  test::OptionsPont options;
  // The bridge receives the test key's public half and the test server's authority through its
  // environment, matching the key that signs the pack and the server that delivers it.
  options.environnement = {{"TEMBRA_CLE_PAQUETS", cle.publique_hex}, {"TEMBRA_AUTORITES", serveur.autorite().string()}};

  // A channel made by a terminal of the workshop: its link, forgotten here,
  // and the preset set back, so that the provisioning alone brings them.
  PontFoyer pont(racine, options);
  ASSERT_TRUE(pont.pret());
  const Json cree =
      Json::parse(pont.appeler("creer_canal_prive", R"({"nom":"Atelier","prereglage":"long-slow"})"))["groupe"];
  // Copied before the channel is forgotten, since the next call makes "groupe" null.
  const std::string lien = cree["lien"];
  pont.appeler("oublier_canal_prive", "{}");
  Json p = Json::parse(pont.appeler("lire_parametres", "{}"));
  // The channel was made with "long-slow". With "long-fast" saved here, and no preset named in the
  // provisioning file, finding "long-slow" again shows that it came from the link.
  p["messagerie"]["prereglage"] = "long-fast";
  pont.appeler("enregistrer_parametres", Json{{"valeur", p}}.dump());
  EXPECT_EQ(Json::parse(pont.appeler("canal_prive", "{}"))["groupe"], nullptr);
  EXPECT_EQ(pont.arreter(), 0);

  deposer(donnees, Json{{"titulaire", "Atelier Nord"},
                        {"canal", lien},
                        {"serveur_packs", serveur.adresse()},
                        {"packs", Json::array({"suisse", "pack-absent"})}}
                       .dump());
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  const Json r = resultat_fini(donnees);
  ASSERT_TRUE(r.is_object());
  const Json vue = Json::parse(pont.appeler("canal_prive", "{}"))["groupe"];
  EXPECT_EQ(vue["empreinte"], cree["empreinte"]);
  EXPECT_EQ(vue["prereglage"], "long-slow");
  EXPECT_EQ(Json::parse(pont.appeler("lire_parametres", "{}"))["messagerie"]["prereglage"], "long-slow");
  EXPECT_EQ(r["canal"], "Atelier (" + cree["empreinte"].get<std::string>() + ")");
  EXPECT_EQ(r["erreurs"], Json::array());
  ASSERT_EQ(r["telechargements"].size(), 2u) << r.dump();
  EXPECT_EQ(r["telechargements"][0]["pack"], "suisse");
  EXPECT_TRUE(r["telechargements"][0]["etat"].get<std::string>().starts_with("installé : 3 fichier(s), ")) << r.dump();
  // Entries keep the order of "packs", so the unknown one is second. Its failure stays in its own
  // "etat", and "erreurs" is empty.
  EXPECT_EQ(r["telechargements"][1], Json::parse(R"({"pack":"pack-absent","etat":"échec : pack inconnu : pack-absent"})"));
  EXPECT_EQ(r["termine"], true);
  // The key never reaches the result file.
  EXPECT_EQ(test::lire(donnees / "dotation-resultat.json").find(lien.substr(lien.find('#') + 1)), std::string::npos);

  // Seen by its screens at once: the places, the map and the packs page.
  const Json geneve = Json::parse(pont.appeler("rechercher_lieux", R"({"texte":"Genève"})"));
  ASSERT_FALSE(geneve.empty());
  EXPECT_EQ(geneve[0]["nom"], "Genève");
  EXPECT_EQ(Json::parse(pont.appeler("statut", "{}"))["fonds_de_carte"], Json::array({"suisse.pmtiles"}));
  EXPECT_EQ(pack_du_catalogue(Json::parse(pont.appeler("catalogue_packs", "{}")), "suisse")["installe"], true);
  // The pack's download folder must be gone once the pack is installed.
  EXPECT_FALSE(fs::exists(donnees / "telechargements" / "suisse"));

  // Provisioned again: the installed pack is not fetched twice.
  EXPECT_EQ(pont.arreter(), 0);
  // Emptied while the bridge is stopped, so that whatever the log holds later comes from the next
  // start.
  serveur.vider_journal();
  // Without this, resultat_fini would return at once with the previous run's finished result.
  fs::remove(donnees / "dotation-resultat.json");
  deposer(donnees, Json{{"serveur_packs", serveur.adresse()}, {"packs", Json::array({"suisse"})}}.dump());
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(resultat_fini(donnees)["telechargements"], Json::parse(R"([{"pack":"suisse","etat":"déjà installé"}])"));
  // An empty log means no request at all: the installed pack is recognised without asking the
  // server anything.
  EXPECT_EQ(serveur.journal(), std::vector<Json>{});
  EXPECT_EQ(pont.arreter(), 0);
}

// The orderly stop while a provisioning pack downloads: the download is
// cancelled, the next pack never starts, and the file says the work was cut.
TEST(PontDotation, AStopDuringAPacksDownloadEndsAtOnceAndLeavesItUnderWay) {
  test::DossierTemporaire travail, dossier;
  const fs::path racine = dossier / "racine";
  const fs::path donnees = racine / "donnees";
  const test::CleEssai cle = test::cle_essai(travail / "cle");
  fs::create_directories(travail / "serveur");
  publier_suisse(travail.chemin(), travail / "serveur", cle);
  test::ServeurPacksEssai serveur(travail / "serveur", travail / "https");
  ASSERT_TRUE(serveur.pret());
  const std::string archive = "/suisse/donnees/carte/tuiles/suisse.pmtiles";
  // Holds back the map archive, so that the download is still under way when the stop comes.
  serveur.regles(Json::array({Json{{"chemin", archive}, {"bloquer", 1000}}}));
  test::OptionsPont options;
  options.environnement = {{"TEMBRA_CLE_PAQUETS", cle.publique_hex}, {"TEMBRA_AUTORITES", serveur.autorite().string()}};
  // The same pack is listed twice: a second download, had it started, would add a second entry to
  // the result.
  deposer(donnees, Json{{"serveur_packs", serveur.adresse()}, {"packs", Json::array({"suisse", "suisse"})}}.dump());
  PontFoyer pont(racine, options);
  ASSERT_TRUE(pont.pret());
  // The stop must wait until the server has logged the archive's request; an earlier one could
  // fall before the download began.
  ASSERT_TRUE(test::FluxEvenements::attendre(
      [&] {
        for (const Json& r : serveur.journal()) {
          if (r.value("chemin", "") == archive) return true;
        }
        return false;
      },
      std::chrono::seconds(30)));
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(pont.arreter(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
  // Read directly: "termine" stays false after a cut, so resultat_fini would wait its full 30
  // seconds.
  const Json r = Json::parse(test::lire(donnees / "dotation-resultat.json"));
  EXPECT_EQ(r["telechargements"], Json::parse(R"([{"pack":"suisse","etat":"en cours"}])"));
  EXPECT_EQ(r["termine"], false);
  serveur.regles(Json::array());
}

TEST(PontDotation, ARefusedFileIsConsumedWithItsReasonAndWhatIsNoFileRunsNothing) {
  test::DossierTemporaire dossier;
  // One refused file: "nom" labels the failure messages, "texte" and "mode" go to deposer.
  struct Cas {
    const char* nom;
    std::string texte;
    mode_t mode;
    std::string erreur;  // the beginning of the one entry
  };
  // The third text is 65 * 1024 = 66560 bytes, over the limit of 65536. Being all spaces it is no
  // JSON either, yet the size is the reason expected, so that check comes before parsing. The
  // fourth has good content and is refused for its mode alone.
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
    // A refused file applies nothing, even in part: with the key given twice, neither "A" nor "B"
    // is kept.
    EXPECT_EQ(r["indicatif"], "") << c.nom;
    EXPECT_EQ(Json::parse(ponts[i]->appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "") << c.nom;
  }

  // A link to a good file, and a folder: nothing runs, nothing is written.
  const fs::path lien = dossier / "lien" / "donnees";
  // The target has valid content and lies outside the data folder, so being reached through a link
  // is the one thing that can stop it.
  const fs::path vrai = dossier / "vrai.json";
  test::ecrire(vrai, R"({"indicatif":"F4ABC"})");
  fs::create_directories(lien);
  fs::create_symlink(vrai, lien / "dotation.json");
  const fs::path sortie = dossier / "erreurs-lien.txt";
  test::OptionsPont options;
  // With no result file to read, the reason is looked for in this captured output.
  options.erreurs = sortie.string();
  const fs::path dossier_nomme = dossier / "dossier" / "donnees";
  fs::create_directories(dossier_nomme / "dotation.json");
  PontFoyer avec_lien(lien.parent_path(), options);
  PontFoyer avec_dossier(dossier_nomme.parent_path());
  ASSERT_TRUE(avec_lien.pret() && avec_dossier.pret());
  EXPECT_EQ(Json::parse(avec_lien.appeler("lire_parametres", "{}"))["messagerie"]["indicatif"], "");
  EXPECT_FALSE(fs::exists(lien / "dotation-resultat.json"));
  // Unlike the refused files above, which are consumed, the link and the folder stay where they
  // are.
  EXPECT_TRUE(fs::is_symlink(lien / "dotation.json"));
  EXPECT_FALSE(fs::exists(dossier_nomme / "dotation-resultat.json"));
  EXPECT_TRUE(fs::is_directory(dossier_nomme / "dotation.json"));
  EXPECT_NE(test::lire(sortie).find("dotation.json n'est pas un fichier ordinaire"), std::string::npos);
}

}  // namespace
}  // namespace kavelo
