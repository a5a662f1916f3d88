#pragma once
// The genre catalogue: every kind of thing a household keeps, in a fixed
// order, with its family, the rooms where it is usually kept, the words that
// name it in a free text, its guidance sheet and whether it perishes.
// Constant data shared by every thread; keys are compared byte for byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur::objets {

// A list of words held in one text, cut at `Separateur` when read.
template <char Separateur>
class ListeMots {
 public:
  constexpr ListeMots() = default;
  constexpr ListeMots(const char* texte) : texte_(texte) {}  // NOLINT: data tables

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    constexpr iterator() = default;
    constexpr iterator(std::string_view reste) : reste_(reste) {}
    constexpr std::string_view operator*() const {
      return reste_.substr(0, reste_.find(Separateur));
    }
    constexpr iterator& operator++() {
      const std::size_t fin = reste_.find(Separateur);
      reste_ = fin == std::string_view::npos ? std::string_view() : reste_.substr(fin + 1);
      return *this;
    }
    constexpr iterator operator++(int) {
      iterator avant = *this;
      ++*this;
      return avant;
    }
    constexpr bool operator==(const iterator& autre) const {
      return reste_.data() == autre.reste_.data() && reste_.size() == autre.reste_.size();
    }

   private:
    std::string_view reste_;
  };

  constexpr iterator begin() const { return texte_.empty() ? end() : iterator(texte_); }
  constexpr iterator end() const { return iterator(); }
  constexpr bool empty() const { return texte_.empty(); }
  constexpr std::size_t size() const {
    if (texte_.empty()) return 0;
    std::size_t n = 1;
    for (const char c : texte_) n += c == Separateur;
    return n;
  }
  std::vector<std::string> en_vecteur() const { return {begin(), end()}; }

 private:
  std::string_view texte_;
};

// Room-use keys, space-separated; keywords, separated by "|".
using PiecesUsuelles = ListeMots<' '>;
using MotsCles = ListeMots<'|'>;

struct EntreeCatalogue {
  std::string_view genre;
  std::string_view famille;
  std::optional<std::uint8_t> fiche;  // the guidance sheet that covers it
  bool perissable;                    // it carries an expiry or renewal date
  PiecesUsuelles pieces;              // most usual first, never empty
  MotsCles mots;                      // lower case; empty: never recognised
};

inline constexpr std::array<std::string_view, 18> kFamilles = {
    "energie",   "eclairage", "eau",   "vivres",  "conservation", "cuisine",
    "chauffage", "chaleur",   "sante", "hygiene", "securite",     "information",
    "outils",    "papiers",   "bebes", "animaux", "cave",         "maison"};

// The room uses that `pieces` may name.
inline constexpr std::array<std::string_view, 16> kUsagesPieces = {
    "sejour",  "cellier",        "garage",  "cave",      "bureau",        "entree",    "atelier",
    "chambre", "chambre-enfant", "cuisine", "buanderie", "salle-de-bain", "exterieur", "grenier",
    "wc",      "autre"};

// The 364 entries in catalogue order ("libre" is none of them).
std::span<const EntreeCatalogue> catalogue_genres();

// The entry of a genre key; none for any other text.
const EntreeCatalogue* entree_catalogue(std::string_view genre);

// The genre that a free text names: "eau" at once with the water flag;
// otherwise the longest keyword found at a word start of the lower-cased
// text wins, any genre before "piles", the later of two equals.
std::optional<std::string_view> genre_reconnu(std::string_view texte, bool eau);

using TotauxParGenre = std::map<std::string, double, std::less<>>;

// Adds a positive amount to the total of a genre; nothing without a genre.
void cumuler_par_genre(TotauxParGenre& totaux, std::optional<std::string_view> genre,
                       double montant);

}  // namespace kavelo::moteur::objets
