#include "poste_radio/wifi_groupe_session.hpp"

#include <algorithm>
#include <cstdio>

#include "reseau_local/alea.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

std::uint64_t ecoule(std::uint64_t maintenant, std::uint64_t depuis) {
  return maintenant > depuis ? maintenant - depuis : 0;
}

bool memes_octets(const SecretVariable& a, const SecretVariable& b) {
  return a.size() == b.size() && std::equal(a.octets().begin(), a.octets().end(), b.octets().begin());
}

Resultat<void> tirer(const EtatWifiGroupe& etat, std::span<std::uint8_t> sortie) {
  return etat.alea ? etat.alea(sortie) : reseau_local::tirer_alea(sortie);
}

// Steps 1 to 8 of an opening; the session, or why it could not open.
Resultat<SessionWifiGroupe> ouvrir(const EtatWifiGroupe& etat, std::uint32_t noeud, const std::string& nom) {
  const radio::AdresseSocket locale =
      etat.reseau ? etat.reseau->adresse_locale : radio::AdresseSocket{radio::kToutesV4, kPortWifiGroupe};
  if (!etat.ouvrir_socket)
    return echec(
        Erreur(Refus{"pas de socket Wi-Fi pour ce poste", "no Wi-Fi socket for this station"}));
  std::unique_ptr<radio::SocketDatagrammes> socket;
  KAVELO_LIRE(socket, etat.ouvrir_socket(locale));
  SessionWifiGroupe s;
  s.socket = std::move(socket);
  s.destinations = etat.reseau ? etat.reseau->destinations
                               : std::vector<radio::AdresseSocket>{{radio::kDiffusionV4, kPortWifiGroupe}};
  if (etat.cle_lue->size() < kCleGroupeMin) return echec(Erreur(refus_cle_groupe_courte()));
  for (const radio::AdresseSocket& d : s.destinations) {
    if (!radio::est_adresse_locale(d.ip, true)) {
      const std::string adresse = radio::texte_adresse_socket(d);
      return echec(Erreur(Refus{adresse + " n'est pas une adresse du réseau local.",
                                adresse + " is not an address of the local network."}));
    }
  }
  KAVELO_ESSAYER(tirer(etat, s.sel));
  s.cle_groupe = *etat.cle_lue;
  s.identifiant_groupe = deriver_identifiant_groupe(s.cle_groupe.octets());
  s.cle_session = deriver_cle_session_wifi(s.cle_groupe.octets(), s.sel);
  std::array<std::uint8_t, 4> numero{};
  KAVELO_ESSAYER(tirer(etat, numero));
  s.dernier_numero = static_cast<std::uint32_t>(numero[0]) | static_cast<std::uint32_t>(numero[1]) << 8 |
                     static_cast<std::uint32_t>(numero[2]) << 16 | static_cast<std::uint32_t>(numero[3]) << 24;
  if (s.dernier_numero == 0) s.dernier_numero = 1;
  s.noeud = noeud;
  s.nom = nom;
  // Read as datagrams come, what is not this group's (or is this session's
  // own, back from the broadcast) dropped there: a flood between two turns
  // of the station cannot push the other terminals' datagrams out.
  (void)s.socket->filtrer_debut(debut_datagramme_wifi(s.identifiant_groupe));
  s.socket->lire_en_continu([groupe = s.identifiant_groupe, sel = s.sel](radio::VueOctets o) {
    const auto entete = lire_entete_wifi(o);
    return entete && entete->groupe == groupe && entete->sel != sel;
  });
  return s;
}

}  // namespace

void fermer_session_wifi_groupe(std::optional<SessionWifiGroupe>& session) {
  session.reset();
}

void abandonner_session_wifi_groupe(EtatWifiGroupe& etat) {
  if (!etat.session) return;
  fermer_session_wifi_groupe(etat.session);
  for (auto& [numero, livraison] : etat.livraisons_en_attente) etat.a_reacheminer.push_back(std::move(livraison));
  etat.livraisons_en_attente.clear();
}

std::vector<LivraisonEnAttente> ouvrir_session_wifi_groupe(EtatWifiGroupe& etat, std::uint64_t t, bool active,
                                                           std::uint32_t noeud, const std::string& nom) {
  if (!etat.relecture_cle_ms || ecoule(t, *etat.relecture_cle_ms) >= kRelectureCleMs) {
    etat.relecture_cle_ms = t;
    std::optional<SecretVariable> cle = etat.source_cle ? etat.source_cle() : std::nullopt;
    if (cle) {
      if (!etat.cle_lue || !memes_octets(*etat.cle_lue, *cle)) {
        etat.cle_lue = std::move(cle);
        abandonner_session_wifi_groupe(etat);
        etat.essai_ouverture_ms.reset();
      }
    } else if (etat.cle_lue) {
      etat.cle_lue.reset();
      abandonner_session_wifi_groupe(etat);
      etat.essai_ouverture_ms.reset();
    }
  }
  if (!etat.cle_lue || !etat.wifi_local || !etat.wifi_local->load() || !active) {
    abandonner_session_wifi_groupe(etat);
    etat.erreur_ouverture.reset();
    etat.essai_ouverture_ms.reset();
  } else if (etat.session) {
    if (etat.session->noeud != noeud || etat.session->nom != nom) {
      etat.session->noeud = noeud;
      etat.session->nom = nom;
      etat.session->derniere_annonce_ms.reset();
    }
  } else if (!etat.essai_ouverture_ms || ecoule(t, *etat.essai_ouverture_ms) >= kEssaiOuvertureMs) {
    etat.essai_ouverture_ms = t;
    auto ouverte = ouvrir(etat, noeud, nom);
    if (ouverte) {
      etat.session = std::move(*ouverte);
      etat.erreur_ouverture.reset();
    } else {
      etat.erreur_ouverture = refus_bilingue(ouverte.error());
    }
  }
  return std::exchange(etat.a_reacheminer, {});
}

void envoyer_datagramme_wifi_groupe(SessionWifiGroupe& s, const radio::AdresseSocket& vers,
                                    std::span<const std::uint8_t> clair) {
  if (!radio::est_adresse_locale(vers.ip, true)) return;
  ++s.compteur;
  auto d = sceller_datagramme_wifi(s.cle_session, {s.identifiant_groupe, s.sel, s.compteur}, clair);
  if (!d) {
    s.derniere_erreur = refus_bilingue(d.error());
    return;
  }
  if (auto envoi = s.socket->envoyer(vers, *d); !envoi) {
    s.derniere_erreur = refus_bilingue(envoi.error());
  } else {
    s.derniere_erreur.reset();
  }
}

void expedier_trame_wifi(SessionWifiGroupe& s, const radio::AdresseSocket& vers, const radio::TrameWifiGroupe& trame) {
  const radio::Octets encodage = radio::encoder_trame_wifi(trame);
  const std::uint16_t serie = encodage.size() > kTrameEntiereMax ? static_cast<std::uint16_t>(s.serie_morceaux + 1)
                                                                 : s.serie_morceaux;
  auto parts = decouper_trame_wifi(encodage, serie);
  if (!parts) {
    s.derniere_erreur = refus_bilingue(parts.error());
    return;
  }
  s.serie_morceaux = serie;
  radio::Octets clair;
  for (const radio::Octets& part : *parts) {
    clair.assign({static_cast<std::uint8_t>(s.noeud), static_cast<std::uint8_t>(s.noeud >> 8),
                  static_cast<std::uint8_t>(s.noeud >> 16), static_cast<std::uint8_t>(s.noeud >> 24)});
    clair.insert(clair.end(), part.begin(), part.end());
    envoyer_datagramme_wifi_groupe(s, vers, clair);
  }
}

Resultat<std::optional<std::uint32_t>> envoyer_trame_wifi_groupe(SessionWifiGroupe& s, std::uint32_t vers,
                                                                 const radio::ContenuRadio& contenu, bool accuse,
                                                                 std::uint64_t t) {
  radio::Octets c = radio::encoder_contenu_radio(contenu);
  if (vers == kTousLesNoeuds) {
    const radio::TrameWifiGroupe trame(radio::trame_wifi::EnvoiWifi{0, kTousLesNoeuds, std::move(c)});
    for (const auto& [noeud, pair] : s.pairs_inscrits) {
      if (ecoule(t, pair.inscrit_le_ms) < kJoignableWifiMs) expedier_trame_wifi(s, pair.adresse, trame);
    }
    return std::optional<std::uint32_t>();
  }
  const auto pair = s.pairs_inscrits.find(vers);
  if (pair == s.pairs_inscrits.end() || ecoule(t, pair->second.inscrit_le_ms) >= kJoignableWifiMs) {
    char texte[64];
    std::snprintf(texte, sizeof texte, "terminal !%08x non joignable par le Wi-Fi", vers);
    return echec(Erreur(texte));
  }
  std::uint32_t numero = 0;
  if (accuse) {
    numero = s.dernier_numero == 0xFFFFFFFF ? 1 : s.dernier_numero + 1;
    s.dernier_numero = numero;
  }
  radio::TrameWifiGroupe trame(radio::trame_wifi::EnvoiWifi{numero, vers, std::move(c)});
  expedier_trame_wifi(s, pair->second.adresse, trame);
  if (!accuse) return std::optional<std::uint32_t>();
  s.envois_en_attente[numero] = EnvoiEnAttente{std::move(trame), t + kDelaiAccuseWifiMs, vers, 1};
  return std::optional<std::uint32_t>(numero);
}

}  // namespace kavelo::moteur::poste_radio
