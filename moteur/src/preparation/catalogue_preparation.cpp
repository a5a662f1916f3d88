#include "preparation/catalogue_preparation.hpp"

#include <array>
#include <charconv>
#include <map>
#include <tuple>

#include "preparation/catalogue_preparation_donnees.hpp"

extern const unsigned char kavelo_textes_taches[];
extern const std::size_t kavelo_textes_taches_taille;

namespace kavelo::moteur {

namespace {

constexpr std::string_view kNomsConditions[] = {
    "toujours",
    "appartement",
    "enfants",
    "bebe",
    "animaux",
    "traitements",
    "combustion",
    "groupe-electrogene",
    "combustion-ou-groupe",
    "sous-sol",
    "puits",
    "seul",
    "vulnerables",
    "mobilite-reduite",
    "sante-electrique",
    "sans-voiture",
};

std::string cle_index(std::string_view scenario, std::string_view cle) {
  std::string k(scenario);
  k.push_back('/');
  k += cle;
  return k;
}

// What a task says while its wording is not written: a visible marker that
// names the territory, then the scenario by its title and the task by its key.
std::string texte_a_rediger(Territoire t, std::string_view scenario, std::string_view cle) {
  const bool france = t == Territoire::France;
  std::string texte = france ? "[à rédiger] " : t == Territoire::EtatsUnis ? "[to be written · US] " : "[to be written · UK] ";
  texte += scenario;
  texte += france ? " : conseil « " : ": advice “";
  texte += cle;
  texte += france ? " », pas encore écrit" : "”, not written yet";
  return texte;
}

Resultat<std::vector<TexteTache>> lire_textes_integres(std::string_view contenu) {
  auto lus = lire_textes_taches(contenu);
  if (lus && lus->empty()) return echec(Erreur("aucun texte de tâche"));
  return lus;
}

const TableIntegree<std::vector<TexteTache>>& table_textes() {
  static const TableIntegree<std::vector<TexteTache>> table(
      "preparation/taches.tsv", contenu_textes_taches(), lire_textes_integres);
  return table;
}

// Unreadable, the tasks keep their markers; the household's catalogue
// refuses instead (catalogue_preparation_du_foyer).
const std::vector<TexteTache>& textes_taches() {
  static const std::vector<TexteTache> aucun;
  const auto lus = table_textes().acces();
  return lus ? **lus : aucun;
}

// A scenario's title in the territory's tables, its id when it has none.
template <typename Scenarios>
std::string_view titre_scenario(const Scenarios& scenarios, std::string_view id) {
  for (const auto& s : scenarios)
    if (s.id == id) return s.titre;
  return id;
}

CataloguePreparation construire(Territoire territoire) {
  const auto t = donnees_preparation::tables(territoire);
  CataloguePreparation c;
  c.territoire = territoire;
  c.rayon_defaut_km = t.rayon_defaut_km;
  c.scenarios.assign(t.scenarios.begin(), t.scenarios.end());
  c.expositions.assign(t.expositions.begin(), t.expositions.end());

  std::map<std::pair<std::string_view, std::string_view>, const TexteTache*> textes;
  for (const auto& texte : textes_taches()) {
    if (texte.territoire == code_territoire(territoire))
      textes[{texte.scenario, texte.cle}] = &texte;
  }
  std::map<std::pair<std::string_view, std::string_view>,
           const donnees_preparation::SourceParticuliere*>
      particulieres;
  for (const auto& s : donnees_preparation::sources_particulieres()) {
    if (s.territoire == territoire) particulieres[{s.scenario, s.cle}] = &s;
  }

  c.taches.reserve(t.taches.size());
  for (const auto& e : t.taches) {
    TacheCatalogue tache;
    tache.scenario = e.scenario;
    tache.cle = e.cle;
    tache.phase = e.phase;
    tache.condition = e.condition;
    const auto texte = textes.find({e.scenario, e.cle});
    // A wording still to write, in the data file or missing from it, reads as one placeholder.
    tache.texte = texte != textes.end() && !est_texte_a_rediger(texte->second->texte)
                      ? texte->second->texte
                      : texte_a_rediger(territoire, titre_scenario(t.scenarios, e.scenario), e.cle);
    if (const auto p = particulieres.find({e.scenario, e.cle}); p != particulieres.end()) {
      const auto& s = *p->second;
      tache.source.document = s.document;
      tache.source.libelle = s.libelle;
      tache.source.page = s.page;
      if (!s.article.empty()) tache.source.article = std::string(s.article);
    } else {
      tache.source.document = t.document;
      tache.source.libelle = t.libelle;
      if (texte != textes.end()) tache.source.page = texte->second->page;
    }
    c.index_taches.emplace(cle_index(e.scenario, e.cle), c.taches.size());
    c.taches.push_back(std::move(tache));
  }
  return c;
}

std::vector<std::string_view> champs_tabulation(std::string_view ligne) {
  std::vector<std::string_view> champs;
  std::size_t debut = 0;
  for (;;) {
    const auto tab = ligne.find('\t', debut);
    champs.push_back(ligne.substr(debut, tab == std::string_view::npos ? tab : tab - debut));
    if (tab == std::string_view::npos) return champs;
    debut = tab + 1;
  }
}

}  // namespace

std::string_view nom_phase(Phase phase) {
  switch (phase) {
    case Phase::Pendant:
      return "pendant";
    case Phase::Apres:
      return "apres";
    case Phase::Avant:
      break;
  }
  return "avant";
}

std::string_view nom_condition(ConditionReflexe condition) {
  return kNomsConditions[static_cast<std::size_t>(condition)];
}

const Scenario* CataloguePreparation::scenario(std::string_view id) const {
  for (const auto& s : scenarios) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

const Exposition* CataloguePreparation::exposition(std::string_view id) const {
  for (const auto& e : expositions) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

const TacheCatalogue* CataloguePreparation::tache(std::string_view scenario,
                                                  std::string_view cle) const {
  const auto it = index_taches.find(cle_index(scenario, cle));
  return it == index_taches.end() ? nullptr : &taches[it->second];
}

const CataloguePreparation& catalogue_preparation(Territoire territoire) {
  static const std::array<CataloguePreparation, 3> catalogues = {
      construire(Territoire::France), construire(Territoire::EtatsUnis),
      construire(Territoire::RoyaumeUni)};
  switch (territoire) {
    case Territoire::EtatsUnis:
      return catalogues[1];
    case Territoire::RoyaumeUni:
      return catalogues[2];
    case Territoire::France:
      break;
  }
  return catalogues[0];
}

const TableIntegreeBase& table_textes_taches() {
  return table_textes();
}

Resultat<const CataloguePreparation*> catalogue_preparation_du_foyer(Base& base) {
  KAVELO_ESSAYER(table_textes().verifier());
  auto territoire = territoire_du_foyer(base);
  if (!territoire) return echec(std::move(territoire.error()));
  return &catalogue_preparation(*territoire);
}

std::string_view libelle_scenario(Territoire territoire, std::string_view id,
                                  std::string_view defaut) {
  if (const Scenario* s = catalogue_preparation(territoire).scenario(id)) return s->titre;
  for (Territoire t : {Territoire::France, Territoire::EtatsUnis, Territoire::RoyaumeUni}) {
    for (const Scenario& s : donnees_preparation::tables(t).scenarios) {
      if (s.id == id) return s.titre;
    }
  }
  return defaut;
}

void ecrire_json_scenario(EcrivainJson& json, const Scenario& scenario) {
  json.debut_objet();
  json.champ("id", scenario.id);
  json.champ("titre", scenario.titre);
  json.champ("resume", scenario.resume);
  json.fin_objet();
}

std::string ecrire_json_catalogue_preparation(const CataloguePreparation& catalogue) {
  EcrivainJson json;
  json.debut_objet();
  json.cle("scenarios");
  json.debut_liste();
  for (const auto& s : catalogue.scenarios) ecrire_json_scenario(json, s);
  json.fin_liste();
  json.cle("expositions");
  json.debut_liste();
  for (const auto& e : catalogue.expositions) {
    json.debut_objet();
    json.champ("id", e.id);
    json.champ("libelle", e.libelle);
    json.fin_objet();
  }
  json.fin_liste();
  json.fin_objet();
  return json.prendre();
}

bool est_texte_a_rediger(std::string_view texte) {
  return texte.starts_with("[à rédiger]") || texte.starts_with("[to be written");
}

std::string_view contenu_textes_taches() {
  return {reinterpret_cast<const char*>(kavelo_textes_taches), kavelo_textes_taches_taille};
}

Resultat<std::vector<TexteTache>> lire_textes_taches(std::string_view contenu) {
  std::vector<TexteTache> textes;
  std::size_t numero = 0;
  while (!contenu.empty()) {
    const auto fin = contenu.find('\n');
    std::string_view ligne = contenu.substr(0, fin);
    contenu.remove_prefix(fin == std::string_view::npos ? contenu.size() : fin + 1);
    ++numero;
    if (ligne.empty() || ligne.front() == '#') continue;
    const auto champs = champs_tabulation(ligne);
    const auto faute = [&](std::string_view quoi) {
      return echec(
          Erreur("textes des tâches, ligne " + std::to_string(numero) + " : " + std::string(quoi)));
    };
    if (champs.size() != 9) return faute("neuf champs attendus");
    if (champs[0] != "fr" && champs[0] != "us" && champs[0] != "uk") {
      return faute("territoire inconnu");
    }
    if (champs[1].empty() || champs[2].empty() || champs[8].empty()) return faute("champ vide");
    TexteTache t{std::string(champs[0]), std::string(champs[1]), std::string(champs[2]),
                 std::nullopt, std::nullopt, std::string(champs[8])};
    if (!champs[3].empty()) {
      std::int64_t page = 0;
      const auto r = std::from_chars(champs[3].data(), champs[3].data() + champs[3].size(), page);
      if (r.ec != std::errc() || r.ptr != champs[3].data() + champs[3].size() || page < 1) {
        return faute("page invalide");
      }
      t.page = page;
    }
    if (t.page && est_texte_a_rediger(t.texte)) return faute("un texte à rédiger ne cite pas de fiche");
    SourcePublique s{std::string(champs[4]), std::string(champs[5]), std::string(champs[6]),
                     std::string(champs[7])};
    const bool sans_source =
        s.adresse.empty() && s.editeur.empty() && s.titre.empty() && s.consulte_le.empty();
    if (!sans_source) {
      // A placeholder is not advice: it cannot be shown as written from a page.
      if (est_texte_a_rediger(t.texte)) return faute("un texte à rédiger ne nomme pas de page");
      if (const std::string defaut = defaut_source_publique(s); !defaut.empty()) {
        return faute(defaut);
      }
      if (t.texte.ends_with("…")) return faute("un texte rédigé ne finit pas par « … »");
      t.source_publique = std::move(s);
    }
    textes.push_back(std::move(t));
  }
  return textes;
}

}  // namespace kavelo::moteur
