#pragma once
// The model calls to a running server: a streamed chat that reports the text
// as it grows, a short chat read in one piece, and normalised embeddings.
// Every request but the health check carries the server's key.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/serveur_llama.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

struct MessageDiscussion {
  std::string role;
  std::string content;
};

using MessagesDiscussion = std::array<MessageDiscussion, 2>;

// An authenticated request to one server: its own client, the full address
// and the key's header.
struct RequeteLlm {
  const plateforme::ClientHttp* client;
  std::string adresse;
  plateforme::EntetesHttp entetes;

  Resultat<plateforme::ReponseClientHttp> envoyer(const Json& corps) const;
  Resultat<void> envoyer_en_lignes(const Json& corps, const plateforme::LecteurLignes& lignes) const;
};

RequeteLlm poster_llm(const ServeurLlama& serveur, std::string_view chemin_requete);

Json corps_requete_discussion(const MessagesDiscussion& messages, std::uint32_t limite_jetons,
                              bool flux);

// What the model shows: the text after the last "</think>", or all of it.
std::string_view texte_visible(std::string_view texte);

// The visible text of a streamed answer, kept as it grows: each piece is
// searched for the end of thought only where a new one can be (its own
// bytes and the few before it), and what precedes one is dropped, so that
// an answer costs its length once rather than at every piece.
class TexteVisibleEnFlux {
 public:
  // The whole visible text so far, `morceau` added.
  const std::string& ajouter(std::string_view morceau);
  const std::string& texte() const { return visible_; }

 private:
  std::string visible_;
};

// One line of a streamed chat, read.
struct LigneFlux {
  enum class Genre { Ignoree, Fin, Morceau } genre = Genre::Ignoree;
  std::string morceau;  // the new piece of text (Morceau with a text only)
  bool a_texte = false;
};
Resultat<LigneFlux> lire_ligne_flux(std::string_view ligne);

// The vectors of an embeddings reply for `nombre` texts, in input order and
// of unit length (empty and all-zero vectors stay as they are).
Resultat<std::vector<std::vector<float>>> lire_reponse_embeddings(const Json& reponse,
                                                                  std::size_t nombre);

// `progression` is handed the whole visible text so far after each piece.
Resultat<std::string> discuter_en_flux(const ServeurLlama& serveur,
                                       const MessagesDiscussion& messages,
                                       std::uint32_t limite_jetons,
                                       const std::function<void(const std::string&)>& progression);

Resultat<std::string> discuter(const ServeurLlama& serveur, const MessagesDiscussion& messages);

Resultat<std::vector<std::vector<float>>> calculer_embeddings(const ServeurLlama& serveur,
                                                              const std::vector<std::string>& textes);

}  // namespace kavelo::app
