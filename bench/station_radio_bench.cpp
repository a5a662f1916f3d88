// The radio station under load: the serial reader and the dispatch of what
// a module says, one pass of the module loop with a full node table and a
// long journal, the station's view through the dispatcher and the events
// handler per received message.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <random>

#include "appel_commande.hpp"
#include "commandes/requete.hpp"
#include "coquille.hpp"
#include "dossier_temporaire.hpp"
#include "liaison/trame_serie.hpp"
#include "maillage/module.hpp"
#include "mesure.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/boucle_module.hpp"
#include "poste_radio/evenements_radio.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/lecture_module.hpp"
#include "poste_radio/table_noeuds.hpp"
#include "poste_radio/vue_poste.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::moteur::poste_radio;

// FromRadio messages of the kinds a busy mesh sends, written by hand in the
// firmware's wire format (a node report, a private packet, a position).
Octets info_noeud(std::uint32_t noeud) {
  Octets nom = {0x12, 0x08, 'V', 'o', 'i', 's', 'i', 'n', ' ', 'X'};
  Octets info = {0x08};
  for (std::uint32_t v = noeud; ; v >>= 7) {
    info.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v >= 0x80 ? 0x80 : 0)));
    if (v < 0x80) break;
  }
  info.push_back(0x12);
  info.push_back(static_cast<std::uint8_t>(nom.size()));
  info.insert(info.end(), nom.begin(), nom.end());
  Octets fromradio = {0x22, static_cast<std::uint8_t>(info.size())};
  fromradio.insert(fromradio.end(), info.begin(), info.end());
  return fromradio;
}

struct TransportBanc : TransportModule {
  std::deque<Octets> a_lire;
  Resultat<void> ecrire_vers_module(VueOctets) override { return {}; }
  Resultat<std::optional<Octets>> lire_depuis_module() override {
    if (a_lire.empty()) return std::optional<Octets>();
    auto m = std::move(a_lire.front());
    a_lire.pop_front();
    return std::optional<Octets>(std::move(m));
  }
  Resultat<bool> sonder_module() override { return true; }
  std::size_t messages_par_passe() const override { return 4096; }
};

// 16 MiB of frames with noise between some, read 1024 bytes at a time as the
// serial transport does (each frame checked as a FromRadio before it is
// taken), each message dispatched into the connection.
void BM_RadioLecteurSerieEtDepouillement(benchmark::State& etat) {
  std::mt19937 hasard(79);
  Octets flot;
  flot.reserve(16u << 20);
  std::uint32_t n = 0;
  while (flot.size() < (16u << 20)) {
    const auto trame = encadrer_message_serie(info_noeud(0x20000000 + n++)).value();
    flot.insert(flot.end(), trame.begin(), trame.end());
    if (n % 7 == 0) {
      for (int i = 0; i < 13; ++i) flot.push_back(static_cast<std::uint8_t>(hasard()));
    }
  }
  for (auto _ : etat) {
    EtatModule module = creer_etat_module(std::make_unique<TransportBanc>(), 1, false, {});
    module.presente = true;
    module.noeud = 1;
    LecteurTramesSerie lecteur(message_module_lisible);
    std::vector<Octets> messages;
    std::vector<PaquetPrive> paquets;
    std::size_t evenements = 0;
    for (std::size_t i = 0; i < flot.size(); i += 1024) {
      messages.clear();
      lecteur.ajouter(VueOctets(flot).subspan(i, std::min<std::size_t>(1024, flot.size() - i)), messages);
      for (const auto& m : messages) (void)traiter_depuis_module(module, m, paquets);
      evenements += module.evenements.size();
      module.evenements.clear();
    }
    benchmark::DoNotOptimize(evenements);
    etat.counters["evenements"] = static_cast<double>(evenements);
  }
  etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * flot.size()));
}
BENCHMARK(BM_RadioLecteurSerieEtDepouillement)->Unit(benchmark::kMillisecond)->Iterations(5);

// A station that has heard a lot: 4,096 contacts, 10,000 messages.
void remplir(Poste& poste) {
  for (std::uint32_t n = 1; n <= kMaxNoeuds; ++n) {
    Contact c;
    c.noeud = 0x30000000 + n;
    c.indicatif = indicatif_par_defaut(c.noeud);
    c.tembra = n % 16 == 0;
    c.vu_le_ms = 1'700'000'000'000 + n;
    c.position = std::pair{48.0 + n * 1e-4, 2.0};
    poste.noeuds[c.noeud] = c;
  }
  for (std::uint64_t id = 1; id <= 10'000; ++id) {
    MessageRadio m;
    m.id = 1'700'000'000'000 + id;
    m.de = 0x30000000 + static_cast<std::uint32_t>(id % kMaxNoeuds) + 1;
    m.vers = 0xFFFFFFFF;
    m.genre = "texte";
    m.texte = "Message " + std::to_string(id) + " : tout le monde va bien.";
    m.etat = EtatMessage::Recu;
    m.numero = static_cast<std::uint16_t>(id);
    poste.journal_messages.push_back(std::move(m));
  }
}

// One pass: 200 node reports read, dispatched and applied under the lock;
// node news is saved once a minute, so no pass measured here saves.
void BM_RadioPasseModule(benchmark::State& etat) {
  HorlogeManuelle horloge(1'800'000'000'000);
  auto [emetteur, recepteur] = creer_canal_poste();
  ContexteBoucle contexte;
  contexte.poste = std::make_shared<PosteVerrouille>();
  remplir(contexte.poste->poste);
  contexte.positions = std::make_shared<EtatPositions>();
  contexte.dossier = fs::temp_directory_path() / ("kavelo-bench-passe-" + std::to_string(::getpid()));
  contexte.commandes = &recepteur;
  contexte.horloge = &horloge;
  auto transport = std::make_unique<TransportBanc>();
  TransportBanc* t = transport.get();
  BouclePosteModule boucle(contexte, creer_etat_module(std::move(transport), 1, false, {}));
  boucle.demarrer();
  t->a_lire.push_back(Octets{0x1a, 0x02, 0x08, 0x01});  // my_info: node 1
  (void)boucle.passe();  // the first pass saves the station once
  std::uint32_t n = 0;
  std::vector<double> durees;
  for (auto _ : etat) {
    etat.PauseTiming();
    for (int i = 0; i < 200; ++i) t->a_lire.push_back(info_noeud(0x30000001 + (n++ % kMaxNoeuds)));
    horloge.avancer(150);
    etat.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    const auto r = boucle.passe();
    durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    if (!r) {
      etat.SkipWithError(r.error().texte().c_str());
      break;
    }
  }
  kavelo::bench::publier_rangs(etat, std::move(durees));
  {
    std::lock_guard v(contexte.poste->verrou);
    std::size_t nommes = 0;
    for (const auto& [noeud, c] : contexte.poste->poste.noeuds) nommes += c.indicatif == "Voisin X";
    etat.counters["renommes"] = static_cast<double>(nommes);
  }
  fs::remove_all(contexte.dossier);
}
BENCHMARK(BM_RadioPasseModule)->Unit(benchmark::kMillisecond)->Iterations(300);

struct StationEnregistree {
  kavelo::test::DossierTemporaire dossier;
  plateforme::Coquille coquille{app::generer_contexte_shell({}, "")};
  std::shared_ptr<EtatRadio> radio = charger_stockage_radio(
      dossier.chemin(), std::make_shared<EtatPositions>(), std::make_shared<LecteurGps>());
  std::shared_ptr<app::EtatParametres> parametres = app::creer_etat_parametres(dossier.chemin());
  StationEnregistree() {
    remplir(radio->poste->poste);
    precedent = app::installer_registre_etats(&coquille.etats());
    coquille.etats().enregistrer(radio);
  }
  ~StationEnregistree() { app::installer_registre_etats(precedent); }
  plateforme::RegistreEtats* precedent = nullptr;
};

void BM_RadioEtatRadioAiguillage(benchmark::State& etat) {
  StationEnregistree s;
  kavelo::bench::mesurer(etat, [&] {
    const app::Reponse rep = kavelo::bench::aiguiller_et_attendre("etat_radio", Json::object());
    const auto* texte = std::get_if<std::string>(&rep.contenu);
    return rep.succes && texte && texte->size() > 100000;
  });
}
BENCHMARK(BM_RadioEtatRadioAiguillage)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RadioEvenementMessage(benchmark::State& etat) {
  StationEnregistree s;
  app::AlerteBatterieModule alerte;
  app::GestionnaireEvenementsRadio gestionnaire(s.parametres, s.radio, [](std::string_view, const Json&) {}, alerte);
  const MessageRadio message = s.radio->poste->poste.journal_messages.back();
  kavelo::bench::mesurer(etat, [&] {
    gestionnaire.traiter_evenement_radio(&message);
    return true;
  });
}
BENCHMARK(BM_RadioEvenementMessage)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
