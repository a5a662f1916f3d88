// Random replies of the routing service read as a route and as a reachable
// zone. Any crash or sanitizer report is a finding; so is a step pointing
// outside the route's points, a section starting past them, or a zone that
// is not valid JSON.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "itineraires/calcul_itineraire.hpp"
#include "json_non_ordonne.hpp"

namespace {

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "reponse_itineraire_fuzz: %s\n", texte);
  std::abort();
}

void verifier(const kavelo::moteur::Itineraire& it) {
  const std::size_t n = it.coordonnees.size();
  for (const auto& e : it.etapes) {
    if (e.debut_indice > e.fin_indice) constat("step ends before it begins");
    if (n == 0 ? e.fin_indice != 0 : e.fin_indice >= n) constat("step outside the points");
  }
  for (const auto& t : it.troncons) {
    if (n == 0 ? t.debut != 0 : t.debut >= n) constat("section outside the points");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur;
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  // The raw bytes as a polyline: every point decoded is a pair of values.
  (void)decoder_polyline(texte);
  const auto reponse = kavelo::lire_json_non_ordonne_ou_rejet(texte);
  if (reponse.is_discarded()) return 0;
  // Read twice, as two groups of one route, with an off-trail stretch between.
  Itineraire it;
  lire_reponse_route(it, reponse, "voiture", false);
  verifier(it);
  ajouter_hors_piste(it, {5.0, 45.0}, {5.01, 45.0}, true);
  lire_reponse_route(it, reponse, "pied", true);
  verifier(it);
  (void)itineraire_en_json(it).dump();
  if (const auto zone = geometrie_zone(reponse)) {
    if (kavelo::lire_json_non_ordonne_ou_rejet(*zone).is_discarded()) constat("zone is not JSON");
  }
  return 0;
}
