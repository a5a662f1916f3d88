#include "coquille.hpp"

#include <brotli/decode.h>
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace kavelo::plateforme {
namespace {

// A page that keeps what the shell delivers to its callbacks.
class PageDeTest : public Appelant {
 public:
  explicit PageDeTest(std::string fenetre = "main", bool locale = true) : fenetre_(std::move(fenetre)), locale_(locale) {}
  std::string_view fenetre() const override { return fenetre_; }
  bool page_locale() const override { return locale_; }
  void livrer_rappel(std::uint64_t rappel, std::string donnee) override {
    std::lock_guard v(mutex);
    recus.emplace_back(rappel, Json::parse(donnee));
  }
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, Json>> recus;

 private:
  std::string fenetre_;
  bool locale_;
};

Octets compresser(std::string_view texte) {
  std::size_t taille = BrotliEncoderMaxCompressedSize(texte.size()) + 64;
  Octets sortie(taille);
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, texte.size(),
                        reinterpret_cast<const std::uint8_t*>(texte.data()), &taille, sortie.data());
  sortie.resize(taille);
  return sortie;
}

// A small page table and a shell around it.
struct Shell {
  std::vector<std::pair<std::string, Octets>> contenus = {
      {"/assets/index-abcdefgh.js", compresser("console.log(1)")},
      {"/assets/pdf.worker-12345678.mjs", compresser("export {}")},
      {"/assets/openjpeg-aaaaaaaa.wasm", compresser(std::string_view("\0asm", 4))},
      {"/assets/style-bbbbbbbb.css", compresser("body{}")},
      {"/favicon.svg", compresser("<svg/>")},
      {"/index.html", compresser("<!doctype html><title>Kavelo</title>")},
  };
  std::vector<EntreeRessource> entrees;
  std::vector<std::string_view> scripts = {"'sha256-AAA='", "'sha256-BBB='"};
  std::unique_ptr<Coquille> coquille;

  Shell() {
    std::sort(contenus.begin(), contenus.end());  // the table is sorted by key, as the build writes it
    for (const auto& [cle, octets] : contenus) entrees.push_back({cle, octets.data(), octets.size()});
    ContexteCoquille c;
    c.nom_produit = "Kavelo";
    c.version = "0.1.63";
    c.identifiant = "fr.kavelo.app";
    c.fenetre.label = "main";
    c.politique = PolitiqueContenu{{{"default-src", {"'self'"}}, {"script-src", {"'self'", "'wasm-unsafe-eval'"}},
                                    {"style-src", {"'self'", "'unsafe-inline'"}}}};
    c.permissions = TablePermissions({"plugin:app|version", "plugin:app|bundle_type", "plugin:event|listen",
                                      "plugin:event|unlisten", "plugin:event|emit", "plugin:versions|verifier"});
    c.ressources = TableRessources{entrees, scripts};
    coquille = std::make_unique<Coquille>(std::move(c));
  }

  // Calls and gives the answer, which must come at once.
  ReponseAppel appeler(const std::string& nom, std::string_view corps = "{}",
                       std::shared_ptr<Appelant> page = std::make_shared<PageDeTest>(), Entetes entetes = {}) {
    std::optional<ReponseAppel> reponse;
    int nombre = 0;
    coquille->appeler(nom, entetes, std::span(reinterpret_cast<const std::uint8_t*>(corps.data()), corps.size()),
                      page, Repondeur([&](ReponseAppel r) {
                        ++nombre;
                        reponse = std::move(r);
                      }));
    EXPECT_EQ(nombre, 1) << nom;
    return reponse.value_or(ReponseAppel{false, std::string("\"no answer\""), {}});
  }
};

std::string texte(const ReponseAppel& r) { return std::get<std::string>(r.contenu); }

TEST(Coquille, PluginCallsAreCheckedAgainstThePermissionTableFirst) {
  Shell s;
  struct Cas {
    std::string nom;
    bool succes;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {"plugin:app|version", true, "\"0.1.63\""},
      {"plugin:updater|check", false, "\"Command plugin:updater|check not allowed by ACL\""},
      {"plugin:barcode-scanner|scan", false, "\"Command plugin:barcode-scanner|scan not allowed by ACL\""},
      {"plugin:app", false, "\"Command plugin:app not allowed by ACL\""},
      // Allowed, but the plug-in is not part of this build yet.
      {"plugin:versions|verifier", false, "\"plugin versions not found\""},
      // Allowed and registered, but the plug-in has no such command.
      {"plugin:app|bundle_type", false, "\"Command plugin:app|bundle_type not found\""},
  };
  for (const auto& c : cas) {
    const auto r = s.appeler(c.nom);
    EXPECT_EQ(r.succes, c.succes) << c.nom;
    EXPECT_EQ(texte(r), c.texte) << c.nom;
  }
  // Another window, or a page that is not the embedded one, gets nothing.
  EXPECT_EQ(texte(s.appeler("plugin:app|version", "{}", std::make_shared<PageDeTest>("autre"))),
            "\"Command plugin:app|version not allowed by ACL\"");
  EXPECT_EQ(texte(s.appeler("plugin:app|version", "{}", std::make_shared<PageDeTest>("main", false))),
            "\"Command plugin:app|version not allowed by ACL\"");
}

TEST(Coquille, CommandsGoToTheHandlerAndUnknownNamesAreRefusedByTheShell) {
  Shell s;
  std::vector<std::string> vus;
  s.coquille->installer_commandes([&](AppelPage& appel) {
    vus.push_back(appel.nom);
    if (appel.nom != "connue") return false;
    appel.repondeur.repondre(ReponseAppel{true, std::string("42"), {}});
    return true;
  });
  EXPECT_EQ(texte(s.appeler("connue")), "42");
  EXPECT_EQ(texte(s.appeler("inconnue")), "\"Command inconnue not found\"");
  EXPECT_EQ(texte(s.appeler("")), "\"Command  not found\"");
  // A window other than `main` still reaches back-end commands: they are not permission-checked.
  EXPECT_EQ(texte(s.appeler("connue", "{}", std::make_shared<PageDeTest>("autre"))), "42");
  // A body that is not JSON is refused before any handler sees it.
  const auto r = s.appeler("connue", "{\"a\":");
  EXPECT_FALSE(r.succes);
  EXPECT_NE(texte(r).find("parse error"), std::string::npos) << texte(r);
  EXPECT_EQ(vus, (std::vector<std::string>{"connue", "inconnue", "", "connue"}));
}

TEST(LireCorpsAppel, ReadsJsonOrRawBytesAndNotesKeysGivenTwice) {
  const auto octets = [](std::string_view t) {
    return std::span(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
  };
  auto vide = lire_corps_appel({}, {});
  ASSERT_TRUE(vide);
  EXPECT_EQ(std::get<Json>(vide->corps), Json::object());

  auto brut = lire_corps_appel(octets("{\"a\":1}"), {{"content-type", "application/octet-stream"}});
  ASSERT_TRUE(brut);
  EXPECT_EQ(std::get<Octets>(brut->corps).size(), 7u);

  auto doubles = lire_corps_appel(
      octets(R"({"langue":"fr","langue":"en","details":{"article_id":1,"x":[{"a":1,"a":2}],"article_id":2},"ok":{"b":1}})"),
      {{"content-type", "application/json"}});
  ASSERT_TRUE(doubles);
  ASSERT_EQ(doubles->doublons.size(), 3u);
  EXPECT_EQ(doubles->doublons[0].argument, "langue");
  EXPECT_EQ(doubles->doublons[0].cle, "langue");
  EXPECT_EQ(doubles->doublons[1].argument, "details");
  EXPECT_EQ(doubles->doublons[1].cle, "a");
  EXPECT_EQ(doubles->doublons[2].argument, "details");
  EXPECT_EQ(doubles->doublons[2].cle, "article_id");
}

TEST(Evenements, ListenersGetTheirEventsUntilTheyStopListening) {
  Shell s;
  auto page = std::make_shared<PageDeTest>();
  std::vector<std::pair<std::string, std::string>> observes;
  s.coquille->evenements().observer(
      [&](std::string_view nom, const std::string& donnee) { observes.emplace_back(nom, donnee); });

  const auto id = s.appeler("plugin:event|listen", R"({"event":"foyer-maj","target":{"kind":"Any"},"handler":77})", page);
  ASSERT_TRUE(id.succes);
  s.coquille->evenements().emettre("foyer-maj", nullptr);
  s.coquille->evenements().emettre("radio-maj", Json{{"n", 1}});
  ASSERT_EQ(page->recus.size(), 1u);
  EXPECT_EQ(page->recus[0].first, 77u);
  EXPECT_EQ(page->recus[0].second["event"], "foyer-maj");
  EXPECT_EQ(page->recus[0].second["id"], std::stoull(texte(id)));
  EXPECT_TRUE(page->recus[0].second["payload"].is_null());

  // An event the page emits itself reaches the listeners too.
  EXPECT_TRUE(s.appeler("plugin:event|emit", R"({"event":"foyer-maj","payload":{"x":1}})", page).succes);
  ASSERT_EQ(page->recus.size(), 2u);
  EXPECT_EQ(page->recus[1].second["payload"]["x"], 1);

  EXPECT_TRUE(s.appeler("plugin:event|unlisten", R"({"event":"foyer-maj","eventId":)" + texte(id) + "}", page).succes);
  s.coquille->evenements().emettre("foyer-maj", nullptr);
  EXPECT_EQ(page->recus.size(), 2u);
  // The event stream sees every event, listened to or not.
  EXPECT_EQ(observes.size(), 4u);
  EXPECT_EQ(observes[1], (std::pair<std::string, std::string>{"radio-maj", "{\"n\":1}"}));

  const auto sans_handler = s.appeler("plugin:event|listen", R"({"event":"x"})", page);
  EXPECT_FALSE(sans_handler.succes);
}

TEST(Canal, NumbersMessagesFromZeroAndEndsWithTheLastNumber) {
  auto page = std::make_shared<PageDeTest>();
  {
    auto canal = lire_canal(Json{{"__canal__", 9}}, page);
    ASSERT_TRUE(canal);
    canal->envoyer("a");
    canal->envoyer(Json{{"b", 2}});
    canal->terminer();
    canal->envoyer("trop tard");
  }
  {
    auto vide = lire_canal(Json{{"__canal__", 10}}, page);
    ASSERT_TRUE(vide);
  }  // dropped without an end: ended by its destructor
  ASSERT_EQ(page->recus.size(), 4u);
  EXPECT_EQ(page->recus[0].second, (Json{{"index", 0}, {"message", "a"}}));
  EXPECT_EQ(page->recus[1].second["index"], 1);
  EXPECT_EQ(page->recus[2].second, (Json{{"index", 1}, {"fin", true}}));
  EXPECT_EQ(page->recus[3].first, 10u);
  EXPECT_EQ(page->recus[3].second, (Json{{"index", -1}, {"fin", true}}));
  EXPECT_FALSE(lire_canal(Json("x"), page));
}

TEST(ServirPage, ServesTheTableWithContentTypesAndThePolicyOnIndex) {
  Shell s;
  struct Cas {
    std::string chemin;
    int statut;
    std::string type;
  };
  const std::vector<Cas> cas = {
      {"/", 200, "text/html"},
      {"/index.html", 200, "text/html"},
      {"/assets/index-abcdefgh.js", 200, "text/javascript"},
      {"/assets/pdf.worker-12345678.mjs", 200, "text/javascript"},
      {"/assets/openjpeg-aaaaaaaa.wasm", 200, "application/wasm"},
      {"/assets/style-bbbbbbbb.css", 200, "text/css"},
      {"/favicon.svg", 200, "image/svg+xml"},
      {"/absent.js", 404, ""},
  };
  for (const auto& c : cas) {
    const ReponseSchema r = s.coquille->servir_page(c.chemin);
    EXPECT_EQ(r.statut, c.statut) << c.chemin;
    const std::string* type = trouver_entete(r.entetes, "content-type");
    EXPECT_EQ(type ? *type : "", c.type) << c.chemin;
    const bool politique = trouver_entete(r.entetes, "content-security-policy") != nullptr;
    EXPECT_EQ(politique, c.chemin == "/" || c.chemin == "/index.html") << c.chemin;
  }
  const auto index = s.coquille->servir_page("/");
  EXPECT_EQ(*trouver_entete(index.entetes, "content-security-policy"),
            "default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-AAA=' 'sha256-BBB='; "
            "style-src 'self' 'unsafe-inline'");
  const auto& corps = std::get<Octets>(index.corps);
  EXPECT_EQ(std::string(corps.begin(), corps.end()), "<!doctype html><title>Kavelo</title>");
}

TEST(ServirPage, SendsTheStoredBrotliBytesToAClientThatAcceptsThem) {
  Shell s;
  for (const std::string chemin : {"/", "/assets/index-abcdefgh.js", "/favicon.svg"}) {
    const ReponseSchema clair = s.coquille->servir_page(chemin);
    const ReponseSchema br = s.coquille->servir_page(chemin, true);
    ASSERT_EQ(br.statut, 200) << chemin;
    EXPECT_EQ(trouver_entete(clair.entetes, "content-encoding"), nullptr) << chemin;
    ASSERT_NE(trouver_entete(br.entetes, "content-encoding"), nullptr) << chemin;
    EXPECT_EQ(*trouver_entete(br.entetes, "content-encoding"), "br") << chemin;
    for (const auto* r : {&clair, &br}) {
      ASSERT_NE(trouver_entete(r->entetes, "vary"), nullptr) << chemin;
      EXPECT_EQ(*trouver_entete(r->entetes, "vary"), "Accept-Encoding") << chemin;
    }
    // The compressed body is the table's own entry, and it decodes to the plain body.
    const auto& octets = std::get<Octets>(br.corps);
    const auto stocke = ressource_compressee(s.coquille->contexte().ressources, chemin == "/" ? "/index.html" : chemin);
    ASSERT_TRUE(stocke) << chemin;
    EXPECT_TRUE(std::equal(octets.begin(), octets.end(), stocke->begin(), stocke->end())) << chemin;
    std::vector<std::uint8_t> decode(1 << 16);
    std::size_t taille = decode.size();
    ASSERT_EQ(BrotliDecoderDecompress(octets.size(), octets.data(), &taille, decode.data()), BROTLI_DECODER_RESULT_SUCCESS);
    decode.resize(taille);
    EXPECT_EQ(decode, std::get<Octets>(clair.corps)) << chemin;
  }
  const ReponseSchema absent = s.coquille->servir_page("/absent.js", true);
  EXPECT_EQ(absent.statut, 404);
  EXPECT_EQ(trouver_entete(absent.entetes, "content-encoding"), nullptr);
}

TEST(ServirPage, HashedBuildFilesAreKeptAndTheRestIsCheckedAgain) {
  const std::string garde = "public, max-age=31536000, immutable";
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"/assets/index-abcdefgh.js", garde},
      {"/assets/pdf.worker.min-wgc6bjNh.mjs", garde},
      {"/assets/style-bb_b-bbb.css", garde},
      {"/index.html", "no-cache"},
      {"/favicon.svg", "no-cache"},
      {"/assets/sans-empreinte.js", "no-cache"},
      {"/assets/court-abcdefg.js", "no-cache"},
      {"/assets/a-abc$defg.js", "no-cache"},
      {"/assets/dossier/x-abcdefgh.js", "no-cache"},
      {"/assets/-abcdefgh", "no-cache"},
      {"/assets/abcdefgh.js", "no-cache"},
      {"/autre/index-abcdefgh.js", "no-cache"},
  };
  for (const auto& [chemin, attendu] : cas) EXPECT_EQ(cache_page(chemin), attendu) << chemin;
  Shell s;
  const auto js = s.coquille->servir_page("/assets/index-abcdefgh.js");
  EXPECT_EQ(*trouver_entete(js.entetes, "cache-control"), garde);
  const auto index = s.coquille->servir_page("/");
  EXPECT_EQ(*trouver_entete(index.entetes, "cache-control"), "no-cache");
}

TEST(AccepteBrotli, ReadsTheCodingsAndTheirWeights) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"gzip, deflate, br, zstd", true},
      {"br", true},
      {" BR ", true},
      {"gzip;q=1.0, br;q=0.5", true},
      {"br;q=1", true},
      {"br; q=0.001", true},
      {"gzip, deflate", false},
      {"", false},
      {"*", false},
      {"brotli", false},
      {"gzip, br;q=0", false},
      {"br ; Q = 0.000", false},
      {"br;q=0.", false},
  };
  for (const auto& [valeur, attendu] : cas) EXPECT_EQ(accepte_brotli(valeur), attendu) << valeur;
}

TEST(Repondeur, TheFirstAnswerWinsAcrossCopies) {
  int nombre = 0;
  Repondeur a([&](ReponseAppel) { ++nombre; });
  Repondeur b = a;
  EXPECT_TRUE(b.rejeter("non"));
  EXPECT_FALSE(a.repondre(ReponseAppel{}));
  EXPECT_TRUE(a.a_repondu());
  EXPECT_EQ(nombre, 1);
}

TEST(AppelerIpcHorsBoucle, TheLoopOnlyDeliversAndReceivesTheAnswer) {
  Shell s;
  const std::thread::id boucle = std::this_thread::get_id();
  std::promise<void> liberee;
  std::shared_future<void> liberation = liberee.get_future().share();
  std::atomic<std::thread::id> fil_lecture{}, fil_commande{};
  s.coquille->installer_commandes([&](AppelPage& appel) {
    fil_commande = std::this_thread::get_id();
    // Had the call run on the loop, the loop could never free it.
    const bool libre = liberation.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The body read off the loop reached the command.
    const bool lu = std::get<Json>(appel.corps) == Json{{"a", 1}};
    appel.repondeur.repondre(
        ReponseAppel{true, libre && lu ? std::string("\"libre\"") : "\"bloquee\"", {}});
    return true;
  });

  // What the window's loop runs: the closures posted back to it.
  std::mutex mutex;
  std::condition_variable signal;
  std::deque<std::function<void()>> file;
  auto vers_boucle = [&](std::function<void()> f) {
    {
      std::lock_guard v(mutex);
      file.push_back(std::move(f));
    }
    signal.notify_one();
  };

  std::optional<std::tuple<int, Octets, std::thread::id>> fin;
  appeler_ipc_hors_boucle(
      *s.coquille, "kavelo://localhost", "POST", "/membres", {{"origin", "kavelo://localhost"}},
      [&] {
        fil_lecture = std::this_thread::get_id();
        const std::string_view json = R"({"a":1})";
        return CorpsRecu{Octets(json.begin(), json.end()), nullptr};
      },
      std::make_shared<PageDeTest>(),
      [&](int statut, Entetes, Octets octets) {
        vers_boucle([&, statut, octets = std::move(octets)] {
          fin.emplace(statut, octets, std::this_thread::get_id());
        });
      });
  liberee.set_value();
  while (!fin) {
    std::unique_lock v(mutex);
    ASSERT_TRUE(signal.wait_for(v, std::chrono::seconds(20), [&] { return !file.empty(); }));
    auto f = std::move(file.front());
    file.pop_front();
    v.unlock();
    f();
  }
  EXPECT_EQ(std::get<0>(*fin), 200);
  const Octets& o = std::get<1>(*fin);
  EXPECT_EQ(std::string(o.begin(), o.end()), "\"libre\"");
  EXPECT_EQ(std::get<2>(*fin), boucle);
  EXPECT_NE(fil_lecture.load(), boucle);
  EXPECT_NE(fil_commande.load(), boucle);
  EXPECT_NE(fil_commande.load(), std::thread::id{});
}

}  // namespace
}  // namespace kavelo::plateforme

namespace kavelo::plateforme {
namespace {

TEST(AppelerIpc, OnlyThePagesOriginMayCallAndOnlyWithPost) {
  Shell s;
  int appels = 0;
  s.coquille->installer_commandes([&](AppelPage& appel) {
    ++appels;
    if (appel.nom != "connue") return false;
    appel.repondeur.repondre(ReponseAppel{true, std::string("null"), {}});
    return true;
  });
  struct Cas {
    std::string methode, chemin;
    Entetes entetes;
    int statut;
    std::string corps;
  };
  const std::string page = "kavelo://localhost";
  const std::vector<Cas> cas = {
      {"POST", "/connue", {{"origin", page}}, 200, "null"},
      {"POST", "/plugin%3Aapp%7Cversion", {{"origin", page}}, 200, "\"0.1.63\""},
      {"POST", "/connue", {{"origin", "kavelo://localhost.evil"}}, 403, ""},
      {"POST", "/connue", {{"origin", "null"}}, 403, ""},
      {"POST", "/connue", {{"origin", "http://127.0.0.1:8080"}}, 403, ""},
      {"POST", "/connue", {}, 403, ""},
      {"GET", "/connue", {{"origin", page}}, 405, ""},
      {"POST", "/inconnue", {{"origin", page}}, 400, "\"Command inconnue not found\""},
      {"POST", "/inconnue", {{"origin", page}, {"x-kavelo-refus", "200"}}, 200, "\"Command inconnue not found\""},
      {"POST", "/inconnue", {{"origin", page}, {"x-kavelo-refus", "oui"}}, 400, "\"Command inconnue not found\""},
  };
  for (const auto& c : cas) {
    std::optional<std::tuple<int, Entetes, Octets>> fin;
    appeler_ipc(*s.coquille, page, c.methode, c.chemin, c.entetes, {}, std::make_shared<PageDeTest>(),
                [&](int statut, Entetes e, Octets o) { fin.emplace(statut, std::move(e), std::move(o)); });
    ASSERT_TRUE(fin) << c.chemin;
    EXPECT_EQ(std::get<0>(*fin), c.statut) << c.chemin << ' ' << c.methode;
    const Octets& o = std::get<2>(*fin);
    EXPECT_EQ(std::string(o.begin(), o.end()), c.corps) << c.chemin;
    // A refusal asked as 200 is marked, and only then.
    const bool refus = c.chemin == "/inconnue" && c.statut == 200;
    EXPECT_EQ(trouver_entete(std::get<1>(*fin), "x-kavelo-refus") != nullptr, refus) << c.chemin;
    if (c.statut == 200) {
      EXPECT_EQ(*trouver_entete(std::get<1>(*fin), "access-control-allow-origin"), page);
      EXPECT_EQ(*trouver_entete(std::get<1>(*fin), "content-type"), "application/json");
    }
  }
  // Refused calls reached no command; unknown names reached the table.
  EXPECT_EQ(appels, 4);
}

}  // namespace
}  // namespace kavelo::plateforme

namespace kavelo::plateforme {
namespace {

TEST(EntetesSures, ValuesAreCutAtTheirFirstControlCharacterAndBadNamesLeftOut) {
  struct Cas {
    std::string nom, valeur;
    std::optional<std::string> sortie;
  };
  const std::vector<Cas> cas = {
      {"Content-Type", "text/html\r\nSet-Cookie: x", "text/html"},
      {"Content-Type", "text/html\nSet-Cookie: x", "text/html"},
      {"Content-Type", std::string("image/png\0x", 11), "image/png"},
      {"Content-Type", "text/plain\x7f", "text/plain"},
      {"Content-Type", "\x01text/plain", std::nullopt},
      {"X-Deux", "  a\tb  ", "a\tb"},
      {"X-Utf8", "caf\xc3\xa9", "caf\xc3\xa9"},
      {"X-Vide", "", std::nullopt},
      {"Mauvais Nom", "1", std::nullopt},
      {"Nom:", "1", std::nullopt},
      {"Nom\r\nX", "1", std::nullopt},
      {"", "1", std::nullopt},
  };
  for (const Cas& c : cas) {
    const Entetes sures = entetes_sures({{c.nom, c.valeur}});
    if (!c.sortie) {
      EXPECT_TRUE(sures.empty()) << c.nom << ": " << c.valeur;
      continue;
    }
    ASSERT_EQ(sures.size(), 1u) << c.nom;
    EXPECT_EQ(sures[0].first, c.nom);
    EXPECT_EQ(sures[0].second, *c.sortie) << c.valeur;
  }
}

}  // namespace
}  // namespace kavelo::plateforme
