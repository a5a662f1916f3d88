#pragma once
// Finding passages in the library: the full-text query of a text, the exact
// vector scan, the read of passages by id, and the fused search that merges
// one full-text and one vector ranking by reciprocal rank.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/sql.hpp"
#include "bibliotheque/index_documents.hpp"
#include "bibliotheque/passage.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The words of at least three characters that are not stop words, each
// quoted, joined by " OR "; none when no word qualifies.
std::optional<std::string> requete_fts(std::string_view texte);

// The ids of the n passages whose vectors have the highest dot product with
// the query, best first; equal scores keep the load order.
std::vector<std::int64_t> plus_proches_vecteurs(const VecteursPassages& vecteurs, std::span<const float> requete,
                                                std::size_t n);

// The full-text ids of a query, best bm25 first, at most `limite`: over both
// indexes when the personal one is attached.
Resultat<std::vector<std::int64_t>> chercher_plein_texte(Base& base, std::string_view requete,
                                                         std::int64_t limite);

struct Candidat {
  std::int64_t id;
  float score;
};

// The passages of the candidates, in candidate order, with their documents:
// at most `maximum`, at most `par_document` of one document (none: no
// limit). A candidate whose passage is gone is passed over.
Resultat<std::vector<Passage>> lire_passages(Base& base, std::span<const Candidat> candidats, std::size_t maximum,
                                             std::optional<std::size_t> par_document);

// The fused ranking of a text: a passage at rank r of either ranking gains
// 1/(60 + r). Equal scores keep the order in which passages were first met,
// full-text ranking first.
std::vector<Candidat> fusionner_classements(std::span<const std::int64_t> plein_texte,
                                            std::span<const std::int64_t> vecteurs);

Resultat<std::vector<Passage>> rechercher_passages_fusion(Base& base, const VecteursPassages& vecteurs,
                                                          std::string_view texte, std::span<const float> vecteur,
                                                          std::size_t nombre);

// The candidates of the full path: for each query text and its vector, the
// vector ids then the full-text ids, each id once at its first place.
Resultat<std::vector<std::int64_t>> candidats_textes(
    Base& base, const VecteursPassages& vecteurs,
    const std::vector<std::pair<std::string, std::vector<float>>>& textes, std::size_t candidats_vecteurs,
    std::int64_t candidats_texte);

}  // namespace kavelo::moteur
