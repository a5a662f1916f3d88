#pragma once
// Writing to support: what the page's form sends, its checks, the message
// made from it, and the choice between sending it at once and keeping it in
// the queue.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "erreur.hpp"
#include "json.hpp"
#include "support/file_support.hpp"
#include "support/message_support.hpp"

namespace kavelo::app {

struct Demande {
  MotifSupport motif = MotifSupport::contact;
  std::string objet;
  std::string message;
  std::optional<std::string> email;
  bool joindre_appareil = false;
  std::optional<std::string> langue;
};

void from_json(const Json& j, Demande& d);

inline constexpr std::size_t kMessageSupportMin = 10;
inline constexpr std::size_t kMessageSupportMax = 5000;
inline constexpr std::size_t kObjetSupportMax = 120;
inline constexpr std::size_t kEmailSupportMax = 200;
inline constexpr std::size_t kFileSupportPleine = 50;

// The checks in their order, then the message: trimmed texts, a fresh
// random id, the time of writing, the device words when asked for.
Resultat<Message> construire_message(const Demande& demande, std::uint64_t ecrit_le);

// The whole command: the direct post when the host answers (then a pass
// over what waited), else the message appended to the queue.
Resultat<BilanSupport> envoyer_support_demande(EtatSupport& etat, const Demande& demande,
                                               std::uint64_t ecrit_le,
                                               const std::function<bool()>& joignable);

}  // namespace kavelo::app
