#pragma once
// Failures are values: every fallible operation gives a Resultat<T>, whose
// error carries a chain of causes from the outermost context to the source.

#include <expected>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace kavelo {

// A user text given in both languages; the command layer picks one.
struct Refus {
  std::string francais;
  std::string anglais;
  bool operator==(const Refus&) const = default;
};

// The territory choice's failures, each with its French and English wording.
struct ErreurTerritoire {
  enum class Genre {
    TerritoireInconnu,
    EtatHorsEtatsUnis,
    EtatInconnu,
    ComteSansEtat,
    ComteTropLong,
    NationInconnue,
    ConseilSansNation,
    ConseilTropLong,
  };
  Genre genre;
  std::string code;  // the refused code, for the variants that name one

  std::string francais() const;
  std::string anglais() const;
};

// One cause: a plain text (contexts are short French phrases, outside errors
// keep their own wording), a bilingual refusal, or a territory error.
using Cause = std::variant<std::string, Refus, ErreurTerritoire>;

class Erreur {
 public:
  Erreur(std::string texte);  // NOLINT: a plain text is the most common cause
  Erreur(const char* texte) : Erreur(std::string(texte)) {}  // NOLINT
  Erreur(Refus refus);                                       // NOLINT
  Erreur(ErreurTerritoire erreur);                           // NOLINT

  // The system's own text for an operating-system error; a full disk (or a
  // file grown past the size the system allows) and a read-only file system
  // are refusals the household can act on.
  static Erreur systeme(const std::error_code& code);

  // Adds an outermost cause.
  Erreur& contexte(std::string texte) &;
  Erreur&& contexte(std::string texte) &&;
  Erreur& contexte(Refus refus) &;
  Erreur&& contexte(Refus refus) &&;

  // Causes from the outermost to the innermost.
  std::vector<Cause> causes() const;
  const Cause& source() const { return causes_.front(); }

  // The chain rendered in French, for the error stream.
  std::string texte() const;

 private:
  std::vector<Cause> causes_;  // innermost first: adding a context is a push_back
};

// No room left to write: nothing was saved, and freeing space is the remedy.
Refus refus_disque_plein();

// The data cannot be written at all (a read-only disk or folder).
Refus refus_lecture_seule();

// The chain joined by ": ", each bilingual cause in the chosen language.
std::string message_erreur_commande(const Erreur& erreur, bool anglais);

// The chain in both languages, for a state that keeps a failure until the
// page reads it in whatever language it speaks by then.
Refus refus_bilingue(const Erreur& erreur);
// The refusal's text in the interface language of this moment.
const std::string& texte_refus(const Refus& refus);

template <class T>
class Resultat : public std::expected<T, Erreur> {
 public:
  using std::expected<T, Erreur>::expected;

  Resultat(std::expected<T, Erreur> autre)  // NOLINT
      : std::expected<T, Erreur>(std::move(autre)) {}

  // Adds an outermost cause to a failure; a success passes unchanged.
  Resultat&& contexte(std::string texte) && {
    if (!this->has_value()) this->error().contexte(std::move(texte));
    return std::move(*this);
  }
  Resultat&& contexte(Refus refus) && {
    if (!this->has_value()) this->error().contexte(std::move(refus));
    return std::move(*this);
  }
};

inline std::unexpected<Erreur> echec(Erreur erreur) {
  return std::unexpected(std::move(erreur));
}

}  // namespace kavelo

// Returns the failure of an expression of type Resultat<...> from the enclosing
// function, with an optional context; binds nothing on success.
#define KAVELO_ESSAYER(expr)                                              \
  do {                                                                    \
    auto kavelo_r_ = (expr);                                              \
    if (!kavelo_r_) return ::kavelo::echec(std::move(kavelo_r_.error())); \
  } while (0)

// Moves the value of a Resultat<...> expression into `cible`, or returns its
// failure from the enclosing function.
#define KAVELO_LIRE(cible, expr)                                          \
  do {                                                                    \
    auto kavelo_v_ = (expr);                                              \
    if (!kavelo_v_) return ::kavelo::echec(std::move(kavelo_v_.error())); \
    cible = std::move(*kavelo_v_);                                        \
  } while (0)
