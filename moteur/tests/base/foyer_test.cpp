#include "base/foyer.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "aide_foyer.hpp"
#include "base/schema_foyer.hpp"
#include "chiffrement/chiffrement.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using namespace test_foyer;

// A household database prepared and closed, as the vault leaves it.
void creer_base_foyer(const fs::path& chemin, const Cle32& cle) {
  auto base = ouvrir_base_chiffree(chemin, cle);
  ASSERT_TRUE(base) << base.error().texte();
  auto prete = preparer_base_foyer(std::move(*base));
  ASSERT_TRUE(prete) << prete.error().texte();
  executer(*prete, "INSERT INTO membres (prenom, categorie) VALUES ('Aline', 'adulte')");
}

TEST(OuvrirBaseChiffree, CreatesMissingFoldersAndAnEncryptedFile) {
  DossierTemporaire d;
  const fs::path chemin = d / "donnees/foyer/foyer.sqlite";
  creer_base_foyer(chemin, cle_essai(1));

  const std::string brut = test::lire(chemin);
  ASSERT_GE(brut.size(), 16u);
  EXPECT_NE(brut.substr(0, 16), std::string("SQLite format 3\0", 16));
  EXPECT_EQ(brut.find("Aline"), std::string::npos);
  EXPECT_EQ(brut.find("membres"), std::string::npos);

  auto base = ouvrir_base_chiffree(chemin, cle_essai(1));
  ASSERT_TRUE(base) << base.error().texte();
  EXPECT_EQ(compter(*base, "SELECT count(*) FROM membres WHERE prenom = 'Aline'"), 1);
}

// The file keeps SQLCipher 4's page layout, checked with OpenSSL alone: each
// page ends with its IV and the HMAC-SHA-512 of its ciphertext, IV and number,
// under a key drawn from the database key and the file's salt, and the first
// page decrypts to SQLite's header. The database's own crypto could change
// and still agree with itself; files written before would then not open.
TEST(OuvrirBaseChiffree, EveryPageCarriesTheIvAndHmacOfTheCipherFormat) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  const Cle32 cle = cle_essai(4);
  {
    auto base = ouvrir_base_chiffree(chemin, cle);
    ASSERT_TRUE(base) << base.error().texte();
    // Leaves and interior pages of a table and an index, and blobs' overflow chains.
    executer(*base,
             "CREATE TABLE t (x TEXT, y BLOB); CREATE INDEX t_x ON t (x);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
             "INSERT INTO t SELECT 'ligne ' || i, randomblob(i * 25) FROM n");
  }
  const std::vector<std::uint8_t> f = test::lire_octets(chemin);
  constexpr std::size_t kPage = 4096, kIv = 16, kHmac = 64, kSel = 16;
  constexpr std::size_t kDonnees = kPage - kIv - kHmac;
  ASSERT_GT(f.size(), 100 * kPage);
  ASSERT_EQ(f.size() % kPage, 0u);

  // The raw key the connection is given: x'<64 hex digits>'.
  const TexteSecret texte = cle_base_sqlcipher(cle);
  ASSERT_EQ(texte.size(), 67u);
  std::array<unsigned char, 32> cle_base{};
  for (std::size_t i = 0; i < cle_base.size(); ++i)
    cle_base[i] = static_cast<unsigned char>(
        std::stoi(std::string(texte.vue().substr(2 + 2 * i, 2)), nullptr, 16));
  std::array<unsigned char, kSel> sel_hmac{};
  for (std::size_t i = 0; i < kSel; ++i) sel_hmac[i] = f[i] ^ 0x3a;
  std::array<unsigned char, 32> cle_hmac{};
  ASSERT_EQ(PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(cle_base.data()), 32, sel_hmac.data(),
                              kSel, 2, EVP_sha512(), 32, cle_hmac.data()),
            1);

  std::size_t justes = 0;
  std::vector<unsigned char> message;
  for (std::size_t p = 0; p < f.size() / kPage; ++p) {
    const unsigned char* page = f.data() + p * kPage;
    const std::size_t debut = p == 0 ? kSel : 0;  // the salt stands before the first page
    message.assign(page + debut, page + kDonnees + kIv);
    const std::uint32_t numero = static_cast<std::uint32_t>(p + 1);
    for (int o = 0; o < 4; ++o) message.push_back(static_cast<unsigned char>(numero >> (8 * o)));
    unsigned char hmac[kHmac];
    unsigned int taille = 0;
    ASSERT_NE(
        HMAC(EVP_sha512(), cle_hmac.data(), 32, message.data(), message.size(), hmac, &taille),
        nullptr);
    if (taille == kHmac && std::memcmp(hmac, page + kDonnees + kIv, kHmac) == 0) ++justes;
  }
  EXPECT_EQ(justes, f.size() / kPage);

  // The first page, AES-256-CBC under the raw key and its IV: SQLite's header
  // from byte 16 on, 4096-byte pages, the IV and the HMAC's 80 bytes reserved.
  std::array<unsigned char, kDonnees - kSel> clair{};
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      &EVP_CIPHER_CTX_free);
  int ecrits = 0;
  ASSERT_EQ(EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, cle_base.data(),
                               f.data() + kDonnees),
            1);
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  ASSERT_EQ(EVP_DecryptUpdate(ctx.get(), clair.data(), &ecrits, f.data() + kSel,
                              static_cast<int>(clair.size())),
            1);
  EXPECT_EQ((clair[0] << 8) | clair[1], 4096);
  EXPECT_EQ(clair[4], kIv + kHmac);
}

TEST(OuvrirBaseChiffree, BareFileNameCreatesNoFolder) {
  DossierTemporaire d;
  const fs::path avant = fs::current_path();
  fs::current_path(d.chemin());
  {
    auto base = ouvrir_base_chiffree("foyer.sqlite", cle_essai(1));
    ASSERT_TRUE(base) << base.error().texte();
  }
  fs::current_path(avant);
  EXPECT_TRUE(fs::exists(d / "foyer.sqlite"));
  EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 1);
}

// Files the key does not open: the one text, and not a byte of the file changed.
TEST(OuvrirBaseChiffree, RefusesWhatTheKeyDoesNotOpenWithoutTouchingTheFile) {
  DossierTemporaire d;
  const fs::path autre_cle = d / "autre-cle.sqlite";
  creer_base_foyer(autre_cle, cle_essai(2));

  const fs::path en_clair = d / "en-clair.sqlite";
  {
    auto base = Base::ouvrir(en_clair);
    ASSERT_TRUE(base);
    executer(*base, "CREATE TABLE membres (prenom TEXT); INSERT INTO membres VALUES ('Aline');");
  }

  const fs::path abime = d / "abime.sqlite";
  {
    creer_base_foyer(abime, cle_essai(1));
    std::string brut = test::lire(abime);
    for (std::size_t i = 100; i < 200; ++i) brut[i] = static_cast<char>(~brut[i]);
    test::ecrire(abime, brut);
  }

  const fs::path texte = d / "notes.txt";
  test::ecrire(texte, std::string(4096, 'x'));

  for (const fs::path& chemin : {autre_cle, en_clair, abime, texte}) {
    SCOPED_TRACE(chemin.filename().string());
    const std::string avant = empreinte_fichier(chemin);
    auto base = ouvrir_base_chiffree(chemin, cle_essai(1));
    ASSERT_FALSE(base);
    EXPECT_EQ(base.error().texte(), kCleIncorrecte);
    EXPECT_EQ(base.error().causes().size(), 1u);
    EXPECT_EQ(empreinte_fichier(chemin), avant);
  }
}

TEST(OuvrirBaseChiffree, ADirectoryIsAnOpeningError) {
  DossierTemporaire d;
  const fs::path chemin = d / "dossier";
  fs::create_directory(chemin);
  auto base = ouvrir_base_chiffree(chemin, cle_essai(1));
  ASSERT_FALSE(base);
  const auto causes = base.error().causes();
  ASSERT_EQ(causes.size(), 2u);
  EXPECT_EQ(std::get<std::string>(causes[0]), "ouverture de " + chemin.string());
  EXPECT_FALSE(std::get<std::string>(causes[1]).empty());
}

TEST(OuvrirBaseChiffree, AParentThatIsAFileGivesTheSystemError) {
  DossierTemporaire d;
  test::ecrire(d / "fichier", "x");
  auto base = ouvrir_base_chiffree(d / "fichier/foyer.sqlite", cle_essai(1));
  ASSERT_FALSE(base);
  EXPECT_EQ(base.error().causes().size(), 1u);
  EXPECT_EQ(base.error().texte(), std::make_error_code(std::errc::not_a_directory).message());
}

TEST(AppliquerCleBase, KeysAnOpenConnection) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  creer_base_foyer(chemin, cle_essai(3));

  auto bonne = Base::ouvrir(chemin);
  ASSERT_TRUE(bonne);
  ASSERT_TRUE(appliquer_cle_base(*bonne, cle_essai(3)));
  EXPECT_EQ(compter(*bonne, "SELECT count(*) FROM membres"), 1);

  auto mauvaise = Base::ouvrir(chemin);
  ASSERT_TRUE(mauvaise);
  auto r = appliquer_cle_base(*mauvaise, cle_essai(4));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), kCleIncorrecte);
}

// A file from a newer version is refused after the key is proven, before the
// schema step creates or changes anything in it.
TEST(PreparerBaseFoyer, RefusesANewerVersionWithoutTouchingTheFile) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  {
    auto base = ouvrir_base_chiffree(chemin, cle_essai(1));
    ASSERT_TRUE(base);
    executer(*base, "CREATE TABLE venue_du_futur (x); PRAGMA user_version = 2;");
  }
  const std::string avant = empreinte_fichier(chemin);

  auto base = ouvrir_base_chiffree(chemin, cle_essai(1));
  ASSERT_TRUE(base) << base.error().texte();
  auto prete = preparer_base_foyer(std::move(*base));
  ASSERT_FALSE(prete);
  const auto causes = prete.error().causes();
  ASSERT_EQ(causes.size(), 1u);
  const Refus& refus = std::get<Refus>(causes[0]);
  EXPECT_EQ(refus.francais,
            "Ces données viennent d'une version plus récente de Kavelo : mettez Kavelo à jour pour "
            "les ouvrir.");
  EXPECT_EQ(refus.anglais,
            "This data comes from a newer version of Kavelo: update Kavelo to open it.");
  EXPECT_EQ(empreinte_fichier(chemin), avant);

  auto relue = ouvrir_base_chiffree(chemin, cle_essai(1));
  ASSERT_TRUE(relue);
  EXPECT_EQ(textes(*relue, "SELECT name FROM sqlite_master"),
            std::set<std::string>{"venue_du_futur"});
}

// A household database that cannot be written is still read; a write on it
// is refused as read-only, and the file does not change.
TEST(OuvrirBaseFoyerEnLecture, ReadsTheHouseholdAndRefusesWritesAsReadOnly) {
  DossierTemporaire d;
  const fs::path chemin = d / "foyer.sqlite";
  creer_base_foyer(chemin, cle_essai(1));
  const std::string avant = empreinte_fichier(chemin);

  auto base = ouvrir_base_foyer_en_lecture(chemin, cle_essai(1));
  ASSERT_TRUE(base) << base.error().texte();
  EXPECT_EQ(textes(*base, "SELECT prenom FROM membres"), std::set<std::string>{"Aline"});
  auto ecrit = base->executer("INSERT INTO membres (prenom, categorie) VALUES ('Yann', 'adulte')");
  ASSERT_FALSE(ecrit);
  EXPECT_EQ(message_erreur_commande(ecrit.error(), true), refus_lecture_seule().anglais);
  EXPECT_EQ(empreinte_fichier(chemin), avant);

  EXPECT_FALSE(ouvrir_base_foyer_en_lecture(chemin, cle_essai(2)));
  EXPECT_FALSE(ouvrir_base_foyer_en_lecture(d / "absente.sqlite", cle_essai(1)));
  {
    auto autre = ouvrir_base_chiffree(chemin, cle_essai(1));
    ASSERT_TRUE(autre);
    executer(*autre, "PRAGMA user_version = 0;");
  }
  EXPECT_FALSE(ouvrir_base_foyer_en_lecture(chemin, cle_essai(1)));
}

// SQLite's full database is the household's full disk.
TEST(ErreurSqlite, AFullDatabaseIsTheFullDiskRefusal) {
  auto base = Base::ouvrir_en_memoire();
  ASSERT_TRUE(base);
  executer(*base, "CREATE TABLE t (x BLOB); PRAGMA max_page_count = 4;");
  auto ecrit = base->executer("INSERT INTO t VALUES (zeroblob(100000))");
  ASSERT_FALSE(ecrit);
  EXPECT_EQ(message_erreur_commande(ecrit.error(), false), refus_disque_plein().francais);
}

TEST(OuvrirBaseEnMemoire, EachCallIsAnIndependentEmptyHousehold) {
  auto a = ouvrir_base_en_memoire();
  auto b = ouvrir_base_en_memoire();
  ASSERT_TRUE(a) << a.error().texte();
  ASSERT_TRUE(b) << b.error().texte();
  EXPECT_TRUE(a->en_memoire());
  EXPECT_EQ(compter(*a, "PRAGMA user_version"), kVersionSchemaFoyer);
  EXPECT_EQ(compter(*a, "SELECT count(*) FROM membres"), 0);

  executer(*a, "INSERT INTO membres (prenom, categorie) VALUES ('Aline', 'adulte')");
  EXPECT_EQ(compter(*a, "SELECT count(*) FROM membres"), 1);
  EXPECT_EQ(compter(*b, "SELECT count(*) FROM membres"), 0);
  EXPECT_EQ(textes(*a, "SELECT name FROM sqlite_master"),
            textes(*b, "SELECT name FROM sqlite_master"));
}

}  // namespace
}  // namespace kavelo::moteur
