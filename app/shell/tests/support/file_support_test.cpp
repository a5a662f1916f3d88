// The support queue on real files under the vault's protected folder, and
// its delivery to a loopback HTTPS service trusted through a throw-away
// authority.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <future>
#include <thread>

#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "service_enregistreur.hpp"
#include "support/file_support.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::ReponsePrevue;

Message message_file(std::string id, std::string objet) {
  Message m;
  m.id = std::move(id);
  m.ecrit_le = 1767225600;
  m.motif = MotifSupport::contact;
  m.objet = std::move(objet);
  m.message = "Un message assez long pour partir.";
  m.email = "personne@exemple.org";
  return m;
}

class FileSupport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(autorite.prete());
    ::setenv(plateforme::kVariableAutorites, autorite.autorite().c_str(), 1);
    fs::create_directories(donnees);
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 5 + 1);
    moteur::enregistrer_dossier_protege(donnees, &cle);
  }
  void TearDown() override {
    moteur::enregistrer_dossier_protege(donnees, nullptr);
    ::unsetenv(plateforme::kVariableAutorites);
  }

  std::unique_ptr<EtatSupport> etat(const std::string& hote) {
    return std::make_unique<EtatSupport>(chemin, plateforme::lire_hote_service(hote, "Kavelo/0.1.63"));
  }
  std::vector<Message> file() {
    auto f = lire_file_support(chemin);
    EXPECT_TRUE(f) << f.error().texte();
    return f ? *f : std::vector<Message>{};
  }
  Resultat<std::uint64_t> passe(EtatSupport& e) {
    std::lock_guard livraison(e.livraison);
    return vider_file_support(e, [&] { return plateforme::serveur_joignable(e.service); });
  }

  kavelo::test::DossierTemporaire dossier;
  kavelo::test::AutoriteEssai autorite{dossier / "autorite"};
  fs::path donnees = dossier / "donnees";
  fs::path chemin = donnees / "support-attente.json";
  Cle32 cle;
};

TEST_F(FileSupport, TheQueueIsStoredEncryptedAndAnEmptyQueueIsNoFile) {
  EXPECT_TRUE(file().empty());
  ASSERT_TRUE(ecrire_file_support(chemin, {message_file("0000000000000001", "Objet visible")}));
  const std::string disque = kavelo::test::lire(chemin);
  for (const char* clair : {"personne@exemple.org", "Un message assez long", "Objet visible"})
    EXPECT_EQ(disque.find(clair), std::string::npos) << clair;
  EXPECT_EQ(file().size(), 1u);
  ASSERT_TRUE(ecrire_file_support(chemin, {}));
  EXPECT_FALSE(fs::exists(chemin));
  EXPECT_TRUE(ecrire_file_support(chemin, {}));  // already gone: no error
}

TEST_F(FileSupport, AnUnreadableOrLockedQueueIsRefusedWithItsTextAndListsAsNothing) {
  struct Cas {
    std::function<void()> preparer;
    std::string texte;
  };
  const Cas cas[] = {
      {[&] { ASSERT_TRUE(moteur::ecrire_fichier_personnel(chemin, R"([{"id":"a","ecrit_le":1,"motif":"bug","message":"m"}])")); },
       "Messages en attente illisibles : missing field `objet` at line 1, column 53."},
      {[&] { kavelo::test::ecrire(chemin, "\xff\xfe pas du texte"); }, "Messages en attente illisibles."},
      {[&] { kavelo::test::remplir(chemin, kFileSupportMax + 1, '['); }, "Messages en attente illisibles."},
      {[&] {
         ASSERT_TRUE(ecrire_file_support(chemin, {message_file("0000000000000001", "o")}));
         moteur::enregistrer_dossier_protege(donnees, nullptr);
       },
       "Données personnelles verrouillées : déverrouillez Kavelo."},
  };
  for (const Cas& c : cas) {
    moteur::enregistrer_dossier_protege(donnees, &cle);
    fs::remove(chemin);
    c.preparer();
    auto lu = lire_file_support(chemin);
    ASSERT_FALSE(lu) << c.texte;
    EXPECT_EQ(lu.error().texte(), c.texte);
    EXPECT_TRUE(lister_file_support(chemin).empty());
    // A pass ends on the same text and touches nothing.
    const auto avant = kavelo::test::lire_octets(chemin);
    auto e = etat("127.0.0.1:1");
    auto r = passe(*e);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texte(), c.texte);
    EXPECT_EQ(kavelo::test::lire_octets(chemin), avant);
  }
}

TEST_F(FileSupport, EachAnswerOfTheServiceIsADeliveryARefusalOrAWait) {
  struct Cas {
    ReponsePrevue reponse;
    std::optional<std::string> refus;  // none: delivered or waiting, per `part`
    bool part;
  };
  const std::string long_texte(10000, 'r');
  const Cas cas[] = {
      {{.statut = 200}, std::nullopt, true},
      {{.statut = 204}, std::nullopt, true},
      {{.statut = 400, .corps = R"({"erreur":"Adresse refusée"})"}, "Adresse refusée", false},
      {{.statut = 404, .corps = "<html><p>Introuvable</p></html>", .type = "text/html"},
       "le serveur a refusé le message", false},
      {{.statut = 400, .corps = R"({"erreur":")" + long_texte + "\"}"}, std::string(500, 'r'), false},
      {{.statut = 400, .taille = 1024 * 1024}, "le serveur a refusé le message", false},
      {{.statut = 422, .corps = R"({"message":"x"})"}, "le serveur a refusé le message", false},
      {{.statut = 301, .emplacement = "https://127.0.0.1/ailleurs"}, std::nullopt, false},
      {{.statut = 408}, std::nullopt, false},
      {{.statut = 429, .corps = R"({"erreur":"plus tard"})"}, std::nullopt, false},
      {{.statut = 502}, std::nullopt, false},
  };
  kavelo::test::ServiceEnregistreur service(autorite);
  auto e = etat(service.hote());
  for (const Cas& c : cas) {
    SCOPED_TRACE("status " + std::to_string(c.reponse.statut));
    ASSERT_TRUE(ecrire_file_support(chemin, {message_file("00000000000000aa", "Objet")}));
    service.prevoir("/api/support", {c.reponse});
    testing::internal::CaptureStderr();
    auto partis = passe(*e);
    const std::string erreurs = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(partis) << partis.error().texte();
    EXPECT_EQ(*partis, c.part ? 1u : 0u);
    const auto reste = file();
    if (c.part) {
      EXPECT_TRUE(reste.empty());
      EXPECT_FALSE(fs::exists(chemin));
    } else {
      ASSERT_EQ(reste.size(), 1u);
      EXPECT_EQ(reste[0].refus, c.refus);
      // A wait says so on the error stream; nothing personal goes there.
      EXPECT_EQ(erreurs.find("Message au support pas encore parti : ") != std::string::npos, !c.refus) << erreurs;
      EXPECT_EQ(erreurs.find("personne@exemple.org"), std::string::npos);
    }
  }
  const auto recues = service.recues("/api/support");
  ASSERT_EQ(recues.size(), std::size(cas));
  EXPECT_EQ(Json::parse(recues[0].corps), Json(message_file("00000000000000aa", "Objet")));
}

TEST_F(FileSupport, APassStopsAtTheFirstWaitAndLeavesTheRestAsItWas) {
  kavelo::test::ServiceEnregistreur service(autorite);
  service.prevoir("/api/support", {{.statut = 200}, {.statut = 503, .corps = R"({"erreur":"occupé"})"}});
  const std::vector<Message> trois = {message_file("0000000000000001", "un"), message_file("0000000000000002", "deux"),
                                      message_file("0000000000000003", "trois")};
  ASSERT_TRUE(ecrire_file_support(chemin, trois));
  auto e = etat(service.hote());
  testing::internal::CaptureStderr();
  auto partis = passe(*e);
  const std::string erreurs = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(partis);
  EXPECT_EQ(*partis, 1u);
  EXPECT_EQ(file(), (std::vector<Message>{trois[1], trois[2]}));
  EXPECT_EQ(erreurs, "Message au support pas encore parti : occupé\n");
  EXPECT_EQ(service.recues().size(), 2u);
}

TEST_F(FileSupport, NothingWaitingOrNoHostMeansNoRequestAndNoWrite) {
  kavelo::test::ServiceEnregistreur service(autorite);
  Message refuse = message_file("0000000000000009", "refusé");
  refuse.refus = "Adresse refusée";
  ASSERT_TRUE(ecrire_file_support(chemin, {refuse, refuse}));
  struct stat avant {};
  ::stat(chemin.c_str(), &avant);
  auto e = etat(service.hote());
  bool demande = false;
  {
    std::lock_guard livraison(e->livraison);
    auto r = vider_file_support(*e, [&] { return demande = true; });
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 0u);
  }
  EXPECT_FALSE(demande);  // the host is not even asked
  struct stat apres {};
  ::stat(chemin.c_str(), &apres);
  EXPECT_EQ(avant.st_ino, apres.st_ino);  // not rewritten
  EXPECT_EQ(avant.st_mtim.tv_nsec, apres.st_mtim.tv_nsec);

  // A waiting message and a host that takes no connection: nothing is written.
  ASSERT_TRUE(ecrire_file_support(chemin, {message_file("0000000000000001", "attend")}));
  const auto octets = kavelo::test::lire_octets(chemin);
  auto injoignable = etat("127.0.0.1:1");
  auto r = passe(*injoignable);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 0u);
  EXPECT_EQ(kavelo::test::lire_octets(chemin), octets);
  EXPECT_TRUE(service.recues().empty());
}

// While a post stalls, the file's lock is free: a removal, a new message or
// the wipe go through, and the pass applies its outcome to what is there then.
TEST_F(FileSupport, WhatChangesDuringAStalledPostIsKeptAndWhatWasRemovedStaysGone) {
  kavelo::test::ServiceEnregistreur service(autorite);
  service.prevoir("/api/support", {{.statut = 200, .bloquer = true}, {.statut = 200}});
  const Message a = message_file("000000000000000a", "a");
  const Message b = message_file("000000000000000b", "b");
  ASSERT_TRUE(ecrire_file_support(chemin, {a, b}));
  auto e = etat(service.hote());
  auto pendant = std::async(std::launch::async, [&] { return passe(*e); });
  ASSERT_TRUE(service.attendre(1));
  const Message nouveau = message_file("000000000000000c", "écrit pendant l'envoi");
  {
    std::lock_guard verrou(e->fichier);  // free: it is not held across the network
    auto f = lire_file_support(chemin);
    ASSERT_TRUE(f);
    std::erase_if(*f, [&](const Message& m) { return m.id == b.id; });
    f->push_back(nouveau);
    ASSERT_TRUE(ecrire_file_support(chemin, *f));
  }
  service.liberer();
  auto partis = pendant.get();
  ASSERT_TRUE(partis) << partis.error().texte();
  EXPECT_EQ(*partis, 2u);  // a and b both reached the service
  EXPECT_EQ(file(), (std::vector<Message>{nouveau}));

  // The wipe during a stalled post: the queue is still empty afterwards.
  service.vider();
  service.prevoir("/api/support", {{.statut = 200, .bloquer = true}});
  auto avant_effacement = std::async(std::launch::async, [&] { return passe(*e); });
  ASSERT_TRUE(service.attendre(1));
  {
    std::lock_guard verrou(e->fichier);
    fs::remove(chemin);
  }
  service.liberer();
  ASSERT_TRUE(avant_effacement.get());
  EXPECT_FALSE(fs::exists(chemin));
}

TEST_F(FileSupport, TheThreadPassesAfter30SecondsThenEvery300AndSaysSoOnlyWhenItDelivered) {
  kavelo::test::ServiceEnregistreur service(autorite);
  service.prevoir("/api/support", {{.statut = 200}});
  auto e = etat(service.hote());
  ASSERT_TRUE(ecrire_file_support(chemin, {message_file("0000000000000001", "un"), message_file("0000000000000002", "deux")}));
  std::vector<std::pair<long, std::size_t>> sommeils;  // each sleep, with the posts made before it
  std::vector<std::string> evenements;
  HorlogeService horloge{[] { return std::chrono::system_clock::now(); },
                         [&](std::chrono::seconds s, std::stop_token) {
                           sommeils.emplace_back(s.count(), service.recues().size());
                           if (sommeils.size() == 2) {
                             // Between two passes a message is written.
                             EXPECT_TRUE(ecrire_file_support(chemin, {message_file("0000000000000003", "trois")}));
                           }
                           return sommeils.size() < 4;
                         }};
  boucle_support(*e, [&](std::string_view nom) { evenements.emplace_back(nom); }, horloge, {});
  EXPECT_EQ(sommeils, (std::vector<std::pair<long, std::size_t>>{{30, 0}, {300, 2}, {300, 3}, {300, 3}}));
  EXPECT_EQ(evenements, (std::vector<std::string>{"support-maj", "support-maj"}));
  EXPECT_FALSE(fs::exists(chemin));
}

}  // namespace
}  // namespace kavelo::app
