#include "liaison/milieu_simule.hpp"

namespace kavelo::radio {

AccesSimule inscrire_noeud_simule(MilieuSimule& milieu, std::uint32_t noeud) {
  milieu.boites->try_emplace(noeud);
  milieu.evenements->try_emplace(noeud);
  return {milieu.boites, milieu.evenements, milieu.licencies, milieu.journal, noeud, 0};
}

ModuleSimule module_simule(const AccesSimule& acces) {
  return {acces.evenements, acces.licencies, acces.noeud};
}

void pousser_evenements_simules(EvenementsSimules& evenements, std::uint32_t noeud,
                                const std::string& nom_canal, const Octets& cle,
                                bool prereglage_actif, std::uint32_t prereglage,
                                std::uint32_t region) {
  const auto liste = evenements.find(noeud);
  if (liste == evenements.end()) return;
  liste->second.emplace_back(evenement::CanalPrincipal{ReglagesCanal{nom_canal, cle}});
  liste->second.emplace_back(evenement::LoraModule{EtatLoraModule{prereglage, region, prereglage_actif}});
}

Erreur erreur_mode_licencie() {
  return Erreur(Refus{kTexteModeLicencie,
                      "The module is in amateur radio mode (“Licensed” in Meshtastic): it sends all its channels in "
                      "the clear, as amateur radio rules require, and the private channel would no longer protect the "
                      "group's messages. Turn this mode off in the Meshtastic app, then try again."});
}

Resultat<void> verifier_mode_module(const ModuleSimule& module, std::uint32_t prereglage,
                                    bool region_us) {
  if (module.licencies->contains(module.noeud)) return echec(erreur_mode_licencie());
  if (const auto liste = module.evenements->find(module.noeud); liste != module.evenements->end()) {
    liste->second.emplace_back(
        evenement::LoraModule{EtatLoraModule{prereglage, region_us ? 1U : 3U, true}});
  }
  return {};
}

Resultat<void> verifier_canal_module(const ModuleSimule& module, const CanalMaillage& canal) {
  if (module.licencies->contains(module.noeud)) return echec(erreur_mode_licencie());
  pousser_evenements_simules(*module.evenements, module.noeud, canal.nom, canal.cle, true,
                             canal.prereglage, canal.region_us ? 1U : 3U);
  return {};
}

std::optional<Erreur> erreur_reglage_sans_module(const ChangementModule& changement) {
  if (std::holds_alternative<changement::ReglerLora>(changement)) {
    return Erreur(Refus{"Ce moyen de transmission n'a pas de réglage radio.", "This link has no radio setting."});
  }
  if (std::holds_alternative<changement::ReglerCanal>(changement)) {
    return Erreur(Refus{"Ce moyen de transmission n'a pas de canal à régler.", "This link has no channel to set."});
  }
  return std::nullopt;
}

Resultat<std::vector<EnvoiSimule>> envoyer_simule(LiaisonSimulee& liaison, std::uint64_t maintenant_ms) {
  std::vector<EnvoiSimule> partis;
  AccesSimule& acces = liaison.acces;
  for (;;) {
    const auto choisi = choisir_envoi(liaison.file, maintenant_ms);
    if (!choisi) return partis;
    const auto position = liaison.file.envois.begin() + static_cast<std::ptrdiff_t>(*choisi);
    const bool prioritaire = est_envoi_prioritaire(position->contenu);
    if (!prioritaire && acces.licencies->contains(acces.noeud)) {
      liaison.refuses.push_back(std::move(*position));
      liaison.file.envois.erase(position);
      continue;
    }
    std::vector<Octets> trames;
    KAVELO_LIRE(trames, fragmenter_message(encoder_contenu_radio(position->contenu),
                                           liaison.numero_message));
    std::vector<std::size_t> longueurs;
    for (const auto& t : trames) longueurs.push_back(t.size());
    const double temps = temps_antenne(longueurs, liaison.parametres_lora);
    if (!mesurer_temps_antenne(liaison.fenetre, temps, prioritaire, maintenant_ms)) return partis;
    EnvoiSimule parti{std::move(*position), {}};
    liaison.file.envois.erase(position);
    ++liaison.numero_message;
    const std::uint32_t vers = parti.envoi.destinataire;
    for (const auto& trame : trames) {
      const std::uint32_t paquet = ++acces.compteur_paquets;
      acces.journal->emplace_back(acces.noeud, trame.size());
      bool recue = false;
      for (auto& [noeud, boite] : *acces.boites) {
        if (noeud == acces.noeud || (vers != kTousLesNoeuds && vers != noeud)) continue;
        boite.push_back({trame, kSnrSimule, acces.noeud, vers});
        recue = true;
      }
      if (vers != kTousLesNoeuds) {
        if (const auto liste = acces.evenements->find(acces.noeud); liste != acces.evenements->end()) {
          liste->second.emplace_back(evenement::AccusePaquet{paquet, recue ? 0U : 5U});
        }
      }
      parti.paquets.push_back(paquet);
    }
    liaison.fenetre.passages.emplace_back(maintenant_ms, temps);
    partis.push_back(std::move(parti));
  }
}

std::vector<RecuRadio> recevoir_simule(LiaisonSimulee& liaison, std::uint64_t maintenant_ms) {
  std::vector<RecuRadio> recus;
  auto trames = std::exchange(liaison.acces.boites->at(liaison.acces.noeud), {});
  for (const auto& trame : trames) {
    auto complet = reassembler_radio(liaison.reassembleur, trame.de, trame.charge, maintenant_ms);
    if (!complet) {
      ++liaison.trames_invalides;
      continue;
    }
    if (!*complet) continue;
    auto contenu = decoder_contenu_radio(**complet);
    if (!contenu) {
      ++liaison.trames_invalides;
      continue;
    }
    recus.push_back({std::move(*contenu), trame.snr, trame.de, trame.vers, false});
  }
  return recus;
}

}  // namespace kavelo::radio
