#include "wikipedia/entrees.hpp"

#include <algorithm>
#include "zim/texte_message.hpp"

#include "texte_unicode.hpp"
#include "wikipedia/nettoyage_article.hpp"

namespace kavelo::moteur {

std::string chemin_page(const ArchiveZim& a, const EntreeZim& e) {
  if (a.espace_contenu == 'C') return e.chemin;
  return std::string(1, e.espace) + "/" + e.chemin;
}

Resultat<std::optional<EntreeZim>> trouver_entree_par_chemin(const ArchiveZim& a,
                                                             std::string_view chemin) {
  std::optional<std::uint32_t> numero;
  if (a.espace_contenu == 'C') {
    KAVELO_LIRE(numero, chercher_entree(a, 'C', chemin));
  } else {
    if (chemin.size() < 2 || chemin[1] != '/') return std::optional<EntreeZim>{};
    KAVELO_LIRE(numero, chercher_entree(a, chemin[0], chemin.substr(2)));
  }
  if (!numero) return std::optional<EntreeZim>{};
  EntreeZim e;
  KAVELO_LIRE(e, lire_entree(a, *numero));
  return std::optional<EntreeZim>(std::move(e));
}

Resultat<std::string> octets_entree(const ArchiveZim& a, const EntreeZim& e) {
  if (e.genre != GenreEntree::Contenu)
    return echec(Erreur(composer_message("« {} » n'a pas de contenu propre", e.chemin)));
  return lire_blob(a, e.cluster, e.blob);
}

Resultat<std::string> titre_a_la_position(const ArchiveZim& a, std::uint32_t position,
                                          CacheTitres& cache) {
  if (auto it = cache.find(position); it != cache.end()) return it->second;
  std::uint32_t numero;
  KAVELO_LIRE(numero, entree_a_la_position_titre(a, position));
  EntreeZim e;
  KAVELO_LIRE(e, lire_entree(a, numero));
  cache[position] = e.titre;
  return e.titre;
}

bool commence_par_html(std::string_view mime) { return mime.starts_with("text/html"); }

Resultat<std::vector<ArticleAIndexer>> lister_articles_html(const ArchiveZim& a) {
  std::vector<ArticleAIndexer> liste;
  const std::uint32_t n = a.ordre_titres.taille();
  for (std::uint32_t position = 0; position < n; ++position) {
    std::uint32_t numero;
    KAVELO_LIRE(numero, entree_a_la_position_titre(a, position));
    EntreeZim e;
    KAVELO_LIRE(e, lire_entree(a, numero));
    if (e.genre != GenreEntree::Contenu || !commence_par_html(type_mime(a, e))) continue;
    liste.push_back({chemin_page(a, e), e.titre, e.index, e.cluster, e.blob});
  }
  std::stable_sort(liste.begin(), liste.end(), [](const ArticleAIndexer& x, const ArticleAIndexer& y) {
    return x.cluster != y.cluster ? x.cluster < y.cluster : x.blob < y.blob;
  });
  return liste;
}

Resultat<ClusterCharge> charger_cluster(const ArchiveZim& a, std::uint32_t numero) {
  ClusterCharge c;
  c.numero = numero;
  KAVELO_LIRE(c.cluster, lire_cluster(a, numero));
  return c;
}

Resultat<std::string> blob_du_cluster(const ClusterCharge& c, const ArchiveZim& a,
                                      std::uint32_t blob) {
  if (!c.cluster.compresse) return lire_blob(a, c.numero, blob);
  std::string_view morceau;
  KAVELO_LIRE(morceau, decouper_blob(*c.cluster.donnees, c.cluster.etendu, blob));
  return std::string(morceau);
}

Resultat<ArticleWikipedia> lire_article(const ArchiveZim& a, const std::optional<std::string>& chemin,
                                        std::string_view base) {
  EntreeZim e;
  std::optional<std::string> redirige_depuis;
  if (chemin) {
    std::optional<EntreeZim> trouvee;
    KAVELO_LIRE(trouvee, trouver_entree_par_chemin(a, *chemin));
    if (!trouvee) return echec(Erreur(composer_message("article absent : {}", *chemin)));
    e = std::move(*trouvee);
    if (e.genre == GenreEntree::Redirection) redirige_depuis = e.titre;
  } else if (a.page_principale) {
    KAVELO_LIRE(e, lire_entree(a, *a.page_principale));
  } else {
    std::optional<std::uint32_t> numero;
    KAVELO_LIRE(numero, chercher_entree(a, 'W', "mainPage"));
    if (!numero) return echec(Erreur("l'archive n'a pas de page d'accueil"));
    KAVELO_LIRE(e, lire_entree(a, *numero));
  }
  KAVELO_LIRE(e, suivre_redirections(a, std::move(e)));
  if (e.genre != GenreEntree::Contenu) return echec(Erreur(composer_message("« {} » est vide", e.titre)));
  const std::string mime = type_mime(a, e);
  if (!commence_par_html(mime))
    return echec(Erreur(composer_message("« {} » n'est pas un article ({})", e.titre, mime)));
  ArticleWikipedia article;
  article.chemin = chemin_page(a, e);
  article.titre = e.titre;
  std::string octets;
  KAVELO_LIRE(octets, lire_blob(a, e.cluster, e.blob));
  article.html = nettoyer_page_article(utf8_avec_remplacement(octets), article.chemin, base);
  article.redirige_depuis = std::move(redirige_depuis);
  return article;
}

}  // namespace kavelo::moteur
