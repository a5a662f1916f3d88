#include "erreur.hpp"

#include <cerrno>

#include "langue.hpp"

namespace kavelo {

std::string ErreurTerritoire::francais() const {
  switch (genre) {
    case Genre::TerritoireInconnu: return "territoire inconnu : " + code;
    case Genre::EtatHorsEtatsUnis:
      return "l'État et le comté ne valent qu'aux États-Unis, la nation et le conseil qu'au "
             "Royaume-Uni : en France, choisissez le département";
    case Genre::EtatInconnu: return "État inconnu : " + code;
    case Genre::ComteSansEtat: return "choisissez l'État avant le comté";
    case Genre::ComteTropLong: return "nom de comté trop long";
    case Genre::NationInconnue: return "nation inconnue : " + code;
    case Genre::ConseilSansNation: return "choisissez la nation avant le conseil";
    case Genre::ConseilTropLong: return "nom de conseil trop long";
  }
  return {};
}

std::string ErreurTerritoire::anglais() const {
  switch (genre) {
    case Genre::TerritoireInconnu: return "unknown country: " + code;
    case Genre::EtatHorsEtatsUnis:
      return "state and county only apply in the United States, nation and council in the "
             "United Kingdom: in France, choose the département";
    case Genre::EtatInconnu: return "unknown state: " + code;
    case Genre::ComteSansEtat: return "choose the state before the county";
    case Genre::ComteTropLong: return "county name too long";
    case Genre::NationInconnue: return "unknown nation: " + code;
    case Genre::ConseilSansNation: return "choose the nation before the council";
    case Genre::ConseilTropLong: return "council name too long";
  }
  return {};
}

Erreur::Erreur(std::string texte) { causes_.emplace_back(std::move(texte)); }
Erreur::Erreur(Refus refus) { causes_.emplace_back(std::move(refus)); }
Erreur::Erreur(ErreurTerritoire erreur) { causes_.emplace_back(std::move(erreur)); }

Refus refus_disque_plein() {
  return {"Plus d'espace libre sur le disque : rien n'a été enregistré. Libérez de la place puis "
          "réessayez.",
          "No free space left on the disk: nothing was saved. Free some space and try again."};
}

Refus refus_lecture_seule() {
  return {"Données en lecture seule : rien n'a été enregistré. Vérifiez que le dossier des données "
          "peut être modifié.",
          "The data are read-only: nothing was saved. Check that the data folder can be written."};
}

Erreur Erreur::systeme(const std::error_code& code) {
  if (code.category() == std::generic_category() || code.category() == std::system_category()) {
    if (code.value() == ENOSPC || code.value() == EDQUOT || code.value() == EFBIG)
      return Erreur(refus_disque_plein());
    if (code.value() == EROFS) return Erreur(refus_lecture_seule());
  }
  return Erreur(code.message());
}

Erreur& Erreur::contexte(std::string texte) & {
  causes_.emplace_back(std::move(texte));
  return *this;
}

Erreur&& Erreur::contexte(std::string texte) && {
  causes_.emplace_back(std::move(texte));
  return std::move(*this);
}

Erreur& Erreur::contexte(Refus refus) & {
  causes_.emplace_back(std::move(refus));
  return *this;
}

Erreur&& Erreur::contexte(Refus refus) && {
  causes_.emplace_back(std::move(refus));
  return std::move(*this);
}

std::vector<Cause> Erreur::causes() const { return {causes_.rbegin(), causes_.rend()}; }

namespace {

std::string texte_cause(const Cause& cause, bool anglais) {
  struct Visiteur {
    bool anglais;
    std::string operator()(const std::string& t) const { return t; }
    std::string operator()(const Refus& r) const { return anglais ? r.anglais : r.francais; }
    std::string operator()(const ErreurTerritoire& e) const {
      return anglais ? e.anglais() : e.francais();
    }
  };
  return std::visit(Visiteur{anglais}, cause);
}

}  // namespace

std::string message_erreur_commande(const Erreur& erreur, bool anglais) {
  std::string texte;
  bool premier = true;
  for (const Cause& cause : erreur.causes()) {
    if (!premier) texte += ": ";
    texte += texte_cause(cause, anglais);
    premier = false;
  }
  return texte;
}

std::string Erreur::texte() const { return message_erreur_commande(*this, false); }

const std::string& texte_refus(const Refus& refus) { return anglais() ? refus.anglais : refus.francais; }

Refus refus_bilingue(const Erreur& erreur) {
  return {message_erreur_commande(erreur, false), message_erreur_commande(erreur, true)};
}

}  // namespace kavelo
