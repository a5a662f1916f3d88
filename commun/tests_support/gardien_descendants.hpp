#pragma once
// Children that die with the test program. A test killed by its time-out or
// by a crash runs no destructor, so the servers it started would keep their
// fixed ports from the next run. Once called, every process the program
// starts afterwards, at any depth (a bridge's own servers too), carries a
// mark of this run in its environment; a watcher outside the program kills
// every marked process as soon as the program has ended, however it ended.
// The program under test is not changed: only its environment is.

#include <string>

namespace kavelo::test {

// The variable that carries the mark.
inline constexpr char kVariableLignee[] = "KAVELO_LIGNEE_ESSAI";

// Starts the watcher once per process; later calls do nothing. Call it
// before any thread exists (a test environment's set-up). False when the
// watcher could not start.
bool garder_descendants();

}  // namespace kavelo::test
