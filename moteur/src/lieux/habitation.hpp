#pragma once
// A place of the household (the main home, a second home, a fallback place):
// its address, its dwelling, its rooms with the equipment placed in them, the
// buildings and outdoor areas around it, and what stands on its roof. Read
// and written as the page's JSON form, as one row of `habitations`, and as
// the JSON texts of that row's `pieces` and `structures`.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur {

// One piece of equipment placed on a plan; x and y are fractions 0 to 1.
struct PositionEquipement {
  std::string equipement;
  double x = 0;
  double y = 0;

  bool operator==(const PositionEquipement&) const = default;
};

struct Piece {
  std::int64_t niveau = 0;  // 0 the ground floor, -1 below ground
  std::string usage;
  bool dependance = false;  // in an outbuilding
  std::vector<std::string> equipements;
  std::vector<PositionEquipement> positions;
  std::map<std::string, double> quantites;  // units by equipment key, in byte order
  std::optional<double> largeur;
  bool combles = false;  // an attic, under the roof
  std::string nom;
  std::string uid;        // the room's identity within its place
  bool demi = false;      // on a half level
  std::string structure;  // uid of the building that holds it; empty for the home

  bool operator==(const Piece&) const = default;
};

struct Structure {
  std::string uid;
  std::string genre;  // "maison", "dependance", "exterieur", "autre"
  std::string nature;
  std::int64_t etages = 0;  // levels above ground, the ground floor included
  bool sous_sol = false;
  std::string toit;  // "", "plat", "une-pente", "deux-pentes"
  std::string nom;

  bool operator==(const Structure&) const = default;
};

struct Habitation {
  std::optional<std::int64_t> id;
  std::string nom;
  std::string role;  // "principal", "secondaire", "repli"
  std::string adresse;
  std::string code_postal;
  std::string commune;
  std::optional<double> lat;
  std::optional<double> lon;
  std::string logement;  // "maison", "appartement"
  std::int64_t etage = 0;
  bool espace_refuge = false;
  bool chauffage_combustion = false;
  bool groupe_electrogene = false;
  bool sous_sol = false;
  bool puits = false;
  std::string foyer_chauffage;  // "", "ferme", "ouvert", "sans-conduit"
  std::optional<std::string> ramonage_le;
  std::vector<std::string> expositions;
  std::string notes;
  bool duplex = false;
  bool cellier = false;
  bool annexe = false;
  bool jardin = false;
  bool panneaux_solaires = false;
  bool batterie_solaire = false;
  std::string chaudiere;  // "", "gaz", "bois", "fioul", "granules"
  std::optional<std::string> entretien_chaudiere_le;
  bool sureleve = false;
  bool protection_inondation = false;
  std::string toiture;  // "", "plat", "tuile", "ardoise"
  std::vector<Piece> pieces;
  std::vector<Structure> structures;
  std::vector<PositionEquipement> toit;  // held as objects on the room "toit"

  bool operator==(const Habitation&) const = default;
};

// The room-equipment vocabulary, in its fixed order ("abri" marks a shelter
// room and never stands for an object).
inline constexpr std::array<std::string_view, 72> EQUIPEMENTS_PIECE = {
    "chaudiere",
    "poele",
    "detecteur-fumee",
    "detecteur-co",
    "extincteur",
    "pharmacie",
    "tableau-electrique",
    "gaz",
    "vanne-eau",
    "sacs",
    "abri",
    "compteur-electrique",
    "radiateur-electrique",
    "pompe-a-chaleur",
    "ballon-eau-chaude",
    "refrigerateur",
    "congelateur",
    "plaque-induction",
    "plaque-gaz",
    "four",
    "box-internet",
    "ordinateur-portable",
    "ordinateur-fixe",
    "onduleur",
    "station",
    "batterie-externe",
    "panneau-pliant",
    "radio",
    "eau",
    "garde-manger",
    "rechaud",
    "jerrican",
    "litiere",
    "niche",
    "couverture-anti-feu",
    "detecteur-chaleur",
    "detecteur-gaz",
    "echelle-evacuation",
    "coffre-fort",
    "eclairage-detection",
    "serrure",
    "fixation-meubles",
    "ruban-adhesif",
    "barre-appui",
    "inverseur-source",
    "differentiel",
    "parafoudre",
    "multiprise",
    "borne-recharge",
    "testeur-tension",
    "detecteur-fuite",
    "clapet-anti-retour",
    "pompe-relevage",
    "batardeau",
    "sacs-sable",
    "cuve-eau-pluie",
    "chauffage-appoint",
    "cuve-fioul",
    "bouteille-gaz",
    "bois-chauffage",
    "ventilateur",
    "climatiseur",
    "lave-linge",
    "seche-linge",
    "lave-vaisselle",
    "groupe-electrogene",
    "piles",
    "bougies",
    "talkie-walkie",
    "filtre-eau",
    "boite-a-outils",
    "coffre-armes",
};

// The position of a key in EQUIPEMENTS_PIECE, or none.
std::optional<std::size_t> rang_equipement_piece(std::string_view cle);

// A key a room may list: one of EQUIPEMENTS_PIECE or a genre of the object
// catalogue (while the catalogue is unplugged, the first list alone).
bool equipement_de_piece_connu(std::string_view cle);

// The pseudo-room of the roof, and what may stand there.
inline constexpr std::string_view kPieceToit = "toit";
inline constexpr std::string_view kEquipementsToit[] = {"eolienne", "antenne-radio",
                                                        "antenne-lora"};
bool equipement_de_toit(std::string_view cle);

}  // namespace kavelo::moteur
