// The home screen's figures (`etat_general`) on the reference household as
// the page reads them through the bridge, beside the same reads through the
// dispatcher of this process: asked again with nothing saved, where the kept
// answer is what should come back (goal: 2 ms at the p50 through the bridge),
// and right after an untimed save that changes what the figures are worked
// out from, a member's category or year of birth, changed from one save to
// the next (goal: 20 ms at the p99). The member is written back as it was
// once measured.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foyer_reference.hpp"
#include "json.hpp"
#include "mesure.hpp"
#include "pont_bench.hpp"

namespace {

using kavelo::Json;
using kavelo::bench::Pont;

constexpr double kObjectifRepetee = 2;
constexpr double kObjectifApresSauvegarde = 20;
// The member changed: an adult born in 1961.
constexpr std::int64_t kMembre = 2;

// A caller of one command, answering its body, or none when it failed.
using Appel = std::function<std::optional<std::string>(const std::string& nom, const Json& corps)>;

Pont& pont_reference() {
  static Pont pont([](const std::filesystem::path& racine) { kavelo::bench::copier_racine_reference(racine); });
  return pont;
}

Appel appel_pont() {
  Pont& pont = pont_reference();
  if (pont.port == 0) return {};
  auto client = std::make_shared<httplib::Client>("127.0.0.1", pont.port);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  client->set_read_timeout(60, 0);
  const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
  return [client, entetes](const std::string& nom, const Json& corps) -> std::optional<std::string> {
    auto r = client->Post(("/ipc/" + nom).c_str(), entetes, corps.dump(), "application/json");
    if (!r || r->status != 200) return std::nullopt;
    return r->body;
  };
}

Appel appel_aiguillage() {
  auto& programme = kavelo::bench::programme_reference();
  if (!programme.pret()) return {};
  return [&programme](const std::string& nom, const Json& corps) -> std::optional<std::string> {
    auto r = programme.appeler(nom, corps);
    if (!r.succes) return std::nullopt;
    return std::get<std::string>(r.contenu);
  };
}

// The member as the listing gives it, and the same with `champ` changed.
struct Changement {
  Json tel_quel;
  Json change;
};

// The member's record anywhere in the listing.
const Json* fiche_membre(const Json& j) {
  if (j.is_object() && j.contains("prenom") && j.value("id", Json()) == Json(kMembre)) return &j;
  if (j.is_structured()) {
    for (const auto& e : j) {
      if (const Json* t = fiche_membre(e)) return t;
    }
  }
  return nullptr;
}

std::optional<Changement> changement(const Appel& appel, const char* champ) {
  const auto liste = appel("membres", Json::object());
  if (!liste) return std::nullopt;
  const Json lue = Json::parse(*liste);
  const Json* m = fiche_membre(lue);
  if (m == nullptr) return std::nullopt;
  Json change = *m;
  if (std::string(champ) == "categorie") {
    change["categorie"] = m->value("categorie", "") == "animal" ? "adulte" : "animal";
  } else {
    change["annee_naissance"] = m->value("annee_naissance", std::int64_t{1961}) == 2012 ? 1961 : 2012;
  }
  return Changement{*m, change};
}

void repetee(benchmark::State& etat, const Appel& appel) {
  if (!appel) return etat.SkipWithError("no reference household");
  // The first read works the figures out and keeps them.
  if (!appel("etat_general", Json::object())) return etat.SkipWithError("etat_general failed");
  kavelo::bench::mesurer(etat, [&] { return appel("etat_general", Json::object()).has_value(); });
  etat.counters["objectif_ms"] = kObjectifRepetee;
}

void apres_sauvegarde(benchmark::State& etat, const Appel& appel, const char* champ) {
  if (!appel) return etat.SkipWithError("no reference household");
  const auto c = changement(appel, champ);
  if (!c) return etat.SkipWithError("member not found");
  bool tour = false;
  const auto sauver = [&] {
    tour = !tour;
    return appel("enregistrer_membre", {{"membre", tour ? c->change : c->tel_quel}}).has_value();
  };
  kavelo::bench::mesurer_apres(etat, sauver, [&] { return appel("etat_general", Json::object()).has_value(); });
  if (!appel("enregistrer_membre", {{"membre", c->tel_quel}})) return etat.SkipWithError("member not written back");
  etat.counters["objectif_ms"] = kObjectifApresSauvegarde;
}

const bool enregistres = [] {
  struct Chemin {
    const char* nom;
    Appel (*appel)();
  };
  for (const Chemin chemin : {Chemin{"Pont", &appel_pont}, Chemin{"Aiguillage", &appel_aiguillage}}) {
    const std::string base = std::string("EtatGeneral/") + chemin.nom;
    const auto fabrique = chemin.appel;
    benchmark::RegisterBenchmark((base + "/repetee").c_str(),
                                 [fabrique](benchmark::State& e) { repetee(e, fabrique()); })
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const char* champ : {"categorie", "annee_naissance"}) {
      benchmark::RegisterBenchmark((base + "/apres_" + champ).c_str(),
                                   [fabrique, champ](benchmark::State& e) { apres_sauvegarde(e, fabrique(), champ); })
          ->Iterations(100)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
