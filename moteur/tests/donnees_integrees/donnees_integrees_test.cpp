// Every built-in table, given a damaged text instead of its compiled-in one,
// makes the engine calls that serve its commands answer the built-in data
// refusal, while the other tables go on serving; given its own text back, it
// serves again.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "besoins/besoins_foyer.hpp"
#include "besoins/catalogue_calculateurs.hpp"
#include "besoins/ensoleillement.hpp"
#include "besoins/liste_de_courses.hpp"
#include "besoins/tables_besoins.hpp"
#include "donnees_integrees.hpp"
#include "doses/substances.hpp"
#include "medicaments/correspondances_us.hpp"
#include "medicaments/equivalents_france.hpp"
#include "medicaments/equivalents_royaume_uni.hpp"
#include "plan_crise/guides.hpp"
#include "plan_crise/questionnaire.hpp"
#include "potager/base_potager.hpp"
#include "potager/calendrier_potager.hpp"
#include "potager/plantes_toxiques.hpp"
#include "potager/potager_us.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "preparation/premiers_secours.hpp"

namespace kavelo::moteur {
namespace {

constexpr std::int64_t kJour = 20'000;  // a fixed day: the tables do not depend on it

template <class T>
Resultat<void> sans_valeur(const Resultat<T>& r) {
  if (!r) return echec(r.error());
  return {};
}

const CatalogueBdpm& catalogue_vide() {
  static const CatalogueBdpm c;
  return c;
}

struct Cas {
  const char* nom;
  std::function<const TableIntegreeBase&()> table;
  // What the table's commands call in the engine.
  std::function<Resultat<void>()> appel;
  const char* aussi = nullptr;  // another table the call needs
};

const std::vector<Cas>& cas() {
  static const std::vector<Cas> c = {
      {"besoins/tables.json", []() -> const TableIntegreeBase& { return table_besoins_integree(); },
       [] { return sans_valeur(calculer_besoins_membres(Territoire::France, {}, {}, 3, kJour)); }},
      {"besoins/articles_conseilles.json",
       []() -> const TableIntegreeBase& { return table_articles_conseilles(); },
       [] {
         return sans_valeur(calculer_liste_de_courses(Territoire::France, {}, {}, {}, 3, kJour));
       },
       "besoins/tables.json"},
      {"sources/pvgis/pvgis-ensoleillement.json",
       []() -> const TableIntegreeBase& { return table_pvgis(); },
       [] { return sans_valeur(ecrire_catalogue_calculateurs(Territoire::France, std::nullopt)); },
       "besoins/tables.json"},
      {"sources/nrel/nrel-ensoleillement.json",
       []() -> const TableIntegreeBase& { return table_nrel(); },
       [] { return sans_valeur(ecrire_catalogue_calculateurs(Territoire::EtatsUnis, "AK")); },
       "besoins/tables.json"},
      {"doses/substances.csv",
       []() -> const TableIntegreeBase& { return table_substances_anglaises_integree(); },
       [] { return verifier_tables_substances(); }, "medicaments/correspondances_us.csv"},
      {"medicaments/correspondances_us.csv",
       []() -> const TableIntegreeBase& { return table_correspondances_us_integree(); },
       [] { return verifier_tables_substances(); }, "doses/substances.csv"},
      {"medicaments/equivalents_royaume_uni.tsv",
       []() -> const TableIntegreeBase& { return table_equivalents_royaume_uni_integree(); },
       [] { return sans_valeur(table_equivalents_royaume_uni()); }},
      {"medicaments/substances_france.tsv",
       []() -> const TableIntegreeBase& { return table_substances_france_integree(); },
       [] { return sans_valeur(equivalents_france("paracetamol", catalogue_vide())); }},
      {"sources/potager/pepiniere-mesclun.json",
       []() -> const TableIntegreeBase& { return table_base_potager(); },
       [] { return sans_valeur(calendrier_potager("nord-ouest", 3, std::nullopt)); }},
      {"sources/potager/zones-zip.txt",
       []() -> const TableIntegreeBase& { return table_plages_zip(); },
       [] { return sans_valeur(zone_par_code_zip("10001")); }},
      {"sources/potager/noaa-gel-zones.json",
       []() -> const TableIntegreeBase& { return table_donnees_gel(); },
       [] { return sans_valeur(catalogue_potager_us(std::nullopt, std::nullopt)); }},
      {"sources/potager/plantes-toxiques.json",
       []() -> const TableIntegreeBase& { return table_plantes_toxiques(); },
       [] { return sans_valeur(fiche_plantes_toxiques(Territoire::RoyaumeUni)); }},
      {"plan_crise/guides.tsv", []() -> const TableIntegreeBase& { return table_guides_plan(); },
       [] { return sans_valeur(guide_texte(Territoire::France, "inondation")); }},
      {"plan_crise/questions.tsv",
       []() -> const TableIntegreeBase& { return table_questions_plan(); },
       [] { return sans_valeur(questionnaire_plan(Territoire::France)); }},
      {"preparation/taches.tsv", []() -> const TableIntegreeBase& { return table_textes_taches(); },
       [] { return table_textes_taches().verifier(); }},
      {"preparation/premiers_secours.json",
       []() -> const TableIntegreeBase& { return table_premiers_secours(); },
       [] { return sans_valeur(jeu_premiers_secours(Territoire::France)); }},
  };
  return c;
}

// Gives the compiled-in text back whatever the case's outcome.
struct Remise {
  const TableIntegreeBase& table;
  ~Remise() { table.remplacer_pour_essai(std::nullopt); }
};

TEST(DonneesIntegrees, ChaqueTableLivreeSeLit) {
  for (const Cas& c : cas()) {
    EXPECT_EQ(c.table().nom(), c.nom);
    EXPECT_TRUE(c.table().verifier().has_value()) << c.nom;
    const auto r = c.appel();
    EXPECT_TRUE(r.has_value()) << c.nom << " : " << (r ? "" : r.error().texte());
  }
}

TEST(DonneesIntegrees, UneTableAbimeeRefuseSesCommandesEtLesAutresServent) {
  const struct {
    const char* degat;
    std::string (*abimer)(std::string_view);
  } degats[] = {
      {"une ligne illisible ajoutée",
       [](std::string_view t) { return std::string(t) + "\nligne abîmée\n"; }},
      {"fichier vide", [](std::string_view) { return std::string(); }},
  };
  for (const auto& d : degats) {
    for (const Cas& c : cas()) {
      SCOPED_TRACE(std::string(c.nom) + ", " + d.degat);
      const TableIntegreeBase& table = c.table();
      const Remise remise{table};
      table.remplacer_pour_essai(d.abimer(table.octets()));
      const auto r = c.appel();
      ASSERT_FALSE(r.has_value());
      EXPECT_EQ(message_erreur_commande(r.error(), false),
                std::string("Données intégrées illisibles : ") + c.nom + ". Réinstallez Kavelo.");
      EXPECT_EQ(message_erreur_commande(r.error(), true),
                std::string("Built-in data unreadable: ") + c.nom + ". Reinstall Kavelo.");
      for (const Cas& autre : cas())
        if (std::string_view(autre.nom) != c.nom &&
            (autre.aussi == nullptr || std::string_view(autre.aussi) != c.nom)) {
          EXPECT_TRUE(autre.appel().has_value()) << autre.nom;
        }
      table.remplacer_pour_essai(std::nullopt);
      EXPECT_TRUE(c.appel().has_value());
    }
  }
}

}  // namespace
}  // namespace kavelo::moteur
