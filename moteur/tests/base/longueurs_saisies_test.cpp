// One length rule for what the household types, in every domain that saves
// text: the limit counts characters once the surrounding white space is gone,
// one character more is refused with the field's own words, and what is
// stored is the trimmed text.
#include <gtest/gtest.h>

#include <functional>

#include "carnet/carnet.hpp"
#include "foyer_essai.hpp"
#include "lieux/lieu_essai.hpp"
#include "lieux/sauvegarde_habitation.hpp"
#include "membres/membres.hpp"
#include "papiers/papiers.hpp"
#include "plan_familial/contacts_plan.hpp"
#include "plan_familial/plan_familial.hpp"
#include "sacs/articles_sac.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::refus_de;
using test_foyer::valeur;

// `n` accented characters: two bytes each, so a byte count would refuse them.
std::string accents(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += "é";
  return s;
}

class LongueursSaisies : public test_foyer::LieuxEssai {};

struct Cas {
  const char* champ;
  std::size_t maximum;
  const char* francais;
  const char* anglais;
  // Saves a record whose field holds `texte`.
  std::function<Resultat<void>(Base&, const std::string& texte)> enregistrer;
  // The field as stored, read back by its domain (none where the test does not read it back).
  std::function<std::string(Base&)> relire = nullptr;
};

template <class T>
Resultat<void> sans_valeur(Resultat<T> r) {
  if (!r) return echec(std::move(r.error()));
  return {};
}

Membre membre_avec(std::string Membre::*champ, const std::string& texte) {
  Membre m;
  m.prenom = "Alex";
  m.categorie = "adulte";
  m.*champ = texte;
  return m;
}

std::string derniere(Base& base, const std::string& requete) {
  auto t = base.texte(requete);
  return t && *t ? **t : "(absent)";
}

TEST_F(LongueursSaisies, EachFieldTakesItsLimitRefusesOneMoreAndStoresTheTrimmedText) {
  const std::int64_t alex = ajouter_membre("Alex");
  const std::vector<Cas> cas = {
      {"a first name", 200, "Prénom : 200 caractères au plus.", "First name: at most 200 characters.",
       [](Base& b, const std::string& t) { return sans_valeur(enregistrer_membre(b, membre_avec(&Membre::prenom, t))); },
       [](Base& b) { return derniere(b, "SELECT prenom FROM membres ORDER BY id DESC LIMIT 1"); }},
      {"a member's treatments", 2000, "Traitements : 2000 caractères au plus.",
       "Treatments: at most 2000 characters.",
       [](Base& b, const std::string& t) { return sans_valeur(enregistrer_membre(b, membre_avec(&Membre::traitements, t))); }},
      {"a member's allergies", 2000, "Allergies : 2000 caractères au plus.", "Allergies: at most 2000 characters.",
       [](Base& b, const std::string& t) { return sans_valeur(enregistrer_membre(b, membre_avec(&Membre::allergies, t))); }},
      {"a member's notes", 2000, "Notes : 2000 caractères au plus.", "Notes: at most 2000 characters.",
       [](Base& b, const std::string& t) { return sans_valeur(enregistrer_membre(b, membre_avec(&Membre::notes, t))); },
       [](Base& b) { return derniere(b, "SELECT notes FROM membres ORDER BY id DESC LIMIT 1"); }},
      {"a paper's notes", 2000, "Notes : 2000 caractères au plus.", "Notes: at most 2000 characters.",
       [alex](Base& b, const std::string& t) {
         Papier p;
         p.membre_id = alex;
         p.genre = "identite";
         p.intitule = "Passeport";
         p.notes = t;
         return sans_valeur(enregistrer_papier(b, p));
       }},
      {"a stock article's name", 200, "Nom : 200 caractères au plus.", "Name: at most 200 characters.",
       [](Base& b, const std::string& t) {
         ArticleStock a;
         a.categorie = "eau";
         a.nom = t;
         a.quantite = 6;
         a.unite = "L";
         return sans_valeur(enregistrer_article_stock(b, a));
       },
       [](Base& b) { return derniere(b, "SELECT nom FROM stock_articles ORDER BY id DESC LIMIT 1"); }},
      {"a place's notes", 2000, "Notes : 2000 caractères au plus.", "Notes: at most 2000 characters.",
       [](Base& b, const std::string& t) {
         Habitation h = test_foyer::maison();
         h.notes = t;
         return sans_valeur(sauver_habitation(b, h));
       },
       [](Base& b) { return derniere(b, "SELECT notes FROM habitations ORDER BY id DESC LIMIT 1"); }},
      {"a bag article's name", 200, "Nom : 200 caractères au plus.", "Name: at most 200 characters.",
       [alex](Base& b, const std::string& t) {
         ArticleSac a;
         a.membre_id = alex;
         a.nom = t;
         return sans_valeur(sauver_article_sac(b, a));
       }},
      {"a logbook entry", 20000, "Texte : 20000 caractères au plus.", "Text: at most 20000 characters.",
       [](Base& b, const std::string& t) {
         EntreeCarnet e;
         e.categorie = "evenement";
         e.texte = t;
         return sans_valeur(enregistrer_entree_carnet(b, e));
       },
       [](Base& b) { return derniere(b, "SELECT texte FROM carnet_de_bord ORDER BY id DESC LIMIT 1"); }},
      {"a contact's notes", 2000, "Notes : 2000 caractères au plus.", "Notes: at most 2000 characters.",
       [](Base& b, const std::string& t) {
         ContactPlan c;
         c.nom = "Tante Rose";
         c.notes = t;
         return sans_valeur(enregistrer_contact_plan(b, c));
       }},
      {"a contact's phone", 200, "Téléphone : 200 caractères au plus.", "Phone: at most 200 characters.",
       [](Base& b, const std::string& t) {
         ContactPlan c;
         c.nom = "Tante Rose";
         c.telephone = t;
         return sans_valeur(enregistrer_contact_plan(b, c));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.champ);
    const std::string juste = accents(c.maximum);
    EXPECT_TRUE(c.enregistrer(base, juste)) << "the limit itself is taken";
    if (c.relire) {
      EXPECT_EQ(c.relire(base), juste);
    }

    // Surrounding white space does not count and is not stored.
    EXPECT_TRUE(c.enregistrer(base, "  \n" + juste + " \t"));
    if (c.relire) {
      EXPECT_EQ(c.relire(base), juste);
    }

    auto trop = c.enregistrer(base, juste + "e");
    ASSERT_FALSE(trop);
    EXPECT_EQ(refus_de(trop.error()).francais, c.francais);
    EXPECT_EQ(refus_de(trop.error()).anglais, c.anglais);
  }
}

}  // namespace
}  // namespace kavelo::moteur
