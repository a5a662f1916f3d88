#include "notifications/modele.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "lecture_record.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::array<std::string_view, 2> kModes = {"preparation", "operations"};
constexpr std::array<std::string_view, 3> kPriorites = {"critique", "attention", "info"};
constexpr std::array<std::string_view, 6> kRecurrences = {
    "aucune", "horaire", "quotidienne", "hebdomadaire", "mensuelle", "semestrielle"};

template <std::size_t N>
std::size_t lire_mot(const Json& valeur, const std::array<std::string_view, N>& mots,
                     std::string_view attendu) {
  std::string mot;
  if (valeur.is_string()) {
    mot = valeur.get<std::string>();
  } else if (valeur.is_object() && valeur.size() == 1 && valeur.begin().value().is_null()) {
    mot = valeur.begin().key();
  } else {
    refuser_type_json(valeur, attendu);
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (mots[i] == mot) return i;
  }
  std::string texte = "unknown variant `" + mot + "`, expected one of ";
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) texte += ", ";
    texte += "`" + std::string(mots[i]) + "`";
  }
  refuser_json(texte);
}

Json texte_ou_nul(const std::optional<std::string>& t) {
  return t ? Json(*t) : Json(nullptr);
}

}  // namespace

std::string_view mot_mode(ModeNotification mode) {
  return kModes[static_cast<std::size_t>(mode)];
}
std::string_view mot_priorite(PrioriteNotification priorite) {
  return kPriorites[static_cast<std::size_t>(priorite)];
}
std::string_view mot_recurrence(RecurrenceRappel recurrence) {
  return kRecurrences[static_cast<std::size_t>(recurrence)];
}

ModeNotification mode_depuis_mot(std::string_view mot) {
  return mot == "operations" ? ModeNotification::Operations : ModeNotification::Preparation;
}
PrioriteNotification priorite_depuis_mot(std::string_view mot) {
  if (mot == "critique") return PrioriteNotification::Critique;
  if (mot == "info") return PrioriteNotification::Info;
  return PrioriteNotification::Attention;
}
RecurrenceRappel recurrence_depuis_mot(std::string_view mot) {
  for (std::size_t i = 0; i < kRecurrences.size(); ++i) {
    if (kRecurrences[i] == mot) return static_cast<RecurrenceRappel>(i);
  }
  return RecurrenceRappel::Aucune;
}

ModeNotification lire_mode_notification(const Json& valeur) {
  return static_cast<ModeNotification>(lire_mot(valeur, kModes, "enum ModeNotification"));
}
PrioriteNotification lire_priorite_notification(const Json& valeur) {
  return static_cast<PrioriteNotification>(
      lire_mot(valeur, kPriorites, "enum PrioriteNotification"));
}
RecurrenceRappel lire_recurrence_rappel(const Json& valeur) {
  return static_cast<RecurrenceRappel>(lire_mot(valeur, kRecurrences, "enum RecurrenceRappel"));
}

Json json_notification(const NotificationCalculee& n) {
  Json j = Json::object();
  j["cle"] = n.cle;
  j["empreinte"] = n.empreinte;
  j["mode"] = mot_mode(n.mode);
  j["priorite"] = mot_priorite(n.priorite);
  j["categorie"] = n.categorie;
  j["code"] = n.code;
  j["valeurs"] = n.valeurs.is_object() ? n.valeurs : Json::object();
  j["page"] = texte_ou_nul(n.page);
  j["onglet"] = texte_ou_nul(n.onglet);
  j["rappel_id"] = n.rappel_id ? Json(*n.rappel_id) : Json(nullptr);
  j["echeance"] = texte_ou_nul(n.echeance);
  j["acquittee"] = n.acquittee;
  j["reportee_jusquau"] = texte_ou_nul(n.reportee_jusquau);
  return j;
}

void from_json(const Json& json, RappelNotification& r) {
  LecteurRecord lecteur(json, "struct RappelNotification", 11, 7);
  RappelNotification lu;
  lu.id = lecteur.optionnel<std::int64_t>("id");
  lu.mode = lire_mode_notification(lecteur.requis<Json>("mode"));
  lu.priorite = lire_priorite_notification(lecteur.requis<Json>("priorite"));
  lu.titre = lecteur.requis<std::string>("titre");
  lu.detail = lecteur.par_defaut<std::string>("detail", "");
  lu.echeance = lecteur.requis<std::string>("echeance");
  lu.recurrence = lire_recurrence_rappel(lecteur.requis<Json>("recurrence"));
  lu.intervalle = lecteur.par_defaut<std::int64_t>("intervalle", 1);
  lu.page = lecteur.optionnel<std::string>("page");
  lu.onglet = lecteur.optionnel<std::string>("onglet");
  lu.actif = lecteur.par_defaut<bool>("actif", true);
  r = std::move(lu);
}

Json json_rappel(const RappelNotification& r) {
  Json j = Json::object();
  j["id"] = r.id ? Json(*r.id) : Json(nullptr);
  j["mode"] = mot_mode(r.mode);
  j["priorite"] = mot_priorite(r.priorite);
  j["titre"] = r.titre;
  j["detail"] = r.detail;
  j["echeance"] = r.echeance;
  j["recurrence"] = mot_recurrence(r.recurrence);
  j["intervalle"] = r.intervalle;
  j["page"] = texte_ou_nul(r.page);
  j["onglet"] = texte_ou_nul(r.onglet);
  j["actif"] = r.actif;
  j["cree_le"] = r.cree_le;
  j["dernier_declenchement"] = texte_ou_nul(r.dernier_declenchement);
  j["dans_s"] = r.dans_s;
  return j;
}

Json json_rappels(const std::vector<RappelNotification>& rappels) {
  Json j = Json::array();
  for (const RappelNotification& r : rappels) j.push_back(json_rappel(r));
  return j;
}

void from_json(const Json& json, AcquittementNotification& a) {
  LecteurRecord lecteur(json, "struct AcquittementNotification", 7, 6);
  AcquittementNotification lu;
  lu.cle = lecteur.requis<std::string>("cle");
  lu.empreinte = lecteur.requis<std::string>("empreinte");
  lu.mode = lire_mode_notification(lecteur.requis<Json>("mode"));
  lu.priorite = lire_priorite_notification(lecteur.requis<Json>("priorite"));
  lu.categorie = lecteur.requis<std::string>("categorie");
  lu.titre = lecteur.requis<std::string>("titre");
  lu.detail = lecteur.par_defaut<std::string>("detail", "");
  a = std::move(lu);
}

void deriver_etat(NotificationCalculee& n, const std::vector<EtatNotification>& etats) {
  n.acquittee = false;
  n.reportee_jusquau.reset();
  const auto etat = std::find_if(etats.begin(), etats.end(),
                                 [&](const EtatNotification& e) { return e.cle == n.cle; });
  if (etat == etats.end() || etat->empreinte != n.empreinte) return;
  n.acquittee = etat->acquittee_le.has_value();
  n.reportee_jusquau = etat->reportee_jusquau;
}

void ajouter_notification(const std::vector<EtatNotification>& etats,
                          std::vector<NotificationCalculee>& liste, ChampsNotification c) {
  if (!c.valeurs.is_object()) c.valeurs = Json::object();
  NotificationCalculee n{std::move(c)};
  deriver_etat(n, etats);
  liste.push_back(std::move(n));
}

bool comparer_notifications(const NotificationCalculee& a, const NotificationCalculee& b) {
  if (a.priorite != b.priorite) return a.priorite < b.priorite;
  const std::string_view ma = mot_mode(a.mode);
  const std::string_view mb = mot_mode(b.mode);
  if (ma != mb) return ma < mb;
  return a.cle < b.cle;
}

void trier_notifications(std::vector<NotificationCalculee>& liste) {
  std::stable_sort(liste.begin(), liste.end(), comparer_notifications);
}

double arrondi_dixieme(double valeur) {
  // A figure computed as 0.95 may lie a hair below it: the household reads
  // it as 0.95, and so is it rounded.
  return std::round(valeur * 10.0 + std::copysign(1e-9, valeur)) / 10.0;
}

std::string texte_dixieme(double valeur) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.1f", arrondi_dixieme(valeur));
  return tampon;
}

std::string joindre(const std::vector<std::string>& textes, std::string_view separateur) {
  std::string sortie;
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (i > 0) sortie += separateur;
    sortie += textes[i];
  }
  return sortie;
}

}  // namespace kavelo::moteur
