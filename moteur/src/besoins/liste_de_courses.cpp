#include "besoins/liste_de_courses.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "besoins/noms_et_textes.hpp"
#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "membres/membres.hpp"
#include "objets/genres_objets.hpp"
#include "territoire/territoire_foyer.hpp"
#include "texte_unicode.hpp"

// The bytes of articles_conseilles.json, compiled in by the build.
extern const unsigned char kavelo_articles_conseilles[];
extern const std::size_t kavelo_articles_conseilles_taille;

namespace kavelo::moteur {

namespace {

enum class Condition { Toujours, Bebe, Animaux, Traitement };

struct EntreeConseillee {
  std::string categorie;
  std::string nom;
  std::vector<std::string> mots;  // in comparable form
  std::int64_t page = 0;
  Condition condition = Condition::Toujours;
};

struct TablesConseillees {
  std::vector<EntreeConseillee> fr;
  std::vector<EntreeConseillee> uk;
};

std::vector<EntreeConseillee> lire_table(const Json& tableau) {
  std::vector<EntreeConseillee> t;
  for (const Json& l : tableau) {
    EntreeConseillee a{l.at("categorie"), l.at("nom"), {}, l.at("page"), Condition::Toujours};
    for (const Json& m : l.at("mots")) a.mots.push_back(forme_comparable(m.get<std::string>()));
    const std::string c = l.at("condition");
    a.condition = c == "always"      ? Condition::Toujours
                  : c == "baby"      ? Condition::Bebe
                  : c == "pets"      ? Condition::Animaux
                  : c == "treatment" ? Condition::Traitement
                                     : throw std::runtime_error("condition inconnue : " + c);
    t.push_back(std::move(a));
  }
  return t;
}

Resultat<TablesConseillees> lire_tables_conseillees(std::string_view texte) {
  const Json racine = Json::parse(texte);
  return TablesConseillees{lire_table(racine.at("articles_conseilles_fr")),
                           lire_table(racine.at("articles_conseilles_uk"))};
}

const TableIntegree<TablesConseillees>& tables_conseillees() {
  static const TableIntegree<TablesConseillees> table(
      "besoins/articles_conseilles.json",
      {reinterpret_cast<const char*>(kavelo_articles_conseilles),
       kavelo_articles_conseilles_taille},
      lire_tables_conseillees);
  return table;
}

struct ArticleDetenu {
  std::string forme;  // the name in comparable form, computed once
  std::optional<std::int64_t> jours_restants;
};

std::optional<std::string> pour(Condition c, bool anglais) {
  switch (c) {
    case Condition::Toujours:
      return std::nullopt;
    case Condition::Bebe:
      return anglais ? "baby" : "bébé";
    case Condition::Animaux:
      return anglais ? "pets" : "animaux";
    case Condition::Traitement:
      return anglais ? "current treatment" : "traitement en cours";
  }
  return std::nullopt;
}

std::optional<std::int64_t> restants(const std::optional<std::string>& peremption,
                                     std::int64_t aujourdhui) {
  if (!peremption) return std::nullopt;
  const auto jour = jour_de_date(*peremption);
  if (!jour) return std::nullopt;
  return *jour - aujourdhui + 1;
}

}  // namespace

const TableIntegreeBase& table_articles_conseilles() {
  return tables_conseillees();
}

Resultat<ListeDeCourses> calculer_liste_de_courses(Territoire territoire,
                                                   std::span<const Membre> membres,
                                                   std::span<const ArticleStock> reserves,
                                                   std::span<const EtatSac> sacs, double jours,
                                                   std::int64_t aujourdhui) {
  ListeDeCourses l;
  KAVELO_LIRE(l.besoins,
              calculer_besoins_membres(territoire, membres, reserves, jours, aujourdhui));
  // The needs have refused any duration that is not positive or too long.
  const auto n = static_cast<std::int64_t>(std::ceil(jours));
  l.a_renouveler = articles_a_renouveler(reserves, aujourdhui, n);

  std::vector<ArticleDetenu> detenus;
  for (const ArticleStock& a : reserves)
    if (a.quantite > 0)
      detenus.push_back({forme_comparable(a.nom), restants(a.peremption, aujourdhui)});
  for (const EtatSac& s : sacs)
    for (const ArticleSacLu& a : s.articles)
      if (a.present)
        detenus.push_back({forme_comparable(a.nom), restants(a.peremption, aujourdhui)});

  bool bebe = false;
  bool animaux = false;
  std::vector<const Membre*> traites;
  for (const Membre& m : membres) {
    bebe = bebe || m.categorie == "bebe";
    animaux = animaux || m.categorie == "animal";
    if (m.categorie != "animal" && !rogner_blancs(m.traitements).empty()) traites.push_back(&m);
  }

  const bool uk = territoire == Territoire::RoyaumeUni;
  const auto lues = tables_conseillees().acces();
  if (!lues) return echec(lues.error());
  const TablesConseillees& tables = **lues;
  for (const EntreeConseillee& e : uk ? tables.uk : tables.fr) {
    const bool applicable = e.condition == Condition::Toujours ||
                            (e.condition == Condition::Bebe && bebe) ||
                            (e.condition == Condition::Animaux && animaux) ||
                            (e.condition == Condition::Traitement && !traites.empty());
    if (!applicable) continue;
    bool trouve = false;
    bool couvert = false;
    for (const ArticleDetenu& d : detenus) {
      const bool correspond = std::ranges::any_of(
          e.mots, [&](const std::string& mot) { return d.forme.find(mot) != std::string::npos; });
      if (!correspond) continue;
      trouve = true;
      if (!d.jours_restants || *d.jours_restants >= n) {
        couvert = true;
        break;
      }
    }
    if (couvert) continue;
    l.manquants.push_back({e.categorie, e.nom,
                           uk ? source_guides_uk(e.page) : source_fiches_fr(e.page), trouve,
                           pour(e.condition, uk)});
  }

  for (const Membre* m : traites) {
    const bool couvert = std::ranges::any_of(reserves, [&](const ArticleStock& a) {
      return a.categorie == "medicaments" && a.quantite > 0 &&
             nom_dans_texte(a.nom, m->traitements);
    });
    if (!couvert) l.traitements_sans_reserve.push_back({m->prenom, m->traitements});
  }

  switch (territoire) {
    case Territoire::France:
      l.source_traitements = source_fiches_fr(5);
      break;
    case Territoire::EtatsUnis:
      l.source_traitements = {"kavelo-preparedness-us", "Kavelo Preparedness Guides", 5,
                              std::nullopt};
      break;
    case Territoire::RoyaumeUni:
      l.source_traitements = source_guides_uk(5);
      break;
  }
  return l;
}

Json ecrire_liste_de_courses(const ListeDeCourses& l) {
  Json o = Json::object();
  o["besoins"] = ecrire_besoins_foyer(l.besoins);
  Json renouveler = Json::array();
  for (const ArticleARenouveler& a : l.a_renouveler) renouveler.push_back(a);
  o["a_renouveler"] = std::move(renouveler);
  Json manquants = Json::array();
  for (const ArticleManquant& m : l.manquants) {
    Json j = Json::object();
    j["categorie"] = m.categorie;
    j["nom"] = m.nom;
    j["source"] = m.source;
    j["a_renouveler"] = m.a_renouveler;
    j["pour"] = m.pour ? Json(*m.pour) : Json(nullptr);
    manquants.push_back(std::move(j));
  }
  o["manquants"] = std::move(manquants);
  Json traitements = Json::array();
  for (const TraitementSansReserve& t : l.traitements_sans_reserve)
    traitements.push_back({{"prenom", t.prenom}, {"traitement", t.traitement}});
  o["traitements_sans_reserve"] = std::move(traitements);
  o["source_traitements"] = l.source_traitements;
  return o;
}

namespace {

struct CleListeDeCourses {
  std::uint64_t epoque = 0;
  double jours = 0;
  std::int64_t jour = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleListeDeCourses&) const = default;
};

DerniereLecture<CleListeDeCourses, std::string>& liste_de_courses_gardee() {
  static DerniereLecture<CleListeDeCourses, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_liste_de_courses_du_foyer(Base& base, double jours,
                                                                              std::int64_t aujourdhui) {
  std::optional<CleListeDeCourses> cle;
  if (const auto epoque = EtatFoyer::epoque_lue(base))
    cle = CleListeDeCourses{*epoque, jours, aujourdhui, catalogue_genres_branche()};
  return reprendre_ou_lire(
      liste_de_courses_gardee(), cle,
      [&]() -> Resultat<std::string> {
        Territoire territoire = Territoire::France;
        KAVELO_LIRE(territoire, territoire_du_foyer(base));
        // The list shows neither the members' notes nor the bags' records
        // beyond their articles: a note saved leaves the text kept.
        std::vector<Membre> membres;
        KAVELO_LIRE(membres, lister_membres_sans_notes(base));
        std::vector<ArticleStock> articles;
        KAVELO_LIRE(articles, evaluer_besoins_foyer(base));
        std::vector<EtatSac> sacs;
        KAVELO_LIRE(sacs, sacs_des_membres(base, false));
        ListeDeCourses liste;
        KAVELO_LIRE(liste, calculer_liste_de_courses(territoire, membres, articles, sacs, jours,
                                                     aujourdhui));
        return json_compact(ecrire_liste_de_courses(liste));
      },
      [&] { return aujourdhui_en_jours() == aujourdhui; });
}

}  // namespace kavelo::moteur
