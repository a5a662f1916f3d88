#include "file/cout_texte.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "file/file_envoi.hpp"
#include "fragment/fragment.hpp"
#include "texte_unicode.hpp"

namespace kavelo::radio {

std::optional<ParametresLora> parametres_prereglage(std::string_view nom) {
  if (nom == "long-fast") return parametres_preset(PresetModem::LongFast);
  if (nom == "long-slow") return parametres_preset(PresetModem::LongSlow);
  if (nom == "medium-fast") return parametres_preset(PresetModem::MediumFast);
  return std::nullopt;
}

Refus refus_prereglage_inconnu(std::string_view nom) {
  return {"préréglage radio inconnu : " + std::string(nom), "unknown radio preset: " + std::string(nom)};
}

Resultat<CoutTexte> cout_texte(std::string_view prereglage, std::string_view texte, bool prive) {
  const auto lora = parametres_prereglage(prereglage);
  if (!lora) return echec(refus_prereglage_inconnu(prereglage));
  const std::string propre(rogner_blancs(texte));
  // 65535 takes the longest varint a text number can have.
  const ContenuRadio contenu = prive ? ContenuRadio(contenu::TexteDirect{65535, propre})
                                     : ContenuRadio(contenu::TexteGroupe{65535, propre});
  std::vector<Octets> trames;
  KAVELO_LIRE(trames, fragmenter_message(encoder_contenu_radio(contenu), 65535));
  CoutTexte cout;
  std::vector<std::size_t> longueurs;
  for (const auto& t : trames) {
    longueurs.push_back(t.size());
    cout.octets += t.size();
  }
  cout.trames = trames.size();
  cout.temps_ms = temps_antenne(longueurs, *lora);
  return cout;
}

Resultat<double> temps_messages_types(const ContenuRadio& contenu, const ParametresLora& lora) {
  std::vector<Octets> trames;
  KAVELO_LIRE(trames, fragmenter_message(encoder_contenu_radio(contenu), 0));
  std::vector<std::size_t> longueurs;
  for (const auto& t : trames) longueurs.push_back(t.size());
  return temps_antenne(longueurs, lora);
}

std::uint64_t compter_envois_budget(double temps_ms, bool large) {
  // A send of no airtime would fit without end; nothing real costs nothing.
  if (!(temps_ms > 0)) return 0;
  const double budget = 3'600'000.0 * part_antenne(large);
  double utilise = 0;
  std::uint64_t n = 0;
  while (temps_ms <= std::max(budget - utilise, 0.0) - 0.25 * budget) {
    utilise += temps_ms;
    ++n;
  }
  return n;
}

}  // namespace kavelo::radio
