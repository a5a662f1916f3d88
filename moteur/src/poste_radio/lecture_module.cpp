#include "poste_radio/lecture_module.hpp"

#include "maillage/module.hpp"
#include "poste_radio/reglage_module.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

inline constexpr std::uint32_t kPassesSansNouvelles = 19;

Resultat<void> traiter_paquet(EtatModule& etat, PaquetMaillage& p, std::vector<PaquetPrive>& paquets) {
  switch (p.port) {
    case kPortPosition: {
      const auto position = lire_position_maillage(p.charge);
      if (position && position->valide) {
        etat.evenements.emplace_back(evenement::PositionNoeud{p.de, *position});
      }
      return {};
    }
    case kPortInfoNoeud: {
      const auto nom = lire_info_noeud(p.charge);
      if (nom && *nom) etat.evenements.emplace_back(evenement::NomNoeud{p.de, **nom});
      return {};
    }
    case kPortAdmin: {
      if (!etat.presente || p.de != etat.noeud) return {};
      auto cle = lire_champ_101(p.charge);
      if (!cle || !*cle) return {};
      etat.cle_session = std::move(**cle);
      return appliquer_canal_module(etat);
    }
    case kPortTelemetrie: {
      const auto telemetrie = lire_champ_mesures(p.charge);
      if (!telemetrie || !telemetrie->mesures) return {};
      const std::uint32_t noeud = p.de != 0 ? p.de : (etat.presente ? etat.noeud : 0);
      etat.evenements.emplace_back(
          evenement::MesuresNoeud{noeud, *telemetrie->mesures, telemetrie->heure});
      return {};
    }
    case kPortPrive:
      paquets.push_back({std::move(p.charge), p.snr, p.de, p.vers});
      return {};
    default:
      return {};
  }
}

}  // namespace

Resultat<std::vector<Octets>> lire_module(EtatModule& etat) {
  std::vector<Octets> messages;
  bool nouvelles = false;
  KAVELO_LIRE(nouvelles, etat.transport->sonder_module());
  ++etat.sondages_a_vide;
  if (etat.sondages_a_vide <= kPassesSansNouvelles && !nouvelles && !etat.ecrit_depuis_lecture) {
    return messages;
  }
  etat.ecrit_depuis_lecture = false;
  etat.sondages_a_vide = 0;
  const std::size_t plafond = etat.transport->messages_par_passe();
  while (messages.size() < plafond) {
    std::optional<Octets> message;
    KAVELO_LIRE(message, etat.transport->lire_depuis_module());
    if (!message) return messages;
    messages.push_back(std::move(*message));
  }
  // More may be waiting: the next pass reads again.
  etat.ecrit_depuis_lecture = true;
  return messages;
}

Resultat<void> traiter_depuis_module(EtatModule& etat, VueOctets message,
                                     std::vector<PaquetPrive>& paquets) {
  auto lu = lire_depuis_radio(message);
  if (!lu) return {};
  return std::visit(
      [&](auto& m) -> Resultat<void> {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, recu::Paquet>) {
          return traiter_paquet(etat, m.paquet, paquets);
        } else if constexpr (std::is_same_v<T, recu::Accuse>) {
          etat.evenements.emplace_back(evenement::AccusePaquet{m.paquet, m.erreur});
        } else if constexpr (std::is_same_v<T, recu::MonNoeud>) {
          etat.presente = true;
          etat.noeud = m.noeud;
        } else if constexpr (std::is_same_v<T, recu::InfoNoeud>) {
          const bool le_mien = etat.presente && m.noeud == etat.noeud;
          if (le_mien) {
            etat.licencie = m.licencie ? Licence::Oui : Licence::Non;
            etat.evenements.emplace_back(evenement::LicenceModule{m.licencie});
          }
          if (m.nom) etat.evenements.emplace_back(evenement::NomNoeud{m.noeud, *m.nom});
          if (m.position) etat.evenements.emplace_back(evenement::PositionNoeud{m.noeud, *m.position});
          if (m.mesures) {
            etat.evenements.emplace_back(
                evenement::MesuresNoeud{m.noeud, *m.mesures, le_mien ? 0u : m.vu_le});
          }
        } else if constexpr (std::is_same_v<T, recu::Canal>) {
          if (m.principal) etat.evenements.emplace_back(evenement::CanalPrincipal{m.reglages});
        } else if constexpr (std::is_same_v<T, recu::ConfigLora>) {
          etat.config_lora = m.octets;
          if (const auto lora = lire_etat_lora(m.octets)) {
            etat.evenements.emplace_back(evenement::LoraModule{*lora});
          }
        } else if constexpr (std::is_same_v<T, recu::ConfigFinie>) {
          etat.config_complete = true;
        } else if constexpr (std::is_same_v<T, recu::Redemarre>) {
          etat.cle_session.reset();
          return demander_config_module(etat);
        }
        return {};
      },
      *lu);
}

std::vector<RecuRadio> reassembler_paquets(EtatModule& etat, std::vector<PaquetPrive>& paquets,
                                           std::uint64_t maintenant_ms, std::uint64_t& rejetees) {
  std::vector<RecuRadio> recus;
  for (auto& p : paquets) {
    auto complet = reassembler_radio(etat.reassembleur, p.de, p.charge, maintenant_ms);
    if (!complet) {
      ++rejetees;
      continue;
    }
    if (!*complet) continue;
    auto contenu = decoder_contenu_radio(**complet);
    if (!contenu) {
      ++rejetees;
      continue;
    }
    recus.push_back({std::move(*contenu), p.snr, p.de, p.vers, false});
  }
  return recus;
}

}  // namespace kavelo::moteur::poste_radio
