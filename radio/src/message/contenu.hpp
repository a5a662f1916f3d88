#pragma once
// The radio payload said between terminals (twelve kinds, the first byte) and
// the shared map object that kind 5 carries. Pure: bytes in, values out.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "erreur.hpp"
#include "message/primitives.hpp"

namespace kavelo::radio {

// Coordinates in 1e-7 degree.
struct PointGeo {
  std::int32_t latitude = 0;
  std::int32_t longitude = 0;
  bool operator==(const PointGeo&) const = default;
};

struct PositionRadio {
  std::int32_t latitude = 0;
  std::int32_t longitude = 0;
  std::int32_t altitude = 0;
  std::uint32_t heure = 0;      // seconds since the epoch
  std::uint8_t batterie = 255;  // 0..100 %, 101 mains, 255 unknown
  bool operator==(const PositionRadio&) const = default;
};

struct InfosSpot {
  std::uint8_t etat = 0;
  std::uint8_t gravite = 0;
  std::uint8_t fiabilite = 0;
  std::uint8_t acces = 0;
  std::string quantite;
  std::string horaires;
  std::string contact;
  std::vector<std::string> attributs;
  bool vide() const;
  bool operator==(const InfosSpot&) const = default;
};

struct PointObjet {
  std::uint8_t categorie = 0;
  std::int32_t latitude = 0;
  std::int32_t longitude = 0;
  std::string nom;
  std::string note;
  std::uint32_t signale_le_min = 0;
  InfosSpot infos;
  bool operator==(const PointObjet&) const = default;
};

struct ZoneObjet {
  std::uint8_t categorie = 0;
  std::string nom;
  std::vector<PointGeo> sommets;
  bool operator==(const ZoneObjet&) const = default;
};

struct TrajetObjet {
  std::string nom;
  std::vector<PointGeo> points;
  std::vector<std::uint8_t> profils;  // one per leg
  bool operator==(const TrajetObjet&) const = default;
};

struct ContributionObjet {
  std::uint64_t cible = 0;
  std::uint8_t genre = 0;  // 1..4, 0 none
  std::optional<std::uint8_t> etat;
  std::optional<std::uint8_t> gravite;
  std::uint32_t le_min = 0;
  std::string texte;
  bool operator==(const ContributionObjet&) const = default;
};

struct MembreFoyer {
  std::string prenom;
  std::uint8_t categorie = 0;
  std::uint16_t annee_naissance = 0;
  bool operator==(const MembreFoyer&) const = default;
};

struct RessourceFoyer {
  std::uint8_t code = 0;
  std::uint32_t valeur = 0;
  bool operator==(const RessourceFoyer&) const = default;
};

struct FoyerObjet {
  std::string nom;
  std::uint32_t le_min = 0;
  std::optional<PointGeo> position;
  std::vector<MembreFoyer> membres;
  std::vector<RessourceFoyer> ressources;
  bool operator==(const FoyerObjet&) const = default;
};

struct RetireObjet {
  bool operator==(const RetireObjet&) const = default;
};

using CorpsObjet =
    std::variant<RetireObjet, PointObjet, ZoneObjet, TrajetObjet, ContributionObjet, FoyerObjet>;

struct ObjetRadio {
  std::uint64_t cle = 0;
  std::uint64_t version = 0;
  std::uint32_t auteur = 0;
  CorpsObjet corps;
  bool operator==(const ObjetRadio&) const = default;
};

// The twelve kinds, in the order of their kind byte.
namespace contenu {
struct Position {
  PositionRadio position;
  bool operator==(const Position&) const = default;
};
struct Statut {
  std::uint8_t code = 1;
  std::optional<PositionRadio> position;
  bool operator==(const Statut&) const = default;
};
struct Sos {
  std::uint8_t code = 1;
  PositionRadio position;
  bool operator==(const Sos&) const = default;
};
struct Texte {
  std::string texte;
  bool operator==(const Texte&) const = default;
};
struct Objet {
  ObjetRadio objet;
  bool operator==(const Objet&) const = default;
};
struct Question {
  std::uint16_t numero = 0;
  std::string texte;
  bool operator==(const Question&) const = default;
};
struct Reponse {
  std::uint16_t numero = 0;
  std::uint32_t empreinte_index = 0;
  bool refus = false;
  std::vector<std::uint32_t> passages;
  std::string texte;
  bool operator==(const Reponse&) const = default;
};
struct Indicatif {
  std::string texte;
  bool operator==(const Indicatif&) const = default;
};
struct TexteDirect {
  std::uint16_t numero = 0;
  std::string texte;
  bool operator==(const TexteDirect&) const = default;
};
struct AccusesLecture {
  std::vector<std::uint16_t> numeros;
  bool operator==(const AccusesLecture&) const = default;
};
struct TexteGroupe {
  std::uint16_t numero = 0;
  std::string texte;
  bool operator==(const TexteGroupe&) const = default;
};
struct EntreeAccuse {
  std::uint32_t noeud = 0;
  std::vector<std::uint16_t> numeros;
  bool operator==(const EntreeAccuse&) const = default;
};
struct AccusesReception {
  std::vector<EntreeAccuse> entrees;
  bool operator==(const AccusesReception&) const = default;
};
}  // namespace contenu

using ContenuRadio =
    std::variant<contenu::Position, contenu::Statut, contenu::Sos, contenu::Texte, contenu::Objet,
                 contenu::Question, contenu::Reponse, contenu::Indicatif, contenu::TexteDirect,
                 contenu::AccusesLecture, contenu::TexteGroupe, contenu::AccusesReception>;

// The kind byte (1 to 12).
inline std::uint8_t genre_contenu(const ContenuRadio& c) {
  return static_cast<std::uint8_t>(c.index() + 1);
}

// Reading limits.
inline constexpr std::size_t kMaxPassages = 64;
inline constexpr std::size_t kMaxAccusesLecture = 32;
inline constexpr std::size_t kMaxEmetteursAccuses = 8;
inline constexpr std::size_t kMaxNumerosAccuses = 32;
inline constexpr std::size_t kMaxSommetsZone = 1000;
inline constexpr std::size_t kMaxPointsTrajet = 25;
inline constexpr std::size_t kMaxAttributsSpot = 6;
inline constexpr std::size_t kMaxMembresFoyer = 16;
inline constexpr std::size_t kMaxRessourcesFoyer = 64;

Octets encoder_contenu_radio(const ContenuRadio& contenu);
Resultat<ContenuRadio> decoder_contenu_radio(VueOctets octets);

void encoder_objet_radio(Octets& sortie, const ObjetRadio& objet);
Resultat<ObjetRadio> decoder_objet_radio(Lecteur& lecteur);

// FNV-1a over the author as 4 little-endian bytes, then the payload.
std::uint64_t empreinte_message_radio(std::uint32_t noeud, const ContenuRadio& contenu);

// Degrees to 1e-7 degree: rounded half away from zero, saturated, NaN 0.
std::int32_t coordonnee_radio(double degres);

// The quick-status label of a code 1..10; empty for any other.
std::string_view libelle_statut(std::uint8_t code);
// The same in English, as the page labels them.
std::string_view libelle_statut_anglais(std::uint8_t code);
// A status or distress record's label as the journal keeps it (French), in
// English when `anglais`; any other text as it is.
std::string_view libelle_statut_affiche(std::string_view libelle, bool anglais);

}  // namespace kavelo::radio
