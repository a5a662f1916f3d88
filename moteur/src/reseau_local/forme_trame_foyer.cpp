#include "reseau_local/forme_trame_foyer.hpp"

#include <algorithm>
#include <string_view>

#include "texte_unicode.hpp"

namespace kavelo::moteur::reseau_local {

namespace {

using Etat = FormeTrameFoyer::Etat;

// Read whole, not yet seen whole, or not of a frame a peer with the key sends.
enum class Lu { Oui, Manque, Faux };

// A position within the bytes seen, and how long the whole plaintext is.
struct Curseur {
  std::span<const std::uint8_t> vus;
  std::size_t total;
  std::size_t position;
  std::size_t reste() const { return total - position; }
};

Lu octet(Curseur& c, std::uint8_t& sortie) {
  if (c.position >= c.total) return Lu::Faux;
  if (c.position >= c.vus.size()) return Lu::Manque;
  sortie = c.vus[c.position++];
  return Lu::Oui;
}

// At most 10 bytes, the tenth with its top bit clear, as every reader of
// these layouts wants them.
Lu varint(Curseur& c, std::uint64_t& valeur) {
  valeur = 0;
  for (int i = 0; i < 10; ++i) {
    std::uint8_t o = 0;
    if (const Lu l = octet(c, o); l != Lu::Oui) return l;
    if (i == 9) {
      if (o & 0x80) return Lu::Faux;
      valeur |= static_cast<std::uint64_t>(o & 1) << 63;
      return Lu::Oui;
    }
    valeur |= static_cast<std::uint64_t>(o & 0x7F) << (7 * i);
    if (!(o & 0x80)) return Lu::Oui;
  }
  return Lu::Faux;
}

Lu varint(Curseur& c) {
  std::uint64_t ignore = 0;
  return varint(c, ignore);
}

// UTF-8 so far: a sequence cut by the end of what was seen is judged once
// it is whole.
bool debut_utf8(std::span<const std::uint8_t> octets, bool entier) {
  const std::string_view texte(reinterpret_cast<const char*>(octets.data()), octets.size());
  if (entier) return est_utf8_valide(texte);
  std::size_t juge = octets.size();
  for (std::size_t k = 1; k <= 3 && k <= octets.size(); ++k) {
    const std::uint8_t o = octets[octets.size() - k];
    if ((o & 0xC0) == 0x80) continue;
    // Only a lead byte of a longer sequence may wait for the rest.
    if (o < 0xC2 || o > 0xF4) break;
    const std::size_t longueur = o >= 0xF0 ? 4 : o >= 0xE0 ? 3 : 2;
    if (longueur > k) juge = octets.size() - k;
    break;
  }
  return est_utf8_valide(texte.substr(0, juge));
}

// A length, then that many bytes (UTF-8 for a text).
Lu bloc(Curseur& c, bool texte) {
  std::uint64_t n = 0;
  if (const Lu l = varint(c, n); l != Lu::Oui) return l;
  if (n > c.reste()) return Lu::Faux;
  const std::size_t longueur = static_cast<std::size_t>(n);
  const std::size_t vus = std::min(longueur, c.vus.size() - c.position);
  if (texte && !debut_utf8(c.vus.subspan(c.position, vus), vus == longueur)) return Lu::Faux;
  if (vus < longueur) return Lu::Manque;
  c.position += longueur;
  return Lu::Oui;
}

// A count, then that many (uid, lamport, device); each takes 3 bytes at least.
Lu sommaire(Curseur& c) {
  std::uint64_t n = 0;
  if (const Lu l = varint(c, n); l != Lu::Oui) return l;
  if (n > c.reste() / 3) return Lu::Faux;
  for (std::uint64_t i = 0; i < n; ++i) {
    Lu l = bloc(c, true);
    if (l == Lu::Oui) l = varint(c);
    if (l == Lu::Oui) l = varint(c);
    if (l != Lu::Oui) return l;
  }
  return Lu::Oui;
}

// A column's name, its tag and the value the tag says.
Lu colonne(Curseur& c) {
  if (const Lu l = bloc(c, true); l != Lu::Oui) return l;
  std::uint8_t etiquette = 0;
  if (const Lu l = octet(c, etiquette); l != Lu::Oui) return l;
  switch (etiquette) {
    case 0:
      return Lu::Oui;
    case 1:
      return varint(c);
    case 2:
      if (c.reste() < 8) return Lu::Faux;
      if (c.vus.size() - c.position < 8) return Lu::Manque;
      c.position += 8;
      return Lu::Oui;
    case 3:
    case 5:
      return bloc(c, true);
    case 4:
      return bloc(c, false);
    default:
      return Lu::Faux;
  }
}

// uid, table, lamport, device, presence, then the columns when present.
Lu ligne(Curseur& c) {
  Lu l = bloc(c, true);
  if (l == Lu::Oui) l = bloc(c, true);
  if (l == Lu::Oui) l = varint(c);
  if (l == Lu::Oui) l = varint(c);
  std::uint8_t presence = 0;
  if (l == Lu::Oui) l = octet(c, presence);
  if (l != Lu::Oui || presence == 0) return l;
  std::uint64_t n = 0;
  if (const Lu m = varint(c, n); m != Lu::Oui) return m;
  if (n > c.reste() / 2) return Lu::Faux;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (const Lu m = colonne(c); m != Lu::Oui) return m;
  }
  return Lu::Oui;
}

Lu lot(Curseur& c) {
  while (c.position < c.total) {
    if (const Lu l = ligne(c); l != Lu::Oui) return l;
  }
  return Lu::Oui;
}

}  // namespace

FormeTrameFoyer forme_trame_foyer(std::span<const std::uint8_t> debut, std::size_t total) {
  if (debut.empty()) return {};
  Curseur c{debut, total, 1};
  Lu l = Lu::Faux;
  switch (debut[0]) {
    case 1:
      l = sommaire(c);
      break;
    case 2:
      l = lot(c);
      break;
    case 3:
      return {Etat::Finie, 1};
    case 4:
      l = bloc(c, true);
      break;
    default:
      break;
  }
  switch (l) {
    case Lu::Oui:
      return {Etat::Finie, c.position};
    case Lu::Manque:
      return {};
    case Lu::Faux:
      break;
  }
  return {Etat::Impossible, 0};
}

}  // namespace kavelo::moteur::reseau_local
