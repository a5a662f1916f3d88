#include "entretien/suivi_voiture.hpp"

#include "entretien/date_geste.hpp"
#include "entretien/plan_entretien.hpp"

namespace kavelo::moteur {

Resultat<SuiviVoiture> suivi_voiture(Base& base, std::int64_t objet_id, std::int64_t aujourdhui) {
  objets::Objet voiture;
  KAVELO_LIRE(voiture, verifier_voiture_foyer(base, objet_id));
  SuiviVoiture s;
  s.objet_id = objet_id;
  KAVELO_LIRE(s.releves, lister_releves_km(base, objet_id));
  if (!s.releves.empty()) {
    s.km = s.releves.front().km;
    s.km_le = s.releves.front().le;
  }
  s.km_par_an = km_par_an(km_par_jour(serie_compteur(s.releves)));
  std::optional<std::int64_t> choisi;
  KAVELO_LIRE(choisi, lire_vidange_km(base, objet_id));
  s.vidange_km = choisi.value_or(kVidangeKmDefaut);
  s.vidange_km_choisi = choisi.has_value();
  KAVELO_LIRE(s.derniere_vidange_km, km_derniere_vidange(base, objet_id));
  if (s.derniere_vidange_km) s.prochaine_vidange_km = *s.derniere_vidange_km + s.vidange_km;
  std::vector<EntretienPrevu> items;
  KAVELO_LIRE(items, echeancier_objet(base, voiture, aujourdhui));
  for (auto& e : items) {
    if (e.geste == "vidange" || e.geste == "controle-technique")
      s.echeances.push_back(std::move(e));
  }
  return s;
}

std::string ecrire_suivi_voiture(const SuiviVoiture& s) {
  EcrivainJson j;
  j.debut_objet();
  j.champ("objet_id", s.objet_id);
  j.cle("releves");
  j.debut_liste();
  for (const auto& r : s.releves) {
    j.debut_objet();
    j.champ("id", r.id);
    j.champ("objet_id", r.objet_id);
    j.champ("le", r.le);
    j.champ("km", r.km);
    j.champ("geste", r.geste);
    j.fin_objet();
  }
  j.fin_liste();
  j.champ("km", s.km);
  j.champ("km_le", s.km_le);
  j.champ("km_par_an", s.km_par_an);
  j.champ("vidange_km", s.vidange_km);
  j.champ("vidange_km_choisi", s.vidange_km_choisi);
  j.champ("derniere_vidange_km", s.derniere_vidange_km);
  j.champ("prochaine_vidange_km", s.prochaine_vidange_km);
  j.cle("echeances");
  ecrire_entretien_prevu(s.echeances, j);
  j.fin_objet();
  return j.prendre();
}

Resultat<std::int64_t> noter_releve_km(Base& base, std::int64_t objet_id,
                                       const std::optional<std::string>& le, std::int64_t km,
                                       std::int64_t aujourdhui) {
  KAVELO_ESSAYER(verifier_voiture_foyer(base, objet_id));
  std::string date;
  KAVELO_LIRE(date, lire_date_geste(le, aujourdhui, "Compteur", "Odometer"));
  KAVELO_ESSAYER(verifier_releve_km(base, objet_id, date, km));
  return inserer_releve_km(base, objet_id, std::nullopt, date, km);
}

Resultat<void> supprimer_releve_km(Base& base, std::int64_t releve_id) {
  auto requete = base.preparer("SELECT entretien_id FROM voitures_releves WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, releve_id).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return echec(Refus{"Relevé introuvable.", "Reading not found."});
  if (!requete->est_nulle(0)) {
    return echec(Refus{"Ce relevé a été noté avec un entretien : il reste dans son historique.",
                       "This reading was recorded with a maintenance task: it stays in its "
                       "history."});
  }
  auto suppression = base.preparer("DELETE FROM voitures_releves WHERE id = ?1");
  if (!suppression) return echec(std::move(suppression.error()));
  return suppression->lier(1, releve_id).executer();
}

Resultat<void> regler_vidange_km(Base& base, std::int64_t objet_id,
                                 std::optional<std::int64_t> km) {
  KAVELO_ESSAYER(verifier_voiture_foyer(base, objet_id));
  if (!km) {
    auto requete = base.preparer("DELETE FROM voitures WHERE objet_id = ?1");
    if (!requete) return echec(std::move(requete.error()));
    return requete->lier(1, objet_id).executer();
  }
  if (*km < kVidangeKmMin || *km > kVidangeKmMax) {
    const auto min = std::to_string(kVidangeKmMin);
    const auto max = std::to_string(kVidangeKmMax);
    return echec(Refus{"Vidange : entre " + min + " et " + max + " km.",
                       "Oil change: between " + min + " and " + max + " km."});
  }
  auto requete = base.preparer(
      "INSERT INTO voitures (objet_id, vidange_km) VALUES (?1, ?2) "
      "ON CONFLICT(objet_id) DO UPDATE SET vidange_km = excluded.vidange_km");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, objet_id).lier(2, *km).executer();
}

}  // namespace kavelo::moteur
