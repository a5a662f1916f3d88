#pragma once
// Runs a real program for a test: its arguments as given (no shell), bytes on
// its standard input, its standard output and exit status back.

#include <string>
#include <vector>

namespace kavelo::test {

struct SortieProgramme {
  int statut = -1;  // exit status, or -1 when it could not run or was killed
  std::string sortie;
};

SortieProgramme executer_programme(const std::vector<std::string>& arguments,
                                   const std::string& entree = {});

}  // namespace kavelo::test
