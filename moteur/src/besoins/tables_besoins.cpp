#include "besoins/tables_besoins.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

// The bytes of tables.json, compiled in by the build.
extern const unsigned char kavelo_tables_besoins[];
extern const std::size_t kavelo_tables_besoins_taille;

namespace kavelo::moteur {

namespace {

NatureHypothese nature_depuis_code(const std::string& code) {
  if (code == "sourcee") return NatureHypothese::Sourcee;
  if (code == "a_sourcer") return NatureHypothese::ASourcer;
  if (code == "choix") return NatureHypothese::Choix;
  if (code == "saisie") return NatureHypothese::Saisie;
  throw std::runtime_error("nature inconnue : " + code);
}

std::optional<std::string> texte_optionnel(const Json& j) {
  if (j.is_null()) return std::nullopt;
  return j.get<std::string>();
}

std::map<std::string, AdaptationHypothese, std::less<>> lire_adaptations(const Json& tableau) {
  std::map<std::string, AdaptationHypothese, std::less<>> table;
  for (const Json& l : tableau)
    table[l.at("cle").get<std::string>()] = {l.at("libelle").get<std::string>(),
                                             texte_optionnel(l.at("remarque"))};
  return table;
}

TablesBesoins lire_tables(std::string_view texte) {
  const Json racine = Json::parse(texte);
  TablesBesoins t;
  for (const Json& l : racine.at("energie_efsa"))
    t.efsa.push_back(
        {l.at("libelle"), l.at("pal"), l.at("age"), l.at("mj_hommes"), l.at("mj_femmes")});
  for (const Json& l : racine.at("energie_dga")) {
    LigneEnergieDga ligne{l.at("libelle"), l.at("valeurs").get<std::vector<double>>(), l.at("age"),
                          l.at("page")};
    if (ligne.valeurs.size() != 2 && ligne.valeurs.size() != 6)
      throw std::runtime_error("ligne d'énergie mal formée : " + ligne.libelle);
    t.dga.push_back(std::move(ligne));
  }
  const Json& documents = racine.at("documents");
  for (const Json& l : racine.at("hypotheses")) {
    EntreeTerritoriale e;
    if (!l.at("territoire").is_null()) {
      e.territoire = territoire_depuis_code(l.at("territoire").get<std::string>());
      if (!e.territoire) throw std::runtime_error("territoire inconnu");
    }
    e.entree.cle = l.at("cle");
    e.entree.libelle = l.at("libelle");
    e.entree.unite = l.at("unite");
    e.entree.valeur = l.at("valeur");
    e.entree.nature = nature_depuis_code(l.at("nature"));
    e.entree.citation = texte_optionnel(l.at("citation"));
    e.entree.remarque = texte_optionnel(l.at("remarque"));
    if (const Json& s = l.at("source"); !s.is_null()) {
      const std::string document = s.at("document");
      e.entree.source =
          ReferenceSource{document, documents.at(document), s.at("page").get<std::int64_t>(), {}};
    }
    t.entrees.push_back(e);
    t.entrees_seules.push_back(std::move(e.entree));
  }
  t.adaptations_us = lire_adaptations(racine.at("adaptations_us"));
  t.adaptations_uk = lire_adaptations(racine.at("adaptations_uk"));
  t.eau_animal_par_kg = racine.at("eau_animal_par_kg").at("litres");
  for (const Json& l : racine.at("batteries")) {
    const std::string cle_entree = l.at("entree");
    const auto entree = std::find_if(t.entrees_seules.begin(), t.entrees_seules.end(),
                                     [&](const EntreeHypothese& e) { return e.cle == cle_entree; });
    if (entree == t.entrees_seules.end())
      throw std::runtime_error("entrée inconnue : " + cle_entree);
    t.batteries_fr.push_back({*entree, l.at("cle"), l.at("libelle_fr"), l.at("profondeur")});
    t.batteries_en.push_back({*entree, l.at("cle"), l.at("libelle_en"), l.at("profondeur")});
  }
  return t;
}

Resultat<TablesBesoins> lire_tables_besoins(std::string_view texte) {
  return lire_tables(texte);
}

}  // namespace

const TableIntegree<TablesBesoins>& table_besoins_integree() {
  static const TableIntegree<TablesBesoins> table(
      "besoins/tables.json",
      {reinterpret_cast<const char*>(kavelo_tables_besoins), kavelo_tables_besoins_taille},
      lire_tables_besoins);
  return table;
}

Resultat<const TablesBesoins*> tables_besoins() {
  return table_besoins_integree().acces();
}

const TablesBesoins& tables_besoins_lues() {
  static const TablesBesoins vide;
  const auto t = tables_besoins();
  return t ? **t : vide;
}

const std::vector<TechnologieBatterie>& technologies_batterie(Territoire territoire) {
  const TablesBesoins& t = tables_besoins_lues();
  return territoire == Territoire::France ? t.batteries_fr : t.batteries_en;
}

}  // namespace kavelo::moteur
