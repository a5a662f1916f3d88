#include "saisie_vocale/transcription.hpp"

#include "dossier_prive.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "casse_unicode.hpp"
#include "fichier_atomique.hpp"
#include "lancement_processus.hpp"
#include "lignes.hpp"
#include "noyau/chemins.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

// The subtitling community whose credit line the tool invents on silence.
constexpr std::string_view kDomaineSousTitres = "amara.org";

constexpr std::string_view kModeles[] = {"ggml-large-v3-turbo-q5_0.bin", "ggml-large-v3-turbo.bin", "ggml-small.bin",
                                         "ggml-base.bin"};

std::optional<std::string> variable(const char* nom) {
  const char* v = std::getenv(nom);
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

bool fichier_ordinaire(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The tool's whole output file; empty when it wrote none.
std::string lire_tout(const fs::path& chemin) {
  const auto lu = lire_fichier(chemin);
  if (!lu || !*lu) return {};
  return std::string((*lu)->begin(), (*lu)->end());
}

std::size_t nombre_mots(std::string_view texte) { return couper_blancs(texte).size(); }


std::uint32_t fils_d_execution() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 4 : std::min(n, 8u);
}

std::atomic<std::uint64_t> compteur_sorties{0};

}  // namespace

std::optional<fs::path> trouver_whisper(const fs::path& racine, const std::optional<fs::path>& dossier_programme) {
  if (auto v = variable("TEMBRA_WHISPER")) return fs::path(*v);
  if (auto p = trouver_outil(racine, dossier_programme, "whisper/whisper-cli")) return p;
  if (auto chemin = variable("PATH")) {
    std::string_view reste = *chemin;
    while (true) {
      const std::size_t deux_points = reste.find(':');
      std::string_view dossier = reste.substr(0, deux_points);
      if (!dossier.empty()) {
        const fs::path p = fs::path(dossier) / "whisper-cli";
        if (fichier_ordinaire(p)) return p;
      }
      if (deux_points == std::string_view::npos) break;
      reste.remove_prefix(deux_points + 1);
    }
  }
  return std::nullopt;
}

std::optional<fs::path> choisir_modele_dictee(const fs::path& donnees) {
  std::error_code ec;
  if (auto v = variable("TEMBRA_MODELE_DICTEE")) {
    const fs::path p = donnees / *v;
    if (fs::exists(p, ec)) return p;
    return std::nullopt;
  }
  for (std::string_view nom : kModeles) {
    const fs::path p = donnees / "modeles" / nom;
    if (fs::exists(p, ec)) return p;
  }
  return std::nullopt;
}

Resultat<fs::path> dossier_sons_prives() {
  auto dossier = dossier_prive("tembra-sons");
  if (!dossier) return echec(std::move(dossier.error()).contexte("écriture du son dicté"));
  return dossier;
}

std::optional<pid_t> processus_du_son(std::string_view nom) {
  struct Sorte {
    std::string_view prefixe, extension;
    bool numero;  // a second number after the process's
  };
  constexpr Sorte kSortes[] = {{"tembra-dictee-", ".wav", false},
                               {"tembra-radio-", ".wav", true},
                               {"tembra-sortie-", ".txt", true},
                               {"tembra-erreurs-", ".txt", true}};
  auto chiffres = [](std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  for (const Sorte& s : kSortes) {
    if (nom.size() <= s.prefixe.size() + s.extension.size() || !nom.starts_with(s.prefixe) ||
        !nom.ends_with(s.extension))
      continue;
    const std::string_view milieu =
        nom.substr(s.prefixe.size(), nom.size() - s.prefixe.size() - s.extension.size());
    const std::size_t tiret = milieu.find('-');
    const std::string_view nombre = milieu.substr(0, tiret);
    if (s.numero ? tiret == std::string_view::npos || !chiffres(milieu.substr(tiret + 1))
                 : tiret != std::string_view::npos)
      return std::nullopt;
    if (!chiffres(nombre)) return std::nullopt;
    pid_t pid = 0;
    const auto [fin, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), pid);
    // 0 and negative numbers name process groups to kill(), never one process.
    if (ec != std::errc() || fin != nombre.data() + nombre.size() || pid <= 0) return std::nullopt;
    return pid;
  }
  return std::nullopt;
}

void effacer_sons_orphelins() {
  auto dossier = dossier_sons_prives();
  if (!dossier) return;
  std::vector<fs::path> orphelins;
  std::error_code ec;
  fs::directory_iterator liste(*dossier, ec);
  if (ec) return;
  for (auto it = fs::begin(liste); it != fs::end(liste); it.increment(ec)) {
    if (ec) break;
    const auto pid = processus_du_son(it->path().filename().string());
    if (!pid) continue;
    // Only "no such process" makes a file an orphan: a process we may not
    // signal, or any other answer, keeps it.
    if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code e;
    if (fs::is_directory(it->symlink_status(e))) continue;
    orphelins.push_back(it->path());
  }
  for (const fs::path& p : orphelins) effacer_son(p);
}

std::string octets_wav(std::span<const float> echantillons) {
  const std::uint32_t donnees = static_cast<std::uint32_t>(echantillons.size() * 2);
  std::string o;
  o.reserve(44 + donnees);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](std::uint16_t v) {
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>(v >> 8);
  };
  o += "RIFF";
  u32(36 + donnees);
  o += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(16000);
  u32(32000);
  u16(2);
  u16(16);
  o += "data";
  u32(donnees);
  for (float x : echantillons) {
    float v = std::isnan(x) ? 0.0f : std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    v = std::clamp(v, -32768.0f, 32767.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return o;
}

Resultat<void> ecrire_wav(const fs::path& chemin, std::span<const float> echantillons) {
  const std::string octets = octets_wav(echantillons);
  auto erreur = [](int code) {
    return echec(Erreur::systeme(std::error_code(code, std::generic_category())).contexte("écriture du son dicté"));
  };
  // A name left there (a file, or a link planted to redirect the write) goes first.
  if (::unlink(chemin.c_str()) != 0 && errno != ENOENT) return erreur(errno);
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return erreur(errno);
  std::size_t ecrit = 0;
  while (ecrit < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrit, octets.size() - ecrit);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return erreur(code);
    }
    ecrit += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return erreur(errno);
  return {};
}

void effacer_son(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      const std::string zeros(64 * 1024, '\0');
      off_t reste = st.st_size;
      while (reste > 0) {
        const ssize_t n = ::write(fd, zeros.data(), static_cast<std::size_t>(std::min<off_t>(reste, 64 * 1024)));
        if (n <= 0) break;
        reste -= n;
      }
    }
    ::close(fd);
  }
  ::unlink(chemin.c_str());
}

std::uint32_t contexte_audio(std::optional<std::uintmax_t> taille) {
  if (!taille) return 0;
  const std::uint64_t echantillons = *taille < 44 ? 0 : (*taille - 44) / 2;
  const std::uint64_t trames = (echantillons * 50 + 15999) / 16000;
  const std::uint64_t v = (trames + 50 + 63) / 64 * 64;
  if (v >= 1500) return 0;
  return static_cast<std::uint32_t>(std::max<std::uint64_t>(v, 384));
}

std::string nettoyer_lignes(std::string_view sortie) {
  std::string texte;
  for (std::string_view brute : couper_lignes(sortie)) {
    const std::string_view ligne = rogner_blancs(brute);
    if (ligne.empty()) continue;
    if (ligne.starts_with('(') && ligne.ends_with(')')) continue;
    if (ligne.starts_with('[') && ligne.ends_with(']')) continue;
    const std::string bas = minuscules_unicode(ligne);
    if (bas.find(kDomaineSousTitres) != std::string::npos || bas.find("sous-titr") != std::string::npos) continue;
    if (!texte.empty()) texte += ' ';
    texte.append(ligne);
  }
  return texte;
}

std::string cle_mot(std::string_view mot) {
  std::size_t debut = 0, fin = mot.size();
  while (debut < fin) {
    const auto c = caractere_a(mot, debut);
    if (c && est_lettre_ou_chiffre(c->point)) break;
    debut += c ? c->longueur : 1;
  }
  while (fin > debut) {
    const auto c = caractere_avant(mot, fin);
    if (c && est_lettre_ou_chiffre(c->point)) break;
    fin -= c ? c->longueur : 1;
  }
  return minuscules_unicode(mot.substr(debut, fin - debut));
}

namespace {

// Words compared by their keys, as numbers: one number per distinct key.
std::vector<std::uint32_t> numeros_des_cles(const std::vector<std::string_view>& mots) {
  std::unordered_map<std::string, std::uint32_t> numeros;
  std::vector<std::uint32_t> cles;
  cles.reserve(mots.size());
  for (std::string_view m : mots) {
    const auto [it, nouveau] = numeros.try_emplace(cle_mot(m), static_cast<std::uint32_t>(numeros.size()));
    cles.push_back(it->second);
  }
  return cles;
}

// z[j]: how many words from j on are those from 0 on, for every j at once
// (the Z algorithm, linear in the words).
void prefixes_repetes(std::span<const std::uint32_t> s, std::vector<std::size_t>& z) {
  const std::size_t n = s.size();
  z.assign(n, 0);
  if (n == 0) return;
  z[0] = n;
  std::size_t gauche = 0, droite = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (i < droite) z[i] = std::min(droite - i, z[i - gauche]);
    while (i + z[i] < n && s[z[i]] == s[i + z[i]]) ++z[i];
    if (i + z[i] > droite) {
      gauche = i;
      droite = i + z[i];
    }
  }
}

}  // namespace

std::string retirer_repetitions(std::string_view texte) {
  const std::vector<std::string_view> mots = couper_blancs(texte);
  const std::vector<std::uint32_t> cles = numeros_des_cles(mots);
  const std::size_t n = mots.size();
  std::vector<std::string_view> gardes;
  std::vector<std::size_t> z;
  std::size_t p = 0;
  while (p < n) {
    // The shortest block repeated from p: three times for up to three
    // words, twice for more, looked for within the window ahead.
    const std::size_t fenetre = std::min(n - p, kFenetreRepetitions);
    prefixes_repetes(std::span(cles).subspan(p, fenetre), z);
    std::size_t longueur = 0;
    for (std::size_t l = 1; l <= fenetre / 2; ++l) {
      if ((l <= 3 && z[l] >= 2 * l) || (l >= 4 && z[l] >= l)) {
        longueur = l;
        break;
      }
    }
    if (longueur == 0) {
      gardes.push_back(mots[p]);
      ++p;
      continue;
    }
    // Its copies, counted to their end.
    std::size_t copies = 1;
    while (p + (copies + 1) * longueur <= n &&
           std::equal(cles.begin() + static_cast<std::ptrdiff_t>(p),
                      cles.begin() + static_cast<std::ptrdiff_t>(p + longueur),
                      cles.begin() + static_cast<std::ptrdiff_t>(p + copies * longueur)))
      ++copies;
    if (longueur <= 2 && p == 0 && copies * longueur == n) return {};
    for (std::size_t i = 0; i < longueur; ++i) gardes.push_back(mots[p + i]);
    p += copies * longueur;
  }
  std::string sortie;
  for (std::string_view m : gardes) {
    if (!sortie.empty()) sortie += ' ';
    sortie.append(m);
  }
  return sortie;
}

std::chrono::seconds limite_whisper(std::optional<std::uintmax_t> taille_wav) {
  const std::uintmax_t echantillons = !taille_wav || *taille_wav < 44 ? 0 : (*taille_wav - 44) / 2;
  // Ten times the length, rounded up to the second.
  return std::chrono::seconds(300 + static_cast<long long>((echantillons * 10 + 15999) / 16000));
}

Resultat<std::string> lancer_whisper(const OutilsDictee& outils, const fs::path& wav, std::string_view invite,
                                     std::uint32_t contexte, LangueDictee langue,
                                     std::optional<std::chrono::seconds> limite) {
  const auto outil = trouver_whisper(outils.racine, outils.dossier_programme);
  if (!outil) return echec(Erreur("whisper-cli est introuvable dans outils/whisper."));
  const auto modele = choisir_modele_dictee(outils.donnees);
  if (!modele) return echec(Erreur("Aucun modèle de dictée dans donnees/modeles."));
  auto prive = dossier_sons_prives();
  if (!prive) return echec(std::move(prive.error()));
  const fs::path& dossier = *prive;
  const std::string suffixe = std::to_string(::getpid()) + "-" + std::to_string(compteur_sorties.fetch_add(1));
  const fs::path sortie = dossier / ("tembra-sortie-" + suffixe + ".txt");
  const fs::path erreurs = dossier / ("tembra-erreurs-" + suffixe + ".txt");
  std::error_code ec;
  fs::remove(sortie, ec);
  fs::remove(erreurs, ec);

  plateforme::LancementProcessus l;
  l.programme = outil->string();
  l.arguments = {"-m",  modele->string(), "-f", wav.string(), "-l", langue == LangueDictee::anglais ? "en" : "fr",
                 "-nt", "-np", "-t", std::to_string(fils_d_execution()), "-ac", std::to_string(contexte),
                 "--prompt", std::string(invite)};
  l.sortie = sortie;
  l.erreurs = erreurs;
  l.sans_entree = true;
  auto processus = plateforme::lancer_processus(l);
  if (!processus) return echec(std::move(processus.error()).contexte("impossible de lancer " + outil->string()));

  // A tool that hangs must not stall dictation or listening for good.
  if (!limite) {
    std::error_code e2;
    const auto taille = fs::file_size(wav, e2);
    limite = limite_whisper(e2 ? std::nullopt : std::optional<std::uintmax_t>(taille));
  }
  const auto debut = std::chrono::steady_clock::now();
  std::optional<plateforme::FinProcessus> fin;
  bool delai_depasse = false;
  while (!fin) {
    auto v = processus->verifier();
    if (!v) return echec(std::move(v.error()));
    if (*v) {
      fin = **v;
      break;
    }
    if (!delai_depasse && std::chrono::steady_clock::now() - debut > *limite) {
      delai_depasse = true;
      ::kill(processus->pid(), SIGTERM);
      const auto arret = std::chrono::steady_clock::now();
      while (std::chrono::steady_clock::now() - arret < std::chrono::seconds(2)) {
        auto w = processus->verifier();
        if (w && *w) {
          fin = **w;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      if (!fin) {
        (void)processus->tuer();
        auto w = processus->attendre();
        if (w) fin = *w;
      }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string texte = lire_tout(sortie);
  const std::string err = lire_tout(erreurs);
  fs::remove(sortie, ec);
  fs::remove(erreurs, ec);
  if (delai_depasse)
    return echec(Erreur("La transcription a échoué : délai de " +
                        std::to_string(limite->count()) +
                        " s dépassé"));
  if (fin && !fin->signal && fin->code == 0) return utf8_avec_remplacement(texte, RemplacementUtf8::ParOctet);
  const auto toutes = couper_lignes(err);
  std::string dernieres;
  const std::size_t depuis = toutes.size() > 3 ? toutes.size() - 3 : 0;
  for (std::size_t i = depuis; i < toutes.size(); ++i) {
    if (i > depuis) dernieres += ' ';
    dernieres += utf8_avec_remplacement(toutes[i], RemplacementUtf8::ParOctet);
  }
  return echec(Erreur("La transcription a échoué : " + dernieres));
}

Resultat<std::string> transcrire_fichier(const OutilsDictee& outils, const fs::path& wav, std::string_view invite,
                                         LangueDictee langue) {
  std::error_code ec;
  const auto taille = fs::file_size(wav, ec);
  const std::uint32_t contexte = contexte_audio(ec ? std::nullopt : std::optional<std::uintmax_t>(taille));
  auto premiere = lancer_whisper(outils, wav, invite, contexte, langue);
  if (!premiere) return echec(std::move(premiere.error()));
  const std::string t1 = nettoyer_lignes(*premiere);
  if (contexte == 0) return retirer_repetitions(t1);
  std::string t2 = retirer_repetitions(t1);
  if (nombre_mots(t1) == nombre_mots(t2)) return t2;
  auto seconde = lancer_whisper(outils, wav, invite, 0, langue);
  if (!seconde) return echec(std::move(seconde.error()));
  return retirer_repetitions(nettoyer_lignes(*seconde));
}

}  // namespace kavelo::app
