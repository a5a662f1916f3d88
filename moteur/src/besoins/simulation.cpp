#include "besoins/simulation.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "besoins/articles_objets.hpp"
#include "besoins/noms_et_textes.hpp"
#include "besoins/ressources_foyer.hpp"
#include "besoins/sacs_et_renouvellement.hpp"
#include "inventaire_objets/chargement.hpp"
#include "lieux/liste_habitations.hpp"
#include "calendrier/dates.hpp"
#include "membres/membres.hpp"
#include "objets/genres_objets.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

bool blanc(std::string_view texte) {
  return rogner_blancs(texte).empty();
}

// Whether the folded name holds one of the folded keywords.
bool nomme_un_mot(std::string_view forme, std::span<const std::string> mots) {
  return std::ranges::any_of(
      mots, [&](const std::string& m) { return forme.find(m) != std::string::npos; });
}

}  // namespace

std::vector<ArticleStock> articles_au_lieu(std::span<const ArticleStock> stock,
                                           const ModeLieu& mode,
                                           std::span<const std::string> autres_lieux,
                                           std::span<const ArticleStock> articles_objets) {
  std::vector<ArticleStock> sortie;
  if (mode.genre == ModeLieu::Genre::Chemin) return sortie;
  // As lieu_dans_texte, each place's form made once and each location's
  // once: a thousand articles were set against every place one by one.
  std::vector<std::string> formes_lieux;
  if (mode.genre == ModeLieu::Genre::Refuge) {
    if (!blanc(mode.refuge)) formes_lieux.push_back(forme_comparable(mode.refuge));
  } else {
    for (const std::string& lieu : autres_lieux)
      if (!blanc(lieu)) formes_lieux.push_back(forme_comparable(lieu));
  }
  std::unordered_map<std::string_view, bool> nomme_un_lieu;
  for (const ArticleStock& a : stock) {
    bool nomme = false;
    if (!formes_lieux.empty()) {
      auto [it, nouveau] = nomme_un_lieu.try_emplace(a.emplacement, false);
      if (nouveau) {
        const std::string forme = forme_comparable(a.emplacement);
        it->second = std::ranges::any_of(formes_lieux, [&](const std::string& l) {
          return forme.find(l) != std::string::npos;
        });
      }
      nomme = it->second;
    }
    const bool garde = mode.genre == ModeLieu::Genre::Refuge ? nomme : !nomme;
    if (garde) sortie.push_back(a);
  }
  sortie.insert(sortie.end(), articles_objets.begin(), articles_objets.end());
  return sortie;
}

std::vector<std::string> noms_objets_presents(std::span<const objets::Objet> objets,
                                              Territoire territoire) {
  std::vector<std::string> noms;
  for (const objets::Objet& o : objets)
    if (o.quantite > 0) noms.push_back(libelle_objet(o, territoire));
  return noms;
}

std::span<const EquipementSimulation> equipements_simulation() {
  static const std::array<EquipementSimulation, 12> kTable = {{
      {"lampe", {"lampe", "frontale", "torch", "flashlight", "headlamp", "lantern"}},
      {"piles", {"pile", "battery"}},
      {"radio", {"radio"}},
      {"batterie_externe",
       {"batterie externe", "power bank", "powerbank", "station electrique", "power station"}},
      {"chaud",
       {"couverture", "vetement chaud", "polaire", "duvet", "sac de couchage", "blanket",
        "sleeping bag", "warm clothing", "fleece"}},
      {"calfeutrage", {"ruban adhesif", "adhesif", "scotch", "duct tape", "tape"}},
      {"masque", {"masque", "ffp2", "mask", "respirator"}},
      {"iode", {"iode", "iodure", "iodide"}},
      {"aliments_sans_cuisson",
       {"barre", "aliment", "ration", "biscuit", "conserve", "compote", "fruit sec", "lyophilise",
        "snack", "food", "bar", "meal"}},
      {"sifflet", {"sifflet", "whistle"}},
      {"desinfection_eau",
       {"pastille", "desinfection", "purification", "filtre", "filter", "purifier"}},
      {"rechaud", {"rechaud", "stove"}},
  }};
  return kTable;
}

Resultat<SimulationRessources> simuler_ressources(Base& base, std::string_view lieu,
                                                  std::optional<std::int64_t> refuge_id,
                                                  double jours, std::int64_t aujourdhui) {
  // The places' own rows: what their objects add to their rooms is not used.
  std::vector<Habitation> habitations;
  KAVELO_LIRE(habitations, lister_habitations_seules(base));
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));
  std::vector<std::string> autres_lieux;
  for (const Habitation& h : habitations)
    if (h.role != "principal") autres_lieux.push_back(h.nom);

  ModeLieu mode;
  const Habitation* choisie = nullptr;
  if (lieu == "chemin") {
    mode.genre = ModeLieu::Genre::Chemin;
  } else if (lieu == "refuge") {
    mode.genre = ModeLieu::Genre::Refuge;
    if (refuge_id) {
      for (const Habitation& h : habitations)
        if (h.id == refuge_id && h.role != "principal") choisie = &h;
    }
    if (choisie == nullptr) return echec(Refus{"Lieu introuvable.", "Place not found."});
    mode.refuge = choisie->nom;
  } else if (lieu == "domicile") {
    const auto principale =
        std::ranges::find_if(habitations, [](const Habitation& h) { return h.role == "principal"; });
    if (principale != habitations.end()) choisie = &*principale;
  } else {
    return echec(Refus{"Lieu inconnu : " + std::string(lieu) + ".",
                       "Unknown place: " + std::string(lieu) + "."});
  }

  std::vector<ArticleStock> articles_objets;
  std::vector<std::string> noms_objets;
  if (choisie != nullptr && choisie->id) {
    // The place's objects in service read once, light, for both uses, as the
    // rows come (by genre): the names are only looked through, and the
    // articles are put back in id order after.
    std::vector<std::pair<std::int64_t, ArticleStock>> lus;
    KAVELO_ESSAYER(objets::parcourir_objets_reserves(
        base, *choisie->id, [&](const objets::Objet& o) -> Resultat<void> {
          if (o.retire_le) return {};
          for (ArticleStock& a : articles_des_objets(std::span(&o, 1), *choisie, territoire))
            lus.emplace_back(o.id.value_or(0), std::move(a));
          if (mode.genre != ModeLieu::Genre::Chemin) {
            for (std::string& nom : noms_objets_presents(std::span(&o, 1), territoire))
              noms_objets.push_back(std::move(nom));
          }
          return {};
        }));
    std::ranges::stable_sort(lus, {}, &std::pair<std::int64_t, ArticleStock>::first);
    articles_objets.reserve(lus.size());
    for (auto& [id, a] : lus) articles_objets.push_back(std::move(a));
  }
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres_pour_besoins(base));
  // Dated as the needs date them: the entered expiry, else the estimated one.
  std::vector<ArticleStock> stock;
  KAVELO_LIRE(stock, articles_stock_utiles(base));
  std::vector<EtatSac> sacs;
  // Only the bags' water and articles are counted.
  KAVELO_LIRE(sacs, sacs_des_membres(base, false));

  const std::vector<ArticleStock> sur_place =
      articles_au_lieu(stock, mode, autres_lieux, articles_objets);
  SimulationRessources s;
  KAVELO_LIRE(s.besoins, calculer_besoins_membres(territoire, membres, sur_place, jours, aujourdhui));
  for (const EtatSac& sac : sacs) s.eau_sacs += sac.litres_eau;
  s.articles_sur_place = static_cast<std::uint64_t>(
      std::ranges::count_if(sur_place, [](const ArticleStock& a) { return a.quantite > 0; }));

  // Each name folded once: every kind of equipment looks through the same
  // thousands of names. Only those a kind may find are kept.
  // A name that comes again (the objects' catalogue labels) is folded once:
  // only whether some name holds a word is asked.
  std::unordered_set<std::string_view> noms_sur_place;
  for (const ArticleStock& a : sur_place)
    if (a.quantite > 0) noms_sur_place.insert(a.nom);
  for (const std::string& nom : noms_objets) noms_sur_place.insert(nom);
  std::vector<std::string> formes_sur_place;
  formes_sur_place.reserve(noms_sur_place.size());
  for (const std::string_view nom : noms_sur_place) formes_sur_place.push_back(forme_comparable(nom));
  std::unordered_set<std::string_view> noms_sacs;
  for (const EtatSac& sac : sacs)
    for (const ArticleSacLu& a : sac.articles)
      if (a.present && a.quantite > 0) noms_sacs.insert(a.nom);
  std::vector<std::string> formes_sacs;
  for (const std::string_view nom : noms_sacs) formes_sacs.push_back(forme_comparable(nom));
  for (const EquipementSimulation& e : equipements_simulation()) {
    std::vector<std::string> mots;
    for (std::string_view m : e.mots) mots.push_back(forme_comparable(m));
    const auto nomme = [&](const std::string& forme) { return nomme_un_mot(forme, mots); };
    PresenceEquipement p{std::string(e.cle), false, false};
    p.dans_stock = std::ranges::any_of(formes_sur_place, nomme);
    p.dans_sac = std::ranges::any_of(formes_sacs, nomme);
    s.equipements.push_back(std::move(p));
  }
  return s;
}

Json ecrire_simulation_ressources(const SimulationRessources& s) {
  Json o = Json::object();
  o["besoins"] = ecrire_besoins_foyer(s.besoins);
  o["eau_sacs"] = std::isfinite(s.eau_sacs) ? Json(s.eau_sacs) : Json(nullptr);
  o["articles_sur_place"] = s.articles_sur_place;
  Json e = Json::array();
  for (const PresenceEquipement& p : s.equipements)
    e.push_back({{"cle", p.cle}, {"dans_stock", p.dans_stock}, {"dans_sac", p.dans_sac}});
  o["equipements"] = std::move(e);
  return o;
}

namespace {

// Besides the caller's day, the bags' articles are dated by today's UTC day
// and SQLite's.
struct CleSimulationEcrite {
  std::uint64_t version = 0;
  std::string lieu;
  std::optional<std::int64_t> refuge_id;
  double jours = 0;
  std::int64_t aujourdhui = 0;
  std::int64_t jour_horloge = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleSimulationEcrite&) const = default;
};

DerniereLecture<CleSimulationEcrite, std::string>& simulation_ecrite_gardee() {
  static DerniereLecture<CleSimulationEcrite, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_simulation_ressources(
    Base& base, std::string_view lieu, std::optional<std::int64_t> refuge_id, double jours,
    std::int64_t aujourdhui) {
  std::optional<CleSimulationEcrite> cle;
  if (const auto version = EtatFoyer::epoque_lue(base)) {
    cle = CleSimulationEcrite{*version,   std::string(lieu),      refuge_id,
                              jours,      aujourdhui,             aujourdhui_en_jours(),
                              catalogue_genres_branche()};
  }
  return reprendre_ou_lire(
      simulation_ecrite_gardee(), cle,
      [&]() -> Resultat<std::string> {
        SimulationRessources s;
        KAVELO_LIRE(s, simuler_ressources(base, lieu, refuge_id, jours, aujourdhui));
        return json_compact(ecrire_simulation_ressources(s));
      },
      [&] { return aujourdhui_en_jours() == cle->jour_horloge; });
}

}  // namespace kavelo::moteur
