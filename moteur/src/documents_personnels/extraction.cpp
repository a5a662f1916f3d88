#include "documents_personnels/extraction.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "decodage_texte.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBudgetPassage = 1200;
constexpr std::size_t kChevauchement = 200;
constexpr std::size_t kPassageMin = 80;
constexpr std::string_view kPuce = "\xE2\x80\xA2 ";         // "• "
constexpr std::string_view kRemplacement = "\xEF\xBF\xBD";  // U+FFFD

// Lines at "\n", a "\r" before it dropped.
std::vector<std::string_view> lignes_de(std::string_view texte) {
  std::vector<std::string_view> lignes;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find('\n', debut);
    std::string_view l = texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
    if (fin != std::string_view::npos && !l.empty() && l.back() == '\r') l.remove_suffix(1);
    lignes.push_back(l);
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return lignes;
}

// The UTF-8 text as it is when valid (a byte-order mark kept as U+FEFF);
// otherwise decoded by its mark, or as windows-1252.
std::string decoder_document(std::string_view octets) {
  if (est_utf8_valide(octets)) return std::string(octets);
  return decoder_texte(octets);
}

// Not a character of a text: C0 and C1 controls other than the tab, line and
// page breaks, DEL, and the replacement mark of a malformed sequence.
bool hors_texte(char32_t c) {
  if (c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return false;
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD;
}

std::optional<std::uint32_t> numero_entete(std::string_view ligne) {
  if (!ligne.starts_with("## ")) return std::nullopt;
  std::string_view reste = ligne.substr(3);
  const std::size_t point = reste.find(". ");
  if (point != std::string_view::npos) reste = reste.substr(0, point);
  if (reste.starts_with('+')) reste.remove_prefix(1);
  if (reste.empty()) return std::nullopt;
  for (char c : reste)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint32_t n = 0;
  const auto [fin, ec] = std::from_chars(reste.data(), reste.data() + reste.size(), n);
  if (ec != std::errc() || fin != reste.data() + reste.size()) return std::nullopt;
  return n;
}

std::string ligne_markdown(std::string_view ligne) {
  while (!ligne.empty() && ligne.front() == '#') ligne.remove_prefix(1);
  // Leading white space only: the trailing one goes with the clean-up.
  const std::string_view sans = rogner_blancs(ligne);
  if (!sans.empty()) ligne = ligne.substr(static_cast<std::size_t>(sans.data() - ligne.data()));
  else ligne = {};
  std::string sortie;
  if (ligne.starts_with("![")) {
    std::string_view alt = ligne.substr(2);
    const std::size_t fin = alt.find("](");
    sortie = std::string(fin == std::string_view::npos ? alt : alt.substr(0, fin));
  } else if (ligne.starts_with("- ")) {
    sortie = std::string(kPuce) + std::string(ligne.substr(2));
  } else {
    sortie = std::string(ligne);
  }
  std::string sans_gras;
  sans_gras.reserve(sortie.size());
  for (std::size_t i = 0; i < sortie.size(); ++i) {
    if (sortie.compare(i, 2, "**") == 0) {
      ++i;
      continue;
    }
    sans_gras.push_back(sortie[i]);
  }
  return sans_gras;
}

void ajouter_passages(std::vector<PassageExtrait>& sortie, std::string_view texte, std::optional<std::uint32_t> page) {
  for (auto& t : decouper_passages(nettoyer_texte_extrait(texte)))
    sortie.push_back(PassageExtrait{std::move(t), page, std::nullopt});
}

std::vector<PassageExtrait> passages_texte(std::string_view octets) {
  const std::string texte = decoder_document(octets);
  struct Section {
    std::uint32_t numero;
    std::string texte;
  };
  std::vector<Section> sections;
  for (std::string_view ligne : lignes_de(texte)) {
    if (auto n = numero_entete(ligne)) sections.push_back(Section{*n, {}});
    if (sections.empty()) continue;
    sections.back().texte += ligne_markdown(ligne);
    sections.back().texte += '\n';
  }
  std::vector<PassageExtrait> passages;
  if (sections.empty()) {
    ajouter_passages(passages, texte, std::nullopt);
    return passages;
  }
  for (const auto& s : sections) ajouter_passages(passages, s.texte, s.numero);
  return passages;
}

std::string programme_pdftotext() {
  if (const char* v = std::getenv("TEMBRA_PDFTOTEXT"); v && est_utf8_valide(v)) return v;
  std::error_code ec;
  for (const char* chemin : {"/opt/homebrew/bin/pdftotext", "/usr/local/bin/pdftotext"})
    if (fs::exists(chemin, ec)) return chemin;
  return "pdftotext";
}

Erreur erreur_errno_extraction(int code) { return Erreur::systeme(std::error_code(code, std::generic_category())); }

void fermer(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Runs pdftotext with the document on its standard input and its text on
// standard output, both pipes served at once so that neither fills up.
Resultat<std::string> executer_pdftotext(std::string_view octets, const std::string& nom_document,
                                         const OptionsExtraction& options) {
  const std::string programme = programme_pdftotext();
  int entree[2], sortie[2], echec_exec[2];
  if (::pipe2(entree, O_CLOEXEC) != 0) return echec(erreur_errno_extraction(errno).contexte("pdftotext est introuvable : installer poppler"));
  if (::pipe2(sortie, O_CLOEXEC) != 0) {
    const int e = errno;
    ::close(entree[0]), ::close(entree[1]);
    return echec(erreur_errno_extraction(e).contexte("pdftotext est introuvable : installer poppler"));
  }
  if (::pipe2(echec_exec, O_CLOEXEC) != 0) {
    const int e = errno;
    ::close(entree[0]), ::close(entree[1]), ::close(sortie[0]), ::close(sortie[1]);
    return echec(erreur_errno_extraction(e).contexte("pdftotext est introuvable : installer poppler"));
  }
  std::vector<std::string> args{programme, "-enc", "UTF-8", "-", "-"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  const int errno_fork = errno;
  if (pid == 0) {
    ::dup2(entree[0], 0);
    ::dup2(sortie[1], 1);
    const int nul = ::open("/dev/null", O_WRONLY);
    if (nul >= 0) ::dup2(nul, 2);
    // The start's failure goes back through fd 3, closed by a successful exec.
    ::dup2(echec_exec[1], 3);
    ::fcntl(3, F_SETFD, FD_CLOEXEC);
    ::closefrom(4);
    ::execvp(argv[0], argv.data());
    const int e = errno;
    [[maybe_unused]] auto n = ::write(3, &e, sizeof e);
    _exit(127);
  }
  ::close(echec_exec[1]);
  int erreur_depart = 0;
  if (pid > 0) {
    ssize_t lu;
    while ((lu = ::read(echec_exec[0], &erreur_depart, sizeof erreur_depart)) < 0 && errno == EINTR) {
    }
    if (lu != static_cast<ssize_t>(sizeof erreur_depart)) erreur_depart = 0;
  }
  ::close(echec_exec[0]);
  int fd_entree = entree[1], fd_sortie = sortie[0];
  ::close(entree[0]);
  ::close(sortie[1]);
  if (pid < 0 || erreur_depart != 0) {
    const int e = pid < 0 ? errno_fork : erreur_depart;
    fermer(fd_entree), fermer(fd_sortie);
    if (pid > 0)
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    return echec(erreur_errno_extraction(e).contexte("pdftotext est introuvable : installer poppler"));
  }
  ::fcntl(fd_entree, F_SETFL, ::fcntl(fd_entree, F_GETFL) | O_NONBLOCK);

  // A reader that stops reading must not kill us with SIGPIPE.
  sigset_t bloques, avant;
  sigemptyset(&bloques);
  sigaddset(&bloques, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &bloques, &avant);

  std::string texte;
  std::size_t ecrit = 0;
  if (octets.empty()) fermer(fd_entree);
  const auto limite = std::chrono::steady_clock::now() + options.duree_max;
  bool arrete = false;
  char tampon[65536];
  while (fd_sortie >= 0) {
    if (options.arret.stop_requested() || std::chrono::steady_clock::now() >= limite) {
      arrete = true;
      break;
    }
    pollfd attente[2];
    nfds_t n = 0;
    attente[n++] = pollfd{fd_sortie, POLLIN, 0};
    if (fd_entree >= 0) attente[n++] = pollfd{fd_entree, POLLOUT, 0};
    const int r = ::poll(attente, n, 200);
    if (r < 0) {
      if (errno == EINTR) continue;
      arrete = true;
      break;
    }
    if (n == 2 && attente[1].revents) {
      if (attente[1].revents & (POLLERR | POLLHUP)) {
        fermer(fd_entree);
      } else {
        const ssize_t w = ::write(fd_entree, octets.data() + ecrit, std::min<std::size_t>(octets.size() - ecrit, 65536));
        if (w > 0) {
          ecrit += static_cast<std::size_t>(w);
          if (ecrit == octets.size()) fermer(fd_entree);
        } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
          fermer(fd_entree);  // the child stopped reading: its exit status tells
        }
      }
    }
    if (attente[0].revents) {
      const ssize_t lu = ::read(fd_sortie, tampon, sizeof tampon);
      if (lu > 0) texte.append(tampon, static_cast<std::size_t>(lu));
      else if (lu == 0 || (errno != EAGAIN && errno != EINTR)) fermer(fd_sortie);
    }
  }
  fermer(fd_entree);
  fermer(fd_sortie);
  if (arrete) ::kill(pid, SIGKILL);
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
  }
  // Drops a SIGPIPE raised by our writes before the mask comes back.
  timespec zero{0, 0};
  while (::sigtimedwait(&bloques, nullptr, &zero) > 0) {
  }
  ::pthread_sigmask(SIG_SETMASK, &avant, nullptr);

  if (arrete || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
    texte.assign(texte.size(), '\0');
    return echec(Erreur("pdftotext a échoué sur " + nom_document));
  }
  return texte;
}

std::string utf8_remplace(std::string_view octets) {
  if (est_utf8_valide(octets)) return std::string(octets);
  std::string sortie;
  sortie.reserve(octets.size());
  std::size_t i = 0;
  while (i < octets.size()) {
    if (auto c = caractere_a(octets, i)) {
      sortie.append(octets.substr(i, c->longueur));
      i += c->longueur;
    } else {
      sortie.append(kRemplacement);
      ++i;
    }
  }
  return sortie;
}

}  // namespace

std::string nettoyer_texte_extrait(std::string_view entree) {
  std::string texte;
  texte.reserve(entree.size());
  for (std::size_t i = 0; i < entree.size();) {
    if (entree.compare(i, kRemplacement.size(), kRemplacement) == 0) {
      while (entree.compare(i, kRemplacement.size(), kRemplacement) == 0) i += kRemplacement.size();
      texte.push_back(' ');
    } else {
      texte.push_back(entree[i++]);
    }
  }
  std::string sortie;
  sortie.reserve(texte.size());
  const auto passer_ligne = [&] {
    if (!sortie.empty() && sortie.back() != '\n') sortie.push_back('\n');
  };
  for (std::string_view brute : lignes_de(texte)) {
    const std::string_view ligne = rogner_blancs(brute);
    if (ligne.empty()) {
      passer_ligne();
    } else if (nombre_caracteres(ligne) == 1) {
      continue;
    } else if (ligne.starts_with("z ")) {
      passer_ligne();
      sortie += kPuce;
      sortie += ligne.substr(2);
    } else {
      if (!sortie.empty() && sortie.back() != '\n') {
        if (sortie.back() == '-') sortie.pop_back();
        else sortie.push_back(' ');
      }
      sortie += ligne;
    }
  }
  return std::string(rogner_blancs(sortie));
}

std::vector<std::string> decouper_passages(std::string_view texte) {
  const std::vector<std::string_view> mots = couper_blancs(texte);
  std::vector<std::string> passages;
  const auto poids = [&](std::size_t i) { return mots[i].size() + 1; };
  std::size_t s = 0;
  while (s < mots.size()) {
    std::size_t somme = 0, e = s;
    for (;; ++e) {
      somme += poids(e);
      if (somme >= kBudgetPassage || e + 1 == mots.size()) break;
    }
    std::string p;
    for (std::size_t i = s; i <= e; ++i) {
      if (i > s) p.push_back(' ');
      p += mots[i];
    }
    if (p.size() >= kPassageMin) passages.push_back(std::move(p));
    if (e + 1 == mots.size()) break;
    if (e == s) {
      s = e + 1;
      continue;
    }
    std::size_t retour = 0, debut = e;
    for (std::size_t i = e; i > s; --i) {
      if (i == s + 1) {
        debut = s + 1;
        break;
      }
      retour += poids(i);
      if (retour >= kChevauchement) {
        debut = i;
        break;
      }
    }
    s = debut;
  }
  return passages;
}

std::string rogner_marques_emphase(std::string_view texte) {
  const auto marque = [](char c) { return c == '_' || c == '*'; };
  while (!texte.empty() && marque(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && marque(texte.back())) texte.remove_suffix(1);
  return std::string(texte);
}

std::optional<std::string> renumeroter_ligne_suivante(RenumerotationLignes& etat) {
  while (etat.suivante < etat.lignes.size()) {
    const std::string& ligne = etat.lignes[etat.suivante++];
    if (etat.sauter && etat.compteur && etat.sauter(*etat.compteur, ligne)) continue;
    std::smatch m;
    if (etat.compteur && std::regex_search(ligne, m, etat.motif)) {
      ++*etat.compteur;
      return std::to_string(*etat.compteur) + ". " + m.suffix().str();
    }
    return ligne;
  }
  return std::nullopt;
}

bool est_texte_lisible(std::string_view octets) {
  const std::string texte = decoder_document(octets);
  std::size_t caracteres = 0, hors = 0;
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = caractere_a(texte, i);
    if (!c) return false;  // the decoding always gives valid UTF-8
    ++caracteres;
    if (hors_texte(c->point)) ++hors;
    i += c->longueur;
  }
  return hors * 100 <= caracteres;
}

Resultat<void> verifier_texte_lisible(std::string_view octets) {
  if (est_texte_lisible(octets)) return {};
  return echec(Erreur(Refus{
      "Ce fichier ne contient pas de texte lisible : une grande part de ses octets ne forme aucun caractère "
      "en UTF-8, UTF-16 ou windows-1252. Ajoutez plutôt la version texte ou PDF du document.",
      "This file holds no readable text: much of it forms no character in UTF-8, UTF-16 or windows-1252. "
      "Add the document's text or PDF version instead."}));
}

Resultat<std::vector<PassageExtrait>> extraire_passages(std::string_view identifiant, std::string_view extension,
                                                        std::string_view octets, const OptionsExtraction& options) {
  if (extension != "pdf") {
    KAVELO_ESSAYER(verifier_texte_lisible(octets));
    return passages_texte(octets);
  }
  const std::string nom = "import-personnel/" + std::string(identifiant) + ".pdf";
  auto sortie = executer_pdftotext(octets, nom, options);
  if (!sortie) return echec(std::move(sortie.error()));
  const std::string texte = utf8_remplace(*sortie);
  std::vector<PassageExtrait> passages;
  std::uint32_t page = 1;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find('\f', debut);
    ajouter_passages(passages, std::string_view(texte).substr(debut, fin == std::string::npos ? std::string::npos : fin - debut), page);
    if (fin == std::string::npos) break;
    debut = fin + 1;
    ++page;
  }
  return passages;
}

}  // namespace kavelo::moteur
