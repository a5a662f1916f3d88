// The linked devices' view and the acceptance of an invitation, on the
// program as its set-up builds it. No household here has sync switched
// on: nothing is sent on the machine's own network.
#include "liaison/commandes_liaison.hpp"

#include <gtest/gtest.h>

#include "application_essai.hpp"
#include "base/etat_foyer.hpp"
#include "liaison/appairage_liaison.hpp"
#include "liaison/etat_liaison.hpp"
#include "langue.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Application;

std::int64_t membres_du_foyer() {
  return etat<moteur::EtatFoyer>().lire([](moteur::Base& b) {
    return b.entier("SELECT count(*) FROM membres").value().value_or(-1);
  });
}

Cle32 cle(std::uint8_t graine) {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine + i);
  return c;
}

void inscrire(EtatLiaison& etat, std::optional<EnregistreFoyer> registre) {
  ASSERT_TRUE(ecrire_registre(etat, [&](std::optional<EnregistreFoyer>& r) {
    r = registre;
    return true;
  }));
}

class CommandesLiaison : public ::testing::Test {
 protected:
  void SetUp() override { app.preparer(); }
  EtatLiaison& liaison() { return etat<EtatLiaison>(); }
  Application app;
};

TEST_F(CommandesLiaison, JoignableMoinsDeSeizeSecondesEtOrdreDeLaListe) {
  EnregistreFoyer r;
  r.cle = encoder_cle_foyer(cle(1));
  r.actif = false;
  r.appareils = {{1, "Quinze", 100, std::nullopt}, {2, "Seize", 300, 250},  {3, "Futur", 200, std::nullopt},
                 {4, "Jamais", 200, std::nullopt}, {5, "Aussi", 200, std::nullopt}};
  inscrire(liaison(), r);
  const Instant maintenant = std::chrono::steady_clock::now();
  liaison().maintenant = [maintenant] { return maintenant; };
  {
    std::lock_guard v(liaison().verrou_entendus);
    liaison().entendus = {{1, maintenant - 15s - 999ms}, {2, maintenant - 16s}, {3, maintenant + 5s}};
  }
  const Json vue = Json::parse(app.texte("appareils_lies", Json::object()));
  std::vector<std::pair<std::string, bool>> lus;
  for (const Json& a : vue["foyer"]["appareils"]) lus.emplace_back(a["nom"], a["joignable"]);
  // Reachable first, then by last seen, most recent first; equals keep the registry's order.
  EXPECT_EQ(lus, (std::vector<std::pair<std::string, bool>>{
                     {"Futur", true}, {"Quinze", true}, {"Seize", false}, {"Jamais", false}, {"Aussi", false}}));
  EXPECT_EQ(vue["foyer"]["appareils"][2].dump(), R"({"nom":"Seize","vu":300,"synchro":250,"joignable":false})");
  EXPECT_EQ(vue["foyer"]["appareils"][3]["synchro"], nullptr);
}

// What a failure left reads in the language the page speaks when it reads
// it, as does the name of a device nobody named.
TEST_F(CommandesLiaison, LesEchecsGardesSeLisentDansLaLangueDuMoment) {
  EnregistreFoyer r;
  r.cle = encoder_cle_foyer(cle(2));
  r.actif = false;
  inscrire(liaison(), r);
  noter_erreur_synchro(liaison(), Erreur(Refus{"10.0.0.2:48871 n'a pas répondu dans les 5 s.",
                                               "10.0.0.2:48871 did not answer within 5 s."})
                                      .contexte(Refus{"synchronisation avec Grange", "sync with Grange"}));
  {
    std::lock_guard v(liaison().verrou_invitation);
    Invitation& i = liaison().invitation.emplace();
    i.etat = EtatInvitation::Erreur;
    i.erreur = Refus{"envoi refusé", "sending refused"};
  }
  const auto lire = [&](const char* langue) {
    choisir_langue(langue);
    const Json vue = Json::parse(app.texte("appareils_lies", Json::object()));
    choisir_langue("fr");
    return std::vector<std::string>{vue["foyer"]["erreur"], vue["invitation"]["message"], vue["nom"]};
  };
  EXPECT_EQ(lire("fr"), (std::vector<std::string>{
                            "synchronisation avec Grange: 10.0.0.2:48871 n'a pas répondu dans les 5 s.",
                            "envoi refusé", "Ordinateur"}));
  EXPECT_EQ(lire("en"), (std::vector<std::string>{"sync with Grange: 10.0.0.2:48871 did not answer within 5 s.",
                                                  "sending refused", "Computer"}));
  arreter_invitation(liaison());
}

TEST_F(CommandesLiaison, UnEffacementQuiEchoueRendLAncienRegistre) {
  ASSERT_TRUE(etat<moteur::EtatFoyer>().ecrire([](moteur::Base& b) -> Resultat<void> {
    KAVELO_ESSAYER(b.executer("INSERT INTO membres(prenom, categorie) VALUES ('Alice', 'adulte')"));
    return b.executer("CREATE TRIGGER refus BEFORE DELETE ON membres BEGIN SELECT RAISE(ABORT, 'refusé'); END");
  }));
  const auto attendre_lien = [&](std::uint8_t graine) {
    moteur::reseau_local::Charge c;
    c.role = moteur::reseau_local::RoleLiaison::Foyer;
    c.foyer = cle(graine);
    c.de = "Salon";
    std::lock_guard v(liaison().verrou_lien);
    liaison().lien_en_attente = c;
  };
  const fs::path fichier = app.donnees / "radio" / "foyer.json";

  // No household before: after the failed wipe, still none, and no file.
  attendre_lien(7);
  const std::string sans = app.texte("accepter_liaison", Json{{"garderDonnees", false}});
  EXPECT_TRUE(sans.starts_with("REJET: ")) << sans;
  EXPECT_NE(sans.find("refusé"), std::string::npos) << sans;
  EXPECT_FALSE(fs::exists(fichier));
  EXPECT_TRUE(Json::parse(app.texte("appareils_lies", Json::object()))["foyer"].is_null());
  EXPECT_EQ(membres_du_foyer(), 1);
  // The invitation was taken all the same.
  EXPECT_EQ(app.texte("accepter_liaison", Json{{"garderDonnees", false}}), "REJET: Aucune invitation en attente.");

  // Another household before: it comes back as it was.
  EnregistreFoyer ancien;
  ancien.cle = encoder_cle_foyer(cle(3));
  ancien.actif = false;
  ancien.nom = "Cuisine";
  ancien.appareils = {{9, "Grenier", 42, 43}};
  inscrire(liaison(), ancien);
  attendre_lien(8);
  EXPECT_TRUE(app.texte("accepter_liaison", Json{{"garderDonnees", false}}).starts_with("REJET: "));
  {
    std::lock_guard v(liaison().verrou_registre);
    ASSERT_TRUE(liaison().registre);
    EXPECT_EQ(*liaison().registre, ancien);
  }
  EXPECT_EQ(lire_appareils_enregistres(fichier), ancien);
  EXPECT_EQ(membres_du_foyer(), 1);
}

}  // namespace
}  // namespace kavelo::app
