#include "documents_personnels/lecteur_pdftotext.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "lancement_processus.hpp"
#include "secret.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

class TubePdftotext {
 public:
  int lecture = -1, ecriture = -1;
  bool ouvrir() {
    int t[2];
    if (::pipe2(t, O_CLOEXEC) != 0) return false;
    lecture = t[0];
    ecriture = t[1];
    return true;
  }
  static void fermer(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  ~TubePdftotext() {
    fermer(lecture);
    fermer(ecriture);
  }
};

// A reader that stops reading must not end the program with SIGPIPE: the
// signal is held on this thread while it writes, and dropped after.
class SansSigpipe {
 public:
  SansSigpipe() {
    sigemptyset(&tuyau_);
    sigaddset(&tuyau_, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &tuyau_, &avant_);
  }
  ~SansSigpipe() {
    timespec zero{0, 0};
    while (::sigtimedwait(&tuyau_, nullptr, &zero) > 0) {
    }
    ::pthread_sigmask(SIG_SETMASK, &avant_, nullptr);
  }

 private:
  sigset_t tuyau_, avant_;
};

}  // namespace

std::string programme_pdftotext() {
  if (const char* v = std::getenv("TEMBRA_PDFTOTEXT"); v && *v != '\0' && est_utf8_valide(v)) return v;
  std::error_code ec;
  for (const char* chemin : {"/opt/homebrew/bin/pdftotext", "/usr/local/bin/pdftotext"})
    if (fs::exists(chemin, ec)) return chemin;
  return "pdftotext";
}

Resultat<std::string> LecteurPdftotext::texte(const SourceOctets& pdf,
                                              const moteur::OptionsLecturePdf& options) const {
  const auto introuvable = [](Erreur e) {
    return echec(std::move(e).contexte("pdftotext est introuvable : installer poppler"));
  };
  TubePdftotext entree, sortie;
  if (!entree.ouvrir() || !sortie.ouvrir()) return introuvable(Erreur::systeme({errno, std::generic_category()}));
  plateforme::LancementProcessus l;
  l.programme = programme_;
  l.arguments = {"-enc", "UTF-8", "-", "-"};
  l.entree = entree.lecture;
  l.sortie_descripteur = sortie.ecriture;
  auto processus = plateforme::lancer_processus(l);
  TubePdftotext::fermer(entree.lecture);
  TubePdftotext::fermer(sortie.ecriture);
  if (!processus) return introuvable(std::move(processus.error()));
  ::fcntl(entree.ecriture, F_SETFL, ::fcntl(entree.ecriture, F_GETFL) | O_NONBLOCK);

  const SansSigpipe sans_sigpipe;
  std::string texte;
  std::vector<std::uint8_t> morceau;
  std::size_t dans_morceau = 0;
  std::uint64_t lu_source = 0;
  if (pdf.taille == 0) TubePdftotext::fermer(entree.ecriture);
  const auto limite = std::chrono::steady_clock::now() + options.duree_max;
  enum class Arret { aucun, delai, trop_long, source };
  Arret arret = Arret::aucun;
  char tampon[65536];
  while (sortie.lecture >= 0) {
    if (options.arret.stop_requested() || std::chrono::steady_clock::now() >= limite) {
      arret = Arret::delai;
      break;
    }
    pollfd attente[2];
    nfds_t n = 0;
    attente[n++] = pollfd{sortie.lecture, POLLIN, 0};
    if (entree.ecriture >= 0) attente[n++] = pollfd{entree.ecriture, POLLOUT, 0};
    const int r = ::poll(attente, n, 200);
    if (r < 0) {
      if (errno == EINTR) continue;
      arret = Arret::delai;
      break;
    }
    if (n == 2 && attente[1].revents != 0) {
      if (attente[1].revents & (POLLERR | POLLHUP)) {
        TubePdftotext::fermer(entree.ecriture);
      } else {
        // The next piece of the document, taken from where it is kept.
        if (dans_morceau == morceau.size()) {
          const std::size_t taille = static_cast<std::size_t>(std::min<std::uint64_t>(65536, pdf.taille - lu_source));
          morceau.resize(taille);
          if (!pdf.lire(lu_source, morceau)) {
            arret = Arret::source;
            break;
          }
          lu_source += taille;
          dans_morceau = 0;
        }
        const ssize_t w = ::write(entree.ecriture, morceau.data() + dans_morceau, morceau.size() - dans_morceau);
        if (w > 0) {
          dans_morceau += static_cast<std::size_t>(w);
          if (dans_morceau == morceau.size() && lu_source == pdf.taille) TubePdftotext::fermer(entree.ecriture);
        } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
          TubePdftotext::fermer(entree.ecriture);  // the child stopped reading: its exit status tells
        }
      }
    }
    if (attente[0].revents != 0) {
      const ssize_t lu = ::read(sortie.lecture, tampon, sizeof tampon);
      if (lu > 0) {
        if (texte.size() + static_cast<std::size_t>(lu) > options.texte_max) {
          arret = Arret::trop_long;
          break;
        }
        texte.append(tampon, static_cast<std::size_t>(lu));
      } else if (lu == 0 || (errno != EAGAIN && errno != EINTR)) {
        TubePdftotext::fermer(sortie.lecture);
      }
    }
  }
  effacer_memoire(morceau.data(), morceau.size());
  effacer_memoire(tampon, sizeof tampon);
  TubePdftotext::fermer(entree.ecriture);
  TubePdftotext::fermer(sortie.lecture);
  if (arret != Arret::aucun) (void)processus->tuer();
  const auto fin = processus->attendre();
  const bool reussi = arret == Arret::aucun && fin && !fin->signal && fin->code == 0;
  if (!reussi) effacer_memoire(texte.data(), texte.size());
  if (arret == Arret::trop_long) return echec(Erreur(moteur::texte_pdf_trop_long(options.nom_document, options.texte_max)));
  if (arret == Arret::source) return echec(Erreur("envoi du document incomplet"));
  if (!reussi) return echec(Erreur("pdftotext a échoué sur " + options.nom_document));
  return texte;
}

}  // namespace kavelo::app
