#include "reseau_local/appairage.hpp"

#include <algorithm>
#include <set>
#include <thread>

#include "chiffrement/aes_gcm.hpp"
#include "chiffrement/chiffrement.hpp"
#include "reseau_local/textes_fixes.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::reseau_local {

using radio::Octets;

namespace {

using Horloge = std::chrono::steady_clock;

constexpr std::array<std::uint8_t, 4> kMagie{'K', 'V', 'L', 1};
constexpr std::array<std::uint8_t, kTailleNonceGcm> kNonceNul{};

std::span<const std::uint8_t> octets_de(std::string_view texte) {
  return {reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()};
}

bool porte_magie(const Octets& d) {
  return d.size() >= kTailleEnteteAppairage && std::equal(kMagie.begin(), kMagie.end(), d.begin());
}

IdSession session_de(const Octets& d) {
  IdSession s{};
  std::copy_n(d.begin() + 5, 16, s.begin());
  return s;
}

// The joiner and the inviter accept datagrams from the local network only.
bool expediteur_local(const radio::DatagrammeRecu& recu) {
  return radio::est_adresse_locale(recu.expediteur.ip, true);
}

Resultat<Spake2> demarrer(CoteSpake2 cote, const SecretVariable& phrase, const Scalaire& secret) {
  return Spake2::demarrer(cote, phrase.octets(), octets_de(kIdentiteRejoignant),
                          octets_de(kIdentiteInvitant), secret);
}

IssueInvitation erreur_invitation(const Erreur& e) {
  return {IssueInvitation::Etat::Erreur, {}, false, refus_bilingue(e)};
}

}  // namespace

Refus refus_numero_incorrect() {
  return {std::string(kTexteNumeroIncorrect),
          "Wrong number. After 5 tries the invitation closes: a new number will be needed."};
}

Refus refus_aucune_reponse() {
  return {std::string(kTexteAucuneReponse),
          "No device answered. Check that both devices are on the same Wi-Fi and that the invitation is still "
          "shown."};
}

EnteteAppairage entete_appairage(GenreAppairage genre, const IdSession& session) {
  EnteteAppairage e{};
  std::copy(kMagie.begin(), kMagie.end(), e.begin());
  e[4] = static_cast<std::uint8_t>(genre);
  std::copy(session.begin(), session.end(), e.begin() + 5);
  return e;
}

Resultat<std::string> tirer_numero(const SourceAlea& alea) {
  std::uint32_t valeur = 0;
  do {
    std::array<std::uint8_t, 4> o{};
    KAVELO_ESSAYER(alea(o));
    valeur = static_cast<std::uint32_t>(o[0]) | static_cast<std::uint32_t>(o[1]) << 8 |
             static_cast<std::uint32_t>(o[2]) << 16 | static_cast<std::uint32_t>(o[3]) << 24;
  } while (valeur > 4'293'999'999U);
  char texte[8];
  std::snprintf(texte, sizeof texte, "%06u", valeur % 1'000'000U);
  return std::string(texte);
}

Resultat<SecretVariable> phrase_appairage(std::string_view numero) {
  std::array<std::uint8_t, 13> phrase{};
  std::size_t chiffres = 0;
  bool valide = true;
  for (const std::string_view morceau : couper_blancs(numero)) {
    for (const char c : morceau) {
      if (c < '0' || c > '9') valide = false;
      if (valide && chiffres < 6) phrase[kPrefixePhrase.size() + chiffres] = static_cast<std::uint8_t>(c);
      ++chiffres;
    }
  }
  if (!valide || chiffres != 6) {
    effacer_memoire(phrase.data(), phrase.size());
    return echec(Erreur(Refus{"Le numéro de liaison compte 6 chiffres.", "The link number has 6 digits."}));
  }
  std::copy(kPrefixePhrase.begin(), kPrefixePhrase.end(), phrase.begin());
  SecretVariable s(phrase);
  effacer_memoire(phrase.data(), phrase.size());
  return s;
}

Resultat<Spake2> demarrer_spake2_rejoint(const SecretVariable& phrase, const Cle32& graine) {
  Octets octets;
  KAVELO_LIRE(octets, deriver_cle_hkdf(octets_de(kLabelLiaison), graine.octets(),
                                            octets_de(kMotGraine), 64));
  const Scalaire secret = reduire_scalaire(std::span<const std::uint8_t, 64>(octets.data(), 64));
  effacer_memoire(octets.data(), octets.size());
  return demarrer(CoteSpake2::A, phrase, secret);
}

Resultat<Spake2> demarrer_spake2_invitant(const SecretVariable& phrase,
                                          std::span<const std::uint8_t, 64> aleatoire) {
  return demarrer(CoteSpake2::B, phrase, reduire_scalaire(aleatoire));
}

Resultat<ClesAppairage> deriver_cles_appairage(const Cle32& partagee, const IdSession& session) {
  const auto deriver = [&](std::string_view identite) -> Resultat<Cle32> {
    std::array<std::uint8_t, kLabelLiaison.size() + kIdentiteRejoignant.size()> info{};
    std::copy(kLabelLiaison.begin(), kLabelLiaison.end(), info.begin());
    std::copy(identite.begin(), identite.end(), info.begin() + kLabelLiaison.size());
    Octets octets;
    KAVELO_LIRE(octets, deriver_cle_hkdf(session, partagee.octets(),
                                              std::span(info.data(), kLabelLiaison.size() + identite.size()), 32));
    Cle32 cle(std::span<const std::uint8_t, 32>(octets.data(), 32));
    effacer_memoire(octets.data(), octets.size());
    return cle;
  };
  ClesAppairage cles;
  KAVELO_LIRE(cles.reponse, deriver(kIdentiteInvitant));
  KAVELO_LIRE(cles.accuse, deriver(kIdentiteRejoignant));
  return cles;
}

Resultat<Octets> sceller_appairage(const Cle32& cle, std::span<const std::uint8_t> entete,
                                   std::span<const std::uint8_t> clair) {
  Octets d(entete.size() + clair.size() + kTailleTagGcm);
  std::copy(entete.begin(), entete.end(), d.begin());
  std::copy(clair.begin(), clair.end(), d.begin() + static_cast<std::ptrdiff_t>(entete.size()));
  const std::span<std::uint8_t> texte(d.data() + entete.size(), clair.size());
  const std::span<std::uint8_t, kTailleTagGcm> tag(d.data() + entete.size() + clair.size(), kTailleTagGcm);
  if (!sceller_aes_gcm(cle.octets(), kNonceNul, entete, texte, tag)) {
    effacer_memoire(d.data(), d.size());
    return echec(Erreur(Refus{"chiffrement impossible", "encryption impossible"}));
  }
  return d;
}

std::optional<SecretVariable> ouvrir_appairage(const Cle32& cle,
                                               std::span<const std::uint8_t> associees,
                                               std::span<const std::uint8_t> scelle) {
  if (scelle.size() < kTailleTagGcm) return std::nullopt;
  const std::size_t n = scelle.size() - kTailleTagGcm;
  std::vector<std::uint8_t> texte(scelle.begin(), scelle.begin() + static_cast<std::ptrdiff_t>(n));
  const std::span<const std::uint8_t, kTailleTagGcm> tag(scelle.data() + n, kTailleTagGcm);
  if (!ouvrir_aes_gcm(cle.octets(), kNonceNul, associees, texte, tag)) return std::nullopt;
  SecretVariable clair(texte);
  effacer_memoire(texte.data(), texte.size());
  return clair;
}

InvitantAppairage::InvitantAppairage(SecretVariable phrase, SecretVariable charge, SourceAlea alea)
    : phrase_(std::move(phrase)), charge_(std::move(charge)), alea_(std::move(alea)) {}

std::optional<IssueInvitation> InvitantAppairage::traiter(const radio::DatagrammeRecu& recu,
                                                          radio::SocketDatagrammes& socket,
                                                          Horloge::time_point recu_le) {
  if (!expediteur_local(recu) || !porte_magie(recu.octets)) return std::nullopt;
  switch (recu.octets[4]) {
    case static_cast<std::uint8_t>(GenreAppairage::Demande):
      return demande(recu, socket, recu_le);
    case static_cast<std::uint8_t>(GenreAppairage::Accuse):
      return accuse(recu);
    default:
      return std::nullopt;
  }
}

std::optional<IssueInvitation> InvitantAppairage::demande(const radio::DatagrammeRecu& recu,
                                                          radio::SocketDatagrammes& socket,
                                                          Horloge::time_point recu_le) {
  const Octets& d = recu.octets;
  if (d.size() != kTailleDemande) return std::nullopt;
  const IdSession session = session_de(d);
  if (const auto connue = cache_.find(session); connue != cache_.end()) {
    if (auto envoi = socket.envoyer(recu.expediteur, connue->second.datagramme); !envoi)
      return erreur_invitation(envoi.error());
    return std::nullopt;
  }
  rafale_ = rafale_ || (derniere_demande_ && recu_le - *derniere_demande_ < kEcartEssaisUnAppareil);
  derniere_demande_ = recu_le;
  if (demandes_ >= kDemandesParInvitation)
    return IssueInvitation{IssueInvitation::Etat::Epuisee, {}, rafale_};
  ++demandes_;
  std::array<std::uint8_t, 64> aleatoire{};
  if (auto tirage = alea_(aleatoire); !tirage) return erreur_invitation(tirage.error());
  auto spake = demarrer_spake2_invitant(phrase_, aleatoire);
  effacer_memoire(aleatoire.data(), aleatoire.size());
  if (!spake) return erreur_invitation(spake.error());
  auto partagee = spake->finir(std::span(d).subspan(kTailleEnteteAppairage, 33));
  if (!partagee) return std::nullopt;  // a malformed message: skipped, yet counted
  auto cles = deriver_cles_appairage(*partagee, session);
  if (!cles) return erreur_invitation(cles.error());
  std::array<std::uint8_t, kTailleDemande> entete{};
  const EnteteAppairage prefixe = entete_appairage(GenreAppairage::Reponse, session);
  std::copy(prefixe.begin(), prefixe.end(), entete.begin());
  std::copy(spake->message().begin(), spake->message().end(), entete.begin() + kTailleEnteteAppairage);
  auto reponse = sceller_appairage(cles->reponse, entete, charge_.octets());
  if (!reponse) return erreur_invitation(reponse.error());
  if (auto envoi = socket.envoyer(recu.expediteur, *reponse); !envoi) return erreur_invitation(envoi.error());
  cache_.emplace(session, Reponse{cles->accuse, std::move(*reponse)});
  return std::nullopt;
}

std::optional<IssueInvitation> InvitantAppairage::accuse(const radio::DatagrammeRecu& recu) const {
  const Octets& d = recu.octets;
  const auto connue = cache_.find(session_de(d));
  if (connue == cache_.end()) return std::nullopt;
  const std::span<const std::uint8_t> tout(d);
  auto nom = ouvrir_appairage(connue->second.accuse, tout.first(kTailleEnteteAppairage),
                              tout.subspan(kTailleEnteteAppairage));
  if (!nom) return std::nullopt;
  // Any bytes: what is not UTF-8 becomes U+FFFD, then 64 characters.
  const std::string texte = utf8_avec_remplacement(texte_secret(*nom), RemplacementUtf8::ParOctet);
  return IssueInvitation{IssueInvitation::Etat::Liee, tronquer_caracteres(texte, kNomAccuseMax)};
}

std::optional<IssueInvitation> echanger_appairage(InvitantAppairage& invitant,
                                                  radio::SocketDatagrammes& socket,
                                                  const std::atomic<bool>& arret,
                                                  Horloge::duration vie) {
  const Horloge::time_point fin = Horloge::now() + vie;
  for (;;) {
    if (arret.load()) return std::nullopt;
    if (Horloge::now() >= fin) return IssueInvitation{IssueInvitation::Etat::Expiree, {}};
    auto recus = socket.recevoir();
    if (!recus) return erreur_invitation(recus.error());
    for (const radio::DatagrammeRecu& recu : *recus) {
      if (auto issue = invitant.traiter(recu, socket)) return issue;
    }
    std::this_thread::sleep_for(kPauseAppairage);
  }
}

Resultat<Charge> demander_appairage(radio::SocketDatagrammes& socket, std::string_view nom,
                                    const SecretVariable& phrase, const OptionsRejoindre& options) {
  IdSession session{};
  KAVELO_ESSAYER(options.alea(session));
  Cle32 graine;
  KAVELO_ESSAYER(options.alea(std::span<std::uint8_t>(graine.data(), graine.size())));
  Spake2 depart;
  KAVELO_LIRE(depart, demarrer_spake2_rejoint(phrase, graine));
  Octets demande(kTailleDemande);
  const EnteteAppairage entete = entete_appairage(GenreAppairage::Demande, session);
  std::copy(entete.begin(), entete.end(), demande.begin());
  std::copy(depart.message().begin(), depart.message().end(), demande.begin() + kTailleEnteteAppairage);
  const std::string nom_court = tronquer_caracteres(nom, kNomAccuseMax);

  const Horloge::time_point debut = Horloge::now();
  const Horloge::time_point fin = debut + options.delai;
  std::optional<Horloge::time_point> premier_refus;
  std::optional<Horloge::time_point> dernier_envoi;
  // The inviters' messages of the replies that did not open.
  std::set<std::array<std::uint8_t, 33>> refusees;
  for (;;) {
    if (options.arret != nullptr && options.arret->load())
      return echec(Erreur(Refus{"arrêt du programme", "the program is closing"}));
    const Horloge::time_point maintenant = Horloge::now();
    std::vector<radio::DatagrammeRecu> recus;
    KAVELO_LIRE(recus, socket.recevoir());
    for (const radio::DatagrammeRecu& recu : recus) {
      const Octets& d = recu.octets;
      if (!expediteur_local(recu) || !porte_magie(d) ||
          d[4] != static_cast<std::uint8_t>(GenreAppairage::Reponse) || d.size() < kTailleReponseMin ||
          session_de(d) != session) {
        continue;
      }
      std::array<std::uint8_t, 33> message{};
      std::copy_n(d.begin() + kTailleEnteteAppairage, 33, message.begin());
      if (refusees.contains(message)) continue;
      // The state is single-use: rebuilt from the seed for every reply.
      Spake2 etat;
      KAVELO_LIRE(etat, demarrer_spake2_rejoint(phrase, graine));
      auto partagee = etat.finir(message);
      if (!partagee) continue;
      ClesAppairage cles;
      KAVELO_LIRE(cles, deriver_cles_appairage(*partagee, session));
      const std::span<const std::uint8_t> tout(d);
      auto clair = ouvrir_appairage(cles.reponse, tout.first(kTailleDemande), tout.subspan(kTailleDemande));
      if (!clair) {
        if (!premier_refus) premier_refus = maintenant;
        refusees.insert(message);
        if (refusees.size() >= kReponsesRefuseesMax) return echec(Erreur(refus_numero_incorrect()));
        continue;
      }
      Octets accuse;
      KAVELO_LIRE(accuse, sceller_appairage(cles.accuse, entete_appairage(GenreAppairage::Accuse, session),
                                                 octets_de(nom_court)));
      for (std::size_t i = 0; i < kRepetitionsAccuse; ++i) KAVELO_ESSAYER(socket.envoyer(recu.expediteur, accuse));
      return lire_charge(clair->octets());
    }
    if (maintenant >= fin || (premier_refus && maintenant >= *premier_refus + kGraceRefus)) {
      return echec(Erreur(premier_refus ? refus_numero_incorrect() : refus_aucune_reponse()));
    }
    if (!dernier_envoi || maintenant - *dernier_envoi >= kRepetitionDemande) {
      for (const radio::AdresseSocket& vers : options.destinations) (void)socket.envoyer(vers, demande);
      dernier_envoi = maintenant;
    }
    std::this_thread::sleep_for(kPauseAppairage);
  }
}

}  // namespace kavelo::moteur::reseau_local
