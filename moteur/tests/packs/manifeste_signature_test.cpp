// The manifest reader and the signature check, over the forms a publisher
// may write and the faults an outside package may hold. Signatures come
// from independent signers (python3-cryptography, OpenSSL's command) and
// from RFC 8032's own vectors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "dossier_temporaire.hpp"
#include "packs/empreinte.hpp"
#include "packs/manifeste.hpp"
#include "packs/signature.hpp"
#include "paquets_essai.hpp"

namespace kavelo::moteur::packs {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEntree = R"({"chemin":"donnees/x","octets":3,"sha256":"ab"})";

std::string manifeste_avec(std::string_view milieu, std::string_view fichiers = kEntree) {
  return std::string(R"({"format":1,"nom":"Essai","version":"1",)") + std::string(milieu) + R"("fichiers":[)" +
         std::string(fichiers) + "]}";
}

TEST(ManifestePaquet, ReadsWhatThePublisherMayWriteAndRefusesEveryFaultWithItsPlace) {
  struct Cas {
    std::string nom;
    std::string texte;
    bool lu;
    std::string attendu;  // what the error must hold
  };
  const std::string profond = std::string(200, '[') + std::string(200, ']');
  const std::vector<Cas> cas = {
      {"publie_le and notes absent read empty", manifeste_avec(""), true, ""},
      {"all keys", manifeste_avec(R"("publie_le":"2026-03-01","notes":"n",)"), true, ""},
      {"fichiers absent", R"({"format":1,"nom":"a","version":"1"})", false, "missing field `fichiers`"},
      {"fichiers empty", manifeste_avec("", ""), true, ""},
      {"nom absent", R"({"format":1,"version":"1","fichiers":[]})", false, "missing field `nom`"},
      {"format 2 reads", R"({"format":2,"nom":"a","version":"1","fichiers":[]})", true, ""},
      {"format -1", R"({"format":-1,"nom":"a","version":"1","fichiers":[]})", false, "invalid value: integer `-1`"},
      {"format 1.5", R"({"format":1.5,"nom":"a","version":"1","fichiers":[]})", false, "invalid type: floating point"},
      {"format as string", R"({"format":"1","nom":"a","version":"1","fichiers":[]})", false, "invalid type: string"},
      {"format past 32 bits", R"({"format":4294967296,"nom":"a","version":"1","fichiers":[]})", false, "invalid value"},
      {"nom null", R"({"format":1,"nom":null,"version":"1","fichiers":[]})", false, "invalid type: null"},
      {"octets at the 64-bit maximum",
       manifeste_avec("", R"({"chemin":"donnees/x","octets":18446744073709551615,"sha256":"ab"})"), true, ""},
      {"octets past 64 bits",
       manifeste_avec("", R"({"chemin":"donnees/x","octets":18446744073709551616,"sha256":"ab"})"), false,
       "invalid type: floating point"},
      {"octets negative", manifeste_avec("", R"({"chemin":"donnees/x","octets":-3,"sha256":"ab"})"), false,
       "invalid value"},
      {"entry without sha256", manifeste_avec("", R"({"chemin":"donnees/x","octets":3})"), false,
       "missing field `sha256`"},
      {"key twice", R"({"format":1,"nom":"a","nom":"b","version":"1","fichiers":[]})", false, "duplicate field `nom`"},
      {"key twice in an entry",
       manifeste_avec("", R"({"chemin":"donnees/x","octets":3,"octets":3,"sha256":"ab"})"), false,
       "duplicate field `octets`"},
      {"text after the brace", manifeste_avec("") + "x", false, "expected end of input"},
      {"white space around", " \r\n\t" + manifeste_avec("") + "\n\t ", true, ""},
      {"byte-order mark", "\xEF\xBB\xBF" + manifeste_avec(""), false, "line 1"},
      {"extra keys of every kind ignored",
       manifeste_avec(R"("objet":{"a":[1,{"b":null}]},"liste":[1,2,[3]],"nombre":-1.5e3,)",
                      R"({"chemin":"donnees/x","octets":3,"sha256":"ab","extra":{"z":[]},"n":7})"),
       true, ""},
      {"an entry that is not an object", manifeste_avec("", "3"), false, "expected a file entry"},
      {"not an object", "[1]", false, "expected a manifest object"},
      {"nesting past the limit inside a skipped key",
       manifeste_avec(R"("profond":)" + profond + ",", kEntree), false, "recursion limit exceeded"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto m = lire_manifeste(std::string_view(c.texte));
    ASSERT_EQ(m.has_value(), c.lu) << (m ? std::string("read") : m.error().texte());
    if (!c.lu) {
      const std::string texte = m.error().texte();
      EXPECT_NE(texte.find(c.attendu), std::string::npos) << texte;
      EXPECT_NE(texte.find(" at line "), std::string::npos) << texte;
      EXPECT_NE(texte.find(", column "), std::string::npos) << texte;
    }
  }

  // What a read manifest holds, in the order it lists.
  auto m = lire_manifeste(std::string_view(
      manifeste_avec("", R"({"chemin":"donnees\\a","octets":18446744073709551615,"sha256":"AB"},)"
                         R"({"chemin":"outils/b","octets":0,"sha256":"cd","plus":[[]]})")));
  ASSERT_TRUE(m) << m.error().texte();
  EXPECT_EQ(m->publie_le, "");
  EXPECT_EQ(m->notes, "");
  ASSERT_EQ(m->fichiers.size(), 2u);
  EXPECT_EQ(m->fichiers[0].chemin, "donnees\\a");
  EXPECT_EQ(m->fichiers[0].octets, 18446744073709551615ull);
  EXPECT_EQ(m->fichiers[0].sha256, "AB");
  EXPECT_EQ(m->fichiers[1].chemin, "outils/b");
  EXPECT_EQ(Json(*m).dump(),
            R"({"format":1,"nom":"Essai","version":"1","publie_le":"","notes":"","fichiers":[{"chemin":"donnees\\a",)"
            R"("octets":18446744073709551615,"sha256":"AB"},{"chemin":"outils/b","octets":0,"sha256":"cd"}]})");

  auto pack = lire_manifeste_pack(std::vector<std::uint8_t>{'{'});
  ASSERT_FALSE(pack);
  EXPECT_TRUE(message_erreur_commande(pack.error(), false).starts_with("manifeste du pack illisible: "));
}

TEST(ManifestePaquet, ALargeManifestIsRefusedWithoutBeingReadInFull) {
  kavelo::test::DossierTemporaire d;
  const fs::path fichier = d / "manifeste-tembra.json";
  {
    std::ofstream f(fichier, std::ios::binary);
    f << R"({"format":1,"nom":"a","version":"1","notes":")" << std::string(5u << 20, 'n') << R"(","fichiers":[]})";
  }
  auto octets = lire_octets_manifeste(fichier);
  ASSERT_TRUE(octets);
  EXPECT_EQ(octets->size(), kTailleMaxManifeste + 1);
  auto m = lire_manifeste(*octets);
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().texte(), "manifeste-tembra.json dépasse 4 Mio");

  // A pipe named like a manifest is refused at once, not waited on.
  ASSERT_EQ(::mkfifo((d / "tube").c_str(), 0600), 0);
  EXPECT_FALSE(lire_octets_manifeste(d / "tube"));
}

std::vector<std::uint8_t> octets_de(std::string_view t) { return {t.begin(), t.end()}; }

std::vector<std::uint8_t> hex_en_octets(std::string_view h) {
  std::vector<std::uint8_t> o;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) o.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
  return o;
}

std::string majuscules(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

Signataire signataire(std::string nom, std::string_view hex) { return Signataire{std::move(nom), *lire_cle_publique_hex(hex)}; }

TEST(SignatureManifeste, BothFormsVerifyAndEveryOtherContentIsUnreadable) {
  kavelo::test::DossierTemporaire d;
  const kavelo::test::CleEssai cle = kavelo::test::cle_essai(d / "cle");
  const std::string manifeste = manifeste_avec("");
  kavelo::test::ecrire(d / "m.json", manifeste);
  ASSERT_EQ(std::system(("python3 " + kavelo::test::script_paquets_essai().string() + " signer " + cle.prive.string() + " " +
                         (d / "m.json").string() + " " + (d / "brut.sig").string() + " brut")
                            .c_str()),
            0);
  const auto brut = kavelo::test::lire_octets(d / "brut.sig");
  ASSERT_EQ(brut.size(), 64u);
  const std::string hex = hex_minuscules(brut);
  const std::vector<Signataire> confiance = {signataire("Équipe Kavelo (2026)", cle.publique_hex)};

  struct Cas {
    std::string nom;
    std::optional<std::string> fichier;  // none: no signature file
    std::string issue;                   // "signe", "absente", or the failure's text
  };
  const std::vector<Cas> cas = {
      {"raw", std::string(brut.begin(), brut.end()), "signe"},
      {"hexadecimal", hex, "signe"},
      {"upper case and LF", majuscules(hex) + "\n", "signe"},
      {"upper case and CRLF", majuscules(hex) + "\r\n", "signe"},
      {"white space of Unicode around", "\xC2\xA0\t" + hex + "\xE2\x80\xA8", "signe"},
      {"no file", std::nullopt, "absente"},
      {"126 digits", hex.substr(0, 126), "signature illisible"},
      {"130 digits", hex + "ab", "signature illisible"},
      {"digits with spaces", hex.substr(0, 64) + " " + hex.substr(64), "signature illisible"},
      {"0x prefix", "0x" + hex, "signature illisible"},
      {"empty", "", "signature illisible"},
      {"not UTF-8 around", "\xFF" + hex, "signature illisible"},
      {"5 KiB", std::string(5 * 1024, 'a'), "signature illisible"},
      {"64 hexadecimal characters are raw bytes", hex.substr(0, 64), "signature invalide"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path dossier = d / "p";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    if (c.fichier) kavelo::test::ecrire(dossier / "manifeste-tembra.sig", *c.fichier);
    auto r = verifier_signature_manifeste(dossier, octets_de(manifeste), confiance);
    if (c.issue == "signe") {
      ASSERT_TRUE(r) << r.error().texte();
      EXPECT_EQ(*r, std::optional<std::string>("Équipe Kavelo (2026)"));
    } else if (c.issue == "absente") {
      ASSERT_TRUE(r);
      EXPECT_FALSE(*r);
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().texte(), c.issue);
      EXPECT_EQ(message_erreur_commande(r.error(), true),
                c.issue == "signature illisible" ? "unreadable signature" : "invalid signature");
    }
  }

  // What is signed is the bytes: one added space, or the same object with
  // its keys in another order, no longer verifies.
  const std::optional<std::vector<std::uint8_t>> signature = brut;
  for (const std::string& autre : {manifeste + " ", std::string(R"({"nom":"Essai","format":1,"version":"1",)") +
                                                         R"("fichiers":[)" + std::string(kEntree) + "]}"}) {
    auto r = verifier_signature_octets(signature, octets_de(autre), confiance);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), "signature invalide");
    EXPECT_EQ(message_erreur_commande(r.error(), true), "invalid signature");
  }
  // No trusted signer: nothing verifies.
  EXPECT_FALSE(verifier_signature_octets(signature, octets_de(manifeste), {}));
  // One key under two names: the first name is reported.
  const std::vector<Signataire> deux = {signataire("Premier", cle.publique_hex), signataire("Second", cle.publique_hex)};
  EXPECT_EQ(**verifier_signature_octets(signature, octets_de(manifeste), deux), "Premier");
  // A folder in place of the file is no signature at all.
  fs::remove_all(d / "p");
  fs::create_directories(d / "p" / "manifeste-tembra.sig");
  EXPECT_FALSE(*verifier_signature_manifeste(d / "p", octets_de(manifeste), confiance));
}

TEST(SignatureManifeste, OpenSslSignaturesAndTheRfc8032VectorsVerifyAndOneFlippedBitDoesNot) {
  kavelo::test::DossierTemporaire d;
  const std::string manifeste = manifeste_avec(R"("notes":"signé par OpenSSL",)");
  kavelo::test::ecrire(d / "m.json", manifeste);
  const std::string publique = kavelo::test::signer_openssl(d / "cle", d / "m.json", d / "m.sig");
  const std::vector<Signataire> openssl = {signataire("OpenSSL", publique)};
  EXPECT_EQ(**verifier_signature_octets(kavelo::test::lire_octets(d / "m.sig"), octets_de(manifeste), openssl), "OpenSSL");

  struct Vecteur {
    std::string_view publique, message, signature;
  };
  // RFC 8032, section 7.1, tests 1 to 3.
  const Vecteur vecteurs[] = {
      {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
       "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
      {"3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
       "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
      {"fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
       "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a"},
  };
  for (const Vecteur& v : vecteurs) {
    SCOPED_TRACE(std::string(v.publique));
    const std::vector<Signataire> s = {signataire("RFC 8032", v.publique)};
    const auto message = hex_en_octets(v.message);
    const auto signature = hex_en_octets(v.signature);
    EXPECT_TRUE(verifier_signature_octets(signature, message, s)) << "the vector itself";
    for (std::size_t bit = 0; bit < 8 * signature.size(); ++bit) {
      auto abimee = signature;
      abimee[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
      EXPECT_FALSE(verifier_signature_octets(abimee, message, s)) << "signature bit " << bit;
    }
    if (!message.empty()) {
      auto autre = message;
      autre[0] ^= 1;
      EXPECT_FALSE(verifier_signature_octets(signature, autre, s)) << "message bit";
    }
  }
}

TEST(EmpreintePaquet, DigestsAreLowerCaseHexAndCompareIgnoringAsciiCase) {
  // FIPS 180-2's "abc".
  const std::string abc = "abc";
  EXPECT_EQ(sha256_hex(octets_de(abc)), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_TRUE(empreintes_egales("BA78", "ba78"));
  EXPECT_FALSE(empreintes_egales("ba78", "ba7"));
  EXPECT_FALSE(empreintes_egales("é", "É"));
}

}  // namespace
}  // namespace kavelo::moteur::packs
