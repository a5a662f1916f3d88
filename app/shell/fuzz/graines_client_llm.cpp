// Writes the starting corpus of the language-model replies' fuzzing, a
// first byte picking the reading: streamed chat lines as llama-server sends
// them (odd first byte), and embeddings replies for a number of texts (the
// first byte's upper bits, even).

#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string flux = "\x01";
  const auto vecteurs = [](int n) { return std::string(1, static_cast<char>(n << 1)); };
  const std::vector<std::string> cas = {
      flux + "data: {\"choices\":[{\"index\":0,\"delta\":{\"role\":\"assistant\",\"content\":null}}]}\n\n"
             "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"Bon\"}}]}\n\n"
             "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"jour\"},\"finish_reason\":null}]}\n\n"
             "data: [DONE]\n\n",
      flux + "data: {\"choices\":[{\"delta\":{\"content\":\"<think>je réfléchis\"}}]}\n"
             "data: {\"choices\":[{\"delta\":{\"content\":\"</think> La réponse\"}}]}\n"
             ": ping\r\ndata:[DONE]\n",
      flux + "data: {\"error\":{\"code\":500}}\ndata: [1,2]\ndata: {\"choices\":[]}\n",
      vecteurs(2) + R"({"data":[{"index":1,"embedding":[0.0,0.0]},{"index":0,"embedding":[3,4]}],"model":"x"})",
      vecteurs(1) + R"({"data":[{"embedding":[1e30,-2.5e-7,12]}]})",
      vecteurs(3) + R"({"data":[{"index":2,"embedding":[]},{"index":0,"embedding":[1]}]})",
      vecteurs(1) + R"({"object":"list","data":[{"index":4,"embedding":[1]}]})",
      // Found by this target: a value past a float's range.
      vecteurs(1) + R"({"data":[{"embedding":[1e39,2]}]})",
  };
  kavelo::graines::ecrire_cas(dossier, cas);
  return 0;
}
