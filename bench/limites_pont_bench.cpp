// The bridge under peers it does not hear: how long a request refused by its
// head takes to be answered while its 60 MiB body keeps coming (goal: under
// 100 ms), and a command's latency while 200 connections stay silent (goal:
// under 1 s, the p99 near the one without them).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "pont_bench.hpp"

namespace {

using kavelo::bench::Pont;
using Montre = std::chrono::steady_clock;

Pont& pont_limites() {
  static Pont pont;
  return pont;
}

int connexion_limites(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

double centile_limites(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// From the head sent to the 403 read, the body pushed from another thread.
void RefusAvantLeCorps(benchmark::State& etat) {
  Pont& pont = pont_limites();
  if (pont.port == 0) return etat.SkipWithError("tembra_pont did not start");
  const std::string corps(60u * 1024 * 1024, ' ');
  const std::string tete = "POST /ipc/membres HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                           "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n";
  std::vector<double> durees;
  for (auto _ : etat) {
    const int fd = connexion_limites(pont.port);
    if (fd < 0) return etat.SkipWithError("no connection");
    const auto debut = Montre::now();
    if (::send(fd, tete.data(), tete.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(tete.size()))
      return etat.SkipWithError("head not sent");
    std::thread pousser([&] { (void)::send(fd, corps.data(), corps.size(), MSG_NOSIGNAL); });
    char reponse[64] = {};
    pollfd p{fd, POLLIN, 0};
    const bool lu = ::poll(&p, 1, 5000) > 0 && ::recv(fd, reponse, sizeof reponse - 1, 0) > 12;
    durees.push_back(std::chrono::duration<double, std::milli>(Montre::now() - debut).count());
    ::shutdown(fd, SHUT_RDWR);
    pousser.join();
    ::close(fd);
    if (!lu || std::string_view(reponse).substr(0, 12) != "HTTP/1.1 403") return etat.SkipWithError("no 403");
  }
  etat.counters["p50_ms"] = centile_limites(durees, 0.5);
  etat.counters["max_ms"] = centile_limites(durees, 1.0);
}
BENCHMARK(RefusAvantLeCorps)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// `etat_verrou` on a kept-alive connection, with 0 or 200 silent connections held.
void CommandeParmiLesMuettes(benchmark::State& etat) {
  Pont& pont = pont_limites();
  if (pont.port == 0) return etat.SkipWithError("tembra_pont did not start");
  std::vector<int> muettes;
  for (int i = 0; i < etat.range(0); ++i) muettes.push_back(connexion_limites(pont.port));
  httplib::Client client("127.0.0.1", pont.port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
  std::vector<double> durees;
  for (auto _ : etat) {
    const auto debut = Montre::now();
    auto r = client.Post("/ipc/etat_verrou", entetes, "{}", "application/json");
    durees.push_back(std::chrono::duration<double, std::milli>(Montre::now() - debut).count());
    if (!r || r->status != 200) return etat.SkipWithError("etat_verrou failed");
  }
  for (int fd : muettes) ::close(fd);
  etat.counters["p50_ms"] = centile_limites(durees, 0.5);
  etat.counters["p99_ms"] = centile_limites(durees, 0.99);
  etat.counters["max_ms"] = centile_limites(durees, 1.0);
}
BENCHMARK(CommandeParmiLesMuettes)->UseRealTime()->Unit(benchmark::kMillisecond)->Arg(0)->Arg(200)->MinTime(2);

}  // namespace
