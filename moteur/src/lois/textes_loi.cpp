#include "lois/textes_loi.hpp"

#include <algorithm>
#include <set>

#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "nombres.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

// A refusal of the reader, with where it happened; thrown only inside this
// file and turned into an error value by lire_juridiction.
struct Faute {
  std::string message;
  toml::source_position position;
};

[[noreturn]] void refuser(std::string message, const toml::source_region& ou) {
  throw Faute{std::move(message), ou.begin};
}

std::string decrire(const toml::node& n) {
  switch (n.type()) {
    case toml::node_type::string:
      return "string \"" + std::string(n.as_string()->get()) + "\"";
    case toml::node_type::integer:
      return "integer `" + std::to_string(n.as_integer()->get()) + "`";
    case toml::node_type::floating_point:
      return "floating point `" + texte_reel(n.as_floating_point()->get()) + "`";
    case toml::node_type::boolean:
      return std::string("boolean `") + (n.as_boolean()->get() ? "true" : "false") + "`";
    case toml::node_type::date:
      return "local date";
    case toml::node_type::time:
      return "local time";
    case toml::node_type::date_time:
      return "datetime";
    case toml::node_type::array:
      return "array";
    case toml::node_type::table:
      return "table";
    default:
      return "value";
  }
}

[[noreturn]] void mauvais_type(const toml::node& n, std::string_view cle, std::string_view attendu) {
  refuser("invalid type: " + decrire(n) + ", expected " + std::string(attendu) + " for key `" +
              std::string(cle) + "`",
          n.source());
}

// One record's table: its keys checked against the record's fields, in the
// order of the text, before any value is read.
class Record {
 public:
  Record(const toml::node& n, std::string_view nom, std::initializer_list<std::string_view> champs,
         std::string_view cle_parent)
      : nom_(nom) {
    table_ = n.as_table();
    if (table_ == nullptr) mauvais_type(n, cle_parent, "struct " + std::string(nom));
    std::vector<std::pair<toml::source_position, std::string>> cles;
    for (auto&& [cle, valeur] : *table_) cles.emplace_back(cle.source().begin, std::string(cle.str()));
    std::sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) {
      return a.first.line < b.first.line ||
             (a.first.line == b.first.line && a.first.column < b.first.column);
    });
    for (const auto& [ou, cle] : cles) {
      if (std::find(champs.begin(), champs.end(), cle) != champs.end()) continue;
      std::string liste;
      for (std::string_view c : champs) {
        if (!liste.empty()) liste += ", ";
        liste += "`" + std::string(c) + "`";
      }
      throw Faute{"unknown field `" + cle + "`, expected one of " + liste + " for struct " +
                      std::string(nom),
                  ou};
    }
  }

  // The required fields, in field order: the first one missing is reported.
  void exiger(std::initializer_list<std::string_view> requis) const {
    for (std::string_view c : requis) {
      if (!table_->contains(c)) {
        refuser("missing field `" + std::string(c) + "` for struct " + nom_, table_->source());
      }
    }
  }

  const toml::node* valeur(std::string_view cle) const { return table_->get(cle); }

  std::optional<std::string> texte(std::string_view cle) const {
    const toml::node* n = valeur(cle);
    if (n == nullptr) return std::nullopt;
    if (!n->is_string()) mauvais_type(*n, cle, "a string");
    return std::string(n->as_string()->get());
  }
  std::string texte_requis(std::string_view cle) const { return texte(cle).value_or(""); }

  bool booleen(std::string_view cle) const {
    const toml::node* n = valeur(cle);
    if (n == nullptr) return false;
    if (!n->is_boolean()) mauvais_type(*n, cle, "a boolean");
    return n->as_boolean()->get();
  }

  std::vector<std::string> textes(std::string_view cle) const {
    std::vector<std::string> r;
    const toml::node* n = valeur(cle);
    if (n == nullptr) return r;
    if (!n->is_array()) mauvais_type(*n, cle, "a sequence of strings");
    for (const toml::node& e : *n->as_array()) {
      if (!e.is_string()) mauvais_type(e, cle, "a string");
      r.emplace_back(e.as_string()->get());
    }
    return r;
  }

  // An array of tables, each read by `lire`.
  template <class T, class F>
  std::vector<T> liste(std::string_view cle, F&& lire) const {
    std::vector<T> r;
    const toml::node* n = valeur(cle);
    if (n == nullptr) return r;
    if (!n->is_array()) mauvais_type(*n, cle, "a sequence");
    for (const toml::node& e : *n->as_array()) r.push_back(lire(e, cle));
    return r;
  }

  const toml::table& table() const { return *table_; }

 private:
  const toml::table* table_ = nullptr;
  std::string nom_;
};

StatutFiche lire_statut(const toml::node& n) {
  if (!n.is_string()) mauvais_type(n, "statut", "a string");
  const std::string_view mot = n.as_string()->get();
  for (StatutFiche s : {StatutFiche::Autorise, StatutFiche::Permis, StatutFiche::Interdit,
                        StatutFiche::Variable}) {
    if (mot == mot_statut(s)) return s;
  }
  refuser("unknown variant `" + std::string(mot) +
              "`, expected one of `autorise`, `permis`, `interdit`, `variable`",
          n.source());
}

Article lire_article(const toml::node& n, std::string_view cle) {
  const Record r(n, "Article",
                 {"reference", "numero", "titre", "url", "url_lecture", "version", "version_source",
                  "verifie_le", "texte"},
                 cle);
  Article a;
  a.reference = r.texte_requis("reference");
  a.numero = r.texte_requis("numero");
  a.titre = r.texte("titre");
  a.url = r.texte_requis("url");
  a.url_lecture = r.texte("url_lecture");
  a.version = r.texte_requis("version");
  a.version_source = r.texte("version_source");
  a.verifie_le = r.texte_requis("verifie_le");
  a.texte = r.texte_requis("texte");
  r.exiger({"reference", "numero", "url", "version", "verifie_le", "texte"});
  return a;
}

Fiche lire_fiche(const toml::node& n, std::string_view cle) {
  const Record r(n, "Fiche",
                 {"theme", "statut", "resume", "a_reverifier", "motif_reverification", "adresses",
                  "articles"},
                 cle);
  Fiche f;
  f.theme = r.texte_requis("theme");
  if (const toml::node* s = r.valeur("statut")) f.statut = lire_statut(*s);
  f.resume = r.texte_requis("resume");
  f.a_reverifier = r.booleen("a_reverifier");
  f.motif_reverification = r.texte("motif_reverification");
  f.adresses = r.textes("adresses");
  f.articles = r.liste<Article>("articles", lire_article);
  r.exiger({"theme", "statut", "resume"});
  return f;
}

Absent lire_absent(const toml::node& n, std::string_view cle) {
  const Record r(n, "Absent", {"theme", "motif", "a_reverifier", "adresses"}, cle);
  Absent a;
  a.theme = r.texte_requis("theme");
  a.motif = r.texte_requis("motif");
  a.a_reverifier = r.booleen("a_reverifier");
  a.adresses = r.textes("adresses");
  r.exiger({"theme", "motif"});
  return a;
}

SourceOfficielle lire_source(const toml::node& n, std::string_view cle) {
  const Record r(n, "SourceOfficielle", {"hote", "motif"}, cle);
  SourceOfficielle s{r.texte_requis("hote"), r.texte_requis("motif")};
  r.exiger({"hote", "motif"});
  return s;
}

Agence lire_agence(const toml::node& n, std::string_view cle) {
  const Record r(n, "Agence", {"nom", "url"}, cle);
  Agence a{r.texte_requis("nom"), r.texte_requis("url")};
  r.exiger({"nom", "url"});
  return a;
}

Juridiction lire_racine(const toml::table& racine) {
  const Record r(racine, "Juridiction",
                 {"juridiction", "nom", "sources_officielles", "agences", "absents", "fiches"}, "");
  Juridiction j;
  j.juridiction = r.texte_requis("juridiction");
  j.nom = r.texte_requis("nom");
  j.sources_officielles = r.liste<SourceOfficielle>("sources_officielles", lire_source);
  if (const toml::node* n = r.valeur("agences")) {
    if (!n->is_table()) mauvais_type(*n, "agences", "a map");
    for (auto&& [cle, valeur] : *n->as_table()) {
      j.agences.emplace(std::string(cle.str()), lire_agence(valeur, cle.str()));
    }
  }
  j.absents = r.liste<Absent>("absents", lire_absent);
  j.fiches = r.liste<Fiche>("fiches", lire_fiche);
  r.exiger({"juridiction", "nom"});
  return j;
}

std::string ligne_du_texte(std::string_view texte, std::uint32_t ligne) {
  std::size_t debut = 0;
  for (std::uint32_t n = 1; n < ligne; ++n) {
    const std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) return "";
    debut = fin + 1;
  }
  const std::size_t fin = texte.find('\n', debut);
  return std::string(rogner_blancs(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut)));
}

std::string placer(std::string message, toml::source_position ou, std::string_view texte) {
  const std::uint32_t ligne = std::max<std::uint32_t>(ou.line, 1);
  const std::uint32_t colonne = std::max<std::uint32_t>(ou.column, 1);
  message += " at line " + std::to_string(ligne) + ", column " + std::to_string(colonne);
  const std::string vue = ligne_du_texte(texte, ligne);
  if (!vue.empty()) message += " (" + vue + ")";
  return message;
}

bool est_chiffres(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int nombre(std::string_view t) {
  int n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

std::string_view mot_statut(StatutFiche statut) {
  switch (statut) {
    case StatutFiche::Autorise:
      return "autorise";
    case StatutFiche::Permis:
      return "permis";
    case StatutFiche::Interdit:
      return "interdit";
    case StatutFiche::Variable:
      return "variable";
  }
  return "";
}

Resultat<Juridiction> lire_juridiction(std::string_view texte) {
  toml::parse_result lu = toml::parse(texte);
  if (!lu) {
    return echec(Erreur(placer(std::string(lu.error().description()), lu.error().source().begin,
                               texte)));
  }
  try {
    return lire_racine(lu.table());
  } catch (const Faute& f) {
    return echec(Erreur(placer(f.message, f.position, texte)));
  }
}

bool est_adresse_web(std::string_view texte) {
  for (std::string_view prefixe : {std::string_view("https://"), std::string_view("http://")}) {
    if (texte.starts_with(prefixe)) {
      return texte.find('.', prefixe.size()) != std::string_view::npos;
    }
  }
  return false;
}

std::optional<DateIso> lire_date_iso(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  if (!est_chiffres(t.substr(0, 4)) || !est_chiffres(t.substr(5, 2)) ||
      !est_chiffres(t.substr(8, 2))) {
    return std::nullopt;
  }
  const DateIso d{nombre(t.substr(0, 4)), nombre(t.substr(5, 2)), nombre(t.substr(8, 2))};
  if (d.annee < 1900 || d.mois < 1 || d.mois > 12 || d.jour < 1) return std::nullopt;
  static constexpr int kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissextile = (d.annee % 4 == 0 && d.annee % 100 != 0) || d.annee % 400 == 0;
  const int longueur = d.mois == 2 && bissextile ? 29 : kJours[d.mois - 1];
  if (d.jour > longueur) return std::nullopt;
  return d;
}

bool fiche_a_revoir(std::span<const Article> articles, std::string_view aujourd_hui) {
  if (articles.empty()) return true;
  const auto plus_ancien = std::min_element(
      articles.begin(), articles.end(),
      [](const Article& a, const Article& b) { return a.verifie_le < b.verifie_le; });
  const auto ancien = lire_date_iso(plus_ancien->verifie_le);
  if (!ancien) return true;
  const auto jour = lire_date_iso(aujourd_hui);
  if (!jour) return true;
  int mois = (jour->annee * 12 + jour->mois) - (ancien->annee * 12 + ancien->mois);
  if (jour->jour < ancien->jour) --mois;
  return mois > 11;
}

const Agence* trouver_agence_theme(const std::map<std::string, Agence>& agences,
                                   std::string_view theme) {
  if (const auto a = agences.find(std::string(theme)); a != agences.end()) return &a->second;
  const std::size_t tiret = theme.find('_');
  if (tiret == std::string_view::npos) return nullptr;
  const auto d = agences.find(std::string(theme.substr(0, tiret)));
  return d == agences.end() ? nullptr : &d->second;
}

std::string_view mot_domaine(DomaineAgence domaine) {
  switch (domaine) {
    case DomaineAgence::Feu:
      return "feu";
    case DomaineAgence::Chasse:
      return "chasse";
    case DomaineAgence::Peche:
      return "peche";
    case DomaineAgence::Cueillette:
      return "cueillette";
    case DomaineAgence::Eau:
      return "eau";
  }
  return "";
}

bool est_blanc(std::string_view texte) {
  return rogner_blancs(texte).empty();
}

void controler_contenu(const Juridiction& j, const ControleTexte& controle,
                       std::vector<std::string>& m) {
  const auto theme_connu = [&](std::string_view cle) {
    return std::any_of(controle.themes.begin(), controle.themes.end(),
                       [&](const ThemeLoi& t) { return t.cle == cle; });
  };
  const auto domaine_connu = [&](std::string_view cle) {
    return std::any_of(controle.themes.begin(), controle.themes.end(), [&](const ThemeLoi& t) {
      const std::size_t tiret = t.cle.find('_');
      return tiret != std::string_view::npos && t.cle.substr(0, tiret) == cle;
    });
  };
  for (const auto& [cle, agence] : j.agences) {
    if (!theme_connu(cle) && !domaine_connu(cle)) {
      m.push_back("agence : thème ou domaine inconnu « " + cle + " »");
    }
    if (est_blanc(agence.nom) || !est_adresse_web(agence.url)) {
      m.push_back("agence « " + cle + " » : nom ou adresse web manquant");
    }
  }
  for (const SourceOfficielle& s : j.sources_officielles) {
    if (est_blanc(s.hote) || est_blanc(s.motif)) {
      m.push_back("source officielle déclarée sans hôte ou sans motif");
    }
  }
  std::set<std::string> vus;
  for (const Fiche& f : j.fiches) {
    const std::string& t = f.theme;
    if (!theme_connu(t)) m.push_back("thème inconnu « " + t + " »");
    if (!vus.insert(t).second) m.push_back(t + " : thème en double");
    if (couper_blancs(f.resume).size() < 8) m.push_back(t + " : résumé manquant ou trop court");
    if (!controle.hors_perimetre.empty()) {
      const std::string resume = " " + normaliser_texte(f.resume) + " ";
      for (std::string_view phrase : controle.hors_perimetre) {
        if (resume.find(" " + std::string(phrase) + " ") != std::string::npos) {
          m.push_back(t + " : le résumé aborde la légitime défense, hors périmètre");
          break;
        }
      }
    }
    if (f.articles.empty()) m.push_back(t + " : aucun article cité");
    if (f.a_reverifier && (!f.motif_reverification || est_blanc(*f.motif_reverification))) {
      m.push_back(t + " : fiche à revérifier sans motif");
    }
    if (std::any_of(f.adresses.begin(), f.adresses.end(),
                    [](const std::string& a) { return !est_adresse_web(a); })) {
      m.push_back(t + " : adresse à relever invalide");
    }
    for (const Article& a : f.articles) {
      const std::string libelle = est_blanc(a.reference) ? "article sans référence" : a.reference;
      if (est_blanc(a.reference) || est_blanc(a.numero)) {
        m.push_back(t + " : référence ou numéro d'article manquant");
      }
      controle.propre_article(m, t, libelle, a);
      if (est_blanc(a.texte)) m.push_back(t + ", " + libelle + " : texte de l'article manquant");
      const auto version = lire_date_iso(a.version), verifie = lire_date_iso(a.verifie_le);
      if (!version || !verifie) {
        m.push_back(t + ", " + libelle + " : date invalide (AAAA-MM-JJ attendu)");
      } else if (*version > *verifie) {
        m.push_back(t + ", " + libelle + " : version postérieure à la vérification");
      }
    }
  }
  for (const Absent& a : j.absents) {
    const std::string& t = a.theme;
    if (!theme_connu(t)) {
      m.push_back("absent : thème inconnu « " + t + " »");
    } else if (vus.contains(t)) {
      m.push_back(t + " : déclaré absent alors qu'il a une fiche");
    }
    if (est_blanc(a.motif)) m.push_back(t + " : absence sans motif");
    if (std::any_of(a.adresses.begin(), a.adresses.end(),
                    [](const std::string& x) { return !est_adresse_web(x); })) {
      m.push_back(t + " : adresse à relever invalide");
    }
  }
}

}  // namespace kavelo::moteur
