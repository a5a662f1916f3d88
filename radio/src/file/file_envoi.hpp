#pragma once
// The per-link send queue (highest priority first, old sends dropped, distress
// never) and the hourly airtime window with its reserve for status and
// distress, with the LoRa time-on-air estimate both use.

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "message/contenu.hpp"

namespace kavelo::radio {

inline constexpr std::uint32_t kTousLesNoeuds = 0xFFFFFFFF;
inline constexpr std::uint64_t kAgeMaxEnvoiMs = 21'600'000;

struct Envoi {
  ContenuRadio contenu;
  std::uint64_t depose_le_ms = 0;
  std::uint32_t destinataire = kTousLesNoeuds;
};

struct FileEnvoi {
  std::vector<Envoi> envois;
  std::uint64_t age_max_ms = kAgeMaxEnvoiMs;
};

// Meshtastic's packet priority scale, by payload kind.
std::uint32_t priorite_contenu(const ContenuRadio& contenu);
// Status and distress draw on the reserve.
bool est_envoi_prioritaire(const ContenuRadio& contenu);

void mettre_en_file(FileEnvoi& file, std::uint32_t destinataire, ContenuRadio contenu,
                    std::uint64_t maintenant_ms);
// Drops the sends too old to leave (distress never), handing them to
// `retires` when given, then picks the highest priority; among equals the
// first queued.
std::optional<std::size_t> choisir_envoi(FileEnvoi& file, std::uint64_t maintenant_ms,
                                         std::vector<Envoi>* retires = nullptr);

struct ParametresLora {
  std::uint32_t sf = 11;
  std::uint32_t bande_hz = 250'000;
  std::uint32_t cr = 1;
  std::uint32_t preambule = 16;
};

enum class PresetModem { LongFast, LongSlow, MediumFast };
ParametresLora parametres_preset(PresetModem preset);

double temps_antenne(std::span<const std::size_t> longueurs, const ParametresLora& lora);

struct FenetreAntenne {
  std::deque<std::pair<std::uint64_t, double>> passages;
  double part = 0.1;
  std::uint64_t fenetre_ms = 3'600'000;
  double reserve = 0.25;
};

// The share of the hour a territory may use: 0.2 in the United States.
double part_antenne(bool territoire_us);

bool mesurer_temps_antenne(FenetreAntenne& fenetre, double temps_ms, bool prioritaire,
                           std::uint64_t maintenant_ms);
// What is left of the hour's budget, floored at 0 (entries not yet purged count).
double budget_restant_ms(const FenetreAntenne& fenetre);

}  // namespace kavelo::radio
