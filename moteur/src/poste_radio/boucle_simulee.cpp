#include "poste_radio/boucle_simulee.hpp"

#include <cmath>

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

std::string bien_recu(const std::string& texte) { return "Bien reçu : « " + texte + " »"; }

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

SimulationPoste preparer_simulation(bool territoire_us, const ParametresLora& lora,
                                    std::optional<std::pair<double, double>> position,
                                    std::uint64_t maintenant_ms) {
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
  double lat = kLatitudeBaseSimulee;
  double lon = kLongitudeBaseSimulee;
  if (position) {
    lat = position->first + 0.012;
    lon = position->second + 0.018;
  }
  double lat_eau = lat - 0.004;
  double lon_eau = lon + 0.003;
  if (!(std::abs(lat_eau) <= 90) || !(std::abs(lon_eau) <= 180)) lat_eau = lon_eau = 0;

  PointObjet eau;
  eau.categorie = 1;
  eau.latitude = coordonnee_radio(lat_eau);
  eau.longitude = coordonnee_radio(lon_eau);
  eau.nom = "Source (simulée)";
  eau.note = "Débit correct, à filtrer";
  eau.infos.quantite = "Débit régulier";
  eau.infos.attributs = {"a-traiter"};
  ObjetRadio objet{(static_cast<std::uint64_t>(kNoeudBaseSimulee) << 32) | 1U, 1, kNoeudBaseSimulee,
                   std::move(eau)};
  PositionRadio ici{coordonnee_radio(lat), coordonnee_radio(lon), 0,
                    static_cast<std::uint32_t>(maintenant_ms / 1000), kBatterieBaseSimulee};
  auto& file = sim.base.liaison.file;
  mettre_en_file(file, kTousLesNoeuds, contenu::Indicatif{"Base (simulée)"}, maintenant_ms);
  mettre_en_file(file, kTousLesNoeuds, contenu::Position{ici}, maintenant_ms);
  mettre_en_file(file, kTousLesNoeuds, contenu::Objet{std::move(objet)}, maintenant_ms);
  return sim;
}

std::vector<std::pair<std::uint32_t, ContenuRadio>> reponses_base_simulee(BaseSimulee& base,
                                                                         const RecuRadio& recu) {
  const std::uint32_t vers = recu.vers == kTousLesNoeuds ? kTousLesNoeuds : recu.de;
  std::vector<std::pair<std::uint32_t, ContenuRadio>> r;
  const ContenuRadio& c = recu.contenu;
  if (const auto* statut = std::get_if<contenu::Statut>(&c)) {
    r.emplace_back(vers, contenu::Texte{"Statut noté : " + std::string(libelle_statut(statut->code))});
  } else if (std::holds_alternative<contenu::Sos>(c)) {
    r.emplace_back(vers, contenu::Statut{kCodeRestezSurPlace, std::nullopt});
  } else if (const auto* texte = std::get_if<contenu::Texte>(&c)) {
    r.emplace_back(vers, contenu::Texte{bien_recu(texte->texte)});
  } else if (const auto* question = std::get_if<contenu::Question>(&c)) {
    contenu::Reponse rep;
    rep.numero = question->numero;
    rep.refus = true;
    rep.texte = "Base simulée, sans assistant : votre question « " + question->texte + " » est bien arrivée.";
    r.emplace_back(vers, std::move(rep));
  } else if (const auto* direct = std::get_if<contenu::TexteDirect>(&c)) {
    r.emplace_back(recu.de, contenu::AccusesLecture{{direct->numero}});
    r.emplace_back(vers, contenu::TexteDirect{++base.numero_texte, bien_recu(direct->texte)});
  } else if (const auto* groupe = std::get_if<contenu::TexteGroupe>(&c)) {
    r.emplace_back(kTousLesNoeuds, contenu::AccusesReception{{contenu::EntreeAccuse{recu.de, {groupe->numero}}}});
    r.emplace_back(vers, contenu::Texte{bien_recu(groupe->texte)});
  }
  return r;
}

Resultat<void> EchangeSimule::echanger(EtatModule& etat, std::uint64_t maintenant_ms,
                                       std::vector<EnvoiSimule>& emis, std::vector<RecuRadio>& recus) {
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

Resultat<void> boucle_poste_simulee(ContexteBoucle& contexte, SimulationPoste simulation) {
  EchangeSimule echange(simulation);
  EchangeModule* avant = std::exchange(contexte.echange, &echange);
  auto fait = boucle_poste_module(contexte, etat_module_simule(simulation));
  contexte.echange = avant;
  return fait;
}

}  // namespace kavelo::moteur::poste_radio
