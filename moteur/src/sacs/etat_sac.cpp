#include "sacs/etat_sac.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "base/colonnes.hpp"
#include "calendrier/dates.hpp"
#include "calendrier/territoire.hpp"
#include "casse_unicode.hpp"
#include "ecrivain_json.hpp"
#include "json_comme_dump.hpp"
#include "objets/genres_objets.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

// The pet-water items count in units, not as the household's water.
bool est_eau_du_foyer(const ArticleSacLu& a) {
  return a.nature.eau && a.nom != "Bottled water and a bowl for pets" &&
         a.nom != "Water and bowl for several days" && a.nom != "Eau et gamelle";
}

struct CapacitePile {
  std::string_view format, chimie;
  double mah;
};
constexpr CapacitePile kCapacitesPiles[] = {
    {"AA", "alcaline", 2500},        {"AA", "lithium", 3000},     {"AA", "rechargeable", 1900},
    {"AAA", "alcaline", 1100},       {"AAA", "lithium", 1200},    {"AAA", "rechargeable", 750},
    {"C", "alcaline", 7500},         {"C", "rechargeable", 3000}, {"D", "alcaline", 15000},
    {"D", "rechargeable", 5700},     {"9V", "alcaline", 550},     {"9V", "lithium", 1200},
    {"9V", "rechargeable", 200},     {"CR2032", "lithium", 220},  {"CR123A", "lithium", 1500},
    {"18650", "rechargeable", 2500},
};

Resultat<ArticleSacLu> lire_ligne_article_sac(const Requete& r, std::int64_t aujourdhui) {
  ArticleSacLu a;
#define KAVELO_COLONNE(var, expr) \
  auto var = (expr);              \
  if (!var) return echec(std::move(var.error()));
  KAVELO_COLONNE(id, colonnes::entier_optionnel(r, 0));
  KAVELO_COLONNE(membre_id, colonnes::entier(r, 1));
  KAVELO_COLONNE(nom, colonnes::texte(r, 2));
  KAVELO_COLONNE(quantite, colonnes::reel(r, 3));
  KAVELO_COLONNE(poids_g, colonnes::reel_optionnel(r, 4));
  KAVELO_COLONNE(peremption, colonnes::texte_optionnel(r, 5));
  KAVELO_COLONNE(present, colonnes::booleen(r, 6));
  KAVELO_COLONNE(litres, colonnes::reel_optionnel(r, 7));
  KAVELO_COLONNE(energie_le, colonnes::texte_optionnel(r, 8));
  KAVELO_COLONNE(echeance, colonnes::texte_optionnel(r, 9));
  KAVELO_COLONNE(jours_energie, colonnes::entier_optionnel(r, 10));
  KAVELO_COLONNE(jours_peremption, colonnes::entier_optionnel(r, 11));
  KAVELO_COLONNE(pile_format, colonnes::texte_optionnel(r, 12));
  KAVELO_COLONNE(pile_chimie, colonnes::texte_optionnel(r, 13));
  KAVELO_COLONNE(par_jeu, colonnes::entier_optionnel(r, 14));
  KAVELO_COLONNE(rechange, colonnes::entier_optionnel(r, 15));
  KAVELO_COLONNE(heures_par_jeu, colonnes::reel_optionnel(r, 16));
  KAVELO_COLONNE(consommation_ma, colonnes::reel_optionnel(r, 17));
  KAVELO_COLONNE(batterie_modele, colonnes::texte_optionnel(r, 18));
  KAVELO_COLONNE(confie, colonnes::booleen(r, 19));
  KAVELO_COLONNE(leger, colonnes::booleen(r, 20));
  KAVELO_COLONNE(ajoute_le, colonnes::texte_optionnel(r, 21));
#undef KAVELO_COLONNE

  a.nom = std::move(*nom);
  a.nature = nature_article_sac(a.nom);
  const std::optional<std::string>& energie = a.nature.energie;

  if (energie == "piles" && *pile_format) {
    a.piles = PilesAppareil{**pile_format,         pile_chimie->value_or(""), par_jeu->value_or(0),
                            rechange->value_or(0), *heures_par_jeu,           *consommation_ma};
  }
  const bool dynamo = a.piles && a.piles->format == "dynamo";
  if (energie == "batterie" && *batterie_modele) {
    const std::string_view t = rogner_blancs(**batterie_modele);
    if (!t.empty()) a.batterie_modele = std::string(t);
  }
  if (energie) a.energie_le = std::move(*energie_le);
  if (*jours_energie && a.energie_le && !dynamo) {
    a.energie_echeance = std::move(*echeance);
    a.jours_avant_energie = *jours_energie;
    a.energie_due = **jours_energie <= 0;
  }
  if (a.nature.perissable) a.peremption = std::move(*peremption);
  a.present = *present;
  if (a.nature.eau) a.litres = *litres;

  std::optional<std::string> genre = famille_du_genre(a.nom, a.litres.has_value());
  if (genre) {
    const auto categorie = categorie_du_genre(*genre);
    if (categorie != "eau" && categorie != "nourriture") genre.reset();
  }
  if (genre && a.nature.perissable && !a.peremption && a.present) {
    const std::optional<std::string>& date = *ajoute_le;
    a.peremption_estimee = peremption_estimee(
        *genre, "", date ? std::optional<std::string_view>(*date) : std::nullopt);
    if (a.peremption_estimee) {
      if (const auto jours = jours_depuis_date(*a.peremption_estimee))
        a.jours_avant_peremption = *jours - aujourdhui;
    }
  } else if (a.peremption) {
    a.jours_avant_peremption = *jours_peremption;
  }

  a.poids_previsionnel_g = poids_par_defaut(a.nom);
  a.id = *id;
  a.membre_id = *membre_id;
  a.quantite = *quantite;
  a.poids_g = *poids_g;
  a.confie = *confie;
  a.leger = *leger;
  if (a.piles) a.autonomie = autonomie_piles(*a.piles);
  return a;
}

// A member with its band, and the names its lists hold.
struct MembreTranche {
  const Membre* membre;
  Tranche tranche;
  std::set<std::string_view> noms_conseilles;
};

struct Contexte {
  Territoire territoire = Territoire::France;
  std::vector<MembreTranche> membres;
  std::map<std::int64_t, std::optional<std::int64_t>> porte_par;
  std::vector<std::size_t> porteurs_possibles;  // indexes into membres
  std::vector<ArticleSacLu> articles;           // the whole household's
};

const MembreTranche* trouver(const Contexte& c, std::int64_t id) {
  for (const auto& m : c.membres) {
    if (m.membre->id == id) return &m;
  }
  return nullptr;
}

bool meme_article(const ArticleSacLu& a, std::string_view nom,
                  const std::optional<std::span<const std::string_view>>& groupe) {
  if (a.nom == nom) return true;
  return groupe && std::ranges::find(*groupe, a.nom) != groupe->end();
}

ChiffresFoyer chiffres_foyer_article(const ArticleSacLu& article, const Contexte& c) {
  ChiffresFoyer chiffres;
  if (est_eau_du_foyer(article)) {
    const auto personnes = std::ranges::count_if(
        c.membres, [](const MembreTranche& m) { return m.membre->categorie != "animal"; });
    chiffres.recommande = litres_eau_par_personne(c.territoire) * static_cast<double>(personnes);
    for (const auto& a : c.articles) {
      if (est_eau_du_foyer(a)) chiffres.attribue += a.litres.value_or(0) * a.quantite;
    }
    chiffres.unite = "L";
    chiffres.regle = std::string(regle_eau(c.territoire));
    return chiffres;
  }
  const auto groupe = noms_equivalents(article.nom);
  for (const auto& a : c.articles) {
    if (meme_article(a, article.nom, groupe)) chiffres.attribue += a.quantite;
  }
  if (!est_article_catalogue(article.nom)) return chiffres;

  std::int64_t nombre = 0;
  std::vector<std::string_view> libelles;
  for (const auto& m : c.membres) {
    bool compte = m.noms_conseilles.contains(article.nom);
    if (!compte && groupe) {
      compte = std::ranges::any_of(
          *groupe, [&](std::string_view n) { return m.noms_conseilles.contains(n); });
    }
    if (!compte) continue;
    ++nombre;
    const std::string_view libelle = libelle_tranche(c.territoire, m.tranche);
    if (std::ranges::find(libelles, libelle) == libelles.end()) {
      libelles.push_back(libelle);
      chiffres.porteurs.emplace_back(cle_tranche(m.tranche));
    }
  }
  if (nombre == 0) return chiffres;
  chiffres.recommande = static_cast<double>(nombre);
  const bool fr = c.territoire == Territoire::France;
  std::string regle = fr ? "1 par " : "1 per ";
  for (std::size_t i = 0; i < libelles.size(); ++i) {
    if (i > 0) regle += fr ? " et par " : " and per ";
    regle += libelles[i];
  }
  chiffres.regle = std::move(regle);
  return chiffres;
}

std::vector<PilesFoyer> cumuler_piles_du_foyer(const std::vector<ArticleSacLu>& articles) {
  std::vector<PilesFoyer> cumul;
  for (const auto& a : articles) {
    if (!a.piles || a.piles->format == "dynamo" || a.piles->par_jeu <= 0) continue;
    // Whole devices, at least one; the bound keeps the conversion defined.
    const double arrondi = std::round(a.quantite);
    const std::uint64_t n = !(arrondi >= 1)   ? 1
                            : arrondi >= 1e18 ? static_cast<std::uint64_t>(1e18)
                                              : static_cast<std::uint64_t>(arrondi);
    auto it = std::ranges::find_if(cumul, [&](const PilesFoyer& p) {
      return p.format == a.piles->format && p.chimie == a.piles->chimie;
    });
    if (it == cumul.end()) {
      cumul.push_back({a.piles->format, a.piles->chimie, 0, 0, 0});
      it = std::prev(cumul.end());
    }
    it->appareils += n;
    it->dans_appareils += static_cast<std::uint64_t>(a.piles->par_jeu) * n;
    it->rechange += static_cast<std::uint64_t>(std::max<std::int64_t>(a.piles->rechange, 0));
  }
  return cumul;
}

struct Porteur {
  const MembreTranche* membre = nullptr;
  bool choisi = false;
};

Porteur porteur_du_membre(const Contexte& c, std::int64_t id) {
  const MembreTranche* x = trouver(c, id);
  if (x == nullptr || !a_besoin_de_porteur(x->tranche)) return {};
  const auto choix = c.porte_par.find(id);
  if (choix != c.porte_par.end() && choix->second) {
    for (const std::size_t i : c.porteurs_possibles) {
      const MembreTranche& p = c.membres[i];
      if (p.membre->id != id && p.membre->id == *choix->second) return {&p, true};
    }
  }
  for (const Tranche voulue : {Tranche::Adulte, Tranche::Adolescent}) {
    for (const std::size_t i : c.porteurs_possibles) {
      const MembreTranche& p = c.membres[i];
      if (p.membre->id != id && p.tranche == voulue) return {&p, false};
    }
  }
  return {};
}

ReferenceMembre reference(const MembreTranche& m) {
  return {m.membre->id.value_or(0), m.membre->prenom};
}

std::vector<AffairesPortees> affaires_portees_par(const Contexte& c, std::int64_t porteur,
                                                  bool leger) {
  std::vector<AffairesPortees> affaires;
  if (leger) return affaires;
  for (const auto& y : c.membres) {
    const std::int64_t id = y.membre->id.value_or(0);
    const Porteur p = porteur_du_membre(c, id);
    if (p.membre == nullptr || p.membre->membre->id != porteur) continue;
    AffairesPortees a{id, y.membre->prenom, y.tranche, {}, 0, 0};
    for (const auto& article : c.articles) {
      if (article.membre_id != id || !article.confie) continue;
      a.poids_g += article.poids_g.value_or(0) * article.quantite;
      a.litres_eau += article.litres.value_or(0) * article.quantite;
      a.articles.push_back(article);
    }
    affaires.push_back(std::move(a));
  }
  return affaires;
}

// What the member carries: the articles in the bag (own weight, else the
// estimate) that were not handed to a carrier, and those of the belongings
// carried for others. A starter list's missing articles weigh nothing yet.
double poids_dans_le_sac(std::span<const ArticleSacLu> articles,
                         std::span<const AffairesPortees> portees) {
  const auto poids = [](const ArticleSacLu& a) {
    return a.present ? a.poids_g.or_else([&] { return a.poids_previsionnel_g; }).value_or(0) *
                           a.quantite
                     : 0.0;
  };
  double g = 0;
  for (const ArticleSacLu& a : articles) {
    if (!a.confie) g += poids(a);
  }
  for (const AffairesPortees& x : portees) {
    for (const ArticleSacLu& a : x.articles) g += poids(a);
  }
  return g;
}

}  // namespace

std::optional<double> capacite_pile(std::string_view format, std::string_view chimie) {
  for (const auto& c : kCapacitesPiles) {
    if (c.format == format && c.chimie == chimie) return c.mah;
  }
  return std::nullopt;
}

std::optional<Autonomie> autonomie_piles(const PilesAppareil& p) {
  if (p.format == "dynamo" || p.par_jeu <= 0) return std::nullopt;
  Autonomie a;
  if (p.heures_par_jeu && *p.heures_par_jeu > 0) {
    a.heures_par_jeu = *p.heures_par_jeu;
  } else if (const auto capacite = capacite_pile(p.format, p.chimie);
             p.consommation_ma && *p.consommation_ma > 0 && capacite) {
    a.capacite_mah = capacite;
    a.heures_par_jeu = *capacite / *p.consommation_ma;
  } else {
    return std::nullopt;
  }
  a.jeux = std::max<std::int64_t>(p.rechange, 0) / p.par_jeu + 1;
  a.heures = static_cast<double>(a.jeux) * a.heures_par_jeu;
  return a;
}

namespace {

// Whether an article is entrusted to its carrier, as every bag reads it: a
// baby's things always are, a small child's as stored, nobody else's (nor
// an article whose member is gone).
bool article_confie(const Tranche* tranche, bool stocke) {
  if (tranche == nullptr) return false;
  if (*tranche == Tranche::Bebe) return true;
  return *tranche == Tranche::PetitEnfant && stocke;
}

// The columns lire_ligne_article_sac reads, in its order.
constexpr std::string_view kColonnesArticlesSac =
    "SELECT id, membre_id, nom, quantite, poids_g, peremption, present, litres, energie_le, "
    "date(energie_le, ?1), "
    "CAST(julianday(energie_le, ?1) - julianday(?2) AS INTEGER), "
    "CAST(julianday(peremption) - julianday(?2) AS INTEGER), "
    "pile_format, pile_chimie, piles_par_jeu, piles_rechange, heures_par_jeu, consommation_ma, "
    "batterie_modele, confie, leger, ajoute_le FROM sac_articles ";

Resultat<std::vector<ArticleSacLu>> lire_articles_sac(Requete& requete, std::int64_t aujourdhui) {
  requete.lier(1, "+" + std::to_string(kJoursRenouvellement) + " days")
      .lier(2, date_depuis_jours(aujourdhui));
  return requete.lire_lignes(
      [&](const Requete& r) { return lire_ligne_article_sac(r, aujourdhui); });
}

}  // namespace

Resultat<std::vector<ArticleSacLu>> articles_sacs_foyer(Base& base, std::int64_t aujourdhui) {
  auto requete = base.preparer(std::string(kColonnesArticlesSac) + "ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  return lire_articles_sac(*requete, aujourdhui);
}

Resultat<std::optional<SacDuMembre>> sac_du_membre(Base& base, std::int64_t membre_id,
                                                   bool leger) {
  using Sortie = std::optional<SacDuMembre>;
  SacDuMembre sac;
  {
    auto requete = base.preparer("SELECT categorie, annee_naissance FROM membres WHERE id = ?1");
    if (!requete) return echec(std::move(requete.error()));
    auto ligne = requete->lier(1, membre_id).pas();
    if (!ligne) return echec(std::move(ligne.error()));
    if (!*ligne) return Sortie{};
    auto categorie = colonnes::texte(*requete, 0);
    if (!categorie) return echec(std::move(categorie.error()));
    auto naissance = colonnes::entier_optionnel(*requete, 1);
    if (!naissance) return echec(std::move(naissance.error()));
    auto annee = annee_courante(base);
    if (!annee) return echec(std::move(annee.error()));
    sac.tranche = tranche_d_age(*categorie, *naissance, *annee);
  }
  auto requete = base.preparer(std::string(kColonnesArticlesSac) +
                               "WHERE membre_id = ?3 AND leger = ?4 ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(3, membre_id).lier(4, leger ? 1 : 0);
  KAVELO_LIRE(sac.articles, lire_articles_sac(*requete, aujourdhui_en_jours()));
  for (ArticleSacLu& a : sac.articles) a.confie = article_confie(&sac.tranche, a.confie);
  return Sortie(std::move(sac));
}

namespace {

// What every bag of the household is figured from, read once for all the
// bags asked in one call. Not movable: the bands point into `lus`.
struct FoyerSacs {
  std::vector<Membre> lus;
  Contexte c;
  FoyerSacs() = default;
  FoyerSacs(const FoyerSacs&) = delete;
  FoyerSacs& operator=(const FoyerSacs&) = delete;
};

Resultat<void> lire_foyer_sacs(Base& base, FoyerSacs& f, bool fiches_entieres = true) {
  KAVELO_LIRE(f.lus, fiches_entieres ? lister_membres(base) : lister_membres_sans_textes(base));
  auto annee = annee_courante(base);
  if (!annee) return echec(std::move(annee.error()));
  Contexte& c = f.c;
  for (const auto& m : f.lus) {
    c.membres.push_back({&m, tranche_d_age(m.categorie, m.annee_naissance, *annee), {}});
  }

  {
    auto requete = base.preparer("SELECT id, porte_par FROM membres");
    if (!requete) return echec(std::move(requete.error()));
    KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
      auto id = colonnes::entier(r, 0);
      if (!id) return echec(std::move(id.error()));
      auto porte_par = colonnes::entier_optionnel(r, 1);
      if (!porte_par) return echec(std::move(porte_par.error()));
      c.porte_par[*id] = *porte_par;
      return {};
    }));
  }
  for (std::size_t i = 0; i < c.membres.size(); ++i) {
    if (peut_porter(c.membres[i].tranche)) c.porteurs_possibles.push_back(i);
  }

  auto articles = articles_sacs_foyer(base, aujourdhui_en_jours());
  if (!articles) return echec(std::move(articles.error()));
  c.articles = std::move(*articles);
  for (auto& a : c.articles) {
    const MembreTranche* proprietaire = trouver(c, a.membre_id);
    a.confie = article_confie(proprietaire ? &proprietaire->tranche : nullptr, a.confie);
  }

  auto scenarios = scenarios_du_foyer(base);
  if (!scenarios) return echec(std::move(scenarios.error()));
  auto territoire = territoire_du_foyer(base);
  if (!territoire) return echec(std::move(territoire.error()));
  c.territoire = *territoire;
  for (auto& m : c.membres) {
    for (const std::string_view formule : {"leger", "complet"}) {
      for (const auto nom :
           liste_conseillee_tranche(c.territoire, m.tranche, formule, *scenarios)) {
        m.noms_conseilles.insert(nom);
      }
      for (const auto nom : complement_petit_enfant(c.territoire, m.tranche, formule)) {
        m.noms_conseilles.insert(nom);
      }
    }
  }

  return {};
}

Resultat<std::optional<EtatSac>> etat_du_sac(Base& base, const FoyerSacs& f,
                                             std::int64_t membre_id, bool leger) {
  using Sortie = std::optional<EtatSac>;
  const Contexte& c = f.c;
  const auto it_membre =
      std::ranges::find(f.lus, std::optional<std::int64_t>(membre_id), &Membre::id);
  if (it_membre == f.lus.end()) return Sortie{};
  const Tranche tranche = trouver(c, membre_id)->tranche;
  if (leger && !a_sac_leger(tranche)) return Sortie{};

  EtatSac etat;
  etat.membre = *it_membre;
  etat.tranche = tranche;
  etat.leger = leger;
  for (const auto& a : c.articles) {
    if (a.membre_id != membre_id || a.leger != leger) continue;
    ArticleSacLu montre_article = a;
    montre_article.foyer = chiffres_foyer_article(a, c);
    etat.articles.push_back(std::move(montre_article));
  }
  etat.piles_du_foyer = cumuler_piles_du_foyer(c.articles);
  etat.affaires_portees = affaires_portees_par(c, membre_id, leger);

  for (const auto& a : etat.articles) {
    if (a.confie) {
      etat.poids_confie_g += a.poids_g.value_or(0) * a.quantite;
    } else {
      etat.litres_eau += a.litres.value_or(0) * a.quantite;
    }
    if (a.energie_due) ++etat.energies_dues;
  }
  for (const auto& affaires : etat.affaires_portees) etat.litres_eau += affaires.litres_eau;
  etat.poids_total_g = poids_dans_le_sac(etat.articles, etat.affaires_portees);

  const Porteur porteur = porteur_du_membre(c, membre_id);
  if (porteur.membre != nullptr) etat.porteur = reference(*porteur.membre);
  etat.porteur_choisi = porteur.choisi;

  if (!etat.membre.sac_verifie_le) {
    etat.verification_due = true;
  } else {
    auto requete =
        base.preparer("SELECT CAST(julianday('now', 'start of day') - julianday(?1) AS INTEGER)");
    if (!requete) return echec(std::move(requete.error()));
    auto ligne = requete->lier(1, *etat.membre.sac_verifie_le).pas();
    if (!ligne) return echec(std::move(ligne.error()));
    if (!*ligne) return echec(Erreur("lecture de la dernière vérification du sac : aucune valeur"));
    auto jours = colonnes::entier(*requete, 0);
    if (!jours)
      return echec(std::move(jours.error()).contexte("lecture de la dernière vérification du sac"));
    etat.verification_due = *jours > kJoursRenouvellement;
  }

  {
    auto requete = base.preparer(leger ? "SELECT sac_leger_litres FROM membres WHERE id = ?1"
                                       : "SELECT sac_litres FROM membres WHERE id = ?1");
    if (!requete) return echec(std::move(requete.error()));
    auto ligne = requete->lier(1, membre_id).pas();
    if (!ligne) return echec(std::move(ligne.error()));
    if (*ligne) {
      auto volume = colonnes::reel_optionnel(*requete, 0);
      if (!volume) return echec(std::move(volume.error()));
      etat.volume_l = *volume;
    }
  }

  if (a_besoin_de_porteur(tranche)) {
    for (const std::size_t i : c.porteurs_possibles)
      etat.porteurs_possibles.push_back(reference(c.membres[i]));
  }
  if (etat.membre.poids_kg && *etat.membre.poids_kg > 0) {
    etat.part_du_poids = etat.poids_total_g / (*etat.membre.poids_kg * 1000);
  }
  return Sortie(std::move(etat));
}

}  // namespace

Resultat<std::optional<EtatSac>> etat_sacs_foyer(Base& base, std::int64_t membre_id, bool leger) {
  FoyerSacs f;
  KAVELO_ESSAYER(lire_foyer_sacs(base, f));
  return etat_du_sac(base, f, membre_id, leger);
}

Resultat<std::vector<std::optional<EtatSac>>> etats_sacs_foyer(Base& base,
                                                               std::span<const DemandeSac> sacs,
                                                               bool fiches_entieres) {
  FoyerSacs f;
  KAVELO_ESSAYER(lire_foyer_sacs(base, f, fiches_entieres));
  std::vector<std::optional<EtatSac>> etats;
  etats.reserve(sacs.size());
  for (const DemandeSac& d : sacs) {
    std::optional<EtatSac> etat;
    KAVELO_LIRE(etat, etat_du_sac(base, f, d.membre_id, d.leger));
    etats.push_back(std::move(etat));
  }
  return etats;
}

bool article_correspond(const ArticleSacLu& article, std::string_view genre,
                        std::string_view nom_objet) {
  if (article.confie) return false;
  if (genre == "libre") {
    return minuscules_unicode(rogner_blancs(article.nom)) ==
           minuscules_unicode(rogner_blancs(nom_objet));
  }
  return famille_du_genre(article.nom, article.litres.has_value()) == genre;
}

std::optional<std::size_t> article_a_completer(std::span<const ArticleSacLu> articles,
                                               std::string_view genre, std::string_view nom_objet) {
  std::optional<std::size_t> premier;
  for (std::size_t i = 0; i < articles.size(); ++i) {
    if (!article_correspond(articles[i], genre, nom_objet)) continue;
    if (!articles[i].present) return i;
    if (!premier) premier = i;
  }
  return premier;
}

std::optional<std::string> peremption_si_perissable(const std::optional<std::string>& date,
                                                    std::string_view nom) {
  return nature_article_sac(nom).perissable ? date : std::nullopt;
}

std::optional<double> poids_ou_defaut(std::optional<double> poids, std::string_view nom) {
  return poids ? poids : poids_par_defaut(nom);
}

std::optional<std::string> peremption_ou_objet(const std::optional<std::string>& donnee,
                                               const std::optional<std::string>& de_l_objet,
                                               std::string_view nom) {
  if (donnee) return donnee;
  return peremption_si_perissable(de_l_objet, nom);
}

// ---- JSON

void to_json(Json& json, const Autonomie& a) {
  json = Json::object();
  json["heures_par_jeu"] = json_reel(a.heures_par_jeu);
  json["jeux"] = a.jeux;
  json["heures"] = json_reel(a.heures);
  json["capacite_mah"] = json_reel(a.capacite_mah);
}

void to_json(Json& json, const ChiffresFoyer& c) {
  json = Json::object();
  json["recommande"] = json_reel(c.recommande);
  json["attribue"] = json_reel(c.attribue);
  json["unite"] = c.unite;
  json["regle"] = json_optionnel(c.regle);
  json["porteurs"] = c.porteurs;
}

void to_json(Json& json, const ArticleSacLu& a) {
  json = Json::object();
  json["id"] = json_optionnel(a.id);
  json["membre_id"] = a.membre_id;
  json["nom"] = a.nom;
  json["quantite"] = json_reel(a.quantite);
  json["poids_g"] = json_reel(a.poids_g);
  json["poids_previsionnel_g"] = json_reel(a.poids_previsionnel_g);
  json["peremption"] = json_optionnel(a.peremption);
  json["present"] = a.present;
  json["litres"] = json_reel(a.litres);
  json["energie_le"] = json_optionnel(a.energie_le);
  json["piles"] = json_optionnel(a.piles);
  json["batterie_modele"] = json_optionnel(a.batterie_modele);
  json["confie"] = a.confie;
  json["leger"] = a.leger;
  json["nature"] = a.nature;
  json["peremption_estimee"] = json_optionnel(a.peremption_estimee);
  json["energie_echeance"] = json_optionnel(a.energie_echeance);
  json["energie_due"] = a.energie_due;
  json["autonomie"] = json_optionnel(a.autonomie);
  json["foyer"] = json_optionnel(a.foyer);
}

void to_json(Json& json, const PilesFoyer& p) {
  json = Json::object();
  json["format"] = p.format;
  json["chimie"] = p.chimie;
  json["appareils"] = p.appareils;
  json["dans_appareils"] = p.dans_appareils;
  json["rechange"] = p.rechange;
}

void to_json(Json& json, const AffairesPortees& a) {
  json = Json::object();
  json["membre_id"] = a.membre_id;
  json["prenom"] = a.prenom;
  json["tranche"] = cle_tranche(a.tranche);
  json["articles"] = a.articles;
  json["poids_g"] = json_reel(a.poids_g);
  json["litres_eau"] = json_reel(a.litres_eau);
}

void to_json(Json& json, const EtatSac& e) {
  json = Json::object();
  json["membre"] = e.membre;
  json["tranche"] = cle_tranche(e.tranche);
  json["articles"] = e.articles;
  json["poids_total_g"] = json_reel(e.poids_total_g);
  json["part_du_poids"] = json_reel(e.part_du_poids);
  json["verification_due"] = e.verification_due;
  json["litres_eau"] = json_reel(e.litres_eau);
  json["energies_dues"] = e.energies_dues;
  json["piles_du_foyer"] = e.piles_du_foyer;
  json["porteur"] = json_optionnel(e.porteur);
  json["porteur_choisi"] = e.porteur_choisi;
  json["porteurs_possibles"] = e.porteurs_possibles;
  json["poids_confie_g"] = json_reel(e.poids_confie_g);
  json["affaires_portees"] = e.affaires_portees;
  json["volume_l"] = json_reel(e.volume_l);
  json["leger"] = e.leger;
}

// ---- The same records written straight into one text

namespace {

// Values in the bytes the records' to_json give them once dumped.
class EcritureSac : public EcritureCommeDump {
 public:
  void entier(std::string_view cle, std::optional<std::int64_t> v) {
    json.cle(cle);
    v ? json.entier(*v) : json.nul();
  }
  void naturel(std::string_view cle, std::uint64_t v) {
    json.cle(cle);
    json.brut(std::to_string(v));
  }
  void booleen(std::string_view cle, bool v) {
    json.cle(cle);
    json.booleen(v);
  }

  void membre(const Membre& m) {
    json.debut_objet();
    entier("id", m.id);
    texte("prenom", std::string_view(m.prenom));
    texte("categorie", std::string_view(m.categorie));
    entier("annee_naissance", m.annee_naissance);
    reel("poids_kg", m.poids_kg);
    texte("traitements", std::string_view(m.traitements));
    texte("allergies", std::string_view(m.allergies));
    texte("notes", std::string_view(m.notes));
    texte("sac_verifie_le", m.sac_verifie_le);
    booleen("femme", m.femme);
    json.fin_objet();
  }

  void reference(const ReferenceMembre& r) {
    json.debut_objet();
    entier("id", r.id);
    texte("prenom", std::string_view(r.prenom));
    json.fin_objet();
  }

  void article(const ArticleSacLu& a) {
    json.debut_objet();
    entier("id", a.id);
    entier("membre_id", a.membre_id);
    texte("nom", std::string_view(a.nom));
    reel("quantite", a.quantite);
    reel("poids_g", a.poids_g);
    reel("poids_previsionnel_g", a.poids_previsionnel_g);
    texte("peremption", a.peremption);
    booleen("present", a.present);
    reel("litres", a.litres);
    texte("energie_le", a.energie_le);
    json.cle("piles");
    if (a.piles) {
      const PilesAppareil& p = *a.piles;
      json.debut_objet();
      texte("format", std::string_view(p.format));
      texte("chimie", std::string_view(p.chimie));
      entier("par_jeu", p.par_jeu);
      entier("rechange", p.rechange);
      reel("heures_par_jeu", p.heures_par_jeu);
      reel("consommation_ma", p.consommation_ma);
      json.fin_objet();
    } else {
      json.nul();
    }
    texte("batterie_modele", a.batterie_modele);
    booleen("confie", a.confie);
    booleen("leger", a.leger);
    json.cle("nature");
    json.debut_objet();
    booleen("perissable", a.nature.perissable);
    booleen("eau", a.nature.eau);
    texte("energie", a.nature.energie);
    texte("conseil", a.nature.conseil);
    texte("conseil_cle", a.nature.conseil_cle);
    json.fin_objet();
    texte("peremption_estimee", a.peremption_estimee);
    texte("energie_echeance", a.energie_echeance);
    booleen("energie_due", a.energie_due);
    json.cle("autonomie");
    if (a.autonomie) {
      const Autonomie& x = *a.autonomie;
      json.debut_objet();
      reel("heures_par_jeu", x.heures_par_jeu);
      entier("jeux", x.jeux);
      reel("heures", x.heures);
      reel("capacite_mah", x.capacite_mah);
      json.fin_objet();
    } else {
      json.nul();
    }
    json.cle("foyer");
    if (a.foyer) {
      const ChiffresFoyer& c = *a.foyer;
      json.debut_objet();
      reel("recommande", c.recommande);
      reel("attribue", c.attribue);
      texte("unite", std::string_view(c.unite));
      texte("regle", c.regle);
      json.cle("porteurs");
      json.debut_liste();
      for (const std::string& p : c.porteurs) ecrire_texte_comme_dump(json, p);
      json.fin_liste();
      json.fin_objet();
    } else {
      json.nul();
    }
    json.fin_objet();
  }

  void articles(std::string_view cle, const std::vector<ArticleSacLu>& liste) {
    json.cle(cle);
    json.debut_liste();
    for (const ArticleSacLu& a : liste) article(a);
    json.fin_liste();
  }

  void sac(const EtatSac& e) {
    json.debut_objet();
    json.cle("membre");
    membre(e.membre);
    texte("tranche", cle_tranche(e.tranche));
    articles("articles", e.articles);
    reel("poids_total_g", e.poids_total_g);
    reel("part_du_poids", e.part_du_poids);
    booleen("verification_due", e.verification_due);
    reel("litres_eau", e.litres_eau);
    naturel("energies_dues", e.energies_dues);
    json.cle("piles_du_foyer");
    json.debut_liste();
    for (const PilesFoyer& p : e.piles_du_foyer) {
      json.debut_objet();
      texte("format", std::string_view(p.format));
      texte("chimie", std::string_view(p.chimie));
      naturel("appareils", p.appareils);
      naturel("dans_appareils", p.dans_appareils);
      naturel("rechange", p.rechange);
      json.fin_objet();
    }
    json.fin_liste();
    json.cle("porteur");
    e.porteur ? reference(*e.porteur) : json.nul();
    booleen("porteur_choisi", e.porteur_choisi);
    json.cle("porteurs_possibles");
    json.debut_liste();
    for (const ReferenceMembre& r : e.porteurs_possibles) reference(r);
    json.fin_liste();
    reel("poids_confie_g", e.poids_confie_g);
    json.cle("affaires_portees");
    json.debut_liste();
    for (const AffairesPortees& a : e.affaires_portees) {
      json.debut_objet();
      entier("membre_id", a.membre_id);
      texte("prenom", std::string_view(a.prenom));
      texte("tranche", cle_tranche(a.tranche));
      articles("articles", a.articles);
      reel("poids_g", a.poids_g);
      reel("litres_eau", a.litres_eau);
      json.fin_objet();
    }
    json.fin_liste();
    reel("volume_l", e.volume_l);
    booleen("leger", e.leger);
    json.fin_objet();
  }
};

}  // namespace

std::string ecrire_sacs_json(std::span<const EtatSac> sacs) {
  EcritureSac e;
  std::size_t articles = 0;
  for (const EtatSac& s : sacs) articles += s.articles.size();
  // About 700 bytes an article.
  e.json.reserver(1024 * sacs.size() + 768 * articles);
  e.json.debut_liste();
  for (const EtatSac& s : sacs) e.sac(s);
  e.json.fin_liste();
  return e.json.prendre();
}

}  // namespace kavelo::moteur
