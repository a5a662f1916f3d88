#include "objets/catalogue_genres.hpp"

#include <array>
#include <bitset>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {

namespace {

// A keyword occurs at a word start: the text's start, or after a character
// that is neither a letter nor a digit. Its end may fall inside a word.
bool au_debut_d_un_mot(std::string_view texte, std::size_t position) {
  if (position == 0) return true;
  const auto avant = caractere_avant(texte, position);
  return !avant || !est_lettre_ou_chiffre(avant->point);
}

// Where the words of a text start, to try each keyword only there. Up to
// 64 starts are listed; a longer text is searched whole.
class DebutsDeMots {
 public:
  explicit DebutsDeMots(std::string_view texte) : texte_(texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
      const auto o = static_cast<unsigned char>(texte[i]);
      if ((o & 0xC0) == 0x80 || !au_debut_d_un_mot(texte, i)) continue;  // inside a character
      octets_.set(o);
      if (nombre_ < positions_.size()) positions_[nombre_] = i;
      ++nombre_;
    }
  }

  // The first bytes of the words.
  const std::bitset<256>& octets() const { return octets_; }

  // Whether the keyword occurs at one of the word starts.
  bool contient(std::string_view mot) const {
    if (nombre_ > positions_.size()) {
      for (std::size_t i = texte_.find(mot); i != std::string_view::npos;
           i = texte_.find(mot, i + 1)) {
        if (au_debut_d_un_mot(texte_, i)) return true;
      }
      return false;
    }
    for (std::size_t k = 0; k < nombre_; ++k) {
      const std::size_t p = positions_[k];
      if (texte_[p] == mot.front() && texte_.substr(p).starts_with(mot)) return true;
    }
    return false;
  }

 private:
  std::string_view texte_;
  std::bitset<256> octets_;
  std::array<std::size_t, 64> positions_{};
  std::size_t nombre_ = 0;
};

// Every keyword of the catalogue, by its first byte, in the walk's order
// (entries in catalogue order, each entry's keywords in order).
struct MotIndexe {
  std::string_view mot;
  std::string_view genre;
  bool hors_piles;       // "piles" ranks below every other genre
  std::size_t ordre;     // its place in the walk
  std::size_t longueur;  // in characters
};

using IndexMots = std::array<std::vector<MotIndexe>, 256>;

const IndexMots& index_des_mots() {
  static const IndexMots index = [] {
    IndexMots i;
    std::size_t ordre = 0;
    for (const EntreeCatalogue& e : catalogue_genres()) {
      for (const std::string_view mot : e.mots) {
        if (mot.empty()) continue;
        i[static_cast<unsigned char>(mot.front())].push_back(
            {mot, e.genre, e.genre != "piles", ordre++, nombre_caracteres(mot)});
      }
    }
    return i;
  }();
  return index;
}

}  // namespace

const EntreeCatalogue* entree_catalogue(std::string_view genre) {
  // Indexed once: the first entry of a genre wins, as a scan in order would.
  static const auto index = [] {
    std::unordered_map<std::string_view, const EntreeCatalogue*> i;
    for (const EntreeCatalogue& e : catalogue_genres()) i.try_emplace(e.genre, &e);
    return i;
  }();
  const auto it = index.find(genre);
  return it == index.end() ? nullptr : it->second;
}

std::optional<std::string_view> genre_reconnu(std::string_view texte, bool eau) {
  if (eau) return std::string_view("eau");
  const std::string minuscules = minuscules_unicode(texte);
  const std::string_view t = minuscules;
  const DebutsDeMots debuts(t);

  // A candidate ranks by (its genre is not "piles", its length), then by
  // its place in the walk: the later of two equals wins.
  const MotIndexe* gagnant = nullptr;
  auto rang = [](const MotIndexe& m) { return std::tuple(m.hors_piles, m.longueur, m.ordre); };
  const IndexMots& index = index_des_mots();
  for (std::size_t octet = 0; octet < index.size(); ++octet) {
    if (!debuts.octets().test(octet)) continue;
    for (const MotIndexe& m : index[octet]) {
      if (gagnant != nullptr && rang(m) <= rang(*gagnant)) continue;
      if (debuts.contient(m.mot)) gagnant = &m;
    }
  }
  if (gagnant == nullptr) return std::nullopt;
  return gagnant->genre;
}

void cumuler_par_genre(TotauxParGenre& totaux, std::optional<std::string_view> genre,
                       double montant) {
  if (!genre || !(montant > 0)) return;
  auto it = totaux.find(*genre);
  if (it == totaux.end()) it = totaux.emplace(std::string(*genre), 0.0).first;
  it->second += montant;
}

}  // namespace kavelo::moteur::objets
