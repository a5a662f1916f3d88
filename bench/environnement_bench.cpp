// The benchmarks share the tests' helpers, which find the build's scripts and
// programs through KAVELO_BUILD and the sources through KAVELO_SOURCE: ctest
// sets both for the tests, nothing does for `make bench`, run from the
// source folder. Set here before any benchmark runs, unless already given.

#include <cstdlib>

namespace {

const bool kEnvironnement = [] {
  ::setenv("KAVELO_BUILD", KAVELO_BUILD_DIR, 0);
  ::setenv("KAVELO_SOURCE", KAVELO_SOURCE_DIR, 0);
  return true;
}();

}  // namespace
