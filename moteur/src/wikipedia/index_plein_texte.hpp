#pragma once
// One full-text index per archive (a plain SQLite file with FTS5), built
// cluster by cluster in short transactions so that a stopped or killed run
// resumes after its last commit; and the search of its words.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "zim/archive_zim.hpp"

namespace kavelo::moteur {

inline constexpr std::uint64_t TAILLE_MAX_PLEIN_TEXTE = 3'000'000'000ull;

struct EtatIndexArchive {
  enum class Genre { Absent, Partiel, Complet };
  Genre genre = Genre::Absent;
  std::uint64_t fait = 0, total = 0;      // Partiel
  std::uint64_t articles = 0, octets = 0;  // Complet
  double secondes = 0;
};
Json etat_index_en_json(const EtatIndexArchive& etat);

std::filesystem::path chemin_index_archive(const std::filesystem::path& dossier_index,
                                           const std::filesystem::path& archive);
std::string identite_index(const ArchiveZim& a);
EtatIndexArchive lire_etat_index(const std::filesystem::path& index, const ArchiveZim& a);

Resultat<std::optional<std::string>> lire_valeur_etat(Base& base, std::string_view cle);
Resultat<void> ecrire_etat_index(Base& base, std::string_view cle, std::string_view valeur);
Resultat<std::int64_t> compter_articles_index(Base& base);
std::optional<std::int64_t> lire_entier(std::string_view texte);
std::string secondes_en_texte(double secondes);

// What a run needs of its caller: progress, the stop flag, and a look at the
// archive's file at each commit (a file gone or replaced ends the run).
struct SuiviIndexation {
  std::function<void(std::uint64_t fait, std::uint64_t total)> progression;
  const std::atomic<bool>* arret = nullptr;
  std::function<Resultat<void>()> verifier_archive;
};

// The work of one run, from the index's opening to its final state.
Resultat<EtatIndexArchive> construire_index(const ArchiveZim& a, const std::filesystem::path& index,
                                            const SuiviIndexation& suivi);

struct TexteTrouve {
  std::string chemin;
  std::string titre;
  std::string extrait;
};
inline constexpr int kTextesMax = 25;

// The words of `texte` searched in the archive's index, best first, each
// with an excerpt of its article.
Resultat<std::vector<TexteTrouve>> chercher_texte_archive(const ArchiveZim& a,
                                                          const std::filesystem::path& index,
                                                          std::string_view texte);

struct ResultatPleinTexte {
  std::uint32_t id;
  std::string chemin;
  std::string titre;
};
// The excerpt of each hit, in order; the first failure ends the search.
Resultat<std::vector<TexteTrouve>> ajouter_extrait(const std::vector<ResultatPleinTexte>& hits,
                                                   const ArchiveZim& a, std::string_view requete);
// The excerpt of a plain text around the first place a query word starts.
std::string extrait_texte(std::string_view texte, std::string_view requete);

}  // namespace kavelo::moteur
