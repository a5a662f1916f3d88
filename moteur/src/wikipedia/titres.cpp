#include "wikipedia/titres.hpp"

#include <algorithm>

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"
#include "wikipedia/entrees.hpp"
#include "wikipedia/repli_encyclopedie.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::size_t kBranchesMax = 256;
constexpr std::uint32_t kRangsParPlage = 60;

struct Branche {
  std::string prefixe;
  std::size_t position;
  std::uint32_t premier, fin;
};

struct Variante {
  std::string texte;
  std::size_t avance;
};

std::string en_utf8(char32_t c) {
  std::string s;
  ajouter_caractere(c, s);
  return s;
}

std::vector<Variante> variantes(const std::u32string& requete, std::size_t p) {
  std::vector<Variante> v;
  const char32_t c = requete[p];
  bool de_table = false;
  for (const auto& ligne : kVariantes) {
    if (ligne.base != c) continue;
    de_table = true;
    for (char32_t x : ligne.variantes) v.push_back({en_utf8(x), 1});
  }
  if (!de_table) {
    const std::string seul = en_utf8(c);
    v.push_back({seul, 1});
    const std::string haut = majuscule_initiale(seul);
    if (haut != seul) v.push_back({haut, 1});
  }
  for (const auto& l : kLigatures) {
    if (p + 1 < requete.size() && requete[p] == l.lettres[0] && requete[p + 1] == l.lettres[1])
      for (char32_t x : l.caracteres) v.push_back({en_utf8(x), 2});
  }
  return v;
}

// The first rank of [premier, fin) whose title is not smaller than `cle`.
Resultat<std::uint32_t> premier_non_inferieur(const ArchiveZim& a, std::uint32_t premier,
                                              std::uint32_t fin, std::string_view cle,
                                              CacheTitres& cache) {
  while (premier < fin) {
    const std::uint32_t milieu = premier + (fin - premier) / 2;
    std::string titre;
    KAVELO_LIRE(titre, titre_a_la_position(a, milieu, cache));
    if (std::string_view(titre) < cle) {
      premier = milieu + 1;
    } else {
      fin = milieu;
    }
  }
  return premier;
}

const std::string& cible(const TitreWikipedia& t) { return t.redirige_vers ? *t.redirige_vers : t.titre; }

}  // namespace

void trier_titres(std::vector<TitreWikipedia>& titres) {
  std::vector<std::pair<std::string, TitreWikipedia>> cles;
  cles.reserve(titres.size());
  for (auto& t : titres) cles.emplace_back(replier_pour_recherche(t.titre), std::move(t));
  std::stable_sort(cles.begin(), cles.end(), [](const auto& x, const auto& y) {
    if (x.first != y.first) return x.first < y.first;
    const bool rx = x.second.redirige_vers.has_value(), ry = y.second.redirige_vers.has_value();
    if (rx != ry) return !rx;
    return x.second.titre < y.second.titre;
  });
  for (std::size_t i = 0; i < titres.size(); ++i) titres[i] = std::move(cles[i].second);
}

void dedoublonner_titres(std::vector<TitreWikipedia>& titres) {
  std::vector<TitreWikipedia> gardes;
  std::string repli_garde;
  for (auto& t : titres) {
    std::string repli = replier_pour_recherche(t.titre);
    if (!gardes.empty() && repli == repli_garde && cible(t) == cible(gardes.back())) continue;
    repli_garde = std::move(repli);
    gardes.push_back(std::move(t));
  }
  titres = std::move(gardes);
}

void tronquer_titres(std::vector<TitreWikipedia>& titres) {
  if (titres.size() > kTitresMax) titres.resize(kTitresMax);
}

Resultat<std::vector<TitreWikipedia>> chercher_titres(const ArchiveZim& a, std::string_view requete) {
  const std::u32string q = points_avec_remplacement(replier_pour_recherche(rogner_blancs(requete)),
                                                    RemplacementUtf8::ParOctet);
  std::vector<TitreWikipedia> trouves;
  const std::uint32_t n = a.ordre_titres.taille();
  if (q.empty() || n == 0) return trouves;

  CacheTitres cache;
  std::vector<Branche> pile{{"", 0, 0, n}};
  std::vector<std::pair<std::uint32_t, std::uint32_t>> completes;
  while (!pile.empty()) {
    Branche b = std::move(pile.back());
    pile.pop_back();
    if (b.position == q.size()) {
      completes.emplace_back(b.premier, b.fin);
      continue;
    }
    for (const auto& v : variantes(q, b.position)) {
      std::string prefixe = b.prefixe + v.texte;
      std::uint32_t debut;
      KAVELO_LIRE(debut, premier_non_inferieur(a, b.premier, b.fin, prefixe, cache));
      if (debut >= b.fin) continue;
      std::string titre;
      KAVELO_LIRE(titre, titre_a_la_position(a, debut, cache));
      if (!titre.starts_with(prefixe)) continue;
      std::uint32_t fin;
      KAVELO_LIRE(fin, premier_non_inferieur(a, debut, b.fin, prefixe + '\xFF', cache));
      pile.push_back({std::move(prefixe), b.position + v.avance, debut, fin});
    }
    if (pile.size() + completes.size() > kBranchesMax) break;
  }

  std::vector<std::uint32_t> rangs;
  for (const auto& [premier, fin] : completes) {
    const std::uint32_t borne = std::min<std::uint64_t>(fin, std::uint64_t{premier} + kRangsParPlage);
    for (std::uint32_t r = premier; r < borne; ++r) rangs.push_back(r);
  }
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());

  for (std::uint32_t r : rangs) {
    std::uint32_t numero;
    KAVELO_LIRE(numero, entree_a_la_position_titre(a, r));
    EntreeZim e;
    KAVELO_LIRE(e, lire_entree(a, numero));
    TitreWikipedia t{chemin_page(a, e), e.titre, std::nullopt};
    if (e.genre == GenreEntree::Redirection) {
      EntreeZim finale;
      KAVELO_LIRE(finale, suivre_redirections(a, e));
      t.redirige_vers = finale.titre;
    }
    trouves.push_back(std::move(t));
  }
  trier_titres(trouves);
  dedoublonner_titres(trouves);
  tronquer_titres(trouves);
  return trouves;
}

}  // namespace kavelo::moteur
