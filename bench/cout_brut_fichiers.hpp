#pragma once
// What this machine's disk and page cipher allow a save that carries a file
// (cout_brut_fichiers_bench.cpp): the 99th percentile, in milliseconds, of
// encrypting `octets` bytes in the database's pages, writing and syncing
// them, measured once per size in this run (200 rounds, as the saves); none when
// it cannot be measured.

#include <cstddef>
#include <optional>

namespace kavelo::bench {

std::optional<double> cout_brut_p99_ms(std::size_t octets);

// The bytes the reference saves send: a photo; a scan with its thumbnail.
inline constexpr std::size_t kOctetsPhoto = 200'000;
inline constexpr std::size_t kOctetsScan = 1'500'000 + 6'000;

}  // namespace kavelo::bench
