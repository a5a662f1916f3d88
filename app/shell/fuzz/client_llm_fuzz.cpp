// What the language-model server sends back, as the assistant reads it: the
// lines of a streamed chat (server-sent events, pieces of text, the end
// mark) gathered as the answer is, and an embeddings reply for a number of
// texts. The first byte picks the reading (and the number of texts). Any
// crash or sanitizer report is a finding, and so is a vector given back that
// is neither of unit length nor empty or all zero, or an answer that is not
// what the pieces said, or a visible text kept as the pieces come that
// differs from the one read from the whole answer.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assistant/client_llm.hpp"
#include "json.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::app;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "client_llm_fuzz: %s\n", texte);
  std::abort();
}

void lire_flux(std::string_view flux) {
  std::string accumule;
  TexteVisibleEnFlux en_flux;
  while (!flux.empty()) {
    const auto fin = flux.find('\n');
    const std::string_view ligne = flux.substr(0, fin);
    flux.remove_prefix(fin == std::string_view::npos ? flux.size() : fin + 1);
    auto lu = lire_ligne_flux(ligne);
    if (!lu) return;
    if (lu->genre == LigneFlux::Genre::Fin) break;
    if (lu->a_texte) {
      if (lu->genre != LigneFlux::Genre::Morceau) constat("a piece of text outside a piece");
      accumule += lu->morceau;
      if (en_flux.ajouter(lu->morceau) != texte_visible(accumule))
        constat("the streamed visible text is not the whole one's");
    } else if (!lu->morceau.empty()) {
      constat("a piece without text holds some");
    }
  }
  const std::string_view visible = texte_visible(accumule);
  if (!std::string_view(accumule).ends_with(visible)) constat("the visible text is not the answer's end");
  if (visible.find("</think>") != std::string_view::npos) constat("the visible text holds the reasoning's end");
}

void lire_vecteurs(std::size_t nombre, std::string_view texte) {
  const Json reponse = Json::parse(texte, nullptr, false);
  if (reponse.is_discarded()) return;
  auto vecteurs = lire_reponse_embeddings(reponse, nombre);
  if (!vecteurs) return;
  if (vecteurs->size() != nombre) constat("not one vector per text");
  for (const auto& v : *vecteurs) {
    double somme = 0;
    for (float x : v) {
      if (!std::isfinite(x)) constat("a value that is not a number");
      somme += static_cast<double>(x) * x;
    }
    if (somme != 0 && std::fabs(somme - 1.0) > 1e-3) constat("a vector neither of unit length nor zero");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const std::string_view reste(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  if (donnees[0] & 1) {
    lire_flux(reste);
  } else {
    lire_vecteurs(donnees[0] >> 1, reste);
  }
  return 0;
}
