#pragma once
// The shopping list for a number of days: supplies to renew, recommended
// articles the household lacks, and treated members with no medicine in
// reserve.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "besoins/besoins_foyer.hpp"
#include "besoins/sacs_et_renouvellement.hpp"
#include "donnees_integrees.hpp"

namespace kavelo::moteur {

struct ArticleManquant {
  std::string categorie;
  std::string nom;
  ReferenceSource source;
  bool a_renouveler = false;  // something matches, but all of it expires too soon
  std::optional<std::string> pour;
};

struct TraitementSansReserve {
  std::string prenom;
  std::string traitement;
};

struct ListeDeCourses {
  BesoinsFoyer besoins;
  std::vector<ArticleARenouveler> a_renouveler;
  std::vector<ArticleManquant> manquants;
  std::vector<TraitementSansReserve> traitements_sans_reserve;
  ReferenceSource source_traitements;
};

// The advised articles' table (besoins/articles_conseilles.json).
const TableIntegreeBase& table_articles_conseilles();

// Fails as the needs do, on the duration, or on an unreadable built-in table.
Resultat<ListeDeCourses> calculer_liste_de_courses(Territoire territoire,
                                                   std::span<const Membre> membres,
                                                   std::span<const ArticleStock> reserves,
                                                   std::span<const EtatSac> sacs, double jours,
                                                   std::int64_t aujourdhui);

Json ecrire_liste_de_courses(const ListeDeCourses& liste);

// The household's list for `jours` days as compact JSON text, read from its
// territory, members, resources and bags; given back as last written for the
// same days and day while nothing it was read from has changed.
Resultat<std::shared_ptr<const std::string>> ecrire_liste_de_courses_du_foyer(Base& base, double jours,
                                                                              std::int64_t aujourdhui);

}  // namespace kavelo::moteur
