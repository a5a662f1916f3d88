#include "poste_radio/reglage_module.hpp"

#include <string_view>

#include "maillage/protobuf.hpp"

namespace kavelo::moteur::poste_radio {

std::optional<EtatLoraModule> lire_etat_lora(VueOctets octets) {
  EtatLoraModule l;
  CurseurProtobuf c{octets};
  for (;;) {
    auto champ = lire_champ_protobuf(c);
    if (!champ) return std::nullopt;
    if (!*champ) return l;
    const auto* v = (*champ)->varint();
    if (v == nullptr) continue;
    if ((*champ)->numero == 1) l.prereglage_actif = *v != 0;
    if ((*champ)->numero == 2) l.prereglage = static_cast<std::uint32_t>(*v);
    if ((*champ)->numero == 7) l.region = static_cast<std::uint32_t>(*v);
  }
}

std::uint32_t numero_prereglage(std::string_view nom) {
  if (nom == "long-slow") return kLongSlow;
  if (nom == "medium-fast") return kMediumFast;
  return kLongFast;
}

Resultat<void> envoyer_admin_module(EtatModule& etat, std::uint32_t noeud, VueOctets admin) {
  PaquetMaillage p;
  p.vers = noeud;
  p.id = prochain_id_paquet(etat);
  p.port = kPortAdmin;
  p.charge.assign(admin.begin(), admin.end());
  p.sauts = 0;
  p.priorite = 70;
  p.veut_reponse = true;
  p.veut_accuse = true;
  return ecrire_module(etat, encoder_paquet_maillage(p));
}

Resultat<void> demander_config_module(EtatModule& etat) {
  const std::uint32_t id = prochain_id_paquet(etat);
  return ecrire_module(etat, ecrire_demande_config(id));
}

Resultat<void> demander_canal_module(EtatModule& etat, ChangementModule demande,
                                     std::uint64_t maintenant_ms) {
  if (!etat.presente) {
    return echec(Erreur(Refus{kModulePasPresente, "The module has not introduced itself yet: try again in a few seconds."}));
  }
  if (etat.licencie == Licence::Oui) return echec(kavelo::radio::erreur_mode_licencie());
  etat.demande_canal = std::move(demande);
  etat.demande_canal_le_ms = maintenant_ms;
  if (!etat.cle_session) return envoyer_admin_module(etat, etat.noeud, ecrire_demande_cle_session());
  return appliquer_canal_module(etat);
}

Resultat<void> appliquer_canal_module(EtatModule& etat) {
  auto demande = std::exchange(etat.demande_canal, std::nullopt);
  if (!demande || !etat.presente || etat.licencie == Licence::Oui) return {};
  const Octets cle = etat.cle_session.value_or(Octets{});
  std::uint32_t prereglage = kLongFast;
  bool region_us = false;
  if (const auto* canal = std::get_if<changement::ReglerCanal>(&*demande)) {
    KAVELO_ESSAYER(envoyer_admin_module(
        etat, etat.noeud, ecrire_admin_canal({canal->canal.nom, canal->canal.cle}, cle)));
    prereglage = canal->canal.prereglage;
    region_us = canal->canal.region_us;
  } else if (const auto* lora = std::get_if<changement::ReglerLora>(&*demande)) {
    prereglage = lora->prereglage;
    region_us = lora->region_us;
  } else {
    return {};
  }
  const std::uint32_t region = region_us ? 1 : 3;
  bool deja = false;
  if (etat.config_lora) {
    const auto lue = lire_etat_lora(*etat.config_lora);
    deja = lue && lue->prereglage_actif && lue->prereglage == prereglage && lue->region == region;
  }
  if (!deja) {
    KAVELO_ESSAYER(envoyer_admin_module(
        etat, etat.noeud, ecrire_admin_lora(etat.config_lora, prereglage, region_us, cle)));
  }
  return demander_config_module(etat);
}

}  // namespace kavelo::moteur::poste_radio
