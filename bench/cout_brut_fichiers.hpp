#pragma once
// What this machine's disk and page cipher allow a save that carries a file
// (cout_brut_fichiers_bench.cpp): encrypting its bytes in the database's
// pages, writing and syncing them, with nothing else.

#include <cstddef>
#include <memory>
#include <optional>

namespace kavelo::bench {

// The same raw save of `octets` bytes, timed one at a time: a save's
// benchmark runs one between each of its calls, so that the disk's moods,
// which change its sync times many times over within minutes, weigh on the
// save and on its yardstick alike.
class CoutBrut {
 public:
  explicit CoutBrut(std::size_t octets);
  ~CoutBrut();
  CoutBrut(const CoutBrut&) = delete;
  CoutBrut& operator=(const CoutBrut&) = delete;
  // How long one raw save took, in milliseconds; none when it failed.
  std::optional<double> une_fois();

 private:
  struct Ecriture;
  std::unique_ptr<Ecriture> ecriture_;
};

// The bytes the reference saves send: a photo; a scan with its thumbnail.
inline constexpr std::size_t kOctetsPhoto = 200'000;
inline constexpr std::size_t kOctetsScan = 1'500'000 + 6'000;

}  // namespace kavelo::bench
