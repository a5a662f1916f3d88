// Pack downloads through a real tembra_pont from the tests' HTTPS pack
// server on loopback: the estimate, a download stalled then cancelled and
// resumed after a restart, a partial file damaged on disk, the whole pack
// installed and used at once, the refusals before any part is fetched, in
// both languages, and links planted in the download folder.
// The bridge trusts the test's authority (TEMBRA_AUTORITES) and the test's
// signing key (TEMBRA_CLE_PAQUETS).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <future>
#include <random>

#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "paquets_essai.hpp"
#include "pont_foyer.hpp"
#include "proc_essai.hpp"
#include "processus.hpp"
#include "serveur_packs_essai.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using kavelo::test::PontFoyer;

constexpr std::uint64_t kTailleArchive = 3u << 20;

std::string texte_erreur_pont(const std::pair<int, std::string>& r) {
  EXPECT_EQ(r.first, 400) << r.second;
  return r.first == 400 ? Json::parse(r.second).get<std::string>() : std::string();
}

std::string lire_pont(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

Json pack_de_la_vue(const Json& vue, const std::string& id) {
  for (const Json& p : vue["packs"]) {
    if (p["id"] == id) return p;
  }
  return nullptr;
}

// The Swiss pack published on the test server: a 3 MiB map archive, a place
// database with a smaller zstd copy listed in zst.json, a routing zone and
// a text whose name holds a space.
struct PublicationSuisse {
  PublicationSuisse(const fs::path& travail, const fs::path& racine_serveur, const kavelo::test::CleEssai& cle)
      : dossier(racine_serveur / "suisse") {
    const fs::path fixtures = travail / "fixtures";
    fs::create_directories(fixtures);
    const auto lieux = kavelo::test::executer_programme(
        {"python3", "-c",
         "import sys; sys.path.insert(0, sys.argv[1]); import bases_carte_essai as b; "
         "b.lieux(sys.argv[2], [('Genève', 'city', 6.1432, 46.2044, 1, 203000)])",
         std::string(KAVELO_SOURCE_DIR) + "/moteur/tests/cartes", (fixtures / "lieux-suisse.sqlite").string()});
    EXPECT_EQ(lieux.statut, 0) << lieux.sortie;
    EXPECT_EQ(kavelo::test::executer_programme(
                  {"python3", std::string(KAVELO_SOURCE_DIR) + "/moteur/tests/cartes/tuiles_essai.py", fixtures.string(), "suisse"})
                  .statut,
              0);
    // The archive padded to 3 MiB with bytes that do not compress.
    {
      std::mt19937 g(11);
      std::ofstream f(fixtures / "suisse.pmtiles", std::ios::binary | std::ios::app);
      const auto taille = fs::file_size(fixtures / "suisse.pmtiles");
      for (std::uint64_t i = taille; i < kTailleArchive; ++i) f.put(static_cast<char>(g()));
    }
    std::ofstream(fixtures / "zone-suisse") << "Construction du graphe : reseau 2026-03-01\n";
    std::ofstream(fixtures / "lisez moi.txt") << "Pack d'essai\n";
    const Json fichiers = Json::array(
        {{{"chemin", "donnees/carte/tuiles/suisse.pmtiles"}, {"source", (fixtures / "suisse.pmtiles").string()}},
         {{"chemin", "donnees/carte/lieux-suisse.sqlite"}, {"source", (fixtures / "lieux-suisse.sqlite").string()}},
         {{"chemin", "donnees/carte/itineraires/reseau/zones/suisse"}, {"source", (fixtures / "zone-suisse").string()}},
         {{"chemin", "donnees/notes/lisez moi.txt"}, {"source", (fixtures / "lisez moi.txt").string()}}});
    kavelo::test::ecrire_paquet_essai({{"dossier", dossier.string()}, {"nom", "Pack Suisse"}, {"version", "1"},
                                       {"publie_le", "2026-03-01"}, {"cle", cle.prive.string()}, {"forme", "hex"},
                                       {"fichiers", fichiers}});
    const fs::path base = dossier / "donnees/carte/lieux-suisse.sqlite";
    EXPECT_EQ(kavelo::test::executer_programme({"zstd", "-q", "-f", base.string(), "-o", base.string() + ".zst"}).statut, 0);
    const std::string copie = lire_pont(base.string() + ".zst");
    EXPECT_LT(copie.size(), fs::file_size(base));
    std::ofstream(dossier / "zst.json") << Json{{"donnees/carte/lieux-suisse.sqlite",
                                                 {{"octets", copie.size()}, {"sha256", ""}}}}
                                               .dump();
    copie_octets = copie.size();
    const Json manifeste = Json::parse(lire_pont(dossier / "manifeste-tembra.json"));
    for (const Json& f : manifeste["fichiers"]) {
      octets += f["octets"].get<std::uint64_t>();
    }
  }

  fs::path dossier;
  std::uint64_t copie_octets = 0;
  std::uint64_t octets = 0;
};

class PontTelechargement : public ::testing::Test {
 protected:
  void SetUp() override {
    cle = kavelo::test::cle_essai(travail.chemin() / "cle");
    fs::create_directories(travail.chemin() / "serveur");
    serveur = std::make_unique<kavelo::test::ServeurPacksEssai>(travail.chemin() / "serveur", travail.chemin() / "https");
    ASSERT_TRUE(serveur->pret());
    options.environnement = {{"TEMBRA_CLE_PAQUETS", cle.publique_hex},
                             {"TEMBRA_AUTORITES", serveur->autorite().string()}};
    fs::create_directories(racine.chemin() / "donnees");
  }

  std::unique_ptr<PontFoyer> demarrer_pont(const std::string& adresse) {
    auto pont = std::make_unique<PontFoyer>(racine.chemin(), options);
    EXPECT_TRUE(pont->pret());
    Json reglages = Json::parse(pont->appeler("lire_parametres", "{}"));
    reglages["packs"]["adresse"] = adresse;
    pont->appeler("enregistrer_parametres", Json{{"valeur", reglages}}.dump());
    return pont;
  }

  std::vector<Json> requetes() const { return serveur->journal(); }

  // The Swiss pack's download, its archive stalled after 1 MiB, once a
  // first buffer of it is on disk: the call's answer, to come.
  std::future<std::pair<int, std::string>> telechargement_bloque(PontFoyer& pont) {
    const std::string archive = "donnees/carte/tuiles/suisse.pmtiles";
    serveur->regles(Json::array({Json{{"chemin", "/suisse/" + archive}, {"bloquer", 1u << 20}}}));
    auto appel = std::async(std::launch::async, [&pont] { return pont.essayer("telecharger_pack", R"({"id":"suisse"})"); });
    const fs::path partiel = racine.chemin() / "donnees/telechargements/suisse" / archive;
    EXPECT_TRUE(kavelo::test::FluxEvenements::attendre([&] {
      std::error_code ec;
      return fs::file_size(partiel, ec) >= 262144 && !ec;
    }));
    return appel;
  }

  kavelo::test::DossierTemporaire travail, racine;
  kavelo::test::CleEssai cle;
  std::unique_ptr<kavelo::test::ServeurPacksEssai> serveur;
  kavelo::test::OptionsPont options;
};

TEST_F(PontTelechargement, AStalledDownloadIsCancelledResumedAfterARestartCheckedAndInstalledForUse) {
  PublicationSuisse publication(travail.chemin(), travail.chemin() / "serveur", cle);
  const std::string adresse = "  " + serveur->adresse() + "//  ";
  auto pont = demarrer_pont(adresse);
  const fs::path d = racine.chemin() / "donnees/telechargements/suisse";
  const std::string archive = "donnees/carte/tuiles/suisse.pmtiles";

  // The estimate, before anything is written.
  Json estimation = Json::parse(pont->appeler("estimer_telechargement_pack", R"({"id":"suisse"})"));
  EXPECT_EQ(estimation["octets"], publication.octets);
  EXPECT_EQ(estimation["reste"], publication.octets);
  const std::uint64_t base_lieux = fs::file_size(publication.dossier / "donnees/carte/lieux-suisse.sqlite");
  EXPECT_EQ(estimation["telechargement"], publication.octets - base_lieux + publication.copie_octets);
  EXPECT_EQ(estimation["reste_telechargement"], estimation["telechargement"]);
  EXPECT_TRUE(estimation["libre"].is_number());
  EXPECT_TRUE(estimation["debit"].is_number()) << estimation.dump();
  bool echantillon = false;
  for (const Json& r : requetes()) {
    if (r["chemin"] == "/suisse/" + archive) echantillon = r["range"] == "bytes=0-3145727";
  }
  EXPECT_TRUE(echantillon);
  EXPECT_FALSE(fs::exists(d));

  // Stalled after 1 MiB: shown as running, a second download refused, then cancelled.
  serveur->regles(Json::array({Json{{"chemin", "/suisse/" + archive}, {"bloquer", 1u << 20}}}));
  auto premier = std::async(std::launch::async, [&] { return pont->essayer("telecharger_pack", R"({"id":"suisse"})"); });
  // The three small parts complete beside it; the archive reached the stall (four full buffers on disk).
  const auto complet = [&](const std::string& chemin, std::uint64_t n) {
    std::error_code ec;
    return fs::file_size(d / chemin, ec) == n && !ec;
  };
  ASSERT_TRUE(kavelo::test::FluxEvenements::attendre([&] {
    return complet("donnees/carte/lieux-suisse.sqlite", base_lieux) && complet("donnees/notes/lisez moi.txt", 13) &&
           complet("donnees/carte/itineraires/reseau/zones/suisse", 43) && complet(archive, 1u << 20);
  }));
  EXPECT_EQ(pack_de_la_vue(Json::parse(pont->appeler("catalogue_packs", "{}")), "suisse")["en_cours"], true);
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
            "Un autre pack est en cours de téléchargement (suisse).");
  EXPECT_EQ(pont->appeler("annuler_telechargement_pack", "{}"), "null");
  ASSERT_EQ(premier.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(texte_erreur_pont(premier.get()), "Téléchargement annulé : il reprendra là où il s'est arrêté.");
  serveur->regles(Json::array());
  const std::uint64_t partiel = fs::file_size(d / archive);
  EXPECT_EQ(partiel, 1u << 20);


  // After a restart nothing was lost.
  const Json avant = pack_de_la_vue(Json::parse(pont->appeler("catalogue_packs", "{}")), "suisse");
  EXPECT_EQ(pont->arreter(), 0);
  pont->redemarrer();
  ASSERT_TRUE(pont->pret());
  EXPECT_EQ(pack_de_la_vue(Json::parse(pont->appeler("catalogue_packs", "{}")), "suisse")["telecharge"], avant["telecharge"]);
  estimation = Json::parse(pont->appeler("estimer_telechargement_pack", R"({"id":"suisse"})"));
  EXPECT_EQ(estimation["reste"], kTailleArchive - partiel);

  // One byte of the partial archive changed: resumed, then refused by the installer.
  {
    std::fstream f(d / archive, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(1000);
    f.put('\x5a');
  }
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
            archive + " ne correspond pas à son empreinte : le fichier téléchargé est abîmé, il sera retéléchargé.");
  bool reprise = false;
  for (const Json& r : requetes()) reprise = reprise || (r["chemin"] == "/suisse/" + archive && r["range"] == "bytes=" + std::to_string(partiel) + "-");
  EXPECT_TRUE(reprise);
  EXPECT_FALSE(fs::exists(d / archive));
  EXPECT_FALSE(fs::exists(racine.chemin() / "donnees/carte/tuiles/suisse.pmtiles"));

  // The next download fetches it whole and installs the pack for use at once.
  kavelo::test::FluxEvenements flux(pont->port(), pont->jeton());
  const Json installation = Json::parse(pont->appeler("telecharger_pack", R"({"id":"suisse"})"));
  std::vector<std::string> cles;
  for (const auto& [cle_json, valeur] : installation.items()) cles.push_back(cle_json);
  EXPECT_EQ(cles, (std::vector<std::string>{"le", "nom", "version", "fichiers", "octets"}));
  EXPECT_EQ(installation["nom"], "Pack Suisse");
  EXPECT_EQ(installation["fichiers"], 4);
  ASSERT_TRUE(kavelo::test::FluxEvenements::attendre([&] {
    const auto p = flux.donnees("progression-mise-a-jour");
    return !p.empty() && p.back()["fait"] == p.back()["total"];
  })) << flux.recu();
  const auto progression = flux.donnees("progression-pack");
  ASSERT_GE(progression.size(), 2u);
  EXPECT_EQ(progression.front()["fichier"], "");
  EXPECT_EQ(progression.front()["pack"], "suisse");
  EXPECT_EQ(progression.back()["fichier"], "");
  EXPECT_EQ(progression.back()["fait"], progression.back()["total"]);
  EXPECT_FALSE(fs::exists(d));
  EXPECT_EQ(pack_de_la_vue(Json::parse(pont->appeler("catalogue_packs", "{}")), "suisse")["installe"], true);
  const Json statut = Json::parse(pont->appeler("statut", "{}"));
  EXPECT_NE(std::find(statut["fonds_de_carte"].begin(), statut["fonds_de_carte"].end(), "suisse.pmtiles"),
            statut["fonds_de_carte"].end());
  const Json geneve = Json::parse(pont->appeler("rechercher_lieux", R"({"texte":"Genève"})"));
  ASSERT_FALSE(geneve.empty());
  EXPECT_EQ(geneve[0]["nom"], "Genève");

  // What the server was asked, over the whole run.
  bool texte_encode = false;
  for (const Json& r : requetes()) {
    const std::string chemin = r["chemin"];
    EXPECT_EQ(r["agent"], "Kavelo/0.1.63") << chemin;
    EXPECT_FALSE(chemin.starts_with("//")) << chemin;
    EXPECT_NE(chemin, "/suisse/donnees/carte/lieux-suisse.sqlite");
    texte_encode = texte_encode || chemin == "/suisse/donnees/notes/lisez%20moi.txt";
  }
  EXPECT_TRUE(texte_encode);
}

// The orderly stop while a download runs: the bridge ends with 0 within 2 s
// (the download is not waited for) and starts no process that outlives it;
// what was written stays for the next start.
TEST_F(PontTelechargement, ASigtermMidDownloadEndsTheBridgeAtOnceAndKeepsThePart) {
  PublicationSuisse publication(travail.chemin(), travail.chemin() / "serveur", cle);
  auto pont = demarrer_pont(serveur->adresse());
  const fs::path d = racine.chemin() / "donnees/telechargements/suisse";
  const std::string archive = "donnees/carte/tuiles/suisse.pmtiles";
  auto premier = telechargement_bloque(*pont);
  const auto enfants = kavelo::test::descendants_du_processus(pont->pid());
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(pont->arreter(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
  premier.wait();
  for (pid_t p : enfants) EXPECT_FALSE(kavelo::test::processus_vivant(p)) << "process " << p;
  serveur->regles(Json::array());
  EXPECT_GT(fs::file_size(d / archive), 0u);
}

TEST_F(PontTelechargement, ABridgeKilledMidDownloadResumesWithARangeAfterItsRestart) {
  PublicationSuisse publication(travail.chemin(), travail.chemin() / "serveur", cle);
  auto pont = demarrer_pont(serveur->adresse());
  const fs::path d = racine.chemin() / "donnees/telechargements/suisse";
  const std::string archive = "donnees/carte/tuiles/suisse.pmtiles";
  auto premier = telechargement_bloque(*pont);
  pont->tuer();
  premier.wait();
  serveur->regles(Json::array());
  const std::uint64_t partiel = fs::file_size(d / archive);
  ASSERT_GT(partiel, 0u);
  pont->redemarrer();
  ASSERT_TRUE(pont->pret());
  const Json installation = Json::parse(pont->appeler("telecharger_pack", R"({"id":"suisse"})"));
  EXPECT_EQ(installation["fichiers"], 4);
  bool reprise = false;
  for (const Json& r : requetes()) {
    reprise = reprise || (r["chemin"] == "/suisse/" + archive && r["range"] == "bytes=" + std::to_string(partiel) + "-");
  }
  EXPECT_TRUE(reprise);
  EXPECT_EQ(pack_de_la_vue(Json::parse(pont->appeler("catalogue_packs", "{}")), "suisse")["installe"], true);
}

TEST_F(PontTelechargement, RefusalsComeBeforeAnyPartAndNamesWhatIsWrong) {
  PublicationSuisse publication(travail.chemin(), travail.chemin() / "serveur", cle);
  // Checks that need no network, with no address anywhere.
  {
    auto pont = demarrer_pont("");
    EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"integral-france"})")),
              "« Intégral France » est une offre groupée : téléchargez un à un les packs qu'elle débloque.");
    EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"documents-personnels"})")),
              "« Documents personnels » n'a rien à télécharger : il débloque une fonction de Kavelo.");
    EXPECT_EQ(texte_erreur_pont(pont->essayer("estimer_telechargement_pack", R"({"id":"suisse"})")),
              "Aucun serveur de packs n'est encore en service.");
    EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
              "Aucun serveur de packs n'est encore en service. Un pack copié sur carte microSD ou clé USB s'installe "
              "depuis Paramètres, Mises à jour.");
    EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"Suisse"})")), "pack inconnu : Suisse");
    EXPECT_TRUE(requetes().empty());
  }
  auto pont = demarrer_pont(serveur->adresse());
  const fs::path d = racine.chemin() / "donnees/telechargements";
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"italie"})")),
            "lecture du manifeste du pack: " + serveur->adresse() + "/italie/manifeste-tembra.json : statut HTTP 404");

  // A manifest changed after signing: only the manifest, signature and index fetched.
  const std::string signe = lire_pont(publication.dossier / "manifeste-tembra.json");
  std::string modifie = signe;
  modifie.replace(modifie.find("\"version\":\"1\""), 13, "\"version\":\"9\"");
  std::ofstream(publication.dossier / "manifeste-tembra.json", std::ios::trunc) << modifie;
  serveur->vider_journal();
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
            "La signature du pack est invalide : il a été modifié ou ne vient pas de l'éditeur.");
  std::set<std::string> demandes;
  for (const Json& r : requetes()) demandes.insert(r["chemin"].get<std::string>());
  EXPECT_EQ(demandes, (std::set<std::string>{"/suisse/manifeste-tembra.json", "/suisse/manifeste-tembra.sig", "/suisse/zst.json"}));
  EXPECT_EQ(lire_pont(d / "suisse/manifeste-tembra.json"), modifie);

  // Unsigned: the earlier signature is deleted.
  fs::remove(publication.dossier / "manifeste-tembra.sig");
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
            "Le pack publié sur le serveur n'est pas signé : téléchargement refusé.");
  EXPECT_FALSE(fs::exists(d / "suisse/manifeste-tembra.sig"));

  // A manifest past 4 MiB is cut there and does not read.
  std::ofstream(publication.dossier / "manifeste-tembra.json", std::ios::trunc) << std::string(5u << 20, ' ') << signe;
  const auto trop_grand = texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})"));
  EXPECT_TRUE(trop_grand.starts_with("manifeste du pack illisible: ")) << trop_grand;

  // A server whose certificate no trusted authority signed gets no request.
  kavelo::test::ServeurPacksEssai jumeau(travail.chemin() / "serveur", travail.chemin() / "jumeau", true);
  ASSERT_TRUE(jumeau.pret());
  Json reglages = Json::parse(pont->appeler("lire_parametres", "{}"));
  reglages["packs"]["adresse"] = jumeau.adresse();
  pont->appeler("enregistrer_parametres", Json{{"valeur", reglages}}.dump());
  const auto refus = texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})"));
  EXPECT_TRUE(refus.starts_with("lecture du manifeste du pack: ")) << refus;
  EXPECT_TRUE(jumeau.journal().empty());
  // After every end the slot is free: the view shows nothing running.
  for (const Json& p : Json::parse(pont->appeler("catalogue_packs", "{}"))["packs"]) EXPECT_EQ(p["en_cours"], false);
}

// The same refusals, and a cancellation, on an English page.
TEST_F(PontTelechargement, AnEnglishPageReadsTheDownloadsRefusalsInEnglish) {
  PublicationSuisse publication(travail.chemin(), travail.chemin() / "serveur", cle);
  {
    auto pont = demarrer_pont("");
    pont->appeler("definir_langue", R"({"langue":"en"})");
    const std::vector<std::pair<std::string, std::string>> cas = {
        {R"({"id":"integral-france"})", "“Intégral France” is a bundle: download the packs it unlocks one by one."},
        {R"({"id":"documents-personnels"})", "“Documents personnels” has nothing to download: it unlocks a feature of Kavelo."},
        {R"({"id":"suisse"})", "No pack server is in service yet. A pack copied to a microSD card or a USB drive is "
                               "installed from Settings, Updates."},
        {R"({"id":"Suisse"})", "unknown pack: Suisse"},
    };
    for (const auto& [arguments, texte] : cas) EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", arguments)), texte);
    EXPECT_EQ(texte_erreur_pont(pont->essayer("estimer_telechargement_pack", R"({"id":"suisse"})")),
              "No pack server is in service yet.");
  }
  auto pont = demarrer_pont(serveur->adresse());
  pont->appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"italie"})")),
            "reading the pack's manifest: " + serveur->adresse() + "/italie/manifeste-tembra.json: HTTP status 404");

  // Stalled, refused a second time, then cancelled.
  auto premier = telechargement_bloque(*pont);
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
            "Another pack is being downloaded (suisse).");
  EXPECT_EQ(pont->appeler("annuler_telechargement_pack", "{}"), "null");
  ASSERT_EQ(premier.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(texte_erreur_pont(premier.get()), "Download cancelled: it will resume where it stopped.");
  serveur->regles(Json::array());

  // Changed after signing, then unsigned.
  std::string modifie = lire_pont(publication.dossier / "manifeste-tembra.json");
  modifie.replace(modifie.find("\"version\":\"1\""), 13, "\"version\":\"9\"");
  std::ofstream(publication.dossier / "manifeste-tembra.json", std::ios::trunc) << modifie;
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
            "The pack's signature is invalid: it was changed or does not come from the publisher.");
  fs::remove(publication.dossier / "manifeste-tembra.sig");
  EXPECT_EQ(texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})")),
            "The pack published on the server is not signed: download refused.");
}

// A download folder with links planted by someone else: the folder of
// downloads itself, a folder on a part's way, a part's own file. Nothing is
// written, emptied or removed outside the data folder; a link in place of a
// folder is refused, with the manifest's path and the link's place, before
// any part is asked; a link in place of a part's file is not the part: it
// is replaced by the file fetched, as anything else that is not a regular
// file would be.
TEST_F(PontTelechargement, ALinkPlantedInTheDownloadFolderLetsNoByteOutOfTheDataFolder) {
  PublicationSuisse publication(travail.chemin(), travail.chemin() / "serveur", cle);
  auto pont = demarrer_pont(serveur->adresse());
  const fs::path donnees = racine.chemin() / "donnees";
  const fs::path d = donnees / "telechargements/suisse";
  const std::string archive = "donnees/carte/tuiles/suisse.pmtiles";
  const fs::path dehors = travail.chemin() / "dehors";
  fs::create_directories(dehors / "suisse/donnees/carte/tuiles");
  std::ofstream(dehors / "suisse/donnees/carte/tuiles/suisse.pmtiles") << "a moi";
  std::ofstream(dehors / "victime") << "ne pas toucher";
  const auto etat_dehors = [&] {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(dehors)) {
      r[e.path().lexically_relative(dehors).string()] = e.is_regular_file() ? lire_pont(e.path()) : "";
    }
    return r;
  };
  const auto avant = etat_dehors();
  const auto parts_demandees = [&] {
    std::size_t n = 0;
    for (const Json& r : requetes()) n += r["chemin"].get<std::string>().starts_with("/suisse/donnees/");
    return n;
  };

  // The folder of downloads is a link: refused at the manifest's writing.
  fs::create_directory_symlink(dehors, donnees / "telechargements");
  std::string refus = texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})"));
  EXPECT_EQ(refus, "écriture de " + (d / "manifeste-tembra.json").string() +
                       ": le chemin passe par un lien symbolique (" + (donnees / "telechargements").string() + ")");
  EXPECT_EQ(etat_dehors(), avant);
  fs::remove(donnees / "telechargements");

  // A folder on a part's way is a link: refused with the manifest's path, no part asked.
  fs::create_directories(d / "donnees");
  fs::create_directory_symlink(dehors / "suisse/donnees/carte", d / "donnees/carte");
  refus = texte_erreur_pont(pont->essayer("telecharger_pack", R"({"id":"suisse"})"));
  EXPECT_EQ(refus, "chemin refusé dans le manifeste : " + archive + ": le chemin passe par un lien symbolique (" +
                       (d / "donnees/carte").string() + ")");
  EXPECT_EQ(parts_demandees(), 0u);
  EXPECT_EQ(etat_dehors(), avant);
  fs::remove(d / "donnees/carte");

  // The archive's partial file is a link: replaced by the archive, which is installed.
  fs::create_directories(d / "donnees/carte/tuiles");
  fs::create_symlink(dehors / "victime", d / archive);
  const Json installation = Json::parse(pont->appeler("telecharger_pack", R"({"id":"suisse"})"));
  EXPECT_EQ(installation["fichiers"], 4);
  EXPECT_EQ(etat_dehors(), avant);
  EXPECT_FALSE(fs::is_symlink(donnees / "carte/tuiles/suisse.pmtiles"));
  EXPECT_EQ(fs::file_size(donnees / "carte/tuiles/suisse.pmtiles"), kTailleArchive);
  EXPECT_FALSE(fs::exists(fs::symlink_status(d)));
}

}  // namespace
}  // namespace kavelo
