#include "chiffrement/aes_gcm.hpp"

#include <gtest/gtest.h>

#include <string>

#include "chiffrement/sha256.hpp"
#include "fichier_atomique.hpp"

namespace kavelo::moteur {
namespace {

Octets hex_gcm(const std::string& h) {
  Octets o;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
    o.push_back(static_cast<std::uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
  }
  return o;
}

// GCM test case 16: AES-256, a 96-bit IV, associated data.
struct CasGcm16 {
  Octets cle = hex_gcm("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
  Octets iv = hex_gcm("cafebabefacedbaddecaf888");
  Octets aad = hex_gcm("feedfacedeadbeeffeedfacedeadbeefabaddad2");
  Octets clair = hex_gcm(
      "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e24"
      "49a6b525b16aedf5aa0de657ba637b39");
  Octets chiffre = hex_gcm(
      "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b10"
      "56828838c5f61e6393ba7a0abcc9f662");
  Octets tag = hex_gcm("76fc6ece0f4e1768cddf8853bb2d551b");
};

TEST(AesGcm, GivesTheKnownVectorAndOpensItBack) {
  const CasGcm16 v;
  Octets texte = v.clair;
  std::array<std::uint8_t, 16> tag{};
  ASSERT_TRUE(sceller_aes_gcm(std::span<const std::uint8_t, 32>(v.cle.data(), 32),
                              std::span<const std::uint8_t, 12>(v.iv.data(), 12), v.aad, texte,
                              tag));
  EXPECT_EQ(texte, v.chiffre);
  EXPECT_EQ(Octets(tag.begin(), tag.end()), v.tag);
  ASSERT_TRUE(ouvrir_aes_gcm(std::span<const std::uint8_t, 32>(v.cle.data(), 32),
                             std::span<const std::uint8_t, 12>(v.iv.data(), 12), v.aad, texte,
                             std::span<const std::uint8_t, 16>(tag)));
  EXPECT_EQ(texte, v.clair);
}

TEST(AesGcm, AnyChangeFailsAndLeavesNoPlaintext) {
  const CasGcm16 v;
  const auto ouvrir = [&](Octets cle, Octets iv, Octets aad, Octets texte, Octets tag) {
    const bool ok = ouvrir_aes_gcm(std::span<const std::uint8_t, 32>(cle.data(), 32),
                                   std::span<const std::uint8_t, 12>(iv.data(), 12), aad, texte,
                                   std::span<const std::uint8_t, 16>(tag.data(), 16));
    if (!ok) {
      EXPECT_EQ(texte, Octets(texte.size(), 0)) << "plaintext left behind";
    }
    return ok;
  };
  EXPECT_TRUE(ouvrir(v.cle, v.iv, v.aad, v.chiffre, v.tag));
  auto change = [](Octets o, std::size_t i) {
    o[i] ^= 1;
    return o;
  };
  EXPECT_FALSE(ouvrir(change(v.cle, 31), v.iv, v.aad, v.chiffre, v.tag));
  EXPECT_FALSE(ouvrir(v.cle, change(v.iv, 0), v.aad, v.chiffre, v.tag));
  EXPECT_FALSE(ouvrir(v.cle, v.iv, change(v.aad, 19), v.chiffre, v.tag));
  EXPECT_FALSE(ouvrir(v.cle, v.iv, v.aad, change(v.chiffre, 59), v.tag));
  EXPECT_FALSE(ouvrir(v.cle, v.iv, v.aad, v.chiffre, change(v.tag, 15)));
  EXPECT_FALSE(ouvrir(v.cle, v.iv, {}, v.chiffre, v.tag));
}

TEST(AesGcm, CounterNonceIsFourZerosThenBigEndian) {
  const auto n = nonce_compteur(0x0102030405060708ULL);
  EXPECT_EQ(Octets(n.begin(), n.end()), hex_gcm("000000000102030405060708"));
  const auto un = nonce_compteur(1);
  EXPECT_EQ(Octets(un.begin(), un.end()), hex_gcm("000000000000000000000001"));
}

TEST(Sha256, EmptyInputAndPiecesAgree) {
  EXPECT_EQ(en_hexadecimal(sha256({})),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  Sha256 s;
  s.ajouter(std::string_view("ab"));
  s.ajouter(std::string_view("c"));
  EXPECT_EQ(en_hexadecimal(s.finir()),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Started again, the context forgets the message before, finished or not.
  s.recommencer();
  EXPECT_EQ(en_hexadecimal(s.finir()),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  s.ajouter(std::string_view("zz"));
  s.recommencer();
  s.ajouter(std::string_view("abc"));
  EXPECT_EQ(en_hexadecimal(s.finir()),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace kavelo::moteur
