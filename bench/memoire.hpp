#pragma once
// The resident memory of a process, from /proc: the benchmark's own, or a
// child's such as the bridge's (`processus` "self" or a pid).

#include <fstream>
#include <string>
#include <string_view>

namespace kavelo::bench {

// Resets the peak resident size, so that a later VmHWM is the peak from here.
inline void remettre_pic(const std::string& processus = "self") {
  // Appended, not added: GCC 12 warns falsely on a temporary string's operator+.
  std::string chemin = "/proc/";
  chemin.append(processus).append("/clear_refs");
  std::ofstream(chemin) << "5";
}

// A line of /proc/<processus>/status in MiB: "VmRSS:" now, "VmHWM:" the peak.
inline double memoire_mio(std::string_view cle, const std::string& processus = "self") {
  std::ifstream statut("/proc/" + processus + "/status");
  for (std::string ligne; std::getline(statut, ligne);)
    if (ligne.starts_with(cle)) return std::stod(ligne.substr(cle.size())) / 1024.0;
  return 0;
}

}  // namespace kavelo::bench
