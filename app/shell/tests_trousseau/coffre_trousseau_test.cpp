#include <gtest/gtest.h>
#include <stdlib.h>

#include "coffre/codes.hpp"
#include "coffre/codes_verrou.hpp"
#include "coffre/coffre.hpp"
#include "coffre/verrou.hpp"
#include "dossier_temporaire.hpp"
#include "effacement/effacement.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "noyau/lib.hpp"
#include "processus.hpp"
#include "trousseau.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

class CoffreTrousseau : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only ever against the throw-away keyring of avec_trousseau.sh.
    ASSERT_NE(::getenv("KAVELO_TROUSSEAU_PRIVE"), nullptr) << "run through ctest";
  }
  DossierTemporaire d;
};

std::string identifiant(const fs::path& dossier) {
  return moteur::lire_enregistre(dossier)->value().identifiant;
}

TEST_F(CoffreTrousseau, AFreshVaultKeepsItsKeyInTheCredentialStoreAndNowhereOnDisk) {
  Coffre coffre(d.chemin());
  ouvrir_coffre_au_demarrage(coffre, false);
  ASSERT_TRUE(coffre.ouvert()) << coffre.probleme().value_or("");
  EXPECT_EQ(coffre.protection(), static_cast<std::uint8_t>(NiveauProtection::Trousseau));
  EXPECT_EQ(coffre.avertissement(), std::nullopt);
  EXPECT_FALSE(fs::exists(d / "coffre.cle"));
  auto enregistre = moteur::lire_enregistre(d.chemin());
  EXPECT_EQ((*enregistre)->scelle.protection, NiveauProtection::Trousseau);

  auto entree =
      plateforme::EntreeTrousseau::creer("Kavelo", "coffre-" + (*enregistre)->identifiant);
  auto secret = entree->lire();
  ASSERT_TRUE(secret);
  EXPECT_TRUE(std::equal(secret->begin(), secret->end(), coffre.copie_cle()->data()));

  Coffre suivant(d.chemin());
  ouvrir_coffre_au_demarrage(suivant, false);
  ASSERT_TRUE(suivant.ouvert());
  EXPECT_TRUE(*suivant.copie_cle() == *coffre.copie_cle());

  // The entry gone (another computer, or removed by hand): locked, and said why.
  ASSERT_TRUE(supprimer_entree_trousseau((*enregistre)->identifiant));
  Coffre sans_entree(d.chemin());
  ouvrir_coffre_au_demarrage(sans_entree, false);
  EXPECT_FALSE(sans_entree.ouvert());
  EXPECT_EQ(
      sans_entree.probleme(),
      "Clé absente du trousseau de ce système : ces données ont été chiffrées sur un autre "
      "ordinateur, ou la clé a été supprimée. Sur l'ordinateur d'origine, un code de verrouillage "
      "permet de les ouvrir ailleurs.");
  // Deleting an entry that never existed is no failure.
  EXPECT_TRUE(supprimer_entree_trousseau("ffffffffffffffff"));
}

TEST_F(CoffreTrousseau, TheFirstUnlockMovesTheKeyFromTheStoreUnderTheCode) {
  Coffre depart(d.chemin());
  ouvrir_coffre_au_demarrage(depart, false);
  ASSERT_TRUE(depart.ouvert());
  const Cle32 cle = *depart.copie_cle();
  const std::string id = identifiant(d.chemin());

  ASSERT_TRUE(ecrire_verrou(
      d / "verrou.json",
      EnregistrementVerrou{moteur::hacher_code("grand-large").value(), std::nullopt, 0, 0, 0}));
  auto verrou = Verrou::charger(d.chemin());
  Coffre coffre(d.chemin());  // as after a start that could not read the store
  int reouvertures = 0;
  SuitesDeverrouillage suites;
  suites.rouvrir_donnees = [&] { ++reouvertures; };
  auto r = traiter_deverrouillage("grand-large", *verrou, coffre, suites);
  ASSERT_TRUE(r) << r.error().texte();
  ASSERT_TRUE(coffre.ouvert());
  EXPECT_TRUE(*coffre.copie_cle() == cle);
  EXPECT_EQ(reouvertures, 1);
  EXPECT_EQ(moteur::lire_enregistre(d.chemin())->value().scelle.protection, NiveauProtection::Code);
  auto entree = plateforme::EntreeTrousseau::creer("Kavelo", "coffre-" + id);
  EXPECT_EQ(entree->lire().error().genre, plateforme::ErreurTrousseau::Genre::Absente);
}

// What `secret-tool` finds of a vault's entry: the key's 32 bytes, or nothing.
bool entree_presente(const std::string& identifiant) {
  const auto r = kavelo::test::executer_programme(
      {"secret-tool", "lookup", "service", "Kavelo", "utilisateur", "coffre-" + identifiant});
  return r.statut == 0;
}

TEST_F(CoffreTrousseau, TheFirstLockCodeRemovesTheEntryTheStoreHeld) {
  Coffre coffre(d.chemin());
  ouvrir_coffre_au_demarrage(coffre, false);
  ASSERT_EQ(coffre.protection(), static_cast<std::uint8_t>(NiveauProtection::Trousseau));
  const std::string id = identifiant(d.chemin());
  ASSERT_TRUE(entree_presente(id));
  auto verrou = Verrou::charger(d.chemin());
  ASSERT_TRUE(changer_code_verrou(std::nullopt, "grand-large-29", *verrou, coffre, {}));
  EXPECT_FALSE(entree_presente(id));
  const auto e = moteur::lire_enregistre(d.chemin())->value();
  EXPECT_EQ(e.scelle.protection, NiveauProtection::Code);
  EXPECT_FALSE(e.precedent);
  EXPECT_FALSE(fs::exists(d / "coffre.cle"));
}

TEST_F(CoffreTrousseau, TheWipeDeletesTheEntryOfTheOldVault) {
  plateforme::Coquille coquille{generer_contexte_shell({}, "")};
  installer_registre_etats(&coquille.etats());
  fs::create_directories(d / "donnees");
  ASSERT_TRUE(preparer_demarrage(coquille, Chemins{d.chemin(), d / "donnees"}));
  const std::string id = identifiant(d / "donnees");
  ASSERT_TRUE(entree_presente(id));
  const auto bilan = [&] {
    const auto tenue = etat<Coffre>().reserver_operations();
    return executer_effacement(tenue);
  }();
  EXPECT_TRUE(bilan.avertissements().empty());
  EXPECT_FALSE(entree_presente(id));
  // The new vault keeps its key in the store too, under its new name.
  const std::string nouveau = identifiant(d / "donnees");
  EXPECT_NE(nouveau, id);
  EXPECT_TRUE(entree_presente(nouveau));
  arreter_services(coquille);
  installer_registre_etats(nullptr);
}

}  // namespace
}  // namespace kavelo::app
