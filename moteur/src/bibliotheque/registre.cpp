#include "bibliotheque/registre.hpp"

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>

#include "motif_pcre.hpp"
#include "chiffrement/chiffrement.hpp"
#include "csv.hpp"
#include "fichier_atomique.hpp"
#include "sauvegarde/documents_personnels.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

using ChampSource = std::string Source::*;

struct Colonne {
  std::string_view nom;
  ChampSource champ;
};

constexpr std::array<Colonne, 13> kColonnes = {{
    {"id", &Source::id},
    {"titre", &Source::titre},
    {"domaine", &Source::domaine},
    {"langue", &Source::langue},
    {"editeur", &Source::editeur},
    {"edition", &Source::edition},
    {"licence", &Source::licence},
    {"conditions", &Source::conditions},
    {"redistribuable", &Source::redistribuable},
    {"url", &Source::url},
    {"date_verification", &Source::date_verification},
    {"fichier", &Source::fichier},
    {"remarques", &Source::remarques},
}};

struct Enregistrement {
  std::vector<std::string> champs;
  std::size_t ligne = 1;  // where it begins
};

// The records of a CSV text: "," separator, double-quote quoting with
// doubled inner quotes, CR, LF or CR LF ending a record. Blank lines are
// passed over.
Resultat<std::vector<Enregistrement>> lire_enregistrements(std::string_view csv) {
  std::vector<Enregistrement> sortie;
  Enregistrement courant;
  std::string champ;
  bool guillemets = false;
  bool commence = false;
  std::size_t ligne = 1;
  const auto finir = [&] {
    courant.champs.push_back(std::move(champ));
    champ.clear();
    sortie.push_back(std::move(courant));
    courant = {};
    commence = false;
  };
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (!commence) {
      courant.ligne = ligne;
      if (c == '\n' || c == '\r') {
        if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
        ++ligne;
        continue;
      }
      commence = true;
    }
    if (guillemets) {
      if (c == '"') {
        if (i + 1 < csv.size() && csv[i + 1] == '"') {
          champ += '"';
          ++i;
        } else {
          guillemets = false;
        }
      } else {
        if (c == '\n') ++ligne;
        champ += c;
      }
    } else if (c == '"') {
      guillemets = true;
    } else if (c == ',') {
      courant.champs.push_back(std::move(champ));
      champ.clear();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      ++ligne;
      finir();
    } else {
      champ += c;
    }
  }
  if (guillemets) {
    return echec(Erreur("enregistrement " + std::to_string(sortie.size() + 1) + " (ligne " +
                        std::to_string(courant.ligne) + ") : guillemet non refermé"));
  }
  if (commence) finir();
  return sortie;
}

}  // namespace

Resultat<std::vector<Source>> lire_registre_csv(std::string_view contenu) {
  if (contenu.starts_with("\xEF\xBB\xBF")) contenu.remove_prefix(3);
  auto lus = lire_enregistrements(contenu);
  if (!lus) return echec(std::move(lus.error()));
  std::vector<Source> sources;
  if (lus->empty()) return sources;
  const auto erreur = [](const Enregistrement& e, std::size_t numero, std::string quoi) {
    return Erreur("enregistrement " + std::to_string(numero) + " (ligne " + std::to_string(e.ligne) +
                  ") : " + std::move(quoi));
  };
  const Enregistrement& entete = lus->front();
  for (const std::string& nom : entete.champs)
    if (!est_utf8_valide(nom)) return echec(erreur(entete, 1, "texte non UTF-8"));
  // For each field, the column that holds it.
  std::array<std::optional<std::size_t>, kColonnes.size()> positions;
  for (std::size_t c = 0; c < entete.champs.size(); ++c) {
    for (std::size_t f = 0; f < kColonnes.size(); ++f) {
      if (entete.champs[c] != kColonnes[f].nom) continue;
      if (positions[f]) return echec(Erreur("champ en double dans l'en-tête : " + entete.champs[c]));
      positions[f] = c;
    }
  }
  for (std::size_t f = 0; f < kColonnes.size(); ++f) {
    if (!positions[f] && kColonnes[f].nom != "fichier")
      return echec(Erreur("champ manquant dans l'en-tête : " + std::string(kColonnes[f].nom)));
  }
  for (std::size_t r = 1; r < lus->size(); ++r) {
    const Enregistrement& e = (*lus)[r];
    if (e.champs.size() != entete.champs.size()) {
      return echec(erreur(e, r + 1,
                          std::to_string(e.champs.size()) + " champs au lieu de " +
                              std::to_string(entete.champs.size())));
    }
    for (const std::string& champ : e.champs)
      if (!est_utf8_valide(champ)) return echec(erreur(e, r + 1, "texte non UTF-8"));
    Source s;
    for (std::size_t f = 0; f < kColonnes.size(); ++f)
      if (positions[f]) s.*kColonnes[f].champ = e.champs[*positions[f]];
    sources.push_back(std::move(s));
  }
  return sources;
}

std::string ecrire_registre_csv(const std::vector<Source>& sources) {
  // Read back by the library alone: every field must come back as it was.
  auto ecrivain = EcrivainCsv::creer(",", EcrivainCsv::Lecteur::programme);
  if (sources.empty() || !ecrivain) return {};
  std::vector<std::string> champs;
  for (const Colonne& c : kColonnes) champs.emplace_back(c.nom);
  (void)ecrire_enregistrement_csv(*ecrivain, champs);
  for (const Source& s : sources) {
    champs.clear();
    for (const Colonne& c : kColonnes) champs.push_back(s.*c.champ);
    (void)ecrire_enregistrement_csv(*ecrivain, champs);
  }
  return ecrivain->texte();
}

Resultat<std::vector<Source>> lire_registre_commun(const fs::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) {
    const std::error_code ec(errno, std::generic_category());
    return echec(Erreur::systeme(ec).contexte("lecture du registre " + texte_chemin(chemin)));
  }
  std::string contenu((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  if (fichier.bad()) {
    const std::error_code ec(errno, std::generic_category());
    return echec(Erreur::systeme(ec).contexte("lecture du registre " + texte_chemin(chemin)));
  }
  return lire_registre_csv(contenu);
}

Resultat<std::vector<Source>> lire_registre_personnel(const fs::path& donnees, const Cle32* cle_coffre) {
  auto lu = lire_fichier_protege(chemin_registre_personnel(donnees), cle_coffre);
  if (!lu) return echec(std::move(lu.error()));
  if (!*lu) return std::vector<Source>{};
  const Octets& contenu = **lu;
  auto sources =
      lire_registre_csv(std::string_view(reinterpret_cast<const char*>(contenu.data()), contenu.size()));
  if (!sources) return std::move(sources).contexte("registre des documents personnels");
  return sources;
}

Resultat<void> ecrire_registre_personnel(const fs::path& donnees, const std::vector<Source>& sources,
                                         const Cle32* cle_coffre) {
  const std::string texte = ecrire_registre_csv(sources);
  const fs::path chemin = chemin_registre_personnel(donnees);
  return ecrire_fichier_atomique(
      chemin, std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()), cle_coffre);
}

std::optional<std::int32_t> extraire_annee(std::string_view texte) {
  static const Motif annee("\\b(19|20)\\d{2}\\b");
  const auto trouve = annee.chercher(texte);
  if (!trouve) return std::nullopt;
  const std::string_view nombre = texte.substr(trouve->first, trouve->second - trouve->first);
  std::int32_t valeur = 0;
  const auto [fin, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
  if (ec != std::errc() || fin != nombre.data() + nombre.size()) return std::nullopt;
  return valeur;
}

}  // namespace kavelo::moteur
