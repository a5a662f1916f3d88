#pragma once
// Work on one member's bag as a whole: filling it from its recommended list,
// showing that list against what the bag holds, choosing who carries a small
// member's things, the bag's volume and the day of its last check.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "sacs/catalogue_sac.hpp"

namespace kavelo::moteur {

// The bag volumes offered, in litres.
inline constexpr double kVolumesSac[] = {5, 10, 20, 30, 40, 50, 65};

// A recommended item, marked when an article of that exact name is in the bag.
struct ArticleConseilleMarque {
  ArticleConseille article;
  bool dans_le_sac = false;
};
// nom, quantite, litres, poids_g, confie, nature, dans_le_sac.
void to_json(Json& json, const ArticleConseilleMarque& item);

// Adds to the member's full or light bag the items of the list of `formule`
// ("complet" when none) that the bag has no article of the same name for,
// and gives how many were added. An unknown member adds nothing. Runs in the
// caller's transaction, so a failure adds nothing at all.
Resultat<std::int64_t> remplir_liste_de_depart(Base& base, std::int64_t membre_id,
                                               const std::optional<std::string>& formule,
                                               bool leger);

// The recommended list of the member's full or light bag, each item marked.
// Empty for a light bag of a member who is not an adult.
Resultat<std::vector<ArticleConseilleMarque>> liste_conseillee_sac(Base& base,
                                                                   std::int64_t membre_id,
                                                                   bool leger);

// Names who carries the member's entrusted things (an adult or a teenager of
// the household other than the member), or nobody.
Resultat<void> definir_porteur(Base& base, std::int64_t membre_id,
                               std::optional<std::int64_t> porteur_id);

// Sets the volume of the full or light bag to one of the offered volumes.
Resultat<void> definir_volume_sac(Base& base, std::int64_t membre_id, double litres, bool leger);

// Records that the member's bag was checked today (UTC).
Resultat<void> marquer_sac_verifie(Base& base, std::int64_t membre_id);

// Marks each item whose name is byte for byte one of `noms`.
std::vector<ArticleConseilleMarque> marquer_dans_le_sac(std::vector<ArticleConseille> articles,
                                                        const std::vector<std::string>& noms);

}  // namespace kavelo::moteur
