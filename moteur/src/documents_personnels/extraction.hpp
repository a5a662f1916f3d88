#pragma once
// The text of a document the household adds to the library, cut into
// overlapping passages: text and Markdown files decoded and read by their
// numbered sections, PDF files through Poppler's pdftotext.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

struct PassageExtrait {
  std::string texte;
  std::optional<std::uint32_t> page;
  std::optional<std::string> repere;
};

// pdftotext is ended after this long: a malformed file must not hold the
// import for ever.
inline constexpr std::chrono::minutes kDureeMaxPdftotext{10};

struct OptionsExtraction {
  std::chrono::milliseconds duree_max = kDureeMaxPdftotext;
  std::stop_token arret;  // a stop request ends pdftotext and fails the extraction
};

// Whether the bytes of a .txt or .md file read as text: decoded as the
// import decodes them, at most one character in a hundred may be a control
// character (tabs, line and page breaks aside), an unassigned byte or a
// replacement mark. Binary data decodes to about one in eight.
bool est_texte_lisible(std::string_view octets);

// The refusal of a text file that does not read as text (`est_texte_lisible`).
Resultat<void> verifier_texte_lisible(std::string_view octets);

// `extension` is lower-cased by the caller: "pdf" reads a PDF, anything else
// a text. The identifier names the document in pdftotext's failure
// ("import-personnel/<identifier>.pdf"). A PDF is handed to pdftotext on its
// standard input and never written anywhere in the clear.
Resultat<std::vector<PassageExtrait>> extraire_passages(std::string_view identifiant, std::string_view extension,
                                                        std::string_view octets, const OptionsExtraction& options = {});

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
  std::regex motif;
  std::function<bool(std::int64_t, std::string_view)> sauter;
  std::int64_t* compteur = nullptr;
};
std::optional<std::string> renumeroter_ligne_suivante(RenumerotationLignes& etat);

}  // namespace kavelo::moteur
