#pragma once
// A fixed regular expression over UTF-8 text (PCRE2 with Unicode classes and
// a match limit), compiled once and shared by the threads that use it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kavelo::moteur {

class Motif {
 public:
  explicit Motif(std::string_view motif);
  Motif(const Motif&) = delete;
  Motif& operator=(const Motif&) = delete;
  ~Motif();

  // The first match (start and end bytes), none without one.
  std::optional<std::pair<std::size_t, std::size_t>> chercher(std::string_view texte) const;
  bool trouve(std::string_view texte) const { return chercher(texte).has_value(); }
  // Every match replaced by `remplacement` ("$1" names the first group).
  std::string remplacer_tout(std::string_view texte, std::string_view remplacement) const;

 private:
  void* code_ = nullptr;
};

}  // namespace kavelo::moteur
