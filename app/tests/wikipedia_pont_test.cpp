// The encyclopedia through the bridge: a book made by zimwriterfs listed,
// an article read through a redirect with its picture fetched where its
// cleaned page points, the archive indexed while the event stream carries
// the progress, and the same answers after a restart.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "dossier_temporaire.hpp"
#include "fabrique_zim.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::PontFoyer;

// The bridge's event stream, read on a thread of its own.
struct FluxEvenements {
  std::mutex mutex;
  std::string recu;
  int fd = -1;
  std::thread fil;
  explicit FluxEvenements(const PontFoyer& pont) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(pont.port()));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
    const std::string requete = "GET /evenements HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Jeton: " + pont.jeton() + "\r\n\r\n";
    ::send(fd, requete.data(), requete.size(), MSG_NOSIGNAL);
    fil = std::thread([this] {
      char morceau[4096];
      for (;;) {
        const ssize_t n = ::recv(fd, morceau, sizeof morceau, 0);
        if (n <= 0) break;
        std::lock_guard v(mutex);
        recu.append(morceau, static_cast<std::size_t>(n));
      }
    });
  }
  bool attendre(const std::string& texte) {
    for (int i = 0; i < 1000; ++i) {
      {
        std::lock_guard v(mutex);
        if (recu.find(texte) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  std::string lu() {
    std::lock_guard v(mutex);
    return recu;
  }
  ~FluxEvenements() {
    ::shutdown(fd, SHUT_RDWR);
    if (fil.joinable()) fil.join();
    ::close(fd);
  }
};

std::string page(std::string_view titre, std::string_view corps) {
  return "<html><head><title>" + std::string(titre) + "</title></head><body>" + std::string(corps) + "</body></html>";
}

TEST(PontWikipedia, LivreArticleImageIndexEtRedemarrage) {
  test::DossierTemporaire racine;
  const fs::path dossier = racine.chemin() / "donnees" / "wikipedia";
  fs::create_directories(dossier);
  std::map<std::string, std::string> fichiers = {
      {"index.html", page("Accueil", "<p>Bienvenue</p>")},
      {"Eau_potable.html", page("Eau potable", "<p>L'eau potable se conserve au frais.</p><img src=\"I/goutte.png\" alt=\"Goutte\">")},
      {"Potable.html", test::page_redirection("Eau_potable.html")},
      {"I/goutte.png", test::png_essai()}};
  for (int i = 0; i < 30; ++i)
    fichiers["Page_" + std::to_string(i) + ".html"] = page("Page " + std::to_string(i), "<p>Texte de remplissage numéro " + std::to_string(i) + "</p>");
  test::fabriquer_zim(racine.chemin(), "essai.zim", fichiers);
  fs::rename(racine.chemin() / "essai.zim", dossier / "essai.zim");

  std::string titres, textes;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    const Json livres = Json::parse(pont.appeler("livres_wikipedia", "{}"));
    ASSERT_EQ(livres.size(), 1u);
    EXPECT_EQ(livres[0]["fichier"], "essai.zim");
    EXPECT_EQ(livres[0]["titre"], "Essai");
    EXPECT_EQ(livres[0]["index"]["etat"], "absent");

    const Json article = Json::parse(pont.appeler("article_wikipedia", R"({"fichier":"essai.zim","chemin":"Potable.html"})"));
    EXPECT_EQ(article["titre"], "Eau potable");
    EXPECT_EQ(article["redirige_depuis"], "Potable.html");
    const std::string html = article["html"];
    const std::string src = "/schemes/wikipedia/essai.zim/I/goutte.png";
    ASSERT_NE(html.find("src=\"" + src + "\""), std::string::npos) << html;
    httplib::Client client("127.0.0.1", pont.port());
    const auto image = client.Get(src.c_str(), httplib::Headers{{"X-Jeton", pont.jeton()}});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status, 200);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(image->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(image->body, test::png_essai());

    FluxEvenements flux(pont);
    ASSERT_TRUE(flux.attendre(": ouvert"));  // subscribed before the run starts
    EXPECT_EQ(pont.appeler("indexer_wikipedia", R"({"fichier":"essai.zim"})"), "null");
    ASSERT_TRUE(flux.attendre("\"termine\":true"));
    const std::string recu = flux.lu();
    EXPECT_NE(recu.find("wikipedia-indexation"), std::string::npos);
    EXPECT_NE(recu.find("\"fait\":0,\"total\":32,\"termine\":false"), std::string::npos) << recu;
    EXPECT_NE(recu.find("\"fait\":32,\"total\":32,\"termine\":true,\"erreur\":null"), std::string::npos) << recu;
    titres = pont.appeler("chercher_titres_wikipedia", R"({"fichier":"essai.zim","texte":"eau"})");
    textes = pont.appeler("chercher_texte_wikipedia", R"({"fichier":"essai.zim","texte":"frais"})");
    EXPECT_EQ(pont.arreter(), 0);
  }
  EXPECT_NE(titres.find("Eau potable"), std::string::npos) << titres;
  EXPECT_NE(textes.find("Eau_potable.html"), std::string::npos) << textes;

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json livres = Json::parse(pont.appeler("livres_wikipedia", "{}"));
  ASSERT_EQ(livres.size(), 1u);
  EXPECT_EQ(livres[0]["index"]["etat"], "complet");
  EXPECT_EQ(livres[0]["index"]["articles"], 32);
  EXPECT_EQ(livres[0]["index"]["octets"], fs::file_size(racine.chemin() / "donnees" / "index" / "wikipedia" / "essai.sqlite"));
  EXPECT_EQ(pont.appeler("chercher_titres_wikipedia", R"({"fichier":"essai.zim","texte":"eau"})"), titres);
  EXPECT_EQ(pont.appeler("chercher_texte_wikipedia", R"({"fichier":"essai.zim","texte":"frais"})"), textes);
}

}  // namespace
}  // namespace kavelo
