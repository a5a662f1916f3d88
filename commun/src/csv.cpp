#include "csv.hpp"

#include "fichier_atomique.hpp"

namespace kavelo {

namespace {

// An optional minus sign, digits, at most one decimal point or comma.
bool est_nombre(std::string_view champ) {
  if (champ.starts_with('-')) champ.remove_prefix(1);
  bool chiffre = false;
  bool separateur = false;
  for (const char c : champ) {
    if (c >= '0' && c <= '9') {
      chiffre = true;
    } else if ((c == '.' || c == ',') && !separateur) {
      separateur = true;
    } else {
      return false;
    }
  }
  return chiffre;
}

// A spreadsheet runs a cell that starts with one of these as a formula: a
// name typed or received from another device must stay text.
bool ouvre_une_formule(std::string_view champ) {
  if (champ.empty() || est_nombre(champ)) return false;
  switch (champ.front()) {
    case '=': case '+': case '-': case '@': case '\t': case '\r':
      return true;
    default:
      return false;
  }
}

}  // namespace

Resultat<EcrivainCsv> EcrivainCsv::creer(std::string_view separateur, Lecteur lecteur) {
  if (separateur != "," && separateur != ";") return echec(Erreur("séparateur de CSV inconnu"));
  return EcrivainCsv(separateur.front(), lecteur);
}

Resultat<void> ecrire_enregistrement_csv(EcrivainCsv& ecrivain,
                                         std::span<const std::string> champs) {
  std::string& t = ecrivain.texte_;
  if (champs.empty() || (champs.size() == 1 && champs.front().empty())) {
    t += "\"\"\n";
    return {};
  }
  const char speciaux[] = {ecrivain.separateur_, '"', '\r', '\n', '\0'};
  for (std::size_t i = 0; i < champs.size(); ++i) {
    if (i > 0) t += ecrivain.separateur_;
    const bool marquer = ecrivain.lecteur_ == EcrivainCsv::Lecteur::tableur && ouvre_une_formule(champs[i]);
    const std::string champ = marquer ? "'" + champs[i] : champs[i];
    if (champ.find_first_of(speciaux) == std::string::npos) {
      t += champ;
      continue;
    }
    t += '"';
    for (const char c : champ) {
      if (c == '"') t += '"';
      t += c;
    }
    t += '"';
  }
  t += '\n';
  return {};
}

Resultat<std::filesystem::path> ecrire_export_csv(const std::filesystem::path& racine,
                                                  std::string_view nom,
                                                  const EcrivainCsv& ecrivain) {
  std::string contenu = "\xEF\xBB\xBF";
  contenu += ecrivain.texte();
  const std::filesystem::path chemin = racine / "exports" / std::filesystem::path(nom);
  KAVELO_ESSAYER(ecrire_fichier_atomique(chemin, contenu));
  return chemin;
}

}  // namespace kavelo
