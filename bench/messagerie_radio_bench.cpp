// The messaging screen's commands through the dispatcher, on a station that
// has kept a long journal (10,000 messages) and heard 1,000 contacts, its
// folder encrypted as the vault keeps it: the message list and the station's
// view the screen reads, and a text sent with its store rewrite.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "appel_commande.hpp"
#include "commandes/requete.hpp"
#include "coquille.hpp"
#include "mesure.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/commande_poste.hpp"
#include "poste_radio/etat_radio.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/stockage.hpp"
#include "station_chiffree.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::moteur::poste_radio;

struct Messagerie : kavelo::bench::StationChiffree {
  std::optional<CanalPoste::Recepteur> recepteur;
  std::shared_ptr<std::atomic<bool>> fin = std::make_shared<std::atomic<bool>>(false);

  Messagerie() : StationChiffree("messagerie", 7, 1) {
    Poste& poste = radio->poste->poste;
    for (std::uint32_t n = 1; n <= 1'000; ++n) {
      Contact c;
      c.noeud = 0x30000000 + n;
      c.indicatif = "Voisin " + std::to_string(n);
      c.tembra = n % 4 == 0;
      c.vu_le_ms = 1'700'000'000'000 + n;
      c.position = std::pair{48.0 + n * 1e-4, 2.0};
      poste.noeuds[c.noeud] = c;
    }
    for (std::uint64_t id = 1; id <= 10'000; ++id) {
      MessageRadio m;
      m.id = 1'700'000'000'000 + id;
      m.le_ms = m.id;
      m.de = id % 2 ? 0x30000000 + static_cast<std::uint32_t>(id % 1'000) + 1 : 0;
      m.vers = id % 5 ? 0xFFFFFFFF : 0x30000001;
      m.genre = id % 10 ? "texte" : "statut";
      m.texte = "Message " + std::to_string(id) + " : tout le monde va bien, eau pour trois jours.";
      m.etat = id % 2 ? EtatMessage::Recu : EtatMessage::Emis;
      m.lu = true;
      m.numero = static_cast<std::uint16_t>(id);
      poste.journal_messages.push_back(std::move(m));
    }
    // A link whose thread takes the commands and drops them: the send is
    // measured to its answer, not to the air.
    auto [e, r] = creer_canal_poste();
    recepteur.emplace(std::move(r));
    LiaisonPoste l;
    l.emetteur = std::move(e);
    l.fini = std::make_shared<std::atomic<bool>>(false);
    l.fil = std::thread([f = fin, fini = l.fini, rec = &*recepteur] {
      while (!f->load()) {
        while (prendre_commande_poste(*rec).issue == CanalPoste::Issue::Valeur) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      fini->store(true);
    });
    {
      std::lock_guard v(radio->verrou_liaison);
      radio->liaison = std::move(l);
    }
    {
      std::lock_guard v(radio->poste->verrou);
      radio->poste->poste.connecte = true;
      radio->poste->poste.noeud = 0x11223344;
    }
    installer();
  }
  ~Messagerie() {
    fin->store(true);
    std::lock_guard v(radio->verrou_liaison);
    if (radio->liaison && radio->liaison->fil.joinable()) radio->liaison->fil.join();
  }

  // The command through the dispatcher, waited for; true on success with a body of `taille_min` bytes or more.
  bool appeler(const std::string& nom, Json corps, std::size_t taille_min) {
    const app::Reponse rep = kavelo::bench::aiguiller_et_attendre(nom, std::move(corps));
    const auto* texte = std::get_if<std::string>(&rep.contenu);
    return rep.succes && texte != nullptr && texte->size() >= taille_min;
  }
};

void BM_MessagerieMessagesRadio500(benchmark::State& etat) {
  Messagerie m;
  kavelo::bench::mesurer(etat, [&] { return m.appeler("messages_radio", Json{{"limite", 500}}, 50'000); });
}
BENCHMARK(BM_MessagerieMessagesRadio500)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_MessagerieEtatRadio(benchmark::State& etat) {
  Messagerie m;
  kavelo::bench::mesurer(etat, [&] { return m.appeler("etat_radio", Json::object(), 50'000); });
}
BENCHMARK(BM_MessagerieEtatRadio)->Unit(benchmark::kMillisecond)->Iterations(300);

// From the call to its answer: journaled, queued, the store rewritten whole
// (encrypted) under both locks.
void BM_MessagerieEnvoyerTexte(benchmark::State& etat) {
  Messagerie m;
  kavelo::bench::mesurer(etat, [&] {
    return m.appeler("envoyer_texte_radio", Json{{"texte", "Tout le monde au point de rendez-vous à 18 h"}, {"vers", nullptr}},
                     4);
  });
}
BENCHMARK(BM_MessagerieEnvoyerTexte)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
