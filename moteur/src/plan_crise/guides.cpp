#include "plan_crise/guides.hpp"

#include <array>

#include "plan_crise/contenu_plans.hpp"
#include "preparation/revue_habitation.hpp"

namespace kavelo::moteur {

namespace {

using TablesGuides = std::array<std::vector<GuideTexte>, 3>;

std::vector<GuideTexte> construire_guides(Territoire territoire, std::vector<LigneContenuPlan> lignes) {
  std::vector<GuideTexte> guides;
  for (auto& l : lignes) {
    if (l.territoire != territoire) continue;
    if (guides.empty() || guides.back().scenario != l.scenario) {
      guides.emplace_back();
      guides.back().scenario = l.scenario;
    }
    GuideTexte& g = guides.back();
    ConseilGuide conseil{std::move(l.texte),
                         source_guide(catalogue_preparation(territoire), l.page), l.origine};
    if (l.cle == "conduite") {
      g.conduite = std::move(conseil);
    } else if (l.cle == "abri") {
      g.abri = std::move(conseil);
    } else if (l.cle == "lieux") {
      g.lieux = std::move(conseil);
    } else if (l.cle == "parcours") {
      g.parcours = std::move(conseil);
    } else if (l.cle == "sans_voiture") {
      g.sans_voiture = std::move(conseil);
    }
  }
  return guides;
}

Resultat<TablesGuides> lire_guides(std::string_view texte) {
  auto lignes = lire_contenu_guides(texte);
  if (!lignes) return echec(lignes.error());
  if (lignes->empty()) return echec(Erreur("aucun guide"));
  return TablesGuides{construire_guides(Territoire::France, *lignes),
                      construire_guides(Territoire::EtatsUnis, *lignes),
                      construire_guides(Territoire::RoyaumeUni, *lignes)};
}

const TableIntegree<TablesGuides>& table_guides() {
  static const TableIntegree<TablesGuides> table("plan_crise/guides.tsv", contenu_guides_plan(),
                                                 lire_guides);
  return table;
}

}  // namespace

const TableIntegreeBase& table_guides_plan() {
  return table_guides();
}

Resultat<std::span<const GuideTexte>> guides_plan(Territoire territoire) {
  const auto tables = table_guides().acces();
  if (!tables) return echec(tables.error());
  return std::span<const GuideTexte>((**tables)[static_cast<std::size_t>(territoire)]);
}

Resultat<const GuideTexte*> guide_texte(Territoire territoire, std::string_view scenario) {
  const auto guides = guides_plan(territoire);
  if (!guides) return echec(guides.error());
  for (const GuideTexte& g : *guides) {
    if (g.scenario == scenario) return &g;
  }
  return nullptr;
}

void ecrire_json_conseil(EcrivainJson& json, const ConseilGuide& conseil) {
  json.debut_objet();
  json.champ("texte", conseil.texte);
  json.cle("source");
  ecrire_json_reference_source(json, conseil.source);
  json.champ("origine", code_origine_contenu(conseil.origine));
  json.fin_objet();
}

void ecrire_champ_json_conseil_facultatif(EcrivainJson& json, std::string_view nom,
                                          const std::optional<ConseilGuide>& conseil) {
  json.cle(nom);
  if (conseil) {
    ecrire_json_conseil(json, *conseil);
  } else {
    json.nul();
  }
}

void ecrire_json_guide_texte(EcrivainJson& json, const GuideTexte& guide) {
  json.debut_objet();
  json.champ("scenario", guide.scenario);
  json.cle("conduite");
  ecrire_json_conseil(json, guide.conduite);
  ecrire_champ_json_conseil_facultatif(json, "abri", guide.abri);
  ecrire_champ_json_conseil_facultatif(json, "lieux", guide.lieux);
  ecrire_champ_json_conseil_facultatif(json, "parcours", guide.parcours);
  ecrire_champ_json_conseil_facultatif(json, "sans_voiture", guide.sans_voiture);
  json.fin_objet();
}

}  // namespace kavelo::moteur
