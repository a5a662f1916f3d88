#include "besoins/hypotheses.hpp"

#include <cmath>
#include <cstdio>

#include "besoins/tables_besoins.hpp"

namespace kavelo::moteur {

namespace {

void remplacer_tout(std::string& texte, std::string_view quoi, std::string_view par) {
  for (std::size_t i = texte.find(quoi); i != std::string::npos;
       i = texte.find(quoi, i + par.size()))
    texte.replace(i, quoi.size(), par);
}

// The steps shared by the three reference texts; `avec_page` writes the
// text of a source that has a page.
template <class AvecPage>
std::string reference(NatureHypothese nature, const std::optional<ReferenceSource>& source,
                      std::string_view choix, std::string_view saisie, std::string_view a_sourcer,
                      AvecPage avec_page) {
  switch (nature) {
    case NatureHypothese::Choix:
      return std::string(choix);
    case NatureHypothese::Saisie:
      return std::string(saisie);
    case NatureHypothese::ASourcer:
      return std::string(a_sourcer);
    case NatureHypothese::Sourcee:
      break;
  }
  if (!source) return std::string(a_sourcer);
  if (source->article) return source->libelle + ", art. " + *source->article;
  if (!source->page) return source->libelle;
  return avec_page(*source, std::to_string(*source->page));
}

bool parmi(std::string_view document, std::initializer_list<std::string_view> documents) {
  for (std::string_view d : documents)
    if (d == document) return true;
  return false;
}

Hypothese adapter(Hypothese h, const std::map<std::string, AdaptationHypothese, std::less<>>& table,
                  std::string (*reference_anglaise)(NatureHypothese,
                                                    const std::optional<ReferenceSource>&)) {
  if (auto a = table.find(h.cle); a != table.end()) {
    h.libelle = a->second.libelle;
    if (h.nature != NatureHypothese::Saisie) h.remarque = a->second.remarque;
  }
  remplacer_tout(h.unite, "/j", "/day");
  remplacer_tout(h.unite, "jours", "days");
  h.reference = reference_anglaise(h.nature, h.source);
  return h;
}

}  // namespace

std::string_view code_nature(NatureHypothese nature) {
  switch (nature) {
    case NatureHypothese::Sourcee:
      return "sourcee";
    case NatureHypothese::ASourcer:
      return "a_sourcer";
    case NatureHypothese::Choix:
      return "choix";
    case NatureHypothese::Saisie:
      return "saisie";
  }
  return "sourcee";
}

std::span<const EntreeHypothese> entrees_hypotheses() {
  return tables_besoins_lues().entrees_seules;
}

const EntreeHypothese* entree_hypothese(std::string_view cle, Territoire territoire) {
  const EntreeHypothese* commune = nullptr;
  for (const EntreeTerritoriale& e : tables_besoins_lues().entrees) {
    if (e.entree.cle != cle) continue;
    if (e.territoire == territoire) return &e.entree;
    if (!e.territoire) commune = &e.entree;
  }
  return commune;
}

Hypothese preparer_source_calculateur(const EntreeHypothese& entree) {
  return Hypothese{
      entree.cle,    entree.libelle,  entree.valeur,
      entree.unite,  entree.nature,   libelle_nature_source(entree.nature, entree.source),
      entree.source, entree.citation, entree.remarque};
}

std::string libelle_nature_source(NatureHypothese nature,
                                  const std::optional<ReferenceSource>& source) {
  return reference(
      nature, source, "choix de calcul de Kavelo", "valeur saisie",
      "hypothèse de calcul, à sourcer", [](const ReferenceSource& s, const std::string& page) {
        if (parmi(s.document, {"pvgis-manuel", "pvgis-ensoleillement", "senat-poids-cartables"}))
          return s.libelle + ", section " + page;
        if (s.document == "kavelo-preparation") return s.libelle + ", fiche " + page;
        return s.libelle + ", p. " + page;
      });
}

std::string libelle_nature_source_us(NatureHypothese nature,
                                     const std::optional<ReferenceSource>& source) {
  return reference(nature, source, "Kavelo calculation choice", "entered value",
                   "calculation assumption, source needed",
                   [](const ReferenceSource& s, const std::string& page) {
                     if (parmi(s.document, {"pvgis-manuel", "cdc-emergency", "nrel-ensoleillement",
                                            "pvgis-ensoleillement", "senat-poids-cartables"}))
                       return s.libelle + ", section " + page;
                     if (s.document == "kavelo-preparation") return s.libelle + ", fiche " + page;
                     if (s.document == "kavelo-preparedness-us")
                       return s.libelle + ", guide " + page;
                     return s.libelle + ", p. " + page;
                   });
}

std::string libelle_nature_source_uk(NatureHypothese nature,
                                     const std::optional<ReferenceSource>& source) {
  return reference(nature, source, "Kavelo calculation choice", "entered value",
                   "calculation assumption, source needed",
                   [](const ReferenceSource& s, const std::string& page) {
                     if (s.document == "pvgis-manuel") return s.libelle + ", section " + page;
                     if (s.document == "kavelo-preparedness-uk")
                       return s.libelle + ", Guide " + page;
                     return s.libelle + ", p. " + page;
                   });
}

Hypothese adapter_hypothese_us(Hypothese hypothese) {
  return adapter(std::move(hypothese), tables_besoins_lues().adaptations_us,
                 libelle_nature_source_us);
}

Hypothese adapter_hypothese_uk(Hypothese hypothese) {
  return adapter(std::move(hypothese), tables_besoins_lues().adaptations_uk,
                 libelle_nature_source_uk);
}

Hypothese hypothese_eau_us() {
  Hypothese h = adapter_hypothese_us(
      preparer_source_calculateur(*entree_hypothese("eau-personne", Territoire::EtatsUnis)));
  h.valeur = 1.0;
  h.unite = "gal/day (3.785 L)";
  return h;
}

std::string nombre_decimal_en(double x, int decimales) {
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, x);
  std::string texte = tampon;
  if (texte.find('.') != std::string::npos) {
    while (texte.ends_with('0')) texte.pop_back();
    if (texte.ends_with('.')) texte.pop_back();
  }
  return texte;
}

std::string nombre_decimal_fr(double x, int decimales) {
  std::string texte = nombre_decimal_en(x, decimales);
  if (auto point = texte.find('.'); point != std::string::npos) texte[point] = ',';
  return texte;
}

void to_json(Json& json, const Hypothese& h) {
  json = Json::object();
  json["cle"] = h.cle;
  json["libelle"] = h.libelle;
  json["valeur"] = std::isfinite(h.valeur) ? Json(h.valeur) : Json(nullptr);
  json["unite"] = h.unite;
  json["nature"] = code_nature(h.nature);
  json["reference"] = h.reference;
  json["source"] = json_source(h.source);
  json["citation"] = h.citation ? Json(*h.citation) : Json(nullptr);
  json["remarque"] = h.remarque ? Json(*h.remarque) : Json(nullptr);
}

void ecrire_hypotheses(Json& objet, std::span<const Hypothese> hypotheses) {
  Json tableau = Json::array();
  for (const Hypothese& h : hypotheses) tableau.push_back(h);
  objet["hypotheses"] = std::move(tableau);
}

}  // namespace kavelo::moteur
