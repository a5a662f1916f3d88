#include "partage/reglages_partage.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "chiffrement/chiffrement.hpp"
#include "json.hpp"
#include "json_strict.hpp"

namespace kavelo::moteur::partage {

namespace fs = std::filesystem;

std::uint64_t ReglagesPartage::limite_octets() const {
  if (limite_mo >= kOctetsPartageMax / 1'000'000 + 1) return kOctetsPartageMax;
  return std::min(limite_mo * 1'000'000, kOctetsPartageMax);
}

void ecrire_reglages_partage(const ReglagesPartage& r, std::string& sortie) {
  sortie += "{\"limite_mo\":" + std::to_string(r.limite_mo) +
            ",\"reception_auto\":" + (r.reception_auto ? "true" : "false") + "}";
}

ReglagesPartage lire_reglages_partage_texte(std::string_view texte) {
  const ReglagesPartage defaut;
  const auto lu = lire_json_strict(texte);
  if (!lu) return defaut;
  const Json* limite = nullptr;
  const Json* auto_ = nullptr;
  if (lu->is_object()) {
    if (const auto it = lu->find("limite_mo"); it != lu->end()) limite = &*it;
    if (const auto it = lu->find("reception_auto"); it != lu->end()) auto_ = &*it;
  } else if (lu->is_array() && lu->size() == 2) {
    limite = &(*lu)[0];
    auto_ = &(*lu)[1];
  }
  if (!limite || !auto_ || !limite->is_number_unsigned() || !auto_->is_boolean()) return defaut;
  return {limite->get<std::uint64_t>(), auto_->get<bool>()};
}

ReglagesPartage lire_reglages_partage(const fs::path& dossier_partage) {
  std::ifstream entree(dossier_partage / "reglages.json", std::ios::binary);
  if (!entree) return {};
  std::ostringstream texte;
  texte << entree.rdbuf();
  if (!entree && !entree.eof()) return {};
  return lire_reglages_partage_texte(texte.str());
}

Resultat<void> enregistrer_reglages_partage(const fs::path& dossier_partage,
                                            const ReglagesPartage& reglages) {
  if (reglages.limite_mo < 1 || reglages.limite_mo > kLimiteMoMax) {
    const std::string n = std::to_string(kLimiteMoMax);
    return echec(Erreur(Refus{"Limite de 1 à " + n + " Mo.", "Limit from 1 to " + n + " MB."}));
  }
  std::error_code code;
  fs::create_directories(dossier_partage, code);
  if (code) return echec(Erreur::systeme(code));
  std::string texte;
  ecrire_reglages_partage(reglages, texte);
  return ecrire_fichier_atomique(dossier_partage / "reglages.json",
                                 std::span(reinterpret_cast<const std::uint8_t*>(texte.data()),
                                           texte.size()),
                                 nullptr);
}

}  // namespace kavelo::moteur::partage
