#pragma once
// What the page shows of one member's bag, full or light: its articles with
// what is worked out for each (expected weight, nature, estimated expiry,
// energy due, how long the cells last, how the household stands on that
// item), the bag's weight and water, its carrier, what it carries for others,
// its volume and whether a check is due. Nothing here writes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "membres/membres.hpp"
#include "membres/tranches.hpp"
#include "sacs/articles_sac.hpp"
#include "sacs/catalogue_sac.hpp"

namespace kavelo::moteur {

// Energy is renewed, and a bag checked, every 182 days.
inline constexpr std::int64_t kJoursRenouvellement = 182;

// How long a device runs on its cells.
struct Autonomie {
  double heures_par_jeu = 0;
  std::int64_t jeux = 0;  // the set in the device included
  double heures = 0;
  std::optional<double> capacite_mah;  // present when the hours come from it
};

// How the household stands on one item, over all its bags.
struct ChiffresFoyer {
  std::optional<double> recommande;
  double attribue = 0;
  std::string unite;  // "L" for water
  std::optional<std::string> regle;
  std::vector<std::string> porteurs;  // age-band keys
};

// A bag article as read back, with what is worked out for it.
struct ArticleSacLu {
  std::optional<std::int64_t> id;
  std::int64_t membre_id = 0;
  std::string nom;
  double quantite = 0;
  std::optional<double> poids_g;
  std::optional<double> poids_previsionnel_g;
  std::optional<std::string> peremption;
  bool present = false;
  std::optional<double> litres;
  std::optional<std::string> energie_le;
  std::optional<PilesAppareil> piles;
  std::optional<std::string> batterie_modele;
  bool confie = false;
  bool leger = false;
  NatureArticle nature;
  std::optional<std::string> peremption_estimee;
  std::optional<std::string> energie_echeance;
  bool energie_due = false;
  std::optional<Autonomie> autonomie;
  std::optional<ChiffresFoyer> foyer;
  // Not written to the page.
  std::optional<std::int64_t> jours_avant_peremption;
  std::optional<std::int64_t> jours_avant_energie;
};

// The cells of one size and chemistry over all the household's bags.
struct PilesFoyer {
  std::string format;
  std::string chimie;
  std::uint64_t appareils = 0;
  std::uint64_t dans_appareils = 0;
  std::uint64_t rechange = 0;
};

// What the shown member carries for another member.
struct AffairesPortees {
  std::int64_t membre_id = 0;
  std::string prenom;
  Tranche tranche = Tranche::Adulte;
  std::vector<ArticleSacLu> articles;
  double poids_g = 0;
  double litres_eau = 0;
};

struct EtatSac {
  Membre membre;
  Tranche tranche = Tranche::Adulte;
  std::vector<ArticleSacLu> articles;
  // The one weight every bag screen and the printed sheet show: see
  // poids_dans_le_sac (an article with neither weight nor estimate counts 0).
  double poids_total_g = 0;
  std::optional<double> part_du_poids;
  bool verification_due = false;
  double litres_eau = 0;
  std::uint64_t energies_dues = 0;
  std::vector<PilesFoyer> piles_du_foyer;
  std::optional<ReferenceMembre> porteur;
  bool porteur_choisi = false;
  std::vector<ReferenceMembre> porteurs_possibles;
  double poids_confie_g = 0;
  std::vector<AffairesPortees> affaires_portees;
  std::optional<double> volume_l;
  bool leger = false;
};

void to_json(Json& json, const Autonomie& autonomie);
void to_json(Json& json, const ChiffresFoyer& chiffres);
void to_json(Json& json, const ArticleSacLu& article);
void to_json(Json& json, const PilesFoyer& piles);
void to_json(Json& json, const AffairesPortees& affaires);
void to_json(Json& json, const EtatSac& etat);
// The list of those records as their to_json give it, compact, written
// straight into one text: the household's bags built as a tree first took
// half of their answer's time.
std::string ecrire_sacs_json(std::span<const EtatSac> sacs);

// The bag state of a member; nothing for an unknown member or for a light
// bag asked for a member who is not an adult.
Resultat<std::optional<EtatSac>> etat_sacs_foyer(Base& base, std::int64_t membre_id, bool leger);

// One bag asked of `etats_sacs_foyer`.
struct DemandeSac {
  std::int64_t membre_id = 0;
  bool leger = false;
};

// The same for each bag asked, in that order, the household read once.
// Without `fiches_entieres`, each bag's member record leaves its treatments,
// allergies and notes empty, for the counts that never show them: what is
// kept of those stands when they change.
Resultat<std::vector<std::optional<EtatSac>>> etats_sacs_foyer(Base& base,
                                                               std::span<const DemandeSac> sacs,
                                                               bool fiches_entieres = true);

// Every bag article of the household by id, `confie` as stored, without
// household figures.
Resultat<std::vector<ArticleSacLu>> articles_sacs_foyer(Base& base, std::int64_t aujourdhui);

// One member's band and the articles of its full or light bag by id, `confie`
// as the bag state gives it, without household figures: what storing an
// object into that bag needs, without reading every bag. Nothing for an
// unknown member.
struct SacDuMembre {
  Tranche tranche = Tranche::Adulte;
  std::vector<ArticleSacLu> articles;
};
Resultat<std::optional<SacDuMembre>> sac_du_membre(Base& base, std::int64_t membre_id, bool leger);

// The capacity of one cell of a size and chemistry, in mAh.
std::optional<double> capacite_pile(std::string_view format, std::string_view chimie);

std::optional<Autonomie> autonomie_piles(const PilesAppareil& piles);

// For the storing of an object into a member's bag: whether an article is the
// one the object completes, and which article of a member that is.
bool article_correspond(const ArticleSacLu& article, std::string_view genre,
                        std::string_view nom_objet);
std::optional<std::size_t> article_a_completer(std::span<const ArticleSacLu> articles,
                                               std::string_view genre, std::string_view nom_objet);
std::optional<std::string> peremption_si_perissable(const std::optional<std::string>& date,
                                                    std::string_view nom);
std::optional<double> poids_ou_defaut(std::optional<double> poids, std::string_view nom);
std::optional<std::string> peremption_ou_objet(const std::optional<std::string>& donnee,
                                               const std::optional<std::string>& de_l_objet,
                                               std::string_view nom);

}  // namespace kavelo::moteur
