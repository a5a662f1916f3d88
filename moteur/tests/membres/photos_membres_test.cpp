#include "membres/photos_membres.hpp"

#include <gtest/gtest.h>

#include "base/etat_foyer.hpp"
#include "foyer_essai.hpp"
#include "images/images.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

Octets image(std::string_view debut, std::size_t taille) {
  return fichier_essai(debut, taille, 0x42);
}

const std::string_view kJpeg("\xFF\xD8\xFF", 3);
const std::string_view kPng("\x89PNG\r\n\x1A\n", 8);

TEST(VerifierImage, AcceptsSmallJpegPngAndWebpByTheirFirstBytes) {
  struct Cas {
    Octets octets;
    std::string francais;  // empty: accepted
    std::string anglais;
  };
  const std::string inconnu_fr = "Photo : format non reconnu (JPEG, PNG ou WebP).";
  const std::string inconnu_en = "Photo: unrecognized format (JPEG, PNG, or WebP).";
  const std::vector<Cas> cas = {
      {image(kJpeg, 3), "", ""},
      {image(kJpeg, kTailleMaxImage), "", ""},
      {image(kJpeg, kTailleMaxImage + 1), "Photo trop lourde (1 Mo au plus).",
       "Photo too large (1 MB at most)."},
      {image(kPng, 8), "", ""},  // the signature alone: never decoded
      {image(std::string_view("RIFF\0\0\0\0WEBP", 12), 12), "", ""},
      {image(std::string_view("RIFF\0\0\0\0WAVE", 12), 12), inconnu_fr, inconnu_en},
      {image("GIF89a", 40), inconnu_fr, inconnu_en},
      {image("\xFF\xD8", 2), inconnu_fr, inconnu_en},
      {image("%PDF-1.7", 40), inconnu_fr, inconnu_en},
      {Octets{}, "Photo vide.", "Photo is empty."},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    auto r = verifier_image(cas[i].octets, "Photo");
    if (cas[i].francais.empty()) {
      EXPECT_TRUE(r) << i;
    } else {
      ASSERT_FALSE(r) << i;
      EXPECT_EQ(refus_de(r.error()).francais, cas[i].francais) << i;
      EXPECT_EQ(refus_de(r.error()).anglais, cas[i].anglais) << i;
    }
  }
  auto miniature = verifier_image(Octets{}, "Miniature");
  ASSERT_FALSE(miniature);
  EXPECT_EQ(refus_de(miniature.error()).anglais, "Thumbnail is empty.");
}

class Photos : public FoyerEssai {};

TEST_F(Photos, ReplacesReadsAndRemovesAMembersPhoto) {
  const std::int64_t id = ajouter_membre("Aline");
  EXPECT_TRUE(valeur(lire_photo_membre(base, id)).empty());
  EXPECT_TRUE(valeur(lire_photo_membre(base, 404)).empty());

  const Octets premiere = image(kJpeg, 500);
  const Octets seconde = image(kPng, 700);
  ASSERT_TRUE(enregistrer_photo_membre(base, id, premiere));
  ASSERT_TRUE(enregistrer_photo_membre(base, id, seconde));
  EXPECT_EQ(valeur(lire_photo_membre(base, id)), seconde);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM membres_photos"), 1);

  ASSERT_TRUE(supprimer_photo_membre(base, id));
  EXPECT_TRUE(valeur(lire_photo_membre(base, id)).empty());
  EXPECT_TRUE(supprimer_photo_membre(base, id));
}

TEST_F(Photos, ChecksThePictureBeforeTheMember) {
  auto vide = enregistrer_photo_membre(base, 77, Octets{});
  ASSERT_FALSE(vide);
  EXPECT_EQ(refus_de(vide.error()).francais, "Photo vide.");

  auto inconnu = enregistrer_photo_membre(base, 77, image(kJpeg, 10));
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(refus_de(inconnu.error()).francais, "membre introuvable : 77");
  EXPECT_EQ(refus_de(inconnu.error()).anglais, "household member not found: 77");

  const std::int64_t id = ajouter_membre("Aline");
  ASSERT_TRUE(enregistrer_photo_membre(base, id, image(kJpeg, 10)));
  EXPECT_FALSE(enregistrer_photo_membre(base, id, image(kJpeg, kTailleMaxImage + 1)));
  EXPECT_EQ(valeur(lire_photo_membre(base, id)), image(kJpeg, 10));
}

TEST(PhotosTransaction, AFailedReplacementKeepsTheOldPhoto) {
  test::DossierTemporaire d;
  EtatFoyer foyer(ouvrir_foyer_essai(d / "foyer.sqlite"));
  const std::int64_t id =
      foyer.ecrire([](Base& b) { return enregistrer_adulte(b, "Aline"); }).value();
  ASSERT_TRUE(
      foyer.ecrire([&](Base& b) { return enregistrer_photo_membre(b, id, image(kJpeg, 64)); }));
  // The insertion of the new photo fails after the old one was removed.
  foyer.lire([](Base& b) {
    executer(b,
             "CREATE TRIGGER panne BEFORE INSERT ON membres_photos BEGIN SELECT RAISE(ABORT, "
             "'panne'); END");
  });
  auto r = foyer.ecrire([&](Base& b) { return enregistrer_photo_membre(b, id, image(kPng, 80)); });
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "panne");
  EXPECT_EQ(foyer.lire([&](Base& b) { return lire_photo_membre(b, id); }).value(),
            image(kJpeg, 64));
}

class Avatars : public FoyerEssai {};

TEST_F(Avatars, SetReplaceListAndForget) {
  const std::int64_t b = ajouter_membre("Bruno");
  const std::int64_t a = ajouter_membre("Aline");
  ASSERT_TRUE(definir_avatar(base, {a, "femme", "olive"}));
  ASSERT_TRUE(definir_avatar(base, {b, "", ""}));
  ASSERT_TRUE(definir_avatar(base, {a, "ainee", "brique"}));
  const auto avatars = valeur(lister_avatars(base));
  ASSERT_EQ(avatars.size(), 2u);
  EXPECT_EQ(json_compact(Json(avatars)), R"([{"membre_id":)" + std::to_string(b) +
                                             R"(,"modele":"","origine":""},{"membre_id":)" +
                                             std::to_string(a) +
                                             R"(,"modele":"ainee","origine":"brique"}])");

  auto inconnu = definir_avatar(base, {999, "chat", "olive"});
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(refus_de(inconnu.error()).francais, "membre introuvable : 999");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM membres_avatars"), 2);

  ASSERT_TRUE(supprimer_membre(base, a));
  EXPECT_EQ(valeur(lister_avatars(base)).size(), 1u);
}

// Secure deletion, seen in a plain (unencrypted) file: the bytes of a photo
// deleted with it are gone from the file, those of a plain deletion are not.
TEST(EffacementSur, OverwritesTheDeletedBytesInTheFile) {
  for (const bool sur : {true, false}) {
    test::DossierTemporaire d;
    const auto chemin = d / "clair.sqlite";
    const std::string marque = "MARQUE-DE-LA-PHOTO-A-EFFACER";
    {
      auto base = Base::ouvrir(chemin);
      ASSERT_TRUE(base);
      auto prete = preparer_base_foyer(std::move(*base));
      ASSERT_TRUE(prete) << prete.error().texte();
      executer(*prete, "PRAGMA secure_delete = OFF");
      executer(*prete, "INSERT INTO membres (prenom, categorie) VALUES ('A', 'adulte')");
      std::string photo = "\xFF\xD8\xFF";
      for (int i = 0; i < 50; ++i) photo += marque;
      auto ins = prete->preparer("INSERT INTO membres_photos (membre_id, photo) VALUES (1, ?1)");
      ASSERT_TRUE(ins);
      ASSERT_TRUE(
          ins->lier(1, std::span<const std::uint8_t>(
                           reinterpret_cast<const std::uint8_t*>(photo.data()), photo.size()))
              .executer());
      if (sur) {
        ASSERT_TRUE(supprimer_photo_membre(*prete, 1));
      } else {
        executer(*prete, "DELETE FROM membres_photos WHERE membre_id = 1");
      }
      EXPECT_EQ(compter(*prete, "PRAGMA secure_delete"), 0);
    }
    const std::string contenu = test::lire(chemin);
    EXPECT_EQ(contenu.find(marque) == std::string::npos, sur) << (sur ? "secure" : "plain");
  }
}

}  // namespace
}  // namespace kavelo::moteur
