#include "espaces_reseau.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "processus.hpp"

namespace kavelo::test {

namespace {

bool ip(const std::vector<std::string>& arguments) {
  std::vector<std::string> commande{"ip"};
  commande.insert(commande.end(), arguments.begin(), arguments.end());
  const auto r = executer_programme(commande);
  if (r.statut != 0 && std::getenv("KAVELO_ESPACES_BAVARD")) {
    std::string texte;
    for (const auto& a : commande) texte += a + " ";
    std::fprintf(stderr, "espaces réseau : %s-> %d\n", texte.c_str(), r.statut);
  }
  return r.statut == 0;
}

std::atomic<int> compteur_fixtures{0};

}  // namespace

EspacesReseau::EspacesReseau(const std::string& prefixe, int terminaux) : terminaux_(terminaux) {
  base_ = prefixe + std::to_string(::getpid()) +
          static_cast<char>('a' + compteur_fixtures.fetch_add(1) % 26);
  const char* sans = std::getenv("KAVELO_SANS_ESPACES");
  if (sans == nullptr || std::string(sans) != "1") {
    balayer(prefixe);
    espaces_ = creer();
    if (!espaces_) detruire();
  }
  if (!espaces_) {
    std::printf("[espaces réseau] espaces de noms indisponibles : repli sur les adresses de "
                "bouclage 127.0.0.2 à 127.0.0.%d\n",
                terminaux_ + 1);
    std::fflush(stdout);
  }
}

EspacesReseau::~EspacesReseau() {
  detruire();
}

std::string EspacesReseau::espace(int n) const {
  if (!espaces_) return {};
  return nom_espace(n);
}

std::string EspacesReseau::nom_espace(int n) const {
  return base_ + "-" + std::to_string(n);
}

std::string EspacesReseau::adresse(int n) const {
  return espaces_ ? "10.77.0." + std::to_string(n) : "127.0.0." + std::to_string(n + 1);
}

std::string EspacesReseau::veth(int n) const {
  return base_ + "v" + std::to_string(n);
}

std::vector<std::string> EspacesReseau::prefixe(int n) const {
  if (!espaces_) return {};
  return {"ip", "netns", "exec", espace(n)};
}

std::vector<std::pair<std::string, std::string>> EspacesReseau::environnement(int n) const {
  if (espaces_) return {};
  std::string valeur = adresse(n) + ">";
  bool premier = true;
  for (int k = 1; k <= terminaux_; ++k) {
    if (k == n) continue;
    if (!premier) valeur += ",";
    valeur += adresse(k);
    premier = false;
  }
  return {{"TEMBRA_RESEAU_LOCAL", valeur}};
}

bool EspacesReseau::creer() {
  const std::string pont = base_ + "-0";
  if (!ip({"netns", "add", pont})) return false;
  crees_.push_back(pont);
  if (!ip({"-n", pont, "link", "add", "br0", "type", "bridge"}) ||
      !ip({"-n", pont, "link", "set", "br0", "up"}) ||
      !ip({"-n", pont, "link", "set", "lo", "up"})) {
    return false;
  }
  for (int n = 1; n <= terminaux_; ++n) {
    const std::string ns = nom_espace(n);
    const std::string dedans = veth(n);
    const std::string dehors = base_ + "p" + std::to_string(n);
    if (!ip({"netns", "add", ns})) return false;
    crees_.push_back(ns);
    if (!ip({"link", "add", dedans, "netns", ns, "type", "veth", "peer", "name", dehors, "netns",
             pont}) ||
        !ip({"-n", pont, "link", "set", dehors, "master", "br0"}) ||
        !ip({"-n", pont, "link", "set", dehors, "up"}) ||
        !ip({"-n", ns, "link", "set", "lo", "up"}) ||
        !ip({"-n", ns, "addr", "add", "10.77.0." + std::to_string(n) + "/24", "dev", dedans}) ||
        !ip({"-n", ns, "link", "set", dedans, "up"}) ||
        !ip({"-n", ns, "route", "add", "default", "dev", dedans})) {
      return false;
    }
  }
  // A link just set up carries nothing yet (a broadcast would leave from
  // 0.0.0.0): wait until every end reports its carrier.
  for (int n = 1; n <= terminaux_; ++n) {
    bool pret = false;
    for (int essai = 0; essai < 200 && !pret; ++essai) {
      const auto etat = executer_programme({"ip", "-n", nom_espace(n), "-o", "link", "show", "dev", veth(n)});
      pret = etat.sortie.find("LOWER_UP") != std::string::npos &&
             etat.sortie.find("NO-CARRIER") == std::string::npos;
      if (!pret) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!pret) return false;
  }
  return true;
}

void EspacesReseau::detruire() {
  // Deleting a namespace destroys the veth ends inside it, and with them
  // their peers on the bridge.
  for (auto it = crees_.rbegin(); it != crees_.rend(); ++it) ip({"netns", "del", *it});
  crees_.clear();
}

void EspacesReseau::dans(int n, const std::function<void()>& travail) const {
  if (!espaces_) {
    travail();
    return;
  }
  const std::string chemin = "/run/netns/" + espace(n);
  std::thread fil([&] {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::setns(fd, CLONE_NEWNET) != 0) {
      std::fprintf(stderr, "espaces réseau : impossible d'entrer dans %s\n", chemin.c_str());
      std::abort();
    }
    ::close(fd);
    travail();
  });
  fil.join();
}

bool EspacesReseau::lien(int n, bool actif) const {
  if (!espaces_) return false;
  return ip({"-n", espace(n), "link", "set", veth(n), actif ? "up" : "down"}) &&
         (!actif || ip({"-n", espace(n), "route", "replace", "default", "dev", veth(n)}));
}

bool EspacesReseau::commande(int n, const std::vector<std::string>& arguments) const {
  if (!espaces_) return false;
  std::vector<std::string> tout{"ip", "netns", "exec", n == 0 ? base_ + "-0" : espace(n)};
  tout.insert(tout.end(), arguments.begin(), arguments.end());
  return executer_programme(tout).statut == 0;
}

void EspacesReseau::balayer(const std::string& prefixe) {
  std::error_code ec;
  for (const auto& entree : std::filesystem::directory_iterator("/run/netns", ec)) {
    const std::string nom = entree.path().filename().string();
    if (nom.rfind(prefixe, 0) != 0) continue;
    std::size_t i = prefixe.size();
    std::string chiffres;
    while (i < nom.size() && std::isdigit(static_cast<unsigned char>(nom[i]))) chiffres += nom[i++];
    if (chiffres.empty() || i >= nom.size() || !std::islower(static_cast<unsigned char>(nom[i])))
      continue;
    struct stat s {};
    if (::stat(("/proc/" + chiffres).c_str(), &s) == 0) continue;
    ip({"netns", "del", nom});
  }
}

}  // namespace kavelo::test
