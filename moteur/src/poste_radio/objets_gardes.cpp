#include "poste_radio/objets_gardes.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace kavelo::moteur::poste_radio {

namespace {

bool listable(const ObjetRadio& o) {
  return std::holds_alternative<PointObjet>(o.corps) || std::holds_alternative<ZoneObjet>(o.corps) ||
         std::holds_alternative<TrajetObjet>(o.corps);
}

}  // namespace

std::string ObjetsRadioGardes::liste_json(std::mutex& verrou, const Poste& poste, EcrireVue ecrire) {
  std::lock_guard garde(verrou_);
  if (ecrire != ecrire_) {
    // Another writer: nothing kept is its.
    copie_.clear();
    contributions_.clear();
    vues_.clear();
    pret_ = false;
    ecrire_ = ecrire;
  }
  std::vector<Ecart> ecarts;
  {
    std::lock_guard lecture(verrou);
    ecarts = rattraper(poste);
  }
  std::set<std::uint64_t> a_refaire;
  for (const auto& e : ecarts) noter(e.cle, e.ancien ? &*e.ancien : nullptr, e.neuf, a_refaire);
  if (pret_ && a_refaire.empty()) return reponse_;
  for (const auto cle : a_refaire) reecrire(cle);
  assembler();
  pret_ = true;
  return reponse_;
}

void ObjetsRadioGardes::oublier() {
  std::lock_guard garde(verrou_);
  copie_.clear();
  contributions_.clear();
  vues_.clear();
  reponse_.clear();
  reponse_.shrink_to_fit();
  pret_ = false;
}

bool ObjetsRadioGardes::vide() {
  std::lock_guard garde(verrou_);
  return copie_.empty() && vues_.empty() && reponse_.empty();
}

std::vector<ObjetsRadioGardes::Ecart> ObjetsRadioGardes::rattraper(const Poste& poste) {
  std::vector<Ecart> ecarts;
  const auto& objets = poste.table_objets.objets;
  if (copie_.empty()) ecarts.reserve(objets.size());
  // Both maps are walked once, in ascending key, beside the copy.
  auto suivi = poste.suivi_objets.begin();
  const auto suivi_courant = [&](std::uint64_t cle) {
    while (suivi != poste.suivi_objets.end() && suivi->first < cle) ++suivi;
    return suivi != poste.suivi_objets.end() && suivi->first == cle ? suivi->second : SuiviObjet{};
  };
  auto o = objets.begin();
  auto c = copie_.begin();
  while (o != objets.end() || c != copie_.end()) {
    if (c == copie_.end() || (o != objets.end() && o->first < c->first)) {
      const auto neuf = copie_.emplace_hint(c, o->first, Copie{o->second, suivi_courant(o->first)});
      ecarts.push_back({o->first, std::nullopt, &neuf->second.objet});
      ++o;
    } else if (o == objets.end() || c->first < o->first) {
      ecarts.push_back({c->first, std::move(c->second.objet), nullptr});
      c = copie_.erase(c);
    } else {
      const SuiviObjet s = suivi_courant(o->first);
      if (!(c->second.suivi == s) || !(c->second.objet == o->second)) {
        ecarts.push_back({o->first, std::move(c->second.objet), &c->second.objet});
        c->second = Copie{o->second, s};
      }
      ++o;
      ++c;
    }
  }
  return ecarts;
}

// A contribution changes its target's view (the old target's too when it
// moved); a point, zone or route changes its own. Sheets and withdrawn
// markers are not listed.
void ObjetsRadioGardes::noter(std::uint64_t cle, const ObjetRadio* ancien, const ObjetRadio* neuf,
                              std::set<std::uint64_t>& a_refaire) {
  for (const ObjetRadio* o : {ancien, neuf}) {
    if (o == nullptr) continue;
    if (const auto* contribution = std::get_if<ContributionObjet>(&o->corps)) {
      a_refaire.insert(contribution->cible);
      auto& groupe = contributions_[contribution->cible];
      if (o == ancien) {
        groupe.erase(cle);
        if (groupe.empty()) contributions_.erase(contribution->cible);
      } else {
        groupe.insert(cle);
      }
    } else if (listable(*o)) {
      a_refaire.insert(cle);
    }
  }
}

void ObjetsRadioGardes::reecrire(std::uint64_t cle) {
  vues_.erase(cle);
  const auto objet = copie_.find(cle);
  if (objet == copie_.end() || !listable(objet->second.objet)) return;
  std::vector<ContributionVue> groupe;
  if (const auto g = contributions_.find(cle); g != contributions_.end()) {
    groupe.reserve(g->second.size());
    for (const auto k : g->second) {
      const Copie& c = copie_.at(k);
      groupe.push_back(vue_contribution(k, std::get<ContributionObjet>(c.objet.corps), c.suivi));
    }
    ranger_contributions(groupe);
  }
  const auto vue = vue_objet_radio(objet->second.objet, objet->second.suivi, std::move(groupe));
  EcrivainJson e;
  ecrire_(e, *vue);
  vues_.emplace(cle, VueEcrite{e.prendre(), vue->derniere_activite_ms});
}

void ObjetsRadioGardes::assembler() {
  std::vector<std::pair<std::uint64_t, const std::string*>> ordre;
  ordre.reserve(vues_.size());
  std::size_t taille = 2 + vues_.size();
  for (const auto& [cle, vue] : vues_) {
    ordre.emplace_back(vue.activite, &vue.json);
    taille += vue.json.size();
  }
  // The views are in ascending key: a stable sort keeps that order for ties.
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  reponse_.clear();
  reponse_.reserve(taille);
  reponse_ += '[';
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    if (i != 0) reponse_ += ',';
    reponse_ += *ordre[i].second;
  }
  reponse_ += ']';
}

}  // namespace kavelo::moteur::poste_radio
