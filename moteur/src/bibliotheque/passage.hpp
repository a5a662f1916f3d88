#pragma once
// A passage of the document library, as read with its document, and the
// label under which it is cited wherever it is shown.

#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::moteur {

struct Passage {
  std::int64_t id = 0;
  std::string document_id;
  std::string titre;  // the document's title
  std::optional<std::int32_t> annee;
  std::string langue;  // "en" for English; empty when the document has none
  std::optional<std::int64_t> page;
  std::optional<std::string> repere;  // the mark inside the page
  std::string texte;
  float score = 0;  // 0 when just read
};

// "Title (year), p. page, mark", each part only when known.
std::string libeller_source_citee(const Passage& passage);

}  // namespace kavelo::moteur
