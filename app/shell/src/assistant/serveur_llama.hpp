#pragma once
// The language-model servers: `llama-server` child processes, each serving
// one model on 127.0.0.1 with a key of its own start, recorded in a pid file
// beside its log so that a crashed run's servers are stopped at the next
// start. Also the general stop of a helper process kept in a slot.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client_http.hpp"
#include "erreur.hpp"
#include "noyau/outils_restants.hpp"
#include "lancement_processus.hpp"
#include "secret.hpp"

namespace kavelo::app {

enum class ModeServeur { Vecteurs, Reclassement, Discussion };

struct ReglagesServeur {
  std::optional<std::uint32_t> fils;  // generation and batch threads; the system sets none
  std::uint32_t contexte_discussion = 0;
  std::uint32_t taille_lot = 0;
  bool lm_none = false;
  std::uint32_t emplacements = 0;  // parallel slots; 0 leaves the server's own choice
};

// A helper process and its log; the slot may be empty.
struct ProcessusOutil {
  plateforme::Processus processus;
  std::filesystem::path fichier_journal;
};

// One running server, owned by whoever started it; its release stops it.
class ServeurLlama {
 public:
  ServeurLlama(plateforme::Processus processus, std::string url_base,
               plateforme::ClientHttp agent, TexteSecret cle_acces,
               std::filesystem::path fichier_journal);
  ServeurLlama(ServeurLlama&&) noexcept = default;
  ServeurLlama& operator=(ServeurLlama&& autre) noexcept;
  ~ServeurLlama();

  plateforme::Processus& processus() { return processus_; }
  const std::string& url_base() const { return url_base_; }
  const plateforme::ClientHttp& agent() const { return agent_; }
  std::string_view cle_acces() const { return cle_acces_.vue(); }
  const std::filesystem::path& fichier_journal() const { return fichier_journal_; }

 private:
  friend void arreter_serveur_llama(ServeurLlama& serveur);
  plateforme::Processus processus_;
  std::string url_base_;
  plateforme::ClientHttp agent_;
  TexteSecret cle_acces_;
  std::filesystem::path fichier_journal_;
};

// The waits of a start. The program keeps these values; tests shorten them.
struct DelaisDemarrage {
  std::chrono::milliseconds limite{300'000};
  // Between two health requests: a server is often ready within a tenth of
  // a second, and each start would otherwise wait out half a second more.
  std::chrono::milliseconds pause{50};
  // A health request of its own, short: a server that accepts and never
  // answers must not hold the start for the model client's 600 s.
  plateforme::DelaisClientHttp sante{std::chrono::milliseconds(2000),
                                     std::chrono::milliseconds(3000)};
};

// The model calls' client: 5 s to connect, 600 s without data.
inline constexpr plateforme::DelaisClientHttp kDelaisClientLlm{std::chrono::milliseconds(5000),
                                                               std::chrono::milliseconds(600'000)};

// The arguments after the program's name.
std::vector<std::string> arguments_llama_server(const std::filesystem::path& fichier_modele,
                                                std::uint16_t port, ModeServeur mode,
                                                const ReglagesServeur& reglages);

// Why this machine cannot run the server, in both languages; none when it can.
std::optional<Refus> raison_serveur_impossible();

// The wall time this process has spent waiting on its model servers: their
// starts, answers and stops, less the time our own code takes inside a
// streamed answer. The benchmarks take it off a question's time to find the
// assistant's own share.
std::chrono::nanoseconds attente_serveurs();
void ajouter_attente_serveurs(std::chrono::nanoseconds duree);

// Adds the time from its creation to its end, less what `retirer` is given.
class MesureAttenteServeurs {
 public:
  MesureAttenteServeurs() : debut_(std::chrono::steady_clock::now()) {}
  ~MesureAttenteServeurs() { ajouter_attente_serveurs(std::chrono::steady_clock::now() - debut_ - retire_); }
  MesureAttenteServeurs(const MesureAttenteServeurs&) = delete;
  MesureAttenteServeurs& operator=(const MesureAttenteServeurs&) = delete;
  void retirer(std::chrono::nanoseconds d) { retire_ += d; }

 private:
  std::chrono::steady_clock::time_point debut_;
  std::chrono::nanoseconds retire_{0};
};

// Starts one server and returns it once it answers "/health" (up to the
// limit, 300 s). A failed start leaves no process and no pid file; its log stays.
Resultat<ServeurLlama> lancer_llama_server(const std::filesystem::path& fichier_modele,
                                          std::uint16_t port, ModeServeur mode,
                                          const ReglagesServeur& reglages,
                                          const std::filesystem::path& fichier_journal,
                                          const DelaisDemarrage& delais = {});

// Whether the socket listening on 127.0.0.1:port (or any address) is one of
// the process's own descriptors: another program on the port is not it.
bool ecoute_par_processus(pid_t pid, std::uint16_t port);

// Kills the server's process, waits for it and removes its pid file when the
// file names it. Errors are ignored: the stop always completes.
void arreter_serveur_llama(ServeurLlama& serveur);

// The same stop for a helper kept in a slot, which is left empty.
void arreter_processus_outil(std::optional<ProcessusOutil>& slot);

// The pid file of a log: its name with the extension replaced by "pid".
std::filesystem::path fichier_pid(const std::filesystem::path& fichier_journal);

// "<child> <own pid>", without a line end.
Resultat<void> ecrire_pid_outil(const std::filesystem::path& fichier_journal,
                                const plateforme::Processus& processus);

// Deletes the pid file only when its first number is this child's.
void effacer_pid_outil(const std::filesystem::path& fichier_journal,
                       const plateforme::Processus& processus);

// The two numbers of a pid file; none when it cannot be read or parsed. Takes
// a path only, so that a text is never taken for one.
std::optional<NombresPid> lire_fichier_nombres_pid(const std::filesystem::path& fichier_pid);

template <std::same_as<std::filesystem::path> P>
std::optional<NombresPid> lire_nombres_pid(const P& fichier_pid) {
  return lire_fichier_nombres_pid(fichier_pid);
}

}  // namespace kavelo::app
