#include "module_essai.hpp"

#include <gtest/gtest.h>

#include "poste_radio/journal_poste.hpp"
#include "poste_radio/reglage_module.hpp"
#include "scripts_essai.hpp"

namespace kavelo::moteur::poste_radio::essai {

using nlohmann::json;

namespace {

std::string hexa(VueOctets octets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string s;
  for (const auto o : octets) {
    s.push_back(kChiffres[o >> 4]);
    s.push_back(kChiffres[o & 15]);
  }
  return s;
}

Octets depuis_hexa(const std::string& hex) {
  Octets o;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    o.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return o;
}

}  // namespace

std::string base64(VueOctets octets) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  std::size_t i = 0;
  for (; i + 2 < octets.size(); i += 3) {
    const std::uint32_t v = (octets[i] << 16) | (octets[i + 1] << 8) | octets[i + 2];
    for (int k = 18; k >= 0; k -= 6) s.push_back(kAlphabet[(v >> k) & 63]);
  }
  if (i + 1 == octets.size()) {
    const std::uint32_t v = octets[i] << 16;
    s += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == octets.size()) {
    const std::uint32_t v = (octets[i] << 16) | (octets[i + 1] << 8);
    s += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
  }
  return s;
}

Octets depuis_base64(const std::string& b64) {
  static const std::string kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  Octets charge;
  std::uint32_t acc = 0;
  int bits = 0;
  for (const char c : b64) {
    const auto k = kAlphabet.find(c);
    if (k == std::string::npos) continue;
    acc = (acc << 6) | static_cast<std::uint32_t>(k);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      charge.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return charge;
}

Resultat<void> TransportEssai::ecrire_vers_module(VueOctets message) {
  if (e_->erreur_ecriture) return echec(Erreur(*e_->erreur_ecriture));
  e_->ecrits.emplace_back(message.begin(), message.end());
  return {};
}

Resultat<std::optional<Octets>> TransportEssai::lire_depuis_module() {
  if (e_->erreur_lecture) return echec(Erreur(*e_->erreur_lecture));
  if (e_->a_lire.empty()) return std::optional<Octets>();
  Octets m = std::move(e_->a_lire.front());
  e_->a_lire.pop_front();
  return std::optional<Octets>(std::move(m));
}

Resultat<bool> TransportEssai::sonder_module() {
  return std::exchange(e_->annonce, false);
}

std::vector<Octets> depuis_radio(const std::vector<json>& messages) {
  std::vector<json> requetes;
  for (const auto& m : messages) requetes.push_back({{"op", "ecrire"}, {"type", "FromRadio"}, {"json", m}});
  std::vector<Octets> octets;
  for (const auto& r : kavelo::test::interroger_oracle_maillage(requetes)) {
    EXPECT_TRUE(r.contains("hex")) << r.dump();
    octets.push_back(depuis_hexa(r.value("hex", "")));
  }
  return octets;
}

Octets depuis_radio(const json& message) {
  return depuis_radio(std::vector<json>{message}).front();
}

Octets ecrire_message(const std::string& type, const json& valeur) {
  const auto r = kavelo::test::interroger_oracle_maillage(
      {{{"op", "ecrire"}, {"type", type}, {"json", valeur}}});
  EXPECT_TRUE(r[0].contains("hex")) << r[0].dump();
  return depuis_hexa(r[0].value("hex", ""));
}

std::vector<json> vers_radio(const std::vector<Octets>& messages) {
  std::vector<json> requetes;
  for (const auto& m : messages) requetes.push_back({{"op", "lire"}, {"type", "ToRadio"}, {"hex", hexa(m)}});
  std::vector<json> lus;
  for (const auto& r : kavelo::test::interroger_oracle_maillage(requetes)) {
    EXPECT_TRUE(r.contains("json")) << r.dump();
    lus.push_back(r.value("json", json::object()));
  }
  return lus;
}

json lire_message(const std::string& type, VueOctets octets) {
  const auto r = kavelo::test::interroger_oracle_maillage(
      {{{"op", "lire"}, {"type", type}, {"hex", hexa(octets)}}});
  EXPECT_TRUE(r[0].contains("json")) << r[0].dump();
  return r[0].value("json", json::object());
}

json accuse(std::uint32_t de, std::uint32_t id, std::uint32_t raison) {
  const Octets routage = raison == 0 ? Octets{} : ecrire_message("Routing", {{"errorReason", raison}});
  return {{"packet",
           {{"from", de},
            {"to", kNoeudModule},
            {"id", 900000 + id % 1000},
            {"decoded", {{"portnum", 5}, {"payload", base64(routage)}, {"requestId", id}}}}}};
}

json paquet_prive(std::uint32_t de, std::uint32_t vers, VueOctets charge) {
  return {{"packet",
           {{"from", de},
            {"to", vers},
            {"id", 700000},
            {"rxSnr", 6.5},
            {"decoded", {{"portnum", 256}, {"payload", base64(charge)}}}}}};
}

BancBoucle::BancBoucle(ReglagesBoucle reglages, bool territoire_us) {
  contexte.reglages = std::move(reglages);
  contexte.territoire_us = territoire_us;
  contexte.poste = poste;
  contexte.positions = positions;
  contexte.dossier = dossier / "radio";
  contexte.notifier = [this](const MessageRadio* m) {
    notifications.push_back(m ? std::optional(*m) : std::nullopt);
  };
  contexte.commandes = &canal.second;
  contexte.demarre = [this] { ++demarrages; };
  contexte.horloge = &horloge;
}

void BancBoucle::demarrer(std::uint32_t id) {
  auto etat = creer_etat_module(std::make_unique<TransportEssai>(echange), id, contexte.territoire_us,
                                parametres_preset(PresetModem::LongFast));
  boucle = std::make_unique<BouclePosteModule>(contexte, std::move(etat));
  boucle->demarrer();
}

bool BancBoucle::tour() {
  auto r = boucle->passe();
  EXPECT_TRUE(r) << (r ? "" : r.error().texte());
  if (!r || !*r) return false;
  return boucle->attendre();
}

void BancBoucle::tours_pendant(std::uint64_t ms) {
  const std::uint64_t fin = horloge.maintenant_ms() + ms;
  while (horloge.maintenant_ms() < fin) {
    if (!tour()) return;
  }
}

void BancBoucle::envoyer(CommandePoste commande) {
  ASSERT_TRUE(envoyer_commande_poste(canal.first, std::move(commande)));
}

std::uint64_t BancBoucle::envoyer_suivi(std::uint32_t vers, ContenuRadio contenu) {
  std::uint64_t id = 0;
  {
    std::lock_guard v(poste->verrou);
    auto m = journaliser_message_poste(poste->poste, kNoeudModule, vers, contenu,
                                       EtatMessage::EnAttente, std::nullopt);
    EXPECT_TRUE(m);
    id = m ? m->id : 0;
  }
  envoyer(commande::Envoyer{id, std::move(contenu), vers});
  return id;
}

void BancBoucle::recevoir(const std::vector<json>& messages) {
  for (auto& m : depuis_radio(messages)) echange->a_lire.push_back(std::move(m));
  echange->annonce = true;
}

void BancBoucle::presenter(bool licencie) {
  recevoir({{{"myInfo", {{"myNodeNum", kNoeudModule}}}},
            {{"nodeInfo",
              {{"num", kNoeudModule},
               {"user", {{"longName", "Module"}, {"shortName", "MO"}, {"isLicensed", licencie}}}}}},
            {{"configCompleteId", 1000}}});
}

std::vector<json> BancBoucle::ecrits() {
  std::vector<Octets> nouveaux(echange->ecrits.begin() + static_cast<std::ptrdiff_t>(lus_),
                               echange->ecrits.end());
  lus_ = echange->ecrits.size();
  if (nouveaux.empty()) return {};
  return vers_radio(nouveaux);
}

std::vector<std::pair<json, Octets>> BancBoucle::paquets_prives() {
  std::vector<std::pair<json, Octets>> paquets;
  for (auto& m : ecrits()) {
    if (!m.contains("packet")) continue;
    const json& p = m["packet"];
    if (p["decoded"].value("portnum", 0) != 256) continue;
    Octets charge = depuis_base64(p["decoded"].value("payload", ""));
    paquets.emplace_back(p, std::move(charge));
  }
  return paquets;
}

MessageRadio BancBoucle::message(std::uint64_t id) {
  std::lock_guard v(poste->verrou);
  for (const auto& m : poste->poste.journal_messages) {
    if (m.id == id) return m;
  }
  ADD_FAILURE() << "no journal message " << id;
  return {};
}

}  // namespace kavelo::moteur::poste_radio::essai
