#pragma once
// The built-in law texts: one TOML document per jurisdiction, read strictly
// into records (a key the record does not define, a key given twice, a
// missing required key or a value of the wrong TOML type fails the whole
// text), and the small rules every law check shares.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

enum class StatutFiche { Autorise, Permis, Interdit, Variable };
std::string_view mot_statut(StatutFiche statut);

// A quoted provision: its own words, verbatim ("[…]" for an omitted passage),
// with its exact citation and the date of the version quoted.
struct Article {
  std::string reference;  // law title, then provision: "Criminal Justice Act 1988, s 139"
  std::string numero;
  std::optional<std::string> titre;
  std::string url;  // the dated official copy
  std::optional<std::string> url_lecture;
  std::string version;  // AAAA-MM-JJ
  std::optional<std::string> version_source;
  std::string verifie_le;  // AAAA-MM-JJ
  std::string texte;
};

// What a jurisdiction's law says on one theme.
struct Fiche {
  std::string theme;
  StatutFiche statut = StatutFiche::Autorise;
  std::string resume;
  bool a_reverifier = false;
  std::optional<std::string> motif_reverification;
  std::vector<std::string> adresses;
  std::vector<Article> articles;
};

struct SourceOfficielle {
  std::string hote;
  std::string motif;
};

struct Agence {
  std::string nom;
  std::string url;
};

// A theme on which the jurisdiction has no law, with the reason.
struct Absent {
  std::string theme;
  std::string motif;
  bool a_reverifier = false;
  std::vector<std::string> adresses;
};

struct Juridiction {
  std::string juridiction;
  std::string nom;
  std::vector<SourceOfficielle> sources_officielles;
  std::map<std::string, Agence> agences;  // by theme key or theme domain
  std::vector<Absent> absents;
  std::vector<Fiche> fiches;
};

// The first sheet or absence of `liste` on that theme; null when none.
template <class T>
const T* par_theme(const std::vector<T>& liste, std::string_view theme) {
  for (const T& x : liste)
    if (x.theme == theme) return &x;
  return nullptr;
}

// One built-in text: its name ("EAW", "federal", …) and its TOML.
struct TexteLoi {
  std::string_view nom;
  std::string_view texte;
};

// Reads one text. The error names the problem and its place as line and
// column, followed by that line of the text.
Resultat<Juridiction> lire_juridiction(std::string_view texte);

// "https://" or "http://" followed, somewhere, by a "."; nothing else checked.
bool est_adresse_web(std::string_view texte);

struct DateIso {
  int annee = 0;
  int mois = 0;
  int jour = 0;
  auto operator<=>(const DateIso&) const = default;
};
// Exactly AAAA-MM-JJ, a real Gregorian day, year 1900 or later.
std::optional<DateIso> lire_date_iso(std::string_view texte);

// Twelve full months or more since the sheet's oldest check, or nothing to
// go by (no article, a date that is not one).
bool fiche_a_revoir(std::span<const Article> articles, std::string_view aujourd_hui);

// The agency of the theme key, else of its domain (the key up to its first "_").
const Agence* trouver_agence_theme(const std::map<std::string, Agence>& agences,
                                   std::string_view theme);

// The domains whose agency a caller may ask for.
enum class DomaineAgence { Feu, Chasse, Peche, Cueillette, Eau };
std::string_view mot_domaine(DomaineAgence domaine);

// A theme key and the practice it is about, in English.
struct ThemeLoi {
  std::string_view cle;
  std::string_view titre;
};

// Empty once the Unicode white space at both ends is gone.
bool est_blanc(std::string_view texte);

// The checks the two sets share on agencies, sources, sheets and absences,
// in their order; each message is added to `messages`.
struct ControleTexte {
  std::span<const ThemeLoi> themes;
  // The set's own checks of one article's reference and addresses (T and L
  // are the sheet's theme and the article's label).
  void (*propre_article)(std::vector<std::string>& messages, std::string_view theme,
                         std::string_view libelle, const Article& article);
  // Phrases a summary must not touch (self-defence, United Kingdom only),
  // already in the form of normaliser_texte.
  std::span<const std::string_view> hors_perimetre;
};
void controler_contenu(const Juridiction& j, const ControleTexte& controle,
                       std::vector<std::string>& messages);

}  // namespace kavelo::moteur
