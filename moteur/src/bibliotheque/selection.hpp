#pragma once
// The last steps of the retrieval: the rerank request and the reading of its
// answer, the handicap of encyclopedia passages, and the final selection
// that drops near-duplicates, joins neighbouring chunks and keeps the limits.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bibliotheque/passage.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// The body of one rerank request: the query and, per passage, its title, a
// line feed and its text.
Json corps_reclassement(std::string_view requete, std::span<const Passage> passages);

// One score per document of the request, from the server's answer: the
// lowest finite float for a document the answer leaves out, negative
// infinity for one without a numeric score.
Resultat<std::vector<float>> lire_reponse_reclassement(const Json& reponse, std::size_t nombre);

bool est_passage_encyclopedie(const Passage& passage);

// Drops the encyclopedia passages below 0, handicaps the others by 2, sorts
// by score and keeps the first two of them.
void filtrer_passages_encyclopedie(std::vector<Passage>& passages);

// Near-duplicates removed (the later edition kept), neighbouring chunks
// joined, at most `nombre` passages and 4 of one document.
std::vector<Passage> selectionner_passages(std::vector<Passage> passages, std::size_t nombre);

// The earlier text then the later one, their overlap of 40 bytes or more at
// word boundaries written once; otherwise joined by a space.
std::string joindre_textes_voisins(std::string_view avant, std::string_view apres);
bool texte_se_chevauche(std::string_view avant, std::string_view apres, std::size_t n);

// Library passages first, encyclopedia passages after, each group in order.
void placer_encyclopedie_en_dernier(std::vector<Passage>& passages);

}  // namespace kavelo::moteur
