#include "assistant/client_llm.hpp"

#include <gtest/gtest.h>

#include "assistant/etat_assistant.hpp"
#include "documents_personnels/import_documents.hpp"

namespace kavelo::app {
namespace {

TEST(CorpsRequeteDiscussion, CarriesTheTwoMessagesTheLimitAndNoModelName) {
  const MessagesDiscussion messages{{{"system", "Sois bref."}, {"user", "Eau ?"}}};
  for (const bool flux : {true, false}) {
    const Json corps = corps_requete_discussion(messages, 512, flux);
    EXPECT_EQ(corps["messages"], Json::parse(R"([{"role":"system","content":"Sois bref."},
                                                 {"role":"user","content":"Eau ?"}])"));
    EXPECT_DOUBLE_EQ(corps["temperature"].get<double>(), 0.2);
    EXPECT_EQ(corps["max_tokens"], 512);
    EXPECT_EQ(corps["stream"], flux);
    EXPECT_EQ(corps["chat_template_kwargs"], Json::parse(R"({"enable_thinking":false})"));
    EXPECT_FALSE(corps.contains("model"));
  }
}

TEST(TexteVisible, KeepsWhatFollowsTheLastEndOfThought) {
  const struct {
    std::string_view texte, visible;
  } cas[] = {
      {"Bonjour", "Bonjour"},
      {"<think>plan</think>Bonjour", "Bonjour"},
      {"<think>a</think>b</think>c", "c"},
      {"<think>plan</think>", ""},
      {"<think>plan", "<think>plan"},
  };
  for (const auto& c : cas) EXPECT_EQ(texte_visible(c.texte), c.visible) << c.texte;
}

TEST(LireLigneFlux, ReadsDataLinesAndSkipsTheRest) {
  using G = LigneFlux::Genre;
  const struct {
    std::string ligne;
    G genre;
    bool a_texte;
    std::string morceau;
  } cas[] = {
      {"", G::Ignoree, false, ""},
      {"event: message", G::Ignoree, false, ""},
      {": commentaire", G::Ignoree, false, ""},
      {"data", G::Ignoree, false, ""},
      {"data: [DONE]", G::Fin, false, ""},
      {"data:[DONE]", G::Fin, false, ""},
      {R"(data: {"choices":[{"delta":{"content":"Bon"}}]})", G::Morceau, true, "Bon"},
      {R"(data:{"choices":[{"delta":{"content":"jour"}}]})", G::Morceau, true, "jour"},
      {R"(data: {"choices":[]})", G::Morceau, false, ""},
      {R"(data: {"choices":[{"delta":{"role":"assistant"}}]})", G::Morceau, false, ""},
      {R"(data: {"choices":[{"delta":{"content":null}}]})", G::Morceau, false, ""},
      {R"(data: [1,2])", G::Morceau, false, ""},
      // As the server writes them.
      {R"(data: {"choices":[{"finish_reason":null,"index":0,"delta":{"content":" l'eau"}}],"created":1798618119,)"
       R"("id":"chatcmpl-ct1N","model":"m.gguf","system_fingerprint":"b1-eaced9a","object":"chat.completion.chunk"})",
       G::Morceau, true, " l'eau"},
      {R"(data: {"choices":[{"delta":{"content":"a\"b\\c\/d\n\t\r\b\f"}}]})", G::Morceau, true,
       "a\"b\\c/d\n\t\r\b\f"},
      {R"(data: {"choices":[{"delta":{"content":"\u00e9t\u00e9 \ud83d\ude00 été"}}]})", G::Morceau, true,
       "été 😀 été"},
      {R"(data: {"created":1.5e3,"n":-0.25,"choices":[{"index":-0,"delta":{"content":"n"}}],"ok":true,"x":false})",
       G::Morceau, true, "n"},
      // A key given twice counts by its last value; only the first choice, at the top.
      {R"(data: {"choices":[{"delta":{"content":"a"}}],"choices":[{"delta":{}}]})", G::Morceau, false, ""},
      {R"(data: {"choices":[{"delta":{"content":"a","content":"b"}}]})", G::Morceau, true, "b"},
      {R"(data: {"choices":[{"delta":{"content":"a","content":7}}]})", G::Morceau, false, ""},
      {R"(data: {"choices":[{"delta":{"content":"x"}},{"delta":{"content":"y"}}]})", G::Morceau, true, "x"},
      {R"(data: {"x":{"choices":[{"delta":{"content":"non"}}]}})", G::Morceau, false, ""},
      {R"(data: {"choices":[[{"delta":{"content":"non"}}]]})", G::Morceau, false, ""},
      {"data: {\"a\":" + std::string(100, '[') + std::string(100, ']') +
           R"(,"choices":[{"delta":{"content":"profond"}}]})",
       G::Morceau, true, "profond"},
  };
  for (const auto& c : cas) {
    auto lu = lire_ligne_flux(c.ligne);
    ASSERT_TRUE(lu) << c.ligne;
    EXPECT_EQ(lu->genre, c.genre) << c.ligne;
    EXPECT_EQ(lu->a_texte, c.a_texte) << c.ligne;
    EXPECT_EQ(lu->morceau, c.morceau) << c.ligne;
  }
}

TEST(LireLigneFlux, RefusesALineThatIsNotUtf8OrADataLineThatIsNotJson) {
  auto utf8 = lire_ligne_flux("data: \xC3(");
  ASSERT_FALSE(utf8);
  EXPECT_EQ(utf8.error().texte(), "stream did not contain valid UTF-8");
  auto json = lire_ligne_flux("data: {pas du json");
  ASSERT_FALSE(json);
  EXPECT_TRUE(json.error().texte().starts_with("morceau de discussion illisible: "))
      << json.error().texte();
  EXPECT_GT(json.error().causes().size(), 1U);
  // Each refusal is worded by the JSON parser.
  for (const std::string charge : {R"({"choices":[]} x)", "{\"a\":\"\x01\"}", R"({"n":01})", R"({"n":.5})",
                                   R"({"a":1,})", R"({"a":"b)", R"({"a":tru})", R"({"a":"\x"})", R"({"n":1e999})",
                                   R"({"a" 1})", "", R"(["a"]])"}) {
    auto lu = lire_ligne_flux("data: " + charge);
    ASSERT_FALSE(lu) << charge;
    std::string attendu;
    try {
      const Json lu_par_l_arbre = Json::parse(charge);
      attendu = "lu : " + lu_par_l_arbre.dump();
    } catch (const Json::exception& e) {
      attendu = e.what();
    }
    ASSERT_FALSE(attendu.empty()) << charge;
    EXPECT_EQ(lu.error().texte(), "morceau de discussion illisible: " + attendu) << charge;
  }
}

TEST(LireReponseEmbeddings, PlacesNormalisesAndRefuses) {
  const struct {
    const char* nom;
    std::string reponse;
    std::size_t nombre;
    std::vector<std::vector<float>> attendu;
    std::string erreur;
  } cas[] = {
      {"in order", R"({"data":[{"index":0,"embedding":[3,4]},{"index":1,"embedding":[0,0]}]})", 2,
       {{0.6F, 0.8F}, {0.0F, 0.0F}}, ""},
      {"reverse order", R"({"data":[{"index":1,"embedding":[0,2]},{"index":0,"embedding":[5,0]}]})",
       2, {{1.0F, 0.0F}, {0.0F, 1.0F}}, ""},
      {"missing index is 0, later wins", R"({"data":[{"embedding":[1]},{"index":0,"embedding":[2,0]}]})",
       1, {{1.0F, 0.0F}}, ""},
      {"non-numbers are 0", R"({"data":[{"index":0,"embedding":[3,"x",4]}]})", 1,
       {{0.6F, 0.0F, 0.8F}}, ""},
      {"a text without element stays empty", R"({"data":[{"index":1,"embedding":[1]}]})", 2,
       {{}, {1.0F}}, ""},
      {"no text", R"({"data":[]})", 0, {}, ""},
      {"string in place of a vector", R"({"data":[{"index":0,"embedding":"abc"}]})", 1, {},
       "vecteur manquant"},
      {"no data", R"({"objet":[]})", 1, {}, "réponse d'embeddings inattendue"},
      {"index past the texts", R"({"data":[{"index":5,"embedding":[1]}]})", 2, {},
       "réponse d'embeddings inattendue : index 5 pour 2 textes"},
      // Found by the fuzz target: past a float's range it was infinity, and
      // the whole vector not a number once divided by its length.
      {"a value past a float's range", R"({"data":[{"embedding":[1e39,2]}]})", 1, {},
       "réponse d'embeddings inattendue : valeur hors limites"},
      {"the largest float", R"({"data":[{"embedding":[3.4028234e38]}]})", 1, {{1.0F}}, ""},
  };
  for (const auto& c : cas) {
    auto lu = lire_reponse_embeddings(Json::parse(c.reponse), c.nombre);
    if (!c.erreur.empty()) {
      ASSERT_FALSE(lu) << c.nom;
      EXPECT_EQ(lu.error().texte(), c.erreur) << c.nom;
      continue;
    }
    ASSERT_TRUE(lu) << c.nom << ": " << lu.error().texte();
    ASSERT_EQ(lu->size(), c.attendu.size()) << c.nom;
    for (std::size_t i = 0; i < c.attendu.size(); ++i) {
      ASSERT_EQ((*lu)[i].size(), c.attendu[i].size()) << c.nom;
      for (std::size_t j = 0; j < c.attendu[i].size(); ++j) {
        EXPECT_NEAR((*lu)[i][j], c.attendu[i][j], 1e-6) << c.nom;
      }
    }
  }
}

TEST(LimiteInactivite, FiveMinutesOrTheDeviceSettingUnderPowerSaving) {
  using std::chrono::seconds;
  const struct {
    bool economie;
    std::uint32_t veille;
    seconds limite;
  } cas[] = {{false, 0, seconds(300)}, {false, 1, seconds(300)}, {true, 0, seconds(60)},
             {true, 1, seconds(60)},   {true, 2, seconds(120)},  {true, 3, seconds(180)},
             {true, 5, seconds(300)},  {true, 10, seconds(300)}, {true, 60, seconds(300)}};
  for (const auto& c : cas) {
    EXPECT_EQ(limite_inactivite(c.economie, c.veille), c.limite) << c.economie << " " << c.veille;
  }
}

TEST(ArgumentsLlamaServer, FollowTheModeAndTheSizes) {
  using V = std::vector<std::string>;
  const struct {
    const char* nom;
    ModeServeur mode;
    ReglagesServeur reglages;
    V attendu;
  } cas[] = {
      {"chat", ModeServeur::Discussion, {std::nullopt, 4096, 2048, true},
       {"-m", "m.gguf", "--host", "127.0.0.1", "--port", "8094", "-ngl", "999", "-lm", "none", "-c",
        "4096", "--jinja"}},
      {"embeddings", ModeServeur::Vecteurs, {std::nullopt, 0, 8192, false},
       {"-m", "m.gguf", "--host", "127.0.0.1", "--port", "8094", "-ngl", "999", "--embedding", "-c",
        "8192", "-b", "8192", "-ub", "8192"}},
      {"reranking with threads", ModeServeur::Reclassement, {4, 0, 2048, true},
       {"-m", "m.gguf", "--host", "127.0.0.1", "--port", "8094", "-ngl", "999", "-t", "4", "-tb",
        "4", "-lm", "none", "--reranking", "-c", "2048", "-b", "2048", "-ub", "2048"}},
      {"the import's embeddings, one slot", ModeServeur::Vecteurs, reglages_serveur_import(),
       {"-m", "m.gguf", "--host", "127.0.0.1", "--port", "8094", "-ngl", "999", "--embedding", "-c",
        "8192", "-b", "8192", "-ub", "8192", "-np", "1"}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(arguments_llama_server("m.gguf", 8094, c.mode, c.reglages), c.attendu) << c.nom;
  }
}

}  // namespace
}  // namespace kavelo::app
