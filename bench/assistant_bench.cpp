// The language-model client on the tiny chat and embeddings models through
// the real llama-server (one thread each, as in the tests): the start to
// ready, the time to the first streamed piece and the pieces per second of a
// 64-token answer against the same request read by a plain HTTP client, the
// client's own time per piece (reading a line, parsing it, the visible text,
// the callback), and the embeddings of 32 texts. The goal: a client overhead
// well under 1 ms per piece, so that the model's time dominates.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assistant/client_llm.hpp"
#include "assistant/serveur_llama.hpp"
#include "dossier_temporaire.hpp"
#include "mesure.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::app;
namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

const fs::path kBuild = KAVELO_BUILD_DIR;
const MessagesDiscussion kMessages{{{"system", "Réponds."}, {"user", "Combien d'eau par jour ?"}}};

void preparer_environnement() {
  ::setenv("TEMBRA_LLAMA_SERVER", (kBuild / "outils/llama/llama-server").c_str(), 1);
  ::setenv("LLAMA_ARG_THREADS", "1", 0);
}

Json corps_64_jetons() {
  Json corps = corps_requete_discussion(kMessages, 64, true);
  corps["ignore_eos"] = true;
  return corps;
}

struct Serveurs {
  test::DossierTemporaire dossier;
  std::optional<ServeurLlama> discussion;
  std::optional<ServeurLlama> vecteurs;
  Serveurs() {
    preparer_environnement();
    auto d = lancer_llama_server(kBuild / "modeles-essai/discussion.gguf", 8094,
                                 ModeServeur::Discussion, {std::nullopt, 2048, 2048, true},
                                 dossier / "app-discussion.log");
    if (d) discussion = std::move(*d);
    auto v = lancer_llama_server(kBuild / "modeles-essai/vecteurs.gguf", 8093, ModeServeur::Vecteurs,
                                 {std::nullopt, 2048, 2048, true}, dossier / "app-vecteurs.log");
    if (v) vecteurs = std::move(*v);
  }
};

Serveurs& serveurs() {
  static Serveurs s;
  return s;
}

void BM_DemarrageServeur(benchmark::State& etat) {
  preparer_environnement();
  test::DossierTemporaire dossier;
  bench::mesurer(etat, [&] {
    auto s = lancer_llama_server(kBuild / "modeles-essai/discussion.gguf", 8095,
                                 ModeServeur::Discussion, {std::nullopt, 2048, 2048, true},
                                 dossier / "app-discussion.log");
    return s.has_value();
  });
}
BENCHMARK(BM_DemarrageServeur)->Iterations(10)->Unit(benchmark::kMillisecond);

// The streamed answer through our client: time to the first piece, pieces
// per second, and the client's own time per piece.
void BM_FluxClient(benchmark::State& etat) {
  auto& s = serveurs();
  if (!s.discussion) return etat.SkipWithError("serveur de discussion absent");
  std::vector<double> premiers, debits, propres;
  for (auto _ : etat) {
    const auto debut = Horloge::now();
    std::optional<Horloge::time_point> premier;
    int morceaux = 0;
    double propre_ms = 0;
    std::string accumule;
    const auto requete = poster_llm(*s.discussion, "/v1/chat/completions");
    auto fin = requete.envoyer_en_lignes(corps_64_jetons(), [&](std::string_view ligne) -> Resultat<bool> {
      const auto t0 = Horloge::now();
      auto lu = lire_ligne_flux(ligne);
      if (!lu) return echec(lu.error());
      if (lu->genre == LigneFlux::Genre::Fin) return false;
      if (lu->a_texte) {
        accumule += lu->morceau;
        std::string visible(texte_visible(accumule));
        benchmark::DoNotOptimize(visible);
        if (!premier) premier = Horloge::now();
        ++morceaux;
      }
      propre_ms += std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
      return true;
    });
    if (!fin || !premier || morceaux == 0) return etat.SkipWithError("flux en échec");
    const double total_s = std::chrono::duration<double>(Horloge::now() - debut).count();
    premiers.push_back(std::chrono::duration<double, std::milli>(*premier - debut).count());
    debits.push_back(morceaux / total_s);
    propres.push_back(propre_ms / morceaux);
  }
  const auto rang = [](std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
  };
  etat.counters["premier_p50_ms"] = rang(premiers, 0.5);
  etat.counters["premier_p99_ms"] = rang(premiers, 0.99);
  etat.counters["morceaux_s_p50"] = rang(debits, 0.5);
  etat.counters["morceaux_s_p1"] = rang(debits, 0.01);
  etat.counters["client_ms_morceau_p50"] = rang(propres, 0.5);
  etat.counters["client_ms_morceau_p99"] = rang(propres, 0.99);
}
BENCHMARK(BM_FluxClient)->Iterations(20)->Unit(benchmark::kMillisecond);

// The same request read by a plain HTTP client, counting "data:" lines.
void BM_FluxHttpBrut(benchmark::State& etat) {
  auto& s = serveurs();
  if (!s.discussion) return etat.SkipWithError("serveur de discussion absent");
  std::vector<double> premiers, debits;
  const std::string corps = corps_64_jetons().dump();
  for (auto _ : etat) {
    httplib::Client client("127.0.0.1", 8094);
    client.set_read_timeout(600, 0);
    client.set_bearer_token_auth(std::string(s.discussion->cle_acces()));
    const auto debut = Horloge::now();
    std::optional<Horloge::time_point> premier;
    int lignes = 0;
    httplib::Request requete;
    requete.method = "POST";
    requete.path = "/v1/chat/completions";
    requete.body = corps;
    requete.set_header("Content-Type", "application/json");
    requete.set_header("Authorization", "Bearer " + std::string(s.discussion->cle_acces()));
    requete.content_receiver = [&](const char* d, size_t n, uint64_t, uint64_t) {
      const std::string_view morceau(d, n);
      for (std::size_t p = morceau.find("data:"); p != std::string_view::npos;
           p = morceau.find("data:", p + 5)) {
        if (!premier) premier = Horloge::now();
        ++lignes;
      }
      return true;
    };
    httplib::Response reponse;
    httplib::Error erreur;
    if (!client.send(requete, reponse, erreur) || !premier) return etat.SkipWithError("flux en échec");
    const double total_s = std::chrono::duration<double>(Horloge::now() - debut).count();
    premiers.push_back(std::chrono::duration<double, std::milli>(*premier - debut).count());
    debits.push_back(lignes / total_s);
  }
  const auto rang = [](std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
  };
  etat.counters["premier_p50_ms"] = rang(premiers, 0.5);
  etat.counters["premier_p99_ms"] = rang(premiers, 0.99);
  etat.counters["lignes_s_p50"] = rang(debits, 0.5);
  etat.counters["lignes_s_p1"] = rang(debits, 0.01);
}
BENCHMARK(BM_FluxHttpBrut)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Embeddings32(benchmark::State& etat) {
  auto& s = serveurs();
  if (!s.vecteurs) return etat.SkipWithError("serveur d'embeddings absent");
  std::vector<std::string> textes;
  for (int i = 0; i < 32; ++i) textes.push_back("Réserve d'eau numéro " + std::to_string(i) + " au cellier");
  bench::mesurer(etat, [&] {
    auto v = calculer_embeddings(*s.vecteurs, textes);
    return v && v->size() == 32;
  });
}
BENCHMARK(BM_Embeddings32)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
