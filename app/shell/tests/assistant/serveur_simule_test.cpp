// The server processes and the model client against a stand-in that plays
// what a real llama-server will not do on demand: slow or hanging starts,
// broken streams, odd embeddings replies.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "assistant/client_llm.hpp"
#include "assistant/serveur_llama.hpp"
#include "assistant/serveur_simule.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

using essai::port_libre;

// Our children still alive (not yet reaped ones count too).
std::vector<std::string> enfants() {
  std::vector<std::string> liste;
  for (const auto& tache : fs::directory_iterator("/proc/self/task")) {
    std::ifstream f(tache.path() / "children");
    std::string pid;
    while (f >> pid) liste.push_back(pid);
  }
  return liste;
}

// Each byte as the code point of the same value, for the stand-in's latin-1.
std::string octets_en_points(std::string_view octets) {
  std::string sortie;
  for (unsigned char o : octets) ajouter_caractere(o, sortie);
  return sortie;
}

std::string morceau_flux(std::string_view contenu) {
  return "data: " + Json{{"choices", {{{"delta", {{"content", contenu}}}}}}}.dump() + "\n\n";
}

class ServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    programme_ = essai::programme_simule();
    ASSERT_FALSE(programme_.empty());
    ::setenv("TEMBRA_LLAMA_SERVER", programme_.c_str(), 1);
    kavelo::test::ecrire(modele(), "pas un vrai modèle");
  }
  void TearDown() override { ::unsetenv("SIMULE_SCENARIO"); }

  fs::path modele() const { return dossier_ / "modele.gguf"; }
  fs::path journal() const { return dossier_ / "index/journaux/app-discussion.log"; }

  void scenario(const Json& s) {
    const fs::path chemin = dossier_ / "scenario.json";
    kavelo::test::ecrire(chemin, s.dump());
    ::setenv("SIMULE_SCENARIO", chemin.c_str(), 1);
  }

  Resultat<ServeurLlama> lancer(const DelaisDemarrage& delais = {}) {
    port_ = port_libre();
    return lancer_llama_server(modele(), port_, ModeServeur::Discussion, {std::nullopt, 512, 512, false},
                               journal(), delais);
  }

  kavelo::test::DossierTemporaire dossier_;
  fs::path programme_;
  std::uint16_t port_ = 0;
};

const MessagesDiscussion kMessages{{{"system", "s"}, {"user", "u"}}};

TEST_F(ServeurSimule, StreamedChatReadsPiecesAsTheyComeAndStopsWhereTheStreamDoes) {
  const struct {
    const char* nom;
    std::vector<std::string> flux;  // raw bytes
    std::vector<std::string> rappels;
    std::string resultat;
    std::string erreur;
  } cas[] = {
      {"thinking then answer",
       {morceau_flux("<think>"), morceau_flux("plan"), morceau_flux("</think>"), morceau_flux("Bonjour"), "data: [DONE]\n\n"},
       {"<think>", "<think>plan", "", "Bonjour"}, "Bonjour", ""},
      {"the end of thought split across pieces, and a second one",
       {morceau_flux("<think>plan</thi"), morceau_flux("nk>Bon"), morceau_flux("jour<"), morceau_flux("/think> Oui"),
        "data: [DONE]\n\n"},
       {"<think>plan</thi", "Bon", "Bonjour<", " Oui"}, "Oui", ""},
      {"[DONE] without a space ends the stream",
       {morceau_flux("a"), "data:[DONE]\n\n", morceau_flux("b")}, {"a"}, "a", ""},
      {"a stream cut without [DONE] returns what came",
       {morceau_flux(" Eau "), morceau_flux("potable ")}, {" Eau ", " Eau potable "}, "Eau potable", ""},
      {"a character split across two packets",
       {"data: {\"choices\":[{\"delta\":{\"content\":\"caf\xC3", "\xA9\"}}]}\r\n\r\n", "data: [DONE]\n"},
       {"café"}, "café", ""},
      {"a line that is not UTF-8", {morceau_flux("a"), "data: \xFF\xFE\n\n"}, {"a"}, "",
       "stream did not contain valid UTF-8"},
      {"a data line that is not JSON", {morceau_flux("a"), "data: {oups\n\n"}, {"a"}, "",
       "morceau de discussion illisible"},
      {"only blanks", {morceau_flux("  \n "), "data: [DONE]\n\n"}, {"  \n "}, "", ""},
  };
  scenario({{"sante", "ok"}});
  auto serveur = lancer();
  ASSERT_TRUE(serveur) << serveur.error().texte();
  for (const auto& c : cas) {
    Json flux = Json::array();
    for (const auto& f : c.flux) flux.push_back(octets_en_points(f));
    scenario({{"flux", flux}});
    std::vector<std::string> rappels;
    auto texte = discuter_en_flux(*serveur, kMessages, 64,
                                  [&](const std::string& t) { rappels.push_back(t); });
    EXPECT_EQ(rappels, c.rappels) << c.nom;
    if (c.erreur.empty()) {
      ASSERT_TRUE(texte) << c.nom << ": " << texte.error().texte();
      EXPECT_EQ(*texte, c.resultat) << c.nom;
    } else {
      ASSERT_FALSE(texte) << c.nom;
      EXPECT_TRUE(texte.error().texte().starts_with(c.erreur)) << c.nom << ": " << texte.error().texte();
    }
  }
}

TEST_F(ServeurSimule, EmbeddingsComeBackInInputOrderNormalisedOrRefused) {
  const struct {
    const char* nom;
    Json reponse;
    std::vector<std::vector<float>> attendu;
    std::string erreur;
  } cas[] = {
      {"reverse order",
       Json::parse(R"({"data":[{"index":1,"embedding":[0,0]},{"index":0,"embedding":[3,4]}]})"),
       {{0.6F, 0.8F}, {0.0F, 0.0F}}, ""},
      {"a string in place of a vector",
       Json::parse(R"({"data":[{"index":0,"embedding":"abc"},{"index":1,"embedding":[1]}]})"), {},
       "vecteur manquant"},
      {"an index past the texts", Json::parse(R"({"data":[{"index":5,"embedding":[1]}]})"), {},
       "réponse d'embeddings inattendue : index 5 pour 2 textes"},
  };
  scenario({{"sante", "ok"}});
  auto serveur = lancer();
  ASSERT_TRUE(serveur) << serveur.error().texte();
  for (const auto& c : cas) {
    scenario({{"reponse", c.reponse}});
    auto vecteurs = calculer_embeddings(*serveur, {"un", "deux"});
    if (!c.erreur.empty()) {
      ASSERT_FALSE(vecteurs) << c.nom;
      EXPECT_EQ(vecteurs.error().texte(), c.erreur) << c.nom;
      continue;
    }
    ASSERT_TRUE(vecteurs) << c.nom << ": " << vecteurs.error().texte();
    ASSERT_EQ(vecteurs->size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
      ASSERT_EQ((*vecteurs)[i].size(), c.attendu[i].size());
      for (std::size_t j = 0; j < c.attendu[i].size(); ++j)
        EXPECT_NEAR((*vecteurs)[i][j], c.attendu[i][j], 1e-6) << c.nom;
    }
  }
}

TEST_F(ServeurSimule, AOnePieceChatReturnsTheVisibleTextOrSaysTheReplyIsUnexpected) {
  scenario({{"reponse", Json::parse(R"({"choices":[{"message":{"content":"<think>x</think> Oui "}}]})")}});
  auto serveur = lancer();
  ASSERT_TRUE(serveur);
  auto texte = discuter(*serveur, kMessages);
  ASSERT_TRUE(texte) << texte.error().texte();
  EXPECT_EQ(*texte, "Oui");

  scenario({{"reponse", Json::parse(R"({"choices":[]})")}});
  auto vide = discuter(*serveur, kMessages);
  ASSERT_FALSE(vide);
  EXPECT_EQ(vide.error().texte(), "réponse de discussion inattendue");
}

TEST_F(ServeurSimule, ASlowStartIsWaitedForAndAStartThatNeverAnswersEndsCleanly) {
  scenario({{"sante", "503:2"}});
  const auto debut = Horloge::now();
  {
    auto serveur = lancer();
    ASSERT_TRUE(serveur) << serveur.error().texte();
    const auto duree = Horloge::now() - debut;
    EXPECT_GE(duree, 1900ms);
    // Far below the 300 s limit: it went on as soon as the server was ready.
    EXPECT_LT(duree, 60s);
  }
  EXPECT_TRUE(enfants().empty());

  const DelaisDemarrage court{3s, 500ms, {1000ms, 1000ms}};
  for (const char* sante : {"jamais", "muet"}) {
    scenario({{"sante", sante}});
    const auto depart = Horloge::now();
    auto serveur = lancer(court);
    ASSERT_FALSE(serveur) << sante;
    EXPECT_EQ(serveur.error().texte(), "llama-server n'a pas démarré à temps, voir " + journal().string())
        << sante;
    // Within the limit plus one health request's time-outs, with room for a
    // loaded machine; the model client's 600 s would be far beyond.
    EXPECT_LT(Horloge::now() - depart, 3s + 2s + 15s) << sante;
    EXPECT_TRUE(enfants().empty()) << sante;
    EXPECT_FALSE(fs::exists(fichier_pid(journal()))) << sante;
    EXPECT_TRUE(fs::exists(journal())) << sante;
  }
}

TEST_F(ServeurSimule, StartsThatCannotBeginLeaveNothingBehind) {
  scenario({{"sante", "ok"}});
  auto sans_modele = lancer_llama_server(dossier_ / "absent.gguf", port_libre(), ModeServeur::Vecteurs,
                                         {std::nullopt, 0, 512, false}, journal());
  ASSERT_FALSE(sans_modele);
  EXPECT_EQ(sans_modele.error().texte(), "modèle introuvable : " + (dossier_ / "absent.gguf").string());
  EXPECT_FALSE(fs::exists(journal()));

  ::setenv("TEMBRA_LLAMA_SERVER", "/nulle/part", 1);
  auto introuvable = lancer();
  ASSERT_FALSE(introuvable);
  EXPECT_EQ(introuvable.error().texte(), "impossible de lancer /nulle/part: No such file or directory");
  EXPECT_TRUE(enfants().empty());
  EXPECT_FALSE(fs::exists(fichier_pid(journal())));
}

TEST_F(ServeurSimule, APortHeldByAnotherProgramIsRefusedBeforeAnythingIsSent) {
  scenario({{"sante", "ok"}});
  const std::uint16_t port = port_libre();
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(ecoute, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(ecoute, 8), 0);
  auto serveur = lancer_llama_server(modele(), port, ModeServeur::Discussion,
                                     {std::nullopt, 512, 512, false}, journal());
  ASSERT_FALSE(serveur);
  EXPECT_EQ(serveur.error().texte(), "le port " + std::to_string(port) +
                                         " de 127.0.0.1 est déjà utilisé par un autre programme");
  // Nobody knocked at the other program's door.
  ::fcntl(ecoute, F_SETFL, O_NONBLOCK);
  EXPECT_LT(::accept(ecoute, nullptr, nullptr), 0);
  ::close(ecoute);
  EXPECT_TRUE(enfants().empty());
}

TEST_F(ServeurSimule, AStopRemovesItsOwnPidFileOnlyAndLeavesNoProcess) {
  scenario({{"sante", "ok"}});
  {
    auto serveur = lancer();
    ASSERT_TRUE(serveur);
    const auto nombres = lire_nombres_pid(fichier_pid(journal()));
    ASSERT_TRUE(nombres);
    EXPECT_EQ(nombres->enfant, static_cast<std::uint32_t>(serveur->processus().pid()));
    EXPECT_EQ(nombres->proprietaire, static_cast<std::uint32_t>(::getpid()));
    EXPECT_EQ(kavelo::test::lire(fichier_pid(journal())),
              std::to_string(serveur->processus().pid()) + " " + std::to_string(::getpid()));
    arreter_serveur_llama(*serveur);
    EXPECT_FALSE(fs::exists(fichier_pid(journal())));
    EXPECT_TRUE(enfants().empty());
  }
  {
    auto serveur = lancer();
    ASSERT_TRUE(serveur);
    // A later start with the same log wrote its own child's number.
    kavelo::test::ecrire(fichier_pid(journal()), "1 2");
    arreter_serveur_llama(*serveur);
    EXPECT_EQ(kavelo::test::lire(fichier_pid(journal())), "1 2");
    EXPECT_TRUE(enfants().empty());
  }
  std::optional<ProcessusOutil> vide;
  arreter_processus_outil(vide);
  EXPECT_FALSE(vide);
}

}  // namespace
}  // namespace kavelo::app
