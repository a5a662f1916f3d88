// What this machine's disk and cipher allow a save that carries a file: the
// same bytes cut into the household database's pages (4,096 bytes, each with
// its 16-byte IV and 64-byte HMAC-SHA512 in the reserved tail), each page
// encrypted with AES-256-CBC and signed as the database's cipher does, then
// written to a file and synced, with nothing else. The goal of the saves
// that carry a photo or a scan is twice this figure, measured between their
// own calls.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cout_brut_fichiers.hpp"
#include "dossier_temporaire.hpp"
#include "mesure.hpp"

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kIv = 16;
constexpr std::size_t kSignature = 64;
constexpr std::size_t kUtile = kPage - kIv - kSignature;

// The bytes the file-carrying saves of the reference benchmarks send: a
// photo, and a scan with its thumbnail.
struct Taille {
  const char* nom;
  std::size_t octets;
};
constexpr Taille kTailles[] = {{"photo", kavelo::bench::kOctetsPhoto}, {"scan", kavelo::bench::kOctetsScan}};

// Encrypts `clair` page by page into `pages`; false on a cipher failure.
bool chiffrer_pages(const std::vector<std::uint8_t>& clair, const std::array<std::uint8_t, 32>& cle,
                    const std::array<std::uint8_t, 32>& cle_hmac, std::vector<std::uint8_t>& pages) {
  const std::size_t n = (clair.size() + kUtile - 1) / kUtile;
  pages.assign(n * kPage, 0);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (ctx == nullptr) return false;
  bool ok = true;
  for (std::size_t p = 0; ok && p < n; ++p) {
    std::uint8_t* page = pages.data() + p * kPage;
    std::array<std::uint8_t, kUtile> bloc{};
    const std::size_t debut = p * kUtile;
    const std::size_t longueur = std::min(kUtile, clair.size() - debut);
    std::copy_n(clair.data() + debut, longueur, bloc.data());
    std::uint8_t* iv = page + kUtile;
    int ecrits = 0;
    ok = RAND_bytes(iv, kIv) == 1 &&
         EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, cle.data(), iv) == 1 &&
         EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
         EVP_EncryptUpdate(ctx, page, &ecrits, bloc.data(), static_cast<int>(kUtile)) == 1;
    unsigned int signe = 0;
    ok = ok && HMAC(EVP_sha512(), cle_hmac.data(), static_cast<int>(cle_hmac.size()), page,
                    kUtile + kIv, page + kUtile + kIv, &signe) != nullptr;
  }
  EVP_CIPHER_CTX_free(ctx);
  return ok;
}

bool ecrire_et_synchroniser(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t faits = 0;
  while (faits < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + faits, octets.size() - faits);
    if (n <= 0) break;
    faits += static_cast<std::size_t>(n);
  }
  const bool ok = faits == octets.size() && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// One raw save of `octets` random bytes into a folder of its own.
struct Ecrivain {
  kavelo::test::DossierTemporaire dossier;
  std::vector<std::uint8_t> clair;
  std::array<std::uint8_t, 32> cle{}, cle_hmac{};
  std::vector<std::uint8_t> pages;
  bool pret = false;

  explicit Ecrivain(std::size_t octets) : clair(octets) {
    pret = RAND_bytes(clair.data(), static_cast<int>(clair.size())) == 1 &&
           RAND_bytes(cle.data(), 32) == 1 && RAND_bytes(cle_hmac.data(), 32) == 1;
  }
  bool ecrire() {
    return chiffrer_pages(clair, cle, cle_hmac, pages) &&
           ecrire_et_synchroniser(dossier.chemin() / "pages", pages);
  }
};

void mesurer_cout_brut(benchmark::State& etat, std::size_t octets) {
  Ecrivain e(octets);
  if (!e.pret) return etat.SkipWithError("aléa indisponible");
  kavelo::bench::mesurer(etat, [&] { return e.ecrire(); });
  etat.counters["pages"] = static_cast<double>(e.pages.size() / kPage);
}

const bool enregistres = [] {
  for (const Taille& t : kTailles) {
    benchmark::RegisterBenchmark((std::string("Reference/cout_brut_fichier/") + t.nom).c_str(),
                                 [octets = t.octets](benchmark::State& e) { mesurer_cout_brut(e, octets); })
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace

namespace kavelo::bench {

struct CoutBrut::Ecriture {
  explicit Ecriture(std::size_t octets) : ecrivain(octets) {}
  Ecrivain ecrivain;
};

CoutBrut::CoutBrut(std::size_t octets) : ecriture_(std::make_unique<Ecriture>(octets)) {}
CoutBrut::~CoutBrut() = default;

std::optional<double> CoutBrut::une_fois() {
  if (!ecriture_->ecrivain.pret) return std::nullopt;
  const auto debut = std::chrono::steady_clock::now();
  if (!ecriture_->ecrivain.ecrire()) return std::nullopt;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

}  // namespace kavelo::bench
