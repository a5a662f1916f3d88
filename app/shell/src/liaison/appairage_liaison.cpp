#include "liaison/appairage_liaison.hpp"

#include <algorithm>
#include <chrono>

#include "base/etat_foyer.hpp"
#include "canal_prive/commandes_canal_prive.hpp"
#include "images/qr_svg.hpp"
#include "liaison/travailleur_liaison.hpp"
#include "maillage/canal.hpp"
#include "noyau/etats.hpp"
#include "reseau_local.hpp"
#include "reseau_local/alea.hpp"
#include "reseau_local/appairage.hpp"
#include "synchro/synchro_foyer.hpp"
#include "synchro/vider_foyer.hpp"

#ifndef KAVELO_LIAISON_WEB_URL
#define KAVELO_LIAISON_WEB_URL ""
#endif

namespace kavelo::app {

namespace rl = moteur::reseau_local;
using rl::Charge;
using rl::RoleLiaison;

namespace {

// The radio group's private channel of this device, copied under its lock;
// none while the vault hides it.
std::optional<moteur::canal_prive::CanalPrive> canal_prive_actuel() {
  auto* canal = registre_etats().trouver<moteur::canal_prive::EtatCanalPrive>();
  if (canal == nullptr) return std::nullopt;
  return moteur::canal_prive::lire_canal_prive(*canal);
}

void fil_appairage(std::shared_ptr<EtatLiaison> etat, std::unique_ptr<plateforme::SocketUdp> socket,
                   std::shared_ptr<rl::InvitantAppairage> invitant,
                   std::shared_ptr<std::atomic<bool>> arret) {
  const auto issue = rl::echanger_appairage(*invitant, *socket, *arret);
  if (!issue) return;
  {
    std::lock_guard v(etat->verrou_invitation);
    if (etat->invitation && etat->invitation->arret == arret) {
      Invitation& inv = *etat->invitation;
      switch (issue->etat) {
        case rl::IssueInvitation::Etat::Liee:
          inv.etat = EtatInvitation::Liee;
          break;
        case rl::IssueInvitation::Etat::Epuisee:
          inv.etat = EtatInvitation::Epuisee;
          break;
        case rl::IssueInvitation::Etat::Expiree:
          inv.etat = EtatInvitation::Expiree;
          break;
        case rl::IssueInvitation::Etat::Erreur:
          inv.etat = EtatInvitation::Erreur;
          break;
      }
      inv.detail = issue->texte;
      inv.erreur = issue->erreur;
      inv.rafale = issue->rafale;
    }
  }
  etat->synchro_demandee.store(true);
  (void)emettre_evenement("liaison-maj");
}

std::string_view vue_texte(const SecretVariable& s) {
  return rl::texte_secret(s);
}

}  // namespace

std::string prefixe_lien_web() {
  const std::string_view adresse = KAVELO_LIAISON_WEB_URL;
  if (adresse.empty()) return {};
  return std::string(adresse) + std::string(rl::kCheminLienWeb);
}

Json ecrire_apercu_liaison_json(const ApercuLiaison& a) {
  Json j = Json::object();
  j["role"] = std::string(rl::texte_role(a.role));
  j["de"] = a.de;
  j["groupe"] = json_optionnel(a.groupe);
  j["remplace_groupe"] = json_optionnel(a.remplace_groupe);
  j["deja_membre"] = a.deja_membre;
  j["lignes_locales"] = a.lignes_locales;
  return j;
}

void arreter_invitation(EtatLiaison& etat) {
  std::optional<Invitation> ancienne;
  {
    std::lock_guard v(etat.verrou_invitation);
    ancienne.swap(etat.invitation);
  }
  if (!ancienne) return;
  if (ancienne->arret) ancienne->arret->store(true);
  if (ancienne->fil.joinable()) ancienne->fil.join();
}

Resultat<void> inviter_appareil(const std::shared_ptr<EtatLiaison>& etat, RoleLiaison role) {
  arreter_invitation(*etat);
  const std::optional<moteur::canal_prive::CanalPrive> canal = canal_prive_actuel();
  Charge charge;
  charge.role = role;
  if (canal) {
    TexteEfface lien(canal->lien());
    charge.groupe = SecretVariable(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(lien.texte().data()), lien.texte().size()));
  }
  if (role == RoleLiaison::Groupe) {
    if (!canal)
      return echec(Erreur(Refus{"Créez d'abord le canal privé du groupe, ou invitez cet appareil comme membre du foyer.",
                                "Create the group's private channel first, or invite this device as a member of the "
                                "household."}));
  } else {
    std::optional<Cle32> cle;
    {
      std::lock_guard v(etat->verrou_registre);
      if (etat->registre) {
        if (auto lue = decoder_cle_foyer_texte(etat->registre->cle)) cle = *lue;
      }
    }
    if (!cle) {
      std::array<std::uint8_t, 32> tirage{};
      KAVELO_LIRE(tirage, rl::tirer_alea_32());
      Cle32 nouvelle{std::span<const std::uint8_t, 32>(tirage)};
      effacer_memoire(tirage.data(), tirage.size());
      KAVELO_ESSAYER(ecrire_registre(*etat, [&](std::optional<EnregistreFoyer>& r) {
        EnregistreFoyer cree;
        cree.cle = encoder_cle_foyer(nouvelle);
        cree.actif = true;
        cree.nom = r ? r->nom : std::string();
        r = std::move(cree);
        return true;
      }));
      cle = nouvelle;
    }
    charge.foyer = *cle;
  }
  charge.de = nom_appareil(*etat);

  TexteEfface lien(role == RoleLiaison::Groupe
                       ? std::string(vue_texte(*charge.groupe))
                       : [&] {
                           const std::string web = prefixe_lien_web();
                           const SecretVariable l =
                               rl::ecrire_lien_liaison(charge, web.empty() ? rl::kPrefixeLienSchema : web);
                           return std::string(vue_texte(l));
                         }());
  std::string numero;
  KAVELO_LIRE(numero, rl::tirer_numero(rl::tirer_alea));
  TexteEfface numero_garde(numero);
  effacer_memoire(numero.data(), numero.size());

  auto socket = plateforme::SocketUdp::ouvrir(plateforme::adresse_service(rl::kPortAppairage));
  if (!socket) return echec(std::move(socket.error()));
  SecretVariable json = rl::ecrire_charge_json(charge);
  if (json.size() > kChargeDatagrammeMax) {
    const std::string n = std::to_string(json.size());
    return echec(Erreur(Refus{"Invitation de " + n + " octets, trop longue pour un datagramme.",
                              "Invitation of " + n + " bytes, too long for a datagram."}));
  }
  SecretVariable phrase;
  KAVELO_LIRE(phrase, rl::phrase_appairage(numero_garde.texte()));
  std::string svg;
  KAVELO_LIRE(svg, moteur::ecrire_qr_svg(lien.texte()));
  TexteEfface qr(std::move(svg));

  const std::uint64_t expire = maintenant_registre_ms() + kDureeInvitationMs;
  auto arret = std::make_shared<std::atomic<bool>>(false);
  auto invitant = std::make_shared<rl::InvitantAppairage>(std::move(phrase), std::move(json), rl::tirer_alea);
  std::thread fil(fil_appairage, etat, std::move(*socket), invitant, arret);

  Invitation invitation;
  invitation.numero = std::move(numero_garde);
  invitation.lien = std::move(lien);
  invitation.qr_svg = std::move(qr);
  invitation.expire = expire;
  invitation.role = role;
  invitation.arret = arret;
  invitation.fil = std::move(fil);
  std::optional<Invitation> relachee;
  {
    std::lock_guard v(etat->verrou_invitation);
    relachee.swap(etat->invitation);
    etat->invitation = std::move(invitation);
  }
  if (relachee) {
    if (relachee->arret) relachee->arret->store(true);
    if (relachee->fil.joinable()) relachee->fil.join();
  }
  relancer_travailleur_liaison(etat);
  return {};
}

Resultat<ApercuLiaison> preparer_liaison(EtatLiaison& etat, moteur::EtatFoyer& foyer, Charge charge) {
  const std::optional<moteur::canal_prive::CanalPrive> actuel = canal_prive_actuel();
  ApercuLiaison apercu;
  apercu.role = charge.role;
  apercu.de = charge.de;
  if (charge.groupe) {
    radio::CanalMaillage invite;
    KAVELO_LIRE(invite, radio::lire_lien_maillage(vue_texte(*charge.groupe)));
    apercu.groupe = invite.nom;
    const std::span<const std::uint8_t> cle_invitee(invite.cle.data(), invite.cle.size());
    if (actuel && !std::ranges::equal(actuel->cle.octets(), cle_invitee))
      apercu.remplace_groupe = actuel->nom;
    effacer_memoire(invite.cle.data(), invite.cle.size());
  }
  if (charge.role == RoleLiaison::Foyer) {
    std::optional<Cle32> propre;
    {
      std::lock_guard v(etat.verrou_registre);
      if (etat.registre) {
        if (auto lue = decoder_cle_foyer_texte(etat.registre->cle)) propre = *lue;
      }
    }
    if (!charge.foyer) return echec(Erreur(moteur::reseau_local::refus_invitation_sans_cle()));
    apercu.deja_membre = propre && *propre == *charge.foyer;
    if (!apercu.deja_membre) {
      KAVELO_LIRE(apercu.lignes_locales,
                  foyer.lire([](moteur::Base& b) { return moteur::compter_elements_saisis(b); }));
    }
  }
  {
    std::lock_guard v(etat.verrou_lien);
    etat.lien_en_attente = std::move(charge);
  }
  return apercu;
}

Resultat<Charge> rejoindre_par_numero(EtatLiaison& etat, std::string_view numero) {
  const std::string nom = nom_appareil(etat);
  SecretVariable phrase;
  KAVELO_LIRE(phrase, rl::phrase_appairage(numero));
  auto socket = plateforme::SocketUdp::ouvrir(plateforme::adresse_service(0));
  if (!socket) return echec(std::move(socket.error()));
  rl::OptionsRejoindre options;
  options.destinations = plateforme::destinations_diffusion(rl::kPortAppairage);
  options.alea = rl::tirer_alea;
  options.arret = &etat.fermeture;
  return rl::demander_appairage(**socket, nom, phrase, options);
}

Resultat<void> accepter_liaison(const std::shared_ptr<EtatLiaison>& etat,
                                const EtatsAcceptation& etats, bool garder_donnees) {
  std::optional<Charge> charge;
  {
    std::lock_guard v(etat->verrou_lien);
    charge.swap(etat->lien_en_attente);
  }
  if (!charge)
    return echec(Erreur(Refus{"Aucune invitation en attente.", "No invitation waiting."}));
  if (charge->groupe) {
    // A link handed by another device: whatever band it names.
    KAVELO_ESSAYER(adopter_lien_canal(vue_texte(*charge->groupe),
                                      moteur::canal_prive::RegionVoulue::Toutes, etats.canal,
                                      etats.parametres));
    (void)emettre_evenement("radio-maj");
  }
  if (charge->role == RoleLiaison::Foyer) {
    if (!charge->foyer) return echec(Erreur(moteur::reseau_local::refus_invitation_sans_cle()));
    const std::string invitee = encoder_cle_foyer(*charge->foyer);
    std::optional<EnregistreFoyer> ancien;
    {
      std::lock_guard v(etat->verrou_registre);
      if (etat->registre) ancien = copier_registre(*etat->registre);
    }
    if (ancien && ancien->cle == invitee) {
      if (!ancien->actif) {
        KAVELO_ESSAYER(ecrire_registre(*etat, [](std::optional<EnregistreFoyer>& r) {
          if (!r) return false;
          r->actif = true;
          return true;
        }));
      }
    } else {
      if (!garder_donnees) {
        // The data go before the device names its new household: stopped
        // between the two, it is still in the household it was in, with
        // nothing of its own to hand to the new one.
        arreter_service_synchro(*etat);
        if (auto vide = moteur::vider_donnees_foyer(etats.foyer); !vide) {
          relancer_travailleur_liaison(etat);
          return vide;
        }
      }
      auto nomme = ecrire_registre(*etat, [&](std::optional<EnregistreFoyer>& r) {
        EnregistreFoyer nouveau;
        nouveau.cle = invitee;
        nouveau.actif = true;
        nouveau.nom = ancien ? ancien->nom : std::string();
        r = std::move(nouveau);
        return true;
      });
      // Still in its former household: its sync goes on there.
      if (!nomme) {
        relancer_travailleur_liaison(etat);
        return nomme;
      }
    }
  }
  relancer_travailleur_liaison(etat);
  etat->synchro_demandee.store(true);
  (void)emettre_evenement("foyer-maj");
  return {};
}

}  // namespace kavelo::app
