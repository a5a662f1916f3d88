#include "entretien/entretien_prevu.hpp"

#include "calendrier/dates.hpp"

namespace kavelo::moteur {

std::optional<std::int64_t> jours_jusqua(const std::optional<std::string>& date,
                                         std::int64_t aujourdhui) {
  if (!date) return std::nullopt;
  const auto jours = jours_depuis_date(*date);
  if (!jours) return std::nullopt;
  return *jours - aujourdhui;
}

namespace {

std::optional<std::int64_t> en_entier(const std::optional<std::uint8_t>& valeur) {
  if (!valeur) return std::nullopt;
  return static_cast<std::int64_t>(*valeur);
}

}  // namespace

void ecrire_entretien_prevu(const std::vector<EntretienPrevu>& liste, EcrivainJson& sortie) {
  sortie.debut_liste();
  for (const auto& e : liste) {
    sortie.debut_objet();
    sortie.champ("habitation_id", e.habitation_id);
    sortie.champ("objet_id", e.objet_id);
    sortie.champ("genre", e.genre);
    sortie.champ("nom", e.nom);
    sortie.champ("piece_uid", e.piece_uid);
    sortie.champ("geste", e.geste);
    sortie.champ("mois", e.mois);
    sortie.champ("fiche", en_entier(e.fiche));
    sortie.champ("choisi", e.choisi);
    sortie.champ("dernier_le", e.dernier_le);
    sortie.champ("prochain_le", e.prochain_le);
    sortie.champ("jours", e.jours);
    sortie.champ("estimee", e.estimee);
    sortie.champ("priorite", en_entier(e.priorite));
    sortie.champ("km_restants", e.km_restants);
    sortie.fin_objet();
  }
  sortie.fin_liste();
}

}  // namespace kavelo::moteur
