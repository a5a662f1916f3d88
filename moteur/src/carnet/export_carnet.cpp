#include "carnet/export_carnet.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "fichier_atomique.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

std::string formater_position(double lat, double lon) {
  char texte[96];
  std::snprintf(texte, sizeof texte, "%.5f, %.5f", lat, lon);
  return texte;
}

// The filter in words, or empty when it selects everything.
Resultat<std::string> filtre_en_mots(Base& base, const FiltreCarnet& f, bool anglais) {
  std::vector<std::string> parties;
  if (f.categorie) {
    parties.push_back((anglais ? "category " : "catégorie ") +
                      std::string(libelle_categorie_carnet(*f.categorie, anglais)));
  }
  const std::string_view recherche = rogner_blancs(f.recherche);
  if (!recherche.empty()) {
    parties.push_back(anglais ? "search “" + std::string(recherche) + "”"
                              : "recherche « " + std::string(recherche) + " »");
  }
  if (f.evenement && !f.evenement->empty()) {
    std::string date;
    KAVELO_LIRE(date, date_export_carnet(base, *f.evenement, anglais));
    parties.push_back((anglais ? "incident of " : "évènement du ") + date);
  } else if (f.evenement) {
    parties.emplace_back(anglais ? "outside any incident" : "hors évènement");
  }
  std::string texte;
  for (const std::string& p : parties) texte += (texte.empty() ? "" : ", ") + p;
  return texte;
}

void ajouter_lignes_texte(std::string& sortie, std::string_view texte) {
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    std::string_view ligne = texte.substr(0, fin);
    if (fin != std::string_view::npos && ligne.ends_with('\r')) ligne.remove_suffix(1);
    sortie += "  ";
    sortie += ligne;
    sortie += '\n';
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
}

}  // namespace

namespace {

// Local times through one prepared statement: an export formats one per entry.
class DatesLocales {
 public:
  static Resultat<DatesLocales> preparer(Base& base, bool anglais) {
    auto requete = base.preparer("SELECT strftime(?2, ?1, 'localtime')");
    if (!requete) return echec(std::move(requete.error()));
    return DatesLocales(std::move(*requete), anglais);
  }

  Resultat<std::string> date(std::string_view instant) {
    requete_.reinitialiser();
    requete_.lier(1, instant).lier(2, format_);
    auto ligne = requete_.pas();
    if (!ligne) return echec(std::move(ligne.error()));
    if (!*ligne || requete_.est_nulle(0)) return std::string(instant);
    return requete_.texte(0);
  }

 private:
  DatesLocales(Requete requete, bool anglais)
      : requete_(std::move(requete)), format_(anglais ? "%m/%d/%Y %H:%M" : "%d/%m/%Y %H:%M") {}
  Requete requete_;
  std::string_view format_;
};

}  // namespace

Resultat<std::string> date_export_carnet(Base& base, std::string_view instant, bool anglais) {
  auto dates = DatesLocales::preparer(base, anglais);
  if (!dates) return echec(std::move(dates.error()));
  return dates->date(instant);
}

Resultat<std::string> texte_export_carnet(Base& base, const FiltreCarnet& filtre, bool anglais) {
  std::vector<EntreeCarnet> entrees;
  KAVELO_LIRE(entrees, lister_entrees_carnet(base, filtre));
  std::ranges::reverse(entrees);

  std::optional<std::string> maintenant;
  KAVELO_LIRE(maintenant, base.texte("SELECT datetime('now')"));
  auto dates = DatesLocales::preparer(base, anglais);
  if (!dates) return echec(std::move(dates.error()));
  std::string date;
  KAVELO_LIRE(date, dates->date(maintenant.value_or("")));

  std::string t = anglais ? "KAVELO · LOGBOOK\n" : "KAVELO · CARNET DE BORD\n";
  t += anglais ? "Exported on " + date + " (device time)\n"
               : "Exporté le " + date + " (heure de l'appareil)\n";
  std::string mots;
  KAVELO_LIRE(mots, filtre_en_mots(base, filtre, anglais));
  if (!mots.empty()) t += (anglais ? "Filter: " : "Filtre : ") + mots + "\n";
  t += std::to_string(entrees.size()) + (anglais ? " entry(ies)\n" : " entrée(s)\n");

  const EntreeCarnet* precedente = nullptr;
  for (const EntreeCarnet& e : entrees) {
    const auto debut = [](const EntreeCarnet* x) {
      return x->evenement ? std::optional<std::string>(x->evenement->debut) : std::nullopt;
    };
    if (precedente == nullptr || debut(precedente) != debut(&e)) {
      if (!e.evenement) {
        t += anglais ? "\n--- Outside any incident ---\n" : "\n--- Hors évènement ---\n";
      } else {
        std::string d;
        KAVELO_LIRE(d, dates->date(e.evenement->debut));
        t += "\n--- " + e.evenement->titre + (anglais ? " (started " : " (début le ") + d +
             ") ---\n";
      }
    }
    precedente = &e;
    std::string le;
    KAVELO_LIRE(le, dates->date(e.le.value_or("")));
    t += le + " · " + std::string(libelle_categorie_carnet(e.categorie, anglais));
    if (!e.auteur.empty()) t += " · " + e.auteur;
    t += '\n';
    ajouter_lignes_texte(t, e.texte);
    if (e.lat && e.lon) {
      t += (anglais ? "  Position: " : "  Position : ") + formater_position(*e.lat, *e.lon) + "\n";
    }
  }
  return t;
}

Resultat<fs::path> exporter_carnet(Base& base, const FiltreCarnet& filtre, bool anglais,
                                   const fs::path& racine) {
  std::string texte;
  KAVELO_LIRE(texte, texte_export_carnet(base, filtre, anglais));
  std::optional<std::string> horodatage;
  KAVELO_LIRE(horodatage, base.texte("SELECT strftime('%Y-%m-%d-%H%M', 'now', 'localtime')"));

  const fs::path dossier = racine / "exports";
  const std::string souche = "carnet-de-bord-" + horodatage.value_or("");
  fs::path chemin = dossier / (souche + ".txt");
  // The page may already show the path of an export made this minute.
  for (int n = 2;; ++n) {
    std::error_code ec;
    const bool pris = fs::exists(chemin, ec);
    if (ec) return echec(Erreur::systeme(ec).contexte("lecture de " + texte_chemin(dossier)));
    if (!pris) break;
    chemin = dossier / (souche + "-" + std::to_string(n) + ".txt");
  }
  KAVELO_ESSAYER(ecrire_fichier_atomique(chemin, texte));
  return chemin;
}

}  // namespace kavelo::moteur
