#include "partage_radio/foyers_radio.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "ecrivain_json.hpp"
#include "partage_radio/carte_radio.hpp"
#include "poste_radio/journal_poste.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::partage_radio {

namespace {

constexpr std::array<std::string_view, 4> kCategoriesMembre = {"adulte", "enfant", "bebe", "animal"};
// Index + 1 is the code: no resource is 0.
constexpr std::array<std::string_view, 10> kRessourcesFiche = {
    "eau", "nourriture", "medicaments", "hygiene", "energie", "outillage", "semences",
    "batterie-solaire", "groupe-electrogene", "puits"};

// The members of a record, by key or by position; each asked once.
class Champs {
 public:
  Champs(const Json& j, const char* quoi, std::vector<std::string> cles) : j_(j), quoi_(quoi), cles_(std::move(cles)) {}
  Resultat<const Json*> prendre(std::size_t i, bool requis) const {
    if (j_.is_array()) {
      if (i < j_.size()) return &j_[i];
    } else if (j_.is_object()) {
      if (auto v = j_.find(cles_[i]); v != j_.end()) return &*v;
    } else {
      return echec(Erreur(std::string(quoi_) + " : objet attendu"));
    }
    if (requis) return echec(Erreur(std::string(quoi_) + " : " + cles_[i] + " manquant"));
    return nullptr;
  }
  Erreur type(std::size_t i, const char* attendu) const {
    return Erreur(std::string(quoi_) + "." + cles_[i] + " : " + attendu + " attendu");
  }

 private:
  const Json& j_;
  const char* quoi_;
  std::vector<std::string> cles_;
};

Resultat<std::string> texte_champ(const Champs& c, std::size_t i) {
  const Json* v = nullptr;
  KAVELO_LIRE(v, c.prendre(i, true));
  if (!v->is_string()) return echec(c.type(i, "texte"));
  return v->get<std::string>();
}

Resultat<MembreSaisi> lire_membre(const Json& j) {
  const Champs c(j, "membre", {"prenom", "categorie", "annee_naissance"});
  MembreSaisi m;
  KAVELO_LIRE(m.prenom, texte_champ(c, 0));
  KAVELO_LIRE(m.categorie, texte_champ(c, 1));
  const Json* annee = nullptr;
  KAVELO_LIRE(annee, c.prendre(2, false));
  if (annee != nullptr && !annee->is_null()) {
    if (!annee->is_number_unsigned() || annee->get<std::uint64_t>() > 65535) return echec(c.type(2, "entier de 0 à 65535"));
    m.annee_naissance = static_cast<std::uint16_t>(annee->get<std::uint64_t>());
  }
  return m;
}

Resultat<RessourceSaisie> lire_ressource(const Json& j) {
  const Champs c(j, "ressource", {"code", "valeur"});
  RessourceSaisie r;
  KAVELO_LIRE(r.code, texte_champ(c, 0));
  const Json* v = nullptr;
  KAVELO_LIRE(v, c.prendre(1, true));
  if (!v->is_number_unsigned() || v->get<std::uint64_t>() > 0xFFFFFFFFULL) return echec(c.type(1, "entier de 0 à 4294967295"));
  r.valeur = static_cast<std::uint32_t>(v->get<std::uint64_t>());
  return r;
}

template <class T, class F>
Resultat<std::vector<T>> lire_liste(const Champs& c, std::size_t i, F lire) {
  const Json* v = nullptr;
  KAVELO_LIRE(v, c.prendre(i, true));
  if (!v->is_array()) return echec(c.type(i, "liste"));
  std::vector<T> liste;
  for (const auto& e : *v) {
    T un;
    KAVELO_LIRE(un, lire(e));
    liste.push_back(std::move(un));
  }
  return liste;
}

}  // namespace

Resultat<PartageFoyer> lire_partage_foyer(const Json& json) {
  const Champs c(json, "partage", {"nom", "position", "membres", "ressources"});
  PartageFoyer p;
  KAVELO_LIRE(p.nom, texte_champ(c, 0));
  const Json* position = nullptr;
  KAVELO_LIRE(position, c.prendre(1, true));
  if (!position->is_boolean()) return echec(c.type(1, "booléen"));
  p.position = position->get<bool>();
  KAVELO_LIRE(p.membres, lire_liste<MembreSaisi>(c, 2, lire_membre));
  KAVELO_LIRE(p.ressources, lire_liste<RessourceSaisie>(c, 3, lire_ressource));
  return p;
}

Resultat<kavelo::radio::FoyerObjet> fiche_foyer(const PartageFoyer& partage, std::string_view indicatif,
                                                const std::function<std::optional<std::pair<double, double>>()>& position,
                                                std::uint64_t maintenant_ms) {
  kavelo::radio::FoyerObjet f;
  std::string_view nom = rogner_blancs(partage.nom);
  if (nom.empty()) nom = rogner_blancs(indicatif);
  if (nom.empty()) {
    return echec(Erreur(Refus{"Donnez un nom au foyer, ou un indicatif au poste dans Paramètres, Messagerie.",
                              "Give the household a name, or the station a callsign in Settings, Messages."}));
  }
  if (partage.membres.size() > kMaxMembresFiche) {
    return echec(Erreur(Refus{"Une fiche de foyer compte au plus 16 membres.",
                              "A household card holds 16 members at most."}));
  }
  if (partage.position) {
    const auto ici = position ? position() : std::nullopt;
    if (!ici) {
      return echec(Erreur(Refus{"Position inconnue : branchez un GPS ou renseignez-la dans Paramètres, Messagerie.",
                                "Position unknown: in Settings, Messages, choose the USB GPS receiver's port or enter "
                                "a fallback position."}));
    }
    kavelo::radio::PointGeo p;
    KAVELO_LIRE(p, position_partagee(ici->first, ici->second));
    f.position = p;
  }
  for (const auto& m : partage.membres) {
    const auto code = std::find(kCategoriesMembre.begin(), kCategoriesMembre.end(), m.categorie);
    if (code == kCategoriesMembre.end()) return echec(Erreur("catégorie de membre inconnue : " + m.categorie));
    f.membres.push_back({poste_radio::tronquer_caracteres_poste(rogner_blancs(m.prenom), kMaxPrenomFiche),
                         static_cast<std::uint8_t>(code - kCategoriesMembre.begin()), m.annee_naissance.value_or(0)});
  }
  for (const auto& r : partage.ressources) {
    const auto code = std::find(kRessourcesFiche.begin(), kRessourcesFiche.end(), r.code);
    if (code == kRessourcesFiche.end()) return echec(Erreur("ressource inconnue : " + r.code));
    f.ressources.push_back({static_cast<std::uint8_t>(code - kRessourcesFiche.begin() + 1), r.valeur});
  }
  std::sort(f.ressources.begin(), f.ressources.end(), [](const auto& a, const auto& b) {
    return a.code != b.code ? a.code < b.code : a.valeur < b.valeur;
  });
  f.ressources.erase(std::unique(f.ressources.begin(), f.ressources.end(),
                                 [](const auto& a, const auto& b) { return a.code == b.code; }),
                     f.ressources.end());
  f.nom = poste_radio::tronquer_caracteres_poste(nom, kMaxNomFiche);
  f.le_min = minutes_radio(maintenant_ms);
  return f;
}

std::optional<std::uint64_t> fiche_propre(const poste_radio::Poste& poste) {
  for (const auto& [cle, objet] : poste.table_objets.objets) {
    if (!std::holds_alternative<kavelo::radio::FoyerObjet>(objet.corps)) continue;
    const auto suivi = poste.suivi_objets.find(cle);
    if (suivi != poste.suivi_objets.end() && suivi->second.de == 0) return cle;
  }
  return std::nullopt;
}

std::string ecrire_foyers_radio_json(const poste_radio::Poste& poste) {
  struct Vue {
    std::uint64_t cle;
    const kavelo::radio::FoyerObjet* fiche;
    poste_radio::SuiviObjet suivi;
    std::uint64_t le_ms;
  };
  std::vector<Vue> vues;
  for (const auto& [cle, objet] : poste.table_objets.objets) {
    const auto* f = std::get_if<kavelo::radio::FoyerObjet>(&objet.corps);
    if (f == nullptr) continue;
    const auto s = poste.suivi_objets.find(cle);
    const poste_radio::SuiviObjet suivi = s == poste.suivi_objets.end() ? poste_radio::SuiviObjet{} : s->second;
    vues.push_back({cle, f, suivi, f->le_min != 0 ? std::uint64_t{f->le_min} * 60'000 : suivi.le_ms});
  }
  std::stable_sort(vues.begin(), vues.end(), [](const Vue& a, const Vue& b) {
    if ((a.suivi.de == 0) != (b.suivi.de == 0)) return a.suivi.de == 0;
    return a.le_ms > b.le_ms;
  });
  EcrivainJson e;
  e.debut_liste();
  for (const auto& v : vues) {
    e.debut_objet();
    e.champ("id", std::to_string(v.cle));
    e.champ("nom", v.fiche->nom);
    e.cle("position");
    if (v.fiche->position) {
      e.debut_liste();
      e.reel(v.fiche->position->latitude / 1e7);
      e.reel(v.fiche->position->longitude / 1e7);
      e.fin_liste();
    } else {
      e.nul();
    }
    e.cle("membres");
    e.debut_liste();
    for (const auto& m : v.fiche->membres) {
      e.debut_objet();
      e.champ("prenom", m.prenom);
      e.champ("categorie", m.categorie < kCategoriesMembre.size() ? kCategoriesMembre[m.categorie] : "adulte");
      e.cle("annee_naissance");
      m.annee_naissance != 0 ? e.entier(m.annee_naissance) : e.nul();
      e.fin_objet();
    }
    e.fin_liste();
    e.cle("ressources");
    e.debut_liste();
    for (const auto& r : v.fiche->ressources) {
      e.debut_objet();
      e.champ("code", r.code >= 1 && r.code <= kRessourcesFiche.size() ? kRessourcesFiche[r.code - 1] : "");
      e.cle("valeur");
      e.entier(r.valeur);
      e.fin_objet();
    }
    e.fin_liste();
    e.cle("le_ms");
    e.brut(std::to_string(v.le_ms));
    e.cle("de");
    e.entier(v.suivi.de);
    e.champ("en_attente", v.suivi.a_diffuser);
    e.fin_objet();
  }
  e.fin_liste();
  return e.sortie();
}

}  // namespace kavelo::moteur::partage_radio
