// The built-in pack catalogue: the shipped text against the published
// table, and the reader's rules on small texts.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "json.hpp"
#include "packs/catalogue.hpp"

namespace kavelo::moteur::packs {
namespace {

struct LigneCatalogue {
  std::string id, nom, categorie;
  std::optional<std::string> territoire;
  std::vector<std::string> aussi;
  std::uint64_t octets;
  std::set<std::string> drapeaux;
  std::vector<std::string> temoins;
};

// The published table, row for row.
const std::vector<LigneCatalogue> kTableCatalogue = {
    {"essentiel", "Base Kavelo", "Base", std::nullopt, {}, 2329826186u, {"gratuit"}, {"index/tembra.sqlite", "carte/tuiles/france-essentiel.pmtiles", "carte/adresses.sqlite"}},
    {"carte-france", "Carte détaillée France et Corse", "Carte", std::nullopt, {}, 9963097701u, {"composant"}, {"carte/tuiles/france.pmtiles"}},
    {"itineraires-france", "Itinéraires France et Corse", "Carte", std::nullopt, {}, 5118899587u, {"composant", "retire"}, {"carte/itineraires/reseau/zones/france"}},
    {"terrain-radio", "Relief et portée radio", "Radio", std::nullopt, {}, 4279176330u, {"composant"}, {"carte/relief/N46/N46E002.hgt"}},
    {"assistant-ia", "Assistant IA hors ligne", "Assistant", std::nullopt, {"us", "uk"}, 3417253184u, {"composant"}, {"modeles/Ministral-3-3B-Instruct-2512-Q4_K_M.gguf", "modeles/bge-m3-Q8_0.gguf"}},
    {"wikipedia-medecine", "Wikipédia médecine", "Encyclopédie", std::nullopt, {}, 975108495u, {"composant"}, {"wikipedia/wikipedia_fr_medicine_maxi_2026-10.zim"}},
    {"wikipedia-fr", "Wikipédia en français", "Encyclopédie", std::nullopt, {}, 12912822846u, {"composant"}, {"wikipedia/wikipedia_fr_all_nopic_2026-05.zim"}},
    {"benelux", "Pack Benelux", "Carte", std::nullopt, {}, 4308483960u, {}, {"carte/tuiles/benelux.pmtiles", "carte/lieux-benelux.sqlite", "carte/itineraires/reseau/zones/benelux"}},
    {"suisse", "Pack Suisse", "Carte", std::nullopt, {}, 2059136912u, {}, {"carte/tuiles/suisse.pmtiles", "carte/lieux-suisse.sqlite", "carte/itineraires/reseau/zones/suisse"}},
    {"allemagne", "Pack Allemagne", "Carte", std::nullopt, {}, 12905174956u, {}, {"carte/tuiles/allemagne.pmtiles", "carte/lieux-allemagne.sqlite", "carte/itineraires/reseau/zones/allemagne"}},
    {"italie", "Pack Italie", "Carte", std::nullopt, {}, 7630488642u, {}, {"carte/tuiles/italie.pmtiles", "carte/lieux-italie.sqlite", "carte/itineraires/reseau/zones/italie"}},
    {"espagne-portugal", "Pack Espagne et Portugal", "Carte", std::nullopt, {}, 8636874922u, {}, {"carte/tuiles/espagne-portugal.pmtiles", "carte/lieux-espagne-portugal.sqlite", "carte/itineraires/reseau/zones/espagne-portugal"}},
    {"uk-essentiel", "Kavelo Base: United Kingdom", "Base", "uk", {}, 1442392296u, {"gratuit"}, {"index/tembra.sqlite", "carte/tuiles/uk-essentiel.pmtiles", "carte/codes-postaux-uk.sqlite"}},
    {"royaume-uni", "Pack Royaume-Uni", "Carte", std::nullopt, {"uk"}, 7739768534u, {}, {"carte/tuiles/royaume-uni.pmtiles", "carte/lieux-royaume-uni.sqlite", "carte/itineraires/reseau/zones/royaume-uni"}},
    {"documents-personnels", "Documents personnels", "Assistant", std::nullopt, {"us", "uk"}, 0, {"fonction", "composant"}, {}},
    {"sacs-foyer", "Tous les sacs du foyer", "Foyer", std::nullopt, {"us", "uk"}, 0, {"fonction", "composant"}, {}},
    {"terrain-france", "Pack Terrain France", "Carte et radio", std::nullopt, {}, 0, {"retire"}, {}},
    {"ia-savoir", "Pack Assistant IA & Savoir", "Assistant et savoir", std::nullopt, {}, 0, {"retire"}, {}},
    {"integral-france", "Intégral France", "Pack France", std::nullopt, {}, 0, {}, {}},
    {"us-essentiel", "Kavelo Base: United States", "Base", "us", {}, 1599822316u, {"gratuit"}, {"index/tembra.sqlite", "carte/tuiles/us-essentiel.pmtiles", "carte/lieux-us.sqlite"}},
    {"us-region-1", "New England Map Pack", "Regional map", "us", {}, 3216466678u, {}, {"carte/tuiles/us-region-1.pmtiles", "carte/itineraires/reseau/zones/us-region-1"}},
    {"us-region-2", "New York & New Jersey Map Pack", "Regional map", "us", {}, 3450070478u, {}, {"carte/tuiles/us-region-2.pmtiles", "carte/itineraires/reseau/zones/us-region-2"}},
    {"us-region-3", "Mid-Atlantic Map Pack", "Regional map", "us", {}, 5502290337u, {}, {"carte/tuiles/us-region-3.pmtiles", "carte/itineraires/reseau/zones/us-region-3"}},
    {"us-region-4", "Southeast Map Pack", "Regional map", "us", {}, 11921296182u, {}, {"carte/tuiles/us-region-4.pmtiles", "carte/itineraires/reseau/zones/us-region-4"}},
    {"us-region-5", "Great Lakes Map Pack", "Regional map", "us", {}, 11554690505u, {}, {"carte/tuiles/us-region-5.pmtiles", "carte/itineraires/reseau/zones/us-region-5"}},
    {"us-region-6", "South Central Map Pack", "Regional map", "us", {}, 10165284982u, {}, {"carte/tuiles/us-region-6.pmtiles", "carte/itineraires/reseau/zones/us-region-6"}},
    {"us-region-7", "Central Plains Map Pack", "Regional map", "us", {}, 5902449248u, {}, {"carte/tuiles/us-region-7.pmtiles", "carte/itineraires/reseau/zones/us-region-7"}},
    {"us-region-8", "Rockies & Northern Plains Map Pack", "Regional map", "us", {}, 9251224397u, {}, {"carte/tuiles/us-region-8.pmtiles", "carte/itineraires/reseau/zones/us-region-8"}},
    {"us-region-9", "Pacific Southwest Map Pack", "Regional map", "us", {}, 8023016052u, {}, {"carte/tuiles/us-region-9.pmtiles", "carte/itineraires/reseau/zones/us-region-9"}},
    {"us-region-10", "Pacific Northwest Map Pack", "Regional map", "us", {}, 5328780163u, {}, {"carte/tuiles/us-region-10.pmtiles", "carte/itineraires/reseau/zones/us-region-10"}},
    {"us-alaska", "Alaska Map Pack", "Regional map", "us", {}, 12351302054u, {}, {"carte/tuiles/us-alaska.pmtiles", "carte/itineraires/reseau/zones/us-alaska"}},
    {"us-hawaii", "Hawaii Map Pack", "Regional map", "us", {}, 443706374u, {}, {"carte/tuiles/us-hawaii.pmtiles", "carte/itineraires/reseau/zones/us-hawaii"}},
    {"wikipedia-medecine-en", "Wikipedia Medicine", "Encyclopedia", "us", {"uk"}, 2087319440u, {"composant"}, {"wikipedia/wikipedia_en_medicine_maxi_2026-10.zim"}},
    {"wikipedia-en", "Wikipedia in English", "Encyclopedia", "us", {"uk"}, 52690706555u, {"composant"}, {"wikipedia/wikipedia_en_all_nopic_2026-06.zim"}},
    {"ia-savoir-en", "AI Assistant & Knowledge", "Assistant & Knowledge", "us", {"uk"}, 0, {}, {}},
    {"integral-us", "Kavelo Complete: United States", "Bundle", "us", {}, 0, {}, {}},
    {"integral-uk", "Kavelo Complete: United Kingdom", "Bundle", "uk", {}, 0, {}, {}},
};

// The further keys of some packs; every other pack leaves them absent.
const char* const kAutresCles = R"({"essentiel": {"complements": ["modeles/ggml-large-v3-turbo-q5_0.bin", "modeles/voix-supertonic-3/vocoder.int8.onnx"]}, "carte-france": {"avec": ["itineraires-france"]}, "assistant-ia": {"memoire_min_go": 6}, "uk-essentiel": {"complements": ["modeles/ggml-large-v3-turbo-q5_0.bin", "modeles/voix-supertonic-3/vocoder.int8.onnx"]}, "royaume-uni": {"themes": ["fond-de-carte", "geolocalisation", "technique"]}, "terrain-france": {"inclut": ["carte-france", "itineraires-france", "terrain-radio", "sacs-foyer"], "themes": ["fond-de-carte", "geolocalisation", "technique"]}, "ia-savoir": {"inclut": ["assistant-ia", "documents-personnels", "wikipedia-medecine", "wikipedia-fr", "sacs-foyer"], "themes": ["bibliotheque", "sante", "ia"], "memoire_min_go": 6}, "integral-france": {"inclut": ["carte-france", "itineraires-france", "terrain-radio", "assistant-ia", "documents-personnels", "wikipedia-medecine", "wikipedia-fr", "sacs-foyer"], "themes": ["fond-de-carte", "geolocalisation", "bibliotheque", "technique", "sante", "ia"]}, "us-essentiel": {"complements": ["modeles/ggml-large-v3-turbo-q5_0.bin", "modeles/voix-supertonic-3/vocoder.int8.onnx"]}, "ia-savoir-en": {"inclut": ["assistant-ia", "documents-personnels", "wikipedia-medecine-en", "wikipedia-en"], "themes": ["bibliotheque", "sante", "ia"], "memoire_min_go": 6}, "integral-us": {"inclut": ["us-region-1", "us-region-2", "us-region-3", "us-region-4", "us-region-5", "us-region-6", "us-region-7", "us-region-8", "us-region-9", "us-region-10", "us-alaska", "us-hawaii", "assistant-ia", "documents-personnels", "wikipedia-medecine-en", "wikipedia-en", "sacs-foyer"], "themes": ["fond-de-carte", "geolocalisation", "bibliotheque", "technique", "sante", "ia"]}, "integral-uk": {"inclut": ["royaume-uni", "assistant-ia", "documents-personnels", "wikipedia-medecine-en", "wikipedia-en", "sacs-foyer"], "themes": ["fond-de-carte", "geolocalisation", "bibliotheque", "technique", "sante", "ia"]}})";

std::set<std::string> drapeaux_pack(const Pack& p) {
  std::set<std::string> d;
  if (p.gratuit) d.insert("gratuit");
  if (p.fonction) d.insert("fonction");
  if (p.bientot) d.insert("bientot");
  if (p.composant) d.insert("composant");
  if (p.retire) d.insert("retire");
  return d;
}

TEST(CataloguePacks, TheShippedTextReadsToThePublishedTableInItsOrder) {
  const auto catalogue = lire_catalogue_packs(texte_catalogue_integre());
  ASSERT_TRUE(catalogue) << catalogue.error().texte();
  ASSERT_EQ(catalogue->packs.size(), kTableCatalogue.size());
  const Json autres = Json::parse(kAutresCles);
  for (std::size_t i = 0; i < kTableCatalogue.size(); ++i) {
    const LigneCatalogue& l = kTableCatalogue[i];
    const Pack& p = catalogue->packs[i];
    SCOPED_TRACE(l.id);
    EXPECT_EQ(p.id, l.id);
    EXPECT_EQ(p.nom, l.nom);
    EXPECT_EQ(p.categorie, l.categorie);
    EXPECT_EQ(p.territoire, l.territoire);
    EXPECT_EQ(p.aussi, l.aussi);
    EXPECT_EQ(p.octets, l.octets);
    EXPECT_EQ(drapeaux_pack(p), l.drapeaux);
    EXPECT_EQ(p.temoins, l.temoins);
    const Json a = autres.value(l.id, Json::object());
    EXPECT_EQ(p.complements, a.value("complements", std::vector<std::string>{}));
    EXPECT_EQ(p.avec, a.value("avec", std::vector<std::string>{}));
    EXPECT_EQ(p.inclut, a.value("inclut", std::vector<std::string>{}));
    EXPECT_EQ(p.themes, a.value("themes", std::vector<std::string>{}));
    EXPECT_EQ(p.memoire_min_go, a.contains("memoire_min_go")
                                    ? std::optional<std::uint32_t>(a["memoire_min_go"].get<std::uint32_t>())
                                    : std::nullopt);
    // Written in the territory's language, two to nine lines.
    EXPECT_FALSE(p.resume.empty());
    EXPECT_GE(p.contenu.size(), 2u);
    EXPECT_LE(p.contenu.size(), 9u);
    // What it names exists in the catalogue.
    for (const auto* liste : {&p.inclut, &p.avec}) {
      for (const std::string& id : *liste) EXPECT_TRUE(trouver_pack(catalogue->packs, id)) << id;
    }
  }
  EXPECT_EQ(catalogue->exclus_diffusion_commerciale,
            (std::vector<std::string>{"hesperian-wtnd-fr", "spf-monoxyde-carbone", "asnr-iode-stable",
                                      "sgdsn-tous-responsables", "livret-permis-chasser",
                                      "pfms-je-me-protege-en-famille", "usda-home-canning", "dailymed", "nrel-nsrdb",
                                      "nrel-pvwatts", "usda-plant-hardiness"}));
  EXPECT_TRUE(catalogue->terminaux.is_array() && catalogue->terminaux.empty());
  EXPECT_EQ(catalogue->contact_terminaux, "");
  // The shipped text begins with its format.
  EXPECT_EQ(Json::parse(texte_catalogue_integre()).begin().key(), "format");
  // The quoted summaries, word for word.
  EXPECT_EQ(catalogue->packs[0].resume, "Ce qu'il faut pour se préparer et tenir les premiers jours, sans l'assistant IA.");
  EXPECT_EQ(catalogue->packs[0].contenu.size(), 8u);
  EXPECT_EQ((*trouver_pack(catalogue->packs, "carte-france"))->resume,
            "Le fond de carte complet, jusqu'à la rue et au chemin forestier, avec les itinéraires hors ligne.");
  EXPECT_EQ((*trouver_pack(catalogue->packs, "us-region-1"))->resume,
            "Map, routes, and terrain for Connecticut, Maine, Massachusetts, New Hampshire, Rhode Island, and Vermont.");
}

// A catalogue around one pack object (or a whole text given as is).
std::string catalogue_autour_de(std::string_view pack, std::string_view apres = "") {
  return R"({"format":1,"adresse":"https://x","contact_terminaux":"","exclus_diffusion_commerciale":[],"packs":[)" +
         std::string(pack) + R"(],"terminaux":[]})" + std::string(apres);
}

TEST(CataloguePacks, ThePacksRulesOnSmallTexts) {
  const std::string minimal = R"({"id":"p","nom":"P","categorie":"Carte","resume":"r"})";
  {
    const auto c = lire_catalogue_packs(catalogue_autour_de(minimal, " \n\t\r"));
    ASSERT_TRUE(c) << c.error().texte();
    const Pack& p = c->packs.at(0);
    EXPECT_TRUE(p.contenu.empty() && p.temoins.empty() && p.complements.empty() && p.inclut.empty() &&
                p.avec.empty() && p.themes.empty() && p.aussi.empty());
    EXPECT_TRUE(drapeaux_pack(p).empty());
    EXPECT_EQ(p.octets, 0u);
    EXPECT_EQ(p.territoire, std::nullopt);
    EXPECT_EQ(p.memoire_min_go, std::nullopt);
    EXPECT_TRUE(pack_du_territoire(p, "fr"));
    EXPECT_FALSE(pack_du_territoire(p, "us"));
  }
  struct Cas {
    std::string nom, pack;
    std::optional<std::string> erreur;  // a fragment of the error; none: reads
  };
  const std::vector<Cas> cas = {
      {"null territory and memory", R"({"id":"p","nom":"P","categorie":"C","resume":"r","territoire":null,"memoire_min_go":null})", std::nullopt},
      {"largest size", R"({"id":"p","nom":"P","categorie":"C","resume":"r","octets":18446744073709551615})", std::nullopt},
      {"unknown keys of every kind", R"({"id":"p","x":{"a":[1,{"b":2}]},"nom":"P","y":[[]],"categorie":"C","z":-1.5,"resume":"r"})", std::nullopt},
      {"no summary", R"({"id":"p","nom":"P","categorie":"C"})", "`resume`"},
      {"null size", R"({"id":"p","nom":"P","categorie":"C","resume":"r","octets":null})", "octets"},
      {"negative size", R"({"id":"p","nom":"P","categorie":"C","resume":"r","octets":-1})", "octets"},
      {"fractional size", R"({"id":"p","nom":"P","categorie":"C","resume":"r","octets":1.5})", "octets"},
      {"memory too large", R"({"id":"p","nom":"P","categorie":"C","resume":"r","memoire_min_go":4294967296})", "memoire_min_go"},
      {"flag as a number", R"({"id":"p","nom":"P","categorie":"C","resume":"r","bientot":0})", "bientot"},
      {"key twice", R"({"id":"p","nom":"P","categorie":"C","resume":"r","nom":"Q"})", "duplicate field `nom`"},
      {"null list", R"({"id":"p","nom":"P","categorie":"C","resume":"r","temoins":null})", "temoins"},
      {"list of numbers", R"({"id":"p","nom":"P","categorie":"C","resume":"r","aussi":[1]})", "aussi"},
  };
  for (const Cas& c : cas) {
    const auto lu = lire_catalogue_packs(catalogue_autour_de(c.pack));
    if (!c.erreur) {
      EXPECT_TRUE(lu) << c.nom << ": " << lu.error().texte();
    } else {
      ASSERT_FALSE(lu) << c.nom;
      EXPECT_NE(lu.error().texte().find(*c.erreur), std::string::npos) << c.nom << ": " << lu.error().texte();
    }
  }
  // A character after the closing brace, and a text nested past the bound.
  const auto apres = lire_catalogue_packs(catalogue_autour_de(minimal, " x"));
  ASSERT_FALSE(apres);
  EXPECT_NE(apres.error().texte().find("line 1"), std::string::npos) << apres.error().texte();
  const std::string profond = R"({"id":"p","nom":"P","categorie":"C","resume":"r","x":)" + std::string(200, '[') +
                              std::string(200, ']') + "}";
  const auto trop_profond = lire_catalogue_packs(catalogue_autour_de(profond));
  ASSERT_FALSE(trop_profond);
  EXPECT_NE(trop_profond.error().texte().find("128"), std::string::npos) << trop_profond.error().texte();
  // The catalogue's own required keys, the first missing one named.
  const auto sans_packs = lire_catalogue_packs(R"({"adresse":"","contact_terminaux":"","exclus_diffusion_commerciale":[],"terminaux":[]})");
  ASSERT_FALSE(sans_packs);
  EXPECT_NE(sans_packs.error().texte().find("`packs`"), std::string::npos) << sans_packs.error().texte();
}

TEST(CataloguePacks, LookupIsExactAndTerritoriesFollowTerritoireAndAussi) {
  const auto c = lire_catalogue_packs(catalogue_autour_de(
      R"({"id":"a","nom":"Premier","categorie":"C","resume":"r","aussi":["us","uk"]},)"
      R"({"id":"a","nom":"Second","categorie":"C","resume":"r"},)"
      R"({"id":"u","nom":"U","categorie":"C","resume":"r","territoire":"us"})"));
  ASSERT_TRUE(c) << c.error().texte();
  EXPECT_EQ((*trouver_pack(c->packs, "a"))->nom, "Premier");
  const auto inconnu = trouver_pack(c->packs, "A");
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(inconnu.error().texte(), "pack inconnu : A");
  EXPECT_EQ(trouver_pack(c->packs, "Suisse").error().texte(), "pack inconnu : Suisse");
  for (const char* t : {"fr", "us", "uk"}) EXPECT_TRUE(pack_du_territoire(c->packs[0], t)) << t;
  EXPECT_TRUE(pack_du_territoire(c->packs[2], "us"));
  EXPECT_FALSE(pack_du_territoire(c->packs[2], "fr"));
  EXPECT_FALSE(pack_du_territoire(c->packs[2], "uk"));
}

}  // namespace
}  // namespace kavelo::moteur::packs
