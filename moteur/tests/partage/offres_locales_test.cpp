// The sealed content of offers and partial downloads, this terminal's file
// offers on the real protected folders, and how the view lists what it sent.

#include "partage/offres_locales.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "chiffrement/sha256.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "partage/contenu_scelle.hpp"
#include "partage/vues_partage.hpp"

namespace kavelo::moteur::partage {
namespace {

namespace fs = std::filesystem;

Cle32 cle_offres(std::uint8_t graine) {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine + 5 * i);
  return c;
}

std::vector<std::uint8_t> octets_motif(std::size_t n, std::uint8_t graine = 1) {
  std::vector<std::uint8_t> o(n);
  for (std::size_t i = 0; i < n; ++i) o[i] = static_cast<std::uint8_t>(graine + i * 13 + i / 977);
  return o;
}

std::vector<std::uint8_t> tout_lire_scelle(ContenuScelle& c) {
  std::vector<std::uint8_t> o(c.taille());
  auto n = c.lire(0, o);
  EXPECT_TRUE(n);
  EXPECT_EQ(*n, o.size());
  return o;
}

TEST(ContenuScelle, AppendsReadsAnywhereAndSurvivesACutLastPiece) {
  kavelo::test::DossierTemporaire d;
  const Cle32 cle = cle_offres(3);
  const auto donnees = octets_motif(3 * kMorceauClair + 1234);
  {
    auto c = ContenuScelle::creer(d / "fichier", cle);
    ASSERT_TRUE(c) << c.error().texte();
    // Appends of every size, across piece boundaries.
    std::size_t p = 0;
    for (std::size_t n : {std::size_t{1}, std::size_t{70'000}, std::size_t{65'536}, std::size_t{3}}) {
      ASSERT_TRUE(c->ajouter(std::span(donnees).subspan(p, n)));
      p += n;
    }
    ASSERT_TRUE(c->ajouter(std::span(donnees).subspan(p)));
    EXPECT_EQ(c->taille(), donnees.size());
    std::vector<std::uint8_t> milieu(100'000);
    auto n = c->lire(60'000, milieu);
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, milieu.size());
    EXPECT_TRUE(std::equal(milieu.begin(), milieu.end(), donnees.begin() + 60'000));
  }
  EXPECT_EQ(taille_contenu_scelle(d / "fichier"), donnees.size());
  // Nothing of the content lies in clear.
  const auto brut = kavelo::test::lire_octets(d / "fichier");
  EXPECT_EQ(std::search(brut.begin(), brut.end(), donnees.begin() + 5000, donnees.begin() + 5032), brut.end());
  {
    auto c = ContenuScelle::ouvrir(d / "fichier", cle);
    ASSERT_TRUE(c) << c.error().texte();
    EXPECT_EQ(tout_lire_scelle(*c), donnees);
    // Appending after a reopening goes on where it stopped.
    const auto suite = octets_motif(500, 9);
    ASSERT_TRUE(c->ajouter(suite));
    auto tout = tout_lire_scelle(*c);
    EXPECT_TRUE(std::equal(suite.begin(), suite.end(), tout.end() - 500));
  }
  // Another key opens nothing, and cuts nothing.
  const auto longueur = fs::file_size(d / "fichier");
  EXPECT_FALSE(ContenuScelle::ouvrir(d / "fichier", cle_offres(4)));
  EXPECT_EQ(fs::file_size(d / "fichier"), longueur);
  // A crash in the middle of the last piece: the content ends at the last whole piece.
  fs::resize_file(d / "fichier", fs::file_size(d / "fichier") - 40);
  {
    auto c = ContenuScelle::ouvrir(d / "fichier", cle);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->taille(), 3 * kMorceauClair);
    const auto tout = tout_lire_scelle(*c);
    EXPECT_TRUE(std::equal(tout.begin(), tout.end(), donnees.begin()));
  }
  // The broken piece goes at the first append, which then follows the last whole piece.
  {
    auto c = ContenuScelle::ouvrir(d / "fichier", cle);
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->ajouter(octets_motif(10, 4)));
    EXPECT_EQ(c->taille(), 3 * kMorceauClair + 10);
  }
  EXPECT_EQ(taille_contenu_scelle(d / "fichier"), 3 * kMorceauClair + 10);
  // A file of another kind.
  kavelo::test::ecrire(d / "clair", "pas un contenu scellé, assez long pour un en-tête");
  EXPECT_FALSE(ContenuScelle::ouvrir(d / "clair", cle));
}

TEST(EnteteFichier, HeadersOfAnUpload) {
  struct Cas {
    const char* texte;
    bool valide;
    std::string nom;
    std::optional<std::uint32_t> vers;
  };
  const Cas cas[] = {
      {R"({"nom":"../docs\\plan.pdf","vers":null,"x":{"y":1}})", true, "../docs\\plan.pdf", std::nullopt},
      {R"({"nom":"a","vers":7})", true, "a", 7},
      {R"({"nom":"a","vers":4294967295})", true, "a", 4294967295u},
      {R"(["a",3])", true, "a", 3},
      {R"({"nom":"a","vers":-1})", false, "", std::nullopt},
      {R"({"nom":"a","vers":4294967296})", false, "", std::nullopt},
      {R"({"nom":"a","vers":"7"})", false, "", std::nullopt},
      {R"({"nom":"a","nom":"b"})", false, "", std::nullopt},
      {R"({"vers":1})", false, "", std::nullopt},
      {R"({"nom":"a"} x)", false, "", std::nullopt},
      {"", false, "", std::nullopt},
  };
  for (const Cas& c : cas) {
    const auto e = lire_entete_fichier(c.texte);
    ASSERT_EQ(e.has_value(), c.valide) << c.texte;
    if (!e) continue;
    EXPECT_EQ(e->nom, c.nom) << c.texte;
    EXPECT_EQ(e->vers, c.vers) << c.texte;
  }
}

struct DonneesOuvertes {
  kavelo::test::DossierTemporaire d;
  Cle32 cle = cle_offres(11);
  fs::path partage = d / "radio" / "partage";
  DonneesOuvertes() { enregistrer_dossier_protege(d.chemin(), &cle); }
  ~DonneesOuvertes() { enregistrer_dossier_protege(d.chemin(), nullptr); }
};

SourceOctets depuis(const std::vector<std::uint8_t>& o, std::uint64_t taille) {
  return SourceOctets::en_memoire(std::span(o.data(), static_cast<std::size_t>(taille)));
}

TEST(OffresLocales, AnOfferIsSealedListedAndWithdrawn) {
  DonneesOuvertes ouvertes;
  const auto contenu = octets_motif(2'500'000);
  auto offre = ecrire_offre_locale(ouvertes.partage, {}, "../docs\\plan.pdf", depuis(contenu, contenu.size()),
                                   kTousLesTerminaux);
  ASSERT_TRUE(offre) << offre.error().texte();
  EXPECT_EQ(offre->nom, "plan.pdf");
  EXPECT_EQ(offre->id.size(), 16u);
  EXPECT_EQ(offre->sha256, en_hexadecimal(sha256(contenu)));
  const fs::path dossier = ouvertes.partage / "envois" / offre->id;
  // Neither file holds the bytes or the name in clear.
  const auto brut_contenu = kavelo::test::lire_octets(dossier / "contenu");
  EXPECT_EQ(std::search(brut_contenu.begin(), brut_contenu.end(), contenu.begin() + 100, contenu.begin() + 132),
            brut_contenu.end());
  const std::string brut_offre = kavelo::test::lire(dossier / "offre.json");
  EXPECT_EQ(brut_offre.find("plan.pdf"), std::string::npos);
  EXPECT_EQ(lire_texte_personnel(dossier / "offre.json"),
            R"({"id":")" + offre->id + R"(","nom":"plan.pdf","octets":2500000,"sha256":")" + offre->sha256 +
                R"(","pour":4294967295,"le_ms":)" + std::to_string(offre->le_ms) + "}");
  // The content read back is the offered one.
  auto relu = ContenuScelle::ouvrir(dossier / "contenu", ouvertes.cle);
  ASSERT_TRUE(relu);
  EXPECT_EQ(tout_lire_scelle(*relu), contenu);

  // A second share of the same bytes is another offer; "..." is "fichier".
  auto deux = ecrire_offre_locale(ouvertes.partage, {}, "...", depuis(contenu, 3), 7);
  ASSERT_TRUE(deux);
  EXPECT_NE(deux->id, offre->id);
  EXPECT_EQ(deux->nom, "fichier");
  EXPECT_EQ(deux->pour, 7u);
  // Unfinished or altered offers are not listed.
  fs::create_directories(ouvertes.partage / "envois" / "00000000000000ff");
  fs::create_directories(ouvertes.partage / "envois" / "pas-un-id");
  fs::copy_file(dossier / "offre.json", ouvertes.partage / "envois" / "pas-un-id" / "offre.json");
  auto liste = lister_offres_locales(ouvertes.partage);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_TRUE(std::find(liste.begin(), liste.end(), *offre) != liste.end());
  fs::resize_file(ouvertes.partage / "envois" / deux->id / "contenu",
                  fs::file_size(ouvertes.partage / "envois" / deux->id / "contenu") - 1);
  EXPECT_EQ(lister_offres_locales(ouvertes.partage), std::vector<OffreLocale>{*offre});

  ASSERT_TRUE(retirer_envoi(ouvertes.partage, offre->id));
  EXPECT_FALSE(fs::exists(dossier));
  for (const std::string& id : {offre->id, std::string("../../x"), std::string("")}) {
    const auto r = retirer_envoi(ouvertes.partage, id);
    ASSERT_FALSE(r) << id;
    EXPECT_EQ(r.error().texte(), "Partage inconnu.");
  }
}

// Rewrites the offer's record with another time, as an offer made then.
void dater_offre(const fs::path& partage, OffreLocale offre, std::uint64_t le_ms) {
  offre.le_ms = le_ms;
  std::string texte;
  ecrire_offre_locale_json(offre, texte);
  ASSERT_TRUE(ecrire_fichier_personnel(partage / "envois" / offre.id / "offre.json", texte));
}

TEST(OffresLocales, TheNewestComesFirstAndEqualTimesKeepTheListingOrder) {
  DonneesOuvertes ouvertes;
  const auto contenu = octets_motif(100);
  std::vector<OffreLocale> offres;
  for (int i = 0; i < 4; ++i) {
    auto o = ecrire_offre_locale(ouvertes.partage, {}, "f" + std::to_string(i), depuis(contenu, 10 + i),
                                 kTousLesTerminaux);
    ASSERT_TRUE(o) << o.error().texte();
    offres.push_back(*o);
  }
  // In the order the folder lists them: 5, 9, 5, 9.
  std::vector<std::string> listees;
  for (const auto& e : fs::directory_iterator(ouvertes.partage / "envois")) listees.push_back(e.path().filename().string());
  ASSERT_EQ(listees.size(), 4u);
  const std::uint64_t dates[] = {5, 9, 5, 9};
  for (std::size_t i = 0; i < listees.size(); ++i) {
    const auto o = std::find_if(offres.begin(), offres.end(), [&](const OffreLocale& x) { return x.id == listees[i]; });
    ASSERT_NE(o, offres.end());
    dater_offre(ouvertes.partage, *o, dates[i]);
  }
  std::vector<std::pair<std::uint64_t, std::string>> vues;
  for (const auto& o : lister_offres_locales(ouvertes.partage)) vues.emplace_back(o.le_ms, o.id);
  EXPECT_EQ(vues, (std::vector<std::pair<std::uint64_t, std::string>>{
                      {9, listees[1]}, {9, listees[3]}, {5, listees[0]}, {5, listees[2]}}));
}

TEST(VueEnvois, FileOffersComeFirstThenThePacksSomeoneFetchedDatedByTheirLastRead) {
  const std::vector<OffreLocale> offres = {{"f2", "plan.pdf", 10, "", 7, 900}, {"f1", "trace.gpx", 3, "", kTousLesTerminaux, 100}};
  std::vector<PackOffert> packs(3);
  packs[0].id = "carte-france";
  packs[0].nom = "Carte de France";
  packs[0].octets = 5000;
  packs[0].le_ms = 1;
  packs[1].id = "jamais-lu";
  packs[1].nom = "Personne";
  packs[2].id = "paquet-atlas";
  packs[2].nom = "Atlas";
  packs[2].octets = 70;
  const std::map<std::string, std::vector<RemiseVue>> remises = {
      {"f2", {{255, "!000000ff", 10, 950}}},
      {"carte-france", {{3, "Cuisine", 1200, 1000}, {9, "Grenier", 800, 5000}}},
      {"paquet-atlas", {{3, "Cuisine", 70, 40}}},
  };
  const auto envois = vue_envois(offres, packs, [&](const std::string& id) {
    const auto it = remises.find(id);
    return it == remises.end() ? std::vector<RemiseVue>{} : it->second;
  });
  const std::vector<EnvoiVue> attendus = {
      {"f2", "fichier", "plan.pdf", 10, 7, 900, remises.at("f2")},
      {"f1", "fichier", "trace.gpx", 3, kTousLesTerminaux, 100, {}},
      {"carte-france", "pack", "Carte de France", 5000, kTousLesTerminaux, 5000, remises.at("carte-france")},
      {"paquet-atlas", "pack", "Atlas", 70, kTousLesTerminaux, 40, remises.at("paquet-atlas")},
  };
  EXPECT_EQ(envois, attendus);
  EXPECT_EQ(json_compact(json_envois({attendus[2]})),
            R"([{"id":"carte-france","genre":"pack","nom":"Carte de France","octets":5000,"pour":4294967295,"le_ms":5000,)"
            R"("remises":[{"noeud":3,"indicatif":"Cuisine","fait":1200,"le_ms":1000},)"
            R"({"noeud":9,"indicatif":"Grenier","fait":800,"le_ms":5000}]}])");
  EXPECT_EQ(json_compact(json_envois({attendus[1]})),
            R"([{"id":"f1","genre":"fichier","nom":"trace.gpx","octets":3,"pour":4294967295,"le_ms":100,"remises":[]}])");
}

TEST(OffresLocales, RefusalsLeaveNoOffer) {
  DonneesOuvertes ouvertes;
  const auto contenu = octets_motif(1'234'567);
  struct Cas {
    ReglagesPartage reglages;
    std::uint64_t taille;
    std::string attendu;
  };
  const Cas cas[] = {
      {{1, true}, 1'000'000, ""},
      {{1, true}, 1'000'001, "Fichier de 1,0 Mo, au-delà de la limite de partage (1 Mo, réglable ci-dessous)."},
      {{1, true}, 1'234'567, "Fichier de 1,2 Mo, au-delà de la limite de partage (1 Mo, réglable ci-dessous)."},
      {{100, true}, 0, "Le fichier est vide."},
  };
  for (const Cas& c : cas) {
    const auto r = ecrire_offre_locale(ouvertes.partage, c.reglages, "a.bin", depuis(contenu, c.taille),
                                       kTousLesTerminaux);
    EXPECT_EQ(r ? std::string() : r.error().texte(), c.attendu) << c.taille;
  }
  EXPECT_EQ(lister_offres_locales(ouvertes.partage).size(), 1u);
  // A hand-written 5000: the limit is 1,073,741,824 bytes, the message names 1073 Mo.
  const auto trop = ecrire_offre_locale(ouvertes.partage, {5000, true}, "a.bin",
                                        SourceOctets{1'073'741'825, nullptr}, kTousLesTerminaux);
  ASSERT_FALSE(trop);
  EXPECT_EQ(trop.error().texte(),
            "Fichier de 1073,7 Mo, au-delà de la limite de partage (1073 Mo, réglable ci-dessous).");
  // Nothing is offered while the data directory is locked.
  enregistrer_dossier_protege(ouvertes.d.chemin(), nullptr);
  const auto verrouille =
      ecrire_offre_locale(ouvertes.partage, {}, "b.bin", depuis(contenu, 10), kTousLesTerminaux);
  ASSERT_FALSE(verrouille);
  EXPECT_EQ(verrouille.error().texte(), std::string(kDonneesVerrouillees));
  EXPECT_TRUE(lister_offres_locales(ouvertes.partage).empty());
}

}  // namespace
}  // namespace kavelo::moteur::partage
