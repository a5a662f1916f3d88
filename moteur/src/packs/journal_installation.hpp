#pragma once
// The journal of an installation under way, `installation-en-cours.json` in
// the data folder of the storage place: written before the first temporary
// file ("preparation"), rewritten once every file is checked ("mise en
// place", the commit point), deleted last. It names each file to put in
// place, the history line to append and the manifest to keep, so that a run
// killed at any moment is finished or undone by the next one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur::packs {

enum class EtatJournalInstallation { preparation, mise_en_place };

// How a file reaches its destination: a temporary copy beside it renamed
// over it; the package's own file renamed over it (moving within a volume);
// or, moving across volumes, a temporary copy renamed over it and the
// package's file deleted after.
enum class GenrePose { copie, deplacement, copie_entre_volumes };

struct PoseFichier {
  std::string chemin;  // the manifest path: the destination follows from the path policy
  GenrePose genre = GenrePose::copie;
};

struct JournalInstallation {
  EtatJournalInstallation etat = EtatJournalInstallation::preparation;
  std::string dossier;  // the package folder's path, its bytes as they are
  std::vector<PoseFichier> poses;
  std::string ligne;     // the history line to append (compact JSON, no line feed)
  std::string manifeste;  // the manifest's bytes, UTF-8 since they were read as JSON
  std::optional<std::vector<std::uint8_t>> signature;
};

// The journal's text (pretty JSON; the folder and the signature in hexadecimal).
std::string ecrire_journal_installation(const JournalInstallation& journal);

// The journal read back strictly; any fault refuses it whole.
Resultat<JournalInstallation> lire_journal_installation(std::string_view texte);

// A journal's file is read up to this size.
inline constexpr std::size_t kTailleMaxJournalInstallation = 16u << 20;

}  // namespace kavelo::moteur::packs
