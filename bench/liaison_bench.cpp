// The household sync between two real encrypted household databases,
// through the real client and server over a TCP connection on 127.0.0.1:
// 10,000 rows changed on one side (goal: 5,000 rows applied a second or
// more), then 5,000 on each; and the summaries of the reference household
// (goal: under 100 ms each, read on connections of their own).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "foyer_reference.hpp"
#include "reseau_local.hpp"
#include "reseau_local/balise_foyer.hpp"
#include "reseau_local/session_foyer.hpp"
#include "synchro/echange_foyer.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

Cle32 cle_banc() {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(i * 11 + 1);
  return c;
}

// One device's household file, read through connections of its own.
struct AppareilBanc {
  fs::path chemin;
  std::unique_ptr<EtatFoyer> foyer;

  explicit AppareilBanc(fs::path c) : chemin(std::move(c)) {
    auto base = ouvrir_base_chiffree(chemin, cle_banc());
    auto prete = base ? preparer_base_foyer(std::move(*base)) : Resultat<Base>(echec(Erreur("base")));
    if (!prete) return;
    const Cle32 cle = cle_banc();
    foyer = std::make_unique<EtatFoyer>(std::move(*prete), [p = chemin, cle] {
      return ouvrir_base_foyer_en_lecture(p, cle);
    });
  }
};

// The reference household written once, and each copy taking its own
// device number, as a second device of the household would.
struct Paire {
  kavelo::test::DossierTemporaire dossier;
  std::unique_ptr<AppareilBanc> a;
  std::unique_ptr<AppareilBanc> b;

  Paire() {
    const fs::path pa = dossier / "a" / "foyer.sqlite";
    const fs::path pb = dossier / "b" / "foyer.sqlite";
    {
      auto base = ouvrir_base_chiffree(pa, cle_banc());
      auto prete = base ? preparer_base_foyer(std::move(*base)) : Resultat<Base>(echec(Erreur("base")));
      if (!prete || !prete->executer("BEGIN IMMEDIATE") || !bench::remplir_foyer_reference(*prete) ||
          !prete->executer("COMMIT") || !prete->executer("PRAGMA wal_checkpoint(TRUNCATE)")) {
        return;
      }
    }
    fs::create_directories(pb.parent_path());
    fs::copy_file(pa, pb);
    if (!nouveau_numero_appareil(pb, cle_banc())) return;
    a = std::make_unique<AppareilBanc>(pa);
    b = std::make_unique<AppareilBanc>(pb);
  }
};

// Counts the batches and their bytes on the way.
struct EchangeCompte final : reseau_local::EchangeFoyer {
  EchangeFoyerBase echange;
  std::size_t lots = 0;
  std::size_t octets = 0;
  double ms[4] = {};
  explicit EchangeCompte(EtatFoyer& f) : echange([&f]() -> EtatFoyer& { return f; }, nullptr) {}
  template <class F>
  auto chrono(int i, F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    auto r = f();
    ms[i] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return r;
  }
  Resultat<Octets> sommaire() override { return chrono(0, [&] { return echange.sommaire(); }); }
  Resultat<std::vector<std::string>> lignes_a_envoyer(radio::VueOctets s) override {
    return chrono(1, [&] { return echange.lignes_a_envoyer(s); });
  }
  Resultat<std::pair<Octets, std::size_t>> lot_suivant(std::span<const std::string> r) override {
    auto lot = chrono(2, [&] { return echange.lot_suivant(r); });
    if (lot && !lot->first.empty()) {
      ++lots;
      octets += lot->first.size();
    }
    return lot;
  }
  Resultat<std::uint64_t> appliquer_lot(radio::VueOctets c) override {
    return chrono(3, [&] { return echange.appliquer_lot(c); });
  }
  ~EchangeCompte() override {
    if (std::getenv("KAVELO_BANC_DETAIL"))
      std::fprintf(stderr, "sommaire %.0f ms, lignes %.0f ms, lots %.0f ms, application %.0f ms\n", ms[0], ms[1],
                   ms[2], ms[3]);
  }
};

struct BilanBanc {
  bool ok = false;
  std::uint64_t appliquees = 0;
  std::size_t lots = 0;
  std::size_t octets = 0;
  double secondes = 0;
};

// A whole session, `client` connecting to `serveur` on 127.0.0.1.
BilanBanc synchroniser(AppareilBanc& client, AppareilBanc& serveur) {
  BilanBanc bilan;
  const Cle32 cle = cle_banc();
  const auto identifiant = reseau_local::deriver_identifiant_foyer(cle);
  auto ecoute = plateforme::EcouteTcp::ouvrir(*radio::lire_adresse_socket("127.0.0.1:0"));
  if (!ecoute) return bilan;
  auto echange_serveur = std::make_shared<EchangeCompte>(*serveur.foyer);
  reseau_local::ServeurSynchro s;
  s.cle = cle;
  s.identifiant = identifiant;
  s.appareil = 2;
  s.echange = echange_serveur;
  std::uint64_t appliquees_serveur = 0;
  s.apres_echange = [&](std::uint64_t, std::uint64_t, std::uint64_t a) { appliquees_serveur = a; };
  const auto adresse = (*ecoute)->adresse_locale();
  const auto debut = std::chrono::steady_clock::now();
  std::thread fil([&] {
    auto c = (*ecoute)->accepter(10s);
    if (c) reseau_local::servir_synchro_foyer(std::move(*c), s);
  });
  plateforme::ReseauSysteme reseau;
  EchangeCompte echange(*client.foyer);
  reseau_local::ArretSession arret;
  auto r = reseau_local::synchroniser_comme_client(reseau, adresse, cle, identifiant, 1, echange, arret);
  fil.join();
  bilan.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  bilan.ok = r.has_value();
  if (!r) std::fprintf(stderr, "synchronisation : %s\n", r.error().texte().c_str());
  bilan.appliquees = (r ? r->appliquees : 0) + appliquees_serveur;
  bilan.lots = echange.lots + echange_serveur->lots;
  bilan.octets = echange.octets + echange_serveur->octets;
  return bilan;
}

// `nouveaux` stock articles added and `objets_changes` objects changed,
// from the first object or from the last.
Resultat<void> changer(AppareilBanc& x, int nouveaux, int objets_changes, int graine, bool depuis_la_fin = false) {
  return x.foyer->ecrire([&](Base& b) -> Resultat<void> {
    auto article = b.preparer(
        "INSERT INTO stock_articles (categorie, nom, quantite, unite) VALUES ('conserves', ?1, 3, 'boîte')");
    if (!article) return echec(std::move(article.error()));
    for (int i = 0; i < nouveaux; ++i) {
      article->reinitialiser();
      article->lier(1, "Conserve " + std::to_string(graine) + "-" + std::to_string(i));
      KAVELO_ESSAYER(article->executer());
    }
    auto objet = b.preparer(depuis_la_fin
                                ? "UPDATE objets SET notes = ?1 WHERE id IN (SELECT id FROM objets ORDER BY id DESC LIMIT ?2)"
                                : "UPDATE objets SET notes = ?1 WHERE id IN (SELECT id FROM objets ORDER BY id LIMIT ?2)");
    if (!objet) return echec(std::move(objet.error()));
    objet->lier(1, "revu " + std::to_string(graine)).lier(2, objets_changes);
    return objet->executer();
  });
}

void publier(benchmark::State& etat, const BilanBanc& b) {
  etat.counters["lignes_par_s"] = b.secondes > 0 ? static_cast<double>(b.appliquees) / b.secondes : 0;
  etat.counters["lignes"] = static_cast<double>(b.appliquees);
  etat.counters["lots"] = static_cast<double>(b.lots);
  etat.counters["octets"] = static_cast<double>(b.octets);
  etat.counters["objectif_lignes_par_s"] = 5000;
}

void BM_SynchroDixMilleLignesDUnCote(benchmark::State& etat) {
  for (auto _ : etat) {
    etat.PauseTiming();
    Paire p;
    if (!p.a || !p.b || !changer(*p.a, 5000, 5000, 1)) {
      etat.SkipWithError("foyer de référence impossible");
      return;
    }
    etat.ResumeTiming();
    const BilanBanc b = synchroniser(*p.a, *p.b);
    if (!b.ok) {
      etat.SkipWithError("la synchronisation a échoué");
      return;
    }
    publier(etat, b);
    etat.PauseTiming();
    p.a.reset();
    p.b.reset();
    etat.ResumeTiming();
  }
}
BENCHMARK(BM_SynchroDixMilleLignesDUnCote)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SynchroCinqMilleLignesDeChaqueCote(benchmark::State& etat) {
  for (auto _ : etat) {
    etat.PauseTiming();
    Paire p;
    // Each changes its own half of the objects.
    if (!p.a || !p.b || !changer(*p.a, 2500, 2500, 1) || !changer(*p.b, 2500, 2500, 2, true)) {
      etat.SkipWithError("foyer de référence impossible");
      return;
    }
    etat.ResumeTiming();
    const BilanBanc b = synchroniser(*p.a, *p.b);
    if (!b.ok) {
      etat.SkipWithError("la synchronisation a échoué");
      return;
    }
    publier(etat, b);
  }
}
BENCHMARK(BM_SynchroCinqMilleLignesDeChaqueCote)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The fingerprint (every 2 s), the summary and the rows to send against an
// identical peer, on the reference household.
void BM_SommairesDuFoyerDeReference(benchmark::State& etat) {
  Paire p;
  if (!p.a) {
    etat.SkipWithError("foyer de référence impossible");
    return;
  }
  EchangeFoyerBase echange([&]() -> EtatFoyer& { return *p.a->foyer; }, nullptr);
  std::vector<double> empreinte, sommaire, lignes;
  std::size_t octets = 0;
  for (auto _ : etat) {
    auto t0 = std::chrono::steady_clock::now();
    auto e = p.a->foyer->lire([](Base& b) { return reseau_local::calculer_empreinte(b); });
    auto t1 = std::chrono::steady_clock::now();
    auto s = echange.sommaire();
    auto t2 = std::chrono::steady_clock::now();
    if (!e || !s) {
      etat.SkipWithError("lecture impossible");
      return;
    }
    auto l = echange.lignes_a_envoyer(*s);
    auto t3 = std::chrono::steady_clock::now();
    if (!l || !l->empty()) {
      etat.SkipWithError("des lignes à envoyer à un pair identique");
      return;
    }
    octets = s->size();
    empreinte.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    sommaire.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    lignes.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  etat.counters["empreinte_ms"] = median(empreinte);
  etat.counters["sommaire_ms"] = median(sommaire);
  etat.counters["lignes_a_envoyer_ms"] = median(lignes);
  etat.counters["sommaire_octets"] = static_cast<double>(octets);
  etat.counters["objectif_ms"] = 100;
}
BENCHMARK(BM_SommairesDuFoyerDeReference)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
