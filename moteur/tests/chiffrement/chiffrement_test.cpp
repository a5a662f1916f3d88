#include "chiffrement/chiffrement.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

Octets hex(std::string_view h) {
  Octets o;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2)
    o.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
  return o;
}

Cle32 cle(std::uint8_t graine) {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine + i);
  return c;
}

Octets octets(std::string_view t) {
  return {t.begin(), t.end()};
}

TEST(Hkdf, Rfc5869TestCase1) {
  auto okm = deriver_cle_hkdf(hex("000102030405060708090a0b0c"),
                              hex("0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b"),
                              hex("f0f1f2f3f4f5f6f7f8f9"), 42);
  ASSERT_TRUE(okm);
  EXPECT_EQ(*okm, hex("3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf"
                      "34007208d5b887185865"));
}

TEST(CleBase, IsARawKeyTextOfUpperCaseHex) {
  const TexteSecret a = cle_base_sqlcipher(cle(1));
  const std::string_view t = a.vue();
  ASSERT_EQ(t.size(), 67u);
  EXPECT_EQ(t.substr(0, 2), "x'");
  EXPECT_EQ(t.back(), '\'');
  for (char c : t.substr(2, 64)) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << c;
  EXPECT_EQ(cle_base_sqlcipher(cle(1)).vue(), t);
  EXPECT_NE(cle_base_sqlcipher(cle(2)).vue(), t);
}

TEST(CleBase, MatchesHkdfWithTheFixedSaltAndEachUseDiffers) {
  const Cle32 coffre = cle(7);
  const Octets sel = octets("gimtaw");
  auto attendu = deriver_cle_hkdf(sel, coffre.octets(), octets(kLabelBase), 32);
  ASSERT_TRUE(attendu);
  const Cle32 base = deriver_cle_coffre(coffre, kLabelBase);
  EXPECT_TRUE(std::equal(attendu->begin(), attendu->end(), base.data()));
  EXPECT_FALSE(base == cle_fichiers(coffre));
  EXPECT_EQ(kLabelBase.size(), 19u);
  EXPECT_EQ(kLabelFichiers.size(), 18u);
}

TEST(FormatChiffre, RoundTripsAndDrawsAFreshNonce) {
  const Cle32 k = cle(3);
  for (const std::string_view contenu :
       {std::string_view(""), std::string_view("données du foyer")}) {
    auto a = chiffrer_contenu(k, octets(contenu));
    auto b = chiffrer_contenu(k, octets(contenu));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), contenu.size() + 45);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(commence_par_ligne_magique(*a));
    auto clair = dechiffrer_contenu(k, *a);
    ASSERT_TRUE(clair);
    EXPECT_EQ(*clair, octets(contenu));
  }
}

TEST(FormatChiffre, EveryFlippedByteIsRefused) {
  const Cle32 k = cle(3);
  auto chiffre = chiffrer_contenu(k, octets("abc"));
  ASSERT_TRUE(chiffre);
  for (std::size_t i = 0; i < chiffre->size(); ++i) {
    Octets abime = *chiffre;
    abime[i] ^= 0x01;
    auto r = dechiffrer_contenu(k, abime);
    ASSERT_FALSE(r) << i;
    const std::string attendu =
        i < 17 ? "fichier non chiffré" : "Fichier illisible avec cette clé, ou endommagé.";
    EXPECT_EQ(r.error().texte(), attendu) << i;
  }
  auto mauvaise = dechiffrer_contenu(cle(4), *chiffre);
  ASSERT_FALSE(mauvaise);
  EXPECT_EQ(mauvaise.error().texte(), "Fichier illisible avec cette clé, ou endommagé.");
}

TEST(FormatChiffre, TruncatedFilesAreRefusedByLength) {
  const Cle32 k = cle(3);
  auto chiffre = chiffrer_contenu(k, octets("abcdef"));
  ASSERT_TRUE(chiffre);
  struct Cas {
    std::size_t longueur;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {0, "fichier non chiffré"},
      {16, "fichier non chiffré"},
      {17, "fichier chiffré tronqué"},
      {28, "fichier chiffré tronqué"},
      {29, "Fichier illisible avec cette clé, ou endommagé."},
      {44, "Fichier illisible avec cette clé, ou endommagé."},
      {50, "Fichier illisible avec cette clé, ou endommagé."},
  };
  for (const auto& c : cas) {
    auto r = dechiffrer_contenu(k, std::span(chiffre->data(), c.longueur));
    ASSERT_FALSE(r) << c.longueur;
    EXPECT_EQ(r.error().texte(), c.attendu) << c.longueur;
  }
}

TEST(FichierProtege, WriteReadAndTheirFailures) {
  DossierTemporaire d;
  const Cle32 k = cle(9);
  const fs::path chemin = d / "perso/sous/notes.json";
  ASSERT_TRUE(ecrire_fichier_atomique(chemin, octets("secret"), &k));
  EXPECT_TRUE(fichier_est_chiffre(chemin));
  EXPECT_EQ(test::lire(chemin).find("secret"), std::string::npos);

  auto lu = lire_fichier_protege(chemin, &k);
  ASSERT_TRUE(lu && lu->has_value());
  EXPECT_EQ(**lu, octets("secret"));

  auto sans_cle = lire_fichier_protege(chemin, nullptr);
  ASSERT_FALSE(sans_cle);
  EXPECT_EQ(sans_cle.error().texte(),
            chemin.string() + " est chiffré et la clé n'est pas ouverte.");

  const Cle32 autre = cle(10);
  auto mauvaise = lire_fichier_protege(chemin, &autre);
  ASSERT_FALSE(mauvaise);
  EXPECT_EQ(mauvaise.error().texte(),
            chemin.string() + ": Fichier illisible avec cette clé, ou endommagé.");

  auto absent = lire_fichier_protege(d / "absent", nullptr);
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->has_value());

  test::ecrire(d / "clair.json", "{}");
  auto clair = lire_fichier_protege(d / "clair.json", &k);
  ASSERT_TRUE(clair && clair->has_value());
  EXPECT_EQ(**clair, octets("{}"));
}

TEST(FichierProtege, WrittenPieceByPieceItIsTheSameFormatAndAFailedSourceKeepsTheOldFile) {
  DossierTemporaire d;
  const Cle32 k = cle(11);
  // Several pieces, the last one short, and nothing at all.
  for (const std::size_t taille : {std::size_t{0}, std::size_t{1}, std::size_t{600 * 1024 + 7}}) {
    SCOPED_TRACE(taille);
    std::vector<std::uint8_t> contenu(taille);
    for (std::size_t i = 0; i < taille; ++i) contenu[i] = static_cast<std::uint8_t>(i * 31 + 7);
    std::size_t plus_grande = 0;
    SourceOctets source = SourceOctets::en_memoire(contenu);
    source.lire = [&, lire = source.lire](std::uint64_t position, std::span<std::uint8_t> sortie) {
      plus_grande = std::max(plus_grande, sortie.size());
      return lire(position, sortie);
    };
    for (const Cle32* clef : {&k, static_cast<const Cle32*>(nullptr)}) {
      const fs::path chemin = d / (clef ? "chiffre.bin" : "clair.bin");
      ASSERT_TRUE(ecrire_fichier_atomique_depuis(chemin, source, clef));
      EXPECT_EQ(fichier_est_chiffre(chemin), clef != nullptr);
      auto lu = lire_fichier_protege(chemin, clef);
      ASSERT_TRUE(lu && lu->has_value());
      EXPECT_TRUE(**lu == contenu);
    }
    EXPECT_LE(plus_grande, 256u * 1024);
    // The whole-buffer writer and this one give files the other reads.
    auto dechiffre = dechiffrer_contenu(k, test::lire_octets(d / "chiffre.bin"));
    ASSERT_TRUE(dechiffre);
    EXPECT_TRUE(*dechiffre == contenu);
  }

  const fs::path chemin = d / "garde.bin";
  ASSERT_TRUE(ecrire_fichier_atomique(chemin, octets("ancien"), &k));
  SourceOctets coupee{1024 * 1024, [](std::uint64_t position, std::span<std::uint8_t> sortie) {
                        std::fill(sortie.begin(), sortie.end(), 'x');
                        return position < 512 * 1024;
                      }};
  auto r = ecrire_fichier_atomique_depuis(chemin, coupee, &k);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "lecture du contenu interrompue");
  auto lu = lire_fichier_protege(chemin, &k);
  ASSERT_TRUE(lu && lu->has_value());
  EXPECT_EQ(**lu, octets("ancien"));
  EXPECT_FALSE(fs::exists(chemin_provisoire(chemin)));
}

TEST(FichierEstChiffre, ByPathKind) {
  DossierTemporaire d;
  test::ecrire(d / "court", std::string(kLigneMagique.substr(0, 16)));
  test::ecrire(d / "magique", std::string(kLigneMagique));
  fs::create_directories(d / "dossier");
  EXPECT_TRUE(fichier_est_chiffre(d / "absent"));
  EXPECT_FALSE(fichier_est_chiffre(d / "court"));
  EXPECT_TRUE(fichier_est_chiffre(d / "magique"));
  EXPECT_FALSE(fichier_est_chiffre(d / "dossier"));
}

TEST(ChiffrerEnPlace, EncryptsOnceAndCompletesOrDiscardsLeftovers) {
  DossierTemporaire d;
  const Cle32 k = cle(5);
  const fs::path p = d / "coffre.json";

  auto absent = chiffrer_fichier_en_place(p, k);
  ASSERT_TRUE(absent);
  EXPECT_FALSE(*absent);
  EXPECT_FALSE(fs::exists(p));

  test::ecrire(p, "clair");
  auto premier = chiffrer_fichier_en_place(p, k);
  ASSERT_TRUE(premier);
  EXPECT_TRUE(*premier);
  auto second = chiffrer_fichier_en_place(p, k);
  ASSERT_TRUE(second);
  EXPECT_FALSE(*second);
  EXPECT_EQ(**lire_fichier_protege(p, &k), octets("clair"));
  EXPECT_FALSE(fs::exists(d / "coffre.json.chiffrement"));

  // A complete side file beside a zeroed plain file: the next run finishes it.
  const fs::path q = d / "interrompu.json";
  test::ecrire(q, std::string(5, '\0'));
  auto copie = chiffrer_contenu(k, octets("repris"));
  test::ecrire(d / "interrompu.json.chiffrement", std::string(copie->begin(), copie->end()));
  auto repris = chiffrer_fichier_en_place(q, k);
  ASSERT_TRUE(repris);
  EXPECT_TRUE(*repris);
  EXPECT_EQ(**lire_fichier_protege(q, &k), octets("repris"));
  EXPECT_FALSE(fs::exists(d / "interrompu.json.chiffrement"));

  // A partial side file is discarded and the plain file encrypted afresh.
  const fs::path r = d / "partiel.json";
  test::ecrire(r, "original");
  std::string partiel(kLigneMagique);
  partiel.append("abc");
  test::ecrire(d / "partiel.json.chiffrement", partiel);
  auto refait = chiffrer_fichier_en_place(r, k);
  ASSERT_TRUE(refait);
  EXPECT_TRUE(*refait);
  EXPECT_EQ(**lire_fichier_protege(r, &k), octets("original"));
  EXPECT_FALSE(fs::exists(d / "partiel.json.chiffrement"));
}

TEST(EffacerSurement, ZeroesFilesRemovesLinksNotTargetsAndSkipsHugeFiles) {
  DossierTemporaire d;
  EXPECT_TRUE(effacer_fichier_surement(d / "absent"));

  test::ecrire(d / "cible", "garde");
  fs::create_symlink(d / "cible", d / "lien");
  ASSERT_TRUE(effacer_fichier_surement(d / "lien"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(d / "lien")));
  EXPECT_EQ(test::lire(d / "cible"), "garde");

  // A hard link shows whether the bytes were overwritten before removal.
  test::ecrire(d / "petit", "secret");
  fs::create_hard_link(d / "petit", d / "temoin");
  ASSERT_TRUE(effacer_fichier_surement(d / "petit"));
  EXPECT_FALSE(fs::exists(d / "petit"));
  EXPECT_EQ(test::lire(d / "temoin"), std::string(6, '\0'));

  const fs::path gros = d / "gros";
  { std::ofstream f(gros); }
  fs::resize_file(gros, kPlafondEcrasement + 1);
  {
    std::fstream f(gros, std::ios::in | std::ios::out | std::ios::binary);
    f.write("Z", 1);
  }
  fs::create_hard_link(gros, d / "temoin-gros");
  ASSERT_TRUE(effacer_fichier_surement(gros));
  EXPECT_FALSE(fs::exists(gros));
  std::ifstream t(d / "temoin-gros", std::ios::binary);
  EXPECT_EQ(t.get(), 'Z');

  fs::create_directories(d / "dossier");
  auto r = effacer_fichier_surement(d / "dossier");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte().rfind("suppression de " + (d / "dossier").string(), 0), 0u);
}

TEST(EcraserDeZeros, OverwritesExactlyTheCeiling) {
  DossierTemporaire d;
  const fs::path f = d / "plafond";
  { std::ofstream o(f); }
  fs::resize_file(f, kPlafondEcrasement);
  {
    std::fstream o(f, std::ios::in | std::ios::out | std::ios::binary);
    o.seekp(kPlafondEcrasement - 1);
    o.write("Z", 1);
  }
  ASSERT_TRUE(ecraser_de_zeros(f));
  std::ifstream t(f, std::ios::binary);
  t.seekg(kPlafondEcrasement - 1);
  EXPECT_EQ(t.get(), 0);
  EXPECT_EQ(fs::file_size(f), kPlafondEcrasement);
}

}  // namespace
}  // namespace kavelo::moteur
