#include "notifications/magasin.hpp"

#include <algorithm>
#include <array>

#include "notifications/preparer.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::array<std::string_view, 16> kPagesCibles = {
    "accueil",    "foyer",      "carte",      "carnet",     "situation",   "consignes",
    "assistant",  "checklists", "inventaire", "plancrises", "messagerie",  "ressources",
    "parametres", "calculateurs", "planfamilial", "bibliotheque"};

constexpr std::size_t kTitreMax = 140;

std::optional<std::string> texte_optionnel_rappel(const Requete& r, int colonne) {
  if (r.est_nulle(colonne)) return std::nullopt;
  return r.texte(colonne);
}

Erreur introuvable(std::int64_t id) {
  return Erreur("rappel introuvable : " + std::to_string(id));
}

std::string cle_rappel(std::int64_t id) {
  return "rappel-" + std::to_string(id);
}

}  // namespace

std::optional<std::string> pas_recurrence(RecurrenceRappel recurrence, std::int64_t intervalle) {
  const std::int64_t n = std::clamp<std::int64_t>(intervalle, 1, 365);
  switch (recurrence) {
    case RecurrenceRappel::Aucune: return std::nullopt;
    case RecurrenceRappel::Horaire: return "+" + std::to_string(n) + " hours";
    case RecurrenceRappel::Quotidienne: return "+" + std::to_string(n) + " days";
    case RecurrenceRappel::Hebdomadaire: return "+" + std::to_string(7 * n) + " days";
    case RecurrenceRappel::Mensuelle: return "+" + std::to_string(n) + " months";
    case RecurrenceRappel::Semestrielle: return "+" + std::to_string(6 * n) + " months";
  }
  return std::nullopt;
}

namespace {

Resultat<std::vector<RappelNotification>> lire_lignes_rappels(Requete& requete) {
  return requete.lire_lignes([](const Requete& r) -> Resultat<RappelNotification> {
    RappelNotification rappel;
    rappel.id = r.entier(0);
    rappel.mode = mode_depuis_mot(r.texte(1));
    rappel.priorite = priorite_depuis_mot(r.texte(2));
    rappel.titre = r.texte(3);
    rappel.detail = r.texte(4);
    rappel.echeance = r.texte(5);
    rappel.recurrence = recurrence_depuis_mot(r.texte(6));
    rappel.intervalle = r.entier(7);
    rappel.page = texte_optionnel_rappel(r, 8);
    rappel.onglet = texte_optionnel_rappel(r, 9);
    rappel.actif = r.entier(10) != 0;
    rappel.cree_le = r.texte(11);
    rappel.dernier_declenchement = texte_optionnel_rappel(r, 12);
    rappel.dans_s = r.entier(13);
    return rappel;
  });
}

}  // namespace

Resultat<std::vector<RappelNotification>> lister_rappels(Base& base) {
  // Read at every look at the notifications: kept prepared on the connection.
  return base.avec_requete_gardee(
      "SELECT id, mode, priorite, titre, detail, echeance, recurrence, intervalle, "
      "page, onglet, actif, cree_le, dernier_declenchement, "
      "CAST(round((julianday(echeance) - julianday('now')) * 86400) AS INTEGER) "
      "FROM notifications_rappels WHERE julianday(echeance) IS NOT NULL "
      "ORDER BY actif DESC, echeance ASC, id ASC",
      [](Requete& requete) { return lire_lignes_rappels(requete); });
}

Resultat<std::int64_t> enregistrer_rappel(Base& base, const RappelNotification& rappel) {
  const std::string titre(rogner_blancs(rappel.titre));
  if (titre.empty()) return echec(Refus{"Donnez un titre au rappel.", "Give the reminder a title."});
  if (nombre_caracteres(titre) > kTitreMax) {
    return echec(Refus{"Le titre du rappel est trop long (140 caractères max).",
                       "Reminder title is too long (140 characters max)."});
  }
  const std::string detail(rogner_blancs(rappel.detail));
  std::string echeance(rogner_blancs(rappel.echeance));
  std::replace(echeance.begin(), echeance.end(), 'T', ' ');
  KAVELO_PREPARER(lecture, base.preparer("SELECT datetime(?1)"));
  lecture.lier(1, echeance);
  KAVELO_ESSAYER(lecture.pas());
  if (lecture.est_nulle(0)) {
    return echec(Refus{"Date ou heure invalide : " + rappel.echeance,
                       "Invalid date or time: " + rappel.echeance});
  }
  const std::string normalisee = lecture.texte(0);
  const std::int64_t intervalle = std::clamp<std::int64_t>(rappel.intervalle, 1, 365);
  std::optional<std::string> page;
  if (rappel.page) {
    std::string p(rogner_blancs(*rappel.page));
    if (!p.empty()) {
      if (std::find(kPagesCibles.begin(), kPagesCibles.end(), p) == kPagesCibles.end()) {
        return echec(Erreur("page cible inconnue : " + p));
      }
      page = std::move(p);
    }
  }
  std::optional<std::string> onglet;
  if (rappel.onglet) {
    std::string o(rogner_blancs(*rappel.onglet));
    if (!o.empty()) onglet = std::move(o);
  }
  KAVELO_PREPARER(requete, base.preparer(rappel.id
                                ? "UPDATE notifications_rappels SET mode = ?1, priorite = ?2, "
                                  "titre = ?3, detail = ?4, echeance = ?5, recurrence = ?6, "
                                  "intervalle = ?7, page = ?8, onglet = ?9, actif = ?10 "
                                  "WHERE id = ?11"
                                : "INSERT INTO notifications_rappels (mode, priorite, titre, "
                                  "detail, echeance, recurrence, intervalle, page, onglet, actif) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
  requete.lier(1, mot_mode(rappel.mode))
      .lier(2, mot_priorite(rappel.priorite))
      .lier(3, titre)
      .lier(4, detail)
      .lier(5, normalisee)
      .lier(6, mot_recurrence(rappel.recurrence))
      .lier(7, intervalle)
      .lier(8, page)
      .lier(9, onglet)
      .lier(10, std::int64_t{rappel.actif ? 1 : 0});
  if (rappel.id) requete.lier(11, *rappel.id);
  KAVELO_ESSAYER(requete.executer());
  if (rappel.id) {
    if (base.lignes_changees() == 0) return echec(introuvable(*rappel.id));
    return *rappel.id;
  }
  return base.dernier_id();
}

Resultat<void> journaliser_notification(Base& base, ModeNotification mode,
                                        PrioriteNotification priorite, std::string_view categorie,
                                        std::string_view cle, std::string_view titre,
                                        std::string_view detail, std::string_view statut) {
  if (statut != "acquittee" && statut != "reportee") {
    return echec(Erreur("statut de notification inconnu : " + std::string(statut)));
  }
  KAVELO_PREPARER(insertion, base.preparer("INSERT INTO notifications_journal (mode, priorite, categorie, cle, "
                            "titre, detail, statut) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
  KAVELO_ESSAYER(insertion.lier(1, mot_mode(mode))
                     .lier(2, mot_priorite(priorite))
                     .lier(3, categorie)
                     .lier(4, cle)
                     .lier(5, titre)
                     .lier(6, detail)
                     .lier(7, statut)
                     .executer());
  KAVELO_PREPARER(taille, base.preparer("DELETE FROM notifications_journal WHERE id NOT IN (SELECT id FROM "
                            "notifications_journal ORDER BY le DESC, id DESC LIMIT ?1)"));
  return taille.lier(1, kLignesJournalNotifications).executer();
}

Resultat<void> enregistrer_acquittement(Base& base, const AcquittementNotification& item) {
  KAVELO_PREPARER(requete, base.preparer("INSERT INTO notifications_etats (cle, empreinte, acquittee_le, "
                            "reportee_jusquau) VALUES (?1, ?2, datetime('now'), NULL) "
                            "ON CONFLICT (cle) DO UPDATE SET empreinte = excluded.empreinte, "
                            "acquittee_le = excluded.acquittee_le, reportee_jusquau = NULL"));
  KAVELO_ESSAYER(requete.lier(1, item.cle).lier(2, item.empreinte).executer());
  return journaliser_notification(base, item.mode, item.priorite, item.categorie, item.cle,
                                  item.titre, item.detail, "acquittee");
}

Resultat<std::int64_t> reporter_notification(Base& base, const AcquittementNotification& item,
                                             std::int64_t minutes) {
  const std::int64_t n = std::clamp<std::int64_t>(minutes, 5, 43200);
  KAVELO_PREPARER(requete, base.preparer("INSERT INTO notifications_etats (cle, empreinte, acquittee_le, "
                            "reportee_jusquau) VALUES (?1, ?2, NULL, datetime('now', ?3)) "
                            "ON CONFLICT (cle) DO UPDATE SET empreinte = excluded.empreinte, "
                            "acquittee_le = NULL, reportee_jusquau = excluded.reportee_jusquau"));
  KAVELO_ESSAYER(requete.lier(1, item.cle)
                     .lier(2, item.empreinte)
                     .lier(3, "+" + std::to_string(n) + " minutes")
                     .executer());
  KAVELO_ESSAYER(journaliser_notification(base, item.mode, item.priorite, item.categorie,
                                          item.cle, item.titre, item.detail, "reportee"));
  return n;
}

Resultat<std::int64_t> supprimer_etat_notification(Base& base, std::string_view cle) {
  KAVELO_PREPARER(requete, base.preparer("DELETE FROM notifications_etats WHERE cle = ?1"));
  KAVELO_ESSAYER(requete.lier(1, cle).executer());
  return static_cast<std::int64_t>(base.lignes_changees());
}

namespace {

// Strict column readers: a text column must hold valid UTF-8 text, an
// integer column an integer; anything else fails the whole read.
Resultat<std::string> colonne_texte(const Requete& r, int c) {
  if (c >= r.nombre_colonnes()) return echec(Erreur("colonne absente : " + std::to_string(c)));
  if (r.genre(c) != GenreSql::Texte)
    return echec(Erreur("colonne " + r.nom_colonne(c) + " : texte attendu"));
  return r.texte_utf8(c);
}

Resultat<std::optional<std::string>> colonne_texte_optionnel(const Requete& r, int c) {
  if (c < r.nombre_colonnes() && r.est_nulle(c)) return std::optional<std::string>();
  std::string t;
  KAVELO_LIRE(t, colonne_texte(r, c));
  return std::optional<std::string>(std::move(t));
}

Resultat<std::int64_t> colonne_entier(const Requete& r, int c) {
  if (c >= r.nombre_colonnes()) return echec(Erreur("colonne absente : " + std::to_string(c)));
  if (r.genre(c) != GenreSql::Entier)
    return echec(Erreur("colonne " + r.nom_colonne(c) + " : entier attendu"));
  return r.entier(c);
}

}  // namespace

Resultat<std::vector<EtatNotification>> lire_etats_notifications(Requete& requete) {
  return requete.lire_lignes([](const Requete& r) -> Resultat<EtatNotification> {
    EtatNotification e;
    KAVELO_LIRE(e.cle, colonne_texte(r, 0));
    KAVELO_LIRE(e.empreinte, colonne_texte(r, 1));
    KAVELO_LIRE(e.acquittee_le, colonne_texte_optionnel(r, 2));
    KAVELO_LIRE(e.reportee_jusquau, colonne_texte_optionnel(r, 3));
    return e;
  });
}

Resultat<std::vector<EtatNotification>> lire_etats_notifications(Base& base) {
  return base.avec_requete_gardee(
      "SELECT cle, empreinte, acquittee_le, CASE WHEN reportee_jusquau > "
      "datetime('now') THEN reportee_jusquau END FROM notifications_etats",
      [](Requete& requete) { return lire_etats_notifications(requete); });
}

Resultat<Json> lire_entrees_journal_notifications(Requete& requete) {
  Json lignes = Json::array();
  KAVELO_ESSAYER(requete.pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    Json l = Json::object();
    std::int64_t id = 0;
    KAVELO_LIRE(id, colonne_entier(r, 0));
    l["id"] = id;
    std::string t;
    KAVELO_LIRE(t, colonne_texte(r, 1));
    l["le"] = std::move(t);
    KAVELO_LIRE(t, colonne_texte(r, 2));
    l["mode"] = mot_mode(mode_depuis_mot(t));
    KAVELO_LIRE(t, colonne_texte(r, 3));
    l["priorite"] = t == "critique" || t == "attention" ? t : "info";
    for (const auto& [colonne, cle] : {std::pair{4, "categorie"}, {5, "cle"}, {6, "titre"}, {7, "detail"}, {8, "statut"}}) {
      KAVELO_LIRE(t, colonne_texte(r, colonne));
      l[cle] = std::move(t);
    }
    lignes.push_back(std::move(l));
    return {};
  }));
  return lignes;
}

Resultat<Json> lire_journal_notifications(Base& base, std::uint64_t limite) {
  const std::int64_t n =
      static_cast<std::int64_t>(std::clamp<std::uint64_t>(limite, 1, kLignesJournalNotifications));
  KAVELO_PREPARER(requete, base.preparer("SELECT id, le, mode, priorite, categorie, cle, titre, detail, statut "
                            "FROM notifications_journal ORDER BY le DESC, id DESC LIMIT ?1"));
  requete.lier(1, n);
  return lire_entrees_journal_notifications(requete);
}

Resultat<void> effacer_journal_notifications(Base& base) {
  return base.executer("DELETE FROM notifications_journal");
}

Resultat<void> supprimer_rappel(Base& base, std::int64_t id) {
  KAVELO_PREPARER(requete, base.preparer("DELETE FROM notifications_rappels WHERE id = ?1"));
  KAVELO_ESSAYER(requete.lier(1, id).executer());
  KAVELO_ESSAYER(supprimer_etat_notification(base, cle_rappel(id)));
  return {};
}

Resultat<void> basculer_rappel(Base& base, std::int64_t id, bool actif) {
  KAVELO_PREPARER(requete, base.preparer("UPDATE notifications_rappels SET actif = ?1 WHERE id = ?2"));
  KAVELO_ESSAYER(requete.lier(1, std::int64_t{actif ? 1 : 0}).lier(2, id).executer());
  if (base.lignes_changees() == 0) return echec(introuvable(id));
  return {};
}

Resultat<void> valider_rappel(Base& base, std::int64_t id) {
  KAVELO_PREPARER(lecture, base.preparer("SELECT mode, priorite, titre, detail, echeance, recurrence, "
                            "intervalle FROM notifications_rappels WHERE id = ?1"));
  lecture.lier(1, id);
  auto trouve = lecture.pas();
  if (!trouve) return echec(std::move(trouve.error()));
  if (!*trouve) return echec(introuvable(id));
  const ModeNotification mode = mode_depuis_mot(lecture.texte(0));
  const PrioriteNotification priorite = priorite_depuis_mot(lecture.texte(1));
  const std::string titre = lecture.texte(2);
  const std::string detail = lecture.texte(3);
  std::string echeance = lecture.texte(4);
  const std::optional<std::string> pas =
      pas_recurrence(recurrence_depuis_mot(lecture.texte(5)), lecture.entier(6));

  if (!pas) {
    KAVELO_PREPARER(arret, base.preparer("UPDATE notifications_rappels SET actif = 0, "
                              "dernier_declenchement = datetime('now') WHERE id = ?1"));
    KAVELO_ESSAYER(arret.lier(1, id).executer());
  } else {
    auto maintenant = base.texte("SELECT datetime('now')");
    if (!maintenant) return echec(std::move(maintenant.error()));
    const std::string now = maintenant->value_or("");
    KAVELO_PREPARER(avance, base.preparer("SELECT datetime(?1, ?2)"));
    auto avancer = [&](const std::string& depuis) -> Resultat<std::string> {
      avance.reinitialiser();
      avance.lier(1, depuis).lier(2, *pas);
      KAVELO_ESSAYER(avance.pas());
      if (avance.est_nulle(0)) {
        return echec(Erreur("Date ou heure invalide : " + depuis));
      }
      return avance.texte(0);
    };
    for (int k = 0; echeance <= now && k < 500; ++k) {
      KAVELO_LIRE(echeance, avancer(echeance));
    }
    if (echeance <= now) KAVELO_LIRE(echeance, avancer(now));
    KAVELO_PREPARER(ecriture, base.preparer("UPDATE notifications_rappels SET echeance = ?1, "
                              "dernier_declenchement = datetime('now') WHERE id = ?2"));
    KAVELO_ESSAYER(ecriture.lier(1, echeance).lier(2, id).executer());
  }
  KAVELO_ESSAYER(supprimer_etat_notification(base, cle_rappel(id)));
  return journaliser_notification(base, mode, priorite, "rappel", cle_rappel(id), titre, detail,
                                  "acquittee");
}

}  // namespace kavelo::moteur
