/*
 * Checks a territory with its area, then stores the choice as a whole. The validator touches no
 * database, so it can be called by itself; the recording function runs it inside the write,
 * between the preview of what the old territory leaves behind and the first setting written.
 * Refusals all carry an ErreurTerritoire, built by one small helper.
 */
#include "territoire/choix_territoire.hpp"

#include "base/reglages.hpp"
#include "territoire/changement_territoire.hpp"
#include "territoire/tables_territoire.hpp"
#include "territoire/territoire_foyer.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

using Genre = ErreurTerritoire::Genre;

// The result is a view into the caller's text, not a copy. " CA " gives "CA", and a text of blanks
// alone gives none.
std::optional<std::string_view> rogne(std::optional<std::string_view> texte) {
  if (!texte) return std::nullopt;
  const std::string_view t = rogner_blancs(*texte);
  if (t.empty()) return std::nullopt;
  return t;
}

Erreur refus(Genre genre, std::string_view code = {}) {
  return Erreur(ErreurTerritoire{genre, std::string(code)});
}

}  // namespace

Resultat<ChoixTerritoire> valider_choix_territoire(Territoire territoire,
                                                   std::optional<std::string_view> etat,
                                                   std::optional<std::string_view> comte) {
  // Trimming comes first so that the checks below see a blank as absent: a blank state with a
  // county is refused as a county without a state.
  etat = rogne(etat);
  comte = rogne(comte);
  ChoixTerritoire choix{territoire, {}, {}};
  switch (territoire) {
    case Territoire::France:
      if (etat || comte) return echec(refus(Genre::EtatHorsEtatsUnis));
      return choix;
    case Territoire::EtatsUnis:
      if (etat) {
        const auto trouve = trouver_etat_americain(*etat);
        if (!trouve) return echec(refus(Genre::EtatInconnu, *etat));
        // The limit is inclusive: 80 characters pass, 81 are refused.
        if (comte && nombre_caracteres(*comte) > kLongueurMaxComte)
          return echec(refus(Genre::ComteTropLong));
        // The table's spelling is kept, not the one typed: "ca" is stored as "CA".
        choix.etat = std::string(trouve->code);
      } else if (comte) {
        return echec(refus(Genre::ComteSansEtat));
      }
      break;
    case Territoire::RoyaumeUni:
      if (etat) {
        const auto trouve = trouver_nation_britannique(*etat);
        if (!trouve) return echec(refus(Genre::NationInconnue, *etat));
        if (comte && nombre_caracteres(*comte) > kLongueurMaxComte)
          return echec(refus(Genre::ConseilTropLong));
        choix.etat = std::string(trouve->code);
      } else if (comte) {
        return echec(refus(Genre::ConseilSansNation));
      }
      break;
  }
  if (comte) choix.comte = std::string(*comte);
  return choix;
}

Resultat<Personnels> enregistrer_choix_territoire(EtatFoyer& foyer, std::string_view id,
                                                  std::optional<std::string_view> etat,
                                                  std::optional<std::string_view> comte) {
  const auto territoire = territoire_depuis_code(id);
  if (!territoire) return echec(refus(Genre::TerritoireInconnu, id));
  // The pending change is written with the territory, not after it: a
  // failure leaves the four settings as they were, and the pages keep
  // numbers that match the stored territory.
  return foyer.ecrire([&](Base& base) -> Resultat<Personnels> {
    // The preview must come before the writes below, since it reads the old territory from the
    // setting they replace.
    ChangementTerritoire apercu;
    KAVELO_LIRE(apercu, apercu_ancien_territoire(base, *territoire));
    ChoixTerritoire choix;
    // A refusal leaves the function here, before any setting has been written.
    KAVELO_LIRE(choix, valider_choix_territoire(*territoire, etat, comte));
    KAVELO_ESSAYER(ecrire_reglage(base, kCleTerritoire, code_territoire(*territoire)));
    KAVELO_ESSAYER(ecrire_reglage(base, kCleEtat, choix.etat));
    KAVELO_ESSAYER(ecrire_reglage(base, kCleComte, choix.comte));
    if (apercu.ancien != apercu.nouveau) {
      if (apercu.elements.empty()) {
        KAVELO_ESSAYER(supprimer_reglage(base, kCleChangementTerritoire));
      } else {
        KAVELO_ESSAYER(ecrire_reglage(base, kCleChangementTerritoire, json_compact(Json(apercu))));
      }
    }
    return lire_vue_territoire(base);
  });
}

}  // namespace kavelo::moteur
