#pragma once
// The public page a text of ours was written from: its address, publisher,
// title and the day it was read. Kept beside the text in the data files.
// An official document read only through a copy elsewhere is named instead
// of that copy: no address, its edition or date in `edition`.

#include <string>
#include <string_view>

namespace kavelo::moteur {

struct SourcePublique {
  std::string adresse;
  std::string editeur;
  std::string titre;
  std::string consulte_le;  // YYYY-MM-DD
  std::string edition;      // a named document's edition or date; empty for a page

  bool document_nomme() const { return adresse.empty() && !edition.empty(); }
  bool operator==(const SourcePublique&) const = default;
};

// An http(s) address with a path: a specific page, not a site's home.
bool est_page_precise(std::string_view adresse);

// A day written YYYY-MM-DD.
bool est_jour_iso(std::string_view jour);

// What is wrong with the record, in the interface language; empty when the
// page is specific (or the document named with its edition), the publisher
// and title given and the day well formed.
std::string defaut_source_publique(const SourcePublique& source);

}  // namespace kavelo::moteur
