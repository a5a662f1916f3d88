// One part of a pack fetched from the tests' HTTPS pack server on loopback:
// ranges, cuts and resumes, retries, compressed copies and their fall-back,
// cancellation and trust. Pauses between attempts are recorded, not waited.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zstd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <thread>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "packs/empreinte.hpp"
#include "packs/fichiers_paquet.hpp"
#include "packs/refus_telechargement.hpp"
#include "packs/telechargement_pack.hpp"
#include "processus.hpp"
#include "serveur_packs_essai.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
namespace mp = moteur::packs;

std::string octets_aleatoires_part(std::size_t n, unsigned graine) {
  std::mt19937 g(graine);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(g());
  return s;
}

std::string lire_part(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

void ecrire_part(const fs::path& p, std::string_view octets) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

std::string empreinte_part(std::string_view s) {
  return mp::sha256_hex({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
}

class PartsPack : public ::testing::Test {
 protected:
  void SetUp() override {
    racine = dossier.chemin() / "serveur";
    fs::create_directories(racine / "p");
    serveur = std::make_unique<kavelo::test::ServeurPacksEssai>(racine, dossier.chemin() / "travail");
    ASSERT_TRUE(serveur->pret());
    ::setenv(plateforme::kVariableAutorites, serveur->autorite().c_str(), 1);
    base = serveur->adresse() + "/p";
    telechargements = dossier.chemin() / "D";
    d = mp::CheminSous{dossier.chemin(), {"D"}};
    options.pause = [this](double s, const std::atomic<bool>&, const std::atomic<bool>&) {
      pauses.push_back(s);
      return true;
    };
  }
  void TearDown() override { ::unsetenv(plateforme::kVariableAutorites); }

  // A file published under /p, and its manifest entry.
  mp::FichierPaquet publier(const std::string& chemin, const std::string& contenu) {
    ecrire_part(racine / "p" / chemin, contenu);
    return {chemin, contenu.size(), empreinte_part(contenu)};
  }

  // A zstd copy written by the zstd command beside the file.
  mp::EntreeZst compresser(const std::string& chemin, std::vector<std::string> options_zstd = {}) {
    std::vector<std::string> commande = {"zstd", "-q", "-f"};
    commande.insert(commande.end(), options_zstd.begin(), options_zstd.end());
    commande.push_back((racine / "p" / chemin).string());
    commande.push_back("-o");
    commande.push_back((racine / "p" / (chemin + ".zst")).string());
    EXPECT_EQ(kavelo::test::executer_programme(commande).statut, 0);
    const std::string copie = lire_part(racine / "p" / (chemin + ".zst"));
    return {copie.size(), empreinte_part(copie)};
  }

  IssuePart recevoir(const mp::FichierPaquet& f, const std::optional<mp::EntreeZst>& z = std::nullopt) {
    suivi = std::make_unique<mp::SuiviProgression>(std::vector<std::uint64_t>{0}, std::vector<std::uint64_t>{z ? z->octets : f.octets},
                                                   nullptr);
    return telecharger_fichier_pack(agent, annulation, base, d, f, z, 0, *suivi, arret, options);
  }

  // A part's place in D as the download reaches it.
  mp::CheminSous part(const std::string& chemin) const { return *mp::placer_part_telechargement(d, chemin); }

  std::vector<std::string> plages() const {
    std::vector<std::string> r;
    for (const Json& l : serveur->journal()) r.push_back(l["chemin"].get<std::string>() + " " + l["range"].get<std::string>());
    return r;
  }

  kavelo::test::DossierTemporaire dossier;
  fs::path racine, telechargements;
  mp::CheminSous d;
  std::unique_ptr<kavelo::test::ServeurPacksEssai> serveur;
  std::string base;
  plateforme::AgentHttp agent{reglages_agent_telechargement()};
  std::atomic<bool> annulation{false}, arret{false};
  std::vector<double> pauses;
  OptionsTelechargement options;
  std::unique_ptr<mp::SuiviProgression> suivi;
};

TEST_F(PartsPack, RangesAndBodySizesEachEndInTheRightFileAndTheRightNextRequest) {
  const std::string contenu = octets_aleatoires_part(300000, 1);
  struct Cas {
    const char* nom;
    Json regle;                      // applied to the first request only
    std::size_t deja;                // bytes of the file already on disk
    std::vector<std::string> attendu;  // the requests' ranges
    std::vector<double> pauses;
    bool hache;                      // the digest computed in this call
  };
  const std::vector<Cas> cas = {
      {"a range answered with 200 rewrites from 0", Json{{"sans_plage", true}}, 1000, {"bytes=1000-"}, {}, true},
      {"a 416 deletes the partial file", Json{{"statut", 416}}, 1000, {"bytes=1000-", ""}, {5}, true},
      {"a longer body deletes the file", Json{{"trop_long", 10}}, 0, {"", ""}, {5}, true},
      {"a shorter body keeps what came", Json{{"couper", 100000}}, 0, {"", "bytes=100000-"}, {2}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove_all(telechargements);
    serveur->vider_journal();
    pauses.clear();
    const auto f = publier("donnees/a.bin", contenu);
    if (c.deja > 0) ecrire_part(telechargements / f.chemin, contenu.substr(0, c.deja));
    Json regle = c.regle;
    regle["chemin"] = "/p/donnees/a.bin";
    regle["fois"] = 1;
    serveur->regles(Json::array({regle}));
    const auto issue = recevoir(f);
    ASSERT_TRUE(issue) << issue.error().texte();
    EXPECT_EQ(issue->has_value(), c.hache);
    if (c.hache) {
      EXPECT_EQ(**issue, f.sha256);
    }
    EXPECT_EQ(lire_part(telechargements / f.chemin), contenu);
    std::vector<std::string> vues;
    for (const Json& l : serveur->journal()) vues.push_back(l["range"]);
    EXPECT_EQ(vues, c.attendu);
    EXPECT_EQ(pauses, c.pauses);
  }
}

TEST_F(PartsPack, EightFailuresWithoutProgressOnEachRouteThenTheLastErrorOfThePlainOne) {
  const auto f = publier("donnees/b.bin", std::string(5000, 'b'));
  const auto z = compresser("donnees/b.bin");
  serveur->regles(Json::array({Json{{"chemin", "/p/donnees/b.bin.zst"}, {"statut", 503}},
                               Json{{"chemin", "/p/donnees/b.bin"}, {"statut", 500}}}));
  const auto issue = recevoir(f, z);
  ASSERT_FALSE(issue);
  EXPECT_EQ(issue.error().texte(), base + "/donnees/b.bin : statut HTTP 500");
  const std::vector<double> une_route = {5, 10, 15, 20, 25, 30, 30};
  std::vector<double> deux_routes = une_route;
  deux_routes.insert(deux_routes.end(), une_route.begin(), une_route.end());
  EXPECT_EQ(pauses, deux_routes);
  const auto vues = plages();
  ASSERT_EQ(vues.size(), 16u);
  EXPECT_EQ(std::count(vues.begin(), vues.end(), "/p/donnees/b.bin.zst "), 8);
  EXPECT_EQ(vues.back(), "/p/donnees/b.bin ");
  EXPECT_EQ(suivi->total(), f.octets);  // re-based on the plain file
}

TEST_F(PartsPack, TheIndexEntryDecidesTheRouteAndTheDecompressedFileIsAlwaysChecked) {
  const std::string contenu(400000, 'z');
  const auto f = publier("donnees/c.txt", contenu);
  const auto z = compresser("donnees/c.txt");
  struct Cas {
    const char* nom;
    mp::IndexZst index;
    bool compresse;
  };
  const std::vector<Cas> cas = {
      {"a copy of 0 bytes", {{f.chemin, {0, z.sha256}}}, false},
      {"a copy not smaller than the file", {{f.chemin, {f.octets, z.sha256}}}, false},
      {"no entry", {}, false},
      {"a smaller copy", {{f.chemin, z}}, true},
      {"a smaller copy without its digest", {{f.chemin, {z.octets, ""}}}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove_all(telechargements);
    serveur->vider_journal();
    const auto issue = recevoir(f, mp::trouver_entree_zst(c.index, f));
    ASSERT_TRUE(issue) << issue.error().texte();
    EXPECT_EQ(lire_part(telechargements / f.chemin), contenu);
    const auto vues = plages();
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0], c.compresse ? "/p/donnees/c.txt.zst " : "/p/donnees/c.txt ");
    EXPECT_FALSE(fs::exists(telechargements / "donnees/c.txt.zst"));
    EXPECT_FALSE(fs::exists(telechargements / "donnees/c.txt.decomp"));
  }
  // A copy whose content does not give the file: refused, then the plain route.
  fs::remove_all(telechargements);
  serveur->vider_journal();
  ecrire_part(racine / "p/donnees/c.txt.zst", lire_part(racine / "p/donnees/c.txt.zst"));
  auto faux = f;
  const std::string autre(400000, 'y');
  ecrire_part(racine / "p/donnees/c.txt", autre);
  faux.sha256 = empreinte_part(autre);
  const auto issue = recevoir(faux, mp::EntreeZst{z.octets, ""});
  ASSERT_TRUE(issue) << issue.error().texte();
  EXPECT_EQ(lire_part(telechargements / f.chemin), autre);
  EXPECT_EQ(plages(), (std::vector<std::string>{"/p/donnees/c.txt.zst ", "/p/donnees/c.txt "}));
}

TEST_F(PartsPack, AWindowUpTo128MiBDecodesAndALargerOneFallsBackToThePlainFile) {
  std::string contenu;
  while (contenu.size() < 200000) contenu += "une ligne de texte qui se répète " + std::to_string(contenu.size() % 97) + "\n";
  const auto f = publier("donnees/d.txt", contenu);
  for (const auto& [fenetre, plain] : std::vector<std::pair<std::string, bool>>{{"27", false}, {"28", true}}) {
    SCOPED_TRACE(fenetre);
    fs::remove_all(telechargements);
    serveur->vider_journal();
    // Through a pipe the size is unknown, so the frame keeps the window asked for.
    const fs::path copie = racine / "p/donnees/d.txt.zst";
    ASSERT_EQ(kavelo::test::executer_programme({"sh", "-c", "zstd -q --long=" + fenetre + " -c < \"$0\" > \"$1\"",
                                        (racine / "p/donnees/d.txt").string(), copie.string()})
                  .statut,
              0);
    const std::string octets = lire_part(copie);
    const auto issue = recevoir(f, mp::EntreeZst{octets.size(), empreinte_part(octets)});
    ASSERT_TRUE(issue) << issue.error().texte();
    EXPECT_EQ(lire_part(telechargements / f.chemin), contenu);
    std::vector<std::string> attendu = {"/p/donnees/d.txt.zst "};
    if (plain) attendu.push_back("/p/donnees/d.txt ");
    EXPECT_EQ(plages(), attendu);
  }
}

TEST_F(PartsPack, ADecompressionStopsAtTheAnnouncedSizeWithItsText) {
  // 40 bytes or so that expand to 8 MiB, for a file announced at 1 MiB.
  const std::string zeros(8u << 20, '\0');
  std::string bombe(ZSTD_compressBound(zeros.size()), '\0');
  bombe.resize(ZSTD_compress(bombe.data(), bombe.size(), zeros.data(), zeros.size(), 19));
  ASSERT_LT(bombe.size(), 2000u);
  const mp::FichierPaquet f{"donnees/e.bin", 1u << 20, empreinte_part(zeros.substr(0, 1u << 20))};
  ecrire_part(telechargements / (f.chemin + ".zst"), bombe);
  const auto issue = decompresser_part_pack(part(f.chemin), f, annulation, arret);
  ASSERT_FALSE(issue);
  EXPECT_EQ(issue.error().texte(),
            (telechargements / "donnees/e.bin.zst").string() + " décompressé dépasse la taille annoncée (1048576 octets).");
  EXPECT_LE(fs::file_size(telechargements / (f.chemin + ".decomp")), f.octets);
}

TEST_F(PartsPack, WhatIsAlreadyOnDiskIsTakenWithoutARequest) {
  // A whole compressed copy is decompressed at once.
  const std::string contenu(100000, 'q');
  const auto f = publier("donnees/f.txt", contenu);
  const auto z = compresser("donnees/f.txt");
  ecrire_part(telechargements / (f.chemin + ".zst"), lire_part(racine / "p/donnees/f.txt.zst"));
  auto issue = recevoir(f, z);
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->value_or(""), f.sha256);
  EXPECT_EQ(lire_part(telechargements / f.chemin), contenu);
  // A 0-byte file: one request when missing, none when there.
  const auto vide = publier("donnees/vide", "");
  issue = recevoir(vide);
  ASSERT_TRUE(issue) << issue.error().texte();
  EXPECT_EQ(issue->value_or(""), empreinte_part(""));
  issue = recevoir(vide);
  ASSERT_TRUE(issue);
  EXPECT_FALSE(issue->has_value());
  EXPECT_EQ(plages(), std::vector<std::string>{"/p/donnees/vide "});
}

TEST_F(PartsPack, ACancelDuringAStalledReadEndsWithinASecondAndKeepsThePartialCopy) {
  const std::string contenu = octets_aleatoires_part(2u << 20, 5);
  const auto f = publier("donnees/g.bin", contenu);
  ecrire_part(racine / "p/donnees/g.bin.zst", contenu.substr(0, (1u << 20) + 5000));  // only its size matters
  serveur->regles(Json::array({Json{{"chemin", "/p/donnees/g.bin.zst"}, {"bloquer", 500000}}}));
  std::chrono::steady_clock::time_point annonce;
  std::jthread annuleur([&](std::stop_token fin) {
    // The first buffer's worth reaches the disk; the rest waits in the writer.
    while (!fin.stop_requested() && mp::taille_reguliere_sous(part("donnees/g.bin.zst")) < mp::kTailleBloc) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    annonce = std::chrono::steady_clock::now();
    annulation = true;
  });
  ecrire_part(telechargements / "donnees/g.bin.decomp", "reste");
  const auto issue = recevoir(f, mp::EntreeZst{(1u << 20) + 5000, ""});
  const auto vu = std::chrono::steady_clock::now();
  ASSERT_FALSE(issue);
  EXPECT_EQ(issue.error().texte(), mp::refus_annulation().francais);
  EXPECT_LT(vu - annonce, std::chrono::milliseconds(2500));
  // What was buffered was written out before the answer.
  EXPECT_EQ(mp::taille_reguliere_sous(part("donnees/g.bin.zst")), 500000u);
  EXPECT_FALSE(fs::exists(telechargements / "donnees/g.bin.decomp"));
  EXPECT_FALSE(fs::exists(telechargements / f.chemin));
  serveur->regles(Json::array());
}

TEST_F(PartsPack, OneWorkersErrorStopsTheOthersAndOnlyTheFirstIsAnswered) {
  const auto lent = publier("donnees/lent.bin", octets_aleatoires_part(1u << 20, 7));
  const auto absent = mp::FichierPaquet{"donnees/absent.bin", 10, std::string(64, '0')};
  serveur->regles(Json::array({Json{{"chemin", "/p/donnees/lent.bin"}, {"bloquer", 100000}}}));
  const std::vector<mp::FichierPaquet> fichiers = {lent, absent};
  std::vector<Json> appels;
  const auto issue = telecharger_parts_pack(fichiers, d, base, agent, {}, annulation,
                                            [&](const std::string& fichier, std::uint64_t fait, std::uint64_t total) {
                                              appels.push_back({fichier, fait, total});
                                            }, options);
  ASSERT_FALSE(issue);
  EXPECT_EQ(issue.error().texte(), base + "/donnees/absent.bin : statut HTTP 404");
  ASSERT_FALSE(appels.empty());
  EXPECT_EQ(appels.front(), (Json{"", 0, (1u << 20) + 10}));
  serveur->regles(Json::array());
}

TEST_F(PartsPack, WhenEveryPartIsAlreadyCompleteOneEventSaysSoAndNothingIsAsked) {
  const auto a = publier("donnees/a.bin", "aaaa");
  const auto b = publier("donnees/b.bin", "bbbbbb");
  ecrire_part(telechargements / a.chemin, "aaaa");
  ecrire_part(telechargements / b.chemin, "bbbbbb");
  ecrire_part(telechargements / (b.chemin + ".zst"), "reste");
  std::vector<Json> appels;
  const auto issue = telecharger_parts_pack(std::vector<mp::FichierPaquet>{a, b}, d, base, agent, {}, annulation,
                                            [&](const std::string& fichier, std::uint64_t fait, std::uint64_t total) {
                                              appels.push_back({fichier, fait, total});
                                            }, options);
  ASSERT_TRUE(issue);
  EXPECT_TRUE(issue->empty());
  EXPECT_EQ(appels, (std::vector<Json>{{"", 10, 10}}));
  EXPECT_TRUE(serveur->journal().empty());
  EXPECT_FALSE(fs::exists(telechargements / (b.chemin + ".zst")));
}

TEST_F(PartsPack, SpacesAreSentAsPercentTwentyAndNothingElseIsEscaped) {
  const auto f = publier("donnees/notes/mon fichier+1.txt", "bonjour");
  ASSERT_TRUE(recevoir(f));
  EXPECT_EQ(plages(), std::vector<std::string>{"/p/donnees/notes/mon%20fichier+1.txt "});
}

TEST_F(PartsPack, AnUntrustedServerAndARedirectToPlainHttpAreRefusedBeforeAnyByte) {
  const auto f = publier("donnees/h.bin", "contenu");
  kavelo::test::ServeurPacksEssai jumeau(racine, dossier.chemin() / "jumeau", true);
  ASSERT_TRUE(jumeau.pret());
  auto issue = telecharger_fichier_pack(agent, annulation, jumeau.adresse() + "/p", d, f, std::nullopt, 0,
                                        *(suivi = std::make_unique<mp::SuiviProgression>(std::vector<std::uint64_t>{0},
                                                                                         std::vector<std::uint64_t>{7},
                                                                                         nullptr)),
                                        arret, options);
  ASSERT_FALSE(issue);
  EXPECT_TRUE(jumeau.journal().empty());
  EXPECT_FALSE(fs::exists(telechargements / f.chemin));
  serveur->regles(Json::array({Json{{"chemin", "/p/donnees/h.bin"}, {"redirection", "http://127.0.0.1:9/p/donnees/h.bin"}}}));
  issue = recevoir(f);
  ASSERT_FALSE(issue);
  EXPECT_FALSE(fs::exists(telechargements / f.chemin));
}

}  // namespace
}  // namespace kavelo::app
