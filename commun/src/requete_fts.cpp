#include "requete_fts.hpp"

namespace kavelo {

std::string ecrire_requete_fts(std::span<const std::string> mots, JonctionFts jonction, bool prefixe) {
  std::string requete;
  for (const std::string& mot : mots) {
    if (!requete.empty()) requete += jonction == JonctionFts::Et ? " AND " : " OR ";
    requete += '"';
    for (const char c : mot) {
      if (c == '"') requete += '"';
      requete += c;
    }
    requete += '"';
  }
  if (prefixe && !requete.empty()) requete += '*';
  return requete;
}

}  // namespace kavelo
