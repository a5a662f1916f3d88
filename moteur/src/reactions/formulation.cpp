#include "reactions/formulation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

std::string_view mot_categorie(std::string_view categorie, bool anglais) {
  if (categorie == "adulte") return anglais ? "adult" : "adulte";
  if (categorie == "enfant") return anglais ? "child" : "enfant";
  if (categorie == "bebe") return anglais ? "baby" : "bébé";
  if (categorie == "animal") return anglais ? "pet" : "animal";
  return categorie;
}

bool est_personne(const Membre& m) {
  return m.categorie != "animal";
}

}  // namespace

std::string condenser_texte(std::string_view texte, std::size_t maximum) {
  std::string propre;
  for (std::string_view mot : couper_blancs(texte)) {
    if (!propre.empty()) propre += ' ';
    propre += mot;
  }
  if (nombre_caracteres(propre) <= maximum) return propre;
  std::size_t octets = 0;
  for (std::size_t n = 0; n < maximum && octets < propre.size(); ++n) {
    const auto c = caractere_a(propre, octets);
    octets += c ? c->longueur : 1;
  }
  return propre.substr(0, octets) + "…";
}

std::vector<std::string> decrire_membres(const std::vector<Membre>& membres, bool anglais,
                                         std::int64_t annee, std::string_view separateur) {
  std::vector<std::string> lignes;
  lignes.reserve(membres.size());
  for (const Membre& m : membres) {
    std::vector<std::string> parties{std::string(mot_categorie(m.categorie, anglais))};
    if (m.annee_naissance && *m.annee_naissance > 1900 && *m.annee_naissance <= annee) {
      const std::int64_t age = annee - *m.annee_naissance;
      parties.push_back(anglais ? "age " + std::to_string(age) : std::to_string(age) + " ans");
    }
    const std::pair<std::string_view, const std::string*> textes[] = {
        {anglais ? "treatment" : "traitement", &m.traitements},
        {"allergies", &m.allergies},
        {"notes", &m.notes},
    };
    for (const auto& [libelle, texte] : textes) {
      if (rogner_blancs(*texte).empty()) continue;
      parties.push_back(std::string(libelle) + std::string(separateur) +
                        condenser_texte(*texte, 80));
    }
    std::string ligne = std::string(rogner_blancs(m.prenom)) + " (";
    for (std::size_t i = 0; i < parties.size(); ++i) ligne += (i ? ", " : "") + parties[i];
    lignes.push_back(ligne + ")");
  }
  return lignes;
}

RepartitionPersonnes repartir_personnes(const std::vector<Membre>& membres,
                                        const std::vector<std::string>& prenoms) {
  RepartitionPersonnes r;
  for (const Membre& m : membres) {
    if (!est_personne(m)) continue;
    const std::string_view prenom = rogner_blancs(m.prenom);
    const bool porte = std::ranges::find(prenoms, prenom) != prenoms.end();
    (porte ? r.avec : r.sans).push_back(&m);
  }
  return r;
}

std::string joindre_prenoms(const std::vector<const Membre*>& membres) {
  std::string texte;
  for (const Membre* m : membres) {
    if (!texte.empty()) texte += ", ";
    texte += rogner_blancs(m->prenom);
  }
  return texte;
}

bool a_des_enfants(const std::vector<Membre>& membres) {
  return std::ranges::any_of(
      membres, [](const Membre& m) { return m.categorie == "enfant" || m.categorie == "bebe"; });
}

bool a_des_animaux(const std::vector<Membre>& membres) {
  return std::ranges::any_of(membres, [](const Membre& m) { return m.categorie == "animal"; });
}

std::int64_t nombre_personnes(const std::vector<Membre>& membres) {
  return std::ranges::count_if(membres, est_personne);
}

std::string formater_nombre(double valeur, bool anglais) {
  double arrondi = std::round(valeur * 10) / 10;
  if (arrondi == 0) arrondi = 0;  // never "-0"
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, arrondi == std::trunc(arrondi) ? "%.0f" : "%.1f", arrondi);
  std::string texte = tampon;
  if (!anglais) std::ranges::replace(texte, '.', ',');
  return texte;
}

std::vector<std::string> libeller_durees(const std::vector<EntreeDuree>& entrees, bool anglais) {
  std::vector<std::string> textes;
  for (const EntreeDuree& e : entrees) {
    if (const auto* pret = std::get_if<std::string>(&e)) {
      textes.push_back(*pret);
      continue;
    }
    const auto& d = std::get<DureeSujet>(e);
    const bool singulier = anglais ? d.jours == 1 : d.jours < 2;
    textes.push_back(d.sujet + (anglais ? " for " : " pour ") + formater_nombre(d.jours, anglais) +
                     " " +
                     (anglais ? (singulier ? "day" : "days") : (singulier ? "jour" : "jours")));
  }
  return textes;
}

}  // namespace kavelo::moteur
