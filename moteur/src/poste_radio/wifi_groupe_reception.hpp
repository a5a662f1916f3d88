#pragma once
// One receive step of the radio group's Wi-Fi, the second half of a station
// turn: the datagrams waiting are checked, opened under their salt's key,
// held to the replay rule and handled; overdue sends go again or are given
// up; the presence goes out; silent terminals, salts and reassemblies are
// forgotten; and what the frames brought is applied to the station record.

#include <cstdint>
#include <vector>

#include "poste_radio/poste.hpp"
#include "poste_radio/wifi_groupe_session.hpp"
#include "poste_radio/notes_journal.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::size_t kSessionsPairsMax = 64;
inline constexpr std::uint64_t kOubliInscritMs = 64000;
inline constexpr std::uint64_t kOubliSelMs = 120000;
inline constexpr std::uint64_t kOubliMorceauxMs = 30000;
inline constexpr std::uint64_t kAnnonceMs = 5000;
inline constexpr std::uint64_t kAnnonceAnticipeeMs = 1000;
inline constexpr std::uint32_t kEnvoisMax = 4;
inline constexpr std::uint64_t kAvanceTolereeMs = 60000;
inline constexpr std::string_view kTexteSansReponseWifi = note::kSansReponseWifi.francais;

struct RecuWifi {
  radio::ContenuRadio contenu;
  std::uint32_t de = 0;
  std::uint32_t vers = 0;
};

struct RetourWifi {
  std::vector<RecuWifi> recus;
  std::vector<LivraisonEnAttente> par_radio;
  bool modifie = false;
};

// The time of the last wipe of the radio messages in `dossier`, or 0.
std::uint64_t lire_effacement_radio(const std::filesystem::path& dossier);

RetourWifi traiter_wifi_groupe(EtatWifiGroupe& etat, Poste& poste, bool active, std::uint32_t noeud,
                               std::uint64_t maintenant_ms);

}  // namespace kavelo::moteur::poste_radio
