#include "serveur_son.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "processus.hpp"

namespace kavelo::test {

namespace fs = std::filesystem;

ServeurSonEssai::ServeurSonEssai(std::vector<SourceEssai> sources, std::string defaut)
    : ServeurSonEssai(std::move(sources), std::move(defaut), Sorties{{"sortie"}}) {}

std::unique_ptr<ServeurSonEssai> ServeurSonEssai::avec_sorties(std::vector<std::string> sorties) {
  return std::unique_ptr<ServeurSonEssai>(new ServeurSonEssai({}, "-", Sorties{std::move(sorties)}));
}

ServeurSonEssai::ServeurSonEssai(std::vector<SourceEssai> sources, std::string defaut, Sorties sorties) {
  const fs::path racine = dossier_.chemin();
  {
    std::ofstream script(racine / "serveur.pa");
    script << "load-module module-native-protocol-unix socket=" << (racine / "socket").string()
           << " auth-anonymous=1\n";
    for (const std::string& sortie : sorties.noms) script << "load-module module-null-sink sink_name=" << sortie << "\n";
    for (const SourceEssai& s : sources) {
      script << "load-module module-pipe-source source_name=" << s.nom << " file=" << (racine / s.nom).string()
             << " format=" << s.format << " rate=" << s.taux << " channels=" << s.canaux
             << " source_properties='device.description=\"" << s.description << "\"'\n";
    }
    if (defaut.empty() && !sources.empty()) defaut = sources.front().nom;
    if (!defaut.empty() && defaut != "-") script << "set-default-source " << defaut << "\n";
  }
  const std::string dossier = racine.string();
  demon_ = std::make_unique<ProcessusEnfant>(
      std::vector<std::string>{"pulseaudio", "-n", "-F", (racine / "serveur.pa").string(), "--daemonize=no",
                               "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr"},
      std::vector<std::pair<std::string, std::string>>{
          {"HOME", dossier}, {"XDG_RUNTIME_DIR", dossier}, {"XDG_CONFIG_HOME", dossier}},
      (racine / "journal.txt").string());
  if (!demon_->demarre()) return;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::chrono::steady_clock::now() < limite) {
    bool tout = fs::exists(racine / "socket");
    for (const SourceEssai& s : sources) tout = tout && fs::exists(racine / s.nom);
    if (tout) {
      pret_ = true;
      return;
    }
    if (demon_->attendre(std::chrono::milliseconds(50))) return;
  }
}

ServeurSonEssai::~ServeurSonEssai() { demon_.reset(); }

std::string ServeurSonEssai::adresse() const { return "unix:" + (dossier_.chemin() / "socket").string(); }

bool ServeurSonEssai::nourrir(const std::string& source, std::string_view octets) const {
  // Without a reader (a server that died) the open fails instead of waiting,
  // and a server that stops reading fails the write after ten seconds.
  const int fd = ::open((dossier_.chemin() / source).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::size_t fait = 0;
  while (fait < octets.size() && std::chrono::steady_clock::now() < limite) {
    const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
    if (n > 0) {
      fait += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd attente{fd, POLLOUT, 0};
      ::poll(&attente, 1, 100);
    } else {
      break;
    }
  }
  ::close(fd);
  return fait == octets.size();
}

std::string ServeurSonEssai::journal() const { return lire(dossier_.chemin() / "journal.txt"); }

std::string sinus_s16(double secondes, std::uint32_t taux, std::uint32_t canaux, double amplitude) {
  const auto n = static_cast<std::size_t>(secondes * taux);
  std::string octets;
  octets.reserve(n * canaux * 2);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = amplitude * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / taux);
    const auto v = static_cast<std::int16_t>(std::lround(x * 32767));
    for (std::uint32_t c = 0; c < canaux; ++c) {
      octets.push_back(static_cast<char>(v & 0xff));
      octets.push_back(static_cast<char>((v >> 8) & 0xff));
    }
  }
  return octets;
}

bool parole_wav(const std::string& voix, const std::string& texte, const fs::path& wav) {
  const SortieProgramme r = executer_programme({"espeak-ng", "-v", voix, "-w", wav.string(), texte});
  return r.statut == 0 && fs::exists(wav) && fs::file_size(wav) > 44;
}

std::string parole_s16(const std::string& voix, const std::string& texte, std::uint32_t taux, std::uint32_t canaux) {
  const DossierTemporaire dossier;
  const fs::path wav = dossier.chemin() / "parole.wav";
  if (!parole_wav(voix, texte, wav)) return {};
  // Written by sox to stdout: the samples and nothing else.
  SortieProgramme r = executer_programme({"sox", "-q", wav.string(), "-t", "raw", "-e", "signed-integer", "-b", "16",
                                          "-L", "-r", std::to_string(taux), "-c", std::to_string(canaux), "-"});
  if (r.statut != 0) return {};
  return std::move(r.sortie);
}

std::string marque_s16(std::uint32_t taux, std::uint32_t canaux) { return sinus_s16(0.2, taux, canaux, 0.01); }

bool niveau_de_marque(double niveau) { return niveau > 0.0064 && niveau < 0.0078; }

std::vector<std::int16_t> echantillons_s16(std::string_view octets) {
  std::vector<std::int16_t> e(octets.size() / 2);
  for (std::size_t i = 0; i < e.size(); ++i)
    e[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(octets[2 * i]) |
                                     (static_cast<std::uint8_t>(octets[2 * i + 1]) << 8));
  return e;
}

std::vector<std::filesystem::path> sons_sous(const std::filesystem::path& dossier) {
  std::vector<std::filesystem::path> restants;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
    if (e.path().extension() == ".wav") restants.push_back(e.path());
  return restants;
}

}  // namespace kavelo::test
