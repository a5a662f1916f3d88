#pragma once
// Entries of an archive as the encyclopedia's commands use them: by the
// page's path, by title position, the list of articles to index in cluster
// order, and one article served as cleaned HTML.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "zim/archive_zim.hpp"

namespace kavelo::moteur {

// The path as the page uses it: bare in archives of namespace C, else
// "<namespace>/<path>".
std::string chemin_page(const ArchiveZim& a, const EntreeZim& e);

Resultat<std::optional<EntreeZim>> trouver_entree_par_chemin(const ArchiveZim& a,
                                                             std::string_view chemin);
// A content entry's bytes; any other entry is "n'a pas de contenu propre".
Resultat<std::string> octets_entree(const ArchiveZim& a, const EntreeZim& e);

using CacheTitres = std::map<std::uint32_t, std::string>;
Resultat<std::string> titre_a_la_position(const ArchiveZim& a, std::uint32_t position,
                                          CacheTitres& cache);

struct ArticleAIndexer {
  std::string chemin;
  std::string titre;
  std::uint32_t id = 0;
  std::uint32_t cluster = 0;
  std::uint32_t blob = 0;
};
Resultat<std::vector<ArticleAIndexer>> lister_articles_html(const ArchiveZim& a);

struct ClusterCharge {
  std::uint32_t numero = 0;
  ClusterZim cluster;
};
Resultat<ClusterCharge> charger_cluster(const ArchiveZim& a, std::uint32_t numero);
Resultat<std::string> blob_du_cluster(const ClusterCharge& c, const ArchiveZim& a,
                                      std::uint32_t blob);

bool commence_par_html(std::string_view mime);

struct ArticleWikipedia {
  std::string chemin;
  std::string titre;
  std::string html;
  std::optional<std::string> redirige_depuis;
};
// The article at `chemin` (the main page when none), redirects followed,
// cleaned against the link base.
Resultat<ArticleWikipedia> lire_article(const ArchiveZim& a, const std::optional<std::string>& chemin,
                                        std::string_view base);

}  // namespace kavelo::moteur
