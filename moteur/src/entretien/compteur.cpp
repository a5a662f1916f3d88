#include "entretien/compteur.hpp"

#include <cmath>
#include <limits>

#include "calendrier/dates.hpp"
#include "inventaire_objets/chargement.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::int64_t kFenetreMaxJours = 730;
constexpr std::int64_t kFenetreMinJours = 30;
// Far beyond any real date, yet safe for the day-number arithmetic.
constexpr std::int64_t kJourBorne = std::int64_t{1} << 40;

std::int64_t saturer(double valeur) {
  if (std::isnan(valeur)) return 0;
  if (valeur >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (valeur <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(valeur);
}

std::int64_t borner_jour(std::int64_t jour, std::int64_t ajout) {
  std::int64_t somme = 0;
  if (__builtin_add_overflow(jour, ajout, &somme)) {
    somme = ajout > 0 ? kJourBorne : -kJourBorne;
  }
  if (somme > kJourBorne) return kJourBorne;
  if (somme < -kJourBorne) return -kJourBorne;
  return somme;
}

}  // namespace

Resultat<objets::Objet> verifier_voiture_foyer(Base& base, std::int64_t objet_id) {
  auto objet = objets::lire_objet(base, objet_id);
  if (!objet) {
    const auto* refus = std::get_if<Refus>(&objet.error().source());
    if (refus && refus->francais == objets::refus_objet_introuvable(objet_id).francais) {
      return echec(Refus{"Voiture introuvable.", "Car not found."});
    }
    return echec(std::move(objet.error()));
  }
  if (objet->genre != "voiture" || objet->retire_le) {
    return echec(Refus{"Le compteur ne se note que pour une voiture du foyer.",
                       "Odometer readings are only for a household car."});
  }
  return objet;
}

Resultat<void> verifier_releve_km(Base& base, std::int64_t objet_id, std::string_view le,
                                  std::int64_t km) {
  if (km < 0 || km > kCompteurMax) {
    return echec(Refus{"Compteur : entre 0 et " + std::to_string(kCompteurMax) + " km.",
                       "Odometer: between 0 and " + std::to_string(kCompteurMax) + " km."});
  }
  auto requete = base.preparer(
      "SELECT (SELECT max(km) FROM voitures_releves WHERE objet_id = ?1 AND le < ?2), "
      "(SELECT min(km) FROM voitures_releves WHERE objet_id = ?1 AND le > ?2)");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, objet_id).lier(2, le).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!requete->est_nulle(0) && requete->entier(0) > km) {
    const auto avant = std::to_string(requete->entier(0));
    return echec(Refus{"Compteur : la voiture affichait déjà " + avant + " km avant cette date.",
                       "Odometer: the car already showed " + avant + " km before that date."});
  }
  if (!requete->est_nulle(1) && requete->entier(1) < km) {
    const auto apres = std::to_string(requete->entier(1));
    return echec(Refus{"Compteur : la voiture n'affichait que " + apres + " km après cette date.",
                       "Odometer: the car only showed " + apres + " km after that date."});
  }
  return {};
}

Resultat<std::int64_t> inserer_releve_km(Base& base, std::int64_t objet_id,
                                         std::optional<std::int64_t> entretien_id,
                                         std::string_view le, std::int64_t km) {
  auto requete = base.preparer(
      "INSERT INTO voitures_releves (objet_id, entretien_id, le, km) VALUES (?1, ?2, ?3, ?4)");
  if (!requete) return echec(std::move(requete.error()));
  KAVELO_ESSAYER(
      requete->lier(1, objet_id).lier(2, entretien_id).lier(3, le).lier(4, km).executer());
  return base.dernier_id();
}

Resultat<std::vector<ReleveKm>> lister_releves_km(Base& base, std::int64_t objet_id) {
  auto requete = base.preparer(
      "SELECT r.id, r.objet_id, r.le, r.km, e.geste FROM voitures_releves r "
      "LEFT JOIN entretiens_faits e ON e.id = r.entretien_id WHERE r.objet_id = ?1 "
      "ORDER BY r.le DESC, r.km DESC, r.id DESC");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, objet_id);
  return requete->lire_lignes([](const Requete& r) -> Resultat<ReleveKm> {
    ReleveKm releve;
    releve.id = r.entier(0);
    releve.objet_id = r.entier(1);
    KAVELO_LIRE(releve.le, r.texte_utf8(2));
    releve.km = r.entier(3);
    if (!r.est_nulle(4)) KAVELO_LIRE(releve.geste, r.texte_utf8(4));
    return releve;
  });
}

Resultat<std::optional<std::int64_t>> km_derniere_vidange(Base& base, std::int64_t objet_id) {
  auto requete = base.preparer(
      "SELECT r.km FROM entretiens_faits e LEFT JOIN voitures_releves r ON r.entretien_id = e.id "
      "WHERE e.objet_id = ?1 AND e.geste = ?2 ORDER BY e.le DESC, e.id DESC LIMIT 1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, objet_id).lier(2, "vidange").pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne || requete->est_nulle(0)) return std::optional<std::int64_t>();
  return std::optional<std::int64_t>(requete->entier(0));
}

Resultat<std::optional<std::int64_t>> lire_vidange_km(Base& base, std::int64_t objet_id) {
  auto requete = base.preparer("SELECT vidange_km FROM voitures WHERE objet_id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, objet_id).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne || requete->est_nulle(0)) return std::optional<std::int64_t>();
  return std::optional<std::int64_t>(requete->entier(0));
}

SerieCompteur serie_compteur(const std::vector<ReleveKm>& releves) {
  SerieCompteur serie;
  for (auto it = releves.rbegin(); it != releves.rend(); ++it) {
    if (const auto jour = jours_depuis_date(it->le)) serie.emplace_back(*jour, it->km);
  }
  return serie;
}

std::optional<double> km_par_jour(const SerieCompteur& serie) {
  if (serie.empty()) return std::nullopt;
  const auto [dn, kn] = serie.back();
  const std::pair<std::int64_t, std::int64_t>* pris = nullptr;
  for (const auto& paire : serie) {
    if (paire.first >= dn - kFenetreMaxJours && paire.first <= dn - kFenetreMinJours) {
      pris = &paire;
      break;
    }
  }
  if (!pris) {
    for (auto it = serie.rbegin(); it != serie.rend(); ++it) {
      if (it->first < dn - kFenetreMaxJours) {
        pris = &*it;
        break;
      }
    }
  }
  if (!pris || kn < pris->second) return std::nullopt;
  return static_cast<double>(kn - pris->second) / static_cast<double>(dn - pris->first);
}

std::optional<std::int64_t> km_par_an(std::optional<double> par_jour) {
  if (!par_jour) return std::nullopt;
  return saturer(std::round(*par_jour * 365.25));
}

Resultat<void> estimer_vidange_au_compteur(Base& base, std::int64_t objet_id,
                                           std::int64_t aujourdhui, EntretienPrevu& vidange) {
  std::vector<ReleveKm> releves;
  KAVELO_LIRE(releves, lister_releves_km(base, objet_id));
  std::optional<std::int64_t> derniere;
  KAVELO_LIRE(derniere, km_derniere_vidange(base, objet_id));
  if (!derniere || releves.empty()) return {};
  std::optional<std::int64_t> choisi;
  KAVELO_LIRE(choisi, lire_vidange_km(base, objet_id));
  const ReleveKm& dernier_releve = releves.front();
  const std::int64_t restants = *derniere + choisi.value_or(kVidangeKmDefaut) - dernier_releve.km;
  vidange.km_restants = restants;

  const auto jour_releve = jours_depuis_date(dernier_releve.le);
  if (!jour_releve) return {};
  std::int64_t estime = *jour_releve;
  bool compte = restants <= 0;
  if (const auto taux = km_par_jour(serie_compteur(releves)); taux && *taux > 0) {
    estime = borner_jour(*jour_releve, saturer(std::ceil(static_cast<double>(restants) / *taux)));
    compte = true;
  }
  if (!compte) return {};
  const auto jour_prevu =
      vidange.prochain_le ? jours_depuis_date(*vidange.prochain_le) : std::optional<std::int64_t>();
  if (jour_prevu && *jour_prevu <= estime) return {};
  vidange.prochain_le = date_depuis_jours(estime);
  vidange.jours = jours_jusqua(vidange.prochain_le, aujourdhui);
  vidange.estimee = true;
  return {};
}

}  // namespace kavelo::moteur
