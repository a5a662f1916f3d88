// The tests' pack server: HTTPS on 127.0.0.1 with a certificate the test
// made, serving a folder with single byte ranges, and misbehaving as a
// scenario file asks (read again at each request, so that one start serves
// many cases). Every request is appended to a journal as one JSON line.
//
//   serveur_packs_essai <racine> <certificat.pem> <cle.pem> <scenario.json> <journal.jsonl>
//
// It prints its port on the first line. The scenario is
//   {"regles": [{"chemin": "/suisse/a.pmtiles", <one behaviour>, "fois": K}]}
// where "fois" limits a rule to the first K requests of the path, and the
// behaviour is one of:
//   "couper": N      the connection is cut once byte N of the file is reached
//   "bloquer": N     the body stalls at byte N until the rule is removed
//   "faux": true     the bytes served are inverted
//   "statut": S      the answer is S (404, 500, 503…) with a short body
//   "sans_plage": true  a range request gets 200 and the whole file
//   "trop_long": N   N bytes more than the file are sent
//   "debit": B       at most B bytes per second
//   "redirection": U a 302 to U
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using JsonServeur = nlohmann::json;

struct Regle {
  std::optional<std::uint64_t> couper, bloquer, trop_long, debit;
  std::optional<int> statut;
  std::optional<std::string> redirection;
  bool faux = false, sans_plage = false;
  std::optional<std::uint64_t> fois;
};

struct Serveur {
  fs::path racine, scenario, journal;
  std::mutex verrou;
  std::map<std::string, std::uint64_t> requetes;  // by path, counted since the scenario last changed
  std::string dernier_scenario;

  std::string texte_scenario() {
    std::ifstream f(scenario);
    std::stringstream ss;
    if (f) ss << f.rdbuf();
    return ss.str();
  }

  // The request's number for its path; a new scenario starts the counts again.
  std::uint64_t compter(const std::string& chemin) {
    const std::string texte = texte_scenario();
    std::lock_guard tenue(verrou);
    if (texte != dernier_scenario) {
      dernier_scenario = texte;
      requetes.clear();
    }
    return ++requetes[chemin];
  }

  JsonServeur lire_scenario() {
    auto j = JsonServeur::parse(texte_scenario(), nullptr, false);
    return j.is_discarded() ? JsonServeur::object() : j;
  }

  // The rules of the path that still apply to its n-th request (from 1).
  std::vector<std::pair<std::size_t, Regle>> regles(const std::string& chemin, std::uint64_t n) {
    std::vector<std::pair<std::size_t, Regle>> r;
    const JsonServeur s = lire_scenario();
    if (!s.contains("regles") || !s["regles"].is_array()) return r;
    for (std::size_t i = 0; i < s["regles"].size(); ++i) {
      const JsonServeur& j = s["regles"][i];
      if (!j.is_object() || j.value("chemin", "") != chemin) continue;
      Regle g;
      if (j.contains("fois")) g.fois = j["fois"].get<std::uint64_t>();
      if (g.fois && n > *g.fois) continue;
      if (j.contains("couper")) g.couper = j["couper"].get<std::uint64_t>();
      if (j.contains("bloquer")) g.bloquer = j["bloquer"].get<std::uint64_t>();
      if (j.contains("trop_long")) g.trop_long = j["trop_long"].get<std::uint64_t>();
      if (j.contains("debit")) g.debit = j["debit"].get<std::uint64_t>();
      if (j.contains("statut")) g.statut = j["statut"].get<int>();
      if (j.contains("redirection")) g.redirection = j["redirection"].get<std::string>();
      g.faux = j.value("faux", false);
      g.sans_plage = j.value("sans_plage", false);
      r.emplace_back(i, g);
    }
    return r;
  }

  // Whether the stall rule at this index is still in the scenario.
  bool blocage_present(const std::string& chemin, std::size_t indice) {
    const JsonServeur s = lire_scenario();
    if (!s.contains("regles") || !s["regles"].is_array() || indice >= s["regles"].size()) return false;
    const JsonServeur& j = s["regles"][indice];
    return j.is_object() && j.value("chemin", "") == chemin && j.contains("bloquer");
  }

  void noter(const httplib::Request& req, int statut) {
    JsonServeur j;
    j["chemin"] = req.target;
    j["range"] = req.has_header("Range") ? req.get_header_value("Range") : "";
    j["agent"] = req.get_header_value("User-Agent");
    j["statut"] = statut;
    std::lock_guard tenue(verrou);
    std::ofstream f(journal, std::ios::app);
    f << j.dump() << "\n";
  }
};

// "bytes=a-" or "bytes=a-b"; none when absent or of another form.
std::optional<std::pair<std::uint64_t, std::optional<std::uint64_t>>> lire_plage(const std::string& valeur) {
  if (valeur.rfind("bytes=", 0) != 0) return std::nullopt;
  const std::string reste = valeur.substr(6);
  const auto tiret = reste.find('-');
  if (tiret == std::string::npos || tiret == 0 || reste.find(',') != std::string::npos) return std::nullopt;
  try {
    const std::uint64_t a = std::stoull(reste.substr(0, tiret));
    if (tiret + 1 == reste.size()) return std::pair{a, std::optional<std::uint64_t>()};
    return std::pair{a, std::optional<std::uint64_t>(std::stoull(reste.substr(tiret + 1)))};
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: serveur_packs_essai <racine> <certificat> <cle> <scenario> <journal>\n");
    return 2;
  }
  auto serveur = std::make_shared<Serveur>();
  serveur->racine = argv[1];
  serveur->scenario = argv[4];
  serveur->journal = argv[5];
  httplib::SSLServer https(argv[2], argv[3]);
  if (!https.is_valid()) {
    std::fprintf(stderr, "certificat ou clé illisible\n");
    return 1;
  }
  https.new_task_queue = [] { return new httplib::ThreadPool(32); };
  https.set_keep_alive_timeout(2);

  https.Get(R"(/.*)", [serveur](const httplib::Request& req, httplib::Response& res) {
    const std::string chemin = req.path;
    const std::uint64_t n = serveur->compter(chemin);
    const auto regles = serveur->regles(chemin, n);
    std::optional<std::pair<std::size_t, Regle>> regle;
    if (!regles.empty()) regle = regles.front();
    if (regle && regle->second.statut) {
      res.status = *regle->second.statut;
      res.set_content("erreur d'essai", "text/plain");
      serveur->noter(req, res.status);
      return;
    }
    if (regle && regle->second.redirection) {
      res.status = 302;
      res.set_header("Location", *regle->second.redirection);
      serveur->noter(req, 302);
      return;
    }
    const fs::path fichier = serveur->racine / fs::path(chemin.substr(1));
    std::error_code ec;
    if (chemin.find("..") != std::string::npos || !fs::is_regular_file(fichier, ec)) {
      res.status = 404;
      res.set_content("absent", "text/plain");
      serveur->noter(req, 404);
      return;
    }
    const std::uint64_t taille = fs::file_size(fichier, ec);
    std::uint64_t debut = 0, fin = taille;  // [debut, fin)
    int statut = 200;
    const bool sans_plage = regle && regle->second.sans_plage;
    if (req.has_header("Range") && !sans_plage) {
      const auto plage = lire_plage(req.get_header_value("Range"));
      if (plage) {
        if (plage->first >= taille) {
          res.status = 416;
          res.set_header("Content-Range", "bytes */" + std::to_string(taille));
          res.set_content("", "text/plain");
          serveur->noter(req, 416);
          return;
        }
        debut = plage->first;
        if (plage->second) fin = std::min(taille, *plage->second + 1);
        statut = 206;
        res.set_header("Content-Range", "bytes " + std::to_string(debut) + "-" + std::to_string(fin - 1) + "/" +
                                            std::to_string(taille));
      }
    }
    res.status = statut;
    serveur->noter(req, statut);
    const Regle r = regle ? regle->second : Regle{};
    const std::size_t indice = regle ? regle->first : 0;
    auto flux = std::make_shared<std::ifstream>(fichier, std::ios::binary);
    flux->seekg(static_cast<std::streamoff>(debut));
    auto position = std::make_shared<std::uint64_t>(debut);
    auto surplus = std::make_shared<std::uint64_t>(r.trop_long.value_or(0));
    const auto depart = std::chrono::steady_clock::now();
    res.set_chunked_content_provider(
        "application/octet-stream",
        [serveur, flux, position, surplus, fin, r, indice, chemin, depart, debut](std::size_t, httplib::DataSink& sink) {
          if (*position >= fin) {
            if (*surplus > 0) {
              std::string plus(static_cast<std::size_t>(std::min<std::uint64_t>(*surplus, 65536)), 'x');
              *surplus -= plus.size();
              sink.write(plus.data(), plus.size());
              return true;
            }
            sink.done();
            return true;
          }
          std::uint64_t borne = fin;
          if (r.couper && *position >= *r.couper) return false;
          if (r.couper) borne = std::min(borne, std::max(*r.couper, *position));
          if (r.bloquer && *position >= *r.bloquer) {
            while (serveur->blocage_present(chemin, indice)) {
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (!sink.is_writable()) return false;
            }
          } else if (r.bloquer) {
            borne = std::min(borne, *r.bloquer);
          }
          std::size_t morceau = static_cast<std::size_t>(std::min<std::uint64_t>(borne - *position, 65536));
          if (r.debit) {
            // Never ahead of the allowed rate since the start.
            const double permis = static_cast<double>(*r.debit) *
                                  std::chrono::duration<double>(std::chrono::steady_clock::now() - depart).count();
            const double envoye = static_cast<double>(*position - debut);
            if (envoye >= permis) {
              std::this_thread::sleep_for(std::chrono::milliseconds(10));
              return true;
            }
            morceau = std::min<std::size_t>(morceau, std::max<std::size_t>(1, static_cast<std::size_t>(permis - envoye)));
          }
          if (morceau == 0) return true;
          std::string tampon(morceau, '\0');
          flux->read(tampon.data(), static_cast<std::streamsize>(morceau));
          const auto lu = static_cast<std::size_t>(flux->gcount());
          if (lu == 0) return false;
          tampon.resize(lu);
          if (r.faux) {
            for (char& c : tampon) c = static_cast<char>(~static_cast<unsigned char>(c));
          }
          *position += lu;
          return sink.write(tampon.data(), tampon.size());
        });
  });

  const int port = https.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    std::fprintf(stderr, "aucun port libre\n");
    return 1;
  }
  std::printf("%d\n", port);
  std::fflush(stdout);
  https.listen_after_bind();
  return 0;
}
