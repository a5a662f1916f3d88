#include "motif_pcre.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <cstdlib>

namespace kavelo {

namespace {

constexpr std::uint32_t kLimite = 1'000'000;

pcre2_code* code(void* c) { return static_cast<pcre2_code*>(c); }

// One match context for every pattern: it only carries the limit, and a
// match reads it without changing it.
pcre2_match_context* contexte_partage() {
  static pcre2_match_context* const contexte = [] {
    pcre2_match_context* c = pcre2_match_context_create(nullptr);
    if (c == nullptr) std::abort();
    pcre2_set_match_limit(c, kLimite);
    return c;
  }();
  return contexte;
}

// Match data (the offsets and the matcher's frames) kept by each thread and
// reused by every pattern, grown to the largest group count seen: allocating
// it per match cost more than many matches themselves.
pcre2_match_data* donnees_du_fil(pcre2_code* motif) {
  struct Cache {
    pcre2_match_data* donnees = nullptr;
    std::uint32_t paires = 0;
    ~Cache() { pcre2_match_data_free(donnees); }
  };
  thread_local Cache cache;
  std::uint32_t groupes = 0;
  pcre2_pattern_info(motif, PCRE2_INFO_CAPTURECOUNT, &groupes);
  if (groupes + 1 > cache.paires) {
    pcre2_match_data* nouvelles = pcre2_match_data_create(groupes + 1, nullptr);
    if (nouvelles == nullptr) std::abort();
    pcre2_match_data_free(cache.donnees);
    cache.donnees = nouvelles;
    cache.paires = groupes + 1;
  }
  return cache.donnees;
}

// One match at `depart`. The compiled matcher runs first; past its own
// stack or step limit it gives way to the interpreter, so that a result
// never depends on which of the two ran.
int apparier(pcre2_code* motif, std::string_view texte, std::size_t depart, std::uint32_t options,
             pcre2_match_data* donnees) {
  const int r = pcre2_match(motif, reinterpret_cast<PCRE2_SPTR>(texte.data()), texte.size(), depart, options,
                            donnees, contexte_partage());
  if (r >= 0 || r == PCRE2_ERROR_NOMATCH) return r;
  return pcre2_match(motif, reinterpret_cast<PCRE2_SPTR>(texte.data()), texte.size(), depart, options | PCRE2_NO_JIT,
                     donnees, contexte_partage());
}

std::optional<Motif::Correspondance> correspondance(pcre2_code* motif, std::string_view texte, std::size_t depart,
                                                    std::uint32_t options) {
  if (depart > texte.size()) return std::nullopt;
  pcre2_match_data* donnees = donnees_du_fil(motif);
  if (apparier(motif, texte, depart, options, donnees) < 0) return std::nullopt;
  const PCRE2_SIZE* o = pcre2_get_ovector_pointer(donnees);
  const std::uint32_t n = pcre2_get_ovector_count(donnees);
  std::uint32_t groupes = 0;
  pcre2_pattern_info(motif, PCRE2_INFO_CAPTURECOUNT, &groupes);
  Motif::Correspondance c;
  c.debut = o[0];
  c.fin = o[1];
  for (std::uint32_t g = 1; g <= groupes; ++g) {
    if (g < n && o[2 * g] != PCRE2_UNSET)
      c.groupes.emplace_back(std::pair<std::size_t, std::size_t>(o[2 * g], o[2 * g + 1]));
    else
      c.groupes.emplace_back(std::nullopt);
  }
  return c;
}

}  // namespace

Motif::Motif(std::string_view motif) {
  int erreur = 0;
  PCRE2_SIZE position = 0;
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(motif.data()), motif.size(), PCRE2_UTF | PCRE2_UCP,
                        &erreur, &position, nullptr);
  // The patterns are the program's own: one that does not compile is a
  // programming error, caught by the first test that uses it.
  if (code_ == nullptr) std::abort();
  // Compiled to machine code where the library can; otherwise interpreted.
  pcre2_jit_compile(code(code_), PCRE2_JIT_COMPLETE);
}

Motif::~Motif() { pcre2_code_free(code(code_)); }

std::optional<std::pair<std::size_t, std::size_t>> Motif::chercher(std::string_view texte) const {
  pcre2_match_data* donnees = donnees_du_fil(code(code_));
  std::optional<std::pair<std::size_t, std::size_t>> trouve;
  if (apparier(code(code_), texte, 0, 0, donnees) >= 0) {
    const PCRE2_SIZE* o = pcre2_get_ovector_pointer(donnees);
    trouve = std::pair<std::size_t, std::size_t>(o[0], o[1]);
  }
  return trouve;
}

std::optional<Motif::Correspondance> Motif::chercher_depuis(std::string_view texte, std::size_t depart) const {
  return correspondance(code(code_), texte, depart, 0);
}

std::vector<Motif::Correspondance> Motif::toutes(std::string_view texte) const {
  std::vector<Correspondance> sortie;
  std::size_t depart = 0;
  // The first search checks the whole text as UTF-8; the later ones start on
  // a character boundary of that same text and need not check it again.
  std::uint32_t options = 0;
  while (depart <= texte.size()) {
    auto c = correspondance(code(code_), texte, depart, options);
    if (!c) break;
    options = PCRE2_NO_UTF_CHECK;
    std::size_t suivant = c->fin;
    if (c->fin == c->debut) {  // an empty match moves on by one character
      suivant = c->fin + 1;
      while (suivant < texte.size() && (static_cast<unsigned char>(texte[suivant]) & 0xC0) == 0x80) ++suivant;
    }
    sortie.push_back(std::move(*c));
    depart = suivant;
  }
  return sortie;
}

std::string Motif::remplacer_tout(std::string_view texte, std::string_view remplacement) const {
  pcre2_match_context* contexte = contexte_partage();
  std::string sortie(texte.size() + 64, '\0');
  std::uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  for (int essai = 0; essai < 4; ++essai) {
    PCRE2_SIZE taille = sortie.size();
    const int r = pcre2_substitute(
        code(code_), reinterpret_cast<PCRE2_SPTR>(texte.data()), texte.size(), 0, options,
        donnees_du_fil(code(code_)), contexte, reinterpret_cast<PCRE2_SPTR>(remplacement.data()),
        remplacement.size(), reinterpret_cast<PCRE2_UCHAR*>(sortie.data()), &taille);
    if (r >= 0) {
      sortie.resize(taille);
      return sortie;
    }
    if (r == PCRE2_ERROR_NOMEMORY) {
      sortie.assign(taille + 1, '\0');
    } else if ((options & PCRE2_NO_JIT) == 0) {
      options |= PCRE2_NO_JIT;  // past the compiled matcher's limits: the interpreter decides
    } else {
      break;
    }
  }
  // Text that is not UTF-8, or a match limit reached: left as it is.
  return std::string(texte);
}

}  // namespace kavelo
