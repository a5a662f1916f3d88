// Writes the starting corpus of the HTTP request fuzzing: requests as a real
// HTTP client sends them (captured on a loopback socket), one per file, and
// the protocol's words as its dictionary, into the folder given as the only
// argument.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the client sends for `appel`, read until it goes quiet.
std::string capturer(const std::function<void(httplib::Client&)>& appel) {
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof adresse;
  if (::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(ecoute, 1) != 0)
    return {};
  ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille);
  std::thread client([&] {
    httplib::Client c("127.0.0.1", ntohs(adresse.sin_port));
    c.set_read_timeout(1, 0);
    appel(c);
  });
  std::string octets;
  const int fd = ::accept(ecoute, nullptr, nullptr);
  char morceau[65536];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 300) <= 0) break;
    const ssize_t n = ::recv(fd, morceau, sizeof morceau, 0);
    if (n <= 0) break;
    octets.append(morceau, static_cast<std::size_t>(n));
  }
  ::close(fd);
  ::close(ecoute);
  client.join();
  return octets;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = argv[1];
  fs::create_directories(dossier / "corpus");
  const std::string jeton(64, 'a');
  const httplib::Headers avec_jeton = {{"X-Jeton", jeton}};
  std::string photo = "\xFF\xD8\xFF";
  photo.resize(200, 'p');

  const std::vector<std::function<void(httplib::Client&)>> appels = {
      [&](httplib::Client& c) { c.Post("/ipc/membres", avec_jeton, "{}", "application/json"); },
      [&](httplib::Client& c) {
        c.Post("/ipc/enregistrer_membre", {{"X-Jeton", jeton}, {"Origin", "http://127.0.0.1:8080"}},
               R"({"membre":{"prenom":"Aline","categorie":"adulte"}})", "application/json");
      },
      [&](httplib::Client& c) {
        c.Post("/ipc/definir_photo_membre", {{"X-Jeton", jeton}, {"membre-id", "12"}}, photo,
               "application/octet-stream");
      },
      [&](httplib::Client& c) {
        c.Get("/schemes/tembra/carte.pmtiles", {{"Cookie", "jeton=" + jeton}, {"Range", "bytes=0-99"}});
      },
      [&](httplib::Client& c) { c.Get(("/?jeton=" + jeton).c_str()); },
      [&](httplib::Client& c) { c.Get("/evenements", {{"Cookie", "autre=1; jeton=" + jeton}}); },
      [&](httplib::Client& c) { c.Head("/index.html", avec_jeton); },
      [&](httplib::Client& c) {
        c.set_keep_alive(false);
        c.Post("/ipc/plugin:event%7Cemit", avec_jeton, R"({"event":"e","payload":1})", "application/json");
      },
  };
  std::vector<std::string> requetes;
  for (const auto& appel : appels) requetes.push_back(capturer(appel));
  requetes.push_back(requetes[0] + requetes[1]);  // two on one connection
  requetes.push_back(requetes[2].substr(0, requetes[2].size() / 2));  // a body cut short
  int numero = 0;
  for (const std::string& r : requetes) {
    if (r.empty()) continue;
    std::ofstream(dossier / "corpus" / ("requete-" + std::to_string(numero++)), std::ios::binary) << r;
  }
  std::ofstream dict(dossier / "requete_http.dict");
  for (const char* mot : {"GET ", "POST ", "HEAD ", " HTTP/1.1", " HTTP/1.0", "\\x0D\\x0A", "\\x0D\\x0A\\x0D\\x0A",
                          "Content-Length: ", "Transfer-Encoding: chunked", "Connection: close",
                          "Connection: keep-alive", "Range: bytes=", "X-Jeton: ", "Cookie: jeton=",
                          "Origin: ", "/ipc/", "/evenements", "/schemes/", "?jeton="}) {
    dict << '"' << mot << "\"\n";
  }
  return numero > 0 ? 0 : 1;
}
