#include "membres/membres.hpp"
#include "texte_borne.hpp"

#include <cmath>

#include "base/colonnes.hpp"
#include "base/reglages.hpp"
#include "images/images.hpp"
#include "lecture_record.hpp"
#include "membres/tranches.hpp"

namespace kavelo::moteur {

void to_json(Json& json, const Membre& m) {
  json = Json::object();
  json["id"] = json_optionnel(m.id);
  json["prenom"] = m.prenom;
  json["categorie"] = m.categorie;
  json["annee_naissance"] = json_optionnel(m.annee_naissance);
  json["poids_kg"] = json_reel(m.poids_kg);
  json["traitements"] = m.traitements;
  json["allergies"] = m.allergies;
  json["notes"] = m.notes;
  json["sac_verifie_le"] = json_optionnel(m.sac_verifie_le);
  json["femme"] = m.femme;
}

void from_json(const Json& json, Membre& m) {
  LecteurRecord l(json, "Membre", 10, 9);
  m.id = l.optionnel<std::int64_t>("id");
  m.prenom = l.requis<std::string>("prenom");
  m.categorie = l.requis<std::string>("categorie");
  m.annee_naissance = l.optionnel<std::int64_t>("annee_naissance");
  m.poids_kg = l.optionnel<double>("poids_kg");
  m.traitements = l.requis<std::string>("traitements");
  m.allergies = l.requis<std::string>("allergies");
  m.notes = l.requis<std::string>("notes");
  m.sac_verifie_le = l.optionnel<std::string>("sac_verifie_le");
  m.femme = l.par_defaut<bool>("femme", false);
}

void to_json(Json& json, const ReferenceMembre& r) {
  json = Json::object();
  json["id"] = r.id;
  json["prenom"] = r.prenom;
}

Refus refus_membre_introuvable(std::int64_t id) {
  return {"membre introuvable : " + std::to_string(id),
          "household member not found: " + std::to_string(id)};
}

Resultat<void> verifier_membre_existe(Base& base, std::int64_t id) {
  auto requete = base.preparer("SELECT id FROM membres WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, id).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return echec(refus_membre_introuvable(id));
  return {};
}

bool avatar_feminin(std::string_view modele) {
  return modele == "femme" || modele == "ainee" || modele == "femme-b" || modele == "adulte-b" ||
         modele == "grand-mere";
}

namespace {

Resultat<Membre> lire_ligne_membre(const Requete& r) {
  Membre m;
  auto id = colonnes::entier(r, 0);
  if (!id) return echec(std::move(id.error()));
  m.id = *id;
  auto prenom = colonnes::texte(r, 1);
  if (!prenom) return echec(std::move(prenom.error()));
  m.prenom = std::move(*prenom);
  auto categorie = colonnes::texte(r, 2);
  if (!categorie) return echec(std::move(categorie.error()));
  m.categorie = std::move(*categorie);
  auto annee = colonnes::entier_optionnel(r, 3);
  if (!annee) return echec(std::move(annee.error()));
  m.annee_naissance = *annee;
  auto poids = colonnes::reel_optionnel(r, 4);
  if (!poids) return echec(std::move(poids.error()));
  m.poids_kg = *poids;
  for (auto [colonne, champ] : {std::pair{5, &m.traitements}, {6, &m.allergies}, {7, &m.notes}}) {
    auto t = colonnes::texte(r, colonne);
    if (!t) return echec(std::move(t.error()));
    *champ = std::move(*t);
  }
  auto verifie = colonnes::texte_optionnel(r, 8);
  if (!verifie) return echec(std::move(verifie.error()));
  m.sac_verifie_le = std::move(*verifie);
  auto modele = colonnes::texte_optionnel(r, 9);
  if (!modele) return echec(std::move(modele.error()));
  m.femme = *modele && avatar_feminin(**modele);
  return m;
}

// Every member with `textes` as the treatments, allergies, notes and bag
// check's columns: those a listing leaves out are given as constants, so
// that a kept answer does not stand on them.
Resultat<std::vector<Membre>> lister_membres_avec(Base& base, std::string_view textes) {
  auto requete = base.preparer("SELECT m.id, m.prenom, m.categorie, m.annee_naissance, m.poids_kg, " +
                               std::string(textes) +
                               ", a.modele FROM membres m LEFT JOIN membres_avatars a ON a.membre_id = m.id "
                               "ORDER BY m.id");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lire_lignes(lire_ligne_membre);
}

}  // namespace

Resultat<std::vector<Membre>> lister_membres(Base& base) {
  return lister_membres_avec(base, "m.traitements, m.allergies, m.notes, m.sac_verifie_le");
}

Resultat<std::vector<Membre>> lister_membres_sans_notes(Base& base) {
  return lister_membres_avec(base, "m.traitements, m.allergies, '', m.sac_verifie_le");
}

Resultat<std::vector<Membre>> lister_membres_sans_textes(Base& base) {
  return lister_membres_avec(base, "'', '', '', m.sac_verifie_le");
}

Resultat<std::vector<Membre>> lister_membres_pour_besoins(Base& base) {
  return lister_membres_avec(base, "'', '', '', NULL");
}

std::string categorie_alignee(std::string_view categorie,
                              std::optional<std::int64_t> annee_naissance, std::int64_t annee) {
  if (categorie != "enfant" && categorie != "bebe") return std::string(categorie);
  const bool annee_utilisable =
      annee_naissance && *annee_naissance >= 1901 && *annee_naissance <= annee;
  if (!annee_utilisable) return std::string(categorie);
  switch (tranche_d_age(categorie, annee_naissance, annee)) {
    case Tranche::Bebe:
      return "bebe";
    case Tranche::Adulte:
      return "adulte";
    default:
      return "enfant";
  }
}

Resultat<std::int64_t> enregistrer_membre(Base& base, const Membre& saisi) {
  Membre membre = saisi;
  KAVELO_ESSAYER(borner_texte(membre.prenom, kTexteLigne, "Prénom", "First name"));
  KAVELO_ESSAYER(borner_texte(membre.traitements, kTexteNote, "Traitements", "Treatments"));
  KAVELO_ESSAYER(borner_texte(membre.allergies, kTexteNote, "Allergies", "Allergies"));
  KAVELO_ESSAYER(borner_texte(membre.notes, kTexteNote, "Notes", "Notes"));

  auto annee = annee_courante(base);
  if (!annee) return echec(std::move(annee.error()));
  const std::string categorie = categorie_alignee(membre.categorie, membre.annee_naissance, *annee);

  auto requete = base.preparer(
      membre.id
          ? "UPDATE membres SET prenom = ?1, categorie = ?2, annee_naissance = ?3, poids_kg = ?4, "
            "traitements = ?5, allergies = ?6, notes = ?7 WHERE id = ?8"
          : "INSERT INTO membres (prenom, categorie, annee_naissance, poids_kg, traitements, "
            "allergies, notes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, membre.prenom)
      .lier(2, categorie)
      .lier(3, membre.annee_naissance)
      .lier(4, membre.poids_kg)
      .lier(5, membre.traitements)
      .lier(6, membre.allergies)
      .lier(7, membre.notes);
  if (membre.id) requete->lier(8, *membre.id);
  KAVELO_ESSAYER(requete->executer());
  if (!membre.id) return base.dernier_id();
  // A save that names no row must not answer as if it had saved.
  if (base.lignes_changees() == 0) return echec(refus_membre_introuvable(*membre.id));
  return *membre.id;
}

Resultat<void> supprimer_membre(Base& base, std::int64_t id) {
  return supprimer_avec_effacement_sur(base, "DELETE FROM membres WHERE id = ?1", id);
}

std::vector<std::string> valeurs_connues_presentes(std::string_view texte,
                                                   std::span<const std::string_view> connues) {
  std::vector<std::string_view> morceaux;
  std::size_t debut = 0;
  for (std::size_t i = 0; i <= texte.size(); ++i) {
    if (i == texte.size() || texte[i] == ',') {
      morceaux.push_back(texte.substr(debut, i - debut));
      debut = i + 1;
    }
  }
  std::vector<std::string> presentes;
  for (const std::string_view connue : connues) {
    for (const std::string_view morceau : morceaux) {
      if (morceau == connue) {
        presentes.emplace_back(connue);
        break;
      }
    }
  }
  return presentes;
}

Resultat<std::vector<std::string>> besoins_particuliers_foyer(Base& base) {
  auto valeur = lire_reglage(base, "besoins");
  if (!valeur) return echec(std::move(valeur.error()));
  return valeurs_connues_presentes(valeur->value_or(""), kBesoinsConnus);
}

}  // namespace kavelo::moteur
