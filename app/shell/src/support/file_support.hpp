#pragma once
// The support queue: messages waiting for the maker's service, in
// "support-attente.json" of the data directory, read and written only
// through the protected-folder layer (encrypted with the vault key, neither
// readable nor writable while it is locked), and their delivery.
//
// Two locks: the file's, held only to read, change and write it (never
// across the network, so removing a message or the wipe never waits for a
// post), and the delivery's, which lets one delivery post at a time. A pass
// reads what waits, posts outside the file's lock, then reads the file again
// and applies what happened to what it holds now: a message removed or wiped
// meanwhile is never written back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stop_token>
#include <vector>

#include "erreur.hpp"
#include "service_editeur.hpp"
#include "support/message_support.hpp"
#include "support/service_web.hpp"

namespace kavelo::app {

struct EtatSupport {
  EtatSupport(std::filesystem::path chemin, plateforme::ServiceEditeur service)
      : chemin(std::move(chemin)), service(std::move(service)) {}

  const std::filesystem::path chemin;
  const plateforme::ServiceEditeur service;
  std::mutex fichier;
  std::mutex livraison;
};

inline constexpr std::size_t kFileSupportMax = 4 * 1024 * 1024;

// A missing file is an empty queue. The caller holds the file's lock.
Resultat<std::vector<Message>> lire_file_support(const std::filesystem::path& chemin);
// An empty list deletes the file. The caller holds the file's lock.
Resultat<void> ecrire_file_support(const std::filesystem::path& chemin,
                                   const std::vector<Message>& messages);
// The queue as the page sees it; any failure, a locked vault included, is an
// empty list. No lock.
std::vector<MessageEnAttente> lister_file_support(const std::filesystem::path& chemin);

// Posts one message to /api/support; every failure is folded into the outcome.
IssueEnvoi poster_message_support(const plateforme::ServiceEditeur& service, const Message& message,
                                  std::stop_token arret = {});

// One delivery pass; the caller holds the delivery lock. `joignable` is
// asked at most once, after a waiting message was found. Gives how many
// messages left the queue.
Resultat<std::uint64_t> vider_file_support(EtatSupport& etat, const std::function<bool()>& joignable,
                                           std::stop_token arret = {});

// The delivery thread: 30 s after its start and then every 300 s, a pass;
// `support-maj` after each pass that delivered.
void boucle_support(EtatSupport& etat, const EmetteurService& emettre, const HorlogeService& horloge,
                    std::stop_token arret);

}  // namespace kavelo::app
