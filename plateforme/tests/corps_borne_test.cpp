// The window's request bodies, read within the bridge's limits: held in
// memory up to 64 MiB, a raw body past 32 MiB spooled to a file, anything
// past its limit stopped where it crossed it and answered 413; two different
// lengths answered 400 before the body is read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "coquille.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::plateforme {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t Mio = 1024 * 1024;

// A body of `taille` bytes of `octet`, handed out in the reader's chunks;
// `lus` counts what was taken.
struct Source {
  std::uint64_t taille;
  std::uint8_t octet = 'x';
  std::uint64_t lus = 0;
  long operator()(std::uint8_t* tampon, std::size_t n) {
    const auto k = static_cast<std::size_t>(std::min<std::uint64_t>(n, taille - lus));
    std::fill_n(tampon, k, octet);
    lus += k;
    return static_cast<long>(k);
  }
};

TEST(LireCorpsBorne, MemoryAndSpoolLimits) {
  test::DossierTemporaire dossier;
  const fs::path depot = dossier.chemin() / "televersements";
  struct Cas {
    const char* nom;
    std::uint64_t taille;
    bool brut;
    bool avec_depot;
    bool trop_grand;
    bool depose;
  };
  const Cas cas[] = {
      {"JSON at the limit", kCorpsEnMemoireMax, false, true, false, false},
      {"JSON one byte over", kCorpsEnMemoireMax + 1, false, true, true, false},
      {"raw under the threshold", kSeuilDepot, true, true, false, false},
      {"raw past the threshold", 40 * Mio, true, true, false, true},
      {"raw with nowhere to spool, in memory", 40 * Mio, true, false, false, false},
      {"raw with nowhere to spool, over", kCorpsEnMemoireMax + 1, true, false, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Source source{c.taille};
    std::function<long(std::uint8_t*, std::size_t)> lire = std::ref(source);
    CorpsRecu corps =
        lire_corps_borne(lire, c.avec_depot ? std::optional(depot) : std::nullopt, c.brut);
    EXPECT_EQ(corps.trop_grand, c.trop_grand);
    EXPECT_EQ(corps.depose != nullptr, c.depose);
    if (c.trop_grand) {
      // Stopped where it crossed the limit, nothing kept.
      EXPECT_LT(source.lus, c.taille + 1);
      EXPECT_LE(source.lus, kCorpsEnMemoireMax + 65536);
      EXPECT_TRUE(corps.octets.empty());
    } else if (c.depose) {
      EXPECT_TRUE(corps.octets.empty());
      EXPECT_EQ(corps.depose->taille(), c.taille);
      // Sealed: not one run of the body in the file.
      EXPECT_EQ(test::lire(corps.depose->chemin()).find(std::string(64, 'x')), std::string::npos);
    } else {
      EXPECT_EQ(corps.octets.size(), c.taille);
    }
  }
  // Every spooled file went with its holder.
  EXPECT_TRUE(fs::is_empty(depot));
}

TEST(LongueursContraires, DifferentLengthsOnly) {
  const std::pair<Entetes, bool> cas[] = {
      {{{"content-length", "2"}}, false},
      {{{"content-length", "2"}, {"Content-Length", "2"}}, false},
      {{{"content-length", "2, 2"}}, false},
      {{{"content-length", "2"}, {"content-length", "40"}}, true},
      {{{"Content-Length", "2,40"}}, true},
      {{{"content-type", "application/json"}}, false},
  };
  for (const auto& [entetes, contraires] : cas) {
    EXPECT_EQ(longueurs_contraires(entetes), contraires) << entetes.back().second;
  }
}

// What the window's request path answers, as the main loop receives it.
struct Reponse {
  int statut;
  Entetes entetes;
  std::string corps;
};

Reponse appeler_fenetre(Coquille& coquille, Entetes entetes, std::function<CorpsRecu()> lire) {
  std::promise<Reponse> fin;
  appeler_ipc_hors_boucle(coquille, "kavelo://localhost", "POST", "/echo", std::move(entetes),
                          std::move(lire), nullptr, [&](int statut, Entetes e, Octets o) {
                            fin.set_value({statut, std::move(e), std::string(o.begin(), o.end())});
                          });
  auto f = fin.get_future();
  EXPECT_EQ(f.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  return f.get();
}

TEST(AppelerIpcHorsBoucle, TooLargeIs413ContraryLengths400AndTheNextCallIsAnswered) {
  ContexteCoquille contexte;
  contexte.fenetre.label = "main";
  Coquille coquille(contexte);
  coquille.installer_commandes([](AppelPage& appel) {
    appel.repondeur.repondre(ReponseAppel{true, std::string("\"lu\""), {}});
    return true;
  });
  const Entetes page = {{"origin", "kavelo://localhost"}, {"content-type", "application/json"}};

  Source grande{kCorpsEnMemoireMax + 1, ' '};
  Reponse r = appeler_fenetre(coquille, page, [&] {
    return lire_corps_borne(std::ref(grande), std::nullopt, false);
  });
  EXPECT_EQ(r.statut, 413);
  EXPECT_EQ(r.corps, "\"Requête trop volumineuse : 64 Mio au plus.\"");
  EXPECT_NE(std::find(r.entetes.begin(), r.entetes.end(),
                      std::pair<std::string, std::string>{"Content-Type", "application/json"}),
            r.entetes.end());
  EXPECT_LE(grande.lus, kCorpsEnMemoireMax + 65536);

  bool lu = false;
  Entetes doubles = page;
  doubles.emplace_back("content-length", "2");
  doubles.emplace_back("content-length", "40");
  r = appeler_fenetre(coquille, doubles, [&] {
    lu = true;
    return CorpsRecu{};
  });
  EXPECT_EQ(r.statut, 400);
  EXPECT_FALSE(lu);

  // Another origin, or no origin, is refused from the head: its body is never read.
  for (const Entetes& etrangere : {Entetes{{"content-type", "application/json"}},
                                   Entetes{{"origin", "http://exemple.org"}, {"content-type", "application/json"}}}) {
    lu = false;
    r = appeler_fenetre(coquille, etrangere, [&] {
      lu = true;
      return CorpsRecu{};
    });
    EXPECT_EQ(r.statut, 403);
    EXPECT_FALSE(lu);
  }

  r = appeler_fenetre(coquille, page, [] {
    const std::string_view json = "{}";
    return CorpsRecu{Octets(json.begin(), json.end()), nullptr};
  });
  EXPECT_EQ(r.statut, 200);
  EXPECT_EQ(r.corps, "\"lu\"");
}

// Only the commands that read their body as a file are given the spool
// folder; the body such a command reads is the one sent, and its spool is
// deleted as the answer leaves, even while the command still holds it.
TEST(DepotParCommande, OnlyFileCommandsSpoolAndTheSpoolGoesWithTheAnswer) {
  test::DossierTemporaire dossier;
  const fs::path depot = dossier.chemin() / "televersements";
  ContexteCoquille contexte;
  contexte.fenetre.label = "main";
  Coquille coquille(contexte);
  coquille.definir_depot(depot, {"importer_gpx"});
  EXPECT_EQ(coquille.dossier_depot(nom_commande_ipc("/importer_gpx")), depot);
  EXPECT_EQ(coquille.dossier_depot(nom_commande_ipc("/importer%5Fgpx")), depot);
  EXPECT_EQ(coquille.dossier_depot("definir_photo_membre"), std::nullopt);

  std::shared_ptr<CorpsDepose> garde;
  std::optional<std::string> lu_avant_reponse;
  coquille.installer_commandes([&](AppelPage& appel) {
    garde = appel.corps_depose;
    if (garde) {
      auto tout = LecteurCorps({}, garde).tout();
      if (tout) lu_avant_reponse = std::string(tout->begin(), tout->end());
    }
    appel.repondeur.repondre(ReponseAppel{true, std::string("null"), {}});
    return true;
  });
  const Entetes page = {{"origin", "kavelo://localhost"}, {"content-type", "application/octet-stream"}};
  for (const std::string commande : {"importer_gpx", "definir_photo_membre"}) {
    SCOPED_TRACE(commande);
    garde.reset();
    lu_avant_reponse.reset();
    Source source{40 * Mio, 'g'};
    std::promise<int> fin;
    appeler_ipc_hors_boucle(
        coquille, "kavelo://localhost", "POST", "/" + commande, page,
        [&] {
          return lire_corps_borne(std::ref(source), coquille.dossier_depot(commande), true);
        },
        nullptr, [&](int statut, Entetes, Octets) { fin.set_value(statut); });
    auto f = fin.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(f.get(), 200);
    if (commande == "importer_gpx") {
      ASSERT_TRUE(garde);
      EXPECT_EQ(lu_avant_reponse, std::string(40 * Mio, 'g'));
      std::uint8_t un = 0;
      EXPECT_FALSE(garde->lire(0, std::span(&un, 1)));
    } else {
      EXPECT_FALSE(garde);
    }
    EXPECT_TRUE(!fs::exists(depot) || fs::is_empty(depot));
  }
}

}  // namespace
}  // namespace kavelo::plateforme
