#pragma once
// The text of a document the household adds to the library, cut into
// overlapping passages: text and Markdown files decoded and read by their
// numbered sections, PDF files through Poppler's pdftotext, which the
// command layer runs for the engine (LecteurPdf).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "motif_pcre.hpp"
#include "erreur.hpp"
#include "source_octets.hpp"

namespace kavelo::moteur {

struct PassageExtrait {
  std::string texte;
  std::optional<std::uint32_t> page;
  std::optional<std::string> repere;
};

// pdftotext is ended after this long: a malformed file must not hold the
// import for ever.
inline constexpr std::chrono::minutes kDureeMaxPdftotext{10};
// Its text is read up to this size, far above a 2,000-page book's: a small
// file that would unfold into more text fails rather than fill the memory.
inline constexpr std::size_t kTexteMaxPdftotext = 64 * 1024 * 1024;

struct OptionsLecturePdf {
  std::string nom_document;  // in the failures' texts: "import-personnel/<id>.pdf"
  std::chrono::milliseconds duree_max = kDureeMaxPdftotext;
  std::size_t texte_max = kTexteMaxPdftotext;
  std::stop_token arret;  // a stop request ends the reading and fails it
};

// What turns a PDF into its text, pages ended by form feeds. The engine starts
// no program: the command layer gives it the runner of pdftotext.
class LecteurPdf {
 public:
  virtual ~LecteurPdf() = default;
  // The PDF is read from `pdf` piece by piece and never written anywhere in
  // the clear.
  virtual Resultat<std::string> texte(const SourceOctets& pdf, const OptionsLecturePdf& options) const = 0;
};

// The text a PDF's text is past its bound.
std::string texte_pdf_trop_long(std::string_view nom_document, std::size_t texte_max);

struct OptionsExtraction {
  std::chrono::milliseconds duree_max = kDureeMaxPdftotext;
  std::size_t texte_max_pdf = kTexteMaxPdftotext;
  std::stop_token arret;  // a stop request ends pdftotext and fails the extraction
  const LecteurPdf* pdf = nullptr;  // needed for a PDF
};

// Whether the bytes of a .txt or .md file read as text: decoded as the
// import decodes them, at most one character in a hundred may be a control
// character (tabs, line and page breaks aside), an unassigned byte or a
// replacement mark. Binary data decodes to about one in eight.
bool est_texte_lisible(std::string_view octets);

// The refusal of a text file that does not read as text (`est_texte_lisible`).
Resultat<void> verifier_texte_lisible(std::string_view octets);

// `extension` is lower-cased by the caller: "pdf" reads a PDF through
// `options.pdf`, anything else a text, read whole. The identifier names the
// document in pdftotext's failure ("import-personnel/<identifier>.pdf").
Resultat<std::vector<PassageExtrait>> extraire_passages(std::string_view identifiant, std::string_view extension,
                                                        const SourceOctets& document,
                                                        const OptionsExtraction& options = {});
Resultat<std::vector<PassageExtrait>> extraire_passages(std::string_view identifiant, std::string_view extension,
                                                        std::string_view octets, const OptionsExtraction& options = {});

// The passages of a PDF's text as pdftotext gives it: invalid UTF-8 replaced,
// one page per form feed.
std::vector<PassageExtrait> passages_texte_pdf(std::string_view sortie);

// Lines trimmed, joined with spaces, hyphenated line ends glued, "z " bullets
// made "• ", one-character lines dropped, runs of U+FFFD made one space.
std::string nettoyer_texte_extrait(std::string_view texte);

// Passages of about 1200 bytes sharing about 200 bytes with the previous one;
// a passage under 80 bytes is dropped.
std::vector<std::string> decouper_passages(std::string_view texte);

// The text without the "_" and "*" at its ends.
std::string rogner_marques_emphase(std::string_view texte);

// One step of renumbering a list of lines: skipped lines are not yielded, a
// kept line the pattern matches becomes "{n}. {rest}" with the counter moved on.
struct RenumerotationLignes {
  std::vector<std::string> lignes;
  std::size_t suivante = 0;
  Motif motif;
  std::function<bool(std::int64_t, std::string_view)> sauter;
  std::int64_t* compteur = nullptr;
};
std::optional<std::string> renumeroter_ligne_suivante(RenumerotationLignes& etat);

}  // namespace kavelo::moteur
