// Radio sharing through the dispatcher: the listing `objets_radio` on a store
// of 2,000 points, zones and routes with 10,000 contributions (goal: p99
// under 20 ms); a point published with its store rewritten, encrypted, beside
// a journal of 10,000 messages (goal: under 250 ms); and a map trace and zone
// of 100,000 vertices each shared from the reference household, simplified to
// 25 and 40 (goal: under 100 ms each).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <random>

#include "appel_commande.hpp"
#include "commandes/requete.hpp"
#include "coquille.hpp"
#include "foyer_reference.hpp"
#include "mesure.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/etat_radio.hpp"
#include "poste_radio/stockage.hpp"
#include "station_chiffree.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::moteur::poste_radio;

// A station folder encrypted as the vault keeps it, with a long journal and
// a large shared store; no link, so a publication is stored and saved only.
struct StationPartage : kavelo::bench::StationChiffree {
  StationPartage() : StationChiffree("partage", 11, 3) {
    Poste& poste = radio->poste->poste;
    std::mt19937 hasard(83);
    const auto cle_objet = [](std::uint32_t noeud, std::uint32_t n) { return (std::uint64_t{noeud} << 32) | n; };
    const auto point_geo = [&] {
      return kavelo::radio::PointGeo{488'000'000 + static_cast<std::int32_t>(hasard() % 1'000'000),
                                     23'000'000 + static_cast<std::int32_t>(hasard() % 1'000'000)};
    };
    std::vector<std::uint64_t> cles;
    for (std::uint32_t i = 0; i < 2'000; ++i) {
      const std::uint32_t auteur = i % 5 == 0 ? 0 : 0x10 + i % 40;
      const std::uint64_t k = cle_objet(auteur == 0 ? 0x11223344 : auteur, i);
      kavelo::radio::ObjetRadio o{k, 1 + i % 5, auteur == 0 ? 0x11223344 : auteur, {}};
      if (i % 3 == 0) {
        kavelo::radio::ZoneObjet z;
        z.categorie = 1;
        z.nom = "Zone " + std::to_string(i);
        for (int s = 0; s < 40; ++s) z.sommets.push_back(point_geo());
        o.corps = z;
      } else if (i % 3 == 1) {
        kavelo::radio::TrajetObjet t;
        t.nom = "Trajet " + std::to_string(i);
        for (int s = 0; s < 25; ++s) t.points.push_back(point_geo());
        t.profils.assign(24, 0);
        o.corps = t;
      } else {
        kavelo::radio::PointObjet p;
        p.categorie = static_cast<std::uint8_t>(i % 18);
        const auto g = point_geo();
        p.latitude = g.latitude;
        p.longitude = g.longitude;
        p.nom = "Point " + std::to_string(i);
        p.note = "Note du point partagé";
        p.signale_le_min = 29'000'000 + i;
        o.corps = p;
      }
      poste.table_objets.objets[k] = o;
      poste.suivi_objets[k] = {1'700'000'000'000ULL + i, auteur, false};
      cles.push_back(k);
    }
    for (std::uint32_t i = 0; i < 10'000; ++i) {
      const std::uint32_t auteur = 0x80 + i % 60;
      kavelo::radio::ContributionObjet c;
      c.cible = cles[hasard() % cles.size()];
      c.genre = static_cast<std::uint8_t>(1 + i % 4);
      c.le_min = 29'000'000 + i;
      c.texte = "Vu ce matin, toujours praticable";
      const std::uint64_t k = cle_objet(auteur, 100'000 + i);
      poste.table_objets.objets[k] = {k, 1, auteur, c};
      poste.suivi_objets[k] = {1'700'000'000'000ULL + i, auteur, false};
    }
    for (std::uint64_t id = 1; id <= 10'000; ++id) {
      MessageRadio m;
      m.id = 1'700'000'000'000 + id;
      m.le_ms = m.id;
      m.de = id % 2 ? 0x30000000 + static_cast<std::uint32_t>(id % 1'000) + 1 : 0;
      m.vers = 0xFFFFFFFF;
      m.genre = "texte";
      m.texte = "Message " + std::to_string(id) + " : tout le monde va bien, eau pour trois jours.";
      m.etat = id % 2 ? EtatMessage::Recu : EtatMessage::Emis;
      m.lu = true;
      m.numero = static_cast<std::uint16_t>(id);
      poste.journal_messages.push_back(std::move(m));
    }
    poste.noeud = 0x11223344;
    installer();
  }

  app::Reponse appeler(const std::string& nom, Json corps) {
    return kavelo::bench::aiguiller_et_attendre(nom, std::move(corps));
  }
};

void BM_PartageObjetsRadio(benchmark::State& etat) {
  StationPartage s;
  const auto lister = [&] {
    const auto r = s.appeler("objets_radio", Json::object());
    const auto* texte = std::get_if<std::string>(&r.contenu);
    return r.succes && texte != nullptr && texte->size() > 100'000;
  };
  // The first call, with nothing kept yet, on its own.
  const auto debut = std::chrono::steady_clock::now();
  if (!lister()) return etat.SkipWithError("la commande a échoué");
  etat.counters["premier_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  kavelo::bench::mesurer(etat, lister);
  etat.counters["objectif_ms"] = 20;
}
BENCHMARK(BM_PartageObjetsRadio)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same listing with a contribution received from the radio before each
// call (untimed), merged into the store as the link merges it.
void BM_PartageObjetsRadioApresReception(benchmark::State& etat) {
  StationPartage s;
  std::vector<std::uint64_t> cibles;
  for (const auto& [cle, o] : s.radio->poste->poste.table_objets.objets) {
    if (!std::holds_alternative<kavelo::radio::ContributionObjet>(o.corps)) cibles.push_back(cle);
  }
  std::uint32_t n = 0;
  kavelo::bench::mesurer_apres(
      etat,
      [&] {
        kavelo::radio::ContributionObjet c;
        c.cible = cibles[n * 7 % cibles.size()];
        c.genre = 1;
        c.le_min = 30'000'000 + n;
        c.texte = "Toujours là";
        const std::uint64_t k = (std::uint64_t{0x99} << 32) | n++;
        std::lock_guard verrou(s.radio->poste->verrou);
        auto& poste = s.radio->poste->poste;
        kavelo::radio::fusionner_objet_radio(poste.table_objets, {k, 1, 0x99, c});
        poste.suivi_objets[k] = {1'800'000'000'000ULL + static_cast<std::uint64_t>(n), 0x99, false};
        return true;
      },
      [&] {
        const auto r = s.appeler("objets_radio", Json::object());
        const auto* texte = std::get_if<std::string>(&r.contenu);
        return r.succes && texte != nullptr && texte->size() > 100'000;
      });
  etat.counters["objectif_ms"] = 20;
}
BENCHMARK(BM_PartageObjetsRadioApresReception)->Unit(benchmark::kMillisecond)->Iterations(200);

// A point published again under its key: the store changed and rewritten whole, encrypted.
void BM_PartagePublierPointSauvegarde(benchmark::State& etat) {
  StationPartage s;
  const auto premier = s.appeler("partager_point_radio", Json{{"nom", "Point d'eau"}, {"note", "Puits"}, {"categorie", "eau"},
                                                              {"latitude", 48.85}, {"longitude", 2.35}});
  const auto* cle = std::get_if<std::string>(&premier.contenu);
  if (!premier.succes || cle == nullptr) {
    etat.SkipWithError("the first publication failed");
    return;
  }
  const std::string id = Json::parse(*cle).get<std::string>();
  kavelo::bench::mesurer(etat, [&] {
    return s.appeler("partager_point_radio", Json{{"nom", "Point d'eau"}, {"note", "Puits"}, {"categorie", "eau"},
                                                 {"latitude", 48.85}, {"longitude", 2.35}, {"remplace", id}})
        .succes;
  });
  etat.counters["objectif_ms"] = 250;
}
BENCHMARK(BM_PartagePublierPointSauvegarde)->Unit(benchmark::kMillisecond)->Iterations(30);

// A map element of 100,000 vertices shared from the reference household,
// deleted after: the reference reads that come after it (crisis plans and
// their map) must find the household as it was written.
void partager_element(benchmark::State& etat, const std::string& genre) {
  auto& programme = kavelo::bench::programme_reference();
  if (!programme.pret()) {
    etat.SkipWithError("reference household not ready");
    return;
  }
  Json sommets = Json::array();
  for (int i = 0; i < 100'000; ++i) {
    const double a = 2 * 3.14159265358979 * i / 100'000;
    sommets.push_back(genre == "zone" ? Json::array({2.35 + 0.05 * std::cos(a), 48.85 + 0.03 * std::sin(a) + 1e-4 * (i % 7)})
                                      : Json::array({2.0 + i * 1e-5, 48.0 + 0.01 * std::sin(i / 500.0)}));
  }
  if (genre == "zone") sommets.push_back(sommets[0]);
  const Json geometrie = {{"type", genre == "zone" ? "Polygon" : "LineString"},
                          {"coordinates", genre == "zone" ? Json::array({sommets}) : sommets}};
  const Json element = {{"id", nullptr}, {"genre", genre}, {"nom", "Grand " + genre}, {"notes", ""}, {"couleur", "#7048e8"},
                        {"geometrie", geometrie.dump()}, {"categorie", genre == "zone" ? "danger" : ""}, {"trajet", nullptr},
                        {"objet_radio", nullptr}, {"lieu", nullptr}, {"infos", nullptr}};
  const auto enregistre = programme.appeler("enregistrer_element_carte", Json{{"element", element}});
  const auto* id = std::get_if<std::string>(&enregistre.contenu);
  if (!enregistre.succes || id == nullptr) {
    etat.SkipWithError("the element was not saved");
    return;
  }
  const Json numero = Json::parse(*id);
  kavelo::bench::mesurer(etat, [&] { return programme.appeler("partager_element_carte", Json{{"id", numero}}).succes; });
  if (!programme.appeler("supprimer_element_carte", Json{{"id", numero}}).succes) {
    etat.SkipWithError("the element was not deleted");
    return;
  }
  etat.counters["objectif_ms"] = 100;
}
void BM_PartageElementTrace100k(benchmark::State& etat) { partager_element(etat, "trace"); }
void BM_PartageElementZone100k(benchmark::State& etat) { partager_element(etat, "zone"); }
BENCHMARK(BM_PartageElementTrace100k)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PartageElementZone100k)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
