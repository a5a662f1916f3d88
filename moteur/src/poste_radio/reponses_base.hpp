#pragma once
// What a base station needs to answer the questions it is asked by radio:
// the answering service's type, and the bounded set of threads the answers
// run on. Any node of the channel can ask, so the work is bounded: two
// answers at a time, sixteen waiting in arrival order, and the rest not
// answered. The threads are owned here and joined when the program stops.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur::poste_radio {

struct ReponseQuestionRadio {
  std::string texte;
  std::vector<std::uint32_t> passages;
  std::uint32_t empreinte_index = 0;
  bool refus = false;
};

// Question text in, answer or error out; may take seconds.
using ServiceReponseRadio = std::function<Resultat<ReponseQuestionRadio>(const std::string& question)>;

inline constexpr std::size_t kReponsesSimultanees = 2;
inline constexpr std::size_t kQuestionsEnAttente = 16;

class FileReponsesBase {
 public:
  FileReponsesBase() = default;
  FileReponsesBase(const FileReponsesBase&) = delete;
  FileReponsesBase& operator=(const FileReponsesBase&) = delete;
  ~FileReponsesBase() { fermer(); }

  // False when the work was not taken: full, closed, or no thread could
  // start (then it is not kept either).
  bool deposer(std::function<void()> travail);
  // Drops what waits and joins the running answers; nothing is taken after.
  void fermer();
  // Running and waiting, for the tests.
  std::size_t en_cours() const;

 private:
  void travailler();

  mutable std::mutex verrou_;
  std::condition_variable fin_;
  std::deque<std::function<void()>> attente_;
  std::vector<std::thread> fils_;
  std::size_t actifs_ = 0;   // threads alive
  std::size_t occupes_ = 0;  // of which running a job
  bool ferme_ = false;
};

}  // namespace kavelo::moteur::poste_radio
