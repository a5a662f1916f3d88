#pragma once
// CSV files for spreadsheets: records written into memory with one separator
// and RFC 4180 quoting, then saved into the folder `exports` under the data
// root, the one folder the user copies exported files from.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo {

class EcrivainCsv {
 public:
  // Who reads the file: a spreadsheet, whose formulas the fields must not
  // start, or the program itself, which must read back every field as it was.
  enum class Lecteur { tableur, programme };

  // "," or ";"; anything else is refused with "séparateur de CSV inconnu".
  static Resultat<EcrivainCsv> creer(std::string_view separateur, Lecteur lecteur = Lecteur::tableur);

  char separateur() const { return separateur_; }
  // Everything written so far: records, each ended by a line feed.
  const std::string& texte() const { return texte_; }

 private:
  EcrivainCsv(char separateur, Lecteur lecteur) : separateur_(separateur), lecteur_(lecteur) {}
  friend Resultat<void> ecrire_enregistrement_csv(EcrivainCsv& ecrivain,
                                                  std::span<const std::string> champs);

  char separateur_;
  Lecteur lecteur_;
  std::string texte_;
};

// One record: the fields joined by the separator, then a line feed. A field
// holding the separator, a double quote or a line break is put between
// double quotes, its quotes doubled; the others are written as they are. A
// record with no field or one empty field is written "" so it stays a record.
// For a spreadsheet, a field it would run as a formula (starting with =, +,
// -, @, a tab or a carriage return, and not a plain number) gets a leading '.
Resultat<void> ecrire_enregistrement_csv(EcrivainCsv& ecrivain,
                                         std::span<const std::string> champs);

// Writes the records, after the UTF-8 byte order mark, to
// `<racine>/exports/<nom>` (the folder created when missing) through the
// atomic write, replacing a file of that name; gives the file's path. `nom`
// is built by the caller, never taken from outside input.
Resultat<std::filesystem::path> ecrire_export_csv(const std::filesystem::path& racine,
                                                  std::string_view nom,
                                                  const EcrivainCsv& ecrivain);

}  // namespace kavelo
