#pragma once
// A forward-only XML reader for files from outside (GPX): one pass over the
// decoded text, one event at a time, with the byte offset of each piece of
// markup. It never reads a document type declaration: no entity is declared,
// expanded or fetched, so a reference it does not know is handed back as
// written. No tree is built, so its memory grows only with the open tags,
// of which it keeps kProfondeurMaxXml at most.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur::gpx {

struct AttributXml {
  std::string_view nom;
  std::string_view valeur_brute;  // as written, references unresolved
};

enum class GenreEvenementXml {
  Debut,      // a start tag, or an empty-element tag (`vide`)
  Fin,        // an end tag
  Texte,      // character data, references resolved, line ends normalised
  FinDocument,
  Faute,
};

struct EvenementXml {
  GenreEvenementXml genre = GenreEvenementXml::FinDocument;
  std::string_view nom;  // the tag's full name
  bool vide = false;
  std::vector<AttributXml> attributs;
  std::string texte;           // Texte: the text; Faute: the description
  std::size_t position = 0;    // the byte offset of the markup's "<"
};

// Elements open at once: a GPX file nests a handful; a file of nothing but
// start tags would otherwise hold one entry each.
inline constexpr std::size_t kProfondeurMaxXml = 256;

class LecteurXml {
 public:
  explicit LecteurXml(std::string_view texte) : texte_(texte) {}

  // The next event. After a fault or the end, the same event again.
  EvenementXml suivant();

  // The names of the elements open now, outermost first.
  const std::vector<std::string_view>& ouverts() const { return ouverts_; }

 private:
  EvenementXml faute(std::size_t position, std::string description);
  EvenementXml lire_balise();

  std::string_view texte_;
  std::size_t pos_ = 0;
  std::vector<std::string_view> ouverts_;
  std::optional<EvenementXml> fini_;
};

// A text with its references resolved: the five predefined ones and the
// character references that name a character (not 0, not a surrogate, not
// above U+10FFFF); any other reference kept as written, "&name;". None when
// an "&" is not closed by ";".
std::optional<std::string> resoudre_references(std::string_view brut);

}  // namespace kavelo::moteur::gpx
