/*
 * Turns records already loaded into finished sentences in French or English; no function here
 * takes the base, and only ligne_autonomie_fiche can return an error. Most lines gather their
 * parts in a vector and join them at the end, so a blank or unknown value drops out without
 * leaving a stray separator. The separators come from the language helpers, since French and
 * English punctuate differently. The territory line picks its language from the territory itself,
 * while the other lines are told which one to use.
 */
#include "fiche_foyer/entete_fiche.hpp"

#include <algorithm>
#include <cmath>

#include "besoins/besoins_foyer.hpp"
#include "fiche_foyer/ponctuation_fiche.hpp"
#include "territoire/tables_territoire.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

// An unknown category comes back as it was given, so the member's line still shows it. That view
// points into the argument, so the caller has to copy it before the member goes away, as
// ligne_membre does.
std::string_view mot_categorie(bool anglais, std::string_view categorie) {
  if (categorie == "adulte") return anglais ? "adult" : "adulte";
  if (categorie == "enfant") return anglais ? "child" : "enfant";
  if (categorie == "bebe") return anglais ? "baby" : "bébé";
  if (categorie == "animal") return anglais ? "pet" : "animal";
  return categorie;
}

void ajouter_champ_membre(bool anglais, std::string& ligne, std::string_view libelle,
                          std::string_view valeur) {
  // A blank value writes neither label nor separator, so callers pass each field without testing
  // it first.
  if (est_blanc(valeur)) return;
  ligne += sep_parties(anglais);
  ligne += libelle;
  ligne += sep_libelle(anglais);
  ligne += texte_resserre(valeur);
}

// Zero takes a different form in each language, hence the two plural tests: English writes "0
// people", French "0 personne". Pets are mentioned only when there is at least one.
std::string ligne_foyer(bool anglais, std::span<const Membre> membres) {
  std::size_t personnes = 0, animaux = 0;
  // Anything but "animal" counts as a person, an unknown category included.
  for (const Membre& m : membres) (m.categorie == "animal" ? animaux : personnes) += 1;
  const std::string p = std::to_string(personnes), a = std::to_string(animaux);
  if (anglais) {
    std::string l = "Household: " + p + (personnes == 1 ? " person" : " people");
    if (animaux > 0) l += ", " + a + " pet" + (animaux >= 2 ? "s" : "");
    return l + ".";
  }
  std::string l = "Foyer : " + p + " personne" + (personnes >= 2 ? "s" : "");
  if (animaux > 0) l += ", " + a + (animaux >= 2 ? " animaux" : " animal");
  return l + ".";
}

std::string ligne_membre(const ContexteFiche& c, const Membre& m, bool sujet_sante) {
  const bool en = c.anglais;
  std::vector<std::string> parties;
  parties.emplace_back(mot_categorie(en, m.categorie));
  // A year of 1900 or before, or after the sheet's own year, is left out, so the age is never
  // negative. It is a plain difference of years: someone born in 2020 reads as 5 throughout 2025,
  // birthday passed or not. When the context's year is 0, no birth year passes the test.
  if (m.annee_naissance && *m.annee_naissance > 1900 && *m.annee_naissance <= c.annee) {
    const std::string an = std::to_string(*m.annee_naissance);
    const std::string age = std::to_string(c.annee - *m.annee_naissance);
    parties.push_back(en ? "born in " + an + " (age " + age + ")"
                         : "année de naissance " + an + " (" + age + " ans)");
  }
  // A weight of zero or less is treated as not given. fiche_foyer_assistant applies the same test
  // to set `poids`, so the two have to change together.
  if (sujet_sante && m.poids_kg && *m.poids_kg > 0) {
    parties.push_back(std::string(en ? "weight " : "poids ") + nombre_lisible(en, *m.poids_kg) +
                      " kg");
  }
  // Category, birth year and weight are joined by commas after the name; the labelled fields then
  // follow, each bringing its own separator. Allergies and notes are written whatever the
  // question.
  std::string ligne =
      "- " + m.prenom + std::string(sep_libelle(en)) + joindre_textes(parties, ", ");
  ajouter_champ_membre(en, ligne, "allergies", m.allergies);
  if (sujet_sante)
    ajouter_champ_membre(en, ligne, en ? "treatments" : "traitements", m.traitements);
  ajouter_champ_membre(en, ligne, "notes", m.notes);
  return ligne + ".";
}

// The features of a place, by the table's order.
void ajouter_equipements(bool en, const Habitation& h, std::vector<std::string>& parties) {
  if (h.duplex) parties.emplace_back("duplex");
  if (h.sous_sol) parties.emplace_back(en ? "basement" : "sous-sol");
  if (h.cellier) parties.emplace_back(en ? "storage room" : "pièce de stockage");
  if (h.annexe) parties.emplace_back(en ? "outbuilding" : "bâtiment annexe");
  if (h.jardin) parties.emplace_back(en ? "garden" : "jardin");
  // A battery is mentioned only as a detail of the panels: one recorded without panels writes
  // nothing.
  if (h.panneaux_solaires) {
    if (h.batterie_solaire) {
      parties.emplace_back(en ? "solar panels with battery" : "panneaux solaires avec batterie");
    } else {
      parties.emplace_back(en ? "solar panels without battery" : "panneaux solaires sans batterie");
    }
  }
  if (h.puits) parties.emplace_back(en ? "well or borehole" : "puits ou forage");
  if (h.groupe_electrogene) parties.emplace_back(en ? "generator" : "groupe électrogène");
  if (h.espace_refuge)
    parties.emplace_back(en ? "shelter room planned" : "pièce de mise à l'abri prévue");
}

// An unknown value gives an empty detail, which leaves the plain heating phrase standing without
// brackets.
std::string_view detail_chauffage(bool en, std::string_view foyer) {
  if (foyer == "ferme") return en ? " (stove or insert)" : " (insert ou poêle)";
  if (foyer == "sans-conduit") return en ? " (flueless heater)" : " (appoint sans conduit)";
  if (foyer == "ouvert") return en ? " (open fireplace)" : " (cheminée à foyer ouvert)";
  return {};
}

// Rounds down so that the sheet does not announce more days than were computed: 2.98 becomes 29.8,
// then 29, then 2.9, where rounding to the nearest tenth would read 3.
double tronquer_dixieme(double jours) {
  return std::floor(jours * 10) / 10;
}

// Gives for instance "water 60 L in stock, 5 days at 12 L per day for the household".
std::string partie_besoin(bool en, std::string_view nom, const std::string& quantite,
                          std::string_view unite_jour, const CouvertureBesoin& c) {
  std::string p = std::string(nom) + " " + quantite + (en ? " in stock" : " en stock");
  // Without a computed duration, or with no daily need, only the stock is stated; a number of days
  // would mean nothing there.
  if (c.autonomie_jours && c.par_jour > 0) {
    p += ", " + nombre_lisible(en, tronquer_dixieme(*c.autonomie_jours)) +
         (en ? " days at " : " jours à ") + nombre_lisible(en, c.par_jour) + " " +
         std::string(unite_jour) + (en ? " per day for the household" : " par jour pour le foyer");
  }
  return p;
}

}  // namespace

std::string ligne_territoire_fiche(const TerritoireFoyer& t) {
  const auto rogne = [](const std::optional<std::string>& v) {
    return v ? std::string(rogner_blancs(*v)) : std::string();
  };
  switch (t.territoire) {
    case Territoire::EtatsUnis: {
      std::string l = "Territory: United States";
      if (t.division) {
        // The stored division is looked up in the table, and one the table does not know is
        // skipped in silence. The county is free text and is added independently, so it can appear
        // without a state.
        if (const auto etat = trouver_etat_americain(*t.division)) {
          l += ", " + std::string(etat->nom) + " (" + std::string(etat->code) + ")";
        }
      }
      if (const std::string comte = rogne(t.subdivision); !comte.empty()) l += ", county: " + comte;
      return l + ".";
    }
    case Territoire::RoyaumeUni: {
      std::string l = "Territory: United Kingdom";
      if (t.division) {
        if (const auto nation = trouver_nation_britannique(*t.division)) {
          l += ", " + std::string(nation->nom);
        }
      }
      if (const std::string conseil = rogne(t.subdivision); !conseil.empty())
        l += ", local council: " + conseil;
      return l + ".";
    }
    case Territoire::France:
      break;
  }
  // An empty stored code is no département: "département ." would say nothing.
  if (!t.division || t.division->empty()) return "Territoire : France, département non renseigné.";
  // Unlike the other two territories, an unknown code is still written, only without a name in
  // brackets.
  const std::string& code = *t.division;
  if (const auto d = trouver_departement(code)) {
    return "Territoire : France, département " + code + " (" + std::string(d->nom) + ").";
  }
  return "Territoire : France, département " + code + ".";
}

void lignes_membres_fiche(const ContexteFiche& contexte, std::span<const Membre> membres,
                          bool sujet_sante, std::vector<std::string>& lignes) {
  // With no member the household line is left out too, rather than announcing nobody.
  if (membres.empty()) return;
  lignes.push_back(ligne_foyer(contexte.anglais, membres));
  for (const Membre& m : membres) lignes.push_back(ligne_membre(contexte, m, sujet_sante));
}

std::string_view libelle_chaudiere_fiche(bool en, std::string_view chaudiere) {
  if (chaudiere == "gaz") return en ? "gas boiler" : "chaudière au gaz";
  if (chaudiere == "bois") return en ? "wood boiler" : "chaudière au bois";
  if (chaudiere == "fioul") return en ? "oil boiler" : "chaudière au fioul";
  if (chaudiere == "granules") return en ? "pellet boiler" : "chaudière à granulés";
  return {};
}

std::string_view libelle_role_lieu(bool anglais, std::string_view role) {
  if (role == "principal") return anglais ? "main home" : "lieu principal";
  if (role == "secondaire") return anglais ? "second home" : "lieu secondaire";
  return anglais ? "fallback place" : "lieu de repli";
}

std::string adresse_postale_lieu(const Habitation& lieu) {
  std::vector<std::string> parties;
  if (const std::string_view rue = rogner_blancs(lieu.adresse); !rue.empty()) {
    parties.emplace_back(rue);
  }
  // Postcode and commune are joined first and trimmed after, so a missing one leaves no stray
  // space: an empty postcode with "Brive" gives " Brive", then "Brive". With both missing only a
  // space is left, which trims to nothing and adds no part.
  const std::string ville =
      std::string(rogner_blancs(lieu.code_postal)) + " " + std::string(rogner_blancs(lieu.commune));
  if (const std::string_view v = rogner_blancs(ville); !v.empty()) parties.emplace_back(v);
  return joindre_textes(parties, ", ");
}

// The order of the blocks below is the order in the sentence: where the place is, the dwelling,
// its features, its heating, its risks, its scenarios, its notes. Each block adds at most its own
// parts, so a new one can go between two others without touching the punctuation.
std::string ligne_lieu_fiche(Territoire territoire, bool anglais, const Habitation& lieu,
                             std::span<const Exposition> expositions,
                             std::span<const std::string> scenarios, bool avec_adresse) {
  const bool en = anglais;
  std::vector<std::string> parties;
  // An address asked for but empty falls back to the commune. When there is one, the commune is
  // not added again, since the address already holds it.
  std::string adresse = avec_adresse ? adresse_postale_lieu(lieu) : std::string();
  if (!adresse.empty()) {
    parties.push_back(std::move(adresse));
  } else if (const std::string_view commune = rogner_blancs(lieu.commune); !commune.empty()) {
    parties.emplace_back(commune);
  }
  // Only "appartement" gives a floor; every other value reads as a house.
  if (lieu.logement == "appartement") {
    parties.push_back((en ? "apartment, floor " : "appartement, étage ") +
                      std::to_string(lieu.etage));
  } else {
    parties.emplace_back(en ? "house" : "maison");
  }
  ajouter_equipements(en, lieu, parties);
  // The boiler below is tested apart from this flag, so a place can show either one, both or
  // neither.
  if (lieu.chauffage_combustion) {
    parties.push_back(std::string(en ? "fuel-burning heating" : "chauffage à combustion") +
                      std::string(detail_chauffage(en, lieu.foyer_chauffage)));
  }
  if (const std::string_view c = libelle_chaudiere_fiche(en, lieu.chaudiere); !c.empty()) {
    parties.emplace_back(c);
  }
  if (!lieu.expositions.empty()) {
    std::vector<std::string> libelles;
    for (const std::string& cle : lieu.expositions) {
      // Declared risks are stored as catalogue ids. One the catalogue no longer lists is shown by
      // its raw id instead of being dropped, so the household's declaration stays visible.
      const auto e = std::ranges::find(expositions, std::string_view(cle), &Exposition::id);
      libelles.emplace_back(e != expositions.end() ? e->libelle : std::string_view(cle));
    }
    parties.push_back(std::string(en ? "declared risks" : "risques déclarés") +
                      std::string(sep_libelle(en)) + joindre_textes(libelles, ", "));
  }
  if (!scenarios.empty()) {
    std::vector<std::string> titres;
    for (const std::string& cle : scenarios) {
      titres.emplace_back(libelle_scenario(territoire, cle, cle));
    }
    parties.push_back(std::string(en ? "scenarios prepared" : "scénarios préparés") +
                      std::string(sep_libelle(en)) + joindre_textes(titres, ", "));
  }
  if (!est_blanc(lieu.notes)) {
    // The notes are squeezed by texte_resserre because the whole place has to stay on one line of
    // the sheet.
    parties.push_back("notes" + std::string(sep_libelle(en)) + texte_resserre(lieu.notes));
  }
  return "- « " + lieu.nom + " » (" + std::string(libelle_role_lieu(en, lieu.role)) + ")" +
         std::string(sep_libelle(en)) + joindre_textes(parties, sep_parties(en)) + ".";
}

std::string texte_autre_lieu(bool anglais, const Habitation& lieu) {
  std::string t = "« " + lieu.nom + " » (" + std::string(libelle_role_lieu(anglais, lieu.role));
  if (!lieu.commune.empty()) t += ", " + lieu.commune;
  return t + ")";
}

std::optional<std::string> ligne_autres_lieux(bool anglais, std::span<const Habitation> lieux,
                                              const Habitation* principal) {
  std::vector<std::string> textes;
  for (const Habitation& h : lieux) {
    // The main place is recognised by its address in memory, not by its id or name. `principal`
    // therefore has to point into `lieux` itself: a copy would be listed again among the others. A
    // null pointer lists every place.
    if (&h != principal) textes.push_back(texte_autre_lieu(anglais, h));
  }
  if (textes.empty()) return std::nullopt;
  return std::string(anglais ? "Other places" : "Autres lieux") +
         std::string(sep_libelle(anglais)) + joindre_textes(textes, ", ") + ".";
}

std::string precision_lieu_operation(bool anglais, const OperationEnCours& operation) {
  if (!operation.habitation) return {};
  return " (" + std::string(anglais ? "place" : "lieu") + std::string(sep_libelle(anglais)) +
         *operation.habitation + ")";
}

// The start is written as it is stored, with "UTC" after it and no conversion, so `debut` has to
// be in UTC already.
std::string ligne_situation_fiche(bool anglais, const OperationEnCours& operation) {
  return std::string(anglais ? "Situation in progress: " : "Situation en cours : ") +
         operation.titre + (anglais ? ", since " : ", depuis le ") + operation.debut + " UTC" +
         precision_lieu_operation(anglais, operation) + ".";
}

Resultat<std::string> ligne_autonomie_fiche(Territoire territoire, bool anglais,
                                            std::span<const Membre> membres,
                                            std::span<const ArticleStock> ressources,
                                            std::int64_t aujourdhui) {
  const bool en = anglais;
  // Answered before the computation, so a household without supplies gets this sentence rather
  // than zero amounts or a computation error.
  if (ressources.empty()) {
    return std::string(en ? "No supplies entered in Kavelo." : "Aucun stock saisi dans Kavelo.");
  }
  BesoinsFoyer besoins;
  // The 1 asks for the needs of a single day. How long the stock lasts comes from
  // `autonomie_jours`, not from this number.
  KAVELO_LIRE(besoins, calculer_besoins_membres(territoire, membres, ressources, 1, aujourdhui));
  return texte_autonomie_fiche(territoire, anglais, besoins);
}

// Kept apart from ligne_autonomie_fiche so that needs already computed can be put into words
// without computing them again; nothing here can return an error.
std::string texte_autonomie_fiche(Territoire territoire, bool anglais,
                                  const BesoinsFoyer& besoins) {
  const bool en = anglais;
  std::string eau = nombre_lisible(en, besoins.eau.en_stock) + " L";
  if (territoire == Territoire::EtatsUnis) {
    // 3.785411784 is the number of litres in a US gallon: 100 L reads as about 26.4 gal. The
    // United Kingdom, also written in English, keeps litres alone because its gallon is a
    // different size. The daily need stays in litres everywhere.
    eau = nombre_lisible(en, besoins.eau.en_stock) + " L (" +
          nombre_lisible(en, besoins.eau.en_stock / 3.785411784) + " gal)";
  }
  std::vector<std::string> parties;
  parties.push_back(partie_besoin(en, en ? "water" : "eau", eau, "L", besoins.eau));
  parties.push_back(partie_besoin(en, en ? "food" : "nourriture",
                                  nombre_lisible(en, besoins.nourriture.en_stock) + " kcal", "kcal",
                                  besoins.nourriture));
  // Says that the food figure leaves these items out, so the days announced are not taken for the
  // whole larder. French also puts the participle in the plural, hence the second `s`: "2 aliments
  // sans calories renseignées, non comptés".
  if (const std::uint64_t n = besoins.articles_sans_kcal; n > 0) {
    const std::string s = n >= 2 ? "s" : "";
    parties.push_back(
        en ? std::to_string(n) + " food item" + s + " without calories entered, not counted"
           : std::to_string(n) + " aliment" + s + " sans calories renseignées, non compté" + s);
  }
  return std::string(en ? "Self-sufficiency calculated by Kavelo, expiry dates included: "
                        : "Autonomie calculée par Kavelo, péremptions comprises : ") +
         joindre_textes(parties, sep_parties(en)) + ".";
}

}  // namespace kavelo::moteur::fiche_foyer
