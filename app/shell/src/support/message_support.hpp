#pragma once
// A message to the maker's support, as it waits in the queue file and as the
// page sees it, and the answers of the support commands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

enum class MotifSupport { contact, fonctionnalite, bug, contenu };

std::string_view mot_motif(MotifSupport motif);

struct Message {
  std::string id;  // 16 lower-case hexadecimal digits
  std::uint64_t ecrit_le = 0;  // seconds since 1970
  MotifSupport motif = MotifSupport::contact;
  std::string objet;
  std::string message;
  std::optional<std::string> email;
  std::optional<std::string> version;
  std::optional<std::string> systeme;
  std::optional<std::string> langue;
  std::optional<std::string> refus;  // none while it waits

  bool operator==(const Message&) const = default;
};

// What the page sees of a queued message: never its body, address,
// language or device words.
struct MessageEnAttente {
  std::string id;
  std::uint64_t ecrit_le = 0;
  MotifSupport motif = MotifSupport::contact;
  std::string objet;
  std::optional<std::string> refus;
};

struct BilanSupport {
  bool envoye = false;
  std::uint64_t partis = 0;
  std::vector<MessageEnAttente> attente;
};

struct EtatConnexion {
  std::optional<bool> wifi;  // the desktop knows nothing of Wi-Fi: always none
  bool internet = false;
  bool service = false;  // whether this build knows the maker's service at all
};

// The outcome of posting one message.
struct IssueEnvoi {
  enum class Genre { Envoye, Refuse, Reporte };
  Genre genre = Genre::Envoye;
  std::string texte;  // the refusal, or why it must wait
};

void to_json(Json& j, MotifSupport motif);
void from_json(const Json& j, MotifSupport& motif);
// All ten members in order, absent texts as null.
void to_json(Json& j, const Message& m);
void from_json(const Json& j, Message& m);
void to_json(Json& j, const MessageEnAttente& m);
void to_json(Json& j, const BilanSupport& b);
void to_json(Json& j, const EtatConnexion& e);

std::vector<MessageEnAttente> vues_messages_support(const std::vector<Message>& messages);

// The queue file's text: one compact array, oldest first.
std::string texte_file_support(const std::vector<Message>& messages);
// Reads it by the file's rules: an array of records (objects, or arrays of
// nine or ten members), a key given twice refused, no partial list. The
// error is the JSON reader's description.
Resultat<std::vector<Message>> lire_messages_support(std::string_view texte);

}  // namespace kavelo::app
