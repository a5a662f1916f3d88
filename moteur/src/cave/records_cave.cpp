#include "cave/records_cave.hpp"

#include "lecture_record.hpp"

namespace kavelo::moteur {

void from_json(const Json& json, Vin& v) {
  LecteurRecord l(json, "Vin", 9, 0);
  v.id = l.optionnel<std::int64_t>("id");
  v.domaine = l.par_defaut<std::string>("domaine", "");
  v.cuvee = l.par_defaut<std::string>("cuvee", "");
  v.appellation = l.par_defaut<std::string>("appellation", "");
  v.region = l.par_defaut<std::string>("region", "");
  v.couleur = l.par_defaut<std::string>("couleur", "");
  v.millesime = l.optionnel<std::int64_t>("millesime");
  v.contenance_cl = l.par_defaut<std::int64_t>("contenance_cl", 0);
  v.notes = l.par_defaut<std::string>("notes", "");
}

void from_json(const Json& json, LotCave& lot) {
  LecteurRecord l(json, "LotCave", 13, 0);
  lot.id = l.optionnel<std::int64_t>("id");
  lot.vin_id = l.optionnel<std::int64_t>("vin_id");
  lot.habitation_id = l.par_defaut<std::int64_t>("habitation_id", 0);
  lot.piece_uid = l.par_defaut<std::string>("piece_uid", "");
  lot.emplacement = l.par_defaut<std::string>("emplacement", "");
  lot.entrees = l.par_defaut<std::int64_t>("entrees", 0);
  lot.entre_le = l.optionnel<std::string>("entre_le");
  lot.provenance = l.par_defaut<std::string>("provenance", "");
  lot.prix = l.optionnel<double>("prix");
  lot.boire_de = l.optionnel<std::int64_t>("boire_de");
  lot.boire_a = l.optionnel<std::int64_t>("boire_a");
  lot.apogee = l.optionnel<std::int64_t>("apogee");
  lot.notes = l.par_defaut<std::string>("notes", "");
  lot.restantes = 0;
  lot.statut.clear();
}

void from_json(const Json& json, EntreeCave& e) {
  LecteurRecord l(json, "EntreeCave", 2, 0);
  e.vin = l.par_defaut<Vin>("vin", Vin{});
  e.lot = l.par_defaut<LotCave>("lot", LotCave{});
}

void from_json(const Json& json, NouvelleSortie& s) {
  LecteurRecord l(json, "NouvelleSortie", 5, 0);
  s.lot_id = l.par_defaut<std::int64_t>("lot_id", 0);
  s.bouteilles = l.par_defaut<std::int64_t>("bouteilles", 0);
  s.motif = l.par_defaut<std::string>("motif", "");
  s.le = l.optionnel<std::string>("le");
  s.note = l.par_defaut<std::string>("note", "");
}

void to_json(Json& json, const Vin& v) {
  json = Json::object();
  json["id"] = json_optionnel(v.id);
  json["domaine"] = v.domaine;
  json["cuvee"] = v.cuvee;
  json["appellation"] = v.appellation;
  json["region"] = v.region;
  json["couleur"] = v.couleur;
  json["millesime"] = json_optionnel(v.millesime);
  json["contenance_cl"] = v.contenance_cl;
  json["notes"] = v.notes;
}

void to_json(Json& json, const LotCave& lot) {
  json = Json::object();
  json["id"] = json_optionnel(lot.id);
  json["vin_id"] = json_optionnel(lot.vin_id);
  json["habitation_id"] = lot.habitation_id;
  json["piece_uid"] = lot.piece_uid;
  json["emplacement"] = lot.emplacement;
  json["entrees"] = lot.entrees;
  json["entre_le"] = json_optionnel(lot.entre_le);
  json["provenance"] = lot.provenance;
  json["prix"] = json_reel(lot.prix);
  json["boire_de"] = json_optionnel(lot.boire_de);
  json["boire_a"] = json_optionnel(lot.boire_a);
  json["apogee"] = json_optionnel(lot.apogee);
  json["notes"] = lot.notes;
  json["restantes"] = lot.restantes;
  json["statut"] = lot.statut;
}

}  // namespace kavelo::moteur
