#include "papiers/papiers.hpp"

#include <gtest/gtest.h>

#include "foyer_essai.hpp"
#include "images/images.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

Octets octets(std::string_view debut, std::size_t taille) {
  return fichier_essai(debut, taille);
}

const std::string_view kJpeg("\xFF\xD8\xFF", 3);
const std::string_view kPdf("%PDF-1.7", 8);

// A whole upload body: header length, header, file, thumbnail.
Octets corps(std::string_view entete, const Octets& fichier, const Octets& miniature) {
  Octets c;
  const auto n = static_cast<std::uint32_t>(entete.size());
  for (int i = 0; i < 4; ++i) c.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  c.insert(c.end(), entete.begin(), entete.end());
  c.insert(c.end(), fichier.begin(), fichier.end());
  c.insert(c.end(), miniature.begin(), miniature.end());
  return c;
}

class Papiers : public FoyerEssai {
 protected:
  std::int64_t aline = ajouter_membre("Aline");

  std::int64_t papier(std::string genre, std::string intitule,
                      std::optional<std::string> date = std::nullopt,
                      std::optional<std::string> expire = std::nullopt, std::int64_t membre = 0) {
    Papier p;
    p.membre_id = membre ? membre : aline;
    p.genre = std::move(genre);
    p.intitule = std::move(intitule);
    p.date_document = std::move(date);
    p.expire_le = std::move(expire);
    return valeur(enregistrer_papier(base, p));
  }
};

TEST_F(Papiers, ChecksKindTitleAndDatesBeforeWriting) {
  struct Cas {
    std::string genre, intitule;
    std::optional<std::string> date, expire;
    std::string francais, anglais;
  };
  const std::vector<Cas> cas = {
      {"Identite",
       "Passeport",
       {},
       {},
       "genre de papier inconnu : Identite",
       "genre de papier inconnu : Identite"},
      {"identite",
       " \t\xC2\xA0",
       {},
       {},
       "Indiquez de quel papier il s'agit.",
       "Say which document this is."},
      {"identite",
       "Passeport",
       "2024-02-30",
       {},
       "Date du document invalide : 2024-02-30 (attendu AAAA-MM-JJ).",
       "Invalid Document date: 2024-02-30 (expected YYYY-MM-DD)."},
      {"identite",
       "Passeport",
       "2024-2-3",
       {},
       "Date du document invalide : 2024-2-3 (attendu AAAA-MM-JJ).",
       "Invalid Document date: 2024-2-3 (expected YYYY-MM-DD)."},
      {"ordonnance",
       "Insuline",
       {},
       "",
       "Date de fin de validité invalide :  (attendu AAAA-MM-JJ).",
       "Invalid Expiration date:  (expected YYYY-MM-DD)."},
      {"ordonnance",
       "Insuline",
       {},
       "2024-02-29 ",
       "Date de fin de validité invalide : 2024-02-29  (attendu AAAA-MM-JJ).",
       "Invalid Expiration date: 2024-02-29  (expected YYYY-MM-DD)."},
  };
  for (const auto& c : cas) {
    Papier p;
    p.membre_id = aline;
    p.genre = c.genre;
    p.intitule = c.intitule;
    p.date_document = c.date;
    p.expire_le = c.expire;
    auto r = enregistrer_papier(base, p);
    ASSERT_FALSE(r) << c.francais;
    EXPECT_EQ(message_erreur_commande(r.error(), false), c.francais);
    EXPECT_EQ(message_erreur_commande(r.error(), true), c.anglais);
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM papiers"), 0);

  const std::int64_t id = papier("identite", "  Passeport  ", "2024-02-29", "2034-02-28");
  EXPECT_EQ(liste(base, "SELECT intitule FROM papiers"), std::vector<std::string>{"Passeport"});

  Papier fantome;
  fantome.id = id + 10;
  fantome.membre_id = aline;
  fantome.genre = "identite";
  fantome.intitule = "x";
  auto r = enregistrer_papier(base, fantome);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "papier introuvable : " + std::to_string(id + 10));

  Papier orphelin = fantome;
  orphelin.id.reset();
  orphelin.membre_id = 999;
  EXPECT_FALSE(enregistrer_papier(base, orphelin));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM papiers"), 1);
}

TEST_F(Papiers, ListsByMemberKindAndNewestWithDaysLeft) {
  const std::int64_t bruno = ajouter_membre("Bruno");
  const std::int64_t ordonnance = papier("ordonnance", "Insuline", "2024-05-01");
  const std::int64_t ancien = papier("identite", "Carte d'identité", "2015-01-01");
  const std::int64_t recent = papier("identite", "Passeport", "2023-01-01");
  const std::int64_t sans_date = papier("identite", "Permis");  // dated by the day it was added
  const std::int64_t de_bruno = papier("identite", "Passeport", {}, {}, bruno);
  sql("UPDATE papiers SET expire_le = date('now') WHERE id = " + std::to_string(recent));
  sql("UPDATE papiers SET expire_le = date('now', '-1 day') WHERE id = " + std::to_string(ancien));

  const auto tous = valeur(lister_papiers(base, std::nullopt));
  std::vector<std::int64_t> ordre;
  for (const auto& p : tous) ordre.push_back(*p.id);
  EXPECT_EQ(ordre, (std::vector<std::int64_t>{sans_date, recent, ancien, ordonnance, de_bruno}));
  EXPECT_EQ(tous[1].jours_restants, 0);
  EXPECT_EQ(tous[2].jours_restants, -1);
  EXPECT_EQ(tous[0].jours_restants, std::nullopt);
  EXPECT_EQ(valeur(lister_papiers(base, bruno)).size(), 1u);
  EXPECT_TRUE(valeur(lister_papiers(base, 404)).empty());

  const Json json = tous[3];
  EXPECT_EQ(
      json_compact(json),
      R"({"id":)" + std::to_string(ordonnance) + R"(,"membre_id":)" + std::to_string(aline) +
          R"(,"genre":"ordonnance","intitule":"Insuline","date_document":"2024-05-01","expire_le":null,)"
          R"("notes":"","ajoute_le":")" +
          liste(base, "SELECT date('now')").front() + R"(","fichiers":[],"jours_restants":null})");
}

TEST_F(Papiers, FilesAreCheckedNumberedReadAndDeleted) {
  const std::int64_t id = papier("identite", "Passeport");
  const Octets miniature = octets(kJpeg, 100);

  struct Cas {
    Octets fichier, miniature;
    std::string francais, anglais;
  };
  const std::vector<Cas> refus = {
      {Octets{}, miniature, "Fichier vide.", "The file is empty."},
      {octets(kJpeg, kTailleMaxFichier + 1), miniature, "Fichier trop lourd (20 Mo au plus).",
       "File too large (20 MB at most)."},
      {octets("%PDF", 4), miniature, "Format non reconnu : photo JPEG, PNG ou WebP, ou PDF.",
       "Unrecognized format: JPEG, PNG, or WebP photo, or PDF."},
      {octets(kPdf, 50), octets(kPdf, 50), "Miniature : format non reconnu (JPEG, PNG ou WebP).",
       "Thumbnail: unrecognized format (JPEG, PNG, or WebP)."},
      {octets(kPdf, 50), Octets{}, "Miniature vide.", "Thumbnail is empty."},
      {octets(kPdf, 50), octets(kJpeg, kTailleMaxImage + 1),
       "Miniature trop lourde (1 Mo au plus).", "Thumbnail too large (1 MB at most)."},
  };
  for (const auto& c : refus) {
    auto r = inserer_fichier_papier(base, id, c.fichier, c.miniature);
    ASSERT_FALSE(r) << c.francais;
    EXPECT_EQ(message_erreur_commande(r.error(), false), c.francais);
    EXPECT_EQ(message_erreur_commande(r.error(), true), c.anglais);
  }
  auto inconnu = inserer_fichier_papier(base, 404, octets(kJpeg, 3), miniature);
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(inconnu.error().texte(), "papier introuvable : 404");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM papiers_images"), 0);

  const Octets gros = octets(kJpeg, kTailleMaxFichier);
  const std::int64_t f1 =
      valeur(inserer_fichier_papier(base, id, gros, octets(kJpeg, kTailleMaxImage)));
  const std::int64_t f2 = valeur(inserer_fichier_papier(base, id, octets(kPdf, 60), miniature));
  const std::int64_t f3 = valeur(inserer_fichier_papier(base, id, octets(kJpeg, 3), miniature));
  EXPECT_EQ(liste(base, "SELECT rang || ' ' || type_mime FROM papiers_images ORDER BY id"),
            (std::vector<std::string>{"1 image/jpeg", "2 application/pdf", "3 image/jpeg"}));
  EXPECT_EQ(valeur(lire_fichier_papier(base, ColonneFichier::Image, f1)), gros);
  EXPECT_EQ(valeur(lire_fichier_papier(base, ColonneFichier::Miniature, f2)), miniature);
  auto absent = lire_fichier_papier(base, ColonneFichier::Image, 999);
  ASSERT_FALSE(absent);
  EXPECT_EQ(absent.error().texte(), "fichier introuvable : 999");

  const auto fichiers = valeur(lister_papiers(base, aline))[0].fichiers;
  ASSERT_EQ(fichiers.size(), 3u);
  EXPECT_FALSE(fichiers[0].pdf);
  EXPECT_TRUE(fichiers[1].pdf);

  // Deleting the last file lets the next take its place; a gap stays otherwise.
  ASSERT_TRUE(supprimer_fichier_papier(base, f3));
  EXPECT_EQ(compter(base, "SELECT rang FROM papiers_images WHERE id = " +
                              std::to_string(valeur(
                                  inserer_fichier_papier(base, id, octets(kJpeg, 9), miniature)))),
            3);
  ASSERT_TRUE(supprimer_fichier_papier(base, f1));
  EXPECT_EQ(compter(base, "SELECT rang FROM papiers_images WHERE id = " +
                              std::to_string(valeur(
                                  inserer_fichier_papier(base, id, octets(kJpeg, 9), miniature)))),
            4);
  EXPECT_TRUE(supprimer_fichier_papier(base, 999));

  ASSERT_TRUE(supprimer_papier(base, id));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM papiers_images"), 0);
  EXPECT_TRUE(supprimer_papier(base, id));
}

TEST(EnvoiFichier, CutsTheBodyAndRefusesBadHeaders) {
  const Octets fichier = octets(kJpeg, 10);
  const Octets miniature = octets(kJpeg, 5);
  auto envoi =
      lire_envoi_fichier(corps(" {\"papier_id\": 7, \"contenu\": 10}\n", fichier, miniature));
  ASSERT_TRUE(envoi) << envoi.error().texte();
  EXPECT_EQ(envoi->entete.papier_id, 7);
  EXPECT_EQ(Octets(envoi->fichier.begin(), envoi->fichier.end()), fichier);
  EXPECT_EQ(Octets(envoi->miniature.begin(), envoi->miniature.end()), miniature);

  auto tableau = lire_envoi_fichier(corps("[7,10]", fichier, {}));
  ASSERT_TRUE(tableau);
  EXPECT_TRUE(tableau->miniature.empty());

  const std::vector<std::pair<Octets, std::string>> refus = {
      {Octets{1, 0, 0}, "envoi du fichier incomplet"},
      {Octets{200, 0, 0, 0, '{'}, "envoi du fichier incomplet"},
      {corps(R"({"papier_id":7,"contenu":11})", fichier, {}), "envoi du fichier incomplet"},
      {corps(R"({"papier_id":7,"contenu":10}x)", fichier, miniature),
       "parse error at line 1, column 29: syntax error while parsing value - invalid literal; last "
       "read: '10}x'; "
       "expected end of input"},
      {corps(R"({"papier_id":7,"papier_id":8,"contenu":10})", fichier, miniature),
       "duplicate field `papier_id` at line 1, column 26"},
      {corps("{\"papier_id\":7,\n \"papier_id\":8,\"contenu\":10}", fichier, miniature),
       "duplicate field `papier_id` at line 2, column 12"},
      {corps(R"({"contenu":10}  )", fichier, miniature),
       "missing field `papier_id` at line 1, column 14"},
      {corps(R"({"papier_id":"7","contenu":10})", fichier, miniature),
       "invalid type: string \"7\", expected i64 at line 1, column 30"},
      {corps("{\"papier_id\":7,\n\"contenu\":-1}", fichier, miniature),
       "invalid value: integer `-1`, expected u64 at line 2, column 13"},
  };
  for (const auto& [c, texte] : refus) {
    auto r = lire_envoi_fichier(c);
    ASSERT_FALSE(r) << texte;
    EXPECT_EQ(r.error().texte(), texte);
  }
}

}  // namespace
}  // namespace kavelo::moteur
