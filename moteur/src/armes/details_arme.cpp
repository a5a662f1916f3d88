#include "armes/details_arme.hpp"

#include <algorithm>
#include <array>

#include "base/colonnes.hpp"

#include "ecrivain_json.hpp"
#include "lecture_record.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::array<std::string_view, 4> kTypes = {"", "poing", "epaule", "autre"};
constexpr std::array<std::string_view, 6> kRangementsArmes = {"",         "coffre", "piece-forte",
                                                              "demontee", "antivol", "aucune"};
constexpr std::array<std::string_view, 5> kRangementsMunitions = {
    "", "coffre-a-part", "avec-armes", "ferme-a-part", "libre"};

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& mots, std::string_view mot) {
  return std::find(mots.begin(), mots.end(), mot) != mots.end();
}

Refus inconnu(std::string_view libelle, std::string_view valeur) {
  return {std::string(libelle) + " inconnu : « " + std::string(valeur) + " »",
          "unknown " + std::string(libelle) + ": “" + std::string(valeur) + "”"};
}

}  // namespace

void from_json(const Json& json, DetailsArme& d) {
  LecteurRecord l(json, "DetailsArme", 6, 1);
  d.article_id = l.requis<std::int64_t>("article_id");
  d.classement = l.par_defaut<std::string>("classement", "");
  d.type_arme = l.par_defaut<std::string>("type_arme", "");
  d.conservation = l.par_defaut<std::string>("conservation", "");
  d.dechargee = l.optionnel<bool>("dechargee");
  d.neutralisee = l.par_defaut<bool>("neutralisee", false);
}

Resultat<void> enregistrer_details_arme(Base& base, const DetailsArme& d) {
  auto requete = base.preparer("SELECT categorie FROM stock_articles WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, d.article_id);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  std::string categorie;
  if (*ligne) KAVELO_LIRE(categorie, colonnes::texte(*requete, 0));
  const bool arme = categorie == "armes";
  if (!*ligne || (!arme && categorie != "munitions")) {
    return echec(Refus{"Cet article n'est ni une arme ni des munitions.",
                       "This item is neither a weapon nor ammunition."});
  }
  DetailsArme r = d;
  if (!arme) {
    r.type_arme.clear();
    r.dechargee.reset();
    r.neutralisee = false;
  }
  const bool classe_valide =
      r.classement.empty() || (r.classement.size() == 1 && r.classement[0] >= 'A' &&
                               r.classement[0] <= 'D');
  if (!classe_valide) return echec(inconnu("classement", r.classement));
  if (!parmi(kTypes, r.type_arme)) return echec(inconnu("type d'arme", r.type_arme));
  if (arme ? !parmi(kRangementsArmes, r.conservation)
           : !parmi(kRangementsMunitions, r.conservation)) {
    return echec(inconnu("rangement", r.conservation));
  }
  auto ecriture = base.preparer(
      "INSERT INTO stock_armes (article_id, classement, type_arme, conservation, dechargee, "
      "neutralisee)\n"
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)\n"
      "ON CONFLICT(article_id) DO UPDATE SET classement = excluded.classement, type_arme = "
      "excluded.type_arme,\n"
      "conservation = excluded.conservation, dechargee = excluded.dechargee, neutralisee = "
      "excluded.neutralisee");
  if (!ecriture) return echec(std::move(ecriture.error()));
  ecriture->lier(1, r.article_id)
      .lier(2, r.classement)
      .lier(3, r.type_arme)
      .lier(4, r.conservation)
      .lier(6, static_cast<std::int64_t>(r.neutralisee ? 1 : 0));
  if (r.dechargee) {
    ecriture->lier(5, static_cast<std::int64_t>(*r.dechargee ? 1 : 0));
  } else {
    ecriture->lier(5, nullptr);
  }
  return ecriture->executer();
}

std::string ecrire_json_bilan_armes(const BilanArmes& bilan) {
  EcrivainJson json;
  json.debut_objet();
  json.champ("armes", bilan.armes);
  json.champ("munitions", bilan.munitions);
  json.champ("coffre_place", bilan.coffre_place);
  json.cle("details");
  json.debut_liste();
  for (const DetailsArme& d : bilan.details) {
    json.debut_objet();
    json.champ("article_id", d.article_id);
    json.champ("classement", d.classement);
    json.champ("type_arme", d.type_arme);
    json.champ("conservation", d.conservation);
    json.cle("dechargee");
    if (d.dechargee) json.booleen(*d.dechargee); else json.nul();
    json.champ("neutralisee", d.neutralisee);
    json.fin_objet();
  }
  json.fin_liste();
  json.cle("recommandations");
  json.brut(ecrire_json_recommandations(bilan.recommandations));
  json.fin_objet();
  return json.prendre();
}

}  // namespace kavelo::moteur
