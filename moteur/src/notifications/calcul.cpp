#include "notifications/calcul.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "calendrier/territoire.hpp"
#include "cave/liste_cave.hpp"
#include "entretien/plan_entretien.hpp"
#include "entretien/prochain_ramonage.hpp"
#include "inventaire_objets/consommations.hpp"
#include "inventaire_objets/objets_dates.hpp"
#include "lieux/liste_habitations.hpp"
#include "lieux/operation.hpp"
#include "membres/membres.hpp"
#include "notifications/magasin.hpp"
#include "notifications/preparer.hpp"
#include "notifications/suivi_operation.hpp"
#include "objets/genres_objets.hpp"
#include "papiers/papiers.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "preparation/evaluation_habitation.hpp"
#include "preparation/sources_etat_general.hpp"
#include "stocks/autonomie.hpp"
#include "stocks/echeances_stock.hpp"

namespace kavelo::moteur {

namespace {

using M = ModeNotification;
using P = PrioriteNotification;

// The rules' findings, one source's, in the order they were found.
using Constats = std::vector<ChampsNotification>;

// The objects with the fields their dates need, side by side by place, and
// their order by id, which the rules on dates list them in.
struct ObjetsDates {
  std::vector<objets::Objet> objets;
  std::vector<std::size_t> par_id;
};

// The sources read once for every rule, kept across saves that leave their
// tables alone: places and objects are the largest reads of the rules.
struct CleLecturesRegles {
  std::uint64_t version = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleLecturesRegles&) const = default;
};
DerniereLecture<CleLecturesRegles, std::vector<Habitation>>& lieux_des_regles_gardes() {
  static DerniereLecture<CleLecturesRegles, std::vector<Habitation>> garde;
  return garde;
}
DerniereLecture<CleLecturesRegles, ObjetsDates>& objets_dates_gardes() {
  static DerniereLecture<CleLecturesRegles, ObjetsDates> garde;
  return garde;
}

Resultat<ObjetsDates> lire_objets_dates(Base& base) {
  ObjetsDates lus;
  KAVELO_LIRE(lus.objets, objets::lister_objets_dates(base));
  lus.par_id.resize(lus.objets.size());
  for (std::size_t i = 0; i < lus.par_id.size(); ++i) lus.par_id[i] = i;
  std::ranges::stable_sort(lus.par_id, {},
                           [&](std::size_t i) { return lus.objets[i].id.value_or(0); });
  return lus;
}

// What `lire()` gives, kept under the file's epoch and the plugged genre
// catalogue; read every time outside a household read.
template <class T, class Lire>
Resultat<LuEnPartage<std::shared_ptr<const T>>> lire_regles_en_partage(
    Base& base, DerniereLecture<CleLecturesRegles, T>& garde, Lire&& lire) {
  return LuEnPartage<std::shared_ptr<const T>>::lire([&]() -> Resultat<std::shared_ptr<const T>> {
    std::optional<CleLecturesRegles> cle;
    if (const auto version = EtatFoyer::epoque_lue(base))
      cle = CleLecturesRegles{*version, catalogue_genres_branche()};
    return reprendre_ou_lire(garde, cle, lire, [] { return true; });
  });
}

// The household's resources as the plugged calculators evaluate them (the
// stock and the main places' reserve objects, no member), kept when those
// calculators say a state and a day settle their answers.
struct CleRessourcesRegles {
  std::uint64_t version = 0;
  std::int64_t jour_horloge = 0;
  const CalculsBesoins* besoins = nullptr;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleRessourcesRegles&) const = default;
};
DerniereLecture<CleRessourcesRegles, std::vector<ArticleStock>>& ressources_des_regles_gardees() {
  static DerniereLecture<CleRessourcesRegles, std::vector<ArticleStock>> garde;
  return garde;
}

Resultat<std::shared_ptr<const std::vector<ArticleStock>>> lire_ressources_des_regles(
    Base& base, const CalculsBesoins& besoins) {
  std::optional<CleRessourcesRegles> cle;
  if (besoins.reponses_memorisables()) {
    if (const auto version = EtatFoyer::epoque_lue(base))
      cle = CleRessourcesRegles{*version, aujourdhui_en_jours(), &besoins,
                                catalogue_genres_branche()};
  }
  return reprendre_ou_lire(
      ressources_des_regles_gardees(), cle, [&] { return besoins.evaluer_besoins_foyer(base); },
      [&] { return aujourdhui_en_jours() == cle->jour_horloge; });
}

// What the rules share, read once, at their first use. Each source of
// findings is kept apart (see below) and stands on the tables it read; a
// shared read used by one is counted as read by it.
struct Travail {
  Base& base;
  const ReglagesCalcul& reglages;
  const ContexteCalcul& contexte;
  std::vector<EtatNotification> etats;
  std::size_t membres = 0;
  std::optional<OperationEnCours> operation;
  std::vector<NotificationCalculee> alertes;
  std::optional<LuEnPartage<std::shared_ptr<const std::vector<Habitation>>>> lieux_lus;
  std::optional<LuEnPartage<std::shared_ptr<const ObjetsDates>>> objets_lus;
  // The household's resources (stock articles and the main place's reserve
  // objects), read at their first use (kept across saves that leave them
  // alone) and shared by rules 4 and 5 and the operations' rules.
  std::optional<LuEnPartage<std::shared_ptr<const std::vector<ArticleStock>>>> ressources;
  std::optional<RessourcesDejaLues> besoins_lus;
  // Where the rules' findings are also noted, to be kept (see below).
  Constats* notees = nullptr;

  Travail(Base& b, const ReglagesCalcul& r, const ContexteCalcul& c)
      : base(b), reglages(r), contexte(c) {}

  void ajouter(ChampsNotification champs) {
    if (notees) notees->push_back(champs);
    ajouter_notification(etats, alertes, std::move(champs));
  }

  Resultat<const std::vector<Habitation>*> lieux() {
    if (!lieux_lus) {
      KAVELO_LIRE(lieux_lus, lire_regles_en_partage(base, lieux_des_regles_gardes(),
                                                    [&] { return lister_habitations(base); }));
    }
    return lieux_lus->utiliser().get();
  }

  Resultat<const ObjetsDates*> objets() {
    if (!objets_lus) {
      KAVELO_LIRE(objets_lus, lire_regles_en_partage(base, objets_dates_gardes(),
                                                     [&] { return lire_objets_dates(base); }));
    }
    return objets_lus->utiliser().get();
  }

  Resultat<const CalculsBesoins*> besoins() {
    if (!ressources) {
      KAVELO_LIRE(ressources,
                  LuEnPartage<std::shared_ptr<const std::vector<ArticleStock>>>::lire(
                      [&] { return lire_ressources_des_regles(base, contexte.besoins); }));
      besoins_lus.emplace(contexte.besoins, *ressources->utiliser());
    }
    (void)ressources->utiliser();
    return &*besoins_lus;
  }
};

// The rules that read only the household and the day find the same between
// two saves: each source's findings are kept under the file's epoch, the
// caller's day, SQLite's day, the settings and the members' count, standing
// on the tables that source read, and given again to be marked with the
// acknowledgements as they stand. A save of the members then works out
// again only the rules that read them. The go-bags' rule reads the clock to
// the second and runs every time.
struct CleReglesDuJour {
  std::uint64_t version = 0;
  std::int64_t aujourdhui = 0;
  std::int64_t jour_horloge = 0;
  std::uint64_t horizon_peremption_jours = 0;
  std::uint64_t horizon_papiers_jours = 0;
  bool sacs_et_energie = false;
  bool cave = false;
  std::size_t membres = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleReglesDuJour&) const = default;
};
using GardeConstats = DerniereLecture<CleReglesDuJour, Constats>;

// The resources at the recent pace, for the operations' rules: the same for
// the same committed state, SQLite's day and recent window.
struct CleRythme {
  std::uint64_t version = 0;
  std::int64_t jour_horloge = 0;
  std::int64_t fenetre = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleRythme&) const = default;
};
DerniereLecture<CleRythme, RessourcesAuRythme>& rythme_garde() {
  static DerniereLecture<CleRythme, RessourcesAuRythme> garde;
  return garde;
}
// Under the same key, what the pace is figured from but the autonomy: the
// stock, the objects and their use, which a member's saved needs leave.
DerniereLecture<CleRythme, LecturesRessources>& lectures_rythme_gardees() {
  static DerniereLecture<CleRythme, LecturesRessources> garde;
  return garde;
}

// The household's state for this read, when the calculators plugged in say
// that a state and a day settle their answers.
std::optional<std::uint64_t> version_memorisable(Base& base, const ContexteCalcul& contexte) {
  if (!contexte.besoins.reponses_memorisables() || !contexte.reserves.reponses_memorisables()) return std::nullopt;
  return EtatFoyer::epoque_lue(base);
}

std::vector<std::string> trois_premiers(const std::vector<std::string>& textes) {
  return {textes.begin(), textes.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, textes.size()))};
}

Json liste_json(const std::vector<std::string>& textes) {
  Json liste = Json::array();
  for (const std::string& t : textes) liste.push_back(t);
  return liste;
}

std::string onglet_entretien(std::int64_t habitation_id) {
  return "entretien-" + std::to_string(habitation_id);
}

// Rule 1: expiries and energy of the stock and the go-bags.
Resultat<void> regle_echeances(Travail& t) {
  const auto horizon = static_cast<std::int64_t>(std::clamp<std::uint64_t>(t.reglages.horizon_peremption_jours, 1, 365));
  std::vector<EcheanceStock> echeances;
  KAVELO_LIRE(echeances, lister_echeances_stock(t.base, horizon, t.contexte.aujourdhui));
  std::vector<std::string> perimes;
  std::vector<std::string> proches;
  std::optional<std::int64_t> min_proche;
  std::vector<std::string> energie;
  std::int64_t dus = 0;
  for (const EcheanceStock& e : echeances) {
    if (e.energie) {
      if (!t.reglages.sacs_et_energie) continue;
      energie.push_back(e.nom);
      if (e.jours_restants < 1) ++dus;
    } else if (e.jours_restants < 0) {
      perimes.push_back(e.nom);
    } else {
      proches.push_back(e.nom);
      min_proche = std::min(min_proche.value_or(e.jours_restants), e.jours_restants);
    }
  }
  if (!perimes.empty()) {
    const auto n = static_cast<std::int64_t>(perimes.size());
    const auto exemples = trois_premiers(perimes);
    t.ajouter({"prep-perimes", "n=" + std::to_string(n) + ":" + joindre(exemples), M::Preparation,
               P::Critique, "peremption", "prep-perimes",
               Json{{"n", n}, {"exemples", liste_json(exemples)}}, "inventaire", "peremptions"});
  }
  if (!proches.empty()) {
    const auto n = static_cast<std::int64_t>(proches.size());
    const auto exemples = trois_premiers(proches);
    t.ajouter({"prep-peremptions-proches",
               "n=" + std::to_string(n) + ":min=" + std::to_string(*min_proche) + ":" + joindre(exemples),
               M::Preparation, *min_proche < 8 ? P::Attention : P::Info, "peremption",
               "prep-peremptions-proches",
               Json{{"n", n}, {"jours", *min_proche}, {"seuil", horizon}, {"exemples", liste_json(exemples)}},
               "inventaire", "peremptions"});
  }
  if (!energie.empty()) {
    const auto n = static_cast<std::int64_t>(energie.size());
    const auto exemples = trois_premiers(energie);
    t.ajouter({"prep-energie-sacs",
               "n=" + std::to_string(n) + ":dus=" + std::to_string(dus) + ":" + joindre(exemples),
               M::Preparation, dus > 0 ? P::Attention : P::Info, "energie", "prep-energie-sacs",
               Json{{"n", n}, {"dus", dus}, {"exemples", liste_json(exemples)}}, "foyer", "sacs"});
  }
  return {};
}

// Rule 2: the go-bags' half-yearly check and their missing articles.
Resultat<void> regle_sacs(Travail& t) {
  if (!t.reglages.sacs_et_energie || t.membres == 0) return {};
  std::vector<std::string> a_verifier;
  // Bags due because no check was ever noted: a new household's, worded apart.
  std::int64_t jamais = 0;
  std::vector<std::string> incomplets;
  std::int64_t manquants = 0;
  // The one rule that runs at every look, even on kept findings: its
  // statement stays prepared on the connection.
  KAVELO_ESSAYER(t.base.avec_requete_gardee(
      "SELECT m.prenom, count(a.id), "
      "coalesce(sum(CASE WHEN a.present = 0 THEN 1 ELSE 0 END), 0), "
      "m.sac_verifie_le IS NULL OR julianday('now') - julianday(m.sac_verifie_le) > ?1, "
      "m.id, m.sac_verifie_le IS NULL FROM membres m LEFT JOIN sac_articles a ON a.membre_id = m.id "
      "GROUP BY m.id ORDER BY m.id",
      [&](Requete& requete) {
        requete.lier(1, std::int64_t{182});
        return requete.pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
          if (r.entier(1) < 1) return {};
          if (r.entier(3) != 0) a_verifier.push_back(r.texte(0));
          if (r.entier(3) != 0 && r.entier(5) != 0) ++jamais;
          if (r.entier(2) > 0) {
            incomplets.push_back(r.texte(0));
            manquants += r.entier(2);
          }
          return {};
        });
      }));
  if (!a_verifier.empty()) {
    t.ajouter({"prep-sacs-verification", "verif:" + joindre(a_verifier), M::Preparation,
               P::Attention, "sacs", "prep-sacs-verification",
               Json{{"n", static_cast<std::int64_t>(a_verifier.size())}, {"membres", liste_json(a_verifier)},
                    {"jamais", jamais}},
               "foyer", "sacs"});
  }
  if (!incomplets.empty()) {
    const auto n = static_cast<std::int64_t>(incomplets.size());
    t.ajouter({"prep-sacs-incomplets", "inc:" + std::to_string(n) + ":" + std::to_string(manquants),
               M::Preparation, P::Info, "sacs", "prep-sacs-incomplets",
               Json{{"n", n}, {"manquants", manquants}, {"membres", liste_json(trois_premiers(incomplets))}},
               "foyer", "sacs"});
  }
  return {};
}

// Rule 3: important papers.
Resultat<void> regle_papiers(Travail& t) {
  const auto horizon = static_cast<std::int64_t>(std::clamp<std::uint64_t>(t.reglages.horizon_papiers_jours, 1, 365));
  std::vector<Papier> papiers;
  KAVELO_LIRE(papiers, lister_papiers(t.base, std::nullopt));
  std::vector<std::string> expires;
  std::vector<std::string> proches;
  std::optional<std::int64_t> min_proche;
  for (const Papier& p : papiers) {
    if (!p.expire_le) continue;
    const std::optional<std::int64_t> jour = jours_depuis_date(*p.expire_le);
    if (!jour) continue;
    const std::int64_t jours = *jour - t.contexte.aujourdhui;
    if (jours < 0) {
      expires.push_back(p.intitule);
    } else if (jours <= horizon) {
      proches.push_back(p.intitule);
      min_proche = std::min(min_proche.value_or(jours), jours);
    }
  }
  if (!expires.empty()) {
    const auto n = static_cast<std::int64_t>(expires.size());
    const auto exemples = trois_premiers(expires);
    t.ajouter({"prep-papiers-expires", "exp:" + std::to_string(n) + ":" + joindre(exemples),
               M::Preparation, P::Critique, "papiers", "prep-papiers-expires",
               Json{{"n", n}, {"exemples", liste_json(exemples)}}, "foyer", "papiers"});
  }
  if (!proches.empty()) {
    const auto n = static_cast<std::int64_t>(proches.size());
    const auto exemples = trois_premiers(proches);
    t.ajouter({"prep-papiers-proches",
               "proche:" + std::to_string(n) + ":" + std::to_string(*min_proche) + ":" + joindre(exemples),
               M::Preparation, *min_proche < 15 ? P::Attention : P::Info, "papiers",
               "prep-papiers-proches",
               Json{{"n", n}, {"jours", *min_proche}, {"exemples", liste_json(exemples)}}, "foyer",
               "papiers"});
  }
  return {};
}

// Rule 4: drinking water for three days.
Resultat<void> regle_eau_trois_jours(Travail& t) {
  if (t.membres == 0) return {};
  const CalculsBesoins* besoins = nullptr;
  KAVELO_LIRE(besoins, t.besoins());
  AutonomieFoyer autonomie;
  KAVELO_LIRE(autonomie, calculer_autonomie(t.base, *besoins, t.contexte.aujourdhui));
  if (!autonomie.jours_eau || *autonomie.jours_eau >= 3) return {};
  const double jours = *autonomie.jours_eau;
  t.ajouter({"prep-eau-72h", "eau:" + texte_dixieme(jours), M::Preparation,
             jours < 1 ? P::Attention : P::Info, "autonomie", "prep-eau-72h",
             Json{{"jours", arrondi_dixieme(jours)}, {"litres", arrondi_dixieme(autonomie.litres_eau)}},
             "inventaire", "stocks"});
  return {};
}

// Rule 5: the places' priority points that no other rule reports. Each
// place is reviewed with its share of the objects read once for all, which
// lie side by side by place. Only the points of the place itself count, as
// its address tab lists them: a household-wide point (water, food, bags)
// would come back once for every place, and the tab the alert opens shows
// it apart.
Resultat<void> regle_prioritaires(Travail& t) {
  const std::vector<Habitation>* lieux = nullptr;
  KAVELO_LIRE(lieux, t.lieux());
  if (lieux->empty()) return {};
  const ObjetsDates* lus = nullptr;
  KAVELO_LIRE(lus, t.objets());
  const std::span<const objets::Objet> objets = lus->objets;
  const auto du_lieu = [&](std::int64_t lieu) {
    const auto [debut, fin] = std::ranges::equal_range(objets, lieu, {}, &objets::Objet::habitation_id);
    return std::span<const objets::Objet>(debut, fin);
  };
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(t.base));
  const CalculsBesoins* besoins = nullptr;
  KAVELO_LIRE(besoins, t.besoins());
  FoyerRevu foyer;
  KAVELO_LIRE(foyer, lire_foyer_revu(t.base, *catalogue, *besoins, t.contexte.aujourdhui));
  std::set<std::pair<std::int64_t, std::string>> constats;
  for (const Habitation& h : *lieux) {
    if (!h.id) continue;
    RevueHabitation revue;
    KAVELO_LIRE(revue, evaluer_habitation_semee(t.base, h, std::nullopt, {}, {}, foyer,
                                                du_lieu(*h.id)));
    for (const Recommandation& r : revue.recommandations) {
      if (r.niveau != NiveauRecommandation::Prioritaire || r.theme != ThemeRecommandation::Lieu) continue;
      if (r.cle == "objets-perimes" || r.cle == "ramonage" || r.cle == "perimes") continue;
      inserer_constat_unique(constats, {*h.id, r.cle});
    }
  }
  if (constats.empty()) return {};
  const auto n = static_cast<std::int64_t>(constats.size());
  t.ajouter({"prep-prioritaires", "prio:" + std::to_string(n), M::Preparation, P::Attention,
             "situation", "prep-prioritaires", Json{{"n", n}}, "site", "adresse"});
  return {};
}

void ajouter_echeance_lieu(Travail& t, std::string_view code, std::string_view categorie,
                           const Habitation& h, std::string_view cle_detail, std::string_view detail,
                           const Echeance& e) {
  const bool retard = e.jours_restants < 0;
  t.ajouter({std::string(code) + "-" + std::to_string(*h.id),
             e.prochain + (retard ? ":retard" : ":proche"), M::Preparation,
             retard ? P::Attention : P::Info, std::string(categorie), std::string(code),
             Json{{"lieu", h.nom}, {std::string(cle_detail), detail}, {"prochain", e.prochain},
                  {"jours", e.jours_restants}},
             "inventaire", onglet_entretien(*h.id)});
}

// Rules 6 and 7: the chimney sweep and the boiler service of each place.
Resultat<void> regles_lieux(Travail& t) {
  const std::vector<Habitation>* lieux = nullptr;
  KAVELO_LIRE(lieux, t.lieux());
  for (const Habitation& h : *lieux) {
    if (!h.id) continue;
    const std::optional<Echeance> ramonage = prochain_ramonage(h, t.contexte.aujourdhui);
    if (ramonage && ramonage->jours_restants <= 30) {
      ajouter_echeance_lieu(t, "prep-ramonage", "ramonage", h, "foyer", h.foyer_chauffage, *ramonage);
    }
  }
  for (const Habitation& h : *lieux) {
    if (!h.id || h.chaudiere.empty() || !h.entretien_chaudiere_le) continue;
    const std::optional<std::string> prochain = date_un_an_plus_tard(*h.entretien_chaudiere_le);
    if (!prochain) continue;
    const std::optional<std::int64_t> jour = jours_depuis_date(*prochain);
    if (!jour) continue;
    const Echeance e{*prochain, *jour - t.contexte.aujourdhui};
    if (e.jours_restants <= 30) {
      ajouter_echeance_lieu(t, "prep-chaudiere", "chaudiere", h, "chaudiere", h.chaudiere, e);
    }
  }
  return {};
}

// The objects in id order, as the rules on dates list them.
Resultat<std::vector<const objets::Objet*>> objets_des_regles_par_id(Travail& t) {
  const ObjetsDates* lus = nullptr;
  KAVELO_LIRE(lus, t.objets());
  std::vector<const objets::Objet*> par_id;
  par_id.reserve(lus->par_id.size());
  for (std::size_t i : lus->par_id) par_id.push_back(&lus->objets[i]);
  return par_id;
}

// Rules 8 and 10: objects' expiries and warranties.
Resultat<void> regles_objets(Travail& t) {
  std::vector<const objets::Objet*> objets;
  KAVELO_LIRE(objets, objets_des_regles_par_id(t));
  std::vector<const objets::Objet*> perimes;
  std::vector<const objets::Objet*> proches;
  for (const objets::Objet* objet : objets) {
    const objets::Objet& o = *objet;
    if (!o.peremption) continue;
    const std::optional<std::int64_t> jour = jours_depuis_date(*o.peremption);
    if (!jour) continue;
    const std::int64_t jours = *jour - t.contexte.aujourdhui;
    if (jours < 0) perimes.push_back(&o);
    else if (jours <= 30) proches.push_back(&o);
  }
  if (!perimes.empty()) {
    t.ajouter({"prep-objets-perimes", "objets:" + joindre(identifiants_en_textes(perimes)),
               M::Preparation, P::Attention, "peremption", "prep-objets-perimes",
               Json{{"n", static_cast<std::int64_t>(perimes.size())}, {"objets", objets_exemples(perimes)}},
               "inventaire", "peremptions"});
  }
  if (!proches.empty()) {
    t.ajouter({"prep-objets-peremptions", "objets:" + joindre(identifiants_en_textes(proches)),
               M::Preparation, P::Info, "peremption", "prep-objets-peremptions",
               Json{{"n", static_cast<std::int64_t>(proches.size())}, {"jours", 30},
                    {"objets", objets_exemples(proches)}},
               "inventaire", "peremptions"});
  }
  return {};
}

Resultat<void> regle_garanties(Travail& t) {
  std::vector<const objets::Objet*> objets;
  KAVELO_LIRE(objets, objets_des_regles_par_id(t));
  std::vector<GarantieProche> garanties = garanties_a_30_jours(objets, t.contexte.aujourdhui);
  if (garanties.empty()) return {};
  trier_par_jours(garanties);
  const objets::Objet& premier = *garanties.front().second;
  t.ajouter({"prep-garanties", joindre(empreintes_garanties(garanties)), M::Preparation, P::Info,
             "garantie", "prep-garanties",
             Json{{"n", static_cast<std::int64_t>(garanties.size())}, {"jours", 30},
                  {"objets", objets_exemples_limites(garanties, 3)}},
             "inventaire", onglet_entretien(premier.habitation_id), std::nullopt,
             premier.garantie_jusquau});
  return {};
}

// Rule 9: the objects' upkeep gestures due within 30 days.
Resultat<void> regle_entretiens(Travail& t) {
  const std::vector<Habitation>* lieux = nullptr;
  KAVELO_LIRE(lieux, t.lieux());
  const ObjetsDates* lus = nullptr;
  KAVELO_LIRE(lus, t.objets());
  // Only the objects' gestures due within 30 days are wanted: the plan keeps
  // those alone (some hundreds of its 20,000 items) before ranking them.
  std::vector<EntretienPrevu> plan;
  KAVELO_LIRE(plan, plan_entretien_lieux(t.base, *lieux, lus->objets, t.contexte.aujourdhui,
                                         entretien_a_30_jours));
  const auto [retards, proches] = separer_retards(plan);
  auto groupe = [&](const std::vector<EntretienPrevu>& gestes, std::string_view code, P priorite) {
    if (gestes.empty()) return;
    std::vector<std::string> empreintes;
    std::optional<std::string> echeance;
    Json exemples = Json::array();
    for (const EntretienPrevu& g : gestes) {
      empreintes.push_back(std::to_string(*g.objet_id) + ":" + g.geste + ":" + g.prochain_le.value_or(""));
      if (g.prochain_le && (!echeance || *g.prochain_le < *echeance)) echeance = g.prochain_le;
      if (exemples.size() < 3) exemples.push_back(Json{{"genre", g.genre}, {"nom", g.nom}, {"geste", g.geste}});
    }
    t.ajouter({std::string(code), joindre(empreintes), M::Preparation, priorite, "entretien",
               std::string(code),
               Json{{"n", static_cast<std::int64_t>(gestes.size())}, {"jours", 30}, {"objets", exemples}},
               "inventaire", onglet_entretien(gestes.front().habitation_id), std::nullopt, echeance});
  };
  groupe(retards, "prep-entretiens-retard", P::Attention);
  groupe(proches, "prep-entretiens-proches", P::Info);
  return {};
}

// Rule 11: bottles of the cellar to drink this year or already past.
Resultat<void> regle_cave(Travail& t) {
  if (!t.reglages.cave) return {};
  ListeCave cave;
  KAVELO_LIRE(cave, lister_cave(t.base, std::nullopt, false));
  const std::int64_t a_finir = cave.indicateurs.a_finir;
  const std::int64_t passees = cave.indicateurs.passees;
  if (a_finir + passees <= 0) return {};
  t.ajouter({"prep-cave",
             "cave:" + std::to_string(cave.annee) + ":" + std::to_string(a_finir) + ":" + std::to_string(passees),
             M::Preparation, P::Info, "cave", "prep-cave",
             Json{{"a_finir", a_finir}, {"passees", passees}, {"annee", cave.annee}}, "inventaire", "cave"});
  return {};
}

// The rules' findings noted into `notees` while it lives, whatever they give.
struct Noter {
  Travail& t;
  Noter(Travail& travail, Constats& notees) : t(travail) { t.notees = &notees; }
  ~Noter() { t.notees = nullptr; }
  Noter(const Noter&) = delete;
  Noter& operator=(const Noter&) = delete;
};

// One source of findings: given again from `garde` while the tables it read
// stand, else worked out and kept standing on those tables alone (its scope).
Resultat<void> source_constats(Travail& t, GardeConstats& garde, const std::optional<CleReglesDuJour>& cle,
                              Resultat<void> (*regle)(Travail&)) {
  if (cle) {
    if (const auto gardees = garde.chercher(*cle)) {
      for (const ChampsNotification& c : *gardees) t.ajouter(c);
      return {};
    }
  }
  const PorteeLecture portee;
  Constats notees;
  {
    const Noter noter{t, notees};
    KAVELO_ESSAYER(regle(t));
  }
  if (cle && aujourdhui_en_jours() == cle->jour_horloge) garde.garder(*cle, std::move(notees));
  return {};
}

template <int N>
GardeConstats& constats_gardes() {
  static GardeConstats garde;
  return garde;
}

// Rules 1 to 11 in the order they have always been found in.
Resultat<void> regles_preparation(Travail& t, const std::optional<CleReglesDuJour>& cle) {
  KAVELO_ESSAYER(source_constats(t, constats_gardes<1>(), cle, regle_echeances));
  KAVELO_ESSAYER(regle_sacs(t));
  KAVELO_ESSAYER(source_constats(t, constats_gardes<3>(), cle, regle_papiers));
  KAVELO_ESSAYER(source_constats(t, constats_gardes<4>(), cle, regle_eau_trois_jours));
  KAVELO_ESSAYER(source_constats(t, constats_gardes<6>(), cle, regles_lieux));
  KAVELO_ESSAYER(source_constats(t, constats_gardes<8>(), cle, regles_objets));
  KAVELO_ESSAYER(source_constats(t, constats_gardes<9>(), cle, regle_entretiens));
  KAVELO_ESSAYER(source_constats(t, constats_gardes<10>(), cle, regle_garanties));
  KAVELO_ESSAYER(source_constats(t, constats_gardes<5>(), cle, regle_prioritaires));
  return source_constats(t, constats_gardes<11>(), cle, regle_cave);
}

void ajouter_autonomie_critique(Travail& t, std::string_view code, std::string_view prefixe,
                                double jours, std::optional<bool> rythme) {
  const bool critique = jours < 1;
  Json valeurs = Json{{"jours", arrondi_dixieme(jours)}};
  if (rythme) valeurs["rythme"] = *rythme;
  t.ajouter({std::string(code),
             std::string(prefixe) + (critique ? "crit:" : "att:") + texte_dixieme(jours),
             M::Operations, critique ? P::Critique : P::Attention, "ressources", std::string(code),
             std::move(valeurs), "ressources"});
}

Resultat<void> regles_operations(Travail& t) {
  const double seuil = std::max(t.reglages.autonomie_critique_jours, 0.5);
  std::optional<CleRythme> cle;
  if (const auto version = version_memorisable(t.base, t.contexte)) {
    std::int64_t fenetre = 0;
    KAVELO_LIRE(fenetre, fenetre_recente(t.base));
    cle = CleRythme{*version, aujourdhui_en_jours(), fenetre, catalogue_genres_branche()};
  }
  // Kept standing on what the pace itself reads: the members read above
  // for their count, notes included, are not among its inputs.
  std::shared_ptr<const RessourcesAuRythme> ressources_lues;
  std::int64_t fenetre_lue = 0;
  KAVELO_LIRE(ressources_lues,
              reprendre_ou_lire_a_part(
                  rythme_garde(), cle,
                  [&]() -> Resultat<RessourcesAuRythme> {
                    const CalculsBesoins* besoins = nullptr;
                    KAVELO_LIRE(besoins, t.besoins());
                    std::shared_ptr<const LecturesRessources> sans_membres;
                    std::int64_t fenetre_sans_membres = 0;
                    KAVELO_LIRE(sans_membres,
                                reprendre_ou_lire_a_part(
                                    lectures_rythme_gardees(), cle,
                                    [&]() -> Resultat<LecturesRessources> {
                                      auto l = lire_ressources_sans_membres(t.base, t.contexte.reserves);
                                      if (l) fenetre_sans_membres = l->fenetre;
                                      return l;
                                    },
                                    [&] {
                                      return fenetre_sans_membres == cle->fenetre &&
                                             aujourdhui_en_jours() == cle->jour_horloge;
                                    }));
                    LecturesRessources lues = *sans_membres;
                    KAVELO_LIRE(lues.autonomie, calculer_autonomie(t.base, *besoins, aujourdhui_en_jours()));
                    fenetre_lue = lues.fenetre;
                    return assembler_ressources_au_rythme(std::move(lues));
                  },
                  // Kept only when read for the very window and day of the key.
                  [&] { return fenetre_lue == cle->fenetre && aujourdhui_en_jours() == cle->jour_horloge; }));
  const RessourcesAuRythme& ressources = *ressources_lues;
  std::optional<double> eau;
  bool rythme = false;
  if (ressources.jours_eau_au_rythme) {
    eau = ressources.jours_eau_au_rythme;
    rythme = true;
  } else if (t.operation && ressources.autonomie.jours_eau) {
    eau = ressources.autonomie.jours_eau;
  }
  if (eau && *eau < seuil) ajouter_autonomie_critique(t, "op-eau-critique", "op-eau:", *eau, rythme);
  if (ressources.jours_nourriture_au_rythme && *ressources.jours_nourriture_au_rythme < seuil) {
    ajouter_autonomie_critique(t, "op-vivres-critique", "op-vivres:",
                               *ressources.jours_nourriture_au_rythme, std::nullopt);
  }

  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(t.base));
  const std::vector<std::string> noms = articles_critiques(ressources.articles, 3, territoire);
  if (!noms.empty()) {
    t.ajouter({"op-articles-critiques", "art:" + joindre(noms), M::Operations, P::Attention,
               "ressources", "op-articles-critiques",
               Json{{"n", static_cast<std::int64_t>(noms.size())}, {"exemples", liste_json(noms)}},
               "ressources"});
  }

  const std::uint32_t cadence = t.reglages.point_situation_min;
  if (!t.operation || cadence == 0) return {};
  std::optional<std::string> derniere;
  KAVELO_LIRE(derniere, derniere_entree_evenement(t.base, t.operation->debut));
  const std::string reference = derniere.value_or(t.operation->debut);
  const std::int64_t minutes = minutes_depuis(t.base, reference).value_or(0);
  if (minutes < static_cast<std::int64_t>(cadence)) return {};
  t.ajouter({"op-point-situation", t.operation->debut + ":" + std::to_string(minutes / cadence),
             M::Operations, P::Attention, "operation", "op-point-situation",
             Json{{"evenement", t.operation->titre}, {"minutes", minutes},
                  {"cadence", static_cast<std::int64_t>(cadence)}},
             "carnet"});
  return {};
}

}  // namespace

Resultat<ResultatCalculNotifications> calculer_notifications(Base& base,
                                                             const ReglagesCalcul& reglages,
                                                             const ContexteCalcul& contexte) {
  Travail t{base, reglages, contexte};
  KAVELO_LIRE(t.etats, lire_etats_notifications(base));
  // Only their count and whether there are any.
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres_pour_besoins(base));
  t.membres = membres.size();
  std::optional<CleReglesDuJour> cle;
  if (reglages.preparation_active) {
    if (const auto version = version_memorisable(base, contexte)) {
      cle = CleReglesDuJour{*version,
                            contexte.aujourdhui,
                            aujourdhui_en_jours(),
                            reglages.horizon_peremption_jours,
                            reglages.horizon_papiers_jours,
                            reglages.sacs_et_energie,
                            reglages.cave,
                            t.membres,
                            catalogue_genres_branche()};
    }
  }
  const std::vector<Habitation>* lieux = nullptr;
  KAVELO_LIRE(lieux, t.lieux());
  KAVELO_LIRE(t.operation, lire_operation_en_cours(base));

  if (reglages.preparation_active) KAVELO_ESSAYER(regles_preparation(t, cle));
  if (reglages.operations_active) KAVELO_ESSAYER(regles_operations(t));

  ResultatCalculNotifications resultat;
  KAVELO_LIRE(resultat.rappels, lister_rappels(base));
  for (const RappelNotification& r : resultat.rappels) {
    const bool mode_actif = r.mode == M::Operations ? reglages.operations_active
                                                    : reglages.preparation_active;
    if (!mode_actif || !r.actif || r.dans_s >= 1) continue;
    const std::int64_t id = r.id.value_or(0);
    t.ajouter({"rappel-" + std::to_string(id), "ech:" + r.echeance, r.mode, r.priorite, "rappel",
               "rappel-personnalise",
               Json{{"titre", r.titre}, {"detail", r.detail},
                    {"recurrence", std::string(mot_recurrence(r.recurrence))}},
               r.page, r.onglet, id, r.echeance});
  }
  trier_notifications(t.alertes);

  resultat.alertes = std::move(t.alertes);
  resultat.etats = std::move(t.etats);
  resultat.operation_active = t.operation.has_value();
  if (t.operation) resultat.operation_titre = t.operation->titre;
  resultat.foyer_renseigne = !membres.empty() || !lieux->empty();
  return resultat;
}

}  // namespace kavelo::moteur
