#include "sacs/catalogue_sac.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "base/colonnes.hpp"
#include "casse_unicode.hpp"
#include "sacs/catalogue_sac_donnees.hpp"

namespace kavelo::moteur {

namespace {

using ListesTerritoireCatalogueSac = donnees_sac::ListesTerritoire;

struct FicheCatalogueSac {
  std::optional<double> poids_g;
  bool eau = false;
  bool perissable = false;
  std::optional<std::string_view> energie;
  std::optional<double> quantite_conseillee;
  std::optional<double> litres_conseilles;
  std::optional<std::span<const std::string_view>> groupe;
};

constexpr std::string_view kConseilPocheCle = "poche-a-eau";
constexpr std::string_view kConseilPoche =
    "Une poche à eau remplace la gourde. Rangée vide et sèche, elle se remplit au départ : son "
    "eau compte alors dans l'eau du sac. Elle ne filtre pas l'eau : gardez le filtre et les "
    "pastilles.";
constexpr std::string_view kConseilFiltreCle = "filtre-gourde";
constexpr std::string_view kConseilFiltre =
    "Vérifiez qu'il se branche sur la gourde ou sur le tuyau de la poche à eau ; sinon, prenez "
    "un filtre à gourde souple.";

// Every catalogue name with what the catalogue knows of it, built once.
const std::unordered_map<std::string_view, FicheCatalogueSac>& fiches() {
  static const std::unordered_map<std::string_view, FicheCatalogueSac> index = [] {
    std::unordered_map<std::string_view, FicheCatalogueSac> f;
    auto connaitre = [&](std::span<const std::string_view> noms) {
      for (const auto nom : noms) f.try_emplace(nom);
    };
    for (const auto& territoire : donnees_sac::listes) donnees_sac::pour_chaque_liste_sac(territoire, connaitre);
    connaitre(donnees_sac::articles_en_plus);
    connaitre(donnees_sac::anciens_noms);
    for (const auto& p : donnees_sac::poids_articles) f[p.nom].poids_g = p.poids_g;
    for (const auto& e : donnees_sac::eaux_conseillees) {
      FicheCatalogueSac& fiche = f[e.nom];
      fiche.eau = true;
      fiche.perissable = true;
      fiche.quantite_conseillee = e.quantite;
      fiche.litres_conseilles = e.litres;
    }
    for (const auto nom : donnees_sac::perissables) f[nom].perissable = true;
    for (const auto nom : donnees_sac::a_piles) f[nom].energie = "piles";
    for (const auto nom : donnees_sac::a_batterie) f[nom].energie = "batterie";
    for (const auto groupe : donnees_sac::noms_equivalents) {
      for (const auto nom : groupe) f[nom].groupe = groupe;
    }
    return f;
  }();
  return index;
}

// Every name of the recommended lists of the three territories.
const std::unordered_set<std::string_view>& noms_recommandes_sac() {
  static const std::unordered_set<std::string_view> noms = [] {
    std::unordered_set<std::string_view> n;
    for (const auto& territoire : donnees_sac::listes) {
      donnees_sac::pour_chaque_liste_sac(territoire, [&](std::span<const std::string_view> liste) {
        n.insert(liste.begin(), liste.end());
      });
    }
    return n;
  }();
  return noms;
}

const FicheCatalogueSac* fiche_catalogue_sac(std::string_view nom) {
  const auto& f = fiches();
  const auto it = f.find(nom);
  return it == f.end() ? nullptr : &it->second;
}

const ListesTerritoireCatalogueSac& listes_de(Territoire t) {
  return donnees_sac::listes[static_cast<std::size_t>(t)];
}

bool contient(std::string_view texte, std::string_view morceau) {
  return texte.find(morceau) != std::string_view::npos;
}

}  // namespace

bool est_article_sac_recommande(std::string_view nom) { return noms_recommandes_sac().contains(nom); }

void to_json(Json& json, const NatureArticle& n) {
  auto texte = [](const std::optional<std::string>& t) -> Json {
    return t ? Json(*t) : Json(nullptr);
  };
  json = Json::object();
  json["perissable"] = n.perissable;
  json["eau"] = n.eau;
  json["energie"] = texte(n.energie);
  json["conseil"] = texte(n.conseil);
  json["conseil_cle"] = texte(n.conseil_cle);
}

NatureArticle nature_article_sac(std::string_view nom) {
  NatureArticle n;
  if (nom == "Gourde rigide ou poche à eau (type Camelbak)") {
    n.conseil = std::string(kConseilPoche);
    n.conseil_cle = std::string(kConseilPocheCle);
  } else if (nom == "Filtre à eau adapté à la gourde ou à la poche") {
    n.conseil = std::string(kConseilFiltre);
    n.conseil_cle = std::string(kConseilFiltreCle);
  }
  if (const FicheCatalogueSac* f = fiche_catalogue_sac(nom)) {
    n.perissable = f->perissable;
    n.eau = f->eau;
    if (f->energie) n.energie = std::string(*f->energie);
    return n;
  }
  const std::string minuscules = minuscules_unicode(nom);
  const std::string_view m = minuscules;
  n.perissable = true;
  n.eau = m.starts_with("eau") || m.starts_with("water");
  if (contient(m, "pile")) {
    n.energie = "piles";
  } else if (contient(m, "batterie") || contient(m, "battery") || contient(m, "power bank")) {
    n.energie = "batterie";
  }
  return n;
}

bool est_article_catalogue(std::string_view nom) {
  return fiche_catalogue_sac(nom) != nullptr;
}

std::optional<double> poids_par_defaut(std::string_view nom) {
  const FicheCatalogueSac* f = fiche_catalogue_sac(nom);
  return f ? f->poids_g : std::nullopt;
}

std::optional<std::span<const std::string_view>> noms_equivalents(std::string_view nom) {
  const FicheCatalogueSac* f = fiche_catalogue_sac(nom);
  return f ? f->groupe : std::nullopt;
}

double litres_eau_par_personne(Territoire t) {
  switch (t) {
    case Territoire::France:
      return 6;
    case Territoire::EtatsUnis:
      return 11.356235352;  // 3 US gallons
    case Territoire::RoyaumeUni:
      return 9;
  }
  return 6;
}

std::string_view regle_eau(Territoire t) {
  switch (t) {
    case Territoire::France:
      return "6 L par personne pour 72 heures, fiche 3";
    case Territoire::EtatsUnis:
      return "1 gallon (about 3.8 L) per person per day for 3 days, Guide 3";
    case Territoire::RoyaumeUni:
      return "3 litres per person per day for 3 days, Guide 3";
  }
  return {};
}

std::string_view libelle_tranche(Territoire t, Tranche tranche) {
  const bool fr = t == Territoire::France;
  switch (tranche) {
    case Tranche::Bebe:
      return fr ? "bébé" : t == Territoire::EtatsUnis ? "infant" : "baby";
    case Tranche::PetitEnfant:
      return fr ? "enfant de 3 à 5 ans" : "child aged 3 to 5";
    case Tranche::Enfant:
      return fr ? "enfant" : "child";
    case Tranche::Adolescent:
      return fr ? "adolescent" : "teenager";
    case Tranche::Adulte:
      return fr ? "adulte" : "adult";
    case Tranche::Animal:
      return fr ? "animal" : "pet";
  }
  return {};
}

std::vector<std::string_view> liste_conseillee_tranche(Territoire territoire, Tranche tranche,
                                                       std::string_view formule,
                                                       std::span<const std::string> scenarios) {
  const ListesTerritoireCatalogueSac& l = listes_de(territoire);
  std::vector<std::string_view> noms;
  if (formule != "risques") {
    const bool leger = formule == "leger";
    std::span<const std::string_view> base;
    switch (tranche) {
      case Tranche::Bebe:
        base = leger ? l.bebe_leger : l.bebe_complet;
        break;
      case Tranche::Animal:
        base = l.animal;
        break;
      case Tranche::Enfant:
        base = leger ? l.enfant_leger : l.enfant_complet;
        break;
      case Tranche::Adolescent:
        base = leger ? l.adolescent_leger : l.adolescent_complet;
        break;
      case Tranche::PetitEnfant:
        base = l.petit_enfant;
        break;
      case Tranche::Adulte:
        base = leger ? l.adulte_leger : l.adulte_complet;
        break;
    }
    noms.assign(base.begin(), base.end());
  }
  if (tranche == Tranche::Adulte) {
    for (const auto& ajout : l.scenarios) {
      if (std::ranges::find(scenarios, ajout.scenario) == scenarios.end()) continue;
      for (const auto nom : ajout.noms) {
        if (std::ranges::find(noms, nom) == noms.end()) noms.push_back(nom);
      }
    }
  }
  return noms;
}

std::vector<std::string_view> complement_petit_enfant(Territoire territoire, Tranche tranche,
                                                      std::string_view formule) {
  if (tranche != Tranche::PetitEnfant) return {};
  const ListesTerritoireCatalogueSac& l = listes_de(territoire);
  std::span<const std::string_view> liste;
  if (formule == "complet")
    liste = l.petit_enfant_complet;
  else if (formule == "leger")
    liste = l.petit_enfant_leger;
  return {liste.begin(), liste.end()};
}

ArticleConseille completer_article_conseille(std::string_view nom, bool confie) {
  ArticleConseille a;
  a.nom = std::string(nom);
  a.confie = confie;
  a.nature = nature_article_sac(nom);
  const FicheCatalogueSac* f = fiche_catalogue_sac(nom);
  if (f != nullptr && f->quantite_conseillee) {
    a.quantite = *f->quantite_conseillee;
    if (f->litres_conseilles) {
      a.litres = f->litres_conseilles;
      a.poids_g = std::round(1000 * *f->litres_conseilles);
      return a;
    }
  }
  a.poids_g = poids_par_defaut(nom);
  return a;
}

Resultat<std::vector<std::string>> scenarios_du_foyer(Base& base) {
  auto requete = base.preparer("SELECT DISTINCT scenario FROM habitation_scenarios");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lire_lignes([](const Requete& r) { return colonnes::texte(r, 0); });
}

Resultat<std::vector<ArticleConseille>> liste_sac_conseillee(Base& base, Tranche tranche,
                                                             std::string_view formule) {
  auto territoire = territoire_du_foyer(base);
  if (!territoire) return echec(std::move(territoire.error()));
  auto scenarios = scenarios_du_foyer(base);
  if (!scenarios) return echec(std::move(scenarios.error()));
  std::vector<ArticleConseille> articles;
  for (const auto nom : liste_conseillee_tranche(*territoire, tranche, formule, *scenarios)) {
    articles.push_back(completer_article_conseille(nom, tranche == Tranche::Bebe));
  }
  for (const auto nom : complement_petit_enfant(*territoire, tranche, formule)) {
    articles.push_back(completer_article_conseille(nom, true));
  }
  return articles;
}

}  // namespace kavelo::moteur
