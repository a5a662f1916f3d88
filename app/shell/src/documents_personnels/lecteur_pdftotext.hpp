#pragma once
// The engine's PDF reader: Poppler's pdftotext, started through the
// platform's spawn layer, the document on its standard input and its text
// read from its standard output, both pipes served at once.

#include <string>

#include "documents_personnels/extraction.hpp"

namespace kavelo::app {

// TEMBRA_PDFTOTEXT when set, else the first of the usual places, else the
// name found through PATH.
std::string programme_pdftotext();

class LecteurPdftotext final : public moteur::LecteurPdf {
 public:
  LecteurPdftotext() : programme_(programme_pdftotext()) {}
  explicit LecteurPdftotext(std::string programme) : programme_(std::move(programme)) {}

  // Fails when the program cannot start, fails or is ended (its time, a stop
  // request), or when its text passes `options.texte_max`, which ends it.
  Resultat<std::string> texte(const SourceOctets& pdf, const moteur::OptionsLecturePdf& options) const override;

 private:
  std::string programme_;
};

}  // namespace kavelo::app
