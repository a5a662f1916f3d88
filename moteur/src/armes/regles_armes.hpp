#pragma once
// The weapons and ammunition a household keeps in its stock, compared with
// the French storage rules: which articles to classify, lock away, unload or
// keep apart, and whether the declared safe is placed on a plan.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "preparation/revue_habitation.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

// The weapon details of one stock article (table `stock_armes`).
struct DetailsArme {
  std::int64_t article_id = 0;
  std::string classement;    // "", "A", "B", "C" or "D"
  std::string type_arme;     // "", "poing", "epaule", "autre"
  std::string conservation;  // how it is stored; "" when not stated
  std::optional<bool> dechargee;
  bool neutralisee = false;
};

struct BilanArmes {
  double armes = 0;            // weapons held, negative quantities as 0
  std::int64_t munitions = 0;  // ammunition articles above 0
  bool coffre_place = false;   // some room of some place holds `coffre-armes`
  std::vector<DetailsArme> details;
  std::vector<Recommandation> recommandations;
};

// The findings, in the rules' order; pure.
std::vector<Recommandation> verifier_regles_armes(std::span<const ArticleStock> articles,
                                                  std::span<const DetailsArme> details,
                                                  bool coffre_place);

// Reads the stock, the details and the places, and runs the rules.
Resultat<BilanArmes> lister_armes_stock(Base& base);

}  // namespace kavelo::moteur
