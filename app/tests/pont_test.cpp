// The bridge as outside checks see it: a real tembra_pont child, spoken to
// over loopback sockets.
#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <filesystem>
#include <sstream>
#include <thread>

#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "processus_enfant.hpp"

namespace kavelo {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Members are destroyed in reverse order of declaration, so `processus` goes before `racine` and
// the child's data directory outlives the object that holds the child. Keep `racine` first.
struct Pont {
  test::DossierTemporaire racine;
  std::unique_ptr<test::ProcessusEnfant> processus;
  std::string hote;
  int port = 0;
  std::string jeton;

  Pont() {
    std::string mille;
    // The byte at offset i is i % 251, so a slice tells where it was cut: offset 99 holds 99,
    // offset 251 holds 0 again. The total of 1000 is the size the range tests expect.
    for (int i = 0; i < 1000; ++i) mille += static_cast<char>(i % 251);
    test::ecrire(racine / "donnees/carte/tuiles.pmtiles", mille);
    test::ecrire(racine / "donnees/foyer/foyer.sqlite", "secret");
    // Planted before the child starts. The style test later reads it back to show that a file in
    // the data directory wins over the one that comes with the page.
    test::ecrire(racine / "donnees/carte/style/sprites/dark.json", R"({"du-foyer":{}})");
    processus = std::make_unique<test::ProcessusEnfant>(test::pont_des_essais(),
                                                       std::vector<std::pair<std::string, std::string>>{
                                                           {"TEMBRA_RACINE", racine.chemin().string()}});
    const auto ligne = processus->ligne(20s);
    // A constructor cannot report failure, so without a line within 20 seconds `port` stays 0 and
    // `jeton` empty. Whoever builds a Pont must check `port` before using it.
    if (!ligne) return;
    std::istringstream lecture(*ligne);
    std::string mot, adresse;
    lecture >> mot >> adresse >> jeton;
    EXPECT_EQ(mot, "PONT") << *ligne;
    port = std::stoi(adresse.substr(adresse.rfind(':') + 1));
    EXPECT_EQ(adresse, "http://127.0.0.1:" + std::to_string(port));
  }

  // Each call makes a new client, so a setting changed by one test, such as turning decompression
  // off, does not follow into another.
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", port);
    c.set_url_encode(false);  // paths go out exactly as written
    c.set_read_timeout(10, 0);
    return c;
  }
  // Headers is a multimap and emplace adds without replacing, so `h` must not already hold an
  // X-Jeton, or both would be sent.
  httplib::Headers avec_jeton(httplib::Headers h = {}) const {
    h.emplace("X-Jeton", jeton);
    return h;
  }
  // `nom` goes into the path unescaped, so the caller writes the escapes: "plugin:app%7Cversion"
  // for a name with a bar. The result is empty when the exchange itself failed, so test it before
  // reading the status.
  httplib::Result ipc(const std::string& nom, const std::string& corps = "{}") const {
    return client().Post(("/ipc/" + nom).c_str(), avec_jeton(), corps, "application/json");
  }
};

class PontTest : public ::testing::Test {
 protected:
  // One bridge serves all the tests of this suite. What a test leaves behind, such as links in the
  // map folder or a registered listener, is still there for those that run after it.
  static void SetUpTestSuite() { pont_ = new Pont(); }
  static void TearDownTestSuite() {
    // The child is told to stop and waited for before `delete`, so its exit code can be checked
    // and its directory is not removed while it still runs.
    pont_->processus->signaler(SIGTERM);
    EXPECT_EQ(pont_->processus->attendre(10s), 0);
    delete pont_;
  }
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the port and
  // token without checking them again.
  void SetUp() override { ASSERT_GT(pont_->port, 0) << "the bridge did not print its first line"; }
  static Pont* pont_;
};
Pont* PontTest::pont_ = nullptr;

TEST_F(PontTest, TheFirstLineGivesALoopbackAddressAndAFreshToken) {
  EXPECT_GE(pont_->jeton.size(), 32u);
  // An empty token would pass this line, as it holds no wrong character; the length check above
  // rules that out. 32 hexadecimal digits are 128 bits.
  EXPECT_EQ(pont_->jeton.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A second bridge runs beside the first, with its own directory and port, so a token fixed in
  // the program would show up as equal.
  Pont autre;
  EXPECT_NE(autre.jeton, pont_->jeton);
}

TEST_F(PontTest, UnknownNamesAnswer400WithTheShellsText) {
  // Besides plain unknown names, the list holds near misses of a real command: a shortened one,
  // one letter too many, and a trailing space. None may be matched by prefix or trimmed into the
  // real name.
  for (const std::string& nom : std::vector<std::string>{"inconnue", "", std::string(34, 'a'), "SAC", "Sac",
                                                        "definir_langues", "definir_", "definir_langue%20"}) {
    const auto r = pont_->ipc(nom);
    ASSERT_TRUE(r) << nom;
    EXPECT_EQ(r->status, 400) << nom;
    // The answer quotes the name after percent-decoding, so "definir_langue%20" comes back with a
    // real space at its end. The other names hold no escape and come back as sent.
    const std::string affiche = nom == "definir_langue%20" ? "definir_langue " : nom;
    EXPECT_EQ(r->body, "\"Command " + affiche + " not found\"") << nom;
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");
  }
}

TEST_F(PontTest, ARefusalAskedAs200IsMarkedAndKeepsItsText) {
  // With "200" in this request header a refusal no longer shows in the status. The same header in
  // the answer, set to "1", is then what tells it from a success.
  const auto r = pont_->client().Post("/ipc/inconnue", pont_->avec_jeton({{"X-Kavelo-Refus", "200"}}), "{}", "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->get_header_value("X-Kavelo-Refus"), "1");
  EXPECT_EQ(r->body, "\"Command inconnue not found\"");
  const auto ok = pont_->client().Post("/ipc/definir_langue", pont_->avec_jeton({{"X-Kavelo-Refus", "200"}}),
                                       R"({"langue":"fr"})", "application/json");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  // The mark must be missing on success, even though the request carried the header, or the caller
  // would take a good answer for a refusal.
  EXPECT_FALSE(ok->has_header("X-Kavelo-Refus"));
}

TEST_F(PontTest, DefinirLangueAnswersNullAndRefusesBadArguments) {
  auto ok = pont_->ipc("definir_langue", R"({"langue":"fr"})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  // The body is the JSON value null, four characters, and not an empty body.
  EXPECT_EQ(ok->body, "null");

  struct Cas {
    std::string corps, texte;
  };
  // One body lacks the key and the other gives it twice. A repeated key is refused, where many
  // JSON readers would silently keep one of the two values.
  for (const auto& c : std::vector<Cas>{
           {"{}", "\"invalid args `langue` for command `definir_langue`: command definir_langue missing required key langue\""},
           {R"({"langue":"fr","langue":"en"})", "\"invalid args `langue` for command `definir_langue`: duplicate field `langue`\""},
       }) {
    const auto r = pont_->ipc("definir_langue", c.corps);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400) << c.corps;
    EXPECT_EQ(r->body, c.texte);
  }
  // The token is right and the command exists, so the payload type alone causes this refusal, and
  // the text says so instead of reporting a missing key.
  const auto brut = pont_->client().Post("/ipc/definir_langue", pont_->avec_jeton(), "\x01\x02", "application/octet-stream");
  ASSERT_TRUE(brut);
  EXPECT_EQ(brut->status, 400);
  EXPECT_EQ(brut->body, "\"invalid args `langue` for command `definir_langue`: command definir_langue expected a "
                        "value for key langue but the IPC call used a bytes payload\"");
}

// Sends raw bytes on a connection of its own and reads until the bridge closes it.
std::string echange_brut(const Pont& pont, const std::string& requete) {
  // A plain socket is used because the tests need heads that an HTTP client would not write, such
  // as two Content-Length lines or a length far above what is sent.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(pont.port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string recu;
  // If the connection fails, the result stays empty and the caller's check on the start of the
  // answer fails.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    ::send(fd, requete.data(), requete.size(), MSG_NOSIGNAL);
    // The ten seconds apply to each recv and not to the whole exchange, so a bridge that stays
    // silent cannot hang the test.
    timeval delai{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    char morceau[4096];
    for (;;) {
      const ssize_t n = ::recv(fd, morceau, sizeof morceau, 0);
      // Zero means the bridge closed the connection, a negative value an error or the timeout. In
      // each case what came so far is returned.
      if (n <= 0) break;
      recu.append(morceau, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return recu;
}

TEST_F(PontTest, TwoDifferentBodyLengthsAreRefusedAndTheBridgeGoesOn) {
  // The head stops before the length and the blank line, so each case can add its own
  // Content-Length lines.
  const std::string tete = "POST /ipc/definir_langue HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Jeton: " +
                           pont_->jeton + "\r\nContent-Type: application/json\r\n";
  const std::string corps = R"({"langue":"fr"})";
  // The body is 15 bytes long, so the second case sends "15, 40" in a single header and the third
  // sends 15 twice.
  const std::string longueur = std::to_string(corps.size());
  struct Cas {
    std::string entetes;
    std::string debut_reponse;
  };
  for (const Cas& c : std::vector<Cas>{
           {"Content-Length: 2\r\nContent-Length: 40\r\n", "HTTP/1.1 400 "},
           {"Content-Length: " + longueur + ", 40\r\n", "HTTP/1.1 400 "},
           // The same length given twice is one length.
           {"Content-Length: " + longueur + "\r\nContent-Length: " + longueur + "\r\n", "HTTP/1.1 200 "},
       }) {
    // "Connection: close" makes the bridge end the connection after its answer; without it the
    // read could last until the timeout.
    const std::string reponse =
        echange_brut(*pont_, tete + c.entetes + "Connection: close\r\n\r\n" + corps);
    EXPECT_TRUE(reponse.starts_with(c.debut_reponse)) << c.entetes << " -> " << reponse.substr(0, 80);
  }
  // An ordinary request on a new connection shows that the refused ones did not stop the bridge or
  // leave it stuck.
  const auto suivante = pont_->ipc("definir_langue", R"({"langue":"fr"})");
  ASSERT_TRUE(suivante);
  EXPECT_EQ(suivante->status, 200);
}

TEST_F(PontTest, ABodyTooLargeToHoldIsRefusedBeforeItIsRead) {
  // JSON, and a raw body for a command that does not read it as a file:
  // both would be held in memory. Only the head is sent: the answer comes
  // without waiting for 64 MiB.
  for (const auto& [commande, type] : std::vector<std::pair<std::string, std::string>>{
           {"definir_langue", "application/json"}, {"definir_photo_membre", "application/octet-stream"}}) {
    // The announced length is 67108865, one byte over 64 MiB, so the limit is tested at its edge.
    // A single "{" follows the head.
    const std::string tete = "POST /ipc/" + commande + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Jeton: " +
                             pont_->jeton + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                             std::to_string(64ull * 1024 * 1024 + 1) + "\r\n\r\n{";
    const std::string reponse = echange_brut(*pont_, tete);
    EXPECT_TRUE(reponse.starts_with("HTTP/1.1 413 ")) << commande << " -> " << reponse.substr(0, 80);
    // The match starts at the blank line that ends the head, so the body must be exactly this JSON
    // string, with nothing before or after it.
    EXPECT_TRUE(reponse.ends_with("\r\n\r\n\"Requête trop volumineuse : 64 Mio au plus.\"")) << reponse;
  }
  const auto suivante = pont_->ipc("definir_langue", R"({"langue":"fr"})");
  ASSERT_TRUE(suivante);
  EXPECT_EQ(suivante->status, 200);
}

TEST_F(PontTest, PluginCallsPassThePermissionCheck) {
  // %7C is the escaped bar between plugin and command, and the answer shows it decoded. The
  // refusal is a 400, as for an unknown command; 403 is what a missing or wrong token gets.
  const auto refuse = pont_->ipc("plugin:updater%7Ccheck");
  ASSERT_TRUE(refuse);
  EXPECT_EQ(refuse->status, 400);
  EXPECT_EQ(refuse->body, "\"Command plugin:updater|check not allowed by ACL\"");
  const auto version = pont_->ipc("plugin:app%7Cversion");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->status, 200);
  // The version is written out here, so this line must change whenever the version the bridge
  // reports does.
  EXPECT_EQ(version->body, "\"0.1.63\"");
}

TEST_F(PontTest, TembraFilesWithByteRangesAndNoWayOut) {
  // A null `plage` sends no Range header at all, which is not the same request as one with an
  // unreadable range.
  auto get = [&](const std::string& chemin, const char* plage) {
    httplib::Headers h = pont_->avec_jeton();
    if (plage) h.emplace("Range", plage);
    return pont_->client().Get(("/schemes/tembra/" + chemin).c_str(), h);
  };
  // Both ends of a byte range are included, so 0-99 is 100 bytes and the last of them, at offset
  // 99, has the value 99.
  const auto debut = get("tuiles.pmtiles", "bytes=0-99");
  ASSERT_TRUE(debut);
  EXPECT_EQ(debut->status, 206);
  EXPECT_EQ(debut->get_header_value("Content-Range"), "bytes 0-99/1000");
  ASSERT_EQ(debut->body.size(), 100u);
  EXPECT_EQ(static_cast<unsigned char>(debut->body[99]), 99);

  // "-5000" asks for the last 5000 bytes of a file of 1000. The range is cut to the file, 0-999,
  // and the answer is still a 206.
  const auto tout = get("tuiles.pmtiles", "bytes=-5000");
  ASSERT_TRUE(tout);
  EXPECT_EQ(tout->status, 206);
  EXPECT_EQ(tout->get_header_value("Content-Range"), "bytes 0-999/1000");
  EXPECT_EQ(tout->body.size(), 1000u);

  // A range that cannot be read is ignored: the whole file comes with a 200, not an error.
  const auto entier = get("tuiles.pmtiles", "bytes=a-b");
  ASSERT_TRUE(entier);
  EXPECT_EQ(entier->status, 200);
  EXPECT_EQ(entier->body.size(), 1000u);

  // The ways out are tried plain, with escaped dots, as an escaped absolute path, with a drive
  // letter and with escaped backslashes. The path itself is refused with 403, while a well-formed
  // path to a missing file gives 404.
  for (const std::string& chemin : std::vector<std::string>{"../foyer/foyer.sqlite", "%2E%2E/foyer/foyer.sqlite",
                                                           "%2Fetc%2Fpasswd", "C:/x", "..%5Cfoyer%5Cfoyer.sqlite"}) {
    const auto r = get(chemin, nullptr);
    ASSERT_TRUE(r) << chemin;
    EXPECT_EQ(r->status, 403) << chemin;
    EXPECT_TRUE(r->body.empty()) << chemin;
  }
  const auto absent = get("absent.pmtiles", nullptr);
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->status, 404);

  // Links planted in the map folder: one that stays inside is followed, none
  // that leads out of it is, whether relative, absolute or through a folder.
  const fs::path carte = pont_->racine / "donnees/carte";
  const fs::path foyer = pont_->racine / "donnees/foyer/foyer.sqlite";
  fs::create_symlink("tuiles.pmtiles", carte / "lien-interne.pmtiles");
  fs::create_symlink("../foyer/foyer.sqlite", carte / "fuite.pmtiles");
  fs::create_symlink(foyer, carte / "absolu.pmtiles");
  // Here the link is the folder and the file under it is an ordinary one, so looking only at the
  // last part of the path would not notice the way out.
  fs::create_symlink("../foyer", carte / "sous");
  const auto interne = get("lien-interne.pmtiles", nullptr);
  ASSERT_TRUE(interne);
  EXPECT_EQ(interne->status, 200);
  EXPECT_EQ(interne->body.size(), 1000u);
  for (const char* chemin : {"fuite.pmtiles", "absolu.pmtiles", "sous/foyer.sqlite"}) {
    const auto r = get(chemin, nullptr);
    ASSERT_TRUE(r) << chemin;
    // A link that leads out gets the same 404 as a file that does not exist. "secret" is the
    // content of the file the links point to.
    EXPECT_EQ(r->status, 404) << chemin;
    EXPECT_EQ(r->body.find("secret"), std::string::npos) << chemin;
  }
}

// The bridge's event stream, read on a thread of its own.
struct Flux {
  explicit Flux(const Pont& pont) : flux(pont.port, pont.jeton) {}
  // The bridge said the stream is open.
  bool ouvert() const { return flux.recu().find(": ouvert") != std::string::npos; }
  // Waits until the stream holds `texte`; false after three seconds.
  bool attendre(const std::string& texte) {
    // The search covers all the text received since the stream was opened, so an event that came
    // before this call counts too.
    return test::FluxEvenements::attendre([&] { return flux.recu().find(texte) != std::string::npos; }, 3s);
  }
  std::string recu() const { return flux.recu(); }
  test::FluxEvenements flux;
};

TEST_F(PontTest, EventsReachTheEventStreamAndListenersCallbacks) {
  Flux flux(*pont_);
  ASSERT_TRUE(flux.ouvert());
  // The listener is registered before the event is emitted, and its handler number, 5, is what the
  // callback event must carry back as "rappel".
  const auto ecoute = pont_->ipc("plugin:event%7Clisten", R"({"event":"essai","target":{"kind":"Any"},"handler":5})");
  ASSERT_TRUE(ecoute);
  ASSERT_EQ(ecoute->status, 200);
  const auto emis = pont_->ipc("plugin:event%7Cemit", R"({"event":"essai","payload":{"n":1}})");
  ASSERT_TRUE(emis);
  EXPECT_EQ(emis->status, 200);
  EXPECT_TRUE(flux.attendre("event: essai\ndata: {\"n\":1}\n\n")) << flux.recu();
  // The single emit gives two events: one under its own name, checked above, and this callback for
  // the listener. The answer to the listen call is the listener's id and is pasted in as it
  // stands.
  EXPECT_TRUE(flux.attendre("event: kavelo:rappel\ndata: {\"rappel\":5,\"donnee\":{\"event\":\"essai\",\"id\":" +
                            ecoute->body + ",\"payload\":{\"n\":1}}}\n\n"))
      << flux.recu();
}

// The glyph ids of one range file, with the bitmap size of each glyph
// against its width and height (3 pixels of border on each side).
struct PileGlyphes {
  std::string nom, plage;
  std::map<std::uint32_t, bool> glyphes;  // id -> bitmap of the announced size
};
// Reads seven bits per byte, lowest first, until a byte without its top bit, and moves `t` past
// them. The bytes AC 02 give 44 + (2 << 7) = 300. If the text ends early, the value read so far is
// returned.
std::uint64_t lire_varint(std::string_view& t) {
  std::uint64_t v = 0;
  for (int decalage = 0; !t.empty(); decalage += 7) {
    const auto o = static_cast<unsigned char>(t.front());
    t.remove_prefix(1);
    v |= static_cast<std::uint64_t>(o & 0x7F) << decalage;
    if (!(o & 0x80)) break;
  }
  return v;
}
// Field number and content of each field of a message (varints as their value text).
std::vector<std::pair<int, std::string>> champs(std::string_view t) {
  std::vector<std::pair<int, std::string>> sortie;
  while (!t.empty()) {
    // The low three bits of the key are the wire type and the rest is the field number: 0x0A is
    // type 2, field 1.
    const std::uint64_t cle = lire_varint(t);
    if ((cle & 7) == 0) {
      sortie.emplace_back(static_cast<int>(cle >> 3), std::to_string(lire_varint(t)));
    } else {
      const std::size_t n = lire_varint(t);
      // substr cuts a length that runs past the end, but remove_prefix does not, hence the min
      // below. A truncated file gives a short last field, not a read out of bounds.
      sortie.emplace_back(static_cast<int>(cle >> 3), std::string(t.substr(0, n)));
      t.remove_prefix(std::min(n, t.size()));
    }
  }
  return sortie;
}
// Walks three nested levels: field 1 of the file is a stack; in the stack, 1 is the name, 2 the
// range and 3 a glyph; in the glyph, 1 is the id, 2 the bitmap, 3 the width and 4 the height.
// Other fields are skipped.
PileGlyphes lire_pile(std::string_view fichier) {
  PileGlyphes p;
  for (const auto& [n, pile] : champs(fichier)) {
    if (n != 1) continue;
    for (const auto& [m, v] : champs(pile)) {
      if (m == 1) p.nom = v;
      if (m == 2) p.plage = v;
      if (m != 3) continue;
      // Set back to zero for each glyph, so a field that is left out counts as 0 and does not keep
      // the value of the glyph before.
      std::uint64_t id = 0, largeur = 0, hauteur = 0, octets = 0;
      for (const auto& [k, w] : champs(v)) {
        if (k == 1) id = std::stoull(w);
        if (k == 2) octets = w.size();
        if (k == 3) largeur = std::stoull(w);
        if (k == 4) hauteur = std::stoull(w);
      }
      // The bitmap has one byte per pixel: a glyph of 10 by 12 needs 16 * 18 = 288 bytes. A glyph
      // without width or height, such as a space, must have no bitmap at all.
      p.glyphes[static_cast<std::uint32_t>(id)] =
          largeur == 0 || hauteur == 0 ? octets == 0 : octets == (largeur + 6) * (hauteur + 6);
    }
  }
  return p;
}

TEST_F(PontTest, TheMapStyleGlyphsAndSpriteComeWithThePageUnlessTheDataDirectoryHoldsThem) {
  auto get = [&](const std::string& chemin) {
    return pont_->client().Get(("/schemes/tembra/" + chemin).c_str(), pont_->avec_jeton());
  };
  struct Cas {
    std::string chemin, pile, plage;
    std::vector<std::uint32_t> glyphes;
  };
  for (const Cas& c : std::vector<Cas>{
           {"style/fonts/Noto%20Sans%20Regular/0-255.pbf", "Noto Sans Regular", "0-255", {'A', 'z', ' ', 0xE9, 0xE7}},
           {"style/fonts/Noto%20Sans%20Medium/256-511.pbf", "Noto Sans Medium", "256-511", {0x153, 0x178}},
           {"style/fonts/Noto%20Sans%20Medium/8192-8447.pbf", "Noto Sans Medium", "8192-8447", {0x2019, 0x2026}},
           {"style/fonts/Noto%20Sans%20Regular/1024-1279.pbf", "Noto Sans Regular", "1024-1279", {0x416}},
           // A range the font has nothing in is still a valid, empty file: no failed load.
           {"style/fonts/Noto%20Sans%20Regular/57344-57599.pbf", "Noto Sans Regular", "57344-57599", {}},
       }) {
    const auto r = get(c.chemin);
    ASSERT_TRUE(r) << c.chemin;
    ASSERT_EQ(r->status, 200) << c.chemin;
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*");
    const PileGlyphes p = lire_pile(r->body);
    EXPECT_EQ(p.nom, c.pile);
    EXPECT_EQ(p.plage, c.plage);
    // An empty list means the range must hold no glyph. Otherwise the list is only a sample, and
    // further glyphs in the file are accepted.
    if (c.glyphes.empty()) {
      EXPECT_TRUE(p.glyphes.empty()) << c.chemin;
    }
    for (std::uint32_t g : c.glyphes) {
      // This must stop the test when the glyph is missing, because `at` on the next line would
      // throw.
      ASSERT_TRUE(p.glyphes.contains(g)) << c.chemin << " U+" << std::hex << g;
      EXPECT_TRUE(p.glyphes.at(g)) << c.chemin << " U+" << std::hex << g << ": bitmap size";
    }
  }
  // Each sprite comes in two sizes, and the "@2x" index must announce a pixel ratio of 2 for the
  // same image names.
  for (const std::string ratio : {"", "@2x"}) {
    const auto index = get("style/sprites/light" + ratio + ".json");
    ASSERT_TRUE(index);
    ASSERT_EQ(index->status, 200);
    const Json images = Json::parse(index->body);
    for (const char* nom : {"townspot", "capital", "arrow", "generic_shield-3char", "US:I-2char", "train_station"}) {
      ASSERT_TRUE(images.contains(nom)) << nom;
      EXPECT_EQ(images[nom]["pixelRatio"], ratio.empty() ? 1 : 2) << nom;
    }
    const auto png = get("style/sprites/light" + ratio + ".png");
    ASSERT_TRUE(png);
    ASSERT_EQ(png->status, 200);
    EXPECT_TRUE(png->body.starts_with("\x89PNG\r\n\x1a\n"));
  }
  // A style the household installed wins; nothing else of the page is reached this way.
  const auto foyer = get("style/sprites/dark.json");
  ASSERT_TRUE(foyer);
  EXPECT_EQ(foyer->body, R"({"du-foyer":{}})");
  // Only success is ruled out, so the bridge may answer 403 or 404 depending on the path.
  // index.html does exist in the page, which makes it a real test of leaving the style folder.
  for (const std::string chemin : {"style/absente.pbf", "index.html", "style/../index.html", "style/%2E%2E/index.html"}) {
    const auto r = get(chemin);
    ASSERT_TRUE(r) << chemin;
    EXPECT_NE(r->status, 200) << chemin;
  }
}

TEST_F(PontTest, WithoutTheTokenOrFromAForeignOriginEverythingAnswers403AndNothingIsDone) {
  Flux flux(*pont_);
  // The stream must be open before the refused calls are made, or an event that slipped through
  // could go unseen.
  ASSERT_TRUE(flux.ouvert());
  auto c = pont_->client();
  // As long as the real token, so only its content is wrong; a shortened token is tried separately
  // below.
  const httplib::Headers faux = {{"X-Jeton", std::string(pont_->jeton.size(), '0')}};
  // A page of another site, even one that knows the token, and the token cut short.
  const auto etrangere = [&](const std::string& origine) {
    return httplib::Headers{{"X-Jeton", pont_->jeton}, {"Origin", origine}, {"Cookie", "jeton=" + pont_->jeton}};
  };
  // The last two origins differ from the page's own only by port or by scheme, so comparing the
  // host alone would let them in.
  const std::vector<httplib::Headers> refuses = {
      {},
      faux,
      {{"Cookie", "jeton=abc"}},
      {{"X-Jeton", pont_->jeton.substr(0, pont_->jeton.size() - 1)}},
      etrangere("http://exemple.org"),
      etrangere("null"),
      etrangere("http://127.0.0.1:" + std::to_string(pont_->port + 1)),
      etrangere("https://127.0.0.1:" + std::to_string(pont_->port)),
  };
  for (const httplib::Headers& h : refuses) {
    const auto emis = c.Post("/ipc/plugin:event%7Cemit", h, R"({"event":"intrus","payload":1})", "application/json");
    ASSERT_TRUE(emis);
    EXPECT_EQ(emis->status, 403);
    EXPECT_TRUE(emis->body.empty());
    for (const char* chemin : {"/", "/index.html", "/evenements", "/schemes/tembra/tuiles.pmtiles", "/favicon.svg",
                               "/?jeton=faux"}) {
      const auto r = c.Get(chemin, h);
      ASSERT_TRUE(r) << chemin;
      EXPECT_EQ(r->status, 403) << chemin;
    }
  }
  // An event sent afterwards with the token arrives, the intruder's never did;
  // the page's own origin, by either name of loopback, is welcome.
  ASSERT_EQ(pont_->ipc("plugin:event%7Cemit", R"({"event":"temoin","payload":2})")->status, 200);
  // The token is the same as in the refused requests; only the origin changes, which shows that
  // the check does not turn away the page itself.
  for (const std::string hote : {"127.0.0.1", "localhost"}) {
    const auto r = c.Post("/ipc/definir_langue",
                          pont_->avec_jeton({{"Origin", "http://" + hote + ":" + std::to_string(pont_->port)}}),
                          R"({"langue":"fr"})", "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200) << hote;
  }
  // Wait for this event first: it was emitted after the refused ones, so once it is here the
  // absence of "intrus" means something. Checked earlier, that absence could just be delay.
  ASSERT_TRUE(flux.attendre("event: temoin"));
  EXPECT_EQ(flux.recu().find("intrus"), std::string::npos);
}

TEST_F(PontTest, ThePageIsServedAtTheRootAndItsCookieCarriesTheToken) {
  auto c = pont_->client();
  const auto page = c.Get(("/?jeton=" + pont_->jeton).c_str());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html");
  // Only the start of the hash entry is compared, so a change in the hashed script does not break
  // the test.
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("script-src 'self' 'wasm-unsafe-eval' 'sha256-"),
            std::string::npos);
  const std::string cookie = page->get_header_value("Set-Cookie");
  EXPECT_EQ(cookie, "jeton=" + pont_->jeton + "; HttpOnly; SameSite=Strict; Path=/");

  // The token is the second cookie of the header and there is no X-Jeton, so the bridge must find
  // it among others and accept it alone, for files and commands alike.
  const httplib::Headers avec_cookie = {{"Cookie", "autre=1; jeton=" + pont_->jeton}};
  const auto pos = page->body.find("/assets/index-");
  ASSERT_NE(pos, std::string::npos);
  // The script's file name is read from the page, up to the closing quote, because its hashed part
  // changes with the content.
  const std::string script = page->body.substr(pos, page->body.find('"', pos) - pos);
  const auto js = c.Get(script.c_str(), avec_cookie);
  ASSERT_TRUE(js);
  EXPECT_EQ(js->status, 200);
  EXPECT_EQ(js->get_header_value("Content-Type"), "text/javascript");
  const auto commande = c.Post("/ipc/definir_langue", avec_cookie, R"({"langue":"en"})", "application/json");
  ASSERT_TRUE(commande);
  EXPECT_EQ(commande->status, 200);
}

TEST_F(PontTest, PageFilesGoOutCompressedAndTheHashedOnesAreKeptByTheBrowser) {
  const std::string cookie = "jeton=" + pont_->jeton;
  auto brut = pont_->client();
  // Without this the client would unpack the body, and the size compared below would not be the
  // size sent.
  brut.set_decompress(false);
  const auto index = brut.Get("/", {{"Cookie", cookie}, {"Accept-Encoding", "identity"}});
  ASSERT_TRUE(index);
  ASSERT_EQ(index->status, 200);
  EXPECT_FALSE(index->has_header("Content-Encoding"));
  // The index names the hashed scripts, so the browser must ask for it again each time; the
  // scripts can be kept for 31536000 seconds, 365 days, since new content gets a new name.
  EXPECT_EQ(index->get_header_value("Cache-Control"), "no-cache");
  const auto pos = index->body.find("/assets/index-");
  ASSERT_NE(pos, std::string::npos);
  const std::string script = index->body.substr(pos, index->body.find('"', pos) - pos);

  const auto clair = brut.Get(script.c_str(), {{"Cookie", cookie}, {"Accept-Encoding", "identity"}});
  const auto compresse = brut.Get(script.c_str(), {{"Cookie", cookie}, {"Accept-Encoding", "gzip, deflate, br, zstd"}});
  ASSERT_TRUE(clair && compresse);
  ASSERT_EQ(compresse->status, 200);
  EXPECT_FALSE(clair->has_header("Content-Encoding"));
  // Of the four encodings offered, Brotli must be the one chosen, and Vary keeps a cache from
  // giving that answer to a client that did not offer it.
  EXPECT_EQ(compresse->get_header_value("Content-Encoding"), "br");
  EXPECT_EQ(compresse->get_header_value("Vary"), "Accept-Encoding");
  EXPECT_EQ(compresse->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
  EXPECT_LT(compresse->body.size() * 2, clair->body.size());
  // An independent decoder (the HTTP client's own) gives back the plain file.
  auto client = pont_->client();
  const auto decode = client.Get(script.c_str(), {{"Cookie", cookie}, {"Accept-Encoding", "br"}});
  ASSERT_TRUE(decode);
  EXPECT_EQ(decode->get_header_value("Content-Encoding"), "br");
  EXPECT_EQ(decode->body, clair->body);
}

TEST(PontArret, SigtermAndSigintRunTheOrderlyStopAndExitZero) {
  // Each signal ends its bridge, so each round starts its own instead of using the shared one of
  // PontTest.
  for (int signal : {SIGTERM, SIGINT}) {
    Pont pont;
    ASSERT_GT(pont.port, 0);
    // A connection left open does not hold the stop back.
    Flux flux(pont);
    // Confirmed before the signal is sent; otherwise the stop might happen with no connection open
    // and prove nothing about it.
    ASSERT_TRUE(flux.ouvert());
    pont.processus->signaler(signal);
    // Left to their default action, both signals would kill the process, so an exit code of 0
    // shows that the bridge caught them and ended by itself.
    EXPECT_EQ(pont.processus->attendre(10s), 0) << signal;
  }
}

}  // namespace
}  // namespace kavelo
