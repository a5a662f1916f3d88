#include "bibliotheque/lecture.hpp"

#include <algorithm>
#include <limits>

#include "bibliotheque/index_documents.hpp"
#include "bibliotheque/recherche.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::string_view kRechercheCommune =
    "\nSELECT f.rowid, -bm25(passages_fts) FROM passages_fts f JOIN passages p ON p.id = f.rowid\n"
    "WHERE passages_fts MATCH ?1 AND (?2 IS NULL OR p.document_id = ?2)\n"
    "ORDER BY bm25(passages_fts) LIMIT ?3";

constexpr std::string_view kRechercheDeux =
    "\nSELECT id, -rang FROM (\n"
    "    SELECT f.rowid AS id, bm25(passages_fts) AS rang FROM main.passages_fts f JOIN main.passages p ON p.id = "
    "f.rowid\n"
    "    WHERE passages_fts MATCH ?1 AND (?2 IS NULL OR p.document_id = ?2)\n"
    "    UNION ALL SELECT f.rowid, bm25(passages_fts) FROM perso.passages_fts f JOIN perso.passages p ON p.id = "
    "f.rowid\n"
    "    WHERE passages_fts MATCH ?1 AND (?2 IS NULL OR p.document_id = ?2)\n"
    ") ORDER BY rang LIMIT ?3";

Resultat<std::vector<Passage>> lire_ids(Base& base, Requete& requete) {
  std::vector<Candidat> candidats;
  KAVELO_ESSAYER(requete.pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
    candidats.push_back({l.entier(0), 0});
    return {};
  }));
  return lire_passages(base, candidats, std::max<std::size_t>(candidats.size(), 1), std::nullopt);
}

std::string texte_ou_vide(const Requete& r, int c) { return r.est_nulle(c) ? std::string() : r.texte(c); }

}  // namespace

Resultat<std::vector<DocumentResume>> lister_documents(Base& base) {
  auto r = base.preparer(
      "SELECT d.id, d.titre, d.editeur, d.annee, d.langue, d.domaine, count(p.id)\n"
      "         FROM documents d LEFT JOIN passages p ON p.document_id = d.id GROUP BY d.id ORDER BY d.domaine, "
      "d.titre");
  if (!r) return echec(std::move(r.error()));
  return r->lire_lignes([](const Requete& l) -> Resultat<DocumentResume> {
    DocumentResume d;
    d.id = l.texte(0);
    d.titre = l.texte(1);
    d.editeur = texte_ou_vide(l, 2);
    if (!l.est_nulle(3)) {
      const std::int64_t annee = l.entier(3);
      if (annee < std::numeric_limits<std::int32_t>::min() || annee > std::numeric_limits<std::int32_t>::max())
        return echec(Erreur("année hors limites : " + std::to_string(annee)));
      d.annee = static_cast<std::int32_t>(annee);
    }
    d.langue = texte_ou_vide(l, 4);
    d.domaine = texte_ou_vide(l, 5);
    d.passages = l.entier(6);
    return d;
  });
}

Resultat<std::vector<Passage>> lire_source(Base& base, std::string_view document, std::optional<std::int64_t> page,
                                           const std::optional<std::string>& article) {
  if (article) {
    auto r = base.preparer("SELECT id FROM passages WHERE document_id = ?1 AND repere LIKE ?2 ORDER BY id");
    if (!r) return echec(std::move(r.error()));
    r->lier(1, document).lier(2, "art. " + *article + ",%");
    return lire_ids(base, *r);
  }
  if (page) {
    auto r = base.preparer("SELECT id FROM passages WHERE document_id = ?1 AND page = ?2 ORDER BY id");
    if (!r) return echec(std::move(r.error()));
    r->lier(1, document).lier(2, *page);
    return lire_ids(base, *r);
  }
  return echec(Erreur(std::string(kPageOuArticle)));
}

Resultat<std::vector<Passage>> lire_suite(Base& base, std::string_view document, std::int64_t passage) {
  auto r = base.preparer(
      "SELECT p.id FROM passages p WHERE p.document_id = ?1 AND p.id BETWEEN ?2 AND ?3 ORDER BY p.id");
  if (!r) return echec(std::move(r.error()));
  // Saturated, so that an id at either end of the range still names a window.
  const auto decaler = [](std::int64_t v, std::int64_t d) {
    if (d < 0 && v < std::numeric_limits<std::int64_t>::min() - d) return std::numeric_limits<std::int64_t>::min();
    if (d > 0 && v > std::numeric_limits<std::int64_t>::max() - d) return std::numeric_limits<std::int64_t>::max();
    return v + d;
  };
  r->lier(1, document).lier(2, decaler(passage, -3)).lier(3, decaler(passage, 3));
  return lire_ids(base, *r);
}

Resultat<std::vector<Passage>> rechercher_bibliotheque(Base& base, std::string_view texte,
                                                       const std::optional<std::string>& document) {
  const auto requete = requete_fts(texte);
  if (!requete) return std::vector<Passage>{};
  auto r = base.preparer(index_personnel_attache(base) ? kRechercheDeux : kRechercheCommune);
  if (!r) return echec(std::move(r.error()));
  r->lier(1, *requete).lier(2, document).lier(3, 30);
  std::vector<Candidat> candidats;
  KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
    candidats.push_back({l.entier(0), static_cast<float>(l.reel(1))});
    return {};
  }));
  return lire_passages(base, candidats, 30, std::nullopt);
}

}  // namespace kavelo::moteur
