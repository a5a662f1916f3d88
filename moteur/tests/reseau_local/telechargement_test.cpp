// Downloads with resume into a sealed partial file, against the independent
// peer playing an honest or a hostile server, and the filing of a received
// file into an encrypted one.

#include "partage/telechargement.hpp"

#include <gtest/gtest.h>

#include "aide_reseau_local.hpp"
#include "chiffrement/chiffrement.hpp"
#include "chiffrement/sha256.hpp"
#include "dossier_temporaire.hpp"
#include "reseau_local.hpp"

namespace kavelo::moteur::partage {
namespace {

using namespace test_reseau;
using nlohmann::json;
namespace fs = std::filesystem;

Cle32 cle_telechargement() {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(9 + 3 * i);
  return c;
}

std::string contenu_telechargement(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + i / 300);
  return s;
}

// The peer serving "f1/" with `contenu`, and the hostile `options`.
struct ServeurPair {
  int ecoute = 0;
  int tache = 0;
  radio::AdresseSocket adresse;
  ServeurPair(const radio::Octets& cle, const std::string& contenu, json options) {
    const json e = pair_oracle().demander({{"op", "tcp_ecouter"}, {"adresse", "127.0.0.1:0"}});
    ecoute = e["id"];
    adresse = *radio::lire_adresse_socket("127.0.0.1:" + std::to_string(e["port"].get<int>()));
    options.update({{"op", "transfert_serveur_lancer"}, {"ecoute", ecoute}, {"cle", hex(cle)}, {"noeud", 9},
                    {"fichiers", {{"f1/", hex(std::span(reinterpret_cast<const std::uint8_t*>(contenu.data()),
                                                        contenu.size()))}}}});
    tache = pair_oracle().demander(options)["id"];
  }
  json fin() {
    json r = pair_oracle().demander({{"op", "transfert_serveur_fin"}, {"id", tache}});
    pair_oracle().demander({{"op", "tcp_fermer"}, {"id", ecoute}});
    return r;
  }
};

std::string texte_issue(const Resultat<void>& r) { return r ? "succès" : r.error().texte(); }

std::string lire_tout(ContenuScelle& c) {
  std::string s(c.taille(), '\0');
  (void)c.lire(0, std::span(reinterpret_cast<std::uint8_t*>(s.data()), s.size()));
  return s;
}

TEST(Telechargement, ResumesFromThePartialAndRefusesWhatWasNotAnnounced) {
  kavelo::test::DossierTemporaire d;
  const radio::Octets cle(32, 0x31);
  const std::string contenu = contenu_telechargement(200'000);
  plateforme::ReseauSysteme reseau;
  struct Cas {
    const char* nom;
    json options;
    std::uint64_t deja;  // bytes already in the partial
    std::string attendu;
    std::uint64_t fait;  // the partial's size afterwards
    std::string anglais = "";  // the refusal on an English page
  };
  const Cas cas[] = {
      {"from the start", json::object(), 0, "succès", 200'000},
      {"resumed half-way", json::object(), 131'072 + 5, "succès", 200'000},
      {"another size at Debut", {{"debut", 100}}, 0, "carte.bin a changé chez l'autre terminal (100 octets au lieu de 200000).", 0,
       "carte.bin changed on the other terminal (100 bytes instead of 200000)."},
      {"more than announced", {{"surplus", "00"}}, 150'000, "carte.bin : l'autre terminal envoie plus que la taille annoncée.", 196'608,
       "carte.bin: the other terminal sends more than the announced size."},
      {"an empty block", {{"donnees_vides", true}}, 0, "réponse inattendue : Donnees([])", 0, "unexpected answer: Donnees([])"},
  };
  for (const Cas& c : cas) {
    const fs::path chemin = d / (std::string(c.nom) + ".partiel");
    {
      auto partiel = ContenuScelle::creer(chemin, cle_telechargement());
      ASSERT_TRUE(partiel);
      ASSERT_TRUE(partiel->ajouter(std::span(reinterpret_cast<const std::uint8_t*>(contenu.data()), c.deja)));
    }
    ServeurPair pair(cle, contenu, c.options);
    auto session = reseau_local::connecter_transfert(reseau, pair.adresse, cle, 3);
    ASSERT_TRUE(session) << session.error().texte();
    auto partiel = ContenuScelle::ouvrir(chemin, cle_telechargement());
    ASSERT_TRUE(partiel);
    std::uint64_t premier = 0;
    const auto issue = telecharger_avec_reprise(*session, "f1", "", "carte.bin", *partiel, contenu.size(),
                                                [&](std::uint64_t r) {
                                                  if (premier == 0) premier = r;
                                                  return true;
                                                });
    EXPECT_EQ(texte_issue(issue), c.attendu) << c.nom;
    if (!issue) {
      EXPECT_EQ(message_erreur_commande(issue.error(), true), c.anglais) << c.nom;
    }
    session->scellee.flux->couper();
    const json fin = pair.fin();
    if (c.attendu == "succès") {
      EXPECT_EQ(lire_tout(*partiel), contenu) << c.nom;
      // The read asked for what the partial lacked, and progress never went back.
      EXPECT_EQ(fin["demandes"][0]["decalage"], c.deja) << c.nom;
      EXPECT_GT(premier, c.deja) << c.nom;
    }
    // What was received stays, whole pieces at least.
    EXPECT_GE(partiel->taille(), std::min<std::uint64_t>(c.fait, c.deja)) << c.nom;
  }
}

TEST(Telechargement, AStopKeepsThePartialForTheNextResume) {
  kavelo::test::DossierTemporaire d;
  const radio::Octets cle(32, 0x32);
  const std::string contenu = contenu_telechargement(300'000);
  plateforme::ReseauSysteme reseau;
  auto partiel = ContenuScelle::creer(d / "partiel", cle_telechargement());
  ASSERT_TRUE(partiel);
  {
    ServeurPair pair(cle, contenu, json::object());
    auto session = reseau_local::connecter_transfert(reseau, pair.adresse, cle, 3);
    ASSERT_TRUE(session);
    const auto issue = telecharger_avec_reprise(*session, "f1", "", "carte.bin", *partiel, contenu.size(),
                                                [](std::uint64_t r) { return r < 100'000; });
    EXPECT_EQ(texte_issue(issue), std::string(kTransfertInterrompu));
    session->scellee.flux->couper();
    pair.fin();
  }
  const std::uint64_t arrete = partiel->taille();
  EXPECT_GE(arrete, 100'000u);
  EXPECT_LT(arrete, contenu.size());
  ServeurPair pair(cle, contenu, json::object());
  auto session = reseau_local::connecter_transfert(reseau, pair.adresse, cle, 3);
  ASSERT_TRUE(session);
  EXPECT_EQ(texte_issue(telecharger_avec_reprise(*session, "f1", "", "carte.bin", *partiel, contenu.size(),
                                                 [](std::uint64_t) { return true; })),
            "succès");
  session->scellee.flux->couper();
  EXPECT_EQ(pair.fin()["demandes"][0]["decalage"], arrete);
  EXPECT_EQ(lire_tout(*partiel), contenu);
}

TEST(ClasserFichierRecu, ChecksWhileWritingEncryptedAndNumbersTheName) {
  kavelo::test::DossierTemporaire d;
  const std::string contenu = contenu_telechargement(150'000);
  auto partiel = ContenuScelle::creer(d / "partiel", cle_telechargement());
  ASSERT_TRUE(partiel);
  ASSERT_TRUE(partiel->ajouter(std::span(reinterpret_cast<const std::uint8_t*>(contenu.data()), contenu.size())));
  const std::string sha = en_hexadecimal(sha256(std::span(reinterpret_cast<const std::uint8_t*>(contenu.data()),
                                                          contenu.size())));
  std::string majuscules = sha;
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const Cle32 cle = cle_telechargement();
  auto premier = classer_fichier_recu(*partiel, sha, "../carte.bin", d / "recus", cle);
  ASSERT_TRUE(premier) << premier.error().texte();
  EXPECT_EQ(*premier, d / "recus" / "carte.bin");
  auto second = classer_fichier_recu(*partiel, majuscules, "carte.bin", d / "recus", cle);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, d / "recus" / "carte (2).bin");
  // Encrypted, and readable with the key.
  EXPECT_TRUE(kavelo::test::lire(*premier).starts_with("KAVELO-CHIFFRE-1\n"));
  auto clair = lire_fichier_protege(*premier, &cle);
  ASSERT_TRUE(clair && *clair);
  EXPECT_EQ(std::string((*clair)->begin(), (*clair)->end()), contenu);
  // Not its digest: refused, nothing left in the folder.
  const auto refuse = classer_fichier_recu(*partiel, std::string(64, '0'), "faux.bin", d / "recus", cle);
  ASSERT_FALSE(refuse);
  EXPECT_EQ(refuse.error().texte(), "« faux.bin » ne correspond pas à son empreinte SHA-256 : fichier altéré, refusé.");
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(d / "recus")) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"carte (2).bin", "carte.bin"}));
}

}  // namespace
}  // namespace kavelo::moteur::partage
