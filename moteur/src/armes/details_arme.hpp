#pragma once
// The weapon details of a stock article: their JSON form, their save (words
// checked against the article's category), and the weapons review as JSON.

#include <string>

#include "armes/regles_armes.hpp"
#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// `article_id` required; the three texts empty when missing, `dechargee`
// absent when missing or null, `neutralisee` false when missing; other keys
// ignored; or an array of one to six values in field order.
void from_json(const Json& json, DetailsArme& d);

// Saves the details of a weapon or ammunition article, replacing its row;
// a word outside its list, or an article of another category, is refused.
Resultat<void> enregistrer_details_arme(Base& base, const DetailsArme& d);

// armes, munitions, coffre_place, details, recommandations.
std::string ecrire_json_bilan_armes(const BilanArmes& bilan);

}  // namespace kavelo::moteur
