#pragma once
// Two installations side by side for the backup tests: each a data root with
// its data directory registered under its own vault key, and a household
// database in it.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "base/etat_foyer.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "foyer_essai.hpp"
#include "sauvegarde/ecrivain.hpp"
#include "sauvegarde/lecteur.hpp"
#include "sauvegarde/restauration.hpp"

namespace kavelo::moteur::test_sauvegarde {

namespace fs = std::filesystem;
using test_foyer::cle_essai;

inline Octets octets_de(std::string_view texte) { return Octets(texte.begin(), texte.end()); }

struct Installation {
  test::DossierTemporaire dossier;
  fs::path racine = dossier.chemin();
  fs::path donnees = racine / "donnees";
  Cle32 cle;
  std::optional<EtatFoyer> foyer;

  explicit Installation(std::uint8_t graine) : cle(cle_essai(graine)) {
    fs::create_directories(donnees / "foyer");
    enregistrer_dossier_protege(donnees, &cle);
    auto base = ouvrir_base_chiffree(donnees / "foyer" / "foyer.sqlite", cle);
    EXPECT_TRUE(base) << base.error().texte();
    auto prete = preparer_base_foyer(std::move(*base));
    EXPECT_TRUE(prete) << prete.error().texte();
    foyer.emplace(std::move(*prete));
  }
  ~Installation() { enregistrer_dossier_protege(donnees, nullptr); }

  void sql(std::string_view texte) {
    auto r = foyer->ecrire([&](Base& b) { return b.executer(texte); });
    ASSERT_TRUE(r) << r.error().texte();
  }

  void ecrire_protege(std::string_view relatif, std::string_view contenu) {
    auto r = ecrire_fichier_atomique(donnees / relatif, octets_de(contenu), &cle);
    ASSERT_TRUE(r) << r.error().texte();
  }

  std::optional<std::string> lire_protege(std::string_view relatif) {
    auto lu = lire_fichier_protege(donnees / relatif, &cle);
    EXPECT_TRUE(lu) << lu.error().texte();
    if (!lu || !*lu) return std::nullopt;
    return std::string((*lu)->begin(), (*lu)->end());
  }

  // Backups are written with the cheapest accepted cost in these tests.
  Resultat<SauvegardeEcrite> sauvegarder(std::string phrase, bool documents) {
    DemandeSauvegarde d{racine, donnees, TexteSecret(std::move(phrase)), documents, 8, 1};
    return ecrire_sauvegarde(*foyer, d);
  }

  // The whole restore, as the command runs it around the household state.
  Resultat<SauvegardeLue> restaurer(const fs::path& fichier, std::string_view phrase) {
    auto lue = lire_sauvegarde(donnees, cle, fichier, phrase);
    if (!lue) return lue;
    JournalRestauration journal = preparer_journal(donnees, *lue);
    foyer.reset();
    Resultat<void> r = ecrire_journal(donnees, journal);
    if (r) r = mettre_en_place(donnees, journal);
    if (r) {
      auto base = ouvrir_base_chiffree(donnees / "foyer" / "foyer.sqlite", cle);
      if (!base) r = echec(std::move(base.error()));
      else foyer.emplace(std::move(*base));
    }
    if (r) r = valider_restauration(donnees, journal);
    if (r) {
      terminer_restauration(donnees, journal);
      return lue;
    }
    foyer.reset();
    annuler_restauration(donnees, journal);
    auto base = ouvrir_base_chiffree(donnees / "foyer" / "foyer.sqlite", cle);
    if (base) foyer.emplace(std::move(*base));
    return echec(std::move(r.error()));
  }
};

// Every row of every table, sorted, per table.
inline std::map<std::string, std::vector<std::string>> lignes(Base& base) {
  std::map<std::string, std::vector<std::string>> tout;
  auto tables = base.preparer(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
  EXPECT_TRUE(tables);
  std::vector<std::string> noms;
  while (*tables->pas()) noms.push_back(tables->texte(0));
  for (const std::string& nom : noms) {
    auto requete = base.preparer("SELECT * FROM \"" + nom + "\"");
    EXPECT_TRUE(requete) << nom;
    std::vector<std::string>& rangs = tout[nom];
    while (*requete->pas()) {
      std::string ligne;
      for (int c = 0; c < requete->nombre_colonnes(); ++c)
        ligne += std::to_string(requete->valeur(c).index()) + ":" + requete->texte(c) + "|";
      rangs.push_back(std::move(ligne));
    }
    std::sort(rangs.begin(), rangs.end());
  }
  return tout;
}

// Every file under a folder with the SHA-256 of its bytes.
inline std::map<std::string, std::string> arbre(const fs::path& dossier) {
  std::map<std::string, std::string> fichiers;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (it->is_regular_file())
      fichiers[it->path().lexically_relative(dossier).string()] = test_foyer::empreinte_fichier(it->path());
  }
  return fichiers;
}

// Files whose names say a restore left them: staging, set aside, journal, spool.
inline std::vector<std::string> restes_de_restauration(const fs::path& racine) {
  std::vector<std::string> restes;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(racine, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    if (nom.find(".restauration") != std::string::npos || nom == "restauration" ||
        nom == "restauration.journal" || nom.ends_with(".recue") || nom == "televersements")
      restes.push_back(it->path().lexically_relative(racine).string());
  }
  return restes;
}

}  // namespace kavelo::moteur::test_sauvegarde
