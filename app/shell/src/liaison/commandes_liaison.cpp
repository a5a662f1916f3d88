#include "liaison/commandes_liaison.hpp"

#include <algorithm>

#include "base/etat_foyer.hpp"
#include "canal_prive/canal_prive.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "liaison/appairage_liaison.hpp"
#include "liaison/travailleur_liaison.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "synchro/synchro_foyer.hpp"
#include "taches.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace rl = moteur::reseau_local;

namespace {

std::shared_ptr<EtatLiaison> liaison_de(RequetePage& requete) {
  auto liaison = registre_etats().partage<EtatLiaison>();
  if (!liaison) (void)etat_commande<EtatLiaison>(requete, "liaison");
  return liaison;
}

void repondre_vue(RequetePage& requete, EtatLiaison& etat) {
  repondre_json(requete, ecrire_vue_liaison(instantane_liaison(etat, registre_etats().trouver<moteur::EtatFoyer>())));
}

// The page's role: "foyer" or "groupe", the argument error otherwise.
Resultat<rl::RoleLiaison> lire_role_argument(const RequetePage& requete) {
  auto texte = lire_argument<std::string>(requete, "role");
  if (!texte) return echec(std::move(texte.error()));
  if (auto role = rl::lire_role(*texte)) return *role;
  return echec(Erreur(detail::prefixe_arguments(requete, "role") + "unknown variant `" + *texte +
                      "`, expected `foyer` or `groupe`"));
}

}  // namespace

VueLiaison instantane_liaison(EtatLiaison& etat, moteur::EtatFoyer* foyer) {
  VueLiaison vue;
  if (auto* canal = registre_etats().trouver<moteur::canal_prive::EtatCanalPrive>()) {
    if (auto c = moteur::canal_prive::lire_canal_prive(*canal)) vue.groupe = c->nom;
  }
  vue.nom = nom_appareil(etat);
  {
    std::lock_guard v(etat.verrou_invitation);
    if (etat.invitation) {
      const Invitation& i = *etat.invitation;
      const std::string detail =
          i.etat == EtatInvitation::Erreur ? texte_refus(i.erreur) : i.detail;
      vue.invitation = VueInvitation{i.role, i.numero.texte(), i.lien.texte(), i.qr_svg.texte(),
                                     i.expire, i.etat, detail, i.rafale};
    }
  }
  std::lock_guard r(etat.verrou_registre);
  if (!etat.registre) return vue;
  VueFoyer f;
  f.nom = vue.nom;
  f.actif = etat.registre->actif;
  {
    std::lock_guard e(etat.verrou_entendus);
    const Instant maintenant = etat.maintenant();
    for (const AppareilConnu& a : etat.registre->appareils) {
      const auto entendu = etat.entendus.find(a.appareil);
      const bool joignable = entendu != etat.entendus.end() &&
                             (entendu->second > maintenant ||
                              std::chrono::duration_cast<std::chrono::seconds>(maintenant - entendu->second) <
                                  kDureeJoignable);
      f.appareils.push_back({a.nom, a.vu, a.synchro, joignable});
    }
    std::stable_sort(f.appareils.begin(), f.appareils.end(), [](const VueAppareil& x, const VueAppareil& y) {
      if (x.joignable != y.joignable) return x.joignable;
      return x.vu > y.vu;
    });
    if (foyer != nullptr) {
      auto n = foyer->lire([](moteur::Base& b) { return moteur::compter_lignes_synchronisees(b); });
      f.lignes = n ? *n : 0;
    }
    std::lock_guard d(etat.verrou_erreur);
    if (etat.derniere_erreur) f.erreur = texte_refus(*etat.derniere_erreur);
  }
  vue.foyer = std::move(f);
  return vue;
}

Json ecrire_vue_liaison(const VueLiaison& vue) {
  Json j = Json::object();
  if (vue.foyer) {
    Json appareils = Json::array();
    for (const VueAppareil& a : vue.foyer->appareils) {
      Json d = Json::object();
      d["nom"] = a.nom;
      d["vu"] = a.vu;
      d["synchro"] = json_optionnel(a.synchro);
      d["joignable"] = a.joignable;
      appareils.push_back(std::move(d));
    }
    Json f = Json::object();
    f["nom"] = vue.foyer->nom;
    f["actif"] = vue.foyer->actif;
    f["appareils"] = std::move(appareils);
    f["erreur"] = json_optionnel(vue.foyer->erreur);
    f["lignes"] = vue.foyer->lignes;
    j["foyer"] = std::move(f);
  } else {
    j["foyer"] = nullptr;
  }
  if (vue.invitation) {
    const VueInvitation& i = *vue.invitation;
    Json inv = Json::object();
    inv["role"] = std::string(rl::texte_role(i.role));
    inv["numero"] = i.numero;
    inv["lien"] = i.lien;
    inv["qr_svg"] = i.qr_svg;
    inv["expire"] = i.expire;
    inv["etat"] = std::string(texte_etat_invitation(i.etat));
    if (i.etat == EtatInvitation::Liee) inv["nom"] = i.detail;
    if (i.etat == EtatInvitation::Erreur) inv["message"] = i.detail;
    // Whether a neighbour's attempts, not only numbers typed here, spent it.
    if (i.etat == EtatInvitation::Epuisee) inv["rafale"] = i.rafale;
    j["invitation"] = std::move(inv);
  } else {
    j["invitation"] = nullptr;
  }
  j["groupe"] = json_optionnel(vue.groupe);
  j["nom"] = vue.nom;
  return j;
}

void appareils_lies(RequetePage requete) {
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  repondre_vue(requete, *liaison);
}

void abandonner_liaison(RequetePage requete) {
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  {
    std::lock_guard v(liaison->verrou_lien);
    liaison->lien_en_attente.reset();
  }
  repondre_null(requete);
}

void regler_synchro_foyer(RequetePage requete) {
  auto actif = lire_argument<bool>(requete, "actif");
  if (!actif) return rejeter(requete, actif.error());
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  auto ecrit = ecrire_registre(*liaison, [&](std::optional<EnregistreFoyer>& r) {
    if (!r) return false;
    r->actif = *actif;
    return true;
  });
  if (!ecrit) return rejeter(requete, ecrit.error());
  relancer_travailleur_liaison(liaison);
  repondre_vue(requete, *liaison);
}

void nommer_appareil(RequetePage requete) {
  auto nom = lire_argument<std::string>(requete, "nom");
  if (!nom) return rejeter(requete, nom.error());
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  const std::string propre = tronquer_caracteres(rogner_blancs(*nom), kNomAppareilMax);
  auto ecrit = ecrire_registre(*liaison, [&](std::optional<EnregistreFoyer>& r) {
    if (!r) return false;
    r->nom = propre;
    return true;
  });
  if (!ecrit) return rejeter(requete, ecrit.error());
  liaison->synchro_demandee.store(true);
  repondre_vue(requete, *liaison);
}

void synchroniser_foyer(RequetePage requete) {
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  liaison->synchro_demandee.store(true);
  repondre_null(requete);
}

void quitter_foyer(RequetePage requete) {
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  bool fermer = false;
  {
    std::lock_guard v(liaison->verrou_invitation);
    fermer = liaison->invitation && liaison->invitation->role == rl::RoleLiaison::Foyer;
  }
  if (fermer) arreter_invitation(*liaison);
  auto ecrit = ecrire_registre(*liaison, [](std::optional<EnregistreFoyer>& r) {
    r.reset();
    return true;
  });
  if (!ecrit) return rejeter(requete, ecrit.error());
  relancer_travailleur_liaison(liaison);
  {
    std::lock_guard v(liaison->verrou_erreur);
    liaison->derniere_erreur.reset();
  }
  repondre_vue(requete, *liaison);
}

void inviter_appareil(RequetePage requete) {
  auto role = lire_role_argument(requete);
  if (!role) return rejeter(requete, role.error());
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  if (auto fait = inviter_appareil(liaison, *role); !fait) return rejeter(requete, fait.error());
  repondre_vue(requete, *liaison);
}

void annuler_invitation(RequetePage requete) {
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  arreter_invitation(*liaison);
  repondre_vue(requete, *liaison);
}

void lire_lien_liaison(RequetePage requete) {
  auto lien = lire_argument<std::string>(requete, "lien");
  if (!lien) return rejeter(requete, lien.error());
  TexteEfface garde(std::move(*lien));
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto charge = rl::lire_lien_liaison_texte(garde.texte(), prefixe_lien_web());
  if (!charge) return rejeter(requete, charge.error());
  auto apercu = preparer_liaison(*liaison, *foyer, std::move(*charge));
  if (!apercu) return rejeter(requete, apercu.error());
  repondre_json(requete, ecrire_apercu_liaison_json(*apercu));
}

void accepter_liaison(RequetePage requete) {
  auto garder = lire_argument<bool>(requete, "garderDonnees");
  if (!garder) return rejeter(requete, garder.error());
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  auto* canal = etat_commande<moteur::canal_prive::EtatCanalPrive>(requete, "canal");
  if (canal == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  if (auto fait = accepter_liaison(liaison, EtatsAcceptation{*canal, *parametres, *foyer}, *garder);
      !fait)
    return rejeter(requete, fait.error());
  repondre_vue(requete, *liaison);
}

void lancer_rejoindre_par_numero(RequetePage requete) {
  auto numero = lire_argument<std::string>(requete, "numero");
  if (!numero) return rejeter(requete, numero.error());
  auto liaison = liaison_de(requete);
  if (!liaison) return;
  auto garde = std::make_shared<TexteEfface>(std::move(*numero));
  plateforme::executer_bloquant(
      [liaison, garde] { return rejoindre_par_numero(*liaison, garde->texte()); },
      [liaison, requete = std::move(requete)](Resultat<rl::Charge> charge) mutable {
        if (!charge) return rejeter(requete, charge.error());
        auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
        if (foyer == nullptr) return;
        auto apercu = preparer_liaison(*liaison, *foyer, std::move(*charge));
        if (!apercu) return rejeter(requete, apercu.error());
        repondre_json(requete, ecrire_apercu_liaison_json(*apercu));
      });
}

}  // namespace kavelo::app
