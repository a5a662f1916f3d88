#include "service_editeur.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "dossier_temporaire.hpp"
#include "service_enregistreur.hpp"

namespace kavelo::plateforme {
namespace {

using namespace std::chrono_literals;

TEST(ServiceEditeur, TheHostSettingNamesAHostAndAPortOrNothing) {
  struct Cas {
    const char* texte;
    const char* hote;
    const char* port;
  };
  const Cas cas[] = {
      {"service.exemple.org", "service.exemple.org", "443"},
      {"127.0.0.1:8443", "127.0.0.1", "8443"},
      {"[::1]:9000", "[::1]", "9000"},
      {"[::1]", "[::1]", "443"},
      {"", "", "443"},
      {"exemple.org/api?x=", "", "443"},
      {"exemple.org:0", "", "443"},
      {"exemple.org:70000", "", "443"},
      {"exemple.org:", "", "443"},
      {"-exemple.org", "", "443"},
      {"user@exemple.org", "", "443"},
      {"[::1", "", "443"},
      {"[::1]x", "", "443"},
  };
  for (const Cas& c : cas) {
    const ServiceEditeur s = lire_hote_service(c.texte, "Kavelo/0.1.63");
    EXPECT_EQ(s.hote, c.hote) << c.texte;
    if (!s.hote.empty()) {
      EXPECT_EQ(s.port, c.port) << c.texte;
    }
    EXPECT_EQ(s.agent, "Kavelo/0.1.63");
  }
}

// A loopback port that listens (accepting nothing) or one that was just freed.
struct Ecoute {
  int fd = -1;
  int port = 0;
  explicit Ecoute(bool ecouter) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    if (ecouter) {
      ::listen(fd, 4);
    } else {
      ::close(fd);
      fd = -1;
    }
  }
  ~Ecoute() {
    if (fd >= 0) ::close(fd);
  }
};

TEST(ServiceEditeur, TheProbeAnswersWhetherTheHostTakesAConnection) {
  const Ecoute ouverte(true);
  const Ecoute fermee(false);
  const auto service = [](int port) {
    return lire_hote_service("127.0.0.1:" + std::to_string(port), "Kavelo/0.1.63");
  };
  EXPECT_TRUE(serveur_joignable(service(ouverte.port)));
  EXPECT_FALSE(serveur_joignable(service(fermee.port)));
  // No host known: false at once, without a resolution or a connection.
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(serveur_joignable(lire_hote_service("", "Kavelo/0.1.63")));
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 100ms);
  // A name that resolves nowhere answers false, within the resolution bound.
  const auto avant = std::chrono::steady_clock::now();
  EXPECT_FALSE(serveur_joignable(lire_hote_service("nulle-part.invalid", "Kavelo/0.1.63"), 500ms, 500ms));
  EXPECT_LT(std::chrono::steady_clock::now() - avant, 2s);
}

class PostService : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(autorite.prete());
    ::setenv(kVariableAutorites, autorite.autorite().c_str(), 1);
  }
  void TearDown() override { ::unsetenv(kVariableAutorites); }

  ServiceEditeur service(const test::ServiceEnregistreur& s) const {
    return lire_hote_service(s.hote(), "Kavelo/0.1.63");
  }

  test::DossierTemporaire dossier;
  test::AutoriteEssai autorite{dossier / "autorite"};
};

TEST_F(PostService, APostCarriesTheBodyTheAgentAndTheTypeAndNothingElseOfTheUser) {
  test::ServiceEnregistreur s(autorite);
  s.prevoir("/api/essai", {{.statut = 204}});
  const std::string corps = R"({"a":"é)" + std::string(5000, 'x') + "\"}";
  auto r = poster_service(service(s), "/api/essai", corps);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(r->statut, 204);
  const auto recues = s.recues();
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(recues[0].methode, "POST");
  EXPECT_EQ(recues[0].corps, corps);
  EXPECT_EQ(recues[0].entete("User-Agent"), "Kavelo/0.1.63");
  EXPECT_EQ(recues[0].entete("Content-Type"), "application/json");
  for (const char* absent : {"Cookie", "Authorization", "Expect"})
    EXPECT_FALSE(recues[0].a_entete(absent)) << absent;
}

TEST_F(PostService, AnErrorStatusIsAnAnswerAndItsBodyIsReadNoFurtherThanTheCap) {
  test::ServiceEnregistreur s(autorite);
  s.prevoir("/petit", {{.statut = 400, .corps = R"({"erreur":"Adresse refusée"})"}});
  s.prevoir("/grand", {{.statut = 400, .taille = 1024 * 1024}});
  auto petit = poster_service(service(s), "/petit", "{}");
  ASSERT_TRUE(petit) << petit.error().texte();
  EXPECT_EQ(petit->statut, 400);
  EXPECT_FALSE(petit->tronque);
  EXPECT_EQ(texte_erreur_service(*petit), "Adresse refusée");
  auto grand = poster_service(service(s), "/grand", "{}");
  ASSERT_TRUE(grand) << grand.error().texte();
  EXPECT_EQ(grand->statut, 400);
  EXPECT_TRUE(grand->tronque);
  EXPECT_EQ(grand->corps.size(), kCorpsReponseServiceMax);
  EXPECT_EQ(texte_erreur_service(*grand), std::nullopt);
}

TEST_F(PostService, TheClientCapFailsAnOrdinaryCallPastIt) {
  test::ServiceEnregistreur s(autorite);
  s.prevoir("/gros", {{.statut = 200, .taille = 300000}});
  DelaisClientHttp delais;
  delais.corps_max = 1000;
  const std::string adresse = "https://" + s.hote() + "/gros";
  auto r = ClientHttp(delais).obtenir(adresse);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().texte().find("dépasse 1000 octets"), std::string::npos) << r.error().texte();
  delais.corps_max = 0;
  auto entier = ClientHttp(delais).obtenir(adresse);
  ASSERT_TRUE(entier) << entier.error().texte();
  EXPECT_EQ(entier->corps.size(), 300000u);
}

TEST_F(PostService, AServerOutsideTheTrustedAuthoritiesIsNeverReached) {
  test::ServiceEnregistreur inconnu(autorite, 0, true);
  auto r = poster_service(service(inconnu), "/api/essai", "{}");
  EXPECT_FALSE(r);
  EXPECT_TRUE(inconnu.recues().empty());
  // Without the test's authority the system's store decides: ours is not in it.
  ::unsetenv(kVariableAutorites);
  test::ServiceEnregistreur s(autorite);
  EXPECT_FALSE(poster_service(service(s), "/api/essai", "{}"));
}

TEST_F(PostService, ARedirectionIsAnAnswerUnlessFollowingIsAskedThenThePostKeepsItsBody) {
  test::ServiceEnregistreur s(autorite);
  const std::string cible = "https://" + s.hote() + "/nouveau";
  s.prevoir("/ancien", {{.statut = 301, .type = "text/plain", .emplacement = cible}});
  s.prevoir("/nouveau", {{.statut = 200}});
  auto direct = poster_service(service(s), "/ancien", R"({"x":1})");
  ASSERT_TRUE(direct) << direct.error().texte();
  EXPECT_EQ(direct->statut, 301);
  EXPECT_EQ(s.recues("/nouveau").size(), 0u);

  auto suivi = poster_service(service(s), "/ancien", R"({"x":1})", {.redirections = 5});
  ASSERT_TRUE(suivi) << suivi.error().texte();
  EXPECT_EQ(suivi->statut, 200);
  const auto arrivees = s.recues("/nouveau");
  ASSERT_EQ(arrivees.size(), 1u);
  EXPECT_EQ(arrivees[0].methode, "POST");
  EXPECT_EQ(arrivees[0].corps, R"({"x":1})");

  // Never to plain http, and never more than asked.
  s.prevoir("/vers-http", {{.statut = 302, .emplacement = "http://" + s.hote() + "/nouveau"}});
  EXPECT_FALSE(poster_service(service(s), "/vers-http", "{}", {.redirections = 5}));
  s.prevoir("/boucle", {{.statut = 302, .emplacement = "https://" + s.hote() + "/boucle"}});
  EXPECT_FALSE(poster_service(service(s), "/boucle", "{}", {.redirections = 5}));
  EXPECT_EQ(s.recues("/boucle").size(), 6u);
}

TEST(ServiceEditeur, TheServiceReasonIsAStringErreurCutTo500Characters) {
  struct Cas {
    std::string corps;
    std::optional<std::string> texte;
  };
  const std::string long_texte = std::string(9990, 'a') + "éééééééééé";
  const Cas cas[] = {
      {R"({"erreur":"x"})", "x"},
      {R"(  {"erreur":"Adresse refusée","autre":1} )", "Adresse refusée"},
      {R"({"erreur":")" + long_texte + "\"}", std::string(500, 'a')},
      {R"({"erreur":")" + std::string(495, 'a') + "ééééééé\"}", std::string(495, 'a') + "ééééé"},
      {"", std::nullopt},
      {"<html>404</html>", std::nullopt},
      {R"(["erreur"])", std::nullopt},
      {R"({"erreur":5})", std::nullopt},
      {R"({"message":"x"})", std::nullopt},
      {R"({"erreur":"x"} trailing)", std::nullopt},
      {std::string(100, '[') + std::string(100, ']'), std::nullopt},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(texte_erreur_service({400, c.corps, false}), c.texte) << c.corps.substr(0, 60);
  }
  EXPECT_EQ(texte_erreur_service({400, R"({"erreur":"x"})", true}), std::nullopt);
}

}  // namespace
}  // namespace kavelo::plateforme
