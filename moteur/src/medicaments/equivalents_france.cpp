#include "medicaments/equivalents_france.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "texte_normalise.hpp"

extern const unsigned char kavelo_substances_france[];
extern const std::size_t kavelo_substances_france_taille;

namespace kavelo::moteur {

namespace {

std::vector<std::string> barres(std::string_view texte) {
  std::vector<std::string> sortie;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find('|', debut);
    sortie.emplace_back(texte.substr(debut, fin - debut));
    if (fin == std::string_view::npos) return sortie;
    debut = fin + 1;
  }
}

Resultat<std::vector<SubstanceFrance>> lire_table(std::string_view texte) {
  std::vector<SubstanceFrance> table;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    const std::string_view ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (ligne.empty() || ligne.starts_with('#')) continue;
    const std::size_t t1 = ligne.find('\t');
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : ligne.find('\t', t1 + 1);
    if (t2 == std::string_view::npos)
      return echec(Erreur("ligne sans ses trois colonnes : " + std::string(ligne)));
    table.push_back({barres(ligne.substr(t1 + 1, t2 - t1 - 1)), std::string(ligne.substr(0, t1)),
                     barres(ligne.substr(t2 + 1))});
  }
  if (table.empty()) return echec(Erreur("aucune substance"));
  return table;
}

bool contient_phrase(std::string_view entoure, std::string_view phrase) {
  std::string p;
  p.reserve(phrase.size() + 2);
  p += ' ';
  p += phrase;
  p += ' ';
  return entoure.find(p) != std::string_view::npos;
}

}  // namespace

const TableIntegree<std::vector<SubstanceFrance>>& table_substances() {
  static const TableIntegree<std::vector<SubstanceFrance>> table(
      "medicaments/substances_france.tsv",
      {reinterpret_cast<const char*>(kavelo_substances_france), kavelo_substances_france_taille},
      lire_table);
  return table;
}

const TableIntegreeBase& table_substances_france_integree() {
  return table_substances();
}

Resultat<std::span<const SubstanceFrance>> table_substances_france() {
  const auto lue = table_substances().acces();
  if (!lue) return echec(lue.error());
  return std::span<const SubstanceFrance>(**lue);
}

bool classe_prescription(std::span<const std::string> conditions) {
  return std::ranges::any_of(conditions, [](const std::string& c) {
    const std::string n = normaliser_texte(c);
    for (std::string_view mot : {"liste", "stupefiant", "prescription", "reserve"})
      if (n.find(mot) != std::string::npos) return true;
    return false;
  });
}

bool condition_retenue(std::string_view condition) {
  const std::string n = normaliser_texte(condition);
  return n.starts_with("liste") || n.find("stupefiant") != std::string::npos ||
         n.find("hospital") != std::string::npos;
}

std::vector<const MedicamentBdpm*> medicaments_commercialises(const CatalogueBdpm& catalogue,
                                                              const SubstanceFrance& entree) {
  std::vector<const MedicamentBdpm*> sortie;
  for (const MedicamentBdpm& m : catalogue.medicaments) {
    if (!m.etat_commercialisation.starts_with("Commercialis")) continue;
    const bool contient = std::ranges::any_of(m.substances_normalisees, [&](const std::string& s) {
      const std::string entoure = " " + s + " ";
      return std::ranges::any_of(entree.termes_bdpm,
                                 [&](const std::string& t) { return contient_phrase(entoure, t); });
    });
    if (contient) sortie.push_back(&m);
  }
  return sortie;
}

EquivalentsFrance::EquivalentsFrance(std::string texte, const CatalogueBdpm& catalogue,
                                     std::span<const SubstanceFrance> table)
    : texte_(" " + std::move(texte) + " "), catalogue_(catalogue), table_(table) {}

std::optional<EquivalentFrance> EquivalentsFrance::suivant() {
  const auto table = table_;
  while (prochaine_ < table.size()) {
    const SubstanceFrance& e = table[prochaine_++];
    const auto alias = std::ranges::find_if(e.alias, [&](const std::string& a) {
      return contient_phrase(texte_, normaliser_texte(a));
    });
    if (alias == e.alias.end()) continue;
    struct Classe {
      const MedicamentBdpm* m;
      bool prescription;
    };
    std::vector<Classe> m;
    for (const MedicamentBdpm* p : medicaments_commercialises(catalogue_, e))
      m.push_back({p, classe_prescription(p->conditions)});
    std::ranges::stable_sort(m, [](const Classe& a, const Classe& b) {
      if (a.prescription != b.prescription) return !a.prescription;
      if (a.m->substances.size() != b.m->substances.size())
        return a.m->substances.size() < b.m->substances.size();
      return a.m->denomination.size() < b.m->denomination.size();
    });
    EquivalentFrance eq;
    eq.cite = *alias;
    eq.nom_france = e.nom_france;
    eq.commercialisees = m.size();
    if (catalogue_.conditions_lues)
      eq.sans_ordonnance = static_cast<std::uint64_t>(
          std::ranges::count_if(m, [](const Classe& c) { return !c.prescription; }));
    for (std::size_t i = 0; i < std::min<std::size_t>(3, m.size()); ++i)
      eq.exemples.push_back(m[i].m->denomination);
    std::set<std::string> conditions;
    for (const Classe& c : m)
      for (const std::string& condition : c.m->conditions)
        if (condition_retenue(condition)) conditions.insert(condition);
    eq.conditions.assign(conditions.begin(), conditions.end());
    eq.mise_a_jour = catalogue_.mise_a_jour;
    return eq;
  }
  return std::nullopt;
}

Resultat<EquivalentsFrance> equivalents_france(std::string texte, const CatalogueBdpm& catalogue) {
  const auto table = table_substances_france();
  if (!table) return echec(table.error());
  return EquivalentsFrance(std::move(texte), catalogue, *table);
}

void to_json(Json& json, const EquivalentFrance& e) {
  json = Json::object();
  json["cite"] = e.cite;
  json["nom_france"] = e.nom_france;
  json["commercialisees"] = e.commercialisees;
  json["sans_ordonnance"] = e.sans_ordonnance ? Json(*e.sans_ordonnance) : Json(nullptr);
  json["exemples"] = e.exemples;
  json["conditions"] = e.conditions;
  json["mise_a_jour"] = e.mise_a_jour ? Json(*e.mise_a_jour) : Json(nullptr);
}

}  // namespace kavelo::moteur
