#pragma once
// A loopback HTTPS server for tests that records every request it receives
// (path, headers, exact body) and answers what the test planned for its
// path: a status with a body, a body of many bytes, or a stall after reading
// the request until the test releases it. Its certificate comes from a
// throw-away authority (autorite_essai.hpp) that the client must trust.
// Header-only: only the tests that use it link cpp-httplib.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "autorite_essai.hpp"

namespace kavelo::test {

struct ReponsePrevue {
  int statut = 200;
  std::string corps;
  std::string type = "application/json";
  std::size_t taille = 0;  // when not zero, a body of that many 'x' instead
  bool bloquer = false;    // holds the request until liberer(), then answers
  std::string emplacement;  // a Location header, for a redirection
};

struct RequeteRecue {
  std::string methode;
  std::string chemin;
  httplib::Headers entetes;
  std::string corps;
  int statut = 0;  // the status answered (0 while stalled)

  std::string entete(const std::string& nom) const {
    const auto it = entetes.find(nom);
    return it == entetes.end() ? std::string() : it->second;
  }
  bool a_entete(const std::string& nom) const { return entetes.count(nom) > 0; }
};

class ServiceEnregistreur {
 public:
  // port 0: any free port of 127.0.0.1. `certificat_inconnu`: a server that
  // presents the untrusted self-signed certificate.
  explicit ServiceEnregistreur(const AutoriteEssai& autorite, int port = 0,
                               bool certificat_inconnu = false)
      : serveur_(certificat_inconnu ? autorite.certificat_inconnu().c_str()
                                    : autorite.certificat().c_str(),
                 certificat_inconnu ? autorite.cle_inconnue().c_str() : autorite.cle().c_str()) {
    const auto traiter = [this](const httplib::Request& req, httplib::Response& res) {
      repondre(req, res);
    };
    serveur_.Post(".*", traiter);
    serveur_.Get(".*", traiter);
    serveur_.set_keep_alive_max_count(1);
    port_ = port == 0 ? serveur_.bind_to_any_port("127.0.0.1") : (serveur_.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ > 0) {
      fil_ = std::thread([this] { serveur_.listen_after_bind(); });
      while (!serveur_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ~ServiceEnregistreur() {
    liberer();
    serveur_.stop();
    if (fil_.joinable()) fil_.join();
  }
  ServiceEnregistreur(const ServiceEnregistreur&) = delete;
  ServiceEnregistreur& operator=(const ServiceEnregistreur&) = delete;

  int port() const { return port_; }
  std::string hote() const { return "127.0.0.1:" + std::to_string(port_); }

  // The answers for `chemin`, in order; the last one is repeated.
  void prevoir(const std::string& chemin, std::vector<ReponsePrevue> reponses) {
    std::lock_guard v(mutex_);
    prevues_[chemin] = std::deque<ReponsePrevue>(reponses.begin(), reponses.end());
  }

  // Forgets the requests received.
  void vider() {
    std::lock_guard v(mutex_);
    recues_.clear();
  }

  // Lets every stalled request answer, and the ones to come pass.
  void liberer() {
    std::lock_guard v(mutex_);
    libere_ = true;
    changement_.notify_all();
  }

  std::vector<RequeteRecue> recues(const std::string& chemin = {}) const {
    std::lock_guard v(mutex_);
    std::vector<RequeteRecue> r;
    for (const auto& q : recues_)
      if (chemin.empty() || q.chemin == chemin) r.push_back(q);
    return r;
  }

  // Waits until `n` requests arrived (stalled ones count); false on time-out.
  bool attendre(std::size_t n, std::chrono::milliseconds delai = std::chrono::seconds(60)) const {
    std::unique_lock v(mutex_);
    return changement_.wait_for(v, delai, [&] { return recues_.size() >= n; });
  }

 private:
  void repondre(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock v(mutex_);
    ReponsePrevue prevue;
    auto& file = prevues_[req.path];
    if (!file.empty()) {
      prevue = file.front();
      if (file.size() > 1) file.pop_front();
    }
    const std::size_t indice = recues_.size();
    recues_.push_back({req.method, req.path, req.headers, req.body, 0});
    changement_.notify_all();
    if (prevue.bloquer) {
      libere_ = false;
      changement_.wait(v, [&] { return libere_; });
    }
    recues_[indice].statut = prevue.statut;
    v.unlock();
    res.status = prevue.statut;
    if (!prevue.emplacement.empty()) res.set_header("Location", prevue.emplacement);
    res.set_content(prevue.taille > 0 ? std::string(prevue.taille, 'x') : prevue.corps,
                    prevue.type.c_str());
  }

  httplib::SSLServer serveur_;
  std::thread fil_;
  int port_ = -1;
  mutable std::mutex mutex_;
  mutable std::condition_variable changement_;
  std::map<std::string, std::deque<ReponsePrevue>> prevues_;
  std::vector<RequeteRecue> recues_;
  bool libere_ = true;
};

}  // namespace kavelo::test
