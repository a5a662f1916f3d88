#include "objets/catalogue_genres.hpp"

#include <bitset>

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

bool present_au_debut_d_un_mot(std::string_view texte, std::string_view mot) {
  for (std::size_t i = texte.find(mot); i != std::string_view::npos; i = texte.find(mot, i + 1)) {
    if (au_debut_d_un_mot(texte, i)) return true;
  }
  return false;
}

// The first bytes of the text's word starts: a keyword whose first byte is
// not among them cannot match, which spares most of the searches.
std::bitset<256> premiers_octets(std::string_view texte) {
  std::bitset<256> octets;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto o = static_cast<unsigned char>(texte[i]);
    if ((o & 0xC0) == 0x80) continue;  // inside a character
    if (au_debut_d_un_mot(texte, i)) octets.set(o);
  }
  return octets;
}

}  // namespace

const EntreeCatalogue* entree_catalogue(std::string_view genre) {
  for (const EntreeCatalogue& e : catalogue_genres()) {
    if (e.genre == genre) return &e;
  }
  return nullptr;
}

std::optional<std::string_view> genre_reconnu(std::string_view texte, bool eau) {
  if (eau) return std::string_view("eau");
  const std::string minuscules = minuscules_unicode(texte);
  const std::string_view t = minuscules;
  const std::bitset<256> octets = premiers_octets(t);

  std::optional<std::string_view> gagnant;
  bool gagnant_hors_piles = false;
  std::size_t gagnant_longueur = 0;
  for (const EntreeCatalogue& e : catalogue_genres()) {
    const bool hors_piles = e.genre != "piles";
    for (const std::string_view mot : e.mots) {
      if (mot.empty() || !octets.test(static_cast<unsigned char>(mot.front()))) continue;
      if (!present_au_debut_d_un_mot(t, mot)) continue;
      const std::size_t longueur = nombre_caracteres(mot);
      // Later candidates win ties, hence >=.
      if (!gagnant ||
          std::pair(hors_piles, longueur) >= std::pair(gagnant_hors_piles, gagnant_longueur)) {
        gagnant = e.genre;
        gagnant_hors_piles = hors_piles;
        gagnant_longueur = longueur;
      }
    }
  }
  return gagnant;
}

void cumuler_par_genre(TotauxParGenre& totaux, std::optional<std::string_view> genre,
                       double montant) {
  if (!genre || !(montant > 0)) return;
  auto it = totaux.find(*genre);
  if (it == totaux.end()) it = totaux.emplace(std::string(*genre), 0.0).first;
  it->second += montant;
}

}  // namespace kavelo::moteur::objets
