#include "file/file_envoi.hpp"

#include <algorithm>
#include <cmath>

namespace kavelo::radio {

namespace {

std::uint64_t age(std::uint64_t maintenant_ms, std::uint64_t instant) {
  return maintenant_ms > instant ? maintenant_ms - instant : 0;
}

}  // namespace

std::uint32_t priorite_contenu(const ContenuRadio& contenu) {
  static constexpr std::uint32_t kPriorites[] = {10, 100, 110, 70, 70, 80, 80, 10, 70, 10, 70, 10};
  return kPriorites[contenu.index()];
}

bool est_envoi_prioritaire(const ContenuRadio& contenu) {
  const auto g = genre_contenu(contenu);
  return g == 2 || g == 3;
}

void mettre_en_file(FileEnvoi& file, std::uint32_t destinataire, ContenuRadio contenu,
                    std::uint64_t maintenant_ms) {
  if (std::holds_alternative<contenu::Position>(contenu)) {
    std::erase_if(file.envois, [&](const Envoi& e) {
      return std::holds_alternative<contenu::Position>(e.contenu) && e.destinataire == destinataire;
    });
  }
  file.envois.push_back({std::move(contenu), maintenant_ms, destinataire});
}

std::optional<std::size_t> choisir_envoi(FileEnvoi& file, std::uint64_t maintenant_ms,
                                         std::vector<Envoi>* retires) {
  std::erase_if(file.envois, [&](Envoi& e) {
    const bool trop_vieux = !std::holds_alternative<contenu::Sos>(e.contenu) &&
                            age(maintenant_ms, e.depose_le_ms) >= file.age_max_ms;
    if (trop_vieux && retires != nullptr) retires->push_back(std::move(e));
    return trop_vieux;
  });
  if (file.envois.empty()) return std::nullopt;
  std::size_t meilleur = 0;
  for (std::size_t i = 1; i < file.envois.size(); ++i) {
    const auto p = priorite_contenu(file.envois[i].contenu);
    const auto pm = priorite_contenu(file.envois[meilleur].contenu);
    if (p > pm || (p == pm && file.envois[i].depose_le_ms < file.envois[meilleur].depose_le_ms)) {
      meilleur = i;
    }
  }
  return meilleur;
}

ParametresLora parametres_preset(PresetModem preset) {
  switch (preset) {
    case PresetModem::LongSlow:
      return {12, 125'000, 4, 16};
    case PresetModem::MediumFast:
      return {9, 250'000, 1, 16};
    case PresetModem::LongFast:
      break;
  }
  return {11, 250'000, 1, 16};
}

double temps_antenne(std::span<const std::size_t> longueurs, const ParametresLora& lora) {
  const double ts = std::ldexp(1.0, static_cast<int>(lora.sf)) / lora.bande_hz * 1000.0;
  const int de = ts > 16.0 ? 2 : 0;
  double total = 0;
  for (const std::size_t longueur : longueurs) {
    const double pl = static_cast<double>(longueur) + (longueur < 128 ? 21 : 22);
    const double numerateur = 8 * pl - 4.0 * lora.sf + 28 + 16;
    const double denominateur = 4.0 * (static_cast<double>(lora.sf) - de);
    const double n = std::ceil(numerateur / denominateur) * (lora.cr + 4);
    total += (std::max(n, 0.0) + 8) * ts + (lora.preambule + 4.25) * ts;
  }
  return total;
}

double part_antenne(bool territoire_us) {
  return territoire_us ? 0.2 : 0.1;
}

bool mesurer_temps_antenne(FenetreAntenne& f, double temps_ms, bool prioritaire,
                           std::uint64_t maintenant_ms) {
  const double budget = static_cast<double>(f.fenetre_ms) * f.part;
  const double reserve = prioritaire ? 0.0 : budget * f.reserve;
  while (!f.passages.empty() && age(maintenant_ms, f.passages.front().first) >= f.fenetre_ms) {
    f.passages.pop_front();
  }
  return temps_ms <= budget_restant_ms(f) - reserve;
}

double budget_restant_ms(const FenetreAntenne& f) {
  double utilise = 0;
  for (const auto& p : f.passages) utilise += p.second;
  return std::max(static_cast<double>(f.fenetre_ms) * f.part - utilise, 0.0);
}

}  // namespace kavelo::radio
