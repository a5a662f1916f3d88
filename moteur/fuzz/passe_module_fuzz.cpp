// Random bytes as what a mesh module says during two passes of the station
// loop: cut into FromRadio messages (a 2-byte length before each), handed to
// the dispatch, the module's events, the reassembly and the reception of
// payloads, with a direct text waiting for its acknowledgements. Any crash
// or sanitizer report is a finding; so is a pass that fails on input alone.

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>

#include "poste_radio/boucle_module.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/table_noeuds.hpp"

namespace {

using namespace kavelo::moteur::poste_radio;

struct TransportFuzz : TransportModule {
  std::deque<kavelo::radio::Octets> a_lire;
  kavelo::Resultat<void> ecrire_vers_module(kavelo::radio::VueOctets) override { return {}; }
  kavelo::Resultat<std::optional<kavelo::radio::Octets>> lire_depuis_module() override {
    if (a_lire.empty()) return std::optional<kavelo::radio::Octets>();
    auto m = std::move(a_lire.front());
    a_lire.pop_front();
    return std::optional<kavelo::radio::Octets>(std::move(m));
  }
  kavelo::Resultat<bool> sonder_module() override { return !a_lire.empty(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  auto transport = std::make_unique<TransportFuzz>();
  std::size_t i = 0;
  while (i + 2 <= taille) {
    const std::size_t n = std::min<std::size_t>((donnees[i] << 8) | donnees[i + 1], taille - i - 2);
    transport->a_lire.emplace_back(donnees + i + 2, donnees + i + 2 + n);
    i += 2 + n;
  }
  auto a_lire = transport->a_lire;

  HorlogeManuelle horloge(1'800'000'000'000);
  auto [emetteur, recepteur] = creer_canal_poste();
  ContexteBoucle contexte;
  contexte.reglages.indicatif = "Maison";
  contexte.poste = std::make_shared<PosteVerrouille>();
  contexte.positions = std::make_shared<EtatPositions>();
  // Saves fail here (no such folder can be made): the pass has done its
  // work by then, and the disk is left alone.
  contexte.dossier = "/proc/kavelo-fuzz/radio";
  contexte.commandes = &recepteur;
  contexte.horloge = &horloge;
  contexte.canal_voulu = [] {
    return std::optional<kavelo::radio::CanalMaillage>(
        kavelo::radio::CanalMaillage{"Foyer", kavelo::radio::Octets(32, 7), 0, false});
  };
  std::uint64_t id = 0;
  {
    std::lock_guard v(contexte.poste->verrou);
    const kavelo::radio::ContenuRadio texte = kavelo::radio::contenu::TexteDirect{3, std::string(300, 'a')};
    id = journaliser_message_poste(contexte.poste->poste, 1, 0x55667788, texte, EtatMessage::EnAttente,
                                   std::nullopt)
             ->id;
    (void)envoyer_commande_poste(emetteur, commande::Envoyer{id, texte, 0x55667788});
  }
  auto etat = creer_etat_module(std::move(transport), 1000, false,
                                kavelo::radio::parametres_preset(kavelo::radio::PresetModem::LongFast));
  etat.config_complete = true;
  BouclePosteModule boucle(contexte, std::move(etat));
  boucle.demarrer();
  for (int passe = 0; passe < 3; ++passe) {
    if (passe == 1) {
      for (auto& m : a_lire) static_cast<TransportFuzz&>(*boucle.etat().transport).a_lire.push_back(m);
    }
    const auto r = boucle.passe();
    if (!r) {
      // Only the save may fail here.
      const std::string texte = r.error().texte();
      if (texte.find("kavelo-fuzz") == std::string::npos && texte.find("No such file") == std::string::npos &&
          texte.find("Permission") == std::string::npos && texte.find("Aucun fichier") == std::string::npos) {
        std::fprintf(stderr, "passe_module_fuzz: %s\n", texte.c_str());
        std::abort();
      }
    }
    horloge.avancer(6'000);
  }
  std::lock_guard v(contexte.poste->verrou);
  if (contexte.poste->poste.noeuds.size() > kMaxNoeuds) std::abort();
  return 0;
}
