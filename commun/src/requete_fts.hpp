#pragma once
// The one writer of full-text queries for the SQLite FTS5 indexes.

#include <span>
#include <string>

namespace kavelo {

enum class JonctionFts { Et, Ou };

// The words as FTS5 phrases ("mot", a quote inside doubled), joined by AND
// or OR; with `prefixe`, the last one matches as a prefix ("mot"*). Empty
// for no word.
std::string ecrire_requete_fts(std::span<const std::string> mots, JonctionFts jonction, bool prefixe = false);

}  // namespace kavelo
