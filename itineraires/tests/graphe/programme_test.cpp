// The routing program as it runs: its compilation of extracts, its refusal of
// hostile graph files at start, and its HTTP interface on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <httplib.h>

#include "graphe/construction.hpp"
#include "graphe/graphe.hpp"
#include "processus.hpp"
#include "processus_enfant.hpp"
#include "service/service.hpp"
#include "ville_essai.hpp"

namespace kavelo::itineraires {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using essai::ville_essai;
using nlohmann::json;

// Runs the program, its error stream joined to its output.
test::SortieProgramme lancer_programme(const std::vector<std::string>& arguments) {
  std::string ligne = "exec '" + essai::programme_itineraires().string() + "'";
  for (const auto& a : arguments) ligne += " '" + a + "'";
  return test::executer_programme({"/bin/sh", "-c", ligne + " 2>&1"});
}

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(ProgrammeItineraires, TheSameExtractAsXmlAndAsPbfGivesTheSameRoutes) {
  const auto& v = ville_essai();
  test::DossierTemporaire d;
  const auto sortie = lancer_programme({"construire", v.pbf.string(), (d / "tuiles").string()});
  EXPECT_EQ(sortie.statut, 0) << sortie.sortie;
  EXPECT_TRUE(sortie.sortie.starts_with("graphe construit : ")) << sortie.sortie;
  EXPECT_NE(sortie.sortie.find(" nœuds, "), std::string::npos);
  EXPECT_NE(sortie.sortie.find("mémoire max"), std::string::npos);
  // The packaged configuration beside the folder, an object of its own.
  EXPECT_TRUE(json::parse(lire(d / "valhalla.json")).is_object());
  auto depuis_pbf = Graphe::ouvrir(d / "tuiles" / std::string(kNomFichierGraphe));
  auto depuis_osm = Graphe::ouvrir(v.graphe);
  ASSERT_TRUE(depuis_pbf && depuis_osm);
  Service a(std::move(*depuis_osm), 1), b(std::move(*depuis_pbf), 1);
  const char* paires[][2] = {{"pasteur_gare", "route_du_nord"}, {"gare_ouest", "gare_est"}, {"curie_marche", "hugo_marche"},
                             {"quai_pont", "zola_poste"}};
  for (const char* costing : {"auto", "pedestrian", "bicycle"}) {
    for (const auto& p : paires) {
      const std::string corps =
          json{{"locations", {v.lieu(p[0]), v.lieu(p[1])}}, {"costing", costing}, {"exclude_polygons", json::array()}}
              .dump();
      const auto ra = a.route(corps), rb = b.route(corps);
      EXPECT_EQ(ra.statut, 200);
      EXPECT_EQ(ra.corps, rb.corps) << p[0] << " → " << p[1] << " " << costing;
    }
  }
  // A packaged configuration already there is never overwritten.
  std::ofstream(d / "valhalla.json") << "{\"a\": 1}";
  EXPECT_EQ(lancer_programme({"construire", v.osm.string(), (d / "tuiles").string()}).statut, 0);
  EXPECT_EQ(lire(d / "valhalla.json"), "{\"a\": 1}");
}

TEST(ProgrammeItineraires, AnExtractThatCannotBeReadLeavesTheTileFolderUntouched) {
  const auto& v = ville_essai();
  test::DossierTemporaire d;
  std::ofstream(d / "notes.txt") << "ceci n'est pas un extrait\n";
  std::ofstream(d / "texte.osm") << "ceci n'est pas du XML\n";
  const std::string pbf = lire(v.pbf);
  std::ofstream(d / "moitie.osm.pbf", std::ios::binary) << pbf.substr(0, pbf.size() / 2);
  std::ofstream(d / "vide.osm") << "<?xml version='1.0'?><osm version=\"0.6\"><node id=\"1\" lat=\"1\" lon=\"1\"/></osm>";
  // A folder that holds a graph already: it stays as it was.
  fs::create_directories(d / "plein");
  std::ofstream(d / "plein" / "reseau.graphe") << "ancien";
  const struct {
    std::string extrait;
    const char* message;
  } cas[] = {
      {(d / "absent.osm.pbf").string(), "extrait introuvable"},
      {(d / "notes.txt").string(), "extrait illisible"},
      {(d / "texte.osm").string(), "extrait illisible"},
      {(d / "moitie.osm.pbf").string(), "extrait illisible"},
      {(d / "vide.osm").string(), "aucune voie praticable"},
  };
  for (const auto& c : cas) {
    for (const char* dossier : {"neuf", "plein"}) {
      const auto sortie = lancer_programme({"construire", c.extrait, (d / dossier).string()});
      EXPECT_NE(sortie.statut, 0) << c.extrait;
      EXPECT_NE(sortie.sortie.find(c.message), std::string::npos) << c.extrait << ": " << sortie.sortie;
    }
    EXPECT_FALSE(fs::exists(d / "neuf")) << c.extrait;
    EXPECT_EQ(lire(d / "plein" / "reseau.graphe"), "ancien");
    EXPECT_EQ(std::distance(fs::directory_iterator(d / "plein"), fs::directory_iterator()), 1);
  }
}

// A port of 127.0.0.1 that nothing listens on now.
std::uint16_t port_libre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

fs::path configuration(const test::DossierTemporaire& d, const fs::path& tuiles, std::uint16_t port,
                       const std::string& hote = "127.0.0.1") {
  const fs::path c = d / "configuration.json";
  std::ofstream(c) << json{{"mjolnir", {{"tile_dir", tuiles.string()}}},
                           {"httpd", {{"service", {{"listen", "tcp://" + hote + ":" + std::to_string(port)}}}}}}
                          .dump();
  return c;
}

// A copy of the fixture's graph changed by `changer` (resealed when asked).
fs::path graphe_change(const test::DossierTemporaire& d, const std::function<void(std::string&)>& changer,
                       bool resceller) {
  const fs::path tuiles = d / "tuiles";
  fs::create_directories(tuiles);
  std::string octets = lire(ville_essai().graphe);
  changer(octets);
  const fs::path f = tuiles / std::string(kNomFichierGraphe);
  std::ofstream(f, std::ios::binary) << octets;
  if (resceller) {
    EXPECT_TRUE(sceller_graphe(f));
  }
  return tuiles;
}

TEST(ProgrammeItineraires, AHostileGraphIsRefusedAtStartNamingTheCheck) {
  const struct {
    const char* quoi;
    std::function<void(std::string&)> changer;
    bool resceller;
    const char* controle;
  } cas[] = {
      {"truncated", [](std::string& o) { o.resize(o.size() / 2); }, false, "graphe refusé : fichier tronqué"},
      {"short header", [](std::string& o) { o.resize(20); }, false, "graphe refusé : fichier tronqué"},
      {"magic", [](std::string& o) { o[0] ^= 0x20; }, false, "graphe refusé : signature"},
      {"header byte", [](std::string& o) { o[offsetof(EnteteGraphe, vitesse_max_kmh)] ^= 1; }, false,
       "graphe refusé : somme de contrôle"},
      {"content byte", [](std::string& o) { o[o.size() - 3] ^= 1; }, false, "graphe refusé : somme de contrôle"},
      {"version", [](std::string& o) { o[offsetof(EnteteGraphe, version)] = 9; }, true,
       "graphe refusé : version du format 9"},
      {"edge index",
       [](std::string& o) {
         EnteteGraphe e;
         std::memcpy(&e, o.data(), sizeof e);
         const auto place = e.sections[static_cast<int>(Section::troncons)].decalage;
         const std::uint32_t hors = e.nb_noeuds + 5;
         std::memcpy(o.data() + place + sizeof(Troncon) * 3 + offsetof(Troncon, b), &hors, sizeof hors);
       },
       true, "graphe refusé : index de jonction hors limites"},
      {"shape index",
       [](std::string& o) {
         EnteteGraphe e;
         std::memcpy(&e, o.data(), sizeof e);
         const auto place = e.sections[static_cast<int>(Section::troncons)].decalage;
         const std::uint32_t hors = 0xFFFFFFF0u;
         std::memcpy(o.data() + place + offsetof(Troncon, forme_debut), &hors, sizeof hors);
       },
       true, "graphe refusé : index de forme hors limites"},
      {"section", [](std::string& o) {
         EnteteGraphe e;
         std::memcpy(&e, o.data(), sizeof e);
         e.sections[static_cast<int>(Section::arcs)].taille += 4;
         std::memcpy(o.data(), &e, sizeof e);
       },
       true, "graphe refusé : section arcs"},
  };
  for (const auto& c : cas) {
    test::DossierTemporaire d;
    const fs::path tuiles = graphe_change(d, c.changer, c.resceller);
    const auto sortie = lancer_programme({configuration(d, tuiles, port_libre()).string(), "2"});
    EXPECT_NE(sortie.statut, 0) << c.quoi;
    EXPECT_NE(sortie.sortie.find(c.controle), std::string::npos) << c.quoi << ": " << sortie.sortie;
    EXPECT_EQ(sortie.sortie.find("listening"), std::string::npos) << c.quoi;
  }
  // A missing graph, an address off loopback, a configuration that is no object.
  test::DossierTemporaire d;
  auto sortie = lancer_programme({configuration(d, d / "rien", port_libre()).string(), "2"});
  EXPECT_NE(sortie.statut, 0);
  EXPECT_NE(sortie.sortie.find("lecture de"), std::string::npos) << sortie.sortie;
  sortie = lancer_programme({configuration(d, ville_essai().graphe.parent_path(), 8095, "0.0.0.0").string(), "2"});
  EXPECT_NE(sortie.statut, 0);
  EXPECT_NE(sortie.sortie.find("adresse de bouclage"), std::string::npos) << sortie.sortie;
  std::ofstream(d / "tableau.json") << "[]";
  sortie = lancer_programme({(d / "tableau.json").string(), "2"});
  EXPECT_NE(sortie.statut, 0);
}

TEST(ProgrammeItineraires, ItListensOnTheAddressGivenAnswersOverHttpAndStopsOnSigterm) {
  test::DossierTemporaire d;
  const std::uint16_t port = port_libre();
  test::ProcessusEnfant service(
      {essai::programme_itineraires().string(), configuration(d, ville_essai().graphe.parent_path(), port).string(), "2"},
      {});
  std::string journal;
  for (int i = 0; i < 10; ++i) {
    const auto l = service.ligne(5s);
    if (!l) break;
    journal += *l + "\n";
    if (l->find("listening") != std::string::npos) break;
  }
  ASSERT_NE(journal.find("listening on http://127.0.0.1:" + std::to_string(port)), std::string::npos) << journal;
  EXPECT_NE(journal.find("nœuds"), std::string::npos);
  httplib::Client client("127.0.0.1", port);
  auto statut = client.Get("/status");
  ASSERT_TRUE(statut);
  EXPECT_EQ(statut->status, 200);
  const auto& v = ville_essai();
  const std::string corps =
      json{{"locations", {v.lieu("pasteur_gare"), v.lieu("zola_poste")}}, {"costing", "pedestrian"}}.dump();
  auto route = client.Post("/route", corps, "application/json");
  ASSERT_TRUE(route);
  EXPECT_EQ(route->status, 200);
  EXPECT_TRUE(json::parse(route->body).contains("trip"));
  // A body announced above 16 MiB is refused before it is sent.
  {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const std::string tete = "POST /route HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(kCorpsMax + 1) + "\r\n\r\n";
    ASSERT_EQ(::write(s, tete.data(), tete.size()), static_cast<ssize_t>(tete.size()));
    std::string recu;
    char tampon[4096];
    for (ssize_t n; (n = ::read(s, tampon, sizeof tampon)) > 0;) recu.append(tampon, static_cast<std::size_t>(n));
    ::close(s);
    EXPECT_TRUE(recu.starts_with("HTTP/1.1 400")) << recu;
    EXPECT_NE(recu.find("{\"error\":\"requête trop grande"), std::string::npos) << recu;
  }
  // A second program on the same port stops at once.
  const auto second =
      lancer_programme({configuration(d, ville_essai().graphe.parent_path(), port).string(), "2"});
  EXPECT_NE(second.statut, 0);
  EXPECT_NE(second.sortie.find("écoute impossible"), std::string::npos) << second.sortie;
  service.signaler(SIGTERM);
  EXPECT_EQ(service.attendre(5s), 0);
  while (const auto l = service.ligne(1s)) journal += *l + "\n";
  EXPECT_EQ(journal.find("45.0"), std::string::npos) << journal;
  EXPECT_EQ(journal.find("5.00"), std::string::npos) << journal;
}

}  // namespace
}  // namespace kavelo::itineraires
