// The station's rules under load: the duplicate filter's journal check with
// 10,000 received group texts, the current view of 2,000 shared objects
// and 5,000 contributions, and one pass of the simulated loop carrying 20
// sends each way.

#include <benchmark/benchmark.h>

#include <random>

#include "dossier_temporaire.hpp"
#include "mesure.hpp"
#include "poste_radio/accuses.hpp"
#include "poste_radio/boucle_simulee.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/objets_actuels.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur::poste_radio;
namespace contenu = kavelo::radio::contenu;

constexpr std::size_t kTextesJournal = 10'000;

std::uint64_t heure_banc() { return 1'800'000'000'000; }

contenu::TexteGroupe texte_groupe(std::size_t i) {
  return contenu::TexteGroupe{static_cast<std::uint16_t>(i),
                              "Message du groupe numéro " + std::to_string(i) + ", point d'eau au lavoir"};
}

// A station whose journal holds 10,000 group texts received from 50 nodes.
Poste poste_textes_recus() {
  Poste poste;
  for (std::size_t i = 0; i < kTextesJournal; ++i) {
    (void)journaliser_message_poste(poste, 0x100 + static_cast<std::uint32_t>(i % 50), kavelo::radio::kTousLesNoeuds,
                                    texte_groupe(i), EtatMessage::Recu, 6.5F, heure_banc);
  }
  return poste;
}

// The check as a running loop makes it: the memory warm, each new text
// journaled after it is checked.
void BM_StationDoublonTexteGroupe(benchmark::State& etat) {
  Poste poste = poste_textes_recus();
  MemoireDoublons memoire;
  std::size_t n = kTextesJournal;
  suivre_journal_doublons(memoire, poste.journal_messages);
  (void)est_doublon(memoire, poste.journal_messages, 0x101, texte_groupe(n++), false, heure_banc());
  kavelo::bench::mesurer_apres(
      etat,
      [&] {
        // The text just checked is journaled, and one already journaled
        // from its sender is found there.
        return journaliser_message_poste(poste, 0x101, kavelo::radio::kTousLesNoeuds, texte_groupe(n - 1), EtatMessage::Recu,
                                         6.5F, heure_banc)
                   .has_value() &&
               est_doublon(memoire, poste.journal_messages, 0x107, texte_groupe(7), false, heure_banc() + n);
      },
      [&] {
        const std::size_t i = n++;
        return !est_doublon(memoire, poste.journal_messages, 0x101, texte_groupe(i), false, heure_banc() + n);
      });
}
BENCHMARK(BM_StationDoublonTexteGroupe)->Unit(benchmark::kMillisecond)->Iterations(500);

// The journal's texts fingerprinted, as the loop does once at its start.
void BM_StationDoublonEmpreintesJournal(benchmark::State& etat) {
  const Poste poste = poste_textes_recus();
  MemoireDoublons memoire;
  kavelo::bench::mesurer_apres(
      etat, [&] { memoire = {}; return true; },
      [&] {
        suivre_journal_doublons(memoire, poste.journal_messages);
        return memoire.textes_groupe_recus.size() == kTextesJournal;
      });
}
BENCHMARK(BM_StationDoublonEmpreintesJournal)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_StationObjetsActuels(benchmark::State& etat) {
  Poste poste;
  std::mt19937 hasard(80);
  const auto cle = [](std::uint32_t noeud, std::uint32_t n) { return (std::uint64_t{noeud} << 32) | n; };
  for (std::uint32_t i = 0; i < 2'000; ++i) {
    const std::uint32_t auteur = 0x10 + i % 40;
    kavelo::radio::PointObjet p;
    p.categorie = static_cast<std::uint8_t>(i % 18);
    p.latitude = 488'000'000 + static_cast<std::int32_t>(hasard() % 1'000'000);
    p.longitude = 23'000'000 + static_cast<std::int32_t>(hasard() % 1'000'000);
    p.nom = "Point " + std::to_string(i);
    p.note = "Note du point";
    p.signale_le_min = 29'000'000 + i;
    if (i % 3 == 0) p.infos.horaires = "8h-20h";
    poste.table_objets.objets[cle(auteur, i)] = {cle(auteur, i), 1 + i % 5, auteur, p};
    poste.suivi_objets[cle(auteur, i)] = {heure_banc() + i, auteur, false};
  }
  for (std::uint32_t i = 0; i < 5'000; ++i) {
    const std::uint32_t auteur = 0x80 + i % 60;
    const std::uint32_t cible = static_cast<std::uint32_t>(hasard() % 2'000);
    kavelo::radio::ContributionObjet c;
    c.cible = cle(0x10 + cible % 40, cible);
    c.genre = static_cast<std::uint8_t>(1 + i % 4);
    c.le_min = 29'000'000 + i;
    c.texte = "Vu ce matin";
    poste.table_objets.objets[cle(auteur, 100'000 + i)] = {cle(auteur, 100'000 + i), 1, auteur, c};
    poste.suivi_objets[cle(auteur, 100'000 + i)] = {heure_banc() + i, auteur, false};
  }
  kavelo::bench::mesurer(etat, [&] {
    const auto vue = objets_radio_actuels(poste);
    benchmark::DoNotOptimize(vue.data());
    return vue.size() == 2'000;
  });
}
BENCHMARK(BM_StationObjetsActuels)->Unit(benchmark::kMillisecond)->Iterations(100);

// One pass of the simulated loop: 20 sends queued go out on the medium, the
// base answers each, and its 20 answers come back and are journaled. The
// clock moves an hour between passes, so the airtime budget never refuses.
void BM_StationPasseSimulee(benchmark::State& etat) {
  kavelo::test::DossierTemporaire dossier;
  auto poste = std::make_shared<PosteVerrouille>();
  HorlogeManuelle horloge{heure_banc()};
  auto canal = creer_canal_poste();
  ContexteBoucle ctx;
  ctx.reglages.indicatif = "Banc";
  ctx.poste = poste;
  ctx.positions = std::make_shared<EtatPositions>();
  ctx.dossier = dossier / "radio";
  ctx.notifier = [](const MessageRadio*) {};
  ctx.commandes = &canal.second;
  ctx.horloge = &horloge;
  SimulationPoste sim =
      preparer_simulation(false, parametres_preset(PresetModem::LongFast), std::nullopt, heure_banc());
  EchangeSimule echange(sim);
  ctx.echange = &echange;
  BouclePosteModule boucle(ctx, etat_module_simule(sim));
  boucle.demarrer();
  if (!boucle.passe()) {
    etat.SkipWithError("première passe");
    return;
  }
  std::size_t lignes = 0;
  std::uint16_t numero = 0;
  kavelo::bench::mesurer_apres(
      etat,
      [&] {
        horloge.avancer(3'600'000);
        {
          std::lock_guard v(poste->verrou);
          lignes = poste->poste.journal_messages.size();
        }
        for (int i = 0; i < 20; ++i) {
          contenu::TexteDirect t{++numero, "Message " + std::to_string(numero)};
          if (!canal.first.envoyer(CommandePoste{commande::Envoyer{std::nullopt, t, kNoeudBaseSimulee}})) return false;
        }
        // Taken and queued; they leave at the next pass.
        const auto r = boucle.passe();
        return r && *r;
      },
      [&] {
        const auto r = boucle.passe();
        std::lock_guard v(poste->verrou);
        return r && *r && poste->poste.journal_messages.size() >= lignes + 20;
      });
}
BENCHMARK(BM_StationPasseSimulee)->Unit(benchmark::kMillisecond)->Iterations(50);

// The simulation's own share of that pass: the 20 sends out on the medium,
// the base's 20 answers back, without the loop's journal and save.
void BM_StationEchangeSimule(benchmark::State& etat) {
  SimulationPoste sim =
      preparer_simulation(false, parametres_preset(PresetModem::LongFast), std::nullopt, heure_banc());
  EchangeSimule echange(sim);
  EtatModule module = etat_module_simule(sim);
  std::uint64_t maintenant = heure_banc();
  std::uint16_t numero = 0;
  std::vector<kavelo::radio::EnvoiSimule> emis;
  std::vector<RecuRadio> recus;
  kavelo::bench::mesurer_apres(
      etat,
      [&] {
        maintenant += 3'600'000;
        module.evenements.clear();
        for (int i = 0; i < 20; ++i) {
          ++numero;
          mettre_en_file(module.file, kNoeudBaseSimulee,
                         contenu::TexteDirect{numero, "Message " + std::to_string(numero)}, maintenant);
        }
        return true;
      },
      [&] {
        return echange.echanger(module, maintenant, emis, recus).has_value() && emis.size() == 20 &&
               recus.size() >= 20;
      });
}
BENCHMARK(BM_StationEchangeSimule)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
