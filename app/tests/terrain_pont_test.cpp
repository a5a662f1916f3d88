// The field terminals' and the system's plug-ins through a real tembra_pont:
// every command's arguments read first, the Android-only and desktop
// answers, the number, address and export checks, a secure page handed to
// the real xdg-open (whose browser is a recording script of the test), and
// an exported file shown by a file-manager stand-in on a private bus; the
// capture masking as the setting and the lock code decide it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "coffre/codes_verrou.hpp"
#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"
#include "processus.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;

constexpr const char* kTouches = "Touches physiques et rétroéclairage : Android seulement.";

// The answer of a plug-in call: its status and its value.
std::pair<int, Json> greffon(PontFoyer& pont, const std::string& nom, const std::string& commande, const Json& corps) {
  const auto [statut, texte] = pont.essayer("plugin:" + nom + "%7C" + commande, json_compact(corps));
  return {statut, Json::parse(texte, nullptr, false)};
}
std::pair<int, Json> terrain(PontFoyer& pont, const std::string& commande, const Json& corps) {
  return greffon(pont, "terrain", commande, corps);
}

// xdg-open with no desktop hands the address to $BROWSER; this one writes
// each argument on a line of its own, then a line "--".
test::OptionsPont navigateur_enregistreur(const fs::path& dossier, const std::string& chemin = {}) {
  const fs::path script = dossier / "navigateur.sh";
  test::ecrire(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + (dossier / "recus.txt").string() +
                           "'; done\nprintf -- '--\\n' >> '" + (dossier / "recus.txt").string() + "'\n");
  ::chmod(script.c_str(), 0755);
  test::OptionsPont o;
  o.environnement = {{"BROWSER", script.string()}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""},
                     {"XDG_CURRENT_DESKTOP", ""}};
  if (!chemin.empty()) o.environnement.emplace_back("PATH", chemin);
  return o;
}

TEST(PontTerrain, TheTerminalCommandsReadTheirArgumentsThenSayTheyAreForAndroid) {
  test::DossierTemporaire dossier;
  PontFoyer pont(dossier / "racine", navigateur_enregistreur(dossier.chemin()));
  ASSERT_TRUE(pont.pret());
  struct Cas {
    std::string commande;
    Json corps;
    int statut;
    Json reponse;  // for a refusal, the text, or "argument" for the shell's argument error
  };
  const std::string numero20(20, '7');
  const Cas cas[] = {
      {"composer", {{"numero", ""}}, 400, "Numéro refusé."},
      {"composer", {{"numero", "06 12 34"}}, 400, "Numéro refusé."},
      {"composer", {{"numero", "06-12"}}, 400, "Numéro refusé."},
      {"composer", {{"numero", std::string(21, '7')}}, 400, "Numéro refusé."},
      {"composer", {{"numero", "٠٦١٢"}}, 400, "Numéro refusé."},
      {"composer", {{"numero", numero20}}, 400, "Composer un numéro : Android seulement."},
      {"composer", {{"numero", "+33612345678"}}, 400, "Composer un numéro : Android seulement."},
      {"composer", {{"numero", "*#06#"}}, 400, "Composer un numéro : Android seulement."},
      {"composer", Json::object(), 400, "argument"},
      {"ouvrir_lien", {{"adresse", "http://exemple.org"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"ouvrir_lien", {{"adresse", "HTTPS://exemple.org"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"ouvrir_lien", {{"adresse", " https://exemple.org"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"ouvrir_lien", {{"adresse", "https://exemple.org/a b"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"ouvrir_lien", {{"adresse", "https://exemple.org/\t"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"ouvrir_lien", {{"adresse", "https://exemple.org/\u2028"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"ouvrir_lien", {{"adresse", "https://exemple.org/\u00a0"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"ouvrir_lien", {{"adresse", "https://exemple.org/\x7f"}}, 400, "Adresse refusée : seules les pages https s'ouvrent."},
      {"taille_texte", {{"pourcent", -1}}, 400, "argument"},
      {"taille_texte", {{"pourcent", 1.5}}, 400, "argument"},
      {"taille_texte", {{"pourcent", 65536}}, 400, "argument"},
      {"taille_texte", {{"pourcent", "150"}}, 400, "argument"},
      {"taille_texte", {{"pourcent", 150}}, 400,
       "Aucune fenêtre de Kavelo n'affiche cette page : la taille du texte se règle dans le navigateur."},
      {"prendre_dictee", Json::object(), 200, {{"cible", nullptr}}},
      {"reseau_telephone", Json::object(), 200, {{"reseau", nullptr}}},
      {"ecran_allume", {{"actif", true}}, 200, nullptr},
      {"ecran_allume", {{"actif", false}}, 200, nullptr},
      {"ecran_allume", {{"actif", 1}}, 400, "argument"},
      {"configurer", {{"codes", Json::array()}, {"assistant", Json::array()}, {"radio", Json::array()}}, 400, kTouches},
      {"configurer", {{"codes", {2147483648LL}}, {"assistant", Json::array()}, {"radio", Json::array()}}, 400,
       "argument"},
      {"configurer", {{"codes", {-2147483648LL}}, {"assistant", {24}}, {"radio", {25}}}, 400, kTouches},
      {"configurer", {{"codes", Json::array()}, {"assistant", Json::array()}}, 400, "argument"},
      {"luminosite", {{"valeur", -1}}, 400, kTouches},
      {"luminosite", {{"valeur", 0.35}}, 400, kTouches},
      {"luminosite", {{"valeur", "0.5"}}, 400, "argument"},
      {"vibrer", {{"effet", "court"}}, 400, kTouches},
      {"apprendre", Json::object(), 400, kTouches},
      {"raccourcis_dictee", {{"actif", true}}, 400, "Raccourcis de dictée : Android seulement."},
      {"regler_mode_dedie", {{"action", "entrer"}}, 400, "Le mode dédié n'existe que sur les terminaux Android."},
      {"regler_mode_dedie", Json::object(), 400, "argument"},
  };
  for (const Cas& c : cas) {
    const auto [statut, reponse] = terrain(pont, c.commande, c.corps);
    EXPECT_EQ(statut, c.statut) << c.commande << " " << c.corps.dump();
    if (c.reponse == "argument") {
      ASSERT_TRUE(reponse.is_string()) << c.commande << " " << c.corps.dump();
      EXPECT_NE(reponse.get<std::string>().find(c.commande), std::string::npos) << reponse.dump();
    } else {
      EXPECT_EQ(reponse, c.reponse) << c.commande << " " << c.corps.dump();
    }
  }
  // A name of the twelve changed by one character is the shell's, not the
  // plug-in's: the permission table, which names the twelve, answers first.
  for (const char* nom : {"Composer", "composerr"}) {
    const auto [statut, reponse] = terrain(pont, nom, {{"numero", "112"}});
    EXPECT_EQ(statut, 400) << nom;
    EXPECT_EQ(reponse, "Command plugin:terrain|" + std::string(nom) + " not allowed by ACL") << nom;
  }
}

TEST(PontTerrain, ASecurePageGoesToTheBrowserAsOneArgumentExactlyAsWritten) {
  test::DossierTemporaire dossier;
  PontFoyer pont(dossier / "racine", navigateur_enregistreur(dossier.chemin()));
  ASSERT_TRUE(pont.pret());
  const fs::path recus = dossier / "recus.txt";
  std::string attendu;
  for (const std::string adresse : {"https://exemple.org/a?b=c&d='e'", "https://"}) {
    EXPECT_EQ(terrain(pont, "ouvrir_lien", {{"adresse", adresse}}), (std::pair<int, Json>{200, nullptr})) << adresse;
    attendu += adresse + "\n--\n";
    // The browser is not waited for: its record comes when it has run.
    EXPECT_TRUE(test::FluxEvenements::attendre([&] { return fs::exists(recus) && test::lire(recus) == attendu; }))
        << (fs::exists(recus) ? test::lire(recus) : "nothing");
  }

  test::DossierTemporaire autre;
  PontFoyer sans_ouvreur(autre / "racine", navigateur_enregistreur(autre.chemin(), (autre / "vide").string()));
  ASSERT_TRUE(sans_ouvreur.pret());
  const auto [statut, reponse] = terrain(sans_ouvreur, "ouvrir_lien", {{"adresse", "https://exemple.org"}});
  EXPECT_EQ(statut, 400);
  ASSERT_TRUE(reponse.is_string());
  EXPECT_TRUE(reponse.get<std::string>().starts_with("Navigateur introuvable : ")) << reponse;
  EXPECT_GT(reponse.get<std::string>().size(), std::string("Navigateur introuvable : ").size());
}

// A private session bus with a file manager that logs what it is asked.
struct GestionnaireEssai {
  std::unique_ptr<test::ProcessusEnfant> bus, gestionnaire;
  std::string adresse;
  fs::path journal;
  explicit GestionnaireEssai(const fs::path& dossier) : journal(dossier / "gestionnaire.log") {
    bus = std::make_unique<test::ProcessusEnfant>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=1"},
        std::vector<std::pair<std::string, std::string>>{});
    if (auto l = bus->ligne(std::chrono::seconds(10))) adresse = *l;
    if (adresse.empty()) return;
    const std::vector<std::pair<std::string, std::string>> env = {{"DBUS_SESSION_BUS_ADDRESS", adresse}};
    gestionnaire = std::make_unique<test::ProcessusEnfant>(
        std::vector<std::string>{"/usr/bin/python3", "-m", "dbusmock", "--session", "-l", journal.string(),
                                 "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                 "org.freedesktop.FileManager1"},
        env);
    // Ready once the method can be added.
    const auto ajouter = [&] {
      return test::executer_programme({"env", "DBUS_SESSION_BUS_ADDRESS=" + adresse, "gdbus", "call", "--session",
                                       "--dest", "org.freedesktop.FileManager1", "--object-path",
                                       "/org/freedesktop/FileManager1", "--method",
                                       "org.freedesktop.DBus.Mock.AddMethod", "org.freedesktop.FileManager1",
                                       "ShowItems", "ass", "", ""})
                 .statut == 0;
    };
    if (!test::FluxEvenements::attendre(ajouter, std::chrono::seconds(20))) adresse.clear();
  }
  std::string recu() const { return fs::exists(journal) ? test::lire(journal) : std::string(); }
};

TEST(PontExportsSysteme, TheDesktopAnswersAndTheExportGuardThenTheFileManagerShowsTheFile) {
  test::DossierTemporaire dossier;
  GestionnaireEssai gestionnaire(dossier.chemin());
  ASSERT_FALSE(gestionnaire.adresse.empty());
  auto options = navigateur_enregistreur(dossier.chemin());
  options.environnement.emplace_back("DBUS_SESSION_BUS_ADDRESS", gestionnaire.adresse);
  PontFoyer pont(dossier / "racine", options);
  ASSERT_TRUE(pont.pret());

  const fs::path exports = dossier / "exports";
  fs::create_directories(exports / "sous");
  fs::create_directories(dossier / "Exports");
  test::ecrire(exports / "carte essai.gpx", "<gpx/>");
  test::ecrire(exports / "sous" / "b.gpx", "<gpx/>");
  test::ecrire(dossier / "Exports" / "c.gpx", "<gpx/>");
  test::ecrire(dossier / "ailleurs.gpx", "<gpx/>");
  fs::create_symlink(dossier / "ailleurs.gpx", exports / "lien.gpx");
  const std::string seuls = "Seuls les fichiers du dossier des exports peuvent être copiés.";
  const std::string absent = (exports / "absent.gpx").string();
  struct Cas {
    std::string commande;
    Json corps;
    Json reponse;  // a refusal's text, "argument" for the shell's argument error, else the answer
  };
  const Cas cas[] = {
      {"reglages_voix", Json::object(), "Les voix de ce système se règlent dans ses propres réglages."},
      {"position", Json::object(), "La position passe par la vue web sur ce système."},
      {"choisir_dossier", Json::object(), "Sur cet appareil, le chemin du dossier se saisit directement."},
      {"imprimer", {{"titre", "Plan"}}, "Sur ordinateur, l'impression passe par window.print()."},
      {"imprimer", Json::object(), "argument"},
      {"suivi_gps", {{"actif", false}}, {{"actif", false}, {"natif", false}}},
      {"suivi_gps", {{"actif", true}, {"intervalleMs", 1000}, {"titre", "Suivi"}}, {{"actif", false}, {"natif", false}}},
      {"suivi_gps", Json::object(), "argument"},
      {"suivi_gps", {{"actif", true}, {"intervalleMs", -1}}, "argument"},
      {"enregistrer_copie", {{"chemin", (exports / "carte essai.gpx").string()}},
       "Sur ordinateur, l'export est déjà dans le dossier des exports."},
      {"enregistrer_copie", {{"chemin", absent}}, "« " + absent + " » est introuvable."},
      {"reveler", {{"chemin", absent}}, "« " + absent + " » est introuvable."},
      {"reveler", {{"chemin", (dossier / "Exports" / "c.gpx").string()}}, seuls},
      {"reveler", {{"chemin", (exports / "sous" / "b.gpx").string()}}, seuls},
      {"reveler", {{"chemin", exports.string()}}, seuls},
      {"enregistrer_copie", {{"chemin", (exports / "lien.gpx").string()}}, seuls},
      {"reveler", {{"chemin", 3}}, "argument"},
  };
  for (const Cas& c : cas) {
    const auto [statut, reponse] = greffon(pont, "systeme", c.commande, c.corps);
    if (c.reponse == "argument") {
      EXPECT_EQ(statut, 400) << c.commande;
      ASSERT_TRUE(reponse.is_string()) << c.commande;
      EXPECT_NE(reponse.get<std::string>().find(c.commande), std::string::npos) << reponse.dump();
    } else {
      EXPECT_EQ(reponse, c.reponse) << c.commande << " " << c.corps.dump();
      EXPECT_EQ(statut, c.reponse.is_string() ? 400 : 200) << c.commande;
    }
  }
  EXPECT_EQ(gestionnaire.recu(), "");

  // Through `..`, the canonical path is what the file manager gets.
  const std::string detour = (exports / "sous" / ".." / "carte essai.gpx").string();
  EXPECT_EQ(greffon(pont, "systeme", "reveler", {{"chemin", detour}}), (std::pair<int, Json>{200, nullptr}));
  const std::string uri = "file://" + fs::canonical(exports).string() + "/carte%20essai.gpx";
  EXPECT_TRUE(test::FluxEvenements::attendre([&] { return gestionnaire.recu().find("ShowItems") != std::string::npos; }));
  EXPECT_NE(gestionnaire.recu().find("ShowItems [\"" + uri + "\"] \"\""), std::string::npos) << gestionnaire.recu();

  // With no file manager on the bus, the folder goes to the desktop's opener.
  PontFoyer sans_gestionnaire(dossier / "racine2", navigateur_enregistreur(dossier.chemin()));
  ASSERT_TRUE(sans_gestionnaire.pret());
  EXPECT_EQ(greffon(sans_gestionnaire, "systeme", "reveler", {{"chemin", (exports / "carte essai.gpx").string()}}),
            (std::pair<int, Json>{200, nullptr}));
  const fs::path recus = dossier / "recus.txt";
  EXPECT_TRUE(test::FluxEvenements::attendre([&] { return fs::exists(recus) && !test::lire(recus).empty(); }));
  EXPECT_EQ(test::lire(recus), fs::canonical(exports).string() + "\n--\n");
}

// With no window of ours the page shows in a browser, which nothing can keep
// out of captures: masking that applies is refused, never reported done.
// Unset, the setting follows whether a lock code is set.
TEST(PontMasquage, TheSettingAndTheLockCodeDecideAndARefusalIsNeverReportedAsDone) {
  constexpr const char* kRefus = "L'exclusion des captures d'écran n'est pas possible sur ce système.";
  struct Cas {
    const char* reglage;  // securite.masquer_ecran as written in parametres.json
    bool code;
    std::pair<int, std::string> attendu;
  };
  const Cas cas[] = {
      {"null", false, {200, "false"}},
      {"false", true, {200, "false"}},
      {"false", false, {200, "false"}},
      {"null", true, {400, Json(kRefus).dump()}},
      {"true", false, {400, Json(kRefus).dump()}},
      {"true", true, {400, Json(kRefus).dump()}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.reglage) + (c.code ? ", with a lock code" : ", no lock code"));
    test::DossierTemporaire dossier;
    const fs::path donnees = dossier / "racine" / "donnees";
    fs::create_directories(donnees);
    test::ecrire(donnees / "parametres.json", std::string(R"({"securite":{"masquer_ecran":)") + c.reglage + "}}");
    if (c.code) test::ecrire(donnees / "verrou.json", R"({"code":")" + moteur::hacher_code("phare-de-sein-29").value() + "\"}");
    test::OptionsPont options;
    options.erreurs = (dossier / "erreurs.txt").string();
    PontFoyer pont(dossier / "racine", options);
    ASSERT_TRUE(pont.pret());
    for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(pont.essayer("appliquer_masquage_ecran", "{}"), c.attendu) << fois;
    EXPECT_EQ(pont.arreter(), 0);
    // The start-up run says it too, once, when masking applies.
    const bool dit = test::lire(dossier / "erreurs.txt").find(std::string("masquage de l'écran : ") + kRefus) != std::string::npos;
    EXPECT_EQ(dit, c.attendu.first == 400);
  }
}

}  // namespace
}  // namespace kavelo
