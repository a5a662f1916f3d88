// The local network under attack, each figure beside its goal.
//
// A flood of 10,000 empty datagrams a second, on loopback: a household
// announce sent at a random moment is seen within 2 passes of the sync
// worker (200 ms each), read as the worker's socket reads it; a Wi-Fi group
// frame within 2 turns of the station (150 ms each), through the station's
// own session code. Beside them, the same socket read only at each pass, on
// the buffer most systems give, which is what the flood used to defeat.
//
// Two bridges in network namespaces, 10,000 datagrams a second on each of
// 48868 and 48871 of one: the other terminal stays listed, and an edit
// crosses (goal: 2 s; p50, p99 and max over 40 edits). The edit timed
// against the goal is made on the device that announces it to the one that
// connects, split into the wait for its announce (heard by a third device
// of the household) and the rest (the other's pass, the session). One made
// on the device that connects waits for the other's next announce, 5 s at
// most, as the sync's own rule has it, and is given beside. Edits timed
// against the goal are at least 3.5 s apart: a device just synced is not
// contacted again for 3 s, so an edit made 1 s after the last crossed waits
// for the next announce after those 3 s (5 s apart), given beside too. The
// processor time each bridge spends, and the same without the flood beside,
// for the sync's own cadence.
//
// A stranger without the key in a third namespace: the devices' announces
// sent again from its address, six connections that send a hello and
// trickle, four that announce 48 MiB frames and pour noise: an edit crosses
// (goal: 10 s), and neither bridge's memory grows (goal: under 64 MB).

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "../app/tests/ecoute_annonces.hpp"
#include "../app/tests/pont_espace.hpp"
#include "dialogue_json.hpp"
#include "dossier_temporaire.hpp"
#include "memoire.hpp"
#include "poste_radio/wifi_groupe_reception.hpp"
#include "reseau_local.hpp"
#include "reseau_local/balise_foyer.hpp"
#include "reseau_local/charge_liaison.hpp"

namespace {

using namespace kavelo;
using namespace std::chrono_literals;
using radio::AdresseSocket;
using Horloge = std::chrono::steady_clock;

constexpr int kParSeconde = 10'000;
// The receive buffer of a system left as installed (asked half, given twice).
constexpr int kTamponOrdinaire = 212'992 / 2;

AdresseSocket boucle(std::uint8_t d, std::uint16_t port = 0) {
  return AdresseSocket{radio::AdresseIp::v4(127, 0, 0, d), port};
}

// Empty datagrams to each of `vers`, 10,000 a second to each, in bursts of
// 100, until it goes.
class Inondation {
 public:
  Inondation(AdresseSocket depuis, std::vector<AdresseSocket> vers) : vers_(std::move(vers)) {
    auto s = plateforme::SocketUdp::ouvrir(depuis);
    if (!s) return;
    socket_ = std::move(*s);
    fil_ = std::thread([this] {
      const auto debut = Horloge::now();
      for (std::uint64_t tour = 0; !arret_.load(); ++tour) {
        for (int i = 0; i < kParSeconde / 100; ++i) {
          for (const AdresseSocket& v : vers_) {
            if (socket_->envoyer(v, {})) envoyes_.fetch_add(1);
          }
        }
        std::this_thread::sleep_until(debut + 10ms * (tour + 1));
      }
      duree_ = std::chrono::duration<double>(Horloge::now() - debut).count();
    });
  }
  ~Inondation() { arreter(); }
  bool prete() const { return socket_ != nullptr; }
  // Datagrams a second to each destination, over its life.
  double arreter() {
    if (fil_.joinable()) {
      arret_.store(true);
      fil_.join();
    }
    return duree_ > 0 ? static_cast<double>(envoyes_.load()) / duree_ / static_cast<double>(vers_.size()) : 0;
  }

 private:
  std::vector<AdresseSocket> vers_;
  std::unique_ptr<plateforme::SocketUdp> socket_;
  std::atomic<bool> arret_{false};
  std::atomic<std::uint64_t> envoyes_{0};
  double duree_ = 0;
  std::thread fil_;
};

// How many passes it took to see each honest datagram, and how many were
// never seen; published beside the goal of 2.
void publier_passes(benchmark::State& etat, std::vector<int> passes, int perdus, double debit) {
  std::sort(passes.begin(), passes.end());
  etat.counters["passes_max"] = passes.empty() ? 0 : passes.back();
  etat.counters["passes_p50"] = passes.empty() ? 0 : passes[passes.size() / 2];
  etat.counters["perdus"] = perdus;
  etat.counters["inondation_par_s"] = debit;
  etat.counters["objectif_passes"] = 2;
}

// The sync worker's side: its socket, its first check, its pass of 200 ms.
void mesurer_annonces(benchmark::State& etat, bool en_continu) {
  const Cle32 cle = [] {
    Cle32 c;
    for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(3 * i + 1);
    return c;
  }();
  const auto identifiant = moteur::reseau_local::deriver_identifiant_foyer(cle);
  const Cle32 cle_balise = moteur::reseau_local::deriver_cle_balise(cle);
  for (auto _ : etat) {
    auto recepteur = plateforme::SocketUdp::ouvrir(boucle(2));
    auto honnete = plateforme::SocketUdp::ouvrir(boucle(3));
    if (!recepteur || !honnete) {
      etat.SkipWithError("no loopback socket");
      return;
    }
    ::setsockopt((*recepteur)->descripteur(), SOL_SOCKET, SO_RCVBUF, &kTamponOrdinaire, sizeof kTamponOrdinaire);
    if (en_continu) {
      (void)(*recepteur)->filtrer_debut(moteur::reseau_local::debut_balise_du_foyer(identifiant));
      (*recepteur)->lire_en_continu([identifiant](radio::VueOctets o) {
        return moteur::reseau_local::entete_balise_du_foyer(o, identifiant);
      });
    }
    Inondation inondation(boucle(4), {(*recepteur)->adresse_locale()});
    std::mt19937 hasard(48871);
    std::vector<int> passes;
    int perdus = 0;
    // The pass in which the announce awaited was sent (-1: none), and its device number.
    int envoyee = -1;
    std::uint64_t attendue = 0;
    const auto debut = Horloge::now();
    for (int passe = 0; passe < 300; ++passe) {
      const auto t = debut + 200ms * passe;
      std::this_thread::sleep_until(t);
      auto recus = (*recepteur)->recevoir();
      if (recus) {
        for (const auto& d : *recus) {
          auto b = moteur::reseau_local::lire_balise(cle_balise, identifiant, d.expediteur, d.octets);
          if (b && envoyee >= 0 && b->appareil == attendue) {
            passes.push_back(passe - envoyee);
            envoyee = -1;
          }
        }
      }
      if (envoyee >= 0 && passe - envoyee > 10) {
        ++perdus;
        envoyee = -1;
      }
      // One announce every third pass, at a random moment within it.
      if (envoyee < 0 && passe % 3 == 0 && passe < 280) {
        std::this_thread::sleep_until(t + std::chrono::microseconds(hasard() % 200'000));
        attendue = 1000 + static_cast<std::uint64_t>(passe);
        auto balise = moteur::reseau_local::construire_balise(cle_balise, identifiant, attendue, "Banc", 7, 48871);
        if (balise && (*honnete)->envoyer((*recepteur)->adresse_locale(), *balise)) envoyee = passe;
      }
    }
    publier_passes(etat, std::move(passes), perdus, inondation.arreter());
  }
}

void BM_AnnonceDuFoyerSousInondation(benchmark::State& etat) {
  mesurer_annonces(etat, true);
}
BENCHMARK(BM_AnnonceDuFoyerSousInondation)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnnonceDuFoyerSousInondationLueAChaquePasse(benchmark::State& etat) {
  mesurer_annonces(etat, false);
}
BENCHMARK(BM_AnnonceDuFoyerSousInondationLueAChaquePasse)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::uint64_t maintenant_ms() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
}

// A station's Wi-Fi group on loopback, as the station loop drives it.
struct StationInondee {
  std::uint32_t noeud;
  moteur::poste_radio::Poste poste;
  moteur::poste_radio::EtatWifiGroupe etat;

  StationInondee(std::uint32_t n, std::uint8_t propre, std::uint8_t pair) : noeud(n) {
    namespace pr = moteur::poste_radio;
    etat.wifi_local->store(true);
    etat.source_cle = [] { return std::optional<SecretVariable>(SecretVariable(std::vector<std::uint8_t>(32, 0x42))); };
    etat.ouvrir_socket = [](const AdresseSocket& a) -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
      auto s = plateforme::SocketUdp::ouvrir(a);
      if (!s) return echec(s.error());
      ::setsockopt((*s)->descripteur(), SOL_SOCKET, SO_RCVBUF, &kTamponOrdinaire, sizeof kTamponOrdinaire);
      return std::unique_ptr<radio::SocketDatagrammes>(std::move(*s));
    };
    etat.reseau = pr::ReseauWifi{boucle(propre, pr::kPortWifiGroupe), {boucle(pair, pr::kPortWifiGroupe)}};
    etat.module_radio = false;
  }
  moteur::poste_radio::RetourWifi pas(std::uint64_t t) {
    moteur::poste_radio::ouvrir_session_wifi_groupe(etat, t, true, noeud, "Station " + std::to_string(noeud));
    return moteur::poste_radio::traiter_wifi_groupe(etat, poste, true, noeud, t);
  }
  bool connait(std::uint32_t autre) const { return etat.session && etat.session->pairs_inscrits.contains(autre); }
};

void BM_TrameDuGroupeSousInondation(benchmark::State& etat) {
  for (auto _ : etat) {
    StationInondee a(1, 2, 3);
    StationInondee b(2, 3, 2);
    for (int i = 0; i < 400 && !(a.connait(2) && b.connait(1)); ++i) {
      const std::uint64_t t = maintenant_ms();
      a.pas(t);
      b.pas(t);
      std::this_thread::sleep_for(5ms);
    }
    if (!a.connait(2) || !b.connait(1)) {
      etat.SkipWithError("the two stations did not register each other");
      return;
    }
    Inondation inondation(boucle(4), {boucle(2, moteur::poste_radio::kPortWifiGroupe)});
    std::mt19937 hasard(48868);
    std::vector<int> passes;
    int perdus = 0;
    int connu = 0;
    // The turn in which the text awaited was sent (-1: none), and the text.
    int envoye = -1;
    std::string attendu;
    const auto debut = Horloge::now();
    const int tours = 400;
    for (int tour = 0; tour < tours; ++tour) {
      const auto t = debut + 150ms * tour;
      std::this_thread::sleep_until(t);
      const auto retour = a.pas(maintenant_ms());
      connu += a.connait(2);
      for (const auto& r : retour.recus) {
        const auto* texte = std::get_if<radio::contenu::TexteDirect>(&r.contenu);
        if (texte && envoye >= 0 && texte->texte == attendu) {
          passes.push_back(tour - envoye);
          envoye = -1;
        }
      }
      if (envoye >= 0 && tour - envoye > 10) {
        ++perdus;
        envoye = -1;
      }
      std::this_thread::sleep_until(t + std::chrono::microseconds(hasard() % 150'000));
      (void)b.pas(maintenant_ms());
      if (envoye < 0 && tour % 3 == 0 && tour < tours - 20 && b.etat.session) {
        attendu = "banc " + std::to_string(tour);
        auto envoi = moteur::poste_radio::envoyer_trame_wifi_groupe(
            *b.etat.session, 1, radio::contenu::TexteDirect{1, attendu}, false, maintenant_ms());
        if (envoi) envoye = tour;
      }
    }
    publier_passes(etat, std::move(passes), perdus, inondation.arreter());
    etat.counters["inscrit_pourcent"] = 100.0 * connu / tours;
  }
}
BENCHMARK(BM_TrameDuGroupeSousInondation)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Two bridges in namespaces

const test::EspacesReseau* espaces_inondation() {
  static test::EspacesReseau espaces("kbi", 3);
  return espaces.espaces() ? &espaces : nullptr;
}

bool a_le_membre(test::PontEspace& p, const std::string& prenom) { return test::prenoms_membres(p).contains(prenom); }

constexpr const char* kCleFoyerBanc = "YmFuYy1kdS1mb3llci1zb3VzLWlub25kYXRpb24tISE";

// An edit on `de` and how long until `vers` holds it, and until `de`
// announced it when `ecoute` is given; none after 20 s.
struct Traversee {
  double ms = 0;
  std::optional<double> annonce_ms;
};
std::optional<Traversee> traverser(test::PontEspace& de, test::PontEspace& vers, const std::string& prenom,
                                   test::EcouteAnnonces* ecoute = nullptr) {
  const auto debut = Horloge::now();
  if (de.appeler("enregistrer_membre", test::membre_json(prenom)).empty()) return std::nullopt;
  while (Horloge::now() - debut < 20s) {
    if (a_le_membre(vers, prenom)) {
      const auto vu = Horloge::now();
      Traversee t{std::chrono::duration<double, std::milli>(vu - debut).count(), std::nullopt};
      if (ecoute) {
        if (auto annonce = ecoute->changee(de.terminal(), debut)) {
          t.annonce_ms = std::chrono::duration<double, std::milli>(*annonce - debut).count();
        }
      }
      return t;
    }
    std::this_thread::sleep_for(20ms);
  }
  return std::nullopt;
}

// Both bridges linked to one household and on the local Wi-Fi as stations,
// and each device's number, read from its announces with the key.
struct PaireDePonts {
  test::DossierTemporaire dossier;
  test::PontEspace a;
  test::PontEspace b;
  std::unique_ptr<test::EcouteAnnonces> ecoute;
  std::map<int, std::uint64_t> appareils;
  bool prete = false;

  explicit PaireDePonts(const test::EspacesReseau& espaces)
      : a(espaces, 1, dossier / "a", {test::kCleGroupeWifiEssai}),
        b(espaces, 2, dossier / "b", {test::kCleGroupeWifiEssai}) {
    test::provisionner_foyer(a, kCleFoyerBanc, "Salon");
    test::provisionner_foyer(b, kCleFoyerBanc, "Cuisine");
    if (!a.pret() || !b.pret()) return;
    for (auto [p, indicatif] : {std::pair{&a, "Salon"}, {&b, "Cuisine"}}) {
      Json reglages = p->json("lire_parametres");
      reglages["messagerie"]["port"] = "wifi";
      reglages["messagerie"]["indicatif"] = indicatif;
      (void)p->appeler("enregistrer_parametres", Json{{"valeur", reglages}}.dump());
      (void)p->appeler("connecter_radio");
    }
    ecoute = std::make_unique<test::EcouteAnnonces>(espaces, 3, kCleFoyerBanc);
    auto numeros = ecoute->appareils(2, 15s);
    if (!numeros) return;
    appareils = *numeros;
    prete = traverser(a, b, "Premier").has_value();
  }
  // The device that connects (the smaller number) and the other.
  test::PontEspace& client() { return appareils[1] < appareils[2] ? a : b; }
  test::PontEspace& serveur() { return appareils[1] < appareils[2] ? b : a; }
};

// Past the 3 s in which a device just synced is not contacted again, then
// anywhere in the 5 s between two announces.
void pause_entre_editions(std::mt19937& hasard) {
  std::this_thread::sleep_for(4s + std::chrono::milliseconds(hasard() % 5000));
}

// Before an edit on the device that announces: past those 3 s (and the pass
// in which the other device notes them), then anywhere in the 2 s between
// two fingerprints.
void pause_avant_annoncee(std::mt19937& hasard) {
  std::this_thread::sleep_for(3500ms + std::chrono::milliseconds(hasard() % 2200));
}

// The value below which that share of the sorted `ms` lies (nearest rank).
double centile(const std::vector<double>& ms, double part) {
  if (ms.empty()) return 0;
  const auto rang = static_cast<std::size_t>(std::ceil(part * static_cast<double>(ms.size())));
  return ms[std::clamp<std::size_t>(rang, 1, ms.size()) - 1];
}

void publier_traversees(benchmark::State& etat, const std::string& nom, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  etat.counters[nom + "_p50_ms"] = centile(ms, 0.5);
  etat.counters[nom + "_p99_ms"] = centile(ms, 0.99);
  etat.counters[nom + "_max_ms"] = ms.empty() ? 0 : ms.back();
  etat.counters[nom + "_n"] = static_cast<double>(ms.size());
}

bool voit(const Json& e, std::size_t n) {
  return e["wifi"]["terminaux"].size() == n;
}

// The processor time a process has used, in seconds.
double temps_processeur_s(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string ligne;
  std::getline(f, ligne);
  // The fields after the command's name, which ends with the last ')'; none
  // from a process that has ended.
  const auto fin_nom = ligne.rfind(')');
  if (fin_nom == std::string::npos || fin_nom + 2 > ligne.size()) return 0;
  std::istringstream champs(ligne.substr(fin_nom + 2));
  std::string champ;
  double ticks = 0;
  for (int i = 3; i <= 15 && champs >> champ; ++i) {
    if (i >= 14) ticks += std::stod(champ);
  }
  return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The edits timed, in blocks of 11: 8 made on the device that announces
// them, as the sync's goal counts them; 2 on the device that connects; and
// one made 1 s after the last crossed, which the sync's rules hold back.
enum class Edition { Annoncee, DuClient, Rapprochee };
constexpr int kEditions = 55;
Edition genre_edition(int i) {
  const int rang = i % 11;
  if (rang == 2 || rang == 7) return Edition::DuClient;
  return rang == 5 ? Edition::Rapprochee : Edition::Annoncee;
}

void mesurer_editions(benchmark::State& etat, bool inonder_a) {
  const auto* espaces = espaces_inondation();
  if (espaces == nullptr) {
    etat.SkipWithError("network namespaces cannot be made here");
    return;
  }
  for (auto _ : etat) {
    PaireDePonts paire(*espaces);
    if (!paire.prete) {
      etat.SkipWithError("the two bridges did not sync");
      return;
    }
    const auto liste = Horloge::now() + 20s;
    while (!voit(paire.a.json("etat_radio"), 1) && Horloge::now() < liste) std::this_thread::sleep_for(100ms);
    std::unique_ptr<Inondation> inondation;
    if (inonder_a) {
      std::thread inonder([&] {
        espaces->dans(3, [&] {
          inondation = std::make_unique<Inondation>(
              AdresseSocket{radio::kToutesV4, 0},
              std::vector<AdresseSocket>{*radio::lire_adresse_socket(espaces->adresse(1) + ":48868"),
                                         *radio::lire_adresse_socket(espaces->adresse(1) + ":48871")});
        });
      });
      inonder.join();
    }
    std::atomic<bool> fini{false};
    std::atomic<int> releves{0};
    std::atomic<int> listes{0};
    std::thread surveiller([&] {
      while (!fini.load()) {
        ++releves;
        listes += voit(paire.a.json("etat_radio"), 1);
        std::this_thread::sleep_for(250ms);
      }
    });
    const auto debut = Horloge::now();
    const double cpu_a = temps_processeur_s(paire.a.pid());
    const double cpu_b = temps_processeur_s(paire.b.pid());
    std::map<Edition, std::vector<double>> traversees;
    std::vector<double> annonces;
    std::vector<double> apres_annonce;
    int manquees = 0;
    std::mt19937 hasard(std::random_device{}());
    for (int i = 0; i < kEditions; ++i) {
      const Edition genre = genre_edition(i);
      if (genre == Edition::Annoncee) pause_avant_annoncee(hasard);
      if (genre == Edition::DuClient) pause_entre_editions(hasard);
      if (genre == Edition::Rapprochee) std::this_thread::sleep_for(1s);
      const bool du_client = genre == Edition::DuClient;
      auto t = traverser(du_client ? paire.client() : paire.serveur(), du_client ? paire.serveur() : paire.client(),
                         "Inonde" + std::to_string(i), paire.ecoute.get());
      if (!t) {
        ++manquees;
        continue;
      }
      traversees[genre].push_back(t->ms);
      if (genre == Edition::Annoncee && t->annonce_ms) {
        annonces.push_back(*t->annonce_ms);
        apres_annonce.push_back(t->ms - *t->annonce_ms);
      }
    }
    const double duree = std::chrono::duration<double>(Horloge::now() - debut).count();
    etat.counters["processeur_a_pourcent"] = 100.0 * (temps_processeur_s(paire.a.pid()) - cpu_a) / duree;
    etat.counters["processeur_b_pourcent"] = 100.0 * (temps_processeur_s(paire.b.pid()) - cpu_b) / duree;
    fini.store(true);
    surveiller.join();

    etat.counters["inondation_par_s_et_port"] = inondation ? inondation->arreter() : 0;
    // 1 when the flooded bridge is the one that announces the edits timed.
    etat.counters["inonde_annonce"] = &paire.serveur() == &paire.a;
    publier_traversees(etat, "edition_annoncee", std::move(traversees[Edition::Annoncee]));
    publier_traversees(etat, "dont_annonce", std::move(annonces));
    publier_traversees(etat, "dont_apres_annonce", std::move(apres_annonce));
    publier_traversees(etat, "edition_du_client", std::move(traversees[Edition::DuClient]));
    publier_traversees(etat, "edition_rapprochee", std::move(traversees[Edition::Rapprochee]));
    etat.counters["objectif_ms"] = 2000;
    etat.counters["manquees"] = manquees;
    etat.counters["terminal_liste_pourcent"] = releves > 0 ? 100.0 * listes / releves : 0;
  }
}

void BM_EditionEntrePontsSousInondation(benchmark::State& etat) {
  mesurer_editions(etat, true);
}
BENCHMARK(BM_EditionEntrePontsSousInondation)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without the flood: what the sync's own cadence gives.
void BM_EditionEntrePontsSansInondation(benchmark::State& etat) {
  mesurer_editions(etat, false);
}
BENCHMARK(BM_EditionEntrePontsSansInondation)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditionEntrePontsSousUnEtrangerSansCle(benchmark::State& etat) {
  const auto* espaces = espaces_inondation();
  if (espaces == nullptr) {
    etat.SkipWithError("network namespaces cannot be made here");
    return;
  }
  if (std::getenv("KAVELO_SOURCE") == nullptr) ::setenv("KAVELO_SOURCE", KAVELO_SOURCE_DIR, 0);
  for (auto _ : etat) {
    PaireDePonts paire(*espaces);
    if (!paire.prete) {
      etat.SkipWithError("the two bridges did not sync");
      return;
    }
    // The stranger listens on the port the household's listener held.
    paire.ecoute.reset();
    auto pair = test::lancer_pair_independant(espaces->prefixe(3));
    // The stranger hears the announces, and with them the identifier.
    const Json ecoute = pair->demander({{"op", "udp_ouvrir"}, {"adresse", "0.0.0.0:48871"}});
    std::map<std::string, std::vector<std::string>> annonces;
    for (int i = 0; i < 20 && (annonces[espaces->adresse(1)].size() < 3 || annonces[espaces->adresse(2)].size() < 3);
         ++i) {
      const Json r = pair->demander({{"op", "udp_recevoir"}, {"id", ecoute["id"]}, {"delai", 1.0}});
      for (const Json& d : r["recus"]) {
        const std::string de = d["de"];
        annonces[de.substr(0, de.find(':'))].push_back(d["hex"]);
      }
    }
    if (annonces[espaces->adresse(1)].empty() || annonces[espaces->adresse(2)].empty()) {
      etat.SkipWithError("the stranger heard no announce");
      return;
    }
    const std::string identifiant = annonces[espaces->adresse(1)][0].substr(8, 16);
    const std::string salut = "4b564601" + identifiant + std::string(64, 'e') + "0100000000000000";
    for (test::PontEspace* p : {&paire.a, &paire.b}) bench::remettre_pic(std::to_string(p->pid()));
    const double repos_a = bench::memoire_mio("VmRSS:", std::to_string(paire.a.pid()));
    const double repos_b = bench::memoire_mio("VmRSS:", std::to_string(paire.b.pid()));
    std::vector<Json> taches;
    const Json serveur_lent = pair->demander({{"op", "tcp_ecouter"}, {"adresse", "0.0.0.0:48871"}});
    taches.push_back(pair->demander({{"op", "tenir_serveur"},
                                     {"ecoute", serveur_lent["id"]},
                                     {"identifiant", identifiant},
                                     {"goutte", 10.0},
                                     {"debut", "00000020"}}));
    for (int n : {1, 2}) {
      const std::string cible = espaces->adresse(n) + ":48871";
      for (int m : {1, 2}) {
        taches.push_back(pair->demander(
            {{"op", "inonder"}, {"vers", cible}, {"hex", annonces[espaces->adresse(m)]}, {"periode", 0.2}}));
      }
      taches.push_back(pair->demander({{"op", "tenir"}, {"vers", cible}, {"nombre", 6}, {"premier", salut}, {"goutte", 10.0}}));
      taches.push_back(pair->demander({{"op", "grandes_trames"}, {"vers", cible}, {"nombre", 4}, {"premier", salut}}));
    }
    std::vector<double> ms;
    int manquees = 0;
    std::mt19937 hasard(26112);
    pause_entre_editions(hasard);
    for (int i = 0; i < 8; ++i) {
      const bool du_serveur = i % 2 == 0;
      auto t = traverser(du_serveur ? paire.serveur() : paire.client(), du_serveur ? paire.client() : paire.serveur(),
                         "Etranger" + std::to_string(i));
      if (t) {
        ms.push_back(t->ms);
      } else {
        ++manquees;
      }
      pause_entre_editions(hasard);
    }
    for (const Json& t : taches) pair->demander({{"op", "arreter"}, {"id", t["id"]}});
    publier_traversees(etat, "edition", std::move(ms));
    etat.counters["objectif_ms"] = 10000;
    etat.counters["manquees"] = manquees;
    etat.counters["memoire_sup_a_mio"] = bench::memoire_mio("VmHWM:", std::to_string(paire.a.pid())) - repos_a;
    etat.counters["memoire_sup_b_mio"] = bench::memoire_mio("VmHWM:", std::to_string(paire.b.pid())) - repos_b;
    etat.counters["objectif_memoire_mio"] = 64;
  }
}
BENCHMARK(BM_EditionEntrePontsSousUnEtrangerSansCle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
