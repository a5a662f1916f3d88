// The transfer record's JSON form and the loader of the transfer list file.

#include "partage/liste_transferts.hpp"

#include <gtest/gtest.h>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"

namespace kavelo::moteur::partage {
namespace {

Transfert transfert_exemple(std::string id = "0000002a-9f3c00aa11bb22cc") {
  Transfert t;
  t.id = std::move(id);
  t.source = 42;
  t.indicatif = "F4ABC";
  t.genre = "fichier";
  t.offre = "9f3c00aa11bb22cc";
  t.nom = "carte.bin";
  t.octets = 50'000'000;
  t.sha256 = std::string(64, 'e');
  t.fait = 4096;
  t.etat = EtatTransfert::Termine;
  t.le_ms = 1'700'000'000'000;
  t.chemin = "/racine/recus/carte.bin";
  return t;
}

std::string liste_texte(const std::vector<Transfert>& l) {
  std::string s;
  ecrire_liste_transferts(l, s);
  return s;
}

TEST(Transfert, WritesItsSeventeenKeysInOrderCompact) {
  std::string s;
  ecrire_transfert(transfert_exemple(), s);
  EXPECT_EQ(s,
            R"({"id":"0000002a-9f3c00aa11bb22cc","source":42,"indicatif":"F4ABC","genre":"fichier",)"
            R"("offre":"9f3c00aa11bb22cc","nom":"carte.bin","version":"","octets":50000000,)"
            R"("sha256":")" + std::string(64, 'e') +
                R"(","pour":4294967295,"fait":4096,"debit":0.0,"etat":"termine","erreur":null,)"
                R"("le_ms":1700000000000,"chemin":"/racine/recus/carte.bin","masque":false})");
  // What is written reads back the same.
  Transfert erreur = transfert_exemple("b");
  erreur.etat = EtatTransfert::Erreur;
  erreur.erreur = "« carte.bin » ne correspond pas";
  erreur.chemin.reset();
  erreur.masque = true;
  const auto lue = lire_liste_transferts_texte(liste_texte({transfert_exemple(), erreur}));
  EXPECT_EQ(lue.ignores, 0u);
  EXPECT_EQ(lue.transferts, (std::vector<Transfert>{transfert_exemple(), erreur}));
}

TEST(ListeTransferts, LoadsValidRecordsAndSkipsOnlyTheBadOnes) {
  Json base = Json::parse(liste_texte({transfert_exemple()}))[0];
  const auto avec = [&](const char* cle, Json valeur) {
    Json e = base;
    e[cle] = std::move(valeur);
    return e;
  };
  const auto sans = [&](std::initializer_list<const char*> cles) {
    Json e = base;
    for (const char* c : cles) e.erase(c);
    return e;
  };
  struct Cas {
    const char* nom;
    std::string texte;
    std::size_t chargees;
    std::size_t ignorees;
  };
  const std::string un = json_compact(Json::array({base}));
  const Cas cas[] = {
      {"empty array", "[]", 0, 0},
      {"a line feed after", un + "\n", 1, 0},
      {"text after", un + "x", 0, 0},
      {"not an array", json_compact(base), 0, 0},
      {"cut", un.substr(0, un.size() - 3), 0, 0},
      {"not UTF-8", "[\"\xff\"]", 0, 0},
      {"without version", json_compact(Json::array({base, sans({"version"}), base})), 2, 1},
      {"fait 1.5", json_compact(Json::array({avec("fait", 1.5), base})), 1, 1},
      {"fait 3.0", json_compact(Json::array({avec("fait", 3.0)})), 0, 1},
      {"source 4294967295", json_compact(Json::array({avec("source", 4294967295u)})), 1, 0},
      {"source 4294967296", json_compact(Json::array({avec("source", 4294967296u), base})), 1, 1},
      {"source -1", json_compact(Json::array({avec("source", -1)})), 0, 1},
      {"etat Termine", json_compact(Json::array({base, avec("etat", "Termine")})), 1, 1},
      {"etat unknown", json_compact(Json::array({avec("etat", "fini")})), 0, 1},
      {"nom a number", json_compact(Json::array({avec("nom", 3)})), 0, 1},
      {"id null", json_compact(Json::array({avec("id", nullptr)})), 0, 1},
      {"debit 3", json_compact(Json::array({avec("debit", 3)})), 1, 0},
      {"masque a number", json_compact(Json::array({avec("masque", 1)})), 0, 1},
      {"an unknown key holding an object",
       json_compact(Json::array({avec("autre", Json::parse(R"({"a":[1,{"b":2}]})"))})), 1, 0},
      {"two records of one id", json_compact(Json::array({base, base})), 2, 0},
      {"an element of another kind", json_compact(Json::array({base, 3, "x"})), 1, 2},
  };
  for (const Cas& c : cas) {
    const auto lue = lire_liste_transferts_texte(c.texte);
    EXPECT_EQ(lue.transferts.size(), c.chargees) << c.nom;
    EXPECT_EQ(lue.ignores, c.ignorees) << c.nom;
  }
}

TEST(ListeTransferts, RunningComesBackWaitingAndAbsentKeysTakeTheirDefaults) {
  Json en_cours = Json::parse(liste_texte({transfert_exemple()}))[0];
  en_cours["etat"] = "en-cours";
  en_cours["debit"] = 12.5;
  Json minimal = en_cours;
  for (const char* c : {"sha256", "debit", "erreur", "chemin", "masque"}) minimal.erase(c);
  minimal["etat"] = "interrompu";
  minimal["erreur"] = nullptr;
  // The array form: the values alone, `masque` left out.
  Json tableau = Json::array();
  const Json ecrit = Json::parse(liste_texte({transfert_exemple()}))[0];
  for (const auto& [cle, valeur] : ecrit.items()) {
    if (cle != "masque") tableau.push_back(valeur);
  }
  const auto lue = lire_liste_transferts_texte(json_compact(Json::array({en_cours, minimal, tableau})));
  ASSERT_EQ(lue.transferts.size(), 3u);
  const Transfert& a = lue.transferts[0];
  EXPECT_EQ(a.etat, EtatTransfert::EnAttente);
  EXPECT_EQ(a.debit, 0);
  EXPECT_EQ(a.fait, 4096u);
  const Transfert& b = lue.transferts[1];
  EXPECT_EQ(b.etat, EtatTransfert::Interrompu);
  EXPECT_EQ(b.sha256, "");
  EXPECT_EQ(b.erreur, std::nullopt);
  EXPECT_EQ(b.chemin, std::nullopt);
  EXPECT_FALSE(b.masque);
  EXPECT_EQ(lue.transferts[2], transfert_exemple());
  // More than seventeen values is not a record.
  tableau.push_back(false);
  tableau.push_back(1);
  EXPECT_EQ(lire_liste_transferts_texte(json_compact(Json::array({tableau}))).ignores, 1u);
}

TEST(ListeTransferts, AnEncryptedListWaitsForTheUnlock) {
  kavelo::test::DossierTemporaire d;
  Cle32 k;
  for (std::size_t i = 0; i < 32; ++i) k.data()[i] = static_cast<std::uint8_t>(77 + i);
  enregistrer_dossier_protege(d.chemin(), &k);
  const auto dossier = d / "radio" / "partage";
  EXPECT_TRUE(lire_transferts(dossier).empty());
  ASSERT_TRUE(ecrire_fichier_personnel(dossier / "transferts.json", liste_texte({transfert_exemple()})));
  EXPECT_TRUE(kavelo::test::lire(dossier / "transferts.json").starts_with("KAVELO-CHIFFRE-1\n"));
  enregistrer_dossier_protege(d.chemin(), nullptr);
  EXPECT_TRUE(lire_transferts(dossier).empty());
  enregistrer_dossier_protege(d.chemin(), &k);
  EXPECT_EQ(lire_transferts(dossier), std::vector<Transfert>{transfert_exemple()});
}

}  // namespace
}  // namespace kavelo::moteur::partage
