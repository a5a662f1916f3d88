// The text of a household's document as the import cuts it into passages: a
// text or Markdown file decoded and read by its numbered sections, and what
// pdftotext writes (pages at form feeds, bytes that are not UTF-8) cleaned
// the same way. The first byte picks the reading. Any crash or sanitizer
// report is a finding, and so is a passage that is not UTF-8, shorter than a
// passage may be, or holding a run of blanks.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "documents_personnels/extraction.hpp"
#include "texte_unicode.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "extraction_texte_fuzz: %s\n", texte);
  std::abort();
}

void verifier(const std::vector<PassageExtrait>& passages, bool utf8) {
  for (const auto& p : passages) {
    if (p.texte.size() < 80) constat("a passage under 80 bytes");
    if (utf8 && !est_utf8_valide(p.texte)) constat("a passage that is not UTF-8");
    if (p.texte.find("  ") != std::string::npos) constat("a passage with two blanks in a row");
    if (p.texte.front() == ' ' || p.texte.back() == ' ') constat("a passage with a blank at an end");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const std::string_view reste(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  switch (donnees[0] % 3) {
    case 0: {
      auto r = extraire_passages("perso-essai", "md", reste);
      if (r) verifier(*r, true);
      break;
    }
    case 1: {
      auto r = extraire_passages("perso-essai", "txt", reste);
      if (r) verifier(*r, true);
      break;
    }
    default:
      verifier(passages_texte_pdf(reste), true);
      for (const std::string& p : decouper_passages(nettoyer_texte_extrait(reste)))
        if (p.size() < 80) constat("a cut passage under 80 bytes");
      break;
  }
  return 0;
}
