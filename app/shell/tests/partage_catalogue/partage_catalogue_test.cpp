// Catalogue sharing on real files under the vault's protected folder and a
// loopback HTTPS service: the consent record, what is still to share, the
// passes in batches with each answer of the service, and what a pass under
// way may not undo.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <future>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "partage_catalogue/partage_catalogue.hpp"
#include "service_enregistreur.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using moteur::objets::ObjetsCrees;
using moteur::objets::OrigineNom;

std::vector<ObjetCree> objets_numerotes(std::size_t n) {
  std::vector<ObjetCree> o;
  for (std::size_t i = 0; i < n; ++i) o.push_back({"Objet maison " + std::to_string(i), OrigineNom::Objet, "", "lampe"});
  return o;
}

class PartageCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(autorite.prete());
    ::setenv(plateforme::kVariableAutorites, autorite.autorite().c_str(), 1);
    fs::create_directories(donnees);
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 11 + 3);
    moteur::enregistrer_dossier_protege(donnees, &cle);
    service.prevoir("/api/objets-crees", {{.statut = 200}});
  }
  void TearDown() override {
    moteur::enregistrer_dossier_protege(donnees, nullptr);
    ::unsetenv(plateforme::kVariableAutorites);
  }

  std::unique_ptr<EtatPartageCatalogue> etat(const std::string& hote) {
    return std::make_unique<EtatPartageCatalogue>(
        chemin, [this]() -> Resultat<ObjetsCrees> { return ObjetsCrees{objets, "fr"}; },
        plateforme::lire_hote_service(hote, "Kavelo/0.1.63"),
        [this](std::string_view nom) { evenements.emplace_back(nom); });
  }
  EnregistrementPartage lu() {
    auto e = lire_etat_partage(chemin);
    EXPECT_TRUE(e) << e.error().texte();
    return e ? *e : EnregistrementPartage{};
  }
  std::vector<std::size_t> tailles_des_envois() {
    std::vector<std::size_t> t;
    for (const auto& r : service.recues("/api/objets-crees")) t.push_back(Json::parse(r.corps)["objets"].size());
    return t;
  }
  std::string passe(EtatPartageCatalogue& e) {
    testing::internal::CaptureStderr();
    envoyer_objets_crees(e);
    return testing::internal::GetCapturedStderr();
  }

  kavelo::test::DossierTemporaire dossier;
  kavelo::test::AutoriteEssai autorite{dossier / "autorite"};
  kavelo::test::ServiceEnregistreur service{autorite};
  fs::path donnees = dossier / "donnees";
  fs::path chemin = donnees / "partage-catalogue.json";
  Cle32 cle;
  std::vector<ObjetCree> objets = objets_numerotes(3);
  std::vector<std::string> evenements;
};

TEST_F(PartageCatalogue, TheRecordIsReadWithItsDefaultsAndAnyFaultIsNamed) {
  EXPECT_EQ(lu(), EnregistrementPartage{});
  struct Cas {
    std::string texte;
    std::optional<EnregistrementPartage> lu;
    std::string refus;
  };
  const Cas cas[] = {
      {R"({"accord":true,"envoyes":["sac:a"]})", EnregistrementPartage{true, "", {"sac:a"}, std::nullopt}, ""},
      {R"({"accord":null,"version":"0.1.62","envoyes":[],"envoye_le":12,"autre":{}})",
       EnregistrementPartage{std::nullopt, "0.1.62", {}, 12}, ""},
      {R"({"accord":"oui"})", std::nullopt, "Partage du catalogue illisible : invalid type: string \"oui\", expected a boolean"},
      {R"({"accord":true,"accord":false})", std::nullopt, "Partage du catalogue illisible : duplicate field `accord`"},
      {R"({"envoye_le":-1})", std::nullopt, "Partage du catalogue illisible : invalid value"},
      {"{", std::nullopt, "Partage du catalogue illisible : parse error"},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(moteur::ecrire_fichier_personnel(chemin, c.texte));
    auto e = lire_etat_partage(chemin);
    EXPECT_EQ(e.has_value(), c.lu.has_value()) << c.texte;
    if (e && c.lu) {
      EXPECT_EQ(*e, *c.lu);
    }
    if (!e) {
      EXPECT_EQ(e.error().texte().rfind(c.refus, 0), 0u) << e.error().texte();
      EXPECT_EQ(e.error().texte().back(), '.');
    }
  }
  kavelo::test::ecrire(chemin, "\xff pas du texte");
  EXPECT_EQ(lire_etat_partage(chemin).error().texte(), "Partage du catalogue illisible.");
  kavelo::test::remplir(chemin, kFichierPartageMax + 1, ' ');
  EXPECT_EQ(lire_etat_partage(chemin).error().texte(), "Partage du catalogue illisible.");
  moteur::enregistrer_dossier_protege(donnees, nullptr);
  EXPECT_EQ(lire_etat_partage(chemin).error().texte(), "Données personnelles verrouillées : déverrouillez Kavelo.");
}

TEST_F(PartageCatalogue, AnEntryIsItsOriginAndItsNamesKeyAndOnlyWhatWasNeverDeliveredRemains) {
  const ObjetCree a{"Lampe   FRONTALE de Léa ", OrigineNom::ArticleSac, "", std::nullopt};
  const ObjetCree b{"lampe frontale de léa", OrigineNom::ArticleSac, "", std::nullopt};
  const ObjetCree c{"Lampe frontale de Léa", OrigineNom::Objet, "", std::nullopt};
  EXPECT_EQ(identifiant_objet_cree(a), "sac:lampe frontale de léa");
  EXPECT_EQ(identifiant_objet_cree(a), identifiant_objet_cree(b));
  EXPECT_EQ(identifiant_objet_cree(c), "inventaire:lampe frontale de léa");
  EXPECT_EQ(identifiant_objet_cree({"Pâtes", OrigineNom::ArticleStock, "nourriture", std::nullopt}), "stock:pâtes");
  EXPECT_EQ(objets_a_partager({a, c}, {"sac:lampe frontale de léa"}), std::vector<ObjetCree>{c});
}

TEST_F(PartageCatalogue, NothingGoesBeforeTheHouseholdAgreesAndARefusalStartsNothing) {
  auto e = etat(service.hote());
  EXPECT_EQ(passe(*e), "");
  EXPECT_FALSE(fs::exists(chemin));
  auto vue = vue_partage_catalogue(*e);
  ASSERT_TRUE(vue);
  EXPECT_EQ(json_compact(Json(*vue)).rfind(R"({"accord":null,"a_partager":[{"nom":"Objet maison 0",)", 0), 0u);
  const std::string texte_vue = json_compact(Json(*vue));
  EXPECT_EQ(texte_vue.substr(texte_vue.size() - 32), R"(}],"envoyes":0,"envoye_le":null})");
  EXPECT_EQ(vue->a_partager.size(), 3u);
  auto refus = choisir_accord(*e, false);
  ASSERT_TRUE(refus);
  EXPECT_EQ(refus->accord, false);
  EXPECT_EQ(lu(), (EnregistrementPartage{false, "", {}, std::nullopt}));
  passe(*e);
  EXPECT_TRUE(service.recues().empty());
}

TEST_F(PartageCatalogue, FourHundredFiftyEntriesGoIn200200And50ThenTheVersionIsDoneAndThePageIsToldOnce) {
  objets = objets_numerotes(450);
  auto e = etat(service.hote());
  auto vue = choisir_accord(*e, true);
  ASSERT_TRUE(vue);
  EXPECT_EQ(vue->a_partager.size(), 450u);
  EXPECT_EQ(passe(*e), "");
  EXPECT_EQ(tailles_des_envois(), (std::vector<std::size_t>{200, 200, 50}));
  const auto premier = service.recues("/api/objets-crees")[0];
  const Json corps = Json::parse(premier.corps);
  EXPECT_EQ(json_compact(corps).rfind(
                R"({"version":"0.1.63","territoire":"fr","objets":[{"nom":"Objet maison 0","origine":"inventaire","categorie":"","genre_proche":"lampe"},)",
                0),
            0u);
  EXPECT_EQ(premier.entete("User-Agent"), "Kavelo/0.1.63");
  const EnregistrementPartage apres = lu();
  EXPECT_EQ(apres.envoyes.size(), 450u);
  EXPECT_EQ(apres.envoyes[0], "inventaire:objet maison 0");
  EXPECT_EQ(apres.version, "0.1.63");
  EXPECT_TRUE(apres.envoye_le.has_value());
  EXPECT_EQ(evenements, std::vector<std::string>{"partage-catalogue-maj"});
  EXPECT_TRUE(vue_partage_catalogue(*e)->a_partager.empty());
  EXPECT_EQ(vue_partage_catalogue(*e)->envoyes, 450u);
  // Done for this version: a new entry waits for the next one.
  objets.push_back({"Nouvel objet", OrigineNom::Objet, "", std::nullopt});
  passe(*e);
  EXPECT_EQ(service.recues().size(), 3u);
  // No name is kept in the clear.
  const std::string disque = kavelo::test::lire(chemin);
  EXPECT_EQ(disque.find("objet maison"), std::string::npos);
}

TEST_F(PartageCatalogue, AWaitKeepsWhatWentAndTheNextPassSendsTheRest) {
  objets = objets_numerotes(450);
  service.prevoir("/api/objets-crees", {{.statut = 200}, {.statut = 503, .corps = R"({"erreur":"occupé"})"}, {.statut = 200}});
  auto e = etat(service.hote());
  ASSERT_TRUE(choisir_accord(*e, true));
  EXPECT_EQ(passe(*e), "Objets créés pas encore partis : occupé\n");
  EXPECT_EQ(lu().envoyes.size(), 200u);
  EXPECT_EQ(lu().version, "");
  EXPECT_EQ(evenements.size(), 1u);
  service.vider();
  EXPECT_EQ(passe(*e), "");
  EXPECT_EQ(tailles_des_envois(), (std::vector<std::size_t>{200, 50}));
  EXPECT_EQ(lu().envoyes.size(), 450u);
  EXPECT_EQ(lu().version, "0.1.63");
}

TEST_F(PartageCatalogue, EachAnswerOfTheServiceIsADeliveryAWaitOrTheEndOfThisVersion) {
  struct Cas {
    kavelo::test::ReponsePrevue reponse;
    std::string ligne;  // the error stream's line
    bool fin;           // the version is done
  };
  const Cas cas[] = {
      {{.statut = 400, .corps = R"({"erreur":"x"})"}, "Objets créés refusés par le serveur : x\n", true},
      {{.statut = 404, .corps = "<html></html>", .type = "text/html"}, "Objets créés refusés par le serveur : le serveur a refusé l'envoi\n", true},
      {{.statut = 408}, "Objets créés pas encore partis : le serveur a refusé l'envoi\n", false},
      {{.statut = 429}, "Objets créés pas encore partis : le serveur a refusé l'envoi\n", false},
      {{.statut = 500, .corps = R"({"erreur":"panne"})"}, "Objets créés pas encore partis : panne\n", false},
      {{.statut = 302, .emplacement = "https://127.0.0.1/ailleurs"}, "Objets créés pas encore partis : redirection non suivie (302)\n", false},
  };
  for (const Cas& c : cas) {
    fs::remove(chemin);
    service.prevoir("/api/objets-crees", {c.reponse});
    auto e = etat(service.hote());
    ASSERT_TRUE(choisir_accord(*e, true));
    EXPECT_EQ(passe(*e), c.ligne);
    EXPECT_EQ(lu().version, c.fin ? "0.1.63" : "");
    EXPECT_TRUE(lu().envoyes.empty());
    EXPECT_EQ(vue_partage_catalogue(*e)->a_partager.size(), 3u);  // still listed
  }
  EXPECT_TRUE(evenements.empty());
}

TEST_F(PartageCatalogue, NothingToShareEndsTheVersionWithoutTheNetworkAndAnAbsentHostWritesNothing) {
  objets.clear();
  auto absent = etat("127.0.0.1:1");
  ASSERT_TRUE(choisir_accord(*absent, true));
  EXPECT_EQ(passe(*absent), "");
  EXPECT_EQ(lu().version, "0.1.63");
  EXPECT_TRUE(evenements.empty());

  fs::remove(chemin);
  objets = objets_numerotes(2);
  ASSERT_TRUE(choisir_accord(*absent, true));
  const auto avant = kavelo::test::lire_octets(chemin);
  EXPECT_EQ(passe(*absent), "");
  EXPECT_EQ(kavelo::test::lire_octets(chemin), avant);
  EXPECT_TRUE(service.recues().empty());

  moteur::enregistrer_dossier_protege(donnees, nullptr);
  EXPECT_EQ(passe(*absent), "Partage des objets créés : Données personnelles verrouillées : déverrouillez Kavelo.\n");
}

TEST_F(PartageCatalogue, AWithdrawalOrAWipeDuringAPostIsNotUndoneByThePass) {
  auto e = etat(service.hote());
  ASSERT_TRUE(choisir_accord(*e, true));
  service.prevoir("/api/objets-crees", {{.statut = 200, .bloquer = true}});
  auto pendant = std::async(std::launch::async, [&] { envoyer_objets_crees(*e); });
  ASSERT_TRUE(service.attendre(1));
  ASSERT_TRUE(choisir_accord(*e, false));  // not held up by the post
  service.liberer();
  pendant.get();
  const EnregistrementPartage apres = lu();
  EXPECT_EQ(apres.accord, false);
  EXPECT_EQ(apres.envoyes.size(), 3u);  // what went is recorded

  fs::remove(chemin);
  ASSERT_TRUE(choisir_accord(*e, true));
  service.vider();
  service.prevoir("/api/objets-crees", {{.statut = 200, .bloquer = true}});
  auto avant_effacement = std::async(std::launch::async, [&] { envoyer_objets_crees(*e); });
  ASSERT_TRUE(service.attendre(1));
  {
    std::lock_guard verrou(e->fichier);
    fs::remove(chemin);
  }
  service.liberer();
  avant_effacement.get();
  EXPECT_FALSE(fs::exists(chemin));
  EXPECT_EQ(lu(), EnregistrementPartage{});
}

TEST_F(PartageCatalogue, TheThreadPassesAfter45SecondsThenEvery300) {
  auto e = etat(service.hote());
  ASSERT_TRUE(choisir_accord(*e, true));
  std::vector<std::pair<long, std::size_t>> sommeils;
  HorlogeService horloge{[] { return std::chrono::system_clock::now(); },
                         [&](std::chrono::seconds s, std::stop_token) {
                           sommeils.emplace_back(s.count(), service.recues().size());
                           return sommeils.size() < 3;
                         }};
  boucle_partage_catalogue(*e, horloge, {});
  EXPECT_EQ(sommeils, (std::vector<std::pair<long, std::size_t>>{{45, 0}, {300, 1}, {300, 1}}));
}

}  // namespace
}  // namespace kavelo::app
