#include "membres/tranches.hpp"

namespace kavelo::moteur {

std::string_view cle_tranche(Tranche tranche) {
  switch (tranche) {
    case Tranche::Animal:
      return "animal";
    case Tranche::Bebe:
      return "bebe";
    case Tranche::PetitEnfant:
      return "petit-enfant";
    case Tranche::Enfant:
      return "enfant";
    case Tranche::Adolescent:
      return "adolescent";
    case Tranche::Adulte:
      return "adulte";
  }
  return "adulte";
}

Resultat<std::int64_t> annee_courante(Base& base) {
  auto annee = base.entier("SELECT CAST(strftime('%Y', 'now') AS INTEGER)");
  if (!annee) return echec(std::move(annee.error()));
  if (!*annee) return echec(Erreur("lecture de l'année courante : aucune valeur"));
  return **annee;
}

Tranche tranche_d_age(std::string_view categorie, std::optional<std::int64_t> annee_naissance,
                      std::int64_t annee_courante) {
  if (categorie == "animal") return Tranche::Animal;
  if (annee_naissance && *annee_naissance >= 1901 && *annee_naissance <= annee_courante) {
    const std::int64_t age = annee_courante - *annee_naissance;
    if (age < 3) return Tranche::Bebe;
    if (age <= 5) return Tranche::PetitEnfant;
    if (age <= 11) return Tranche::Enfant;
    if (age <= 17) return Tranche::Adolescent;
    return Tranche::Adulte;
  }
  if (categorie == "enfant") return Tranche::Enfant;
  if (categorie == "bebe") return Tranche::Bebe;
  return Tranche::Adulte;
}

bool a_besoin_de_porteur(Tranche tranche) {
  return tranche == Tranche::Bebe || tranche == Tranche::PetitEnfant;
}

bool peut_porter(Tranche tranche) {
  return tranche == Tranche::Adolescent || tranche == Tranche::Adulte;
}

bool a_sac_leger(Tranche tranche) {
  return tranche == Tranche::Adulte;
}

}  // namespace kavelo::moteur
