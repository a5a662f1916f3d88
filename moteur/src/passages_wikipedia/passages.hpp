#pragma once
// Encyclopedia passages for a question the library cannot answer: the
// archives of the household's language, searched by title and through their
// complete full-text indexes, at most six articles read, the three passages
// of each that share most words with the question.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bibliotheque/passage.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "passages_wikipedia/decoupage.hpp"
#include "zim/archive_zim.hpp"

namespace kavelo::moteur {

struct ArchiveAssistant {
  ArchivePartagee archive;
  std::string fichier;
  std::string date;    // "YYYY-MM" or "date inconnue"
  std::string langue;  // "fr" or "en"
  std::optional<std::filesystem::path> index;  // only a complete index
  std::uint16_t numero = 0;
};

// The next usable archive of `chemins` from `position` (moved past it), none at the end.
std::optional<ArchiveAssistant> archive_suivante_assistant(const std::vector<std::filesystem::path>& chemins,
                                                           std::size_t& position,
                                                           const std::filesystem::path& dossier_index);
// Newest first; "date inconnue" before every dated archive.
void trier_archives_par_date(std::vector<ArchiveAssistant>& archives);

bool est_mot_vide(std::string_view mot);
std::string normaliser_apostrophes(std::string_view texte);
std::vector<std::string> mots_de_titre(std::string_view texte);
std::vector<std::string> racines_termes(const std::vector<std::string>& termes);
Resultat<std::vector<std::uint32_t>> articles_par_titre(const ArchiveZim& a, std::string_view question);

struct PassageNote {
  PassageArticle passage;
  std::size_t position;
  float score;
};
std::vector<PassageNote> noter_passages_article(const std::vector<PassageArticle>& passages,
                                                const std::vector<std::string>& racines);

Resultat<std::vector<Passage>> chercher_passages_wikipedia(const std::vector<ArchiveAssistant>& archives,
                                                           std::string_view question, Territoire territoire);

}  // namespace kavelo::moteur
