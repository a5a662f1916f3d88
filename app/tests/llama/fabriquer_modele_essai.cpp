// Writes a tiny llama model for the tests: the real vocabulary of a
// vocabulary-only file, two small layers of random weights from a fixed seed,
// and what the server's mode needs (a chat template, or a pooling for
// embeddings and reranking). Its text means nothing: tests check the protocol.
//   usage: fabriquer_modele_essai <vocabulary.gguf> <discussion|vecteurs|reclassement> <out.gguf>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ggml-backend.h"
#include "ggml.h"
#include "gguf.h"
#include "llama.h"

namespace {

constexpr const char* kModeleChatml =
    "{% for message in messages %}{{ '<|im_start|>' + message['role'] + '\\n' + "
    "message['content'] + '<|im_end|>' + '\\n' }}{% endfor %}{% if add_generation_prompt %}"
    "{{ '<|im_start|>assistant\\n' }}{% endif %}";

void remplir(ggml_tensor* tenseur, void* graine) {
  const auto taille = static_cast<std::size_t>(ggml_nelements(tenseur));
  std::vector<float> valeurs(taille);
  const std::string nom = tenseur->name;
  if (nom.find("norm") != std::string::npos) {
    std::fill(valeurs.begin(), valeurs.end(), 1.0F);
  } else {
    std::mt19937 generateur(*static_cast<unsigned*>(graine) + static_cast<unsigned>(std::hash<std::string>{}(nom)));
    std::normal_distribution<float> loi(0.0F, 0.02F);
    for (float& v : valeurs) v = loi(generateur);
  }
  if (tenseur->type == GGML_TYPE_F32) {
    ggml_backend_tensor_set(tenseur, valeurs.data(), 0, ggml_nbytes(tenseur));
  } else {
    std::vector<ggml_fp16_t> demi(taille);
    for (std::size_t i = 0; i < taille; ++i) demi[i] = ggml_fp32_to_fp16(valeurs[i]);
    ggml_backend_tensor_set(tenseur, demi.data(), 0, ggml_nbytes(tenseur));
  }
}

bool silence(float, void*) { return true; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <vocabulaire.gguf> <discussion|vecteurs|reclassement> <sortie.gguf>\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[2];
  if (mode != "discussion" && mode != "vecteurs" && mode != "reclassement") {
    std::fprintf(stderr, "mode inconnu : %s\n", argv[2]);
    return 2;
  }
  llama_log_set([](ggml_log_level niveau, const char* texte, void*) {
    if (niveau >= GGML_LOG_LEVEL_ERROR) std::fputs(texte, stderr);
  }, nullptr);
  llama_backend_init();

  gguf_init_params params_lecture{true, nullptr};
  gguf_context* vocabulaire = gguf_init_from_file(argv[1], params_lecture);
  if (vocabulaire == nullptr) {
    std::fprintf(stderr, "vocabulaire illisible : %s\n", argv[1]);
    return 1;
  }
  const int64_t cle_jetons = gguf_find_key(vocabulaire, "tokenizer.ggml.tokens");
  if (cle_jetons < 0) {
    std::fprintf(stderr, "vocabulaire sans jetons : %s\n", argv[1]);
    return 1;
  }
  const auto n_vocab = static_cast<uint32_t>(gguf_get_arr_n(vocabulaire, cle_jetons));

  gguf_context* meta = gguf_init_empty();
  gguf_set_kv(meta, vocabulaire);
  gguf_set_val_str(meta, "general.architecture", "llama");
  gguf_set_val_str(meta, "general.name", ("essai-" + mode).c_str());
  gguf_set_val_u32(meta, "llama.context_length", 8192);
  gguf_set_val_u32(meta, "llama.embedding_length", 64);
  gguf_set_val_u32(meta, "llama.block_count", 2);
  gguf_set_val_u32(meta, "llama.feed_forward_length", 128);
  gguf_set_val_u32(meta, "llama.attention.head_count", 4);
  gguf_set_val_u32(meta, "llama.attention.head_count_kv", 4);
  gguf_set_val_u32(meta, "llama.rope.dimension_count", 16);
  gguf_set_val_f32(meta, "llama.attention.layer_norm_rms_epsilon", 1e-5F);
  gguf_set_val_u32(meta, "llama.vocab_size", n_vocab);
  if (mode == "discussion") {
    gguf_set_val_str(meta, "tokenizer.chat_template", kModeleChatml);
  } else {
    // 1: mean, 4: rank.
    gguf_set_val_u32(meta, "llama.pooling_type", mode == "vecteurs" ? 1 : 4);
  }

  unsigned graine = 1234;
  llama_model_params params = llama_model_default_params();
  params.progress_callback = silence;
  llama_model* modele = llama_model_init_from_user(meta, remplir, &graine, params);
  if (modele == nullptr) {
    std::fprintf(stderr, "modèle non créé\n");
    return 1;
  }
  llama_model_save_to_file(modele, argv[3]);
  llama_model_free(modele);
  gguf_free(meta);
  gguf_free(vocabulaire);
  llama_backend_free();
  return 0;
}
