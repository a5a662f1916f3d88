#include "rapports_plantage.hpp"

#include <execinfo.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>

#include "client_http.hpp"

namespace kavelo::plateforme {

namespace fs = std::filesystem;

std::atomic<bool> rapports_arretes{false};

namespace {

// What the signal handler needs, prepared beforehand: it may not allocate.
char g_dossier[4096];
std::atomic<bool> g_ecrit{false};
constexpr int kSignaux[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kRapportsGardes = 20;

std::size_t longueur(const char* t) {
  std::size_t n = 0;
  while (t[n] != '\0') ++n;
  return n;
}

void ecrire_texte(int fd, const char* t, std::size_t n) {
  while (n > 0) {
    const ssize_t e = ::write(fd, t, n);
    if (e <= 0) return;
    t += e;
    n -= static_cast<std::size_t>(e);
  }
}

void ecrire_texte(int fd, const char* t) { ecrire_texte(fd, t, longueur(t)); }

// Decimal digits of `v` into `tampon` (at least 21 bytes), zero-terminated.
char* en_decimal(std::uint64_t v, char* tampon) {
  char* p = tampon + 20;
  *p = '\0';
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return p;
}

const char* nom_signal(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

// Only async-signal-safe calls: it also runs inside a signal handler.
void ecrire_rapport(const char* type, const char* message, std::size_t taille_message) {
  if (g_dossier[0] == '\0') return;
  timespec maintenant{};
  ::clock_gettime(CLOCK_REALTIME, &maintenant);
  const std::uint64_t ms = static_cast<std::uint64_t>(maintenant.tv_sec) * 1000 +
                           static_cast<std::uint64_t>(maintenant.tv_nsec) / 1000000;
  char chemin[sizeof g_dossier + 64];
  std::size_t n = longueur(g_dossier);
  std::memcpy(chemin, g_dossier, n);
  chemin[n] = '\0';
  ::mkdir(chemin, 0700);
  char chiffres[21];
  const char* t = en_decimal(ms, chiffres);
  chemin[n++] = '/';
  for (; *t; ++t) chemin[n++] = *t;
  chemin[n++] = '-';
  for (t = en_decimal(static_cast<std::uint64_t>(::getpid()), chiffres); *t; ++t) chemin[n++] = *t;
  std::memcpy(chemin + n, ".rapport", 9);
  const int fd = ::open(chemin, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return;
  ecrire_texte(fd, "kavelo-rapport 1\nhorodatage_ms ");
  ecrire_texte(fd, en_decimal(ms, chiffres));
  ecrire_texte(fd, "\ntype ");
  ecrire_texte(fd, type);
  ecrire_texte(fd, "\nmessage ");
  for (std::size_t i = 0; i < taille_message; ++i) {
    const char c = message[i] == '\n' || message[i] == '\r' ? ' ' : message[i];
    ecrire_texte(fd, &c, 1);
  }
  ecrire_texte(fd, "\ntrace\n");
  void* adresses[64];
  const int profondeur = ::backtrace(adresses, 64);
  ::backtrace_symbols_fd(adresses, profondeur, fd);
  ::fsync(fd);
  ::close(fd);
}

void gestionnaire_signal(int signal) {
  if (!g_ecrit.exchange(true)) ecrire_rapport(nom_signal(signal), "signal fatal", 12);
  // The handler was reset to the default one: raising again ends the process.
  ::raise(signal);
}

void gestionnaire_terminaison() {
  std::string message = "erreur non rattrapée";
  if (auto erreur = std::current_exception()) {
    try {
      std::rethrow_exception(erreur);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
  }
  ecrire_rapport_fatal(message);
  std::abort();
}

}  // namespace

void ecrire_rapport_fatal(std::string_view message) {
  if (g_ecrit.exchange(true)) return;
  ecrire_rapport("erreur", message.data(), message.size());
}

void installer_rapports_plantage(const ReglagesRapports& reglages) {
  const std::string dossier = reglages.dossier_attente.string();
  const std::size_t n = std::min(dossier.size(), sizeof g_dossier - 1);
  std::memcpy(g_dossier, dossier.data(), n);
  g_dossier[n] = '\0';

  // backtrace() loads its unwinder on first use; do it now, not in a handler.
  void* amorce[1];
  ::backtrace(amorce, 1);

  // A stack of its own, so that a stack overflow can still be reported.
  static std::vector<char> pile(64 * 1024);
  stack_t alt{};
  alt.ss_sp = pile.data();
  alt.ss_size = pile.size();
  ::sigaltstack(&alt, nullptr);
  struct sigaction action{};
  action.sa_handler = gestionnaire_signal;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int s : kSignaux) ::sigaction(s, &action, nullptr);
  std::set_terminate(gestionnaire_terminaison);
}

namespace {

bool caractere_de_mot(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

// Every occurrence of `mot` in `texte` that stands as a whole word.
void remplacer_mot(std::string& texte, const std::string& mot, std::string_view par) {
  if (mot.size() < 2) return;
  for (std::size_t i = texte.find(mot); i != std::string::npos; i = texte.find(mot, i)) {
    const bool debut = i == 0 || !caractere_de_mot(texte[i - 1]);
    const bool fin = i + mot.size() == texte.size() || !caractere_de_mot(texte[i + mot.size()]);
    if (debut && fin) {
      texte.replace(i, mot.size(), par);
      i += par.size();
    } else {
      i += mot.size();
    }
  }
}

// What would name this machine or its user in a report.
struct Identite {
  std::string dossier_personnel;  // without a trailing slash
  std::string utilisateur;
  std::string machine;
};

Identite identite_locale() {
  Identite i;
  if (const char* maison = std::getenv("HOME"); maison != nullptr) i.dossier_personnel = maison;
  char tampon[4096];
  passwd entree{};
  passwd* trouvee = nullptr;
  if (::getpwuid_r(::getuid(), &entree, tampon, sizeof tampon, &trouvee) == 0 && trouvee != nullptr) {
    i.utilisateur = trouvee->pw_name;
    if (i.dossier_personnel.empty() && trouvee->pw_dir != nullptr) i.dossier_personnel = trouvee->pw_dir;
  }
  while (i.dossier_personnel.size() > 1 && i.dossier_personnel.back() == '/') i.dossier_personnel.pop_back();
  if (i.dossier_personnel == "/") i.dossier_personnel.clear();
  char hote[256] = {};
  if (::gethostname(hote, sizeof hote - 1) == 0) i.machine = hote;
  return i;
}

void anonymiser(Json& valeur, const Identite& identite) {
  if (valeur.is_string()) {
    std::string& texte = valeur.get_ref<std::string&>();
    if (!identite.dossier_personnel.empty()) {
      for (auto i = texte.find(identite.dossier_personnel); i != std::string::npos;
           i = texte.find(identite.dossier_personnel, i + 1)) {
        texte.replace(i, identite.dossier_personnel.size(), "~");
      }
    }
    remplacer_mot(texte, identite.utilisateur, "~");
    remplacer_mot(texte, identite.machine, "~");
  } else if (valeur.is_structured()) {
    for (auto& element : valeur) anonymiser(element, identite);
  }
}

}  // namespace

std::optional<Json> filtrer_rapport(Json evenement) {
  if (rapports_arretes.load()) return std::nullopt;
  if (!evenement.is_object()) return evenement;
  evenement.erase("server_name");
  // The program's own words (its release, its environment) are left as they are.
  const Identite identite = identite_locale();
  for (auto it = evenement.begin(); it != evenement.end(); ++it) {
    if (it.key() != "release" && it.key() != "environnement" && it.key() != "niveau") anonymiser(*it, identite);
  }
  return evenement;
}

Resultat<Json> lire_rapport(const fs::path& fichier, const ReglagesRapports& reglages) {
  std::ifstream flux(fichier, std::ios::binary);
  if (!flux) return echec(Erreur("rapport illisible : " + fichier.string()));
  std::string ligne;
  if (!std::getline(flux, ligne) || ligne != "kavelo-rapport 1") {
    return echec(Erreur("rapport mal formé : " + fichier.string()));
  }
  Json evenement = Json::object();
  evenement["id"] = fichier.stem().string();
  evenement["release"] = reglages.version;
  evenement["environnement"] = reglages.environnement;
  evenement["niveau"] = "fatal";
  Json trace = Json::array();
  bool dans_trace = false;
  while (std::getline(flux, ligne)) {
    if (dans_trace) {
      trace.push_back(ligne);
      continue;
    }
    const auto espace = ligne.find(' ');
    const std::string cle = ligne.substr(0, espace);
    const std::string valeur = espace == std::string::npos ? "" : ligne.substr(espace + 1);
    if (cle == "horodatage_ms") {
      evenement["horodatage_ms"] = std::strtoull(valeur.c_str(), nullptr, 10);
    } else if (cle == "type" || cle == "message") {
      evenement[cle] = valeur;
    } else if (cle == "trace") {
      dans_trace = true;
    }
  }
  evenement["trace"] = std::move(trace);
  return evenement;
}

Resultat<int> envoyer_rapports_en_attente(const ReglagesRapports& reglages, const std::string& adresse,
                                          std::stop_token arret) {
  std::error_code ec;
  std::vector<fs::path> fichiers;
  for (fs::directory_iterator it(reglages.dossier_attente, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (it->path().extension() == ".rapport") fichiers.push_back(it->path());
  }
  // Names begin with the time of the crash: the oldest first.
  std::sort(fichiers.begin(), fichiers.end());
  while (fichiers.size() > kRapportsGardes) {
    fs::remove(fichiers.front(), ec);
    fichiers.erase(fichiers.begin());
  }
  if (adresse.empty()) return 0;
  int envoyes = 0;
  for (const auto& fichier : fichiers) {
    if (arret.stop_requested()) break;
    auto evenement = lire_rapport(fichier, reglages);
    if (!evenement) {
      fs::remove(fichier, ec);  // a torn report would block the queue forever
      continue;
    }
    auto filtre = filtrer_rapport(std::move(*evenement));
    if (!filtre) break;
    auto reponse = poster(adresse, json_compact(*filtre), "application/json", std::chrono::seconds(15), arret);
    if (!reponse) return echec(std::move(reponse.error()));
    if (reponse->statut < 200 || reponse->statut >= 300) {
      return echec(Erreur("le point de collecte a répondu " + std::to_string(reponse->statut)));
    }
    fs::remove(fichier, ec);
    ++envoyes;
  }
  return envoyes;
}

std::string origine_url(std::string_view adresse) {
  const auto schema = adresse.find("://");
  if (schema == std::string_view::npos) return {};
  const auto chemin = adresse.find('/', schema + 3);
  return std::string(adresse.substr(0, chemin));
}

}  // namespace kavelo::plateforme
