#include "bibliotheque/recherche.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <thread>
#include <unordered_map>

#include "casse_unicode.hpp"
#include "requete_fts.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::array<std::string_view, 36> kMotsVides = {
    "les",  "des",  "une",     "est",  "que",  "qui",   "quoi",  "pour", "dans", "par", "sur",  "avec",
    "sans", "comment", "quel", "quelle", "quels", "quelles", "faut", "peut", "faire", "mon", "mes", "son",
    "ses",  "elle", "ils",     "nous", "vous", "pas",   "plus",  "combien", "aux", "the", "and", "how"};

constexpr std::string_view kPleinTexteCommun =
    "SELECT rowid FROM passages_fts WHERE passages_fts MATCH ?1 ORDER BY bm25(passages_fts) LIMIT ?2";

constexpr std::string_view kPleinTexteDeux =
    "\nSELECT id FROM (\n"
    "    SELECT rowid AS id, bm25(passages_fts) AS rang FROM main.passages_fts WHERE passages_fts MATCH ?1\n"
    "    UNION ALL SELECT rowid, bm25(passages_fts) FROM perso.passages_fts WHERE passages_fts MATCH ?1\n"
    ") ORDER BY rang LIMIT ?2";

constexpr std::string_view kLecturePassage =
    "SELECT p.id, p.document_id, d.titre, d.annee, d.langue, p.page, p.repere, p.texte\n"
    "         FROM passages p JOIN documents d ON d.id = p.document_id WHERE p.id = ?1";

// A float's place in the total order (negative NaN lowest, positive NaN highest).
std::int32_t cle_totale_recherche(float f) {
  const auto bits = std::bit_cast<std::int32_t>(f);
  return bits ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 31) >> 1);
}

Resultat<std::optional<std::string>> texte_optionnel(const Requete& r, int c) {
  if (r.genre(c) == GenreSql::Nul) return std::optional<std::string>{};
  if (r.genre(c) != GenreSql::Texte) return echec(Erreur("colonne " + r.nom_colonne(c) + " d'un type inattendu"));
  auto t = r.texte_utf8(c);
  if (!t) return echec(std::move(t.error()));
  return std::optional<std::string>(std::move(*t));
}

Resultat<std::optional<std::int64_t>> entier_optionnel(const Requete& r, int c) {
  if (r.genre(c) == GenreSql::Nul) return std::optional<std::int64_t>{};
  if (r.genre(c) != GenreSql::Entier) return echec(Erreur("colonne " + r.nom_colonne(c) + " d'un type inattendu"));
  return std::optional<std::int64_t>(r.entier(c));
}

Resultat<Passage> lire_ligne_passage(const Requete& r) {
  Passage p;
  if (r.genre(0) != GenreSql::Entier) return echec(Erreur("colonne id d'un type inattendu"));
  p.id = r.entier(0);
  std::optional<std::string> t;
  KAVELO_LIRE(t, texte_optionnel(r, 1));
  if (!t) return echec(Erreur("colonne document_id d'un type inattendu"));
  p.document_id = std::move(*t);
  KAVELO_LIRE(t, texte_optionnel(r, 2));
  if (!t) return echec(Erreur("colonne titre d'un type inattendu"));
  p.titre = std::move(*t);
  std::optional<std::int64_t> annee;
  KAVELO_LIRE(annee, entier_optionnel(r, 3));
  if (annee) {
    if (*annee < std::numeric_limits<std::int32_t>::min() || *annee > std::numeric_limits<std::int32_t>::max())
      return echec(Erreur("année hors limites : " + std::to_string(*annee)));
    p.annee = static_cast<std::int32_t>(*annee);
  }
  KAVELO_LIRE(t, texte_optionnel(r, 4));
  p.langue = t.value_or("");
  KAVELO_LIRE(p.page, entier_optionnel(r, 5));
  KAVELO_LIRE(p.repere, texte_optionnel(r, 6));
  KAVELO_LIRE(t, texte_optionnel(r, 7));
  if (!t) return echec(Erreur("colonne texte d'un type inattendu"));
  p.texte = std::move(*t);
  return p;
}

struct Note {
  std::int32_t cle;
  std::size_t rang;
};

bool meilleure(const Note& a, const Note& b) { return a.cle > b.cle || (a.cle == b.cle && a.rang < b.rang); }

// The n best rows of groups [debut, fin): a bounded heap with the worst of
// them on top, so that each other score costs one comparison.
std::vector<Note> meilleures_notes(const VecteursPassages& vecteurs, std::span<const float> requete,
                                   std::size_t debut, std::size_t fin, std::size_t n) {
  std::vector<Note> tas;
  tas.reserve(n);
  std::array<float, VecteursPassages::kLargeur> sommes;
  for (std::size_t g = debut; g < fin; ++g) {
    noter_groupe(vecteurs, g, requete, sommes.data());
    const VecteursPassages::Groupe& groupe = vecteurs.groupes[g];
    for (std::size_t r = 0; r < groupe.lignes; ++r) {
      const Note note{cle_totale_recherche(sommes[r]), groupe.premiere + r};
      if (tas.size() < n) {
        tas.push_back(note);
        std::ranges::push_heap(tas, meilleure);
      } else if (meilleure(note, tas.front())) {
        std::ranges::pop_heap(tas, meilleure);
        tas.back() = note;
        std::ranges::push_heap(tas, meilleure);
      }
    }
  }
  return tas;
}

// The scan reads every vector once per query and is bound by memory
// bandwidth, which one core does not fill: a large list is split over a few
// threads, one per 16 MiB of vectors, at most four and half the cores.
std::size_t parts_du_balayage(const VecteursPassages& vecteurs) {
  constexpr std::size_t kComposantesParPart = std::size_t{4} << 20;
  const std::size_t coeurs = std::max(2u, std::thread::hardware_concurrency()) / 2;
  const std::size_t parts = std::min({vecteurs.composantes.size() / kComposantesParPart, coeurs, std::size_t{4}});
  return std::clamp<std::size_t>(parts, 1, std::max<std::size_t>(1, vecteurs.groupes.size()));
}

}  // namespace

std::optional<std::string> requete_fts(std::string_view texte) {
  const std::string bas = minuscules_unicode(texte);
  std::vector<std::string> mots;
  std::string mot;
  const auto garder = [&] {
    if (nombre_caracteres(mot) >= 3 && std::ranges::find(kMotsVides, mot) == kMotsVides.end()) mots.push_back(mot);
    mot.clear();
  };
  for (std::size_t i = 0; i < bas.size();) {
    const auto c = caractere_a(bas, i);
    const std::size_t n = c ? c->longueur : 1;
    if (c && est_lettre_ou_chiffre(c->point))
      mot.append(bas, i, n);
    else if (!mot.empty())
      garder();
    i += n;
  }
  if (!mot.empty()) garder();
  if (mots.empty()) return std::nullopt;
  return ecrire_requete_fts(mots, JonctionFts::Ou);
}

std::vector<std::int64_t> plus_proches_vecteurs(const VecteursPassages& vecteurs, std::span<const float> requete,
                                                std::size_t n) {
  n = std::min(n, vecteurs.taille());
  if (n == 0) return {};
  // Each part keeps its own n best; together they hold the n best of all, and
  // the total order on (score, load rank) makes the result the same whatever
  // the split or the order in which the parts finish.
  const std::size_t parts = parts_du_balayage(vecteurs);
  std::vector<std::vector<Note>> meilleures(parts);
  const std::size_t groupes = vecteurs.groupes.size();
  const auto balayer = [&](std::size_t p) {
    meilleures[p] = meilleures_notes(vecteurs, requete, groupes * p / parts, groupes * (p + 1) / parts, n);
  };
  {
    std::vector<std::jthread> fils;
    for (std::size_t p = 1; p < parts; ++p) fils.emplace_back(balayer, p);
    balayer(0);
  }
  std::vector<Note> notes = std::move(meilleures[0]);
  for (std::size_t p = 1; p < parts; ++p) notes.insert(notes.end(), meilleures[p].begin(), meilleures[p].end());
  std::ranges::sort(notes, meilleure);
  notes.resize(std::min(n, notes.size()));
  std::vector<std::int64_t> ids;
  ids.reserve(notes.size());
  for (const Note& note : notes) ids.push_back(vecteurs.ids[note.rang]);
  return ids;
}

Resultat<std::vector<std::int64_t>> chercher_plein_texte(Base& base, std::string_view requete, std::int64_t limite) {
  auto r = base.preparer(index_personnel_attache(base) ? kPleinTexteDeux : kPleinTexteCommun);
  if (!r) return echec(std::move(r.error()));
  r->lier(1, requete).lier(2, limite);
  return r->lire_lignes([](const Requete& l) -> Resultat<std::int64_t> { return l.entier(0); });
}

Resultat<std::vector<Passage>> lire_passages(Base& base, std::span<const Candidat> candidats, std::size_t maximum,
                                             std::optional<std::size_t> par_document) {
  std::vector<Passage> passages;
  if (maximum == 0) return passages;
  auto r = base.preparer(kLecturePassage);
  if (!r) return echec(std::move(r.error()));
  std::map<std::string, std::size_t, std::less<>> comptes;
  for (const Candidat& c : candidats) {
    r->reinitialiser().lier(1, c.id);
    auto ligne = r->pas();
    if (!ligne) return echec(std::move(ligne.error()));
    // A vector left behind by a removed passage: the next candidate takes its place.
    if (!*ligne) continue;
    auto p = lire_ligne_passage(*r);
    if (!p) return echec(std::move(p.error()));
    p->score = c.score;
    std::size_t& compte = comptes[p->document_id];
    if (par_document && compte >= *par_document) continue;
    ++compte;
    passages.push_back(std::move(*p));
    if (passages.size() >= maximum) break;
  }
  return passages;
}

std::vector<Candidat> fusionner_classements(std::span<const std::int64_t> plein_texte,
                                            std::span<const std::int64_t> vecteurs) {
  std::vector<Candidat> fusion;
  std::unordered_map<std::int64_t, std::size_t> place;
  const auto ajouter = [&](std::span<const std::int64_t> classement) {
    for (std::size_t r = 0; r < classement.size(); ++r) {
      const float gain = 1.0f / static_cast<float>(60 + r + 1);
      auto [it, nouveau] = place.try_emplace(classement[r], fusion.size());
      if (nouveau)
        fusion.push_back({classement[r], gain});
      else
        fusion[it->second].score += gain;
    }
  };
  ajouter(plein_texte);
  ajouter(vecteurs);
  std::stable_sort(fusion.begin(), fusion.end(), [](const Candidat& a, const Candidat& b) {
    return cle_totale_recherche(a.score) > cle_totale_recherche(b.score);
  });
  return fusion;
}

Resultat<std::vector<Passage>> rechercher_passages_fusion(Base& base, const VecteursPassages& vecteurs,
                                                          std::string_view texte, std::span<const float> vecteur,
                                                          std::size_t nombre) {
  // The scan needs no connection: it runs beside the full-text query.
  std::vector<std::int64_t> proches;
  std::jthread balayage([&] { proches = plus_proches_vecteurs(vecteurs, vecteur, 40); });
  std::vector<std::int64_t> plein_texte;
  if (auto requete = requete_fts(texte)) KAVELO_LIRE(plein_texte, chercher_plein_texte(base, *requete, 40));
  balayage.join();
  const std::vector<Candidat> fusion = fusionner_classements(plein_texte, proches);
  return lire_passages(base, fusion, nombre, 4);
}

Resultat<std::vector<std::int64_t>> candidats_textes(
    Base& base, const VecteursPassages& vecteurs,
    const std::vector<std::pair<std::string, std::vector<float>>>& textes, std::size_t candidats_vecteurs,
    std::int64_t candidats_texte) {
  std::vector<std::int64_t> candidats;
  const auto ajouter = [&](std::int64_t id) {
    if (std::ranges::find(candidats, id) == candidats.end()) candidats.push_back(id);
  };
  for (const auto& [texte, vecteur] : textes) {
    for (std::int64_t id : plus_proches_vecteurs(vecteurs, vecteur, candidats_vecteurs)) ajouter(id);
    if (auto requete = requete_fts(texte)) {
      std::vector<std::int64_t> ids;
      KAVELO_LIRE(ids, chercher_plein_texte(base, *requete, candidats_texte));
      for (std::int64_t id : ids) ajouter(id);
    }
  }
  return candidats;
}

}  // namespace kavelo::moteur
