// Random datagrams to an open Wi-Fi group session under a fixed group key:
// the first byte chooses raw datagrams, or frames sealed as a confirmed
// terminal's (salt 0x5A…, counters from 1) so that every kind is handled.
// Any crash or sanitizer report is a finding; so is a session that holds
// more peer salts, open series or remembered numbers than its bounds.

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "poste_radio/wifi_groupe_reception.hpp"

namespace {

using namespace kavelo::moteur::poste_radio;
using kavelo::radio::AdresseSocket;

class SocketFuzz : public kavelo::radio::SocketDatagrammes {
 public:
  std::vector<kavelo::radio::DatagrammeRecu> a_recevoir;
  kavelo::Resultat<void> envoyer(const AdresseSocket&, kavelo::radio::VueOctets) override { return {}; }
  kavelo::Resultat<std::vector<kavelo::radio::DatagrammeRecu>> recevoir() override {
    return std::exchange(a_recevoir, {});
  }
  AdresseSocket adresse_locale() const override { return {}; }
};

const kavelo::SecretVariable& cle_fixe() {
  static const kavelo::SecretVariable cle(std::vector<std::uint8_t>(32, 0x33));
  return cle;
}

SelSession sel_pair() {
  SelSession s{};
  s.fill(0x5A);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 1) return 0;
  const AdresseSocket pair = *kavelo::radio::lire_adresse_socket("10.77.0.2:48868");
  EtatWifiGroupe etat;
  etat.wifi_local->store(true);
  etat.module_radio = false;
  etat.source_cle = [] { return std::optional<kavelo::SecretVariable>(cle_fixe()); };
  SocketFuzz* socket = nullptr;
  etat.ouvrir_socket = [&socket](const AdresseSocket&) -> kavelo::Resultat<std::unique_ptr<kavelo::radio::SocketDatagrammes>> {
    auto s = std::make_unique<SocketFuzz>();
    socket = s.get();
    return std::unique_ptr<kavelo::radio::SocketDatagrammes>(std::move(s));
  };
  etat.alea = [](std::span<std::uint8_t> o) -> kavelo::Resultat<void> {
    for (auto& b : o) b = 0x11;
    return {};
  };
  etat.reseau = ReseauWifi{pair, {}};
  const std::uint64_t t = 1'800'000'000'000;
  (void)ouvrir_session_wifi_groupe(etat, t, true, 1, "Alpha");
  if (!etat.session || socket == nullptr) std::abort();
  SessionWifiGroupe& s = *etat.session;
  const kavelo::Cle32 cle_pair = deriver_cle_session_wifi(cle_fixe().octets(), sel_pair());
  SessionPair confirme;
  confirme.cle = cle_pair;
  confirme.confirme = true;
  confirme.adresse = pair;
  s.sessions_pairs[sel_pair()] = confirme;
  etat.livraisons_en_attente[1] = LivraisonEnAttente{true, 1, 2, {}};

  const bool scelles = (donnees[0] & 1) != 0;
  std::size_t i = 1;
  std::uint64_t compteur = 0;
  while (i + 2 <= taille) {
    const std::size_t n = std::min<std::size_t>((std::size_t{donnees[i]} << 8) | donnees[i + 1], 2048);
    i += 2;
    const std::size_t fin = std::min(taille, i + n);
    kavelo::radio::Octets morceau(donnees + i, donnees + fin);
    i = fin;
    if (scelles) {
      kavelo::radio::Octets clair = {2, 0, 0, 0};
      clair.insert(clair.end(), morceau.begin(), morceau.end());
      auto d = sceller_datagramme_wifi(cle_pair, {s.identifiant_groupe, sel_pair(), ++compteur}, clair);
      if (!d) std::abort();
      socket->a_recevoir.push_back({pair, std::move(*d)});
    } else {
      socket->a_recevoir.push_back({pair, std::move(morceau)});
    }
  }
  Poste poste;
  (void)traiter_wifi_groupe(etat, poste, true, 1, t + 50);
  if (s.sessions_pairs.size() > kSessionsPairsMax) std::abort();
  for (const auto& [sel, p] : s.sessions_pairs) {
    if (p.morceaux.size() > 8 || p.numeros_vus.size() > 256) {
      std::fprintf(stderr, "wifi_groupe_fuzz: a peer salt past its bounds\n");
      std::abort();
    }
  }
  return 0;
}
