#pragma once
// A hash of texts that also takes string views, so that unordered containers
// keyed by std::string are looked up by a view without building a string
// (with std::equal_to<> as their equality).

#include <cstddef>
#include <functional>
#include <string_view>

namespace kavelo {

struct HachageTexte {
  using is_transparent = void;
  std::size_t operator()(std::string_view texte) const {
    return std::hash<std::string_view>()(texte);
  }
};

}  // namespace kavelo
