// The radio store of a station that has kept a long journal: 10,000 messages
// and 2,000 shared objects, saved and loaded in a protected (encrypted)
// folder. Every save rewrites the three files whole, so its cost grows with
// the journal.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "coffre/dossiers_proteges.hpp"
#include "mesure.hpp"
#include "poste_radio/stockage.hpp"

namespace {

using namespace kavelo::moteur::poste_radio;
namespace fs = std::filesystem;

struct Magasin {
  fs::path dossier;
  Poste poste;
  kavelo::Cle32 cle;

  Magasin() {
    dossier = fs::temp_directory_path() / ("kavelo-bench-radio-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 11 + 3);
    kavelo::moteur::enregistrer_dossier_protege(dossier, &cle);
    for (std::uint64_t id = 1; id <= 10'000; ++id) {
      MessageRadio m;
      m.id = 1'700'000'000'000 + id;
      m.le_ms = m.id;
      m.de = static_cast<std::uint32_t>(id % 40);
      m.vers = id % 3 ? 0xFFFFFFFF : 7;
      m.genre = id % 10 ? "texte" : "statut";
      m.texte = "Message " + std::to_string(id) + " : tout le monde va bien, eau pour trois jours.";
      m.etat = id % 2 ? EtatMessage::Recu : EtatMessage::Emis;
      m.snr = 6.25F;
      m.numero = static_cast<std::uint16_t>(id);
      m.recu_par = {3, 5};
      poste.journal_messages.push_back(std::move(m));
    }
    poste.table_objets.noeud = 7;
    for (int i = 0; i < 2'000; ++i) {
      PointObjet point;
      point.nom = "Point d'eau " + std::to_string(i);
      point.note = "Potable après ébullition";
      point.latitude = 488'566'000 + i;
      point.longitude = 23'522'000 - i;
      const auto objet = ajouter_objet_radio(poste.table_objets, point);
      poste.suivi_objets[objet.cle] = {1'700'000'000'000, 0, i % 2 == 0};
    }
  }
  ~Magasin() { fs::remove_all(dossier); }
};

Magasin& magasin() {
  static Magasin m;
  return m;
}

void BM_PosteRadioSauvegarde(benchmark::State& etat) {
  auto& m = magasin();
  kavelo::bench::mesurer(etat, [&] { return stockage_messages_radio(m.dossier, m.poste).has_value(); });
}
BENCHMARK(BM_PosteRadioSauvegarde)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_PosteRadioChargement(benchmark::State& etat) {
  auto& m = magasin();
  if (!stockage_messages_radio(m.dossier, m.poste)) {
    etat.SkipWithError("la sauvegarde a échoué");
    return;
  }
  kavelo::bench::mesurer(etat, [&] {
    const auto poste = charger_poste_radio(m.dossier, 7, 0);
    return poste.journal_messages.size() == 10'000 && poste.table_objets.objets.size() == 2'000;
  });
}
BENCHMARK(BM_PosteRadioChargement)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
