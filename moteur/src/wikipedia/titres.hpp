#pragma once
// Title search by the start of a title, whatever the case, the accents of
// the common Latin letters, the apostrophe's form or space against
// underscore: binary searches over the archive's own title order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "zim/archive_zim.hpp"

namespace kavelo::moteur {

struct TitreWikipedia {
  std::string chemin;
  std::string titre;
  std::optional<std::string> redirige_vers;
};

inline constexpr std::size_t kTitresMax = 30;

Resultat<std::vector<TitreWikipedia>> chercher_titres(const ArchiveZim& a, std::string_view requete);

void trier_titres(std::vector<TitreWikipedia>& titres);
void dedoublonner_titres(std::vector<TitreWikipedia>& titres);
void tronquer_titres(std::vector<TitreWikipedia>& titres);

}  // namespace kavelo::moteur
