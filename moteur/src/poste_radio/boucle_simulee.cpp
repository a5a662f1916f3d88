#include "poste_radio/boucle_simulee.hpp"

#include <algorithm>
#include <cmath>

#include "cartes/recherche_lieux.hpp"
#include "langue.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

constexpr std::uint8_t kBatterieBaseSimulee = 58;
constexpr std::uint8_t kCodeRestezSurPlace = 10;

LiaisonSimulee liaison_simulee(AccesSimule acces, double part, const ParametresLora& lora) {
  LiaisonSimulee l;
  l.acces = std::move(acces);
  l.fenetre.part = part;
  l.parametres_lora = lora;
  return l;
}

constexpr double kEloignementMaxM = 5'000;

std::string bien_recu(const std::string& texte, bool anglais) {
  return anglais ? "Received: “" + texte + "”" : "Bien reçu : « " + texte + " »";
}

// The base's presentation, its position and its water point, queued for all.
void diffuser_base(BaseSimulee& base, std::uint64_t maintenant_ms) {
  const auto [lat, lon] = base.position;
  double lat_eau = lat - 0.004;
  double lon_eau = lon + 0.003;
  if (!(std::abs(lat_eau) <= 90) || !(std::abs(lon_eau) <= 180)) lat_eau = lon_eau = 0;
  const bool en = base.anglais;
  PointObjet eau;
  eau.categorie = 1;
  eau.latitude = coordonnee_radio(lat_eau);
  eau.longitude = coordonnee_radio(lon_eau);
  eau.nom = en ? "Spring (simulated)" : "Source (simulée)";
  eau.note = en ? "Good flow, filter before drinking" : "Débit correct, à filtrer";
  eau.infos.quantite = en ? "Steady flow" : "Débit régulier";
  eau.infos.attributs = {"a-traiter"};
  ObjetRadio objet{(static_cast<std::uint64_t>(kNoeudBaseSimulee) << 32) | 1U, base.version_point, kNoeudBaseSimulee,
                   std::move(eau)};
  PositionRadio ici{coordonnee_radio(lat), coordonnee_radio(lon), 0,
                    static_cast<std::uint32_t>(maintenant_ms / 1000), kBatterieBaseSimulee};
  auto& file = base.liaison.file;
  mettre_en_file(file, kTousLesNoeuds, contenu::Indicatif{en ? "Base (simulated)" : "Base (simulée)"}, maintenant_ms);
  mettre_en_file(file, kTousLesNoeuds, contenu::Position{ici}, maintenant_ms);
  mettre_en_file(file, kTousLesNoeuds, contenu::Objet{std::move(objet)}, maintenant_ms);
}

// The queue, airtime and reassembly live in the loop's module state between
// passes; the station's link borrows them for the exchange.
void echanger_file(EtatModule& etat, LiaisonSimulee& liaison) {
  std::swap(etat.file, liaison.file);
  std::swap(etat.fenetre, liaison.fenetre);
  std::swap(etat.refuses, liaison.refuses);
  std::swap(etat.reassembleur, liaison.reassembleur);
  std::swap(etat.numero_message, liaison.numero_message);
}

}  // namespace

std::uint32_t noeud_station_simule(std::uint64_t maintenant_ms) {
  return static_cast<std::uint32_t>(maintenant_ms) | 1U;
}

Degres position_base_simulee(Degres station) { return {station.first + 0.012, station.second + 0.018}; }

SimulationPoste preparer_simulation(bool territoire_us, const ParametresLora& lora, std::optional<Degres> position,
                                    std::uint64_t maintenant_ms, Degres repli, bool anglais) {
  SimulationPoste sim;
  const std::uint32_t noeud = noeud_station_simule(maintenant_ms);
  sim.station = liaison_simulee(inscrire_noeud_simule(sim.milieu, noeud), part_antenne(territoire_us), lora);
  // A factory-fresh module: public channel, default preset, not licensed.
  pousser_evenements_simules(*sim.milieu.evenements, noeud, "", Octets{0x01}, true, kLongFast,
                             territoire_us ? 1U : 3U);
  auto& evenements = sim.milieu.evenements->at(noeud);
  evenements.emplace_back(evenement::LicenceModule{false});
  evenements.emplace_back(evenement::MesuresNoeud{noeud, MesuresModule{3.95F, 76, false}, 0});

  sim.base.liaison = liaison_simulee(inscrire_noeud_simule(sim.milieu, kNoeudBaseSimulee), 0.1, lora);
  sim.base.anglais = anglais;
  sim.base.pres_de_la_station = position.has_value();
  sim.base.position = position ? position_base_simulee(*position) : repli;
  diffuser_base(sim.base, maintenant_ms);
  return sim;
}

bool actualiser_base_simulee(BaseSimulee& base, std::optional<Degres> station, bool anglais,
                             std::uint64_t maintenant_ms) {
  bool change = base.anglais != anglais;
  if (station) {
    const Degres voulue = position_base_simulee(*station);
    if (!base.pres_de_la_station ||
        distance_haversine(base.position.first, base.position.second, voulue.first, voulue.second) > kEloignementMaxM) {
      base.position = voulue;
      base.pres_de_la_station = true;
      change = true;
    }
  }
  if (!change) return false;
  base.anglais = anglais;
  ++base.version_point;
  diffuser_base(base, maintenant_ms);
  return true;
}

std::vector<std::pair<std::uint32_t, ContenuRadio>> reponses_base_simulee(BaseSimulee& base,
                                                                         const RecuRadio& recu) {
  const std::uint32_t vers = recu.vers == kTousLesNoeuds ? kTousLesNoeuds : recu.de;
  std::vector<std::pair<std::uint32_t, ContenuRadio>> r;
  const ContenuRadio& c = recu.contenu;
  const bool en = base.anglais;
  if (const auto* statut = std::get_if<contenu::Statut>(&c)) {
    r.emplace_back(vers, contenu::Texte{en ? "Status noted: " + std::string(libelle_statut_anglais(statut->code))
                                           : "Statut noté : " + std::string(libelle_statut(statut->code))});
  } else if (std::holds_alternative<contenu::Sos>(c)) {
    r.emplace_back(vers, contenu::Statut{kCodeRestezSurPlace, std::nullopt});
  } else if (const auto* texte = std::get_if<contenu::Texte>(&c)) {
    r.emplace_back(vers, contenu::Texte{bien_recu(texte->texte, en)});
  } else if (const auto* question = std::get_if<contenu::Question>(&c)) {
    contenu::Reponse rep;
    rep.numero = question->numero;
    rep.refus = true;
    rep.texte = en ? "Simulated base, no assistant: your question “" + question->texte + "” arrived safely."
                   : "Base simulée, sans assistant : votre question « " + question->texte + " » est bien arrivée.";
    r.emplace_back(vers, std::move(rep));
  } else if (const auto* direct = std::get_if<contenu::TexteDirect>(&c)) {
    r.emplace_back(recu.de, contenu::AccusesLecture{{direct->numero}});
    r.emplace_back(vers, contenu::TexteDirect{++base.numero_texte, bien_recu(direct->texte, en)});
  } else if (const auto* groupe = std::get_if<contenu::TexteGroupe>(&c)) {
    r.emplace_back(kTousLesNoeuds, contenu::AccusesReception{{contenu::EntreeAccuse{recu.de, {groupe->numero}}}});
    r.emplace_back(vers, contenu::Texte{bien_recu(groupe->texte, en)});
  }
  return r;
}

Resultat<void> EchangeSimule::echanger(EtatModule& etat, std::uint64_t maintenant_ms,
                                       std::vector<EnvoiSimule>& emis, std::vector<RecuRadio>& recus) {
  // Before the base hears anything this pass, so that it answers in the
  // language it has just announced itself in.
  (void)actualiser_base_simulee(sim_.base, sim_.position_station ? sim_.position_station() : std::nullopt,
                                kavelo::anglais(), maintenant_ms);
  echanger_file(etat, sim_.station);
  auto partis = envoyer_simule(sim_.station, maintenant_ms);
  if (!partis) {
    echanger_file(etat, sim_.station);
    return echec(std::move(partis.error()));
  }
  emis = std::move(*partis);
  LiaisonSimulee& base = sim_.base.liaison;
  for (const auto& recu : recevoir_simule(base, maintenant_ms)) {
    for (auto& [vers, contenu] : reponses_base_simulee(sim_.base, recu)) {
      mettre_en_file(base.file, vers, std::move(contenu), maintenant_ms);
    }
  }
  (void)envoyer_simule(base, maintenant_ms);
  // The base runs no loop: its routing results are never read.
  sim_.milieu.evenements->at(kNoeudBaseSimulee).clear();
  recus = recevoir_simule(sim_.station, maintenant_ms);
  echanger_file(etat, sim_.station);
  auto& propres = sim_.milieu.evenements->at(sim_.station.acces.noeud);
  for (auto& e : propres) etat.evenements.push_back(std::move(e));
  propres.clear();
  return {};
}

Resultat<void> EchangeSimule::regler(const ChangementModule& changement) {
  const ModuleSimule module = module_simule(sim_.station.acces);
  if (const auto* lora = std::get_if<changement::ReglerLora>(&changement)) {
    return verifier_mode_module(module, lora->prereglage, lora->region_us);
  }
  if (const auto* canal = std::get_if<changement::ReglerCanal>(&changement)) {
    return verifier_canal_module(module, canal->canal);
  }
  return {};
}

EtatModule etat_module_simule(const SimulationPoste& simulation) {
  EtatModule e;
  e.presente = true;
  e.noeud = simulation.station.acces.noeud;
  e.config_complete = true;
  e.licencie = Licence::Non;
  e.file = simulation.station.file;
  e.fenetre = simulation.station.fenetre;
  e.reassembleur = simulation.station.reassembleur;
  e.parametres_lora = simulation.station.parametres_lora;
  e.numero_message = simulation.station.numero_message;
  return e;
}

void oublier_base_simulee(Poste& poste) {
  poste.noeuds.erase(kNoeudBaseSimulee);
  auto& objets = poste.table_objets.objets;
  for (auto it = objets.begin(); it != objets.end();) {
    if (it->first >> 32 == kNoeudBaseSimulee) {
      poste.suivi_objets.erase(it->first);
      it = objets.erase(it);
    } else {
      ++it;
    }
  }
}

Resultat<void> boucle_poste_simulee(ContexteBoucle& contexte, SimulationPoste simulation) {
  EchangeSimule echange(simulation);
  EchangeModule* avant = std::exchange(contexte.echange, &echange);
  auto fait = boucle_poste_module(contexte, etat_module_simule(simulation));
  contexte.echange = avant;
  return fait;
}

}  // namespace kavelo::moteur::poste_radio
