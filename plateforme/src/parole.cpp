#include "parole.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "entrees_audio.hpp"
#include "lancement_processus.hpp"

namespace kavelo::plateforme {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kDebitNormal = 175;  // espeak-ng's own default
constexpr int kDebitMin = 80;
constexpr int kDebitMax = 450;

std::string minuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

bool lettres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Writes all of `texte` to the pipe, then closes it; the child reads to its end.
Resultat<void> ecrire_tout(int fd, const std::string& texte) {
  std::size_t fait = 0;
  while (fait < texte.size()) {
    const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return echec(Erreur::systeme({e, std::generic_category()}));
    }
    fait += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return {};
}

}  // namespace

std::optional<std::string> voix_espeak(std::string_view langue) {
  const auto tiret = langue.find_first_of("-_");
  const std::string langage = minuscules(langue.substr(0, tiret));
  const std::string region = tiret == std::string_view::npos ? std::string() : minuscules(langue.substr(tiret + 1));
  if (!lettres(langage) || langage.size() > 3) return std::nullopt;
  if (langage == "en") return region == "gb" ? "en-gb" : "en-us";
  return langage;
}

int debit_espeak(double vitesse) {
  if (!std::isfinite(vitesse) || vitesse <= 0) vitesse = 1;
  return std::clamp(static_cast<int>(std::lround(kDebitNormal * vitesse)), kDebitMin, kDebitMax);
}

Parole::Parole(std::string programme, std::optional<fs::path> sortie)
    : programme_(std::move(programme)), sortie_(std::move(sortie)) {}

Parole::~Parole() { taire(); }

std::unique_ptr<Parole> Parole::depuis_environnement() {
  const char* programme = std::getenv("TEMBRA_ESPEAK");
  const char* sortie = std::getenv("TEMBRA_VOIX_SORTIE");
  std::optional<fs::path> dossier;
  if (sortie != nullptr && *sortie != '\0') dossier = fs::path(sortie);
  return std::make_unique<Parole>(programme != nullptr && *programme != '\0' ? programme : "espeak-ng",
                                  std::move(dossier));
}

Resultat<bool> Parole::voix_presente(const std::string& voix) {
  // espeak-ng exits 1 at once when the voice does not exist; an empty text speaks nothing.
  LancementProcessus l;
  l.programme = programme_;
  l.arguments = {"-q", "-v", voix, ""};
  l.erreurs = "/dev/null";
  l.sans_entree = true;
  auto processus = lancer_processus(l);
  if (!processus) return echec(std::move(processus.error()).contexte("espeak-ng ne démarre pas"));
  auto fin = processus->attendre();
  if (!fin) return echec(std::move(fin.error()));
  if (fin->signal || fin->code > 1) return echec(Erreur("espeak-ng ne répond pas (" + texte_fin(*fin) + ")"));
  return fin->code == 0;
}

bool Parole::sortie_presente() const { return sortie_.has_value() || sortie_audio_presente(); }

void Parole::parler(LectureParole lecture, RapportsParole rapports) {
  std::lock_guard g(mutex_);
  if (fil_.joinable()) {
    fil_.request_stop();
    fil_.join();
  }
  fil_ = std::jthread([this, lecture = std::move(lecture), rapports = std::move(rapports)](std::stop_token arret) {
    lire(arret, lecture, rapports);
  });
}

void Parole::taire() {
  std::lock_guard g(mutex_);
  if (fil_.joinable()) {
    fil_.request_stop();
    fil_.join();
  }
}

void Parole::lire(std::stop_token arret, const LectureParole& lecture, const RapportsParole& rapports) {
  // A child that dies before reading its text must not end the program.
  sigset_t tuyau;
  sigemptyset(&tuyau);
  sigaddset(&tuyau, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &tuyau, nullptr);

  std::optional<std::chrono::steady_clock::time_point> limite;
  if (lecture.arret_dans) limite = std::chrono::steady_clock::now() + *lecture.arret_dans;
  for (std::size_t i = lecture.debut; i < lecture.passages.size(); ++i) {
    if (arret.stop_requested()) return;
    const bool temps_passe = limite && std::chrono::steady_clock::now() >= *limite;
    if ((lecture.arret_passage && i == *lecture.arret_passage && i != lecture.debut) || temps_passe) {
      if (rapports.pause) rapports.pause(lecture.lecture, i);
      return;
    }
    if (rapports.passage) rapports.passage(lecture.lecture, i);
    auto dit = dire(arret, lecture, i, limite);
    if (!dit) {
      if (rapports.erreur) rapports.erreur(lecture.lecture, dit.error().texte());
      return;
    }
    if (!*dit) {
      if (!arret.stop_requested() && rapports.pause) rapports.pause(lecture.lecture, i);
      return;
    }
  }
  if (!arret.stop_requested() && rapports.fin) rapports.fin(lecture.lecture);
}

Resultat<bool> Parole::dire(std::stop_token arret, const LectureParole& lecture, std::size_t index,
                            std::optional<std::chrono::steady_clock::time_point> limite) {
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return echec(Erreur::systeme({errno, std::generic_category()}));
  LancementProcessus l;
  l.programme = programme_;
  l.arguments = {"-b", "1", "-v", lecture.voix, "-s", std::to_string(lecture.debit)};
  if (sortie_) {
    l.arguments.push_back("-w");
    l.arguments.push_back((*sortie_ / (std::to_string(lecture.lecture) + "-" + std::to_string(index) + ".wav")).string());
  }
  // The text goes through a pipe: never on the command line, never on disk.
  l.arguments.push_back("--stdin");
  l.erreurs = "/dev/null";
  l.entree = tube[0];
  auto processus = lancer_processus(l);
  ::close(tube[0]);
  if (!processus) {
    ::close(tube[1]);
    return echec(std::move(processus.error()).contexte("espeak-ng ne démarre pas"));
  }
  // A write cut by the child's death shows in its exit status below.
  (void)ecrire_tout(tube[1], lecture.passages[index]);
  for (;;) {
    auto etat = processus->verifier();
    if (!etat) return echec(std::move(etat.error()));
    if (*etat) {
      const auto& fin = **etat;
      if (fin.signal || fin.code != 0)
        return echec(Erreur("espeak-ng s'est arrêté (" + texte_fin(fin) + ")"));
      return true;
    }
    if (arret.stop_requested() || (limite && std::chrono::steady_clock::now() >= *limite)) {
      (void)processus->tuer();
      (void)processus->attendre();
      return false;
    }
    std::this_thread::sleep_for(10ms);
  }
}

}  // namespace kavelo::plateforme
