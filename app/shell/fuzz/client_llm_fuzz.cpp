// What the language-model server sends back, as the assistant reads it: the
// lines of a streamed chat (server-sent events, pieces of text, the end
// mark) gathered as the answer is, and an embeddings reply for a number of
// texts. The first byte picks the reading (and the number of texts). Any
// crash or sanitizer report is a finding, and so is a vector given back that
// is neither of unit length nor empty or all zero, or an answer that is not
// what the pieces said, or a visible text kept as the pieces come that
// differs from the one read from the whole answer, or a line read otherwise
// than a parsed tree of it reads.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assistant/client_llm.hpp"
#include "json.hpp"
#include "texte_unicode.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::app;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "client_llm_fuzz: %s\n", texte);
  std::abort();
}

// What a parsed tree of the line holds: the first choice's delta text, or
// a refusal worded by the parser. The line reader must say the same.
void comparer_a_l_arbre(std::string_view ligne, const Resultat<LigneFlux>& lu) {
  if (!est_utf8_valide(ligne) || ligne.size() < 5 || !ligne.starts_with("data:")) return;
  const std::string_view charge = rogner_blancs(ligne.substr(5));
  if (charge == "[DONE]") return;
  const Resultat<Json> lecture = lire_json(charge);
  if (!lecture) {
    if (lu) constat("a line the parser refuses was read");
    if (lu.error().texte().find(lecture.error().texte()) == std::string::npos)
      constat("a refusal not worded by the parser");
    return;
  }
  if (!lu) constat("a line the parser reads was refused");
  const Json& arbre = *lecture;
  const Json* texte = nullptr;
  if (arbre.is_object() && arbre.contains("choices") && arbre["choices"].is_array() && !arbre["choices"].empty()) {
    const Json& choix = arbre["choices"][0];
    if (choix.is_object() && choix.contains("delta") && choix["delta"].is_object() &&
        choix["delta"].contains("content") && choix["delta"]["content"].is_string())
      texte = &choix["delta"]["content"];
  }
  if (lu->a_texte != (texte != nullptr)) constat("a piece of text the tree does not hold, or the reverse");
  if (texte != nullptr && lu->morceau != texte->get_ref<const std::string&>())
    constat("a piece that is not the tree's text");
}

void lire_flux(std::string_view flux) {
  std::string accumule;
  TexteVisibleEnFlux en_flux;
  while (!flux.empty()) {
    const auto fin = flux.find('\n');
    const std::string_view ligne = flux.substr(0, fin);
    flux.remove_prefix(fin == std::string_view::npos ? flux.size() : fin + 1);
    auto lu = lire_ligne_flux(ligne);
    comparer_a_l_arbre(ligne, lu);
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
  const Json reponse = lire_json_ou_rejet(texte);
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
