#include "medicaments/rotation.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/colonnes.hpp"
#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "besoins/articles_objets.hpp"
#include "besoins/noms_et_textes.hpp"
#include "besoins/sacs_et_renouvellement.hpp"
#include "besoins/tables_besoins.hpp"
#include "calendrier/dates.hpp"
#include "ecrivain_json.hpp"
#include "inventaire_objets/consommations.hpp"
#include "json_comme_dump.hpp"
#include "objets/libelles.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

// The last day a date can be written with four digits of year.
constexpr std::int64_t kDernierJour = 2932896;  // 9999-12-31

std::int64_t premier_jour(std::string_view le, std::int64_t aujourdhui) {
  return jour_de_date(le).value_or(aujourdhui);
}

struct Entree {
  const ArticleStock* article;
  Consommation consommation;
  std::optional<GroupeReserve> inventaire;
  std::optional<std::int64_t> jour_peremption;
  std::string nom_plie;
};

}  // namespace

Resultat<std::vector<ConsommationArticle>> lire_consommations_articles(Requete& lignes) {
  std::vector<ConsommationArticle> sortie;
  KAVELO_ESSAYER(lignes.pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    ConsommationArticle c;
    KAVELO_LIRE(c.article_id, colonnes::entier(r, 0));
    KAVELO_LIRE(c.total, colonnes::reel(r, 1));
    KAVELO_LIRE(c.premier_le, colonnes::texte(r, 2));
    sortie.push_back(std::move(c));
    return {};
  }));
  return sortie;
}

Resultat<std::vector<ConsommationCase>> lire_consommations_objets(Requete& lignes) {
  std::vector<ConsommationCase> sortie;
  KAVELO_ESSAYER(lignes.pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    ConsommationCase c;
    KAVELO_LIRE(c.habitation_id, colonnes::entier(r, 0));
    KAVELO_LIRE(c.genre, colonnes::texte(r, 1));
    KAVELO_LIRE(c.format, colonnes::texte(r, 2));
    KAVELO_LIRE(c.total, colonnes::reel(r, 3));
    KAVELO_LIRE(c.premier_le, colonnes::texte(r, 4));
    sortie.push_back(std::move(c));
    return {};
  }));
  return sortie;
}

ConsommationsArticles consommations_par_article(std::span<const ConsommationArticle> lignes,
                                                std::int64_t aujourdhui) {
  ConsommationsArticles m;
  for (const ConsommationArticle& l : lignes)
    m[l.article_id] = {l.total, premier_jour(l.premier_le, aujourdhui)};
  return m;
}

ConsommationsParCase consommations_par_case(std::span<const ConsommationCase> lignes,
                                            std::int64_t aujourdhui) {
  ConsommationsParCase m;
  for (const ConsommationCase& l : lignes)
    m[{l.genre, l.habitation_id, l.format}] = {l.total, premier_jour(l.premier_le, aujourdhui)};
  return m;
}

std::vector<MedicamentObjet> medicaments_des_objets(std::span<const ReserveRecente> reserves,
                                                    Territoire territoire, std::int64_t aujourdhui,
                                                    const ConsommationsParCase& consommations) {
  std::vector<MedicamentObjet> sortie;
  for (const ReserveRecente& r : reserves) {
    if (r.article.categorie != "medicaments") continue;
    MedicamentObjet m;
    m.article = r.article;
    m.inventaire = r.groupe;
    if (m.article.nom.empty()) {
      m.article.nom = objets::libelle_catalogue(territoire, r.groupe.genre);
      if (!r.groupe.format.empty()) {
        std::string format = r.groupe.format;
        std::ranges::replace(format, '-', ' ');
        m.article.nom += " (" + format + ")";
      }
    }
    const auto c = consommations.find({r.groupe.genre, r.groupe.habitation_id, r.groupe.format});
    if (c != consommations.end()) {
      m.consomme = c->second.consomme;
      m.premier_jour = c->second.premier_jour;
    } else {
      m.premier_jour = aujourdhui;
    }
    sortie.push_back(std::move(m));
  }
  return sortie;
}

RotationMedicaments calculer_rotation_medicaments(std::span<const Membre> membres,
                                                  std::span<const ArticleStock> articles,
                                                  const ConsommationsArticles& consommations,
                                                  std::span<const MedicamentObjet> objets,
                                                  std::int64_t aujourdhui) {
  std::vector<Entree> entrees;
  for (const ArticleStock& a : articles) {
    if (a.categorie != "medicaments") continue;
    Consommation c{0, aujourdhui};
    if (a.id) {
      if (const auto it = consommations.find(*a.id); it != consommations.end()) c = it->second;
    }
    entrees.push_back({&a, c, std::nullopt, {}, {}});
  }
  for (const MedicamentObjet& o : objets) {
    if (o.article.categorie != "medicaments") continue;
    entrees.push_back({&o.article, {o.consomme, o.premier_jour}, o.inventaire, {}, {}});
  }
  // Boxes of one medicine share their name: each name is folded once.
  std::unordered_map<std::string_view, std::string> plies;
  for (Entree& e : entrees) {
    if (e.article->peremption) e.jour_peremption = jour_de_date(*e.article->peremption);
    auto [pli, nouveau] = plies.try_emplace(e.article->nom);
    if (nouveau) pli->second = normaliser_texte(e.article->nom);
    e.nom_plie = pli->second;
  }
  std::ranges::stable_sort(entrees, [](const Entree& a, const Entree& b) {
    const std::int64_t ja = a.jour_peremption.value_or(std::numeric_limits<std::int64_t>::max());
    const std::int64_t jb = b.jour_peremption.value_or(std::numeric_limits<std::int64_t>::max());
    if (ja != jb) return ja < jb;
    return a.nom_plie < b.nom_plie;
  });

  // Members often share a treatment text: each distinct text is searched once.
  std::vector<const Membre*> concernes;
  std::vector<std::string> traitements_comparables;
  std::vector<std::size_t> traitement_du_membre;
  for (const Membre& m : membres) {
    if (m.categorie == "animal") continue;
    concernes.push_back(&m);
    std::string forme = forme_comparable(m.traitements);
    const auto it = std::ranges::find(traitements_comparables, forme);
    traitement_du_membre.push_back(
        static_cast<std::size_t>(it - traitements_comparables.begin()));
    if (it == traitements_comparables.end()) traitements_comparables.push_back(std::move(forme));
  }

  // The folded names are counted once; the matches with the treatments are
  // worked out once per distinct name.
  std::unordered_map<std::string, std::int64_t> par_nom;
  for (const Entree& e : entrees) ++par_nom[e.nom_plie];
  std::unordered_map<std::string, std::int64_t> utilisables;
  std::unordered_map<std::string, std::vector<bool>> couvre;
  auto traitements_du_nom = [&](const std::string& nom) -> const std::vector<bool>& {
    auto it = couvre.find(nom);
    if (it != couvre.end()) return it->second;
    const std::string nom_comparable = forme_comparable(nom);
    std::vector<bool> par_texte;
    par_texte.reserve(traitements_comparables.size());
    for (const std::string& t : traitements_comparables)
      par_texte.push_back(nom_dans_forme(nom_comparable, t));
    std::vector<bool> v;
    v.reserve(concernes.size());
    for (const std::size_t i : traitement_du_membre) v.push_back(par_texte[i]);
    return couvre.emplace(nom, std::move(v)).first->second;
  };

  RotationMedicaments r;
  r.medicaments.reserve(entrees.size());
  for (const Entree& e : entrees) {
    LigneRotation l;
    l.article = *e.article;
    const double q = e.article->quantite;
    if (e.jour_peremption) {
      l.jours_restants = *e.jour_peremption - aujourdhui;
      l.perime = *l.jours_restants < 0;
      l.bientot_perime = *l.jours_restants >= 0 && *l.jours_restants <= kAlertePeremption;
    }
    l.consomme = e.consommation.consomme;
    const std::int64_t ecart = aujourdhui - e.consommation.premier_jour;
    l.jours_observes = ecart < 0 ? 1 : std::min(ecart + 1, kFenetreMedicaments);
    if (l.consomme > 0) {
      const double par_jour = l.consomme / static_cast<double>(l.jours_observes);
      l.par_jour = par_jour;
      if (q > 0) {
        const double jours = std::floor(q / par_jour);
        if (jours <= static_cast<double>(kDernierJour - aujourdhui))
          l.epuisement = date_depuis_jours(aujourdhui + static_cast<std::int64_t>(jours));
      }
      if (l.jours_restants && *l.jours_restants >= 0)
        l.reste_a_peremption =
            std::max(0.0, q - static_cast<double>(*l.jours_restants + 1) * par_jour);
    }
    l.meme_nom = par_nom[e.nom_plie];
    if (q > 0 && !l.perime) l.rang = ++utilisables[e.nom_plie];
    l.en_premier = l.rang == 1;
    const std::vector<bool>& c = traitements_du_nom(e.article->nom);
    for (std::size_t i = 0; i < concernes.size(); ++i)
      if (c[i]) l.pour.push_back(concernes[i]->prenom);
    l.inventaire = e.inventaire;
    r.medicaments.push_back(std::move(l));
  }

  for (std::size_t i = 0; i < concernes.size(); ++i) {
    const Membre& m = *concernes[i];
    if (rogner_blancs(m.traitements).empty()) continue;
    TraitementMembre t{m.prenom, m.traitements, {}};
    for (const LigneRotation& l : r.medicaments)
      if (l.article.quantite > 0 && traitements_du_nom(l.article.nom)[i])
        t.articles.push_back(l.article.nom);
    r.traitements.push_back(std::move(t));
  }
  r.aujourd_hui = date_depuis_jours(aujourdhui);
  r.source = {"kavelo-preparation", "Kavelo, fiches de préparation", 5, std::nullopt};
  for (const char* cle : {"rotation", "fenetre-medicaments", "alerte-peremption"})
    r.hypotheses.push_back(preparer_source_calculateur(*entree_hypothese(cle, Territoire::France)));
  return r;
}

Hypothese hypothese_du_territoire(Territoire territoire, const EntreeHypothese& entree) {
  Hypothese h = preparer_source_calculateur(entree);
  switch (territoire) {
    case Territoire::France:
      return h;
    case Territoire::EtatsUnis:
      return adapter_hypothese_us(std::move(h));
    case Territoire::RoyaumeUni:
      return adapter_hypothese_uk(std::move(h));
  }
  return h;
}

Hypothese hypothese_rotation(Territoire territoire) {
  return hypothese_du_territoire(territoire, *entree_hypothese("rotation", territoire));
}

Resultat<RotationMedicaments> rotation_du_foyer(Base& base, std::int64_t aujourdhui) {
  KAVELO_ESSAYER(tables_besoins());
  const std::string debut = date_depuis_jours(aujourdhui - (kFenetreMedicaments - 1));
  // The day totals the triggers keep hold the same sums and first dates as
  // the take-outs, one row per day instead of one per take-out; grouped in
  // article order on their key, with no sort.
  auto stock = base.preparer(
      "SELECT c.article_id, sum(c.quantite), min(c.le) FROM consommations_jours c "
      "WHERE c.article_id IN (SELECT id FROM stock_articles WHERE categorie = 'medicaments') "
      "AND c.le >= ?1 GROUP BY c.article_id");
  if (!stock) return echec(std::move(stock.error()));
  stock->lier(1, debut);
  std::vector<ConsommationArticle> lignes_stock;
  KAVELO_LIRE(lignes_stock, lire_consommations_articles(*stock));
  const ConsommationsArticles par_article = consommations_par_article(lignes_stock, aujourdhui);

  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));

  std::vector<ReserveRecente> reserves;
  KAVELO_LIRE(reserves, objets::consommations_recentes(base, kFenetreMedicaments, "medicaments"));
  // Only the medicine reserves' slots are looked up, each by its key in the
  // slot index: grouping every slot of every place read the whole index.
  std::set<std::tuple<std::int64_t, std::string_view, std::string_view>> cases;
  std::vector<ConsommationCase> lignes_objets;
  for (const ReserveRecente& r : reserves) {
    if (r.article.categorie != "medicaments") continue;
    if (!cases.emplace(r.groupe.habitation_id, r.groupe.genre, r.groupe.format).second) continue;
    auto objets = base.preparer(
        "SELECT habitation_id, genre, format, sum(quantite), min(le) FROM objets_consommations "
        "WHERE habitation_id = ?1 AND genre = ?2 AND format = ?3 AND le >= ?4 "
        "GROUP BY habitation_id, genre, format");
    if (!objets) return echec(std::move(objets.error()));
    objets->lier(1, r.groupe.habitation_id).lier(2, r.groupe.genre).lier(3, r.groupe.format).lier(4, debut);
    std::vector<ConsommationCase> lues;
    KAVELO_LIRE(lues, lire_consommations_objets(*objets));
    std::ranges::move(lues, std::back_inserter(lignes_objets));
  }
  const ConsommationsParCase par_case = consommations_par_case(lignes_objets, aujourdhui);
  const std::vector<MedicamentObjet> medicaments =
      medicaments_des_objets(reserves, territoire, aujourdhui, par_case);
  // Their notes are never shown here: a note saved leaves the answer kept.
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres_sans_notes(base));
  // Only the medicines: the rest of the stock would be read, and its dates
  // estimated, for nothing.
  std::vector<ArticleStock> articles;
  KAVELO_LIRE(articles, lister_articles_stock(base, {"medicaments"}));

  RotationMedicaments r =
      calculer_rotation_medicaments(membres, articles, par_article, medicaments, aujourdhui);
  switch (territoire) {
    case Territoire::France:
      break;
    case Territoire::EtatsUnis:
      r.source.document = "kavelo-preparedness-us";
      r.source.libelle = "Kavelo Preparedness Guides";
      break;
    case Territoire::RoyaumeUni:
      r.source.document = "kavelo-preparedness-uk";
      r.source.libelle = "Kavelo Preparedness Guides (UK)";
      break;
  }
  r.hypotheses = {
      hypothese_rotation(territoire),
      hypothese_du_territoire(territoire, *entree_hypothese("fenetre-medicaments", territoire)),
      hypothese_du_territoire(territoire, *entree_hypothese("alerte-peremption", territoire))};
  return r;
}

namespace {

// The compact writer with its texts and reals in the bytes a Json tree of
// the same answer dumped to, which the answer kept when it moved to it.
class Ecriture {
 public:
  explicit Ecriture(std::size_t octets) { json_.reserver(octets); }
  EcrivainJson& json() { return json_; }
  void texte(std::string_view v) {
    valeur_.clear();
    ajouter_texte_comme_dump(valeur_, v);
    json_.brut(valeur_);
  }
  void texte(const std::string& v) { texte(std::string_view(v)); }
  void texte(const std::optional<std::string>& v) { v ? texte(*v) : json_.nul(); }
  void reel(double v) {
    valeur_.clear();
    ajouter_reel_comme_dump(valeur_, v);
    json_.brut(valeur_);
  }
  void reel(const std::optional<double>& v) { v ? reel(*v) : json_.nul(); }
  void textes(std::span<const std::string> liste) {
    json_.debut_liste();
    for (const std::string& t : liste) texte(t);
    json_.fin_liste();
  }
  // The ten keys of the stock article's Json form, in its order.
  void article(const ArticleStock& a) {
    json_.debut_objet();
    json_.champ("id", a.id);
    json_.cle("categorie");
    texte(a.categorie);
    json_.cle("nom");
    texte(a.nom);
    json_.cle("quantite");
    reel(a.quantite);
    json_.cle("unite");
    texte(a.unite);
    json_.cle("emplacement");
    texte(a.emplacement);
    json_.cle("peremption");
    texte(a.peremption);
    json_.cle("litres_par_unite");
    reel(a.litres_par_unite);
    json_.cle("kcal_par_unite");
    reel(a.kcal_par_unite);
    json_.cle("peremption_estimee");
    texte(a.peremption_estimee);
    json_.fin_objet();
  }

 private:
  EcrivainJson json_;
  std::string valeur_;
};

}  // namespace

namespace {

// Keys, punctuation, numbers and literals of one medicine line: the widest
// line holds six reals of up to 24 characters and six integers of 20.
constexpr std::size_t kOctetsLigneHorsTextes = 700;

std::size_t octets_texte(const std::string& t) { return t.size() + 3; }
std::size_t octets_texte(const std::optional<std::string>& t) { return t ? t->size() + 3 : 5; }

// Room for the whole answer when its texts need no escape, so that the text
// never grows: each growth of some 300 KB copied it all into fresh pages.
std::size_t taille_prevue(const RotationMedicaments& r, std::size_t fin) {
  std::size_t n = fin + 64;
  for (const TraitementMembre& t : r.traitements) {
    n += 48 + octets_texte(t.prenom) + octets_texte(t.traitement);
    for (const std::string& a : t.articles) n += octets_texte(a);
  }
  for (const LigneRotation& l : r.medicaments) {
    const ArticleStock& a = l.article;
    n += kOctetsLigneHorsTextes + octets_texte(a.categorie) + octets_texte(a.nom) +
         octets_texte(a.unite) + octets_texte(a.emplacement) + octets_texte(a.peremption) +
         octets_texte(a.peremption_estimee) + octets_texte(l.epuisement);
    for (const std::string& p : l.pour) n += octets_texte(p);
    if (l.inventaire) n += octets_texte(l.inventaire->genre) + octets_texte(l.inventaire->format);
  }
  return n;
}

}  // namespace

std::string ecrire_rotation_medicaments(const RotationMedicaments& r) {
  // Some 700 lines for a large household: written straight to text rather
  // than built as a Json tree first.
  // The citation and the three hypotheses are short: their one Json form.
  const std::string source = json_compact(Json(r.source));
  std::vector<std::string> hypotheses;
  std::size_t octets_fin = source.size() + 40;
  for (const Hypothese& h : r.hypotheses) {
    hypotheses.push_back(json_compact(Json(h)));
    octets_fin += hypotheses.back().size() + 1;
  }
  Ecriture e(taille_prevue(r, octets_fin));
  EcrivainJson& json = e.json();
  json.debut_objet();
  json.cle("aujourd_hui");
  e.texte(r.aujourd_hui);
  json.cle("traitements");
  json.debut_liste();
  for (const TraitementMembre& t : r.traitements) {
    json.debut_objet();
    json.cle("prenom");
    e.texte(t.prenom);
    json.cle("traitement");
    e.texte(t.traitement);
    json.cle("articles");
    e.textes(t.articles);
    json.fin_objet();
  }
  json.fin_liste();
  json.cle("medicaments");
  json.debut_liste();
  for (const LigneRotation& l : r.medicaments) {
    json.debut_objet();
    json.cle("article");
    e.article(l.article);
    json.champ("jours_restants", l.jours_restants);
    json.champ("perime", l.perime);
    json.champ("bientot_perime", l.bientot_perime);
    json.cle("consomme");
    e.reel(l.consomme);
    json.champ("jours_observes", l.jours_observes);
    json.cle("par_jour");
    e.reel(l.par_jour);
    json.cle("epuisement");
    e.texte(l.epuisement);
    json.cle("reste_a_peremption");
    e.reel(l.reste_a_peremption);
    json.champ("rang", l.rang);
    json.champ("meme_nom", l.meme_nom);
    json.champ("en_premier", l.en_premier);
    json.cle("pour");
    e.textes(l.pour);
    json.cle("inventaire");
    if (l.inventaire) {
      json.debut_objet();
      json.champ("habitation_id", l.inventaire->habitation_id);
      json.cle("genre");
      e.texte(l.inventaire->genre);
      json.cle("format");
      e.texte(l.inventaire->format);
      json.fin_objet();
    } else {
      json.nul();
    }
    json.fin_objet();
  }
  json.fin_liste();
  json.cle("source_reserve");
  json.brut(source);
  json.cle("hypotheses");
  json.debut_liste();
  for (const std::string& h : hypotheses) json.brut(h);
  json.fin_liste();
  json.fin_objet();
  return json.prendre();
}

namespace {

struct CleRotationEcrite {
  std::uint64_t epoque = 0;
  std::int64_t jour = 0;
  bool operator==(const CleRotationEcrite&) const = default;
};

DerniereLecture<CleRotationEcrite, std::string>& rotation_ecrite_gardee() {
  static DerniereLecture<CleRotationEcrite, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_rotation_du_foyer(Base& base,
                                                                      std::int64_t aujourdhui) {
  std::optional<CleRotationEcrite> cle;
  if (const auto epoque = EtatFoyer::epoque_lue(base)) cle = CleRotationEcrite{*epoque, aujourdhui};
  return reprendre_ou_lire(
      rotation_ecrite_gardee(), cle,
      [&]() -> Resultat<std::string> {
        RotationMedicaments r;
        KAVELO_LIRE(r, rotation_du_foyer(base, aujourdhui));
        return ecrire_rotation_medicaments(r);
      },
      [&] { return aujourdhui_en_jours() == aujourdhui; });
}

}  // namespace kavelo::moteur
