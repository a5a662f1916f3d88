#pragma once
// How two terminals of the radio group bring their shared objects and group
// messages level over the Wi-Fi: the summary fingerprints of a station's
// stores, the inventories sent at a registration (in ranges that cover
// every id), the answers that carry what the other side lacks in batches
// that fit a datagram part, and the positions of the nodes known to run
// this system.

#include <cstdint>
#include <utility>
#include <vector>

#include "message/trame_wifi.hpp"
#include "poste_radio/poste.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::size_t kObjetsParInventaire = 48;
inline constexpr std::size_t kMessagesParInventaire = 100;
inline constexpr std::size_t kOctetsParLot = 1168;
inline constexpr std::size_t kMessagesPartageablesMax = 2000;

// The journal's group messages another terminal may take, oldest first.
std::vector<radio::trame_wifi::MessageGroupe> messages_partageables(const std::vector<MessageRadio>& journal,
                                                                    std::uint32_t noeud);
// Their fingerprints, ascending, each once.
std::vector<std::uint64_t> empreintes_triees(const std::vector<radio::trame_wifi::MessageGroupe>& messages);
std::uint64_t empreinte_objets_wifi(const radio::TableObjetsRadio& table);
std::uint64_t empreinte_messages_wifi(const std::vector<std::uint64_t>& empreintes);
// (objects, messages) of the station.
std::pair<std::uint64_t, std::uint64_t> sommaire_poste_wifi(const Poste& poste, std::uint32_t noeud);

std::vector<radio::trame_wifi::SommaireObjets> inventaires_objets(const radio::TableObjetsRadio& table);
std::vector<radio::trame_wifi::SommaireMessages> inventaires_messages(const std::vector<std::uint64_t>& empreintes);
// The positions of the nodes running this system, but ours and `pour`'s.
std::vector<radio::trame_wifi::PositionsNoeuds> positions_a_envoyer(const Poste& poste, std::uint32_t noeud,
                                                                    std::uint32_t pour);

// What the sender of an inventory lacks, in the frames that carry it.
std::vector<radio::trame_wifi::Objets> objets_pour_inventaire(const radio::TableObjetsRadio& table,
                                                              const radio::trame_wifi::SommaireObjets& inventaire);
std::vector<radio::trame_wifi::MessagesGroupe> messages_pour_inventaire(
    const std::vector<radio::trame_wifi::MessageGroupe>& messages,
    const radio::trame_wifi::SommaireMessages& inventaire);

}  // namespace kavelo::moteur::poste_radio
