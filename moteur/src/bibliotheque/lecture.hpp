#pragma once
// Browsing the library without the assistant: the documents with their
// passage counts, the passages of a page or an article, the passages around
// one passage, and the full-text search. Each works on a reading connection
// of its caller (ouvrir_index_lecture).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "bibliotheque/passage.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

struct DocumentResume {
  std::string id;
  std::string titre;
  std::string editeur;
  std::optional<std::int32_t> annee;
  std::string langue;
  std::string domaine;
  std::int64_t passages = 0;
};

inline constexpr std::string_view kPageOuArticle = "Indiquez une page ou un article.";

// By domain then title (a missing domain first).
Resultat<std::vector<DocumentResume>> lister_documents(Base& base);

// The passages of an article ("art. <article>," at the start of the mark)
// when one is given, else of a page; in id order.
Resultat<std::vector<Passage>> lire_source(Base& base, std::string_view document, std::optional<std::int64_t> page,
                                           const std::optional<std::string>& article);

// The passages of the document whose ids lie within three of `passage`.
Resultat<std::vector<Passage>> lire_suite(Base& base, std::string_view document, std::int64_t passage);

// At most 30 passages, best bm25 first; none for a text without search words.
Resultat<std::vector<Passage>> rechercher_bibliotheque(Base& base, std::string_view texte,
                                                       const std::optional<std::string>& document);

}  // namespace kavelo::moteur
