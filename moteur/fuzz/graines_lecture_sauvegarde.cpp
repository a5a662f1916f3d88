// Writes the starting corpus of the backup-reader fuzzing into the folder
// given as the only argument: real backups from the writer (frame mode) and
// the plain archives of small real households (archive mode).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "graines_commun.hpp"
#include "sauvegarde/ecrivain.hpp"
#include "sauvegarde/scellement.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;
namespace fs = std::filesystem;

void ecrire(const fs::path& chemin, std::uint8_t mode, std::span<const std::uint8_t> octets) {
  std::ofstream f(chemin, std::ios::binary);
  f.put(static_cast<char>(mode));
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

Octets texte(std::string_view t) { return Octets(t.begin(), t.end()); }

}  // namespace

int main(int argc, char** argv) {
  const fs::path corpus = kavelo::graines::dossier_corpus(argc, argv);
  if (corpus.empty()) return 2;
  const fs::path dossier = corpus.parent_path();
  const fs::path racine = dossier / "source";
  const fs::path donnees = racine / "donnees";
  fs::create_directories(donnees / "foyer");
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 7);
  enregistrer_dossier_protege(donnees, &cle);
  auto base = ouvrir_base_chiffree(donnees / "foyer" / "foyer.sqlite", cle);
  auto prete = base ? preparer_base_foyer(std::move(*base)) : Resultat<Base>(echec(Erreur("base")));
  if (!prete) {
    std::fprintf(stderr, "graines : %s\n", prete.error().texte().c_str());
    return 1;
  }
  (void)prete->executer("INSERT INTO membres (prenom, categorie) VALUES ('Aline', 'adulte')");
  EtatFoyer foyer(std::move(*prete));
  (void)ecrire_fichier_atomique(donnees / "radio" / "contacts.json", texte("[]"), &cle);
  (void)ecrire_fichier_atomique(donnees / "import-personnel" / "acte.pdf", texte("%PDF"), &cle);

  int numero = 0;
  // Frame mode: real files, with the cheapest cost so the whole reader runs.
  for (bool documents : {false, true}) {
    DemandeSauvegarde demande{racine, donnees, TexteSecret("phrase de passe du fuzz"), documents, 8, 1};
    auto ecrite = ecrire_sauvegarde(foyer, demande);
    if (!ecrite) {
      std::fprintf(stderr, "graines : %s\n", ecrite.error().texte().c_str());
      return 1;
    }
    std::ifstream f(ecrite->chemin, std::ios::binary);
    const Octets octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ecrire(dossier / "corpus" / ("graine-" + std::to_string(++numero)), 0, octets);
  }

  // Archive mode: a real household image under a transport key.
  Cle32 transport;
  for (std::size_t i = 0; i < 32; ++i) transport.data()[i] = static_cast<std::uint8_t>(i + 1);
  const fs::path copie = racine / "copie";
  if (!exporter_base_chiffree(donnees / "foyer" / "foyer.sqlite", cle, transport, copie)) return 1;
  std::ifstream f(copie, std::ios::binary);
  const Octets image((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const Octets cle_transport(transport.data(), transport.data() + 32);
  const std::vector<std::vector<EntreeArchive>> archives = {
      {{"manifeste.json", texte("{\"version\":1,\"cree_le\":\"d\",\"application\":\"a\",\"documents\":false}")},
       {"transport.cle", cle_transport},
       {"base/foyer", image},
       {"fichier/radio/contacts.json", texte("[]")}},
      {{"manifeste.json", texte("[1,\"d\",\"a\",true]")},
       {"transport.cle", cle_transport},
       {"base/foyer", image},
       {"fichier/import-personnel/acte.pdf", texte("%PDF")},
       {"fichier/import-personnel/registre.csv", texte("nom\n")}},
      {{"manifeste.json", texte("[1,\"d\",\"a\",true]")}, {"transport.cle", cle_transport}},
  };
  for (const auto& entrees : archives) {
    auto archive = assembler_archive(entrees);
    if (!archive) return 1;
    ecrire(dossier / "corpus" / ("graine-" + std::to_string(++numero)), 1, *archive);
  }
  enregistrer_dossier_protege(donnees, nullptr);
  std::error_code ec;
  fs::remove_all(racine, ec);

  std::ofstream dico(dossier / "lecture_sauvegarde.dict");
  for (const char* mot : {"manifeste.json", "transport.cle", "base/foyer", "base/index-personnel",
                          "fichier/import-personnel/", "fichier/parametres-personnels.json",
                          "fichier/radio/groupe.json", "KAVELO-SAUVEGARDE-1\\x0a", "memoire_kib", "passes"})
    dico << "\"" << mot << "\"\n";
  return 0;
}
