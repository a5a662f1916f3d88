#include "mesure/fichier_mesure.hpp"

#include <fstream>
#include <system_error>

#include "fichier_atomique.hpp"
#include "json_strict.hpp"
#include "lecture_record.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kProfondeurMesure = 8;

Json jour_ou_nul(const std::optional<std::uint64_t>& j) { return j ? Json(*j) : Json(nullptr); }

}  // namespace

void to_json(Json& j, const Mesure& m) {
  j = Json::object();
  j["active"] = m.active;
  j["premier_jour"] = jour_ou_nul(m.premier_jour);
  j["signale_le"] = jour_ou_nul(m.signale_le);
  j["anterieur"] = m.anterieur;
  j["etapes"] = m.etapes;
  j["etapes_signalees"] = m.etapes_signalees;
}

void from_json(const Json& j, Mesure& m) {
  LecteurRecord l(j, "Mesure", 6, 0);
  m.active = l.par_defaut<bool>("active", true);
  m.premier_jour = l.optionnel<std::uint64_t>("premier_jour");
  m.signale_le = l.optionnel<std::uint64_t>("signale_le");
  m.anterieur = l.par_defaut<bool>("anterieur", false);
  m.etapes = l.par_defaut<std::vector<std::string>>("etapes", {});
  m.etapes_signalees = l.par_defaut<std::vector<std::string>>("etapes_signalees", {});
}

std::optional<Mesure> lire_texte_mesure(std::string_view texte) {
  auto json = lire_json_record_texte(texte, kProfondeurMesure);
  if (!json || !json->is_object()) return std::nullopt;
  auto mesure = lire_record<Mesure>(*json);
  if (!mesure) return std::nullopt;
  return *mesure;
}

Mesure lire_etat_mesure(const fs::path& chemin) {
  Mesure eteinte;
  eteinte.active = false;
  std::error_code ec;
  const auto statut = fs::status(chemin, ec);
  if (ec == std::errc::no_such_file_or_directory) return Mesure{};
  if (ec || !fs::is_regular_file(statut)) return eteinte;
  const auto taille = fs::file_size(chemin, ec);
  if (ec || taille > kFichierMesureMax) return eteinte;
  std::ifstream flux(chemin, std::ios::binary);
  std::string texte(static_cast<std::size_t>(taille), '\0');
  if (!flux || !flux.read(texte.data(), static_cast<std::streamsize>(texte.size()))) return eteinte;
  return lire_texte_mesure(texte).value_or(eteinte);
}

Resultat<void> ecrire_etat_mesure(const fs::path& chemin, const Mesure& mesure) {
  return ecrire_fichier_atomique(chemin, json_compact(Json(mesure)));
}

}  // namespace kavelo::app
