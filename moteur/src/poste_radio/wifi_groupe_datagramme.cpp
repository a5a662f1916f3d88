#include "poste_radio/wifi_groupe_datagramme.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chiffrement/aes_gcm.hpp"
#include "chiffrement/chiffrement.hpp"
#include "reseau_local/textes_fixes.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

using reseau_local::kLabelGroupe;
using reseau_local::kMotIdentifiantGroupe;
using reseau_local::kMotSessionGroupe;

constexpr std::uint8_t kMagiqueWifi[4] = {'K', 'V', 'W', 1};

std::span<const std::uint8_t> octets_texte(std::string_view t) {
  return {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()};
}

Octets deriver(std::span<const std::uint8_t> sel, std::span<const std::uint8_t> cle,
               std::span<const std::uint8_t> info, std::size_t n) {
  auto derivee = deriver_cle_hkdf(sel, cle, info, n);
  if (!derivee) {
    // Only a broken crypto library gets here: the lengths are fixed.
    std::fprintf(stderr, "dérivation du groupe : %s\n", derivee.error().texte().c_str());
    std::abort();
  }
  return std::move(*derivee);
}

void ecrire_entete(const EnTeteWifi& e, std::span<std::uint8_t, kEnTeteWifi> sortie) {
  std::copy_n(kMagiqueWifi, 4, sortie.begin());
  std::copy(e.groupe.begin(), e.groupe.end(), sortie.begin() + 4);
  std::copy(e.sel.begin(), e.sel.end(), sortie.begin() + 12);
  for (int i = 0; i < 8; ++i) sortie[28 + i] = static_cast<std::uint8_t>(e.compteur >> (56 - 8 * i));
}

}  // namespace

IdentifiantGroupe deriver_identifiant_groupe(std::span<const std::uint8_t> cle_groupe) {
  Octets o = deriver(octets_texte(kLabelGroupe), cle_groupe, octets_texte(kMotIdentifiantGroupe), 8);
  IdentifiantGroupe id{};
  std::copy_n(o.begin(), 8, id.begin());
  return id;
}

Cle32 deriver_cle_session_wifi(std::span<const std::uint8_t> cle_groupe, const SelSession& sel) {
  std::string info(kLabelGroupe);
  info += kMotSessionGroupe;
  Octets o = deriver(sel, cle_groupe, octets_texte(info), 32);
  Cle32 cle(std::span<const std::uint8_t, 32>(o.data(), 32));
  effacer_memoire(o.data(), o.size());
  return cle;
}

Resultat<radio::Octets> sceller_datagramme_wifi(const Cle32& cle, const EnTeteWifi& entete,
                                                std::span<const std::uint8_t> clair) {
  radio::Octets d(clair.size() + kSurcoutWifi);
  const std::span<std::uint8_t> tout(d);
  ecrire_entete(entete, tout.first<kEnTeteWifi>());
  std::copy(clair.begin(), clair.end(), d.begin() + kEnTeteWifi);
  const auto nonce = nonce_compteur(entete.compteur);
  KAVELO_ESSAYER(sceller_aes_gcm(cle.octets(), nonce, tout.first(kEnTeteWifi), tout.subspan(kEnTeteWifi, clair.size()),
                                 tout.last<kTailleTagGcm>()));
  return d;
}

std::array<std::uint8_t, 12> debut_datagramme_wifi(const IdentifiantGroupe& groupe) {
  std::array<std::uint8_t, 12> debut{};
  std::copy_n(kMagiqueWifi, 4, debut.begin());
  std::copy(groupe.begin(), groupe.end(), debut.begin() + 4);
  return debut;
}

std::optional<EnTeteWifi> lire_entete_wifi(std::span<const std::uint8_t> d) {
  if (d.size() < kSurcoutWifi || !std::equal(kMagiqueWifi, kMagiqueWifi + 4, d.begin())) return std::nullopt;
  EnTeteWifi e;
  std::copy_n(d.begin() + 4, 8, e.groupe.begin());
  std::copy_n(d.begin() + 12, 16, e.sel.begin());
  for (int i = 0; i < 8; ++i) e.compteur = (e.compteur << 8) | d[28 + static_cast<std::size_t>(i)];
  return e;
}

std::optional<SecretVariable> ouvrir_datagramme_wifi(const Cle32& cle, std::span<const std::uint8_t> d) {
  const auto entete = lire_entete_wifi(d);
  if (!entete) return std::nullopt;
  std::vector<std::uint8_t> texte(d.begin() + kEnTeteWifi, d.end() - kTailleTagGcm);
  const auto nonce = nonce_compteur(entete->compteur);
  if (!ouvrir_aes_gcm(cle.octets(), nonce, d.first(kEnTeteWifi), texte, d.last<kTailleTagGcm>())) {
    return std::nullopt;
  }
  SecretVariable clair(texte);
  effacer_memoire(texte.data(), texte.size());
  return clair;
}

bool FenetreRejeu::accepte(std::uint64_t c) const {
  if (c <= plancher) return false;
  if (c > plus_haut) return true;
  const std::uint64_t ecart = plus_haut - c;
  return ecart < 64 && ((vus >> ecart) & 1) == 0;
}

void FenetreRejeu::noter(std::uint64_t c) {
  if (plus_haut >= c) {
    const std::uint64_t ecart = plus_haut - c;
    if (ecart < 64) vus |= std::uint64_t{1} << ecart;
    return;
  }
  const std::uint64_t k = c - plus_haut;
  vus = k < 64 ? (vus << k) | 1 : 1;
  plus_haut = c;
}

Resultat<std::vector<radio::Octets>> decouper_trame_wifi(const radio::Octets& encodage, std::uint16_t serie) {
  std::vector<radio::Octets> sortie;
  if (encodage.size() <= kTrameEntiereMax) {
    sortie.push_back(encodage);
    return sortie;
  }
  const std::size_t k = (encodage.size() + kTailleMorceau - 1) / kTailleMorceau;
  if (k > kMorceauxMax) {
    const std::string n = std::to_string(encodage.size());
    return echec(Erreur(Refus{"trame Wi-Fi de " + n + " octets, trop longue",
                              "Wi-Fi frame of " + n + " bytes, too long"}));
  }
  for (std::size_t i = 0; i < k; ++i) {
    radio::trame_wifi::Morceau m;
    m.message = serie;
    m.index = static_cast<std::uint16_t>(i);
    m.total = static_cast<std::uint16_t>(k);
    const std::size_t debut = i * kTailleMorceau;
    const std::size_t fin = std::min(encodage.size(), debut + kTailleMorceau);
    m.octets.assign(encodage.begin() + static_cast<std::ptrdiff_t>(debut),
                    encodage.begin() + static_cast<std::ptrdiff_t>(fin));
    sortie.push_back(radio::encoder_trame_wifi(radio::TrameWifiGroupe(std::move(m))));
  }
  return sortie;
}

}  // namespace kavelo::moteur::poste_radio
