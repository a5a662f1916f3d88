// Writing to support: the form's checks in their order, the message made
// from it, and sending at once or keeping, against a loopback HTTPS service.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "lecture_record.hpp"
#include "service_enregistreur.hpp"
#include "support/ecriture_support.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

Demande demande_support(std::string message = "  La carte reste blanche après l'import.  ") {
  Demande d;
  d.motif = MotifSupport::bug;
  d.objet = "  Carte vide  ";
  d.message = std::move(message);
  d.email = "  a@b.c  ";
  d.joindre_appareil = true;
  d.langue = "en-GB";
  return d;
}

TEST(EcritureSupport, TheChecksRunInOrderAndTheFirstFaultAnswers) {
  struct Cas {
    std::function<void(Demande&)> changer;
    std::optional<std::string> refus;  // none: the message is made
  };
  const std::string accents = "éèàùçôîêâû";  // ten characters, twenty bytes
  const Cas cas[] = {
      {[](Demande& d) { d.message = " 123456789 "; }, "Le message doit faire au moins 10 caractères."},
      {[](Demande& d) { d.message = "1234567890"; }, std::nullopt},
      {[&](Demande& d) { d.message = accents; }, std::nullopt},
      {[&](Demande& d) { d.message = accents.substr(0, 18); }, "Le message doit faire au moins 10 caractères."},
      {[](Demande& d) { d.message = std::string(5000, 'm'); }, std::nullopt},
      {[](Demande& d) { d.message = std::string(4999, 'm') + "é"; }, std::nullopt},
      {[](Demande& d) { d.message = std::string(5001, 'm'); }, "Le message dépasse 5000 caractères."},
      {[](Demande& d) { d.objet = ""; d.message = "court"; }, "Le message doit faire au moins 10 caractères."},
      {[](Demande& d) { d.objet = " \t\u00a0 "; }, "Indiquez un objet."},
      {[](Demande& d) { d.objet = std::string(120, 'o'); }, std::nullopt},
      {[](Demande& d) { d.objet = std::string(121, 'o'); }, "L'objet dépasse 120 caractères."},
      {[](Demande& d) { d.email = "a@b@c.d"; }, std::nullopt},
      {[](Demande& d) { d.email = "@b.c"; }, "L'adresse e-mail n'est pas valide."},
      {[](Demande& d) { d.email = "a@b"; }, "L'adresse e-mail n'est pas valide."},
      {[](Demande& d) { d.email = "a@"; }, "L'adresse e-mail n'est pas valide."},
      {[](Demande& d) { d.email = "a @b.c"; }, "L'adresse e-mail n'est pas valide."},
      {[](Demande& d) { d.email = "a@b\u00a0c.d"; }, "L'adresse e-mail n'est pas valide."},
      {[](Demande& d) { d.email = "a@b@c"; }, "L'adresse e-mail n'est pas valide."},
      {[](Demande& d) { d.email = "a@b.c."; }, std::nullopt},
      {[](Demande& d) { d.email = std::string(196, 'a') + "@b.c"; }, std::nullopt},
      {[](Demande& d) { d.email = std::string(197, 'a') + "@b.c"; }, "L'adresse e-mail n'est pas valide."},
      {[](Demande& d) { d.email = "   "; }, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    Demande d = demande_support();
    cas[i].changer(d);
    auto m = construire_message(d, 1767225600);
    EXPECT_EQ(m.has_value(), !cas[i].refus) << "case " << i;
    if (!m && cas[i].refus) {
      EXPECT_EQ(m.error().texte(), *cas[i].refus) << "case " << i;
    }
  }
}

TEST(EcritureSupport, TheMessageHoldsTheTrimmedTextsAFreshIdAndOnlyWhatWasAgreedTo) {
  auto m = construire_message(demande_support(), 1767225600);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->objet, "Carte vide");
  EXPECT_EQ(m->message, "La carte reste blanche après l'import.");
  EXPECT_EQ(m->email, "a@b.c");
  EXPECT_EQ(m->version, "0.1.63");
  EXPECT_EQ(m->systeme, "linux x86_64");
  EXPECT_EQ(m->langue, "en-GB");
  EXPECT_EQ(m->refus, std::nullopt);
  EXPECT_EQ(m->ecrit_le, 1767225600u);
  ASSERT_EQ(m->id.size(), 16u);
  EXPECT_EQ(m->id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(construire_message(demande_support(), 1767225600)->id, m->id);

  for (const char* langue : {"EN", "de", "fr ", "en-gb", ""}) {
    Demande d = demande_support();
    d.langue = langue;
    EXPECT_EQ(construire_message(d, 0)->langue, std::nullopt) << langue;
  }
  Demande sans_appareil = demande_support();
  sans_appareil.joindre_appareil = false;
  sans_appareil.email = "   ";
  auto sans = construire_message(sans_appareil, 0);
  EXPECT_EQ(sans->version, std::nullopt);
  EXPECT_EQ(sans->systeme, std::nullopt);
  EXPECT_EQ(sans->email, std::nullopt);
}

TEST(EcritureSupport, TheRequestIsReadAsARecordObjectOrArray) {
  const auto lire = [](const std::string& t) { return lire_record<Demande>(Json::parse(t)); };
  auto objet = lire(R"({"motif":{"contenu":null},"objet":"o","message":"m","joindre_appareil":false,"autre":1})");
  ASSERT_TRUE(objet);
  EXPECT_EQ(objet->motif, MotifSupport::contenu);
  EXPECT_EQ(objet->email, std::nullopt);
  EXPECT_TRUE(lire(R"(["bug","o","m",null,true])"));
  EXPECT_TRUE(lire(R"(["bug","o","m",null,true,"fr"])"));
  EXPECT_FALSE(lire(R"(["bug","o","m",null,true,"fr",1])"));
  EXPECT_FALSE(lire(R"(["bug","o","m",null])"));
  EXPECT_FALSE(lire(R"({"motif":"bug","objet":"o","message":"m"})"));
  EXPECT_FALSE(lire(R"({"motif":"bug","objet":"o","message":"m","joindre_appareil":"oui"})"));
}

class EnvoiSupport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(autorite.prete());
    ::setenv(plateforme::kVariableAutorites, autorite.autorite().c_str(), 1);
    fs::create_directories(donnees);
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 3 + 2);
    moteur::enregistrer_dossier_protege(donnees, &cle);
    service.prevoir("/api/support", {{.statut = 200}});
  }
  void TearDown() override {
    moteur::enregistrer_dossier_protege(donnees, nullptr);
    ::unsetenv(plateforme::kVariableAutorites);
  }
  std::unique_ptr<EtatSupport> etat(const std::string& hote) {
    return std::make_unique<EtatSupport>(chemin, plateforme::lire_hote_service(hote, "Kavelo/0.1.63"));
  }
  Resultat<BilanSupport> envoyer(EtatSupport& e, const Demande& d = demande_support()) {
    return envoyer_support_demande(e, d, 1767225600, [&] { return plateforme::serveur_joignable(e.service); });
  }

  kavelo::test::DossierTemporaire dossier;
  kavelo::test::AutoriteEssai autorite{dossier / "autorite"};
  kavelo::test::ServiceEnregistreur service{autorite};
  fs::path donnees = dossier / "donnees";
  fs::path chemin = donnees / "support-attente.json";
  Cle32 cle;
};

TEST_F(EnvoiSupport, ADirectSendGoesOutAtOnceThenOffersWhatWaited) {
  auto absent = etat("127.0.0.1:1");
  auto garde = envoyer(*absent);
  ASSERT_TRUE(garde) << garde.error().texte();
  EXPECT_FALSE(garde->envoye);
  ASSERT_EQ(garde->attente.size(), 1u);
  EXPECT_EQ(garde->attente[0].objet, "Carte vide");

  auto present = etat(service.hote());
  Demande sans_appareil = demande_support("Un autre message, sans l'appareil.");
  sans_appareil.joindre_appareil = false;
  auto envoye = envoyer(*present, sans_appareil);
  ASSERT_TRUE(envoye) << envoye.error().texte();
  EXPECT_TRUE(envoye->envoye);
  EXPECT_EQ(envoye->partis, 1u);  // the one kept earlier left after it
  EXPECT_TRUE(envoye->attente.empty());
  EXPECT_FALSE(fs::exists(chemin));
  const auto recues = service.recues("/api/support");
  ASSERT_EQ(recues.size(), 2u);
  const Json direct = Json::parse(recues[0].corps);
  EXPECT_EQ(direct["message"], "Un autre message, sans l'appareil.");
  EXPECT_TRUE(direct["version"].is_null());
  EXPECT_TRUE(direct["systeme"].is_null());
  EXPECT_EQ(Json::parse(recues[1].corps)["id"], garde->attente[0].id);
}

TEST_F(EnvoiSupport, ARefusalKeepsNothingAndAWaitKeepsTheMessageLast) {
  service.prevoir("/api/support", {{.statut = 400, .corps = R"({"erreur":"Adresse refusée"})"}});
  auto e = etat(service.hote());
  auto refuse = envoyer(*e);
  ASSERT_FALSE(refuse);
  EXPECT_EQ(refuse.error().texte(), "Message non transmis : Adresse refusée.");
  EXPECT_FALSE(fs::exists(chemin));

  service.prevoir("/api/support", {{.statut = 503, .corps = R"({"erreur":"occupé"})"}});
  testing::internal::CaptureStderr();
  auto reporte = envoyer(*e);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Message au support gardé pour plus tard : occupé\n");
  ASSERT_TRUE(reporte);
  EXPECT_FALSE(reporte->envoye);
  EXPECT_EQ(reporte->partis, 0u);
  ASSERT_EQ(reporte->attente.size(), 1u);
}

TEST_F(EnvoiSupport, FiftyWaitingRefuseAnotherOnlyWhileItCannotGoOut) {
  std::vector<Message> cinquante;
  for (int i = 0; i < 50; ++i) {
    auto m = construire_message(demande_support(), 1767225600);
    ASSERT_TRUE(m);
    cinquante.push_back(*m);
  }
  ASSERT_TRUE(ecrire_file_support(chemin, cinquante));
  const auto avant = kavelo::test::lire_octets(chemin);
  auto absent = etat("127.0.0.1:1");
  auto plein = envoyer(*absent);
  ASSERT_FALSE(plein);
  EXPECT_EQ(plein.error().texte(),
            "50 messages attendent déjà la connexion : envoyez-les avant d'en écrire d'autres.");
  EXPECT_EQ(kavelo::test::lire_octets(chemin), avant);

  auto present = etat(service.hote());
  auto envoye = envoyer(*present);
  ASSERT_TRUE(envoye) << envoye.error().texte();
  EXPECT_TRUE(envoye->envoye);
  EXPECT_EQ(envoye->partis, 50u);
}

TEST_F(EnvoiSupport, LockedPersonalDataStillLetAMessageGoButNotWait) {
  moteur::enregistrer_dossier_protege(donnees, nullptr);
  auto present = etat(service.hote());
  auto envoye = envoyer(*present);
  ASSERT_TRUE(envoye);
  EXPECT_TRUE(envoye->envoye);
  EXPECT_EQ(envoye->partis, 0u);
  EXPECT_TRUE(envoye->attente.empty());
  auto absent = etat("127.0.0.1:1");
  ASSERT_TRUE(ecrire_file_support(chemin, {}));
  kavelo::test::ecrire(chemin, "chiffré");
  auto garde = envoyer(*absent);
  ASSERT_FALSE(garde);
  EXPECT_EQ(garde.error().texte(), "Données personnelles verrouillées : déverrouillez Kavelo.");
}

}  // namespace
}  // namespace kavelo::app
