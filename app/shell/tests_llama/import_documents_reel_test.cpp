// Adding the household's own documents through the bridge, with the import's
// real embeddings server on the tiny test model: the answer and events, the
// files under the vault key, the refusals, the deletion, a killed import and
// the wipe stopping an import.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assistant/client_llm.hpp"
#include "assistant/serveur_llama.hpp"
#include "bibliotheque/index_documents.hpp"
#include "documents_personnels/import.hpp"
#include "documents_personnels/import_documents.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "flux_evenements.hpp"
#include "guet_clair.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;

fs::path build_import() {
  if (const char* b = std::getenv("KAVELO_BUILD")) return b;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

test::OptionsPont options() {
  test::OptionsPont o;
  o.environnement = {{"TEMBRA_LLAMA_SERVER", (build_import() / "outils/llama/llama-server").string()},
                     {"LLAMA_ARG_THREADS", "1"}};
  return o;
}

void installer_modele(const fs::path& donnees) {
  fs::create_directories(donnees / "modeles");
  fs::copy_file(build_import() / "modeles-essai/vecteurs.gguf", donnees / "modeles/bge-m3-Q8_0.gguf",
                fs::copy_options::overwrite_existing);
}

std::string corps_envoi(const Json& fiche, std::string_view document) {
  const std::string texte = fiche.dump();
  std::string corps;
  for (int i = 0; i < 4; ++i) corps += static_cast<char>((texte.size() >> (8 * i)) & 0xFF);
  return corps + texte + std::string(document);
}

// 7,000 words of 9 bytes, the first one a marker.
std::string sept_mille_mots(std::string_view marqueur) {
  std::string t(marqueur);
  for (std::size_t i = 1; i < 7000; ++i) {
    std::string m = std::to_string(i);
    m.insert(0, 9 - m.size(), 'a');
    t += " " + m;
  }
  return t;
}

Json fiche(std::string titre, std::string nom_fichier) {
  return {{"nom_fichier", std::move(nom_fichier)},
          {"titre", std::move(titre)},
          {"domaine", "foyer"},
          {"langue", "fr"}};
}

std::pair<int, std::string> ajouter(PontFoyer& pont, const Json& f, std::string_view document) {
  return pont.essayer("ajouter_document", corps_envoi(f, document), "application/octet-stream");
}

// The bridge's import events.
struct Evenements {
  explicit Evenements(PontFoyer& pont) : flux(pont.port(), pont.jeton()) {}
  std::vector<Json> progression() { return flux.donnees("import-progression"); }
  bool attendre(std::size_t n) {
    return test::FluxEvenements::attendre([&] { return progression().size() >= n; });
  }
  test::FluxEvenements flux;
};

bool port_libre(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool libre = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0;
  ::close(fd);
  return libre;
}

// Every file under the root holding the text.
std::vector<fs::path> fichiers_contenant(const fs::path& racine, std::string_view texte) {
  std::vector<fs::path> trouves;
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    if (!e.is_regular_file()) continue;
    if (test::lire(e.path()).find(texte) != std::string::npos) trouves.push_back(e.path());
  }
  return trouves;
}

std::vector<std::string> fichiers_importes(const fs::path& donnees) {
  std::vector<std::string> noms;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(donnees / "import-personnel", ec)) {
    const std::string nom = e.path().filename().string();
    if (nom.starts_with("perso-")) noms.push_back(nom);
  }
  return noms;
}

// A common index for the search, as the library content brings it.
void ecrire_index_commun(const fs::path& donnees) {
  auto commun = moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees));
  ASSERT_TRUE(commun);
  ASSERT_TRUE(moteur::ecrire_document_index(
      *commun, {.id = "guide-eau", .titre = "Guide de l'eau", .langue = "fr"}));
  ASSERT_TRUE(
      moteur::ecrire_passage_index(*commun, {.document_id = "guide-eau", .texte = "Une réserve d'eau."}));
}

// A PDF of two pages holding only a picture each, as a scan without text.
std::string pdf_image(const fs::path& dossier) {
  const fs::path sortie = dossier / "scan.pdf";
  const std::string commande =
      "'" + (build_import() / "fabriquer_pdf_essai").string() + "' '" + sortie.string() + "' @image @image";
  EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
  return test::lire(sortie);
}

TEST(ImportDocumentsReel, AddedEncryptedFoundAfterARestartThenDeleted) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  installer_modele(donnees);
  std::optional<PontFoyer> pont;
  pont.emplace(racine.chemin(), options());
  ASSERT_TRUE(pont->pret());
  EXPECT_EQ(pont->appeler("documents_personnels", "{}"), "[]");
  ecrire_index_commun(donnees);

  Evenements evenements(*pont);
  Json f = fiche("  Notice de la pompe, 2e édition  ", "Notice.TXT");
  f["edition"] = "3e édition, 2019";
  f["remarques"] = "remarque quokkaline";
  const auto [code, reponse] = ajouter(*pont, f, sept_mille_mots("zorglubie"));
  ASSERT_EQ(code, 200) << reponse;
  const std::string aujourdhui = [] {
    const std::time_t t = std::time(nullptr);
    char d[16];
    std::strftime(d, sizeof d, "%Y-%m-%d", std::localtime(&t));
    return std::string(d);
  }();
  const Json ligne = {{"id", "perso-notice-de-la-pompe-2e-edition"},
                      {"titre", "Notice de la pompe, 2e édition"},
                      {"domaine", "foyer"},
                      {"langue", "fr"},
                      {"editeur", ""},
                      {"edition", "3e édition, 2019"},
                      {"licence", "Usage personnel"},
                      {"conditions", "Ajouté par l'utilisateur, ne pas redistribuer"},
                      {"redistribuable", "non"},
                      {"url", ""},
                      {"date_verification", aujourdhui},
                      {"fichier", "import-personnel/perso-notice-de-la-pompe-2e-edition.txt"},
                      {"remarques", "remarque quokkaline"}};
  EXPECT_EQ(reponse, ligne.dump());
  ASSERT_TRUE(evenements.attendre(4));
  const Json attendus = Json::parse(
      R"([{"etape":"demarrage","fait":0,"total":0},{"etape":"vecteurs","fait":32,"total":70},
    {"etape":"vecteurs","fait":64,"total":70},{"etape":"vecteurs","fait":70,"total":70}])");
  EXPECT_EQ(Json(evenements.progression()), attendus);

  const fs::path stocke = donnees / "import-personnel" / "perso-notice-de-la-pompe-2e-edition.txt";
  for (const fs::path& p : {stocke, donnees / "import-personnel" / "registre.csv"})
    EXPECT_TRUE(test::lire(p).starts_with("KAVELO-CHIFFRE-1\n")) << p;
  EXPECT_FALSE(test::lire(donnees / "import-personnel" / "index.sqlite")
                   .starts_with(std::string("SQLite format 3\0", 16)));
  EXPECT_FALSE(fs::exists(donnees / "index" / "journaux" / "app-import.pid"));
  EXPECT_TRUE(port_libre(8098));

  ASSERT_EQ(pont->arreter(), 0);
  pont.reset();
  for (std::string_view secret : {"zorglubie", "quokkaline", "Notice de la pompe"})
    EXPECT_EQ(fichiers_contenant(racine.chemin(), secret), std::vector<fs::path>{}) << secret;

  pont.emplace(racine.chemin(), options());
  ASSERT_TRUE(pont->pret());
  EXPECT_EQ(pont->appeler("documents_personnels", "{}"), Json::array({ligne}).dump());
  const Json documents = Json::parse(pont->appeler("documents", "{}"));
  bool liste = false;
  for (const Json& d : documents) {
    if (d.value("id", "") == "perso-notice-de-la-pompe-2e-edition") {
      liste = true;
      EXPECT_EQ(d.value("passages", 0), 70) << d.dump();
    }
  }
  EXPECT_TRUE(liste) << documents.dump();
  const Json trouves =
      Json::parse(pont->appeler("rechercher_bibliotheque", R"({"texte":"zorglubie"})"));
  ASSERT_EQ(trouves.size(), 1u) << trouves.dump();
  EXPECT_GE(trouves[0]["id"].get<std::int64_t>(), moteur::kPremierIdPersonnel);
  EXPECT_EQ(trouves[0]["reference"], "Notice de la pompe, 2e édition (2019)");

  // The deletion: gone from both lists, its file removed; then refused.
  EXPECT_EQ(pont->appeler("supprimer_document", R"({"id":"perso-notice-de-la-pompe-2e-edition"})"),
            "null");
  EXPECT_EQ(pont->appeler("documents_personnels", "{}"), "[]");
  EXPECT_EQ(
      Json::parse(pont->appeler("rechercher_bibliotheque", R"({"texte":"zorglubie"})")).size(), 0u);
  EXPECT_FALSE(fs::exists(stocke));
  for (const char* id : {"perso-notice-de-la-pompe-2e-edition", "guide-eau"}) {
    const auto [c, t] = pont->essayer("supprimer_document", Json{{"id", id}}.dump());
    EXPECT_EQ(c, 400);
    EXPECT_EQ(t, Json(std::string(id) + " n'est pas un document ajouté par l'utilisateur.").dump());
  }
  EXPECT_EQ(pont->arreter(), 0);
}

// A one-page PDF showing `texte`, grown past `taille` bytes by a stream no
// page uses, filled with `remplissage`.
std::string pdf_lourd(std::string_view texte, std::string_view remplissage, std::size_t taille) {
  std::string charge;
  while (charge.size() < taille) charge += remplissage;
  const std::string contenu = "BT /F1 10 Tf 20 700 Td (" + std::string(texte) + ") Tj ET";
  const std::vector<std::string> objets = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 5 0 R >> >> "
      "/Contents 4 0 R >>",
      "<< /Length " + std::to_string(contenu.size()) + " >>\nstream\n" + contenu + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Length " + std::to_string(charge.size()) + " >>\nstream\n" + charge + "\nendstream",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < objets.size(); ++i) {
    positions.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objets[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objets.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t p : positions) {
    std::string n = std::to_string(p);
    pdf += std::string(10 - n.size(), '0') + n + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(objets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

TEST(ImportDocumentsReel, APdfPastTheSpoolThresholdIsReadFromItsSealedSpool) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  installer_modele(donnees);
  PontFoyer pont(racine.chemin(), options());
  ASSERT_TRUE(pont.pret());
  const std::string pdf =
      pdf_lourd(sept_mille_mots("zorglubie").substr(0, 3000), "REMPLISSAGE-EN-CLAIR ", 40u * 1024 * 1024);
  test::GuetClair guet(racine.chemin(), {"REMPLISSAGE-EN-CLAIR", "zorglubie"});
  const auto [code, reponse] = ajouter(pont, fiche("Manuel lourd", "manuel.pdf"), pdf);
  guet.arreter();
  ASSERT_EQ(code, 200) << reponse;
  EXPECT_EQ(Json::parse(reponse)["fichier"], "import-personnel/perso-manuel-lourd.pdf");
  EXPECT_GT(guet.deposes_vus(), 0u);
  EXPECT_EQ(guet.clairs(), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_empty(racine / "televersements"));
  const Json liste = Json::parse(pont.appeler("documents_personnels", "{}"));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]["id"], "perso-manuel-lourd");
  EXPECT_EQ(pont.arreter(), 0);
}

// A PDF of a few kilobytes whose text unfolds past 64 MiB: its pages share
// one content stream of a glyph that its font's Unicode map turns into forty
// "€" (three bytes each), 38,000 of them a page, about 4.5 MB of text a page.
std::string pdf_qui_deborde(int pages) {
  const std::string cmap =
      "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Essai def "
      "1 begincodespacerange <00> <FF> endcodespacerange 1 beginbfchar <41> <" +
      [] {
        std::string e;
        for (int i = 0; i < 40; ++i) e += "20AC";
        return e;
      }() +
      "> endbfchar endcmap CMapName currentdict /CMap defineresource pop end end";
  std::string contenu = "BT /F1 1 Tf 2 TL 10 780 Td ";
  for (int i = 0; i < 380; ++i) contenu += "(" + std::string(100, 'A') + ") Tj T* ";
  contenu += "ET";
  std::string kids;
  for (int i = 0; i < pages; ++i) kids += std::to_string(i + 6) + " 0 R ";
  std::vector<std::string> objets = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>",
      "<< /Length " + std::to_string(contenu.size()) + " >>\nstream\n" + contenu + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode 5 0 R >>",
      "<< /Length " + std::to_string(cmap.size()) + " >>\nstream\n" + cmap + "\nendstream",
  };
  for (int i = 0; i < pages; ++i)
    objets.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> "
                     "/Contents 3 0 R >>");
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < objets.size(); ++i) {
    positions.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objets[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objets.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t p : positions) {
    std::string n = std::to_string(p);
    pdf += std::string(10 - n.size(), '0') + n + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(objets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

TEST(ImportDocumentsReel, APdfWhoseTextPassesTheBoundFailsAndLeavesNothing) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  installer_modele(donnees);
  PontFoyer pont(racine.chemin(), options());
  ASSERT_TRUE(pont.pret());
  const std::string pdf = pdf_qui_deborde(30);
  ASSERT_LT(pdf.size(), 100u * 1024);
  const auto debut = std::chrono::steady_clock::now();
  const auto [code, reponse] = ajouter(pont, fiche("Bombe", "bombe.pdf"), pdf);
  EXPECT_EQ(code, 400);
  EXPECT_EQ(reponse, Json("Le texte de import-personnel/perso-bombe.pdf dépasse 64 Mio : ce document est trop "
                          "long pour être ajouté.")
                         .dump());
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(120));
  EXPECT_EQ(pont.appeler("documents_personnels", "{}"), "[]");
  EXPECT_EQ(fichiers_importes(donnees), std::vector<std::string>{});
  EXPECT_TRUE(!fs::exists(racine / "televersements") || fs::is_empty(racine / "televersements"));
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(ImportDocumentsReel, RefusalsLeaveNothing) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  installer_modele(donnees);
  PontFoyer pont(racine.chemin(), options());
  ASSERT_TRUE(pont.pret());
  const std::string texte = sept_mille_mots("mot").substr(0, 3000);
  const auto refus = [&](const std::string& corps, const std::string& type) {
    return pont.essayer("ajouter_document", corps, type);
  };
  struct Cas {
    std::string nom;
    std::pair<int, std::string> reponse;
    std::string attendu;
  };
  const std::string format =
      "Format non pris en charge : seuls les fichiers PDF, TXT et MD peuvent être ajoutés.";
  {
    // The title is checked once the import has started.
    Evenements evenements(pont);
    EXPECT_EQ(ajouter(pont, fiche("   ", "a.txt"), texte),
              std::pair(400, Json("Le titre du document est obligatoire.").dump()));
    ASSERT_TRUE(evenements.attendre(1));
    EXPECT_EQ(evenements.progression().front()["etape"], "demarrage");
  }
  const test::DossierTemporaire fixtures;
  // Binary data named as text is refused before the model starts.
  const auto hasard = [](std::size_t n) {
    std::string o(n, '\0');
    std::uint32_t g = 29;
    for (char& c : o) c = static_cast<char>((g = g * 1664525u + 1013904223u) >> 24);
    return o;
  };
  const std::string binaire =
      "Ce fichier ne contient pas de texte lisible : une grande part de ses octets ne forme aucun caractère "
      "en UTF-8, UTF-16 ou windows-1252. Ajoutez plutôt la version texte ou PDF du document.";
  const std::string ocr =
      "Aucun texte lisible dans ce document. S'il s'agit d'un PDF scanné, il faut d'abord le "
      "passer à la reconnaissance de caractères (OCR).";
  std::vector<Cas> cas = {
      {"JSON", refus(R"({"a":1})", "application/json"), "Le document doit être envoyé en binaire."},
      {"3 octets", refus("abc", "application/octet-stream"), "envoi du document incomplet"},
      {"PDF d'images", ajouter(pont, fiche("Scan", "scan.pdf"), pdf_image(fixtures.chemin())), ocr},
      {"odt", ajouter(pont, fiche("T", "notes.odt"), texte), format},
      {"sans extension", ajouter(pont, fiche("T", "note"), texte), format},
      {".md", ajouter(pont, fiche("T", ".md"), texte), format},
      {"vide", ajouter(pont, fiche("T", "a.txt"), ""), "Le document est vide."},
      {"illisible", ajouter(pont, fiche("T", "a.txt"), "court"), ocr},
      {"2 Mo d'octets au hasard", ajouter(pont, fiche("Bruit", "bruit.txt"), hasard(2 * 1024 * 1024)), binaire},
      {"un .md binaire", ajouter(pont, fiche("Bruit", "notes.MD"), hasard(64 * 1024)), binaire},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.reponse.first, 400) << c.nom;
    EXPECT_EQ(c.reponse.second, Json(c.attendu).dump()) << c.nom;
  }
  const auto [c, t] = refus(corps_envoi(Json::object(), "x"), "application/octet-stream");
  EXPECT_TRUE(t.starts_with("\"fiche du document illisible: ")) << t;
  EXPECT_EQ(pont.appeler("documents_personnels", "{}"), "[]");
  EXPECT_EQ(fichiers_importes(donnees), std::vector<std::string>{});

  // A second import while the first runs is refused at once.
  Evenements evenements(pont);
  std::pair<int, std::string> premier;
  std::thread fil([&] {
    premier = ajouter(pont, fiche("Premier", "Guide.Pdf.txt"), sept_mille_mots("alpha"));
  });
  ASSERT_TRUE(evenements.attendre(1));
  EXPECT_EQ(ajouter(pont, fiche("Second", "b.txt"), texte),
            std::pair(400, Json("Un document est déjà en cours d'ajout.").dump()));
  EXPECT_EQ(pont.essayer("supprimer_document", R"({"id":"perso-premier"})"),
            std::pair(400, Json("Attendre la fin de l'ajout en cours.").dump()));
  fil.join();
  EXPECT_EQ(premier.first, 200) << premier.second;
  EXPECT_EQ(Json::parse(premier.second)["fichier"], "import-personnel/perso-premier.txt");
  EXPECT_EQ(fichiers_importes(donnees), std::vector<std::string>{"perso-premier.txt"});
  EXPECT_EQ(pont.arreter(), 0);
}

// Answers the real server never gives, from a stand-in of the test's own on
// the import's port: the mode file beside it says how each batch is spoilt.
constexpr std::string_view kServeurFautif = R"(#!/usr/bin/env python3
import json, os, sys
from http.server import BaseHTTPRequestHandler, HTTPServer
port = int(sys.argv[sys.argv.index('--port') + 1])
mode_fichier = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'mode')
class Fautif(BaseHTTPRequestHandler):
    def log_message(self, *a):
        pass
    def repondre(self, corps):
        b = json.dumps(corps).encode()
        self.send_response(200)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(b)))
        self.end_headers()
        self.wfile.write(b)
    def do_GET(self):
        self.repondre({'status': 'ok'})
    def do_POST(self):
        n = len(json.loads(self.rfile.read(int(self.headers['Content-Length'])))['input'])
        mode = open(mode_fichier).read().strip()
        vecteurs = [[1.0, 0.5, 0.25] for _ in range(n)]
        if mode == 'moins':
            vecteurs.pop()
        elif mode == 'vide':
            vecteurs[-1] = []
        elif mode == 'inegal':
            vecteurs[-1] = [1.0, 0.5]
        self.repondre({'data': [{'index': i, 'embedding': v} for i, v in enumerate(vecteurs)]})
HTTPServer(('127.0.0.1', port), Fautif).serve_forever()
)";

// The import's server has one slot where the server alone would choose
// several: the vectors must not change, passages of the longest kind included.
TEST(ImportDocumentsReel, TheImportsOneSlotServerGivesTheVectorsOfTheDefaultSlots) {
  test::DossierTemporaire racine;
  ::setenv("TEMBRA_LLAMA_SERVER", (build_import() / "outils/llama/llama-server").c_str(), 1);
  const fs::path modele = build_import() / "modeles-essai/vecteurs.gguf";
  std::vector<std::string> textes;
  std::string long_passage;
  while (long_passage.size() < 3000) long_passage += "Liste de contrôle – été 2026, réserve d'eau. ";
  textes.push_back(moteur::texte_a_vectoriser("Notice de la pompe", long_passage));
  for (std::size_t i = 1; i < 40; ++i) {
    std::string passage = "pompe";
    for (std::size_t m = 0; m < 10 + 7 * i; ++m) passage += " mot" + std::to_string(m * i % 97);
    textes.push_back(moteur::texte_a_vectoriser("Notice de la pompe", passage));
  }
  const auto vecteurs = [&](const app::ReglagesServeur& reglages, std::uint16_t port) {
    auto serveur = app::lancer_llama_server(modele, port, app::ModeServeur::Vecteurs, reglages,
                                       racine / ("app-" + std::to_string(port) + ".log"));
    EXPECT_TRUE(serveur) << serveur.error().texte();
    std::vector<std::vector<float>> tous;
    if (!serveur) return tous;
    for (std::size_t debut = 0; debut < textes.size(); debut += moteur::kTailleLotVecteurs) {
      const std::vector<std::string> lot(
          textes.begin() + debut,
          textes.begin() + std::min(textes.size(), debut + moteur::kTailleLotVecteurs));
      auto v = app::calculer_embeddings(*serveur, lot);
      EXPECT_TRUE(v) << v.error().texte();
      if (v) tous.insert(tous.end(), v->begin(), v->end());
    }
    return tous;
  };
  const auto un = vecteurs(app::reglages_serveur_import(), app::kPortImport);
  const auto defaut = vecteurs(app::ReglagesServeur{std::nullopt, 8192, 8192, false}, 8093);
  ASSERT_EQ(un.size(), textes.size());
  ASSERT_EQ(defaut.size(), textes.size());
  for (std::size_t i = 0; i < textes.size(); ++i) {
    ASSERT_EQ(un[i].size(), defaut[i].size()) << i;
    double ecart = 0;
    for (std::size_t j = 0; j < un[i].size(); ++j)
      ecart += static_cast<double>(un[i][j] - defaut[i][j]) * (un[i][j] - defaut[i][j]);
    EXPECT_LT(std::sqrt(ecart), 1e-4) << i;
  }
  EXPECT_TRUE(port_libre(app::kPortImport));
}

TEST(ImportDocumentsReel, AnIncompleteEmbeddingsAnswerFailsAndLeavesNothing) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  installer_modele(donnees);
  const fs::path serveur = racine / "serveur-fautif";
  fs::create_directories(serveur);
  test::ecrire(serveur / "llama-server", std::string(kServeurFautif));
  fs::permissions(serveur / "llama-server", fs::perms::owner_all);
  test::OptionsPont o;
  o.environnement = {{"TEMBRA_LLAMA_SERVER", (serveur / "llama-server").string()}};
  PontFoyer pont(racine.chemin(), o);
  ASSERT_TRUE(pont.pret());
  for (const char* mode : {"moins", "vide", "inegal"}) {
    test::ecrire(serveur / "mode", mode);
    EXPECT_EQ(ajouter(pont, fiche("Pompe", "pompe.txt"), sept_mille_mots("pompe")),
              std::pair(400, Json("réponse d'embeddings incomplète").dump()))
        << mode;
    EXPECT_EQ(pont.appeler("documents_personnels", "{}"), "[]") << mode;
    EXPECT_EQ(fichiers_importes(donnees), std::vector<std::string>{}) << mode;
    EXPECT_TRUE(port_libre(8098)) << mode;
  }
  // The same stand-in answering whole batches: the import goes through.
  test::ecrire(serveur / "mode", "entier");
  const auto [code, reponse] = ajouter(pont, fiche("Pompe", "pompe.txt"), sept_mille_mots("pompe"));
  EXPECT_EQ(code, 200) << reponse;
  EXPECT_EQ(Json::parse(reponse)["id"], "perso-pompe");
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(ImportDocumentsReel, AKilledImportLeavesNothingAndTheSameIdIsGivenAgain) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  installer_modele(donnees);
  std::optional<PontFoyer> pont;
  pont.emplace(racine.chemin(), options());
  ASSERT_TRUE(pont->pret());
  Evenements evenements(*pont);
  std::string long_texte = sept_mille_mots("tuee");
  for (int i = 0; i < 9; ++i) long_texte += " " + sept_mille_mots("b");
  std::thread fil([&] { (void)ajouter(*pont, fiche("Tuée", "t.txt"), long_texte); });
  for (int i = 0; i < 1200; ++i) {
    const auto p = evenements.progression();
    if (!p.empty() && p.back().value("etape", "") == "vecteurs") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pont->tuer();
  fil.join();
  pont.reset();
  pont.emplace(racine.chemin(), options());
  ASSERT_TRUE(pont->pret());
  // The vault loader's run deletes the stored file nothing names.
  for (int i = 0; i < 200 && !fichiers_importes(donnees).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(fichiers_importes(donnees), std::vector<std::string>{});
  EXPECT_EQ(pont->appeler("documents_personnels", "{}"), "[]");
  ecrire_index_commun(donnees);
  EXPECT_EQ(Json::parse(pont->appeler("rechercher_bibliotheque", R"({"texte":"tuee"})")), Json::array());
  const auto [code, reponse] = ajouter(*pont, fiche("Tuée", "t.txt"), sept_mille_mots("tuee"));
  ASSERT_EQ(code, 200) << reponse;
  EXPECT_EQ(Json::parse(reponse)["id"], "perso-tuee");
  EXPECT_EQ(pont->arreter(), 0);
}

TEST(ImportDocumentsReel, TheWipeStopsAnImportAndLeavesNothingOfIt) {
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  installer_modele(donnees);
  PontFoyer pont(racine.chemin(), options());
  ASSERT_TRUE(pont.pret());
  Evenements evenements(pont);
  std::pair<int, std::string> import;
  std::thread fil([&] {
    import = ajouter(pont, fiche("Effacée", "e.txt"),
                     sept_mille_mots("effacee") + " " + sept_mille_mots("c"));
  });
  ASSERT_TRUE(evenements.attendre(1));
  const Json bilan =
      Json::parse(pont.appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})"));
  fil.join();
  EXPECT_EQ(import.first, 400) << import.second;
  EXPECT_EQ(fichiers_importes(donnees), std::vector<std::string>{});
  EXPECT_EQ(pont.appeler("documents_personnels", "{}"), "[]");
  EXPECT_TRUE(port_libre(8098));
  // The new vault takes a new document.
  const auto [code, reponse] = ajouter(pont, fiche("Après", "a.txt"), sept_mille_mots("apres"));
  EXPECT_EQ(code, 200) << reponse << bilan.dump();
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
