// Adding the household's own documents, on a generated corpus of 2,000
// documents (PDFs written by cairo through the tests' fixture maker, of 1 to
// 200 pages with most under 20, and text and Markdown files), made once in
// the build folder. Measured: pdftotext alone on the PDFs (pages per
// second); the import's own work without the embeddings (extraction and
// cutting, the stored file under the key, the index transaction, the
// registry write) over the whole corpus; the whole blocking import with the
// real llama-server and the tiny test model on a part of the corpus, with
// the server's start apart, against the embedding server's own time for the
// same passages in the same run (goals: the own work at 50 PDF pages/s or
// more, the whole import at most 1.2 times the server's time); the peak
// resident memory while importing a 100 MB PDF.

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "assistant/client_llm.hpp"
#include "assistant/etat_assistant.hpp"
#include "assistant/serveur_llama.hpp"
#include "bibliotheque/index_documents.hpp"
#include "bibliotheque/ouverture_bibliotheque.hpp"
#include "bibliotheque/registre.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "documents_personnels/extraction.hpp"
#include "documents_personnels/import.hpp"
#include "documents_personnels/import_documents.hpp"
#include "documents_personnels/lecteur_pdftotext.hpp"
#include "json.hpp"
#include "memoire.hpp"
#include "noyau/etats.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using Horloge = std::chrono::steady_clock;

constexpr std::size_t kDocuments = 2'000;
constexpr std::size_t kDimension = 1024;
// Documents imported end to end with the real server.
constexpr std::size_t kBoutEnBout = 30;

double secondes(Horloge::time_point debut) { return std::chrono::duration<double>(Horloge::now() - debut).count(); }

struct Document {
  fs::path chemin;
  std::string extension;
  std::size_t pages = 0;  // PDF pages; 0 for a text
};

std::string lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs a program with its standard input from a file and its output to
// /dev/null; true when it exits 0.
bool executer(const std::vector<std::string>& arguments, const fs::path& entree = "/dev/null") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, entree.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int etat = 0;
  return r == 0 && ::waitpid(pid, &etat, 0) == pid && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

std::string mot(std::mt19937_64& alea) {
  static const char* const kCourants[] = {"eau", "pompe", "filtre", "réserve", "chaudière", "vanne",
                                          "pression", "niveau", "entretien", "sécurité", "le", "la",
                                          "de", "et", "un", "avec", "pour", "dans"};
  static const char kSyllabes[][4] = {"ka", "lo", "ri", "ta", "ne", "mu", "so", "vi", "pe", "dra", "gon", "sel"};
  if (alea() % 3 == 0) return kCourants[alea() % std::size(kCourants)];
  std::string m;
  for (std::size_t n = 2 + alea() % 3; n > 0; --n) m += kSyllabes[alea() % 12];
  return m;
}

// A page of 55 lines of about 90 characters.
std::string page_texte(std::mt19937_64& alea) {
  std::string page;
  for (int l = 0; l < 55; ++l) {
    std::string ligne;
    while (ligne.size() < 90) ligne += mot(alea) + ' ';
    page += ligne + '\n';
  }
  return page;
}

// 1 to 200 pages, most under 20 (a log-normal spread, median 5).
std::size_t nombre_pages(std::mt19937_64& alea) {
  std::lognormal_distribution<double> loi(std::log(5.0), 1.0);
  return std::clamp<std::size_t>(static_cast<std::size_t>(loi(alea)), 1, 200);
}

const std::vector<Document>& corpus() {
  static const std::vector<Document> documents = [] {
    const fs::path dossier = fs::path(KAVELO_BUILD_DIR) / "bench-documents";
    const fs::path fait = dossier / "fait";
    std::vector<Document> d;
    // Page counts from a generator of their own, so that a corpus read back
    // from the build folder gets the same counts as when it was written.
    std::mt19937_64 alea_pages(2026);
    std::mt19937_64 alea(2027);
    const bool present = fs::exists(fait);
    if (!present) {
      fs::remove_all(dossier);
      fs::create_directories(dossier);
    }
    for (std::size_t i = 0; i < kDocuments; ++i) {
      Document doc;
      doc.extension = i % 10 == 8 ? "txt" : i % 10 == 9 ? "md" : "pdf";
      doc.chemin = dossier / ("document-" + std::to_string(i) + "." + doc.extension);
      const std::size_t pages = nombre_pages(alea_pages);
      if (doc.extension == "pdf") doc.pages = pages;
      if (present) {
        d.push_back(std::move(doc));
        continue;
      }
      if (doc.extension == "pdf") {
        std::vector<std::string> arguments = {(fs::path(KAVELO_BUILD_DIR) / "fabriquer_pdf_essai").string(),
                                              doc.chemin.string()};
        for (std::size_t p = 0; p < pages; ++p) arguments.push_back(page_texte(alea));
        if (!executer(arguments)) return std::vector<Document>{};
      } else {
        std::ofstream f(doc.chemin, std::ios::binary);
        for (std::size_t p = 0; p < pages; ++p) {
          if (doc.extension == "md") f << "## " << p + 1 << ". Section " << p + 1 << "\n\n";
          f << page_texte(alea) << '\n';
        }
      }
      d.push_back(std::move(doc));
    }
    std::ofstream(fait) << "1";
    return d;
  }();
  return documents;
}

std::size_t pages_pdf(const std::vector<Document>& documents, std::size_t premiers = kDocuments) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::min(premiers, documents.size()); ++i) n += documents[i].pages;
  return n;
}

Cle32 cle_banc() {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(i * 11 + 3);
  return c;
}

// A fresh data folder under the key, with the tiny embeddings model.
fs::path donnees_fraiches(const std::string& nom, const Cle32& cle) {
  const fs::path donnees = fs::path(KAVELO_BUILD_DIR) / "bench-documents-donnees" / nom;
  fs::remove_all(donnees);
  fs::create_directories(donnees / "modeles");
  fs::create_directories(donnees / "index" / "journaux");
  std::error_code ec;
  fs::copy_file(fs::path(KAVELO_BUILD_DIR) / "modeles-essai/vecteurs.gguf", donnees / app::kModeleVecteurs, ec);
  moteur::enregistrer_dossier_protege(donnees, &cle);
  return donnees;
}

void BM_DocumentsPdftotext(benchmark::State& etat) {
  const auto& documents = corpus();
  if (documents.empty()) return etat.SkipWithError("corpus non écrit");
  for (auto _ : etat) {
    const auto debut = Horloge::now();
    for (const Document& d : documents)
      if (d.extension == "pdf" && !executer({"pdftotext", "-enc", "UTF-8", "-", "-"}, d.chemin))
        return etat.SkipWithError("pdftotext a échoué");
    etat.counters["pages_par_s"] = static_cast<double>(pages_pdf(documents)) / secondes(debut);
  }
  etat.counters["pages_pdf"] = static_cast<double>(pages_pdf(documents));
}

// Extraction and cutting, the stored file, the index transaction and the
// registry, as the import does them, with a fixed unit vector for every passage.
void BM_DocumentsTravailSansVecteurs(benchmark::State& etat) {
  const auto& documents = corpus();
  if (documents.empty()) return etat.SkipWithError("corpus non écrit");
  const Cle32 cle = cle_banc();
  std::vector<float> unite(kDimension, 0.0f);
  unite[0] = 1.0f;
  const app::LecteurPdftotext pdftotext;
  for (auto _ : etat) {
    const fs::path donnees = donnees_fraiches("travail", cle);
    fs::create_directories(donnees / moteur::kDossierImportPersonnel);
    auto index = moteur::ouvrir_index_personnel(donnees, cle);
    if (!index) return etat.SkipWithError(index.error().texte().c_str());
    std::vector<moteur::Source> registre;
    std::size_t passages_ecrits = 0;
    const auto debut = Horloge::now();
    for (std::size_t i = 0; i < documents.size(); ++i) {
      const Document& d = documents[i];
      const std::string octets = lire(d.chemin);
      const std::string id = "perso-document-" + std::to_string(i);
      moteur::OptionsExtraction options;
      options.pdf = &pdftotext;
      auto passages = moteur::extraire_passages(id, d.extension, octets, options);
      if (!passages) return etat.SkipWithError(passages.error().texte().c_str());
      const std::span<const std::uint8_t> brut(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
      if (!moteur::ecrire_fichier_atomique(donnees / moteur::kDossierImportPersonnel / (id + "." + d.extension),
                                           brut, &cle))
        return etat.SkipWithError("fichier stocké");
      moteur::FicheDocumentAjoute fiche{.nom_fichier = d.chemin.filename().string(),
                                        .titre = "Document " + std::to_string(i),
                                        .domaine = "foyer",
                                        .langue = "fr"};
      moteur::Source ligne = moteur::ligne_document_personnel(fiche, id, d.extension, "2026-12-18");
      const std::vector<std::vector<float>> vecteurs(passages->size(), unite);
      if (auto r = moteur::ecrire_document_personnel(*index, ligne, *passages, vecteurs); !r)
        return etat.SkipWithError(r.error().texte().c_str());
      registre.push_back(std::move(ligne));
      if (auto r = moteur::ecrire_registre_personnel(donnees, registre, &cle); !r)
        return etat.SkipWithError(r.error().texte().c_str());
      passages_ecrits += passages->size();
    }
    const double s = secondes(debut);
    etat.counters["pages_pdf_par_s"] = static_cast<double>(pages_pdf(documents)) / s;
    etat.counters["objectif_pages_par_s"] = 50;
    etat.counters["passages_par_s"] = static_cast<double>(passages_ecrits) / s;
    etat.counters["passages"] = static_cast<double>(passages_ecrits);
    etat.counters["secondes"] = s;
  }
}

std::string corps_envoi(const std::string& titre, const std::string& nom_fichier, const std::string& document) {
  const std::string fiche =
      Json{{"nom_fichier", nom_fichier}, {"titre", titre}, {"domaine", "foyer"}, {"langue", "fr"}}.dump();
  std::string corps;
  for (int i = 0; i < 4; ++i) corps += static_cast<char>((fiche.size() >> (8 * i)) & 0xFF);
  return corps + fiche + document;
}

struct Importeur {
  explicit Importeur(const std::string& nom)
      : donnees(donnees_fraiches(nom, cle)),
        etat(std::make_shared<app::EtatImportDocuments>(
            donnees.parent_path(), donnees,
            std::make_shared<app::EtatAssistant>(app::Chemins{donnees.parent_path(), donnees}, std::nullopt))) {
    // No window here: the progress events find no application and are dropped.
    static plateforme::RegistreEtats sans_application;
    precedent = app::installer_registre_etats(&sans_application);
    ::setenv("TEMBRA_LLAMA_SERVER", (fs::path(KAVELO_BUILD_DIR) / "outils/llama/llama-server").c_str(), 1);
    ::setenv("LLAMA_ARG_THREADS", "2", 1);
  }
  Resultat<moteur::Source> importer(const std::string& titre, const std::string& nom, const std::string& octets) {
    const std::string corps = corps_envoi(titre, nom, octets);
    return app::ajouter_document_bloquant(
        etat, std::span(reinterpret_cast<const std::uint8_t*>(corps.data()), corps.size()));
  }
  ~Importeur() { app::installer_registre_etats(precedent); }
  const Cle32 cle = cle_banc();
  fs::path donnees;
  std::shared_ptr<app::EtatImportDocuments> etat;
  plateforme::RegistreEtats* precedent = nullptr;
};

void BM_DocumentsImportBoutEnBout(benchmark::State& etat) {
  const auto& documents = corpus();
  if (documents.empty()) return etat.SkipWithError("corpus non écrit");
  if (!fs::exists(fs::path(KAVELO_BUILD_DIR) / "modeles-essai/vecteurs.gguf"))
    return etat.SkipWithError("modèle d'essai absent (llama-server non construit)");
  for (auto _ : etat) {
    Importeur importeur("bout-en-bout");
    // The server's start alone, as each import does it.
    constexpr int kDemarrages = 5;
    const auto debut_demarrages = Horloge::now();
    for (int i = 0; i < kDemarrages; ++i) {
      auto s = app::lancer_llama_server(importeur.donnees / app::kModeleVecteurs, app::kPortImport,
                                        app::ModeServeur::Vecteurs, app::reglages_serveur_import(),
                                        importeur.donnees / "index/journaux/app-import.log");
      if (!s) return etat.SkipWithError(s.error().texte().c_str());
      app::arreter_serveur_llama(*s);
    }
    const double demarrage = secondes(debut_demarrages) / kDemarrages;
    const std::size_t n = std::min(kBoutEnBout, documents.size());
    std::size_t passages = 0;
    // The server's own time inside the import: its starts, its answers, its stops.
    const auto attente_avant = app::attente_serveurs();
    const auto debut = Horloge::now();
    for (std::size_t i = 0; i < n; ++i) {
      auto r = importeur.importer("Document " + std::to_string(i), documents[i].chemin.filename().string(),
                                  lire(documents[i].chemin));
      if (!r) return etat.SkipWithError(r.error().texte().c_str());
    }
    const double s = secondes(debut);
    const double serveur_dans_import =
        std::chrono::duration<double>(app::attente_serveurs() - attente_avant).count();
    const double propre = s - serveur_dans_import;
    etat.counters["serveur_s"] = serveur_dans_import;
    etat.counters["travail_propre_s"] = propre;
    etat.counters["travail_propre_pages_pdf_par_s"] = static_cast<double>(pages_pdf(documents, n)) / propre;
    etat.counters["objectif_pages_par_s"] = 50;
    etat.counters["rapport_au_serveur_dedans"] = s / serveur_dans_import;
    auto index = moteur::ouvrir_index_personnel(importeur.donnees, importeur.cle);
    if (!index) return etat.SkipWithError(index.error().texte().c_str());
    auto compte = index->entier("SELECT count(*) FROM passages");
    if (!compte || !*compte) return etat.SkipWithError("compte des passages");
    passages = static_cast<std::size_t>(**compte);
    const double sans_demarrage = s - demarrage * static_cast<double>(n);
    // The embedding server's own time for the same passages, in the same
    // run: started, asked for the same texts in the same batches and
    // stopped for each document, as the import does, with nothing else.
    double serveur_seul = 0;
    double vecteurs_seuls = 0;
    const app::LecteurPdftotext pdftotext;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string octets = lire(documents[i].chemin);
      moteur::OptionsExtraction options;
      options.pdf = &pdftotext;
      auto extraits = moteur::extraire_passages("perso-document-" + std::to_string(i),
                                                documents[i].extension, octets, options);
      if (!extraits) return etat.SkipWithError(extraits.error().texte().c_str());
      const std::string titre = "Document " + std::to_string(i);
      const auto debut_serveur = Horloge::now();
      auto lance = app::lancer_llama_server(importeur.donnees / app::kModeleVecteurs, app::kPortImport,
                                            app::ModeServeur::Vecteurs, app::reglages_serveur_import(),
                                            importeur.donnees / "index/journaux/app-import.log");
      if (!lance) return etat.SkipWithError(lance.error().texte().c_str());
      const auto debut_vecteurs = Horloge::now();
      for (std::size_t d = 0; d < extraits->size(); d += moteur::kTailleLotVecteurs) {
        std::vector<std::string> textes;
        for (std::size_t k = d; k < std::min(extraits->size(), d + moteur::kTailleLotVecteurs); ++k)
          textes.push_back(moteur::texte_a_vectoriser(titre, (*extraits)[k].texte));
        auto lot = app::calculer_embeddings(*lance, textes);
        if (!lot || lot->size() != textes.size()) {
          app::arreter_serveur_llama(*lance);
          return etat.SkipWithError("embeddings du serveur seul");
        }
      }
      vecteurs_seuls += secondes(debut_vecteurs);
      app::arreter_serveur_llama(*lance);
      serveur_seul += secondes(debut_serveur);
    }
    etat.counters["serveur_vecteurs_s"] = serveur_seul;
    etat.counters["vecteurs_seuls_s"] = vecteurs_seuls;
    etat.counters["import_s"] = s;
    etat.counters["rapport_au_serveur"] = s / serveur_seul;
    etat.counters["objectif_rapport"] = 1.2;
    etat.counters["demarrage_serveur_s"] = demarrage;
    etat.counters["pages_pdf_par_s_sans_demarrage"] = static_cast<double>(pages_pdf(documents, n)) / sans_demarrage;
    etat.counters["passages_par_s_sans_demarrage"] = static_cast<double>(passages) / sans_demarrage;
    etat.counters["pages_pdf_par_s"] = static_cast<double>(pages_pdf(documents, n)) / s;
    etat.counters["documents"] = static_cast<double>(n);
    etat.counters["pages_pdf"] = static_cast<double>(pages_pdf(documents, n));
    etat.counters["passages"] = static_cast<double>(passages);
  }
}

// One page of text, then one page holding a picture of random pixels, which
// no compression shrinks: about 100 MB in all.
fs::path pdf_cent_mo() {
  const fs::path chemin = fs::path(KAVELO_BUILD_DIR) / "bench-documents" / "cent-mo.pdf";
  if (fs::exists(chemin) && fs::file_size(chemin) > 95'000'000) return chemin;
  cairo_surface_t* surface = cairo_pdf_surface_create(chemin.c_str(), 595, 842);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  std::mt19937_64 alea(100);
  double y = 40;
  for (int l = 0; l < 55; ++l, y += 12) {
    std::string ligne = l == 0 ? "motrepere " : "";
    while (ligne.size() < 90) ligne += mot(alea) + ' ';
    cairo_move_to(cr, 30, y);
    cairo_show_text(cr, ligne.c_str());
  }
  cairo_show_page(cr);
  constexpr int kCote = 5'800;  // 5,800² pixels of 3 bytes: about 100 MB
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCote, kCote);
  unsigned char* pixels = cairo_image_surface_get_data(image);
  const int pas = cairo_image_surface_get_stride(image);
  for (int r = 0; r < kCote; ++r)
    for (int c = 0; c < kCote * 4; ++c) pixels[static_cast<std::size_t>(r) * pas + c] = static_cast<unsigned char>(alea());
  cairo_surface_mark_dirty(image);
  cairo_scale(cr, 595.0 / kCote, 842.0 / kCote);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_show_page(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return chemin;
}

void BM_DocumentsPicMemoirePdfCentMo(benchmark::State& etat) {
  if (!fs::exists(fs::path(KAVELO_BUILD_DIR) / "modeles-essai/vecteurs.gguf"))
    return etat.SkipWithError("modèle d'essai absent (llama-server non construit)");
  const fs::path pdf = pdf_cent_mo();
  for (auto _ : etat) {
    Importeur importeur("cent-mo");
    std::string octets = lire(pdf);
    const std::string corps = corps_envoi("Gros document", "gros.pdf", octets);
    octets.clear();
    octets.shrink_to_fit();
    // The peak from here: the body as the command holds it, then the import.
    bench::remettre_pic();
    const double avant = bench::memoire_mio("VmRSS:");
    const auto debut = Horloge::now();
    auto r = app::ajouter_document_bloquant(
        importeur.etat, std::span(reinterpret_cast<const std::uint8_t*>(corps.data()), corps.size()));
    if (!r) return etat.SkipWithError(r.error().texte().c_str());
    etat.counters["secondes"] = secondes(debut);
    etat.counters["taille_mo"] = static_cast<double>(fs::file_size(pdf)) / 1e6;
    etat.counters["rss_avant_mio"] = avant;
    etat.counters["rss_pic_mio"] = bench::memoire_mio("VmHWM:");
  }
}

}  // namespace

BENCHMARK(BM_DocumentsPdftotext)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DocumentsTravailSansVecteurs)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DocumentsImportBoutEnBout)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DocumentsPicMemoirePdfCentMo)->Iterations(1)->Unit(benchmark::kSecond);
