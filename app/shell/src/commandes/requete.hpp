#pragma once
// One page call as every command handler receives it, and its answer channel,
// which takes exactly one answer.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "coquille.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

using Octets = std::vector<std::uint8_t>;

// What goes back to the page: a JSON text or raw bytes on success, a JSON
// value (always a string here) on rejection.
struct Reponse {
  bool succes = true;
  std::variant<std::string, Octets> contenu;  // JSON text, or raw bytes
  std::string type_contenu;                  // for raw bytes only
};

class CanalReponse {
 public:
  using Fonction = std::function<void(Reponse)>;

  CanalReponse() = default;
  explicit CanalReponse(Fonction envoyer) : envoyer_(std::move(envoyer)) {}
  CanalReponse(CanalReponse&& autre) noexcept
      : envoyer_(std::exchange(autre.envoyer_, nullptr)), repondu_(autre.repondu_) {}
  CanalReponse& operator=(CanalReponse&& autre) noexcept {
    envoyer_ = std::exchange(autre.envoyer_, nullptr);
    repondu_ = autre.repondu_;
    return *this;
  }
  CanalReponse(const CanalReponse&) = delete;
  CanalReponse& operator=(const CanalReponse&) = delete;

  void succes_json(std::string texte_json);
  void succes_octets(Octets octets, std::string type_contenu = "application/octet-stream");
  // The rejection: the text as a JSON string.
  void rejet(std::string_view texte);

  bool a_repondu() const { return repondu_; }

 private:
  void envoyer(Reponse reponse);
  Fonction envoyer_;
  bool repondu_ = false;
};

// The body of a call: the JSON arguments, or raw bytes for uploads.
using CorpsRequete = std::variant<Json, Octets>;

struct RequetePage {
  std::string nom;
  CorpsRequete corps = Json::object();
  // A raw body the transport spooled to a file (`corps` then holds no bytes).
  std::shared_ptr<plateforme::CorpsDepose> corps_depose;
  std::vector<std::pair<std::string, std::string>> entetes;  // names in lower case
  CanalReponse canal;
  // Keys the page gave twice in the body: reading their argument is refused.
  std::vector<plateforme::CleDoublee> doublons;
  // The calling page, which channels (streamed answers) write to.
  std::shared_ptr<plateforme::Appelant> appelant;

  // The value of a header, by its case-insensitive name.
  const std::string* entete(std::string_view nom) const;
};

}  // namespace kavelo::app
