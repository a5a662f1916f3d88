#include "besoins/sacs_et_renouvellement.hpp"

#include <algorithm>

#include "calendrier/dates.hpp"
#include "membres/membres.hpp"

namespace kavelo::moteur {

std::optional<std::int64_t> jour_de_date(std::string_view texte) {
  if (texte.size() < 10) return std::nullopt;
  return jours_depuis_date(texte);
}

Resultat<std::vector<EtatSac>> sacs_des_membres(Base& base, bool fiches_entieres) {
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres_pour_besoins(base));
  std::vector<DemandeSac> demandes;
  for (const Membre& m : membres) {
    if (!m.id) continue;
    demandes.push_back({*m.id, false});
    demandes.push_back({*m.id, true});
  }
  std::vector<std::optional<EtatSac>> etats;
  KAVELO_LIRE(etats, etats_sacs_foyer(base, demandes, fiches_entieres));
  std::vector<EtatSac> sacs;
  for (std::size_t i = 0; i < etats.size(); ++i) {
    std::optional<EtatSac>& etat = etats[i];
    if (!etat) continue;
    if (demandes[i].leger && etat->articles.empty() && !etat->volume_l) continue;
    sacs.push_back(std::move(*etat));
  }
  return sacs;
}

void to_json(Json& json, const ArticleARenouveler& a) {
  json = Json::object();
  json["categorie"] = a.categorie;
  json["nom"] = a.nom;
  json["quantite"] = a.quantite;
  json["unite"] = a.unite;
  json["emplacement"] = a.emplacement;
  json["peremption"] = a.peremption;
  json["deja_perime"] = a.deja_perime;
}

std::vector<ArticleARenouveler> articles_a_renouveler(std::span<const ArticleStock> articles,
                                                      std::int64_t aujourdhui, std::int64_t jours) {
  std::vector<ArticleARenouveler> liste;
  for (const ArticleStock& a : articles) {
    if (!(a.quantite > 0) || !a.peremption) continue;
    const auto jour = jour_de_date(*a.peremption);
    if (!jour) continue;
    const std::int64_t d = *jour - aujourdhui;
    if (d + 1 >= jours) continue;
    liste.push_back({a.categorie, a.nom, a.quantite, a.unite, a.emplacement, *a.peremption, d < 0});
  }
  std::ranges::stable_sort(liste, {}, &ArticleARenouveler::peremption);
  return liste;
}

ReferenceSource source_fiches_fr(std::int64_t numero) {
  return {"kavelo-preparation", "Kavelo, fiches de préparation", numero, std::nullopt};
}

ReferenceSource source_guides_uk(std::int64_t numero) {
  return {"kavelo-preparedness-uk", "Kavelo Preparedness Guides (UK)", numero, std::nullopt};
}

}  // namespace kavelo::moteur
