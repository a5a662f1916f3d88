#include "ecarts/ecarts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "motif_pcre.hpp"
#include "casse_unicode.hpp"
#include "doses/mentions.hpp"
#include "doses/quantites.hpp"
#include "doses/substances.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"
#include "verification/mots_nombres.hpp"

namespace kavelo::moteur {

namespace {

std::string motif_nombre() {
  std::string mots;
  for (const MotNombre& n : mots_nombres()) mots += "|" + std::string(n.mot);
  return R"(\d{1,3}(?:[ \x{a0}\x{202f}]\d{3})+(?:,\d+)?|\d+(?:[.,]\d+)?|\b(?:one|un|une)" + mots + R"()\b)";
}

struct Motifs {
  explicit Motifs(Territoire t)
      : dose("(?i)(" + motif_nombre() + R"()(?:(?:\s*[-–]\s*|\s+(?:à|ou|to|or|et|and)\s+)()" + motif_nombre() +
             R"())?\s*()" + motif_unites_texte(t) + R"()\b)") {}
  Motif dose;
};

const Motif& motif_dose(Territoire t) {
  static const Motifs fr(Territoire::France);
  static const Motifs en(Territoire::EtatsUnis);
  return (t == Territoire::France ? fr : en).dose;
}

const Motif& motif_kg() {
  static const Motif m(R"((?i)^\s*(?:/|par|per)\s*(?:kg|kilo))");
  return m;
}

const Motif& motif_jour() {
  static const Motif m(R"((?i)^[^.;\n]{0,12}?(?:/\s*(?:j|jour|day|24\s*h)\b|par jour|per day|a day|daily|par 24))");
  return m;
}

const Motif& motif_ebullition() {
  static const Motif m("(?i)(" + motif_nombre() + R"()(?:\s*(?:[-–]|à|to)\s*()" + motif_nombre() +
                       R"())?\s+(?:(?:full|pleines?|entières?|complètes?)\s+)?(?:minutes?|min)\b)");
  return m;
}

const Motif& motif_proposition() {
  static const Motif m(R"([^.!?;\n]+)");
  return m;
}

struct UniteDose {
  std::string_view ecrit;
  std::string_view francais;  // empty: no value
  std::string_view anglais;
  double facteur;
};

constexpr UniteDose kUnites[] = {
    {"g", "mg", "mg", 1000},          {"gramme", "mg", "mg", 1000},
    {"mg", "mg", "mg", 1},            {"milligramme", "mg", "mg", 1},
    {"µg", "mg", "mg", 0.001},        {"μg", "mg", "mg", 0.001},
    {"mcg", "mg", "mg", 0.001},       {"microgramme", "mg", "mg", 0.001},
    {"ml", "mL", "mL", 1},            {"millilitre", "mL", "mL", 1},
    {"cl", "mL", "mL", 10},           {"cc", "", "mL", 1},
    {"ui", "UI", "IU", 1},            {"iu", "UI", "IU", 1},
    {"unit", "UI", "IU", 1},          {"unité", "UI", "IU", 1},
    {"cp", "comprimés", "tablets", 1}, {"tab", "comprimés", "tablets", 1},
    {"tablet", "comprimés", "tablets", 1}, {"cachet", "comprimés", "tablets", 1},
    {"comprimé", "comprimés", "tablets", 1}, {"caplet", "", "tablets", 1},
    {"chewable", "", "tablets", 1},   {"gélule", "gélules", "capsules", 1},
    {"capsule", "gélules", "capsules", 1}, {"gelcap", "", "capsules", 1},
    {"softgel", "", "capsules", 1},   {"goutte", "gouttes", "drops", 1},
    {"drop", "gouttes", "drops", 1},  {"sachet", "sachets", "packets", 1},
    {"packet", "sachets", "packets", 1}, {"ampoule", "ampoules", "ampules", 1},
    {"suppositoire", "suppositoires", "suppositories", 1}, {"suppository", "", "suppositories", 1},
};

// The written unit lower-cased and made singular.
std::string singulier(std::string_view ecrit) {
  std::string u = minuscules_unicode(ecrit);
  if (u.size() > 2 && u.ends_with("ies")) {
    u.replace(u.size() - 3, 3, "y");
  } else {
    while (!u.empty() && u.back() == 's') u.pop_back();
  }
  return u;
}

const UniteDose* unite_dose(std::string_view ecrit, Territoire t) {
  const std::string u = singulier(ecrit);
  for (const UniteDose& d : kUnites) {
    if (d.ecrit != u) continue;
    if ((t == Territoire::France ? d.francais : d.anglais).empty()) return nullptr;
    return &d;
  }
  return nullptr;
}

bool commence_par_un(const std::vector<std::string_view>& mots, std::span<const std::string_view> debuts) {
  return std::any_of(mots.begin(), mots.end(), [&](std::string_view m) {
    return std::any_of(debuts.begin(), debuts.end(), [&](std::string_view d) { return m.starts_with(d); });
  });
}

constexpr std::string_view kEau[] = {"eau", "water"};
constexpr std::string_view kBouillir[] = {"bouill", "ebullition", "boil"};
constexpr std::string_view kBoire[] = {"potable", "purif", "desinfect", "boire", "drink"};
constexpr std::string_view kExclus[] = {
    "material", "materiel", "bandage",  "compresse", "linge",  "instrument", "syringe", "seringue", "aiguille",
    "needle",   "sterilis", "steriliz", "biberon",   "tisane", "infusion",   "decoction", "tea",    "leaves",
    "feuilles", "bark",     "ecorce",   "steep",     "feet",   "pieds",      "altitude", "elevation"};

// True when a's interval and b's overlap within the relative tolerance.
bool se_recouvrent(double a1, double b1, double a2, double b2) {
  const double t = 1e-6 * std::max({1.0, std::fabs(b1), std::fabs(b2)});
  return a1 <= b2 + t && a2 <= b1 + t;
}

}  // namespace

Json ecart_json(const Ecart& e) {
  Json versions = Json::array();
  for (const VersionEcart& v : e.versions) {
    Json j = Json::object();
    j["document_id"] = v.document_id;
    j["titre"] = v.titre;
    j["annee"] = v.annee ? Json(*v.annee) : Json(nullptr);
    j["valeurs"] = v.valeurs;
    j["passages"] = v.passages;
    versions.push_back(std::move(j));
  }
  Json j = Json::object();
  j["sujet"] = e.sujet;
  j["versions"] = std::move(versions);
  return j;
}

std::optional<double> lire_nombre(std::string_view texte) {
  const std::string bas = minuscules_unicode(texte);
  if (bas == "un" || bas == "une" || bas == "one") return 1;
  for (const MotNombre& m : mots_nombres())
    if (m.mot == bas) return std::stod(std::string(m.chiffres));
  const auto lectures = lectures_chiffres(texte);
  if (lectures.empty()) return std::nullopt;
  double v = 0;
  const std::string& l = lectures.front();
  const auto r = std::from_chars(l.data(), l.data() + l.size(), v);
  if (r.ec != std::errc() || r.ptr != l.data() + l.size()) return std::nullopt;
  return v;
}

std::vector<ValeurLue> lire_valeurs_extraits(Territoire territoire, std::string_view question,
                                             std::span<const Passage> passages,
                                             std::span<const std::uint64_t> numeros) {
  std::vector<ValeurLue> doses;
  std::vector<ValeurLue> ebullitions;
  const bool francais = territoire == Territoire::France;
  const auto& substances = substances_du_territoire(territoire);
  const auto surdose = mots_surdose(territoire);
  std::vector<std::size_t> s_question;
  for (const MentionSubstance& m : analyser_texte(question, substances, surdose).mentions)
    s_question.push_back(m.substance);

  const std::string question_normale = normaliser_texte(question);
  const auto mots_question = couper_blancs(question_normale);
  const bool lire_ebullition = commence_par_un(mots_question, kEau) &&
                               (commence_par_un(mots_question, kBouillir) || commence_par_un(mots_question, kBoire));

  for (std::uint64_t n : numeros) {
    if (n < 1 || n > passages.size()) continue;
    const Passage& p = passages[n - 1];
    const std::string_view texte = p.texte;
    if (!s_question.empty()) {
      const AnalyseTexte analyse = analyser_texte(texte, substances, surdose);
      for (const auto& c : motif_dose(territoire).toutes(texte)) {
        if (c.debut > 0 && (texte[c.debut - 1] == '/' || (c.debut >= 3 && texte.substr(c.debut - 3, 3) == "\u2044")))
          continue;
        if (quantite_de_vehicule(texte.substr(c.fin))) continue;
        auto t = substances_de_la_dose(analyse, c.debut);
        std::sort(t.begin(), t.end());
        t.erase(std::unique(t.begin(), t.end()), t.end());
        if (t.size() != 1 || std::find(s_question.begin(), s_question.end(), t[0]) == s_question.end()) continue;
        const UniteDose* unite = unite_dose(c.groupe(texte, 3), territoire);
        if (!unite) continue;
        const auto premier = lire_nombre(c.groupe(texte, 1));
        if (!premier) continue;
        std::optional<double> second = c.a_groupe(2) ? lire_nombre(c.groupe(texte, 2)) : std::nullopt;
        if (!second) second = premier;
        std::size_t fin = c.fin;
        bool par_kg = false;
        if (auto kg = motif_kg().chercher(texte.substr(fin))) {
          par_kg = true;
          fin += kg->second;
        }
        const bool par_jour = motif_jour().trouve(texte.substr(fin));
        std::string sujet = majuscule_initiale(substances[t[0]].nom_affiche) + ", " +
                            std::string(francais ? unite->francais : unite->anglais);
        if (par_kg) sujet += francais ? " par kg" : " per kg";
        if (par_jour) sujet += francais ? " par jour" : " per day";
        ValeurLue v;
        v.sujet = std::move(sujet);
        v.extrait = resserrer_blancs(texte.substr(c.debut, fin - c.debut));
        v.passage = &p;
        v.numero = n;
        v.minimum = std::min(*premier, *second) * unite->facteur;
        v.maximum = std::max(*premier, *second) * unite->facteur;
        doses.push_back(std::move(v));
      }
    }
    if (lire_ebullition) {
      for (const auto& prop : motif_proposition().toutes(texte)) {
        const std::string_view clause = texte.substr(prop.debut, prop.fin - prop.debut);
        const std::string normale = normaliser_texte(clause);
        const auto mots = couper_blancs(normale);
        if (!commence_par_un(mots, kBouillir) || !commence_par_un(mots, kEau) || commence_par_un(mots, kExclus))
          continue;
        for (const auto& c : motif_ebullition().toutes(clause)) {
          const auto premier = lire_nombre(c.groupe(clause, 1));
          if (!premier) continue;
          std::optional<double> second = c.a_groupe(2) ? lire_nombre(c.groupe(clause, 2)) : std::nullopt;
          if (!second) second = premier;
          ValeurLue v;
          v.sujet = francais ? "Durée d'ébullition de l'eau à boire, minutes" : "Boiling time for drinking water, minutes";
          v.extrait = resserrer_blancs(clause.substr(c.debut, c.fin - c.debut));
          v.passage = &p;
          v.numero = n;
          v.minimum = std::min(*premier, *second);
          v.maximum = std::max(*premier, *second);
          ebullitions.push_back(std::move(v));
        }
      }
    }
  }
  for (ValeurLue& v : ebullitions) doses.push_back(std::move(v));
  return doses;
}

std::vector<Ecart> relever_ecarts(Territoire territoire, std::string_view question, std::span<const Passage> passages,
                                  std::span<const std::uint64_t> numeros) {
  const std::vector<ValeurLue> valeurs = lire_valeurs_extraits(territoire, question, passages, numeros);
  std::map<std::string, std::map<std::string, std::vector<const ValeurLue*>>> groupes;
  for (const ValeurLue& v : valeurs) groupes[v.sujet][v.passage->document_id].push_back(&v);

  std::vector<Ecart> ecarts;
  for (const auto& [sujet, documents] : groupes) {
    struct Document {
      const std::vector<const ValeurLue*>* valeurs;
      std::vector<std::pair<double, double>> intervalles;
    };
    std::vector<Document> retenus;
    for (const auto& [id, vs] : documents) {
      Document d{&vs, {}};
      for (const ValeurLue* v : vs) {
        const std::pair<double, double> i{v->minimum, v->maximum};
        if (std::find(d.intervalles.begin(), d.intervalles.end(), i) == d.intervalles.end()) d.intervalles.push_back(i);
      }
      // A table of several doses is no single statement.
      if (d.intervalles.size() >= 3) continue;
      retenus.push_back(std::move(d));
    }
    if (retenus.size() < 2) continue;
    const auto d_accord = [](const Document& x, const Document& y) {
      for (const auto& [a1, b1] : x.intervalles)
        for (const auto& [a2, b2] : y.intervalles)
          if (se_recouvrent(a1, b1, a2, b2)) return true;
      return false;
    };
    bool desaccord = false;
    for (std::size_t i = 0; i < retenus.size() && !desaccord; ++i)
      for (std::size_t j = i + 1; j < retenus.size() && !desaccord; ++j)
        if (!d_accord(retenus[i], retenus[j])) desaccord = true;
    if (!desaccord) continue;
    Ecart e;
    e.sujet = sujet;
    for (const Document& d : retenus) {
      const Passage& premier = *d.valeurs->front()->passage;
      VersionEcart v;
      v.document_id = premier.document_id;
      v.titre = premier.titre;
      v.annee = premier.annee;
      for (const ValeurLue* x : *d.valeurs) {
        if (std::find(v.valeurs.begin(), v.valeurs.end(), x->extrait) == v.valeurs.end()) v.valeurs.push_back(x->extrait);
        if (std::find(v.passages.begin(), v.passages.end(), x->numero) == v.passages.end()) v.passages.push_back(x->numero);
      }
      std::sort(v.passages.begin(), v.passages.end());
      e.versions.push_back(std::move(v));
    }
    std::stable_sort(e.versions.begin(), e.versions.end(), [](const VersionEcart& a, const VersionEcart& b) {
      if (a.annee.has_value() != b.annee.has_value()) return a.annee.has_value();
      if (a.annee && b.annee && *a.annee != *b.annee) return *a.annee > *b.annee;
      return a.document_id < b.document_id;
    });
    ecarts.push_back(std::move(e));
  }
  return ecarts;
}

}  // namespace kavelo::moteur
