// The storage places of packs and what the terminal holds of each, over
// folders the test makes: the record of a card, the links this system cannot
// make, the witnesses, the download folders and the outdated routing zones.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dossier_temporaire.hpp"
#include "packs/catalogue.hpp"
#include "packs/emplacements.hpp"
#include "packs/etats_packs.hpp"

namespace kavelo::moteur::packs {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;
using kavelo::test::ecrire;

std::string contenu_fichier_place(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct TerminalPacks {
  DossierTemporaire dossier;
  PlaceStockage place{dossier.chemin(), dossier.chemin() / "donnees"};
  fs::path carte = dossier.chemin() / "carte";
  TerminalPacks() { fs::create_directories(place.donnees); }
  void choisir_carte(const fs::path& c) {
    ecrire(place.donnees / "stockage.json", Json{{"carte", c.string()}}.dump());
  }
};

TEST(EmplacementsPacks, TheRecordIsReadLenientlyAndOnlyClearedOnThisSystem) {
  TerminalPacks t;
  const Json sans_choix = Json::parse(
      R"({"interne":null,"cartes":[],"choisie":null,"choisie_absente":false,"indisponible":"Le choix de la carte microSD n'existe que sur Android."})");
  EXPECT_EQ(emplacements_stockage(t.place.donnees), sans_choix);
  for (const char* texte : {R"({"carte": 5})", R"({"autre": "x"})", R"({"carte": "/a", "carte": "/b"})",
                            R"({"carte": "/a"} x)", "{\"carte\": \"/a", "", "[]"}) {
    ecrire(t.place.donnees / "stockage.json", texte);
    EXPECT_EQ(lire_reglage_stockage(t.place.donnees), std::nullopt) << texte;
    EXPECT_EQ(emplacements_stockage(t.place.donnees), sans_choix) << texte;
  }
  // A card is refused, even the empty text, and the record stays.
  t.choisir_carte(t.carte);
  for (const std::string carte : {"", "/media/x"}) {
    const auto refus = choisir_emplacement_packs(t.place.donnees, carte);
    ASSERT_FALSE(refus);
    EXPECT_EQ(refus.error().texte(), "Le choix de la carte microSD n'existe que sur Android.");
    EXPECT_EQ(lire_reglage_stockage(t.place.donnees), t.carte);
  }
  const auto vide = choisir_emplacement_packs(t.place.donnees, std::nullopt);
  ASSERT_TRUE(vide) << vide.error().texte();
  EXPECT_EQ(*vide, 0u);
  EXPECT_EQ(contenu_fichier_place(t.place.donnees / "stockage.json"), "{\n  \"carte\": null\n}");
  EXPECT_EQ(contenu_fichier_place(t.place.donnees / "stockage.json").size(), 19u);
  EXPECT_EQ(emplacements_stockage(t.place.donnees), sans_choix);
}

TEST(EmplacementsPacks, ARecordedCardIsHonouredAndReportedWhenMissing) {
  TerminalPacks t;
  EXPECT_EQ(trouver_donnees_carte(t.place, false)->donnees, t.place.donnees);
  t.choisir_carte(t.carte);
  // Missing: named in the refusal and in the listing; the internal flag and
  // the start-up walk pass quietly.
  const auto absente = trouver_donnees_carte(t.place, false);
  ASSERT_FALSE(absente);
  EXPECT_EQ(absente.error().texte(), "La carte microSD choisie pour les packs est absente (" + t.carte.string() +
                                         "). Insérez-la, ou choisissez la mémoire interne dans Packs et terminaux.");
  EXPECT_EQ(trouver_donnees_carte(t.place, true)->donnees, t.place.donnees);
  const Json liste = emplacements_stockage(t.place.donnees);
  EXPECT_EQ(liste["choisie"], t.carte.string());
  EXPECT_EQ(liste["choisie_absente"], true);
  EXPECT_EQ(*lier_fichiers_carte(t.place.donnees), 0u);
  Pack gratuit{.id = "essentiel", .gratuit = true};
  Pack payant{.id = "suisse"};
  EXPECT_EQ(trouver_dossier_telechargements(t.place, payant), t.place.donnees / "telechargements" / "suisse");
  // Present: its `donnees` is made and answered, except for a base pack.
  fs::create_directories(t.carte);
  const auto carte = trouver_donnees_carte(t.place, false);
  ASSERT_TRUE(carte) << carte.error().texte();
  EXPECT_EQ(carte->racine, t.carte);
  EXPECT_EQ(carte->donnees, t.carte / "donnees");
  EXPECT_TRUE(fs::is_directory(t.carte / "donnees"));
  EXPECT_EQ(trouver_dossier_telechargements(t.place, payant), t.carte / "donnees" / "telechargements" / "suisse");
  EXPECT_EQ(trouver_dossier_telechargements(t.place, gratuit), t.place.donnees / "telechargements" / "essentiel");
  const std::vector<Pack> packs{gratuit, payant};
  EXPECT_EQ(trouver_dossier_pack(t.place, packs, "essentiel")->donnees, t.place.donnees);
  EXPECT_EQ(trouver_dossier_pack(t.place, packs, "suisse")->donnees, t.carte / "donnees");
  EXPECT_EQ(trouver_dossier_pack(t.place, packs, "italie")->donnees, t.place.donnees);
  EXPECT_EQ(emplacements_stockage(t.place.donnees)["choisie_absente"], false);
}

TEST(EmplacementsPacks, TheCardWalkSkipsWhatItMustAndStopsAtTheFirstLinkItCannotMake) {
  TerminalPacks t;
  t.choisir_carte(t.carte);
  const fs::path r = t.carte / "donnees";
  // Skipped: dot entries at every level, the record, the downloads and the
  // history at the top only; a file already inside the data folder.
  ecrire(r / ".cache", "x");
  ecrire(r / ".cachees" / "a", "x");
  ecrire(r / "carte" / ".x", "x");
  ecrire(r / "stockage.json", "{}");
  ecrire(r / "telechargements" / "suisse" / "a", "x");
  ecrire(r / "mises-a-jour.jsonl", "x");
  ecrire(r / "carte" / "deja.pmtiles", "x");
  ecrire(t.place.donnees / "carte" / "deja.pmtiles", "interne");
  EXPECT_EQ(*lier_fichiers_carte(t.place.donnees), 0u);
  // One level down the record is a file like any other: its link fails.
  ecrire(r / "carte" / "stockage.json", "{}");
  const auto echec_lien = lier_fichiers_carte(t.place.donnees);
  ASSERT_FALSE(echec_lien);
  const fs::path lien = t.place.donnees / "carte" / "stockage.json";
  EXPECT_EQ(echec_lien.error().texte(), "lien " + lien.string() + " : pas de carte microSD sur ce système");
  EXPECT_FALSE(fs::exists(lien));
  EXPECT_EQ(contenu_fichier_place(t.place.donnees / "carte" / "deja.pmtiles"), "interne");

  // A file or a folder in the link's place stays; a link leading elsewhere is removed.
  ecrire(t.dossier.chemin() / "fichier", "garde");
  EXPECT_TRUE(lier_chemin(r / "x", t.dossier.chemin() / "fichier", false));
  EXPECT_EQ(contenu_fichier_place(t.dossier.chemin() / "fichier"), "garde");
  EXPECT_TRUE(lier_chemin(r / "x", r, true));
  const auto remplace = lier_chemin(r / "x", t.dossier.chemin() / "fichier", true);
  EXPECT_FALSE(remplace);
  EXPECT_EQ(contenu_fichier_place(t.dossier.chemin() / "fichier"), "garde");
  fs::create_symlink(r / "autre", t.dossier.chemin() / "ailleurs");
  EXPECT_FALSE(lier_chemin(r / "x", t.dossier.chemin() / "ailleurs", false));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(t.dossier.chemin() / "ailleurs")));
  fs::create_symlink(r / "x", t.dossier.chemin() / "deja");
  EXPECT_TRUE(lier_chemin(r / "x", t.dossier.chemin() / "deja", false));

  // After an installation onto the card, its data files are linked, its tools are not.
  const PlaceStockage sur_carte{t.carte, r};
  const auto outils = lier_fichiers_paquet(t.place.donnees, sur_carte, {{"outils/llama/llama-server", 1, ""}});
  EXPECT_TRUE(outils) << outils.error().texte();
  const auto donnees = lier_fichiers_paquet(t.place.donnees, sur_carte, {{"donnees/carte/suisse.pmtiles", 1, ""}});
  ASSERT_FALSE(donnees);
  EXPECT_EQ(donnees.error().texte(),
            "lien " + (t.place.donnees / "carte" / "suisse.pmtiles").string() + " : pas de carte microSD sur ce système");
  EXPECT_TRUE(lier_fichiers_paquet(t.place.donnees, t.place, {{"donnees/carte/suisse.pmtiles", 1, ""}}));
  const auto refuse = lier_fichiers_paquet(t.place.donnees, sur_carte, {{"donnees/../x", 1, ""}});
  ASSERT_FALSE(refuse);
  EXPECT_EQ(refuse.error().texte(), "chemin refusé dans le manifeste : donnees/../x");
}

// A catalogue of the test's own packs.
Catalogue catalogue_etats_essai() {
  auto c = lire_catalogue_packs(R"({"adresse":"https://defaut","serveurs":{"us":"  https://us/ "},
    "contact_terminaux":"contact","exclus_diffusion_commerciale":[],"terminaux":[{"nom":"T"}],"packs":[
    {"id":"carte","nom":"Carte","categorie":"C","resume":"r","temoins":["carte/a.pmtiles","carte/lieux.sqlite"],
     "complements":["modeles/voix.onnx"]},
    {"id":"dossier","nom":"Dossier","categorie":"C","resume":"r","temoins":["wikipedia"]},
    {"id":"fonction","nom":"F","categorie":"C","resume":"r","fonction":true},
    {"id":"annonce","nom":"A","categorie":"C","resume":"r","bientot":true,"temoins":["jamais"]},
    {"id":"offre-fonctions","nom":"O","categorie":"C","resume":"r","inclut":["fonction","inconnu"]},
    {"id":"offre","nom":"O2","categorie":"C","resume":"r","inclut":["carte","annonce","fonction"]},
    {"id":"offre-offres","nom":"O3","categorie":"C","resume":"r","inclut":["offre","dossier"]},
    {"id":"france","nom":"Zone","categorie":"C","resume":"r","temoins":["carte/itineraires/reseau/zones/france"]},
    {"id":"us","nom":"US","categorie":"C","resume":"r","territoire":"us","aussi":["uk"]}]})");
  EXPECT_TRUE(c) << c.error().texte();
  return std::move(*c);
}

TEST(EtatsPacks, EachPacksStateFollowsTheFilesOnTheDiskAndTheCard) {
  const Catalogue cat = catalogue_etats_essai();
  const auto pack = [&](std::string_view id) -> const Pack& { return **trouver_pack(cat.packs, id); };
  TerminalPacks t;
  const auto etat = [&](std::string_view id) {
    const Json vue = vue_catalogue(cat, t.place, "fr", std::nullopt);
    for (const Json& p : vue["packs"]) {
      if (p["id"] == id) return p;
    }
    return Json();
  };
  // Nothing installed; a feature and a grouped offer of features only.
  EXPECT_FALSE(etat("carte")["installe"]);
  EXPECT_FALSE(etat("fonction")["installe"]);
  EXPECT_TRUE(etat("offre-fonctions")["installe"]);
  EXPECT_FALSE(etat("offre")["installe"]);
  // One witness on the internal disk, the other only on the recorded card.
  ecrire(t.place.donnees / "carte" / "a.pmtiles", "x");
  EXPECT_FALSE(pack_installe(cat, pack("carte"), t.place.donnees));
  ecrire(t.carte / "donnees" / "carte" / "lieux.sqlite", "x");
  EXPECT_FALSE(pack_installe(cat, pack("carte"), t.place.donnees));
  t.choisir_carte(t.carte);
  EXPECT_TRUE(fichier_pack_present(t.place.donnees, "carte/lieux.sqlite"));
  EXPECT_TRUE(chercher_fichier_carte(t.place.donnees, "carte/lieux.sqlite"));
  EXPECT_FALSE(chercher_fichier_carte(t.place.donnees, "carte/a.pmtiles"));
  EXPECT_EQ(etat("carte")["installe"], true);
  EXPECT_EQ(etat("carte")["incomplet"], true);
  EXPECT_EQ(etat("offre")["installe"], true);  // the announced and the feature are not waited for
  EXPECT_EQ(etat("offre-offres")["installe"], false);
  fs::create_directories(t.place.donnees / "wikipedia");
  EXPECT_EQ(etat("offre-offres")["installe"], true);  // recursion, and a folder as a witness
  ecrire(t.place.donnees / "modeles" / "voix.onnx", "x");
  EXPECT_EQ(etat("carte")["incomplet"], false);
  // The card folder gone: its witness is absent again.
  fs::rename(t.carte, t.dossier.chemin() / "ailleurs");
  EXPECT_EQ(etat("carte")["installe"], false);
  EXPECT_EQ(etat("carte")["incomplet"], false);

  // Bytes downloaded, the folder walked whole; a download in progress.
  ecrire(t.place.donnees / "telechargements" / "dossier" / "a", std::string(10, 'x'));
  ecrire(t.place.donnees / "telechargements" / "dossier" / "sous" / "b", std::string(5, 'x'));
  EXPECT_EQ(etat("dossier")["telecharge"], 15u);
  EXPECT_EQ(etat("carte")["telecharge"], 0u);
  EXPECT_EQ(taille_dossier(t.place.donnees / "telechargements" / "dossier" / "a"), 10u);
  EXPECT_EQ(taille_dossier(t.place.donnees / "nulle-part"), 0u);
  const Json vue = vue_catalogue(cat, t.place, "fr", std::string("dossier"));
  for (const Json& p : vue["packs"]) EXPECT_EQ(p["en_cours"], p["id"] == "dossier") << p["id"];

  // Outdated routing zones: only with a routing tile folder in use.
  const fs::path zones = t.place.donnees / "carte" / "itineraires" / "reseau" / "zones";
  ecrire(zones / "france", "Construction du graphe : reseau 2026-01-10\n");
  ecrire(zones / "benelux", "Construction du graphe : reseau 2026-03-02\n");
  EXPECT_EQ(etat("france")["a_mettre_a_jour"], false);
  fs::create_directories(t.place.donnees / "carte" / "itineraires" / "reseau" / "tuiles");
  ecrire(t.place.donnees / "carte" / "itineraires" / "reseau" / "valhalla.json", "{}");
  EXPECT_EQ(etat("france")["a_mettre_a_jour"], true);
  EXPECT_EQ(etat("carte")["a_mettre_a_jour"], false);
}

TEST(EtatsPacks, TheViewKeepsTheTerritorysPacksAndItsKeyOrder) {
  const Catalogue cat = catalogue_etats_essai();
  TerminalPacks t;
  const Json fr = vue_catalogue(cat, t.place, "fr", std::nullopt);
  std::vector<std::string> cles;
  for (auto it = fr.begin(); it != fr.end(); ++it) cles.push_back(it.key());
  EXPECT_EQ(cles, (std::vector<std::string>{"plateforme", "serveur", "contact_terminaux", "packs", "terminaux"}));
  EXPECT_EQ(fr["plateforme"], "windows");
  EXPECT_EQ(fr["contact_terminaux"], "contact");
  EXPECT_EQ(fr["terminaux"], Json::parse(R"([{"nom":"T"}])"));
  EXPECT_EQ(fr["packs"].size(), 8u);
  const Json us = vue_catalogue(cat, t.place, "us", std::nullopt);
  ASSERT_EQ(us["packs"].size(), 1u);
  const Json& p = us["packs"][0];
  cles.clear();
  for (auto it = p.begin(); it != p.end(); ++it) cles.push_back(it.key());
  EXPECT_EQ(cles, (std::vector<std::string>{"id", "nom", "categorie", "resume", "contenu", "octets", "gratuit",
                                            "temoins", "complements", "inclut", "avec", "fonction", "memoire_min_go",
                                            "bientot", "composant", "retire", "themes", "territoire", "aussi",
                                            "installe", "en_cours", "telecharge", "libre", "a_mettre_a_jour",
                                            "incomplet"}));
  EXPECT_TRUE(p["libre"].is_number_unsigned());
  EXPECT_TRUE(p["memoire_min_go"].is_null());
  // Without a territory or an `aussi`, the keys are not written.
  EXPECT_FALSE(fr["packs"][0].contains("territoire"));
  EXPECT_FALSE(fr["packs"][0].contains("aussi"));
  EXPECT_EQ(vue_catalogue(cat, t.place, "uk", std::nullopt)["packs"].size(), 1u);
}

TEST(EtatsPacks, TheServerIsChosenInItsOrderOfPreference) {
  Catalogue cat;
  cat.adresse = "https://defaut";
  cat.serveurs = {{"us", "https://us"}};
  Pack sans{.id = "p"};
  Pack americain{.id = "q", .territoire = "us"};
  const struct {
    std::string reglee, territoire;
    const Pack* pack;
    std::string attendu;
  } cas[] = {
      {"  https://x//  ", "fr", &sans, "https://x"},
      {"\u00a0https://x/\u2003", "us", &americain, "https://x"},
      {"", "us", &sans, "https://us"},
      {"", "uk", &americain, "https://us"},
      {"", "uk", &sans, "https://defaut"},
      {"   ", "fr", &sans, "https://defaut"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(choisir_serveur_packs(cat, c.reglee, c.territoire, *c.pack), c.attendu) << c.reglee << " " << c.territoire;
  }
  EXPECT_TRUE(serveur_packs_connu(cat, "fr"));
  EXPECT_TRUE(serveur_packs_connu(cat, "us"));
  cat.adresse = "//";
  EXPECT_FALSE(serveur_packs_connu(cat, "uk"));
  EXPECT_TRUE(serveur_packs_connu(cat, "us"));
  EXPECT_EQ(choisir_serveur_packs(cat, "", "uk", sans), "");
  // An empty territory server falls back to the default address.
  cat.adresse = "https://defaut/";
  cat.serveurs = {{"us", "  "}};
  EXPECT_EQ(choisir_serveur_packs(cat, "", "us", americain), "https://defaut");
  cat.serveurs.clear();
  cat.adresse = "";
  EXPECT_FALSE(serveur_packs_connu(cat, "fr"));
}

}  // namespace
}  // namespace kavelo::moteur::packs
