#pragma once
// A fixed regular expression over UTF-8 text (PCRE2 with Unicode classes and
// a match limit), compiled once and shared by the threads that use it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavelo {

class Motif {
 public:
  explicit Motif(std::string_view motif);
  Motif(const Motif&) = delete;
  Motif& operator=(const Motif&) = delete;
  ~Motif();

  // The first match (start and end bytes), none without one.
  std::optional<std::pair<std::size_t, std::size_t>> chercher(std::string_view texte) const;
  bool trouve(std::string_view texte) const { return chercher(texte).has_value(); }
  // One match with its groups; a group that took no part is none.
  struct Correspondance {
    std::size_t debut = 0;
    std::size_t fin = 0;
    std::vector<std::optional<std::pair<std::size_t, std::size_t>>> groupes;  // group 1 first
    bool a_groupe(std::size_t n) const { return n >= 1 && n <= groupes.size() && groupes[n - 1]; }
    std::string_view groupe(std::string_view texte, std::size_t n) const {
      if (!a_groupe(n)) return {};
      return texte.substr(groupes[n - 1]->first, groupes[n - 1]->second - groupes[n - 1]->first);
    }
  };
  // The first match at or after byte `depart` (lookbehinds see the text before it).
  std::optional<Correspondance> chercher_depuis(std::string_view texte, std::size_t depart) const;
  // Every match from left to right, without overlap.
  std::vector<Correspondance> toutes(std::string_view texte) const;
  // Every match replaced by `remplacement` ("$1" names the first group).
  std::string remplacer_tout(std::string_view texte, std::string_view remplacement) const;

 private:
  void* code_ = nullptr;
};

}  // namespace kavelo
