// Provisioning on real files: the file's strict, bounded reading, the refusal
// of a file another account could have written, the steps applied to the
// real settings state, and the result file after each step.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "dotation/dotation.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using kavelo::test::DossierTemporaire;

std::string illisible(const std::string& texte) {
  auto d = lire_texte_dotation(texte);
  return d ? std::string("lue") : d.error().texte();
}

TEST(Dotation, TheFileIsReadStrictlyWithinItsBoundsAndBlankMembersCountAsAbsent) {
  auto d = lire_texte_dotation(
      R"({"titulaire":"  Atelier Nord ","canal":" https://x/#c ","indicatif":"  F4ABC  ","serveur_packs":"  ",)"
      R"("packs":[" base-fr ","  ","eau"],"mode_dedie":true,"inconnu":{"a":1}})");
  ASSERT_TRUE(d) << d.error().texte();
  EXPECT_EQ(*d, (Dotation{"  Atelier Nord ", " https://x/#c ", "F4ABC", "", {"base-fr", "eau"}, true}));
  EXPECT_EQ(*lire_texte_dotation(R"({"titulaire":"   ","canal":"\t"})"), Dotation{});

  struct Cas {
    std::string texte;
    std::string erreur;
  };
  const std::string pack65(65, 'p');
  std::string cent_un = "[";
  for (int i = 0; i < 101; ++i) cent_un += std::string(i ? "," : "") + "\"p\"";
  cent_un += "]";
  const Cas cas[] = {
      {"pas du JSON", "dotation illisible: "},
      {R"({"indicatif":"A","indicatif":"B"})", "dotation illisible: duplicate field `indicatif`"},
      {"[]", "dotation illisible: invalid type: sequence, expected struct Dotation"},
      {R"({"mode_dedie":"oui"})", "dotation illisible: invalid type"},
      {R"({"packs":"base"})", "dotation illisible: "},
      {R"({"packs":[1]})", "dotation illisible: "},
      {R"({"titulaire":null})", "dotation illisible: invalid type"},
      {R"({"packs":[[[["x"]]]]})", "dotation illisible: "},
      {R"({"titulaire":")" + std::string(201, 'e') + "\"}", "dotation illisible: titulaire : trop long (200 au plus)"},
      {R"({"canal":")" + std::string(2001, 'c') + "\"}", "dotation illisible: canal : trop long (2000 au plus)"},
      {R"({"serveur_packs":")" + std::string(2049, 's') + "\"}",
       "dotation illisible: serveur_packs : trop long (2048 au plus)"},
      {R"({"indicatif":")" + std::string(65, 'F') + "\"}", "dotation illisible: indicatif : trop long (64 au plus)"},
      {R"({"packs":[")" + pack65 + "\"]}", "dotation illisible: packs : trop long (64 au plus)"},
      {R"({"packs":)" + cent_un + "}", "dotation illisible: packs : 100 au plus"},
  };
  for (const Cas& c : cas) EXPECT_TRUE(illisible(c.texte).starts_with(c.erreur)) << c.texte << " → " << illisible(c.texte);
  // Characters are counted, not bytes.
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "é";
  EXPECT_EQ(illisible(R"({"titulaire":")" + accents + "\"}"), "lue");
}

TEST(Dotation, OnlyARegularFileOfTheProgramsUserWithinSixtyFourKibibytesIsRead) {
  DossierTemporaire dossier;
  const fs::path f = dossier / "dotation.json";
  EXPECT_EQ(presence_dotation(f), PresenceDotation::absente);
  kavelo::test::ecrire(f, "{}");
  ::chmod(f.c_str(), 0600);
  EXPECT_EQ(presence_dotation(f), PresenceDotation::fichier);
  EXPECT_EQ(*lire_octets_dotation(f), "{}");

  const std::string proprietaire =
      "lecture de la dotation: dotation.json doit appartenir à l'utilisateur de Kavelo et n'être modifiable que par lui";
  ::chmod(f.c_str(), 0622);
  EXPECT_EQ(lire_octets_dotation(f).error().texte(), proprietaire);
  ::chmod(f.c_str(), 0660);
  EXPECT_EQ(lire_octets_dotation(f).error().texte(), proprietaire);
  ::chmod(f.c_str(), 0644);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0);
    EXPECT_EQ(lire_octets_dotation(f).error().texte(), proprietaire);
    ASSERT_EQ(::chown(f.c_str(), 0, 0), 0);
  }
  kavelo::test::remplir(f, kDotationMax, ' ');
  EXPECT_TRUE(lire_octets_dotation(f));
  kavelo::test::remplir(f, kDotationMax + 1, ' ');
  EXPECT_EQ(lire_octets_dotation(f).error().texte(), "lecture de la dotation: dotation.json dépasse 64 Kio");

  // A link is never followed, even to a good file.
  const fs::path vrai = dossier / "vrai.json";
  kavelo::test::ecrire(vrai, "{}");
  fs::remove(f);
  fs::create_symlink(vrai, f);
  EXPECT_EQ(presence_dotation(f), PresenceDotation::autre);
  EXPECT_FALSE(lire_octets_dotation(f));
  fs::remove(f);
  fs::create_directory(f);
  EXPECT_EQ(presence_dotation(f), PresenceDotation::autre);
}

// A data folder with its settings state, the personal part available or locked.
struct Terminal {
  DossierTemporaire dossier;
  Cle32 cle{};
  std::shared_ptr<EtatParametres> parametres = creer_etat_parametres(dossier.chemin());
  explicit Terminal(bool ouvert) {
    if (!ouvert) return;
    moteur::enregistrer_dossier_protege(dossier.chemin(), &cle);
    parametres->sous_verrou([](EtatParametres::Contenu& c) { c.personnels_disponibles = true; });
  }
  ~Terminal() { moteur::enregistrer_dossier_protege(dossier.chemin(), nullptr); }
  Json resultat() { return Json::parse(kavelo::test::lire(dossier / "dotation-resultat.json")); }
};

// Steps of the test's own: the channel refused, no pack installed, each
// pack unknown.
EtapesDotation etapes_dotation_essai() {
  return EtapesDotation{
      .canal_prive = [](const std::string&) -> Resultat<std::string> { return echec(Erreur("lien refusé")); },
      .pack_installe = [](const std::string&) { return false; },
      .installer_pack = [](const std::string& pack, const std::string&) -> std::optional<std::string> {
        return "échec : pack inconnu : " + pack;
      },
  };
}

TEST(Dotation, TheStepsApplyInOrderAndTheResultIsRewrittenAfterEach) {
  Terminal t(true);
  kavelo::test::ecrire(t.dossier / "dotation.json",
                       R"({"titulaire":"Atelier Nord","canal":" lien ","indicatif":"  F4ABC  ","mode_dedie":true,)"
                       R"("packs":["deja","base-fr","eau"],"serveur_packs":" https://packs.example "})");
  ::chmod((t.dossier / "dotation.json").c_str(), 0600);
  std::vector<Json> vus;
  std::string lien;
  EtapesDotation etapes = etapes_dotation_essai();
  etapes.canal_prive = [&](const std::string& l) -> Resultat<std::string> {
    lien = l;
    return std::string("Nord (6668-7AAD)");
  };
  etapes.pack_installe = [](const std::string& pack) { return pack == "deja"; };
  etapes.installer_pack = [&](const std::string& pack, const std::string& serveur) -> std::optional<std::string> {
    vus.push_back(t.resultat());
    return pack == "eau" ? "installé : 3 fichier(s), 120 octets" : "échec : servi par " + serveur;
  };
  lire_dotation(*t.parametres, t.dossier.chemin(), etapes);
  EXPECT_FALSE(fs::exists(t.dossier / "dotation.json"));
  EXPECT_EQ(lien, " lien ");
  EXPECT_EQ(copier_parametres(*t.parametres).messagerie.indicatif, "F4ABC");
  // An installed pack is not downloaded again.
  ASSERT_EQ(vus.size(), 2u);
  // While a pack downloads, its entry says so and the work is not finished.
  EXPECT_EQ(vus[0]["telechargements"],
            Json::parse(R"([{"pack":"deja","etat":"déjà installé"},{"pack":"base-fr","etat":"en cours"}])"));
  EXPECT_EQ(vus[0]["termine"], false);
  EXPECT_EQ(vus[1]["telechargements"][1]["etat"], "échec : servi par https://packs.example");
  EXPECT_EQ(kavelo::test::lire(t.dossier / "dotation-resultat.json"), R"x({
  "titulaire": "Atelier Nord",
  "canal": "Nord (6668-7AAD)",
  "indicatif": "F4ABC",
  "mode_dedie": "non activé : Le mode dédié n'existe que sur les terminaux Android.",
  "telechargements": [
    {
      "pack": "deja",
      "etat": "déjà installé"
    },
    {
      "pack": "base-fr",
      "etat": "échec : servi par https://packs.example"
    },
    {
      "pack": "eau",
      "etat": "installé : 3 fichier(s), 120 octets"
    }
  ],
  "erreurs": [],
  "termine": true
})x");
  EXPECT_FALSE(fs::exists(t.dossier / "dotation-resultat.json.provisoire"));
}

TEST(Dotation, AStopDuringAPackLeavesItsEntryUnderWayAndTheWorkUnfinished) {
  Terminal t(true);
  kavelo::test::ecrire(t.dossier / "dotation.json", R"({"canal":"lien","packs":["base-fr","eau"]})");
  ::chmod((t.dossier / "dotation.json").c_str(), 0600);
  std::vector<std::string> demandes;
  EtapesDotation etapes = etapes_dotation_essai();
  etapes.installer_pack = [&](const std::string& pack, const std::string&) -> std::optional<std::string> {
    demandes.push_back(pack);
    return std::nullopt;
  };
  lire_dotation(*t.parametres, t.dossier.chemin(), etapes);
  EXPECT_EQ(demandes, std::vector<std::string>{"base-fr"});
  const Json r = t.resultat();
  EXPECT_EQ(r["telechargements"], Json::parse(R"([{"pack":"base-fr","etat":"en cours"}])"));
  EXPECT_EQ(r["erreurs"], Json::parse(R"(["canal privé : lien refusé"])"));
  EXPECT_EQ(r["canal"], nullptr);
  EXPECT_EQ(r["termine"], false);
}

TEST(Dotation, AFailedStepIsNamedAndTheNextStepsStillRun) {
  struct Cas {
    const char* nom;
    bool ouvert;
    std::string texte;
    std::string indicatif;
    std::vector<std::string> erreurs;
    Json telechargements;
  };
  const Cas cas[] = {
      {"empty object", true, "{}", "", {}, Json::array()},
      {"locked settings", false, R"({"indicatif":"F4ABC","packs":["base"]})", "",
       {"indicatif : " + message_erreur_commande(Erreur(refus_personnels_verrouilles()), false)},
       Json::parse(R"([{"pack":"base","etat":"échec : pack inconnu : base"}])")},
      {"blank callsign", true, R"({"indicatif":"   ","titulaire":" "})", "", {}, Json::array()},
      {"unreadable", true, "{", "", {}, Json::array()},
  };
  for (const Cas& c : cas) {
    Terminal t(c.ouvert);
    const Parametres avant = copier_parametres(*t.parametres);
    kavelo::test::ecrire(t.dossier / "dotation.json", c.texte);
    ::chmod((t.dossier / "dotation.json").c_str(), 0600);
    lire_dotation(*t.parametres, t.dossier.chemin(), etapes_dotation_essai());
    EXPECT_FALSE(fs::exists(t.dossier / "dotation.json")) << c.nom;
    const Json r = t.resultat();
    EXPECT_EQ(r["termine"], true) << c.nom;
    EXPECT_EQ(r["titulaire"], "") << c.nom;
    EXPECT_EQ(r["canal"], nullptr) << c.nom;
    EXPECT_EQ(r["mode_dedie"], nullptr) << c.nom;
    EXPECT_EQ(r["indicatif"], c.indicatif) << c.nom;
    EXPECT_EQ(r["telechargements"], c.telechargements) << c.nom;
    if (std::string(c.nom) == "unreadable") {
      ASSERT_EQ(r["erreurs"].size(), 1u);
      EXPECT_TRUE(r["erreurs"][0].get<std::string>().starts_with("dotation illisible: ")) << r.dump();
    } else {
      EXPECT_EQ(r["erreurs"], Json(c.erreurs)) << c.nom;
    }
    EXPECT_EQ(copier_parametres(*t.parametres), avant) << c.nom;
  }
}

}  // namespace
}  // namespace kavelo::app
