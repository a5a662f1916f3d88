// Random texts read as the place record the page sends and as the rooms and
// buildings a stored row (or a linked device) holds. Any crash or sanitizer
// report is a finding; so is a place or a room list that does not read back
// the same once written, or rules that throw.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json.hpp"
#include "lieux/json_habitation.hpp"
#include "lieux/regles_pieces.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "habitation_fuzz: %s\n", texte);
  std::abort();
}

// JSON has no infinity: a number too large to hold reads as one, and is
// written back as null, so such rooms are not expected to read back equal.
bool finies(const std::vector<Piece>& pieces) {
  for (const auto& p : pieces) {
    if (p.largeur && !std::isfinite(*p.largeur)) return false;
    for (const auto& [cle, n] : p.quantites) {
      if (!std::isfinite(n)) return false;
    }
    for (const auto& pos : p.positions) {
      if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return false;
    }
  }
  return true;
}

void relire(const std::vector<Piece>& pieces, const std::vector<Structure>& structures) {
  if (!finies(pieces)) return;
  if (decoder_pieces(ecrire_pieces_json(pieces)) != pieces)
    constat("les pièces ne se relisent pas");
  if (decoder_structures(ecrire_structures_json(structures)) != structures) {
    constat("les structures ne se relisent pas");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);

  if (auto pieces = decoder_pieces(texte)) relire(*pieces, {});
  if (auto structures = decoder_structures(texte)) relire({}, *structures);

  const Json valeur = lire_json_ou_rejet(texte);
  if (valeur.is_discarded()) return 0;
  auto lieu = lire_json_habitation(valeur);
  if (!lieu) return 0;
  relire(lieu->pieces, lieu->structures);
  if (!finies(lieu->pieces) || !finies({Piece{0, "", false, {}, lieu->toit}})) return 0;
  EcrivainJson json;
  ecrire_json_habitation(json, *lieu);
  auto relu = lire_json_habitation(lire_json_ou_rejet(json.sortie()));
  if (!relu || relu->pieces != lieu->pieces || relu->nom != lieu->nom)
    constat("le lieu ne se relit pas");

  // The rules are pure and must refuse, never fail otherwise.
  auto structures = valider_structures(lieu->structures);
  if (structures) (void)valider_pieces(lieu->pieces, *structures, lieu->logement);
  (void)objet_de_toit_refuse(lieu->toit);
  const auto haut = niveau_principal_le_plus_haut(lieu->pieces);
  (void)normaliser_pieces(lieu->pieces, haut && *haut > 0 ? *haut : 0);
  return 0;
}
