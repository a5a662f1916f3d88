#include "objets/libelles.hpp"

#include <algorithm>
#include <optional>

#include "objets/sources_locales.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::objets {

namespace {

bool cle_valide(std::string_view cle) {
  return !cle.empty() && std::all_of(cle.begin(), cle.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':';
  });
}

// A label in double quotes at the start of `texte`, escapes resolved; none
// when it does not start with a double quote or its closing quote is missing.
std::optional<std::string> lire_libelle(std::string_view texte) {
  if (texte.empty() || texte.front() != '"') return std::nullopt;
  std::string libelle;
  for (std::size_t i = 1; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '"') return libelle;
    if (c == '\\') {
      if (++i == texte.size()) return std::nullopt;
      libelle += texte[i];
    } else {
      libelle += c;
    }
  }
  return std::nullopt;
}

struct Entree {
  std::string_view cle;
  std::string_view reste;  // what follows the key's colon, trimmed
};

// The key of an entry line and what follows its colon; none for a line that
// holds no entry (a comment, a spread, a key outside the accepted letters).
std::optional<Entree> lire_entree(std::string_view ligne) {
  std::string_view cle;
  std::string_view reste;
  if (ligne.front() == '"') {
    const std::size_t fin = ligne.find('"', 1);
    if (fin == std::string_view::npos) return std::nullopt;
    cle = ligne.substr(1, fin - 1);
    reste = rogner_blancs(ligne.substr(fin + 1));
    if (reste.empty() || reste.front() != ':') return std::nullopt;
    reste.remove_prefix(1);
  } else {
    const std::size_t deux_points = ligne.find(':');
    if (deux_points == std::string_view::npos) return std::nullopt;
    cle = rogner_blancs(ligne.substr(0, deux_points));
    reste = ligne.substr(deux_points + 1);
  }
  if (!cle_valide(cle)) return std::nullopt;
  return Entree{cle, rogner_blancs(reste)};
}

void remplacer_par(CarteLibelles& carte, const CarteLibelles& dessus) {
  for (const auto& [cle, libelle] : dessus) carte.insert_or_assign(cle, libelle);
}

std::string sans_traits(std::string_view cle) {
  std::string texte(cle);
  std::replace(texte.begin(), texte.end(), '-', ' ');
  return texte;
}

std::string libelle_ou_cle(const CarteLibelles& carte, std::string_view cle) {
  const auto it = carte.find(cle);
  return it != carte.end() ? it->second : sans_traits(cle);
}

LibellesCatalogue construire_pour(Territoire territoire) {
  const bool francais = territoire == Territoire::France;
  const std::string_view configurateur =
      source_locale(francais ? "fr/configurateur.ts" : "en/configurateur.ts");
  const std::string_view etendu =
      source_locale(francais ? "fr/catalogueEtendu.ts" : "en/catalogueEtendu.ts");
  switch (territoire) {
    case Territoire::France: {
      const std::string_view surcouches[] = {source_locale("fr/objets.ts")};
      return construire_libelles(configurateur, etendu, surcouches);
    }
    case Territoire::EtatsUnis: {
      const std::string_view surcouches[] = {source_locale("en/objets.ts")};
      return construire_libelles(configurateur, etendu, surcouches);
    }
    case Territoire::RoyaumeUni:
      break;
  }
  const std::string_view surcouches[] = {source_locale("en/objets.ts"),
                                         source_locale("en-GB/objets.ts")};
  return construire_libelles(configurateur, etendu, surcouches);
}

}  // namespace

CarteLibelles extraire_libelles(std::string_view source, std::string_view objet) {
  CarteLibelles carte;
  bool dans_l_objet = false;
  std::optional<std::string_view> cle_en_attente;
  std::size_t debut = 0;
  while (debut <= source.size()) {
    std::size_t fin = source.find('\n', debut);
    if (fin == std::string_view::npos) fin = source.size();
    std::string_view ligne = source.substr(debut, fin - debut);
    debut = fin + 1;
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    ligne = rogner_blancs(ligne);

    if (!dans_l_objet) {
      dans_l_objet = ligne.size() == objet.size() + 3 && ligne.starts_with(objet) &&
                     ligne.substr(objet.size()) == ": {";
      continue;
    }
    if (!ligne.empty() && ligne.front() == '}') break;
    if (cle_en_attente) {
      if (auto libelle = lire_libelle(ligne)) carte.insert_or_assign(*cle_en_attente, *libelle);
      cle_en_attente.reset();
      continue;
    }
    if (ligne.empty()) continue;
    const std::optional<Entree> entree = lire_entree(ligne);
    if (!entree) continue;
    if (entree->reste.empty()) {
      cle_en_attente = entree->cle;
    } else if (auto libelle = lire_libelle(entree->reste)) {
      carte.insert_or_assign(entree->cle, std::move(*libelle));
    }
  }
  return carte;
}

LibellesCatalogue construire_libelles(std::string_view configurateur,
                                      std::string_view catalogue_etendu,
                                      std::span<const std::string_view> surcouches) {
  LibellesCatalogue l;
  l.equipements = extraire_libelles(configurateur, "equipements");
  // The configurator's own list ends with a spread of the extended
  // catalogue's, which the reader skips: this merge stands for it.
  remplacer_par(l.equipements, extraire_libelles(catalogue_etendu, "equipements"));
  for (const std::string_view surcouche : surcouches) {
    remplacer_par(l.equipements, extraire_libelles(surcouche, "genres"));
  }
  l.usages = extraire_libelles(configurateur, "usages");
  l.natures = extraire_libelles(configurateur, "natures");
  return l;
}

const LibellesCatalogue& libelles_du_territoire(Territoire territoire) {
  switch (territoire) {
    case Territoire::France: {
      static const LibellesCatalogue france = construire_pour(Territoire::France);
      return france;
    }
    case Territoire::EtatsUnis: {
      static const LibellesCatalogue etats_unis = construire_pour(Territoire::EtatsUnis);
      return etats_unis;
    }
    case Territoire::RoyaumeUni:
      break;
  }
  static const LibellesCatalogue royaume_uni = construire_pour(Territoire::RoyaumeUni);
  return royaume_uni;
}

std::string libelle_catalogue(Territoire territoire, std::string_view cle) {
  return libelle_ou_cle(libelles_du_territoire(territoire).equipements, cle);
}

std::string libelle_usage(Territoire territoire, std::string_view cle) {
  return libelle_ou_cle(libelles_du_territoire(territoire).usages, cle);
}

std::string libelle_nature(Territoire territoire, std::string_view cle) {
  return libelle_ou_cle(libelles_du_territoire(territoire).natures, cle);
}

}  // namespace kavelo::moteur::objets
