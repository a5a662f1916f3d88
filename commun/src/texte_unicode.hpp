#pragma once
// Codes and names typed by the user are measured in Unicode characters and
// compared once the white space around them is gone.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo {

// The text without the characters of the Unicode White_Space property at
// either end. Bytes that are not UTF-8 count as ordinary characters.
std::string_view rogner_blancs(std::string_view texte);

// The number of Unicode characters (scalar values) of a UTF-8 text; a byte
// that does not begin a valid sequence counts as one character.
std::size_t nombre_caracteres(std::string_view texte);

// The first n characters of the text (as counted above), never cut inside
// one; the whole text when it is shorter. No mark is added.
std::string tronquer_caracteres(std::string_view texte, std::size_t n);

// The pieces of a text between runs of Unicode white space, none empty.
std::vector<std::string_view> couper_blancs(std::string_view texte);

// The first `n` characters of a UTF-8 text (all of it when it has fewer);
// a byte that does not begin a valid sequence counts as one character.
std::string_view prefixe_caracteres(std::string_view texte, std::size_t n);

// True when every byte belongs to a valid UTF-8 sequence.
bool est_utf8_valide(std::string_view texte);

// One character of a UTF-8 text: its code point and its length in bytes.
struct Caractere {
  char32_t point;
  std::size_t longueur;
};

// The character that starts at byte `debut`; none for a byte that does not
// begin a valid sequence, or past the end.
std::optional<Caractere> caractere_a(std::string_view texte, std::size_t debut);
// The character that ends just before byte `fin`; none at the start or after
// bytes that do not end a valid sequence.
std::optional<Caractere> caractere_avant(std::string_view texte, std::size_t fin);
// Appends the UTF-8 form of a code point.
void ajouter_caractere(char32_t point, std::string& sortie);

// How bytes that are not UTF-8 are replaced by U+FFFD.
enum class RemplacementUtf8 {
  // One per maximal subpart: a lead byte with the continuation bytes that
  // could still have completed it, as the web's decoders do.
  SousPartieMaximale,
  // One per byte that begins no valid sequence.
  ParOctet,
};
// The bytes as UTF-8 text, what is not UTF-8 replaced by U+FFFD.
std::string utf8_avec_remplacement(std::string_view octets,
                                   RemplacementUtf8 regle = RemplacementUtf8::SousPartieMaximale);
// The same text as code points.
std::u32string points_avec_remplacement(
    std::string_view octets, RemplacementUtf8 regle = RemplacementUtf8::SousPartieMaximale);

}  // namespace kavelo
