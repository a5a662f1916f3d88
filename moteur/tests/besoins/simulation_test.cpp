#include "besoins/simulation.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "../inventaire_objets/objets_essai.hpp"
#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "besoins/articles_objets.hpp"
#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "besoins/sacs_et_renouvellement.hpp"
#include "entretien/plan_entretien.hpp"
#include "inventaire_objets/alertes_sites.hpp"
#include "inventaire_objets/objectifs.hpp"
#include "inventaire_objets/ressources_site.hpp"
#include "lieux/lieu_essai.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/genres_objets.hpp"
#include "objets/regles_genres.hpp"
#include "sacs/articles_sac.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::valeur;

ArticleStock situe(std::string nom, std::string emplacement, double quantite = 1) {
  ArticleStock a;
  a.categorie = "divers";
  a.nom = std::move(nom);
  a.emplacement = std::move(emplacement);
  a.quantite = quantite;
  return a;
}

std::vector<std::string> noms(const std::vector<ArticleStock>& articles) {
  std::vector<std::string> n;
  for (const ArticleStock& a : articles) n.push_back(a.nom);
  return n;
}

TEST(ArticlesAuLieu, SelonLeLieu) {
  using G = ModeLieu::Genre;
  const std::vector<ArticleStock> stock{situe("cave", "cave"), situe("chalet", "chalet, garage"),
                                        situe("grange nord", "grange nord"),
                                        situe("granges", "Granges"),
                                        situe("grangette", "grangette"), situe("vide", "")};
  const std::vector<ArticleStock> objets{situe("objet du lieu", "Cuisine")};
  struct Cas {
    const char* cas;
    ModeLieu mode;
    std::vector<std::string> autres;
    std::vector<std::string> attendus;
  } cas[] = {
      {"at home with a Chalet",
       {G::Domicile, ""},
       {"Chalet"},
       {"cave", "grange nord", "granges", "grangette", "vide", "objet du lieu"}},
      {"at home, the other place blank",
       {G::Domicile, ""},
       {"  "},
       {"cave", "chalet", "grange nord", "granges", "grangette", "vide", "objet du lieu"}},
      {"at the Grange", {G::Refuge, "Grange"}, {"Grange"}, {"grange nord", "granges", "objet du lieu"}},
      {"at a blank refuge", {G::Refuge, " "}, {" "}, {"objet du lieu"}},
      {"on the road", {G::Chemin, ""}, {"Chalet"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(noms(articles_au_lieu(stock, c.mode, c.autres, objets)), c.attendus);
  }
}

TEST(NomsObjetsPresents, QuantitePositiveSeulement) {
  objets::Objet vide;
  vide.genre = "libre";
  vide.nom = "Vide";
  vide.quantite = 0;
  objets::Objet moitie = vide;
  moitie.nom = " Moitié ";
  moitie.quantite = 0.5;
  EXPECT_EQ(noms_objets_presents(std::vector{vide, moitie}, Territoire::France),
            (std::vector<std::string>{"Moitié"}));
}

TEST(EquipementsSimulation, DouzeClesDansLOrdre) {
  std::vector<std::string_view> cles;
  for (const auto& e : equipements_simulation()) cles.push_back(e.cle);
  EXPECT_EQ(cles, (std::vector<std::string_view>{"lampe", "piles", "radio", "batterie_externe",
                                                 "chaud", "calfeutrage", "masque", "iode",
                                                 "aliments_sans_cuisson", "sifflet",
                                                 "desinfection_eau", "rechaud"}));
}

class SimulationFoyer : public objets::test::FoyerObjets {
 protected:
  std::int64_t maison = lieu();
  std::int64_t chalet = autre_lieu("Chalet");

  std::int64_t autre_lieu(const char* nom) {
    sql(std::string("INSERT INTO habitations (nom, role, pieces) VALUES ('") + nom +
        "', 'secondaire', '[]')");
    return base.dernier_id();
  }
  void stock(std::string categorie, std::string nom, double quantite, std::string unite,
             std::string emplacement) {
    ArticleStock a;
    a.categorie = std::move(categorie);
    a.nom = std::move(nom);
    a.quantite = quantite;
    a.unite = std::move(unite);
    a.emplacement = std::move(emplacement);
    valeur(enregistrer_article_stock(base, a));
  }
  void sac(std::int64_t membre, std::string nom, double quantite, std::optional<double> litres,
           bool present, bool leger = false) {
    ArticleSac a;
    a.membre_id = membre;
    a.nom = std::move(nom);
    a.quantite = quantite;
    a.litres = litres;
    a.present = present;
    a.leger = leger;
    valeur(sauver_article_sac(base, a));
  }
  Resultat<SimulationRessources> simuler(std::string_view lieu,
                                         std::optional<std::int64_t> refuge = {},
                                         double jours = 3) {
    return simuler_ressources(base, lieu, refuge, jours, aujourdhui_en_jours());
  }
  static bool present(const SimulationRessources& s, std::string_view cle, bool sac = false) {
    for (const PresenceEquipement& p : s.equipements)
      if (p.cle == cle) return sac ? p.dans_sac : p.dans_stock;
    ADD_FAILURE() << cle;
    return false;
  }
};

TEST_F(SimulationFoyer, StockSelonLeLieuEtSacs) {
  const std::int64_t alix = membre_age("Alix", 35);
  membre_age("Noé", 40);  // a light bag with nothing and no volume
  stock("divers", "Lampe frontale", 1, "u", "cave");
  stock("eau", "Eau", 6, "L", "cellier");
  stock("eau", "Eau du chalet", 10, "L", "chalet, garage");
  sac(alix, "Eau", 1, 1.0, true);
  sac(alix, "Eau", 2, 0.5, true, true);
  sac(alix, "Radio à dynamo", 1, {}, true);
  sac(alix, "Sifflet", 0, {}, true);
  sac(alix, "Couverture de survie", 1, {}, false);

  // Alix's main bag, then the light one holding one water article; Noé's
  // main bag alone.
  const auto sacs = valeur(sacs_des_membres(base));
  ASSERT_EQ(sacs.size(), 3u);
  EXPECT_EQ(sacs[0].membre.prenom + (sacs[0].leger ? " L" : " P"), "Alix P");
  EXPECT_EQ(sacs[1].membre.prenom + (sacs[1].leger ? " L" : " P"), "Alix L");
  EXPECT_EQ(sacs[1].litres_eau, 1.0);
  EXPECT_EQ(sacs[2].membre.prenom + (sacs[2].leger ? " L" : " P"), "Noé P");

  const auto d = valeur(simuler("domicile"));
  EXPECT_EQ(d.besoins.eau.en_stock, 6.0);
  EXPECT_EQ(d.articles_sur_place, 2u);
  EXPECT_TRUE(present(d, "lampe"));
  // The main bag's water and the light bag's litre.
  EXPECT_EQ(d.eau_sacs, sacs[0].litres_eau + 1.0);
  EXPECT_TRUE(present(d, "radio", true));
  EXPECT_FALSE(present(d, "sifflet", true));  // quantity 0
  EXPECT_FALSE(present(d, "chaud", true));    // not present
  EXPECT_EQ(d.equipements.size(), 12u);

  const auto r = valeur(simuler("refuge", chalet));
  EXPECT_EQ(r.besoins.eau.en_stock, 10.0);
  EXPECT_EQ(r.articles_sur_place, 1u);
  EXPECT_FALSE(present(r, "lampe"));

  const auto c = valeur(simuler("chemin"));
  EXPECT_EQ(c.articles_sur_place, 0u);
  EXPECT_EQ(c.besoins.eau.en_stock, 0.0);
  EXPECT_TRUE(std::ranges::none_of(c.equipements, [](const auto& p) { return p.dans_stock; }));
  EXPECT_TRUE(present(c, "radio", true));
  EXPECT_EQ(c.eau_sacs, d.eau_sacs);
}

TEST_F(SimulationFoyer, ObjetsDuLieuComptentSurPlace) {
  objets::Objet o = objet(maison, "libre", "cave");
  o.nom = "Réchaud à gaz";
  enregistrer(o);
  o.nom = "Masque FFP2";
  sql("UPDATE objets SET quantite = 0 WHERE id = " + std::to_string(enregistrer(o)));
  const auto d = valeur(simuler("domicile"));
  EXPECT_TRUE(present(d, "rechaud"));
  EXPECT_FALSE(present(d, "masque"));
  EXPECT_FALSE(present(valeur(simuler("chemin")), "rechaud"));
}

TEST_F(SimulationFoyer, Refus) {
  struct Cas {
    const char* lieu;
    std::optional<std::int64_t> refuge;
    const char* francais;
    const char* anglais;
  } cas[] = {
      {"refuge", std::nullopt, "Lieu introuvable.", "Place not found."},
      {"refuge", maison, "Lieu introuvable.", "Place not found."},
      {"refuge", 999, "Lieu introuvable.", "Place not found."},
      {"Domicile", std::nullopt, "Lieu inconnu : Domicile.", "Unknown place: Domicile."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lieu);
    const auto r = simuler(c.lieu, c.refuge);
    ASSERT_FALSE(r);
    EXPECT_EQ(message_erreur_commande(r.error(), false), c.francais);
    EXPECT_EQ(message_erreur_commande(r.error(), true), c.anglais);
  }
  const auto zero = simuler("domicile", {}, 0);
  ASSERT_FALSE(zero);
  EXPECT_EQ(message_erreur_commande(zero.error(), false),
            "La durée doit être un nombre de jours positif.");
}

TEST_F(SimulationFoyer, SansLieuPrincipalLeStockCompteAuDomicile) {
  sql("DELETE FROM habitations WHERE role = 'principal'");
  stock("eau", "Eau", 6, "L", "");
  stock("eau", "Eau du chalet", 10, "L", "Chalet");
  const auto d = valeur(simuler("domicile"));
  EXPECT_EQ(d.besoins.eau.en_stock, 6.0);
  const Json j = ecrire_simulation_ressources(d);
  std::vector<std::string> cles;
  for (const auto& [cle, v] : j.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"besoins", "eau_sacs", "articles_sur_place",
                                            "equipements"}));
}

// The site figures' sources as the program plugs them in, for the whole
// run: what is kept names them by their address.
const BesoinsFoyerReels kBesoinsDuSite;
const objets::SourcesSite kSourcesDuSite{
    kBesoinsDuSite,
    [](const std::vector<objets::Objet>& objets, const Habitation& lieu, Territoire territoire) {
      return articles_des_objets(objets, lieu, territoire);
    },
    [](Base& b, const Habitation& lieu, std::span<const objets::Objet> objets,
       std::int64_t aujourdhui) -> Resultat<std::vector<objets::ElementPlanSite>> {
      std::vector<EntretienPrevu> plan;
      KAVELO_LIRE(plan, plan_entretien_du_lieu(b, lieu, objets, aujourdhui));
      std::vector<objets::ElementPlanSite> elements;
      for (auto& e : plan) elements.push_back({e.objet_id, e.geste, e.jours, e.prochain_le});
      return elements;
    },
    [](Base& b, std::span<const ArticleStock> stock, const Habitation& lieu,
       std::span<const objets::Objet> objets) {
      return evaluer_besoins_foyer(b, stock, lieu, objets);
    }};

// The written answers of the resources, places and targets reads, kept
// between calls while nothing changed, read through the household state as
// the program reads them.
class ReponsesGardees : public test_foyer::LieuxEssai {
 protected:
  ReponsesGardees() { objets::brancher_catalogue_objets(); }
  ~ReponsesGardees() override { brancher_catalogue_genres(nullptr); }
};

// Each read as the command answers it, on the caller's day; the pointer
// tells whether two calls gave the very same kept text.
using LectureEcrite =
    std::function<Resultat<std::shared_ptr<const std::string>>(Base&, std::int64_t jour)>;
struct LectureGardeeEssai {
  std::string nom;
  LectureEcrite lire;
  bool suit_le_jour;
};

TEST_F(ReponsesGardees, WhatIsKeptNeverOutlivesASaveOrTheDay) {
  Habitation h = test_foyer::maison();
  h.pieces.push_back(test_foyer::piece_de("cuisine"));
  const std::int64_t lieu = sauver(h);
  const std::string cuisine = valeur(lire_habitation_seule(base, lieu)).pieces.at(0).uid;
  ASSERT_FALSE(cuisine.empty());
  const std::int64_t refuge = sauver(test_foyer::maison("Cabane", "secondaire"));
  ajouter_membre("Ana");
  const std::string eau = objets::format_effectif("eau", "");
  sql("INSERT INTO stock_articles (categorie, nom, quantite, unite, peremption) VALUES "
      "('eau', 'Eau', 12, 'L', '" + date_depuis_jours(aujourdhui_en_jours() + 10) + "')");
  sql("INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement) VALUES "
      "('divers', 'Lampe frontale', 1, 'u', 'Cabane')");
  sql("INSERT INTO objets_objectifs (habitation_id, genre, format, quantite) VALUES (" +
      std::to_string(lieu) + ", 'eau', '" + eau + "', 10)");

  const std::filesystem::path chemin = dossier / "foyer" / "foyer.sqlite";
  auto ecrivain = ouvrir_base_chiffree(chemin, test_foyer::cle_essai(7));
  ASSERT_TRUE(ecrivain);
  auto pret = preparer_base_foyer(std::move(*ecrivain));
  ASSERT_TRUE(pret);
  auto vide = ouvrir_base_en_memoire();
  ASSERT_TRUE(vide);
  EtatFoyer etat(std::move(*vide));
  etat.remplacer_base(std::move(*pret), [chemin] {
    return ouvrir_base_foyer_en_lecture(chemin, test_foyer::cle_essai(7));
  });

  const std::vector<LectureGardeeEssai> lectures = {
      {"ressources",
       [](Base& b, std::int64_t jour) { return ecrire_ressources_au_rythme_du_foyer(b, jour); },
       true},
      {"ressources_site",
       [&](Base& b, std::int64_t jour) {
         return objets::ecrire_ressources_site(b, lieu, kSourcesDuSite, jour);
       },
       true},
      {"simulation_domicile",
       [](Base& b, std::int64_t jour) {
         return ecrire_simulation_ressources(b, "domicile", std::nullopt, 3, jour);
       },
       true},
      {"habitations", [](Base& b, std::int64_t) { return ecrire_habitations(b); }, false},
      {"alertes_sites", [](Base& b, std::int64_t) { return objets::ecrire_alertes_sites(b); }, false},
      {"objectifs_manquants",
       [](Base& b, std::int64_t) { return objets::ecrire_objectifs_manquants(b); }, false},
  };
  const auto par_l_etat = [&](const LectureGardeeEssai& l, std::int64_t jour) {
    return valeur(etat.lire([&](Base& b) { return l.lire(b, jour); }));
  };
  // The fixture's own connection is no read of the state: nothing is kept.
  const auto a_neuf = [&](const LectureGardeeEssai& l, std::int64_t jour) {
    return *valeur(l.lire(base, jour));
  };

  const std::int64_t aujourdhui = aujourdhui_en_jours();
  std::vector<std::string> precedents;
  for (const LectureGardeeEssai& l : lectures) {
    const auto premier = par_l_etat(l, aujourdhui);
    ASSERT_TRUE(premier) << l.nom;
    EXPECT_EQ(*premier, a_neuf(l, aujourdhui)) << l.nom;
    // The second call is answered from what the first kept.
    EXPECT_EQ(par_l_etat(l, aujourdhui).get(), premier.get()) << l.nom;
    precedents.push_back(*premier);
  }

  struct Etape {
    std::string quoi;
    std::function<Resultat<void>(Base&)> ecrire;  // none: only the day moves
    std::int64_t jour;
    std::set<std::string> changent;  // the reads whose answer this step changes
    std::set<std::string> gardees = {};  // the reads whose kept answer stands, not worked out again
  };
  const auto requete = [](std::string texte) {
    return [texte](Base& b) { return b.executer(texte); };
  };
  const std::set<std::string> du_jour = {"ressources", "ressources_site", "simulation_domicile"};
  std::set<std::string> toutes;
  for (const LectureGardeeEssai& l : lectures) toutes.insert(l.nom);
  const std::vector<Etape> etapes = {
      {"water put in the kitchen",
       requete("INSERT INTO objets (habitation_id, piece_uid, genre, format, quantite) VALUES (" +
               std::to_string(lieu) + ", '" + cuisine + "', 'eau', '" + eau + "', 4)"),
       aujourdhui,
       {"ressources", "ressources_site", "simulation_domicile", "habitations",
        "objectifs_manquants"}},
      {"the stock's water drunk", requete("UPDATE stock_articles SET quantite = 0.5 WHERE nom = 'Eau'"), aujourdhui,
       {"ressources", "ressources_site", "simulation_domicile"}},
      {"three weeks later, the stock's water expired", nullptr, aujourdhui + 21, du_jour},
      {"back to today", nullptr, aujourdhui, du_jour},
      {"the target raised", requete("UPDATE objets_objectifs SET quantite = 40"), aujourdhui,
       {"objectifs_manquants"}},
      {"the kitchen named",
       [&](Base& b) -> Resultat<void> {
         Habitation renommee;
         KAVELO_LIRE(renommee, lire_habitation_seule(b, lieu));
         renommee.pieces.at(0).nom = "Coin repas";
         KAVELO_ESSAYER(sauver_habitation(b, renommee));
         return {};
       },
       aujourdhui, {"habitations", "ressources"}},
      {"a smoke detector last checked long ago",
       requete("INSERT INTO objets (habitation_id, piece_uid, genre, quantite, mis_en_service_le, "
               "entretien_le) VALUES (" + std::to_string(lieu) + ", '" + cuisine +
               "', 'detecteur-fumee', 1, '2020-06-01', '2021-01-01')"),
       aujourdhui, {"alertes_sites"}},
      {"its check done", requete("UPDATE objets SET entretien_le = date('now') WHERE genre = "
                                 "'detecteur-fumee'"),
       aujourdhui, {"alertes_sites"}},
      // The members are compared by their rows: a form saved unchanged
      // leaves every answer kept, a change of what the needs read does not.
      {"a member's form saved unchanged",
       requete("UPDATE membres SET prenom = prenom, poids_kg = poids_kg, notes = notes"), aujourdhui,
       {}, toutes},
      {"a member saved away and back in one save",
       requete("UPDATE membres SET notes = 'x'; UPDATE membres SET notes = ''"), aujourdhui, {}, toutes},
      {"a member's treatments and note written",
       requete("UPDATE membres SET traitements = 'insuline', notes = 'clé chez la voisine'"), aujourdhui,
       {}, toutes},
      {"a member now a baby",
       requete("UPDATE membres SET categorie = 'bebe', annee_naissance = CAST(strftime('%Y') AS "
               "INTEGER) - 1"),
       aujourdhui, {"ressources", "simulation_domicile"}},
      {"the baby now a 20 kg dog", requete("UPDATE membres SET categorie = 'animal', poids_kg = 20"),
       aujourdhui, {"ressources", "ressources_site", "simulation_domicile"}},
      {"the dog at 30 kg", requete("UPDATE membres SET poids_kg = 30"), aujourdhui,
       {"ressources", "ressources_site", "simulation_domicile"}},
      {"a second member", requete("INSERT INTO membres (prenom, categorie) VALUES ('Ana', 'adulte')"),
       aujourdhui, {"ressources", "ressources_site", "simulation_domicile"}},
  };
  std::vector<const std::string*> gardees;
  for (const LectureGardeeEssai& l : lectures)
    gardees.push_back(valeur(etat.lire([&](Base& b) { return l.lire(b, aujourdhui); })).get());
  for (const Etape& e : etapes) {
    if (e.ecrire) {
      ASSERT_TRUE(etat.ecrire(e.ecrire)) << e.quoi;
    }
    for (std::size_t i = 0; i < lectures.size(); ++i) {
      const LectureGardeeEssai& l = lectures[i];
      const auto vu = par_l_etat(l, e.jour);
      ASSERT_TRUE(vu) << l.nom << " " << e.quoi;
      EXPECT_EQ(*vu, a_neuf(l, e.jour)) << l.nom << " " << e.quoi;
      if (e.changent.contains(l.nom)) {
        EXPECT_NE(*vu, precedents[i]) << l.nom << " " << e.quoi;
      }
      if (e.gardees.contains(l.nom)) {
        EXPECT_EQ(vu.get(), gardees[i]) << l.nom << " " << e.quoi;
      }
      EXPECT_EQ(par_l_etat(l, e.jour).get(), vu.get()) << l.nom << " " << e.quoi;
      precedents[i] = *vu;
      gardees[i] = vu.get();
    }
  }

  // One result is kept at a time: the other place and duration are answered
  // for themselves, and so is the first again after them.
  const auto simulation = [&](Base& b, std::string_view ou, std::optional<std::int64_t> refuge_id,
                              double jours) {
    return ecrire_simulation_ressources(b, ou, refuge_id, jours, aujourdhui);
  };
  const std::vector<std::tuple<std::string_view, std::optional<std::int64_t>, double>> arguments = {
      {"domicile", std::nullopt, 3}, {"refuge", refuge, 3}, {"domicile", std::nullopt, 7},
      {"chemin", std::nullopt, 3}, {"domicile", std::nullopt, 3}};
  std::set<std::string> differentes;
  for (const auto& [ou, refuge_id, jours] : arguments) {
    const auto vu = valeur(etat.lire([&](Base& b) { return simulation(b, ou, refuge_id, jours); }));
    ASSERT_TRUE(vu) << ou << " " << jours;
    EXPECT_EQ(*vu, *valeur(simulation(base, ou, refuge_id, jours))) << ou << " " << jours;
    differentes.insert(*vu);
  }
  EXPECT_EQ(differentes.size(), arguments.size() - 1);
}

}  // namespace
}  // namespace kavelo::moteur
