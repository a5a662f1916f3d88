#pragma once
// The model call that every writing aid shares: the assistant's servers
// made to run (the library opened when needed), the aid's two prompts
// streamed through the chat server under the assistant lock, the page
// updated at most every 150 ms, markdown stripped and an empty text refused.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "assistant/client_llm.hpp"
#include "assistant/etat_assistant.hpp"
#include "erreur.hpp"

namespace kavelo::app {

// Takes a stripped partial text and sends it to the page.
using SortieProgression = std::function<void(const std::string&)>;

// The throttle between the stream and the page: the first text goes at
// once, later ones when 150 ms have passed since the last one sent; each
// carries the whole text so far, so a dropped one loses nothing.
class ProgressionAide {
 public:
  using Horloge = std::function<std::chrono::steady_clock::time_point()>;
  explicit ProgressionAide(SortieProgression sortie,
                           Horloge horloge = [] { return std::chrono::steady_clock::now(); });
  void operator()(const std::string& visible);

 private:
  SortieProgression sortie_;
  Horloge horloge_;
  std::chrono::steady_clock::time_point dernier_envoi_;
};

// The model's visible text, or an error in the aid's language when no
// writing model can run; `progression` gets each visible text as it grows.
Resultat<std::string> appeler_llm_redaction(EtatAssistant& etat, bool anglais, const MessagesDiscussion& messages,
                                            std::uint32_t limite_jetons,
                                            const std::function<void(const std::string&)>& progression);

// The aid's text with markdown stripped, never empty.
Resultat<std::string> preparer_messages_redaction(EtatAssistant& etat, bool anglais, std::string_view systeme,
                                                  std::string_view utilisateur, std::uint32_t limite_jetons,
                                                  SortieProgression sortie_progression);

}  // namespace kavelo::app
