// Backup files as the restore reads them. The first byte picks the mode:
// even, the rest is a whole file for the frame reader (and, when its
// derivation is cheap, the whole reader); odd, the rest is a plain archive
// that the target seals itself with the cheapest accepted cost. A finding is
// a crash, a sanitizer report, a failed reading that leaves any file, or a
// successful one that leaves anything but staging files.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "coffre/dossiers_proteges.hpp"
#include "sauvegarde/format.hpp"
#include "sauvegarde/lecteur.hpp"
#include "sauvegarde/scellement.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;
namespace fs = std::filesystem;

constexpr std::string_view kPhrase = "phrase de passe du fuzz";
constexpr std::string_view kEntete =
    "{\"version\":1,\"cree_le\":\"2026-01-01 00:00:00\",\"sel\":\"AAAAAAAAAAAAAAAAAAAAAA==\","
    "\"memoire_kib\":8,\"passes\":1}";

[[noreturn]] void constat(const std::string& texte) {
  std::fprintf(stderr, "lecture_sauvegarde_fuzz: %s\n", texte.c_str());
  std::abort();
}

struct Dossiers {
  fs::path racine;
  fs::path donnees;
  fs::path fichier;
  Cle32 cle;
};

Dossiers& dossiers() {
  static Dossiers d = [] {
    char modele[] = "/tmp/lecture-sauvegarde-XXXXXX";
    if (::mkdtemp(modele) == nullptr) constat("mkdtemp");
    Dossiers x;
    x.racine = modele;
    x.donnees = x.racine / "donnees";
    x.fichier = x.racine / "entree.kavelo";
    fs::create_directories(x.donnees);
    for (std::size_t i = 0; i < 32; ++i) x.cle.data()[i] = static_cast<std::uint8_t>(i * 7);
    enregistrer_dossier_protege(x.donnees, &x.cle);
    return x;
  }();
  return d;
}

std::vector<std::string> contenu(const fs::path& dossier) {
  std::vector<std::string> noms;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
    if (!it->is_directory()) noms.push_back(it->path().lexically_relative(dossier).string());
  return noms;
}

bool attente(const std::string& relatif) {
  return relatif.starts_with("foyer/restauration/") || relatif.ends_with(".restauration");
}

void lire(std::span<const std::uint8_t> fichier) {
  Dossiers& d = dossiers();
  {
    std::ofstream f(d.fichier, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(fichier.data()), static_cast<std::streamsize>(fichier.size()));
  }
  auto lue = lire_sauvegarde(d.donnees, d.cle, d.fichier, kPhrase);
  const auto restes = contenu(d.donnees);
  if (!lue) {
    if (!restes.empty()) constat("lecture refusée mais fichier laissé : " + restes.front());
  } else {
    for (const std::string& r : restes)
      if (!attente(r)) constat("lecture réussie hors des fichiers d'attente : " + r);
  }
  effacer_attente(d.donnees);
  std::error_code ec;
  for (const fs::path& p : fs::directory_iterator(d.donnees, ec)) fs::remove_all(p, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const std::span<const std::uint8_t> reste(donnees + 1, taille - 1);
  if (donnees[0] % 2 == 0) {
    auto cadre = lire_cadre(reste);
    // The whole reader only where its derivation stays cheap.
    if (cadre && cadre->entete.memoire_kib <= 64 && cadre->entete.passes <= 2) lire(reste);
    return 0;
  }
  auto fichier = sceller_sauvegarde(kEntete, reste, kPhrase);
  if (!fichier) constat("scellement impossible : " + fichier.error().texte());
  lire(*fichier);
  return 0;
}
