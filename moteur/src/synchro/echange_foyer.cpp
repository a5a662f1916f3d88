#include "synchro/echange_foyer.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "synchro/journal.hpp"
#include "synchro/synchro_foyer.hpp"

namespace kavelo::moteur {

namespace {

void ecrire_varint_synchro(Octets& sortie, std::uint64_t v) {
  while (v >= 0x80) {
    sortie.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  sortie.push_back(static_cast<std::uint8_t>(v));
}

void ecrire_signe_synchro(Octets& sortie, std::int64_t n) {
  const auto u = static_cast<std::uint64_t>(n);
  ecrire_varint_synchro(sortie, (u << 1) ^ static_cast<std::uint64_t>(n >> 63));
}

// The position of a table in the synced list; none for another name.
std::optional<std::size_t> rang_table(std::string_view nom) {
  const auto tables = tables_synchronisees();
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (tables[i].nom == nom) return i;
  }
  return std::nullopt;
}

std::string identifiant_sql(std::string_view nom) {
  std::string s = "\"";
  for (char c : nom) {
    s += c;
    if (c == '"') s += '"';
  }
  return s + "\"";
}

struct Choisie {
  std::string uid;
  bool supprimee = false;
  // Deleted rows: from the last table to the first, unknown tables before
  // all; live rows: from the first to the last, unknown tables after all.
  std::size_t ordre = 0;
};

}  // namespace

Resultat<std::vector<std::pair<std::string, VersionPair>>> lire_sommaire_synchro(
    std::span<const std::uint8_t> corps) {
  LecteurSynchro lecteur{corps, 0};
  std::uint64_t nombre = 0;
  KAVELO_LIRE(nombre, lire_entier_synchro(lecteur));
  std::vector<std::pair<std::string, VersionPair>> entrees;
  entrees.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(nombre, kReserveSommaireMax)));
  for (std::uint64_t i = 0; i < nombre; ++i) {
    std::pair<std::string, VersionPair> entree;
    KAVELO_LIRE(entree.first, lire_texte_synchro(lecteur));
    KAVELO_LIRE(entree.second.lamport, lire_entier_signe_synchro(lecteur));
    KAVELO_LIRE(entree.second.appareil, lire_entier_signe_synchro(lecteur));
    entrees.push_back(std::move(entree));
  }
  return entrees;
}

Resultat<Octets> sommaire_synchro(Base& base) {
  Octets entrees;
  std::uint64_t nombre = 0;
  auto requete = base.preparer("SELECT uid, lamport, appareil FROM synchro_lignes");
  if (!requete) return echec(std::move(requete.error()));
  for (;;) {
    bool ligne = false;
    KAVELO_LIRE(ligne, requete->pas());
    if (!ligne) break;
    if (requete->genre(0) != GenreSql::Texte)
      return echec(Erreur(reseau_local::texte_session::kUidNonTexte.refus()));
    const std::string_view uid = requete->vue(0);
    ecrire_varint_synchro(entrees, uid.size());
    entrees.insert(entrees.end(), uid.begin(), uid.end());
    ecrire_signe_synchro(entrees, requete->entier(1));
    ecrire_signe_synchro(entrees, requete->entier(2));
    ++nombre;
  }
  Octets corps;
  ecrire_varint_synchro(corps, nombre);
  corps.insert(corps.end(), entrees.begin(), entrees.end());
  return corps;
}

Resultat<std::vector<std::string>> lignes_a_envoyer_synchro(Base& base,
                                                            std::span<const std::uint8_t> pair) {
  // The peer's summary straight into a map; a uid listed twice keeps its
  // last values. The room reserved is capped whatever count it announces.
  LecteurSynchro lecteur{pair, 0};
  std::uint64_t nombre = 0;
  KAVELO_LIRE(nombre, lire_entier_synchro(lecteur));
  // Keys are views into the summary, which outlives the map.
  std::unordered_map<std::string_view, VersionPair> connues;
  connues.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(nombre, kReserveSommaireMax)));
  for (std::uint64_t i = 0; i < nombre; ++i) {
    std::uint64_t longueur = 0;
    KAVELO_LIRE(longueur, lire_entier_synchro(lecteur));
    if (longueur > pair.size() - lecteur.position)
      return echec(Erreur(reseau_local::texte_session::kDonneesTronquees.refus()));
    const std::string_view uid(reinterpret_cast<const char*>(pair.data() + lecteur.position),
                               static_cast<std::size_t>(longueur));
    lecteur.position += static_cast<std::size_t>(longueur);
    if (!texte_est_utf8(uid))
      return echec(Erreur(reseau_local::texte_session::kTexteNonUtf8.refus()));
    VersionPair v;
    KAVELO_LIRE(v.lamport, lire_entier_signe_synchro(lecteur));
    KAVELO_LIRE(v.appareil, lire_entier_signe_synchro(lecteur));
    connues.insert_or_assign(uid, v);
  }

  const std::size_t n_tables = tables_synchronisees().size();
  std::vector<Choisie> choisies;
  auto requete =
      base.preparer("SELECT uid, tab, lamport, appareil, rid IS NULL FROM synchro_lignes");
  if (!requete) return echec(std::move(requete.error()));
  for (;;) {
    bool ligne = false;
    KAVELO_LIRE(ligne, requete->pas());
    if (!ligne) break;
    if (requete->genre(0) != GenreSql::Texte)
      return echec(Erreur(reseau_local::texte_session::kUidNonTexte.refus()));
    const std::string_view uid = requete->vue(0);
    const VersionPair locale{requete->entier(2), requete->entier(3)};
    if (auto it = connues.find(uid); it != connues.end()) {
      const VersionPair& p = it->second;
      if (std::pair(locale.lamport, locale.appareil) <= std::pair(p.lamport, p.appareil)) continue;
    }
    const bool supprimee = requete->entier(4) != 0;
    const auto rang = rang_table(requete->vue(1));
    std::size_t ordre = 0;
    if (supprimee) {
      ordre = rang ? n_tables - *rang : 0;
    } else {
      ordre = rang ? *rang : n_tables;
    }
    choisies.push_back({std::string(uid), supprimee, ordre});
  }
  std::sort(choisies.begin(), choisies.end(), [](const Choisie& a, const Choisie& b) {
    if (a.supprimee != b.supprimee) return a.supprimee;
    if (a.ordre != b.ordre) return a.ordre < b.ordre;
    return a.uid < b.uid;
  });
  std::vector<std::string> uids;
  uids.reserve(choisies.size());
  for (Choisie& c : choisies) uids.push_back(std::move(c.uid));
  return uids;
}

Resultat<std::pair<Octets, std::size_t>> lot_suivant_synchro(Base& base,
                                                             std::span<const std::string> uids) {
  Octets corps;
  std::size_t consommees = 0;
  auto entree = base.preparer("SELECT tab, rid, lamport, appareil FROM synchro_lignes WHERE uid = ?1");
  if (!entree) return echec(std::move(entree.error()));
  auto reference =
      base.preparer("SELECT uid FROM synchro_lignes WHERE tab = ?1 AND rid = ?2");
  if (!reference) return echec(std::move(reference.error()));
  std::map<std::string_view, Requete> lectures;
  while (consommees < uids.size()) {
    if (consommees > 0 && corps.size() > kCoupureLot) break;
    const std::string& uid = uids[consommees++];
    entree->reinitialiser();
    entree->lier(1, uid);
    bool trouvee = false;
    KAVELO_LIRE(trouvee, entree->pas());
    if (!trouvee) continue;
    LigneSynchro ligne;
    ligne.uid = uid;
    ligne.tab = entree->texte(0);
    ligne.lamport = entree->entier(2);
    ligne.appareil = entree->entier(3);
    const TableSynchro* table = table_synchronisee(ligne.tab);
    if (entree->est_nulle(1) || table == nullptr) {
      ecrire_ligne_synchro(corps, ligne);
      continue;
    }
    const std::int64_t rid = entree->entier(1);
    auto deja = lectures.find(table->nom);
    if (deja == lectures.end()) {
      // The table's name comes from the fixed list, never from the registry.
      auto preparee = base.preparer("SELECT * FROM " + identifiant_sql(table->nom) +
                                    " WHERE rowid = ?1");
      if (!preparee) return echec(std::move(preparee.error()));
      deja = lectures.emplace(table->nom, std::move(*preparee)).first;
    }
    Requete* vivante = &deja->second;
    vivante->reinitialiser();
    vivante->lier(1, rid);
    bool presente = false;
    KAVELO_LIRE(presente, vivante->pas());
    if (!presente) continue;
    const bool garder_id = table->identite == IdentiteSynchro::Naturelle;
    ColonnesSynchro colonnes;
    for (int c = 0; c < vivante->nombre_colonnes(); ++c) {
      std::string nom = vivante->nom_colonne(c);
      if (nom == "id" && !garder_id) continue;
      if (auto cible = table->reference(nom)) {
        ValeurSynchro valeur;
        if (vivante->genre(c) == GenreSql::Entier) {
          reference->reinitialiser();
          reference->lier(1, *cible).lier(2, vivante->entier(c));
          bool trouve = false;
          KAVELO_LIRE(trouve, reference->pas());
          if (trouve && reference->genre(0) == GenreSql::Texte)
            valeur = ReferenceUid{reference->texte(0)};
        }
        colonnes.emplace_back(std::move(nom), std::move(valeur));
        continue;
      }
      ValeurSynchro valeur;
      switch (vivante->genre(c)) {
        case GenreSql::Nul:
          break;
        case GenreSql::Entier:
          valeur = vivante->entier(c);
          break;
        case GenreSql::Reel:
          valeur = vivante->reel(c);
          break;
        case GenreSql::Texte:
          valeur = vivante->texte(c);
          break;
        case GenreSql::Octets:
          valeur = vivante->octets(c);
          break;
      }
      colonnes.emplace_back(std::move(nom), std::move(valeur));
    }
    ligne.colonnes = std::move(colonnes);
    ecrire_ligne_synchro(corps, ligne);
  }
  return std::pair{std::move(corps), consommees};
}

// ---- Bound to a household state

Resultat<void> EchangeFoyerBase::arret_demande() const {
  if (arret_ && arret_->demande())
    return echec(Erreur(reseau_local::texte_session::kSynchroArretee.refus()));
  return {};
}

Resultat<void> EchangeFoyerBase::sceller(EtatFoyer& etat) {
  // Every save seals its rows: a write is needed only when one was left.
  auto a_sceller = etat.lire([](Base& b) {
    return b.entier(
        "SELECT EXISTS (SELECT 1 FROM journal WHERE empreinte IS NULL AND appareil = "
        "(SELECT appareil FROM synchro_horloge))");
  });
  if (!a_sceller) return echec(std::move(a_sceller.error()));
  if (a_sceller->value_or(0) == 0) return {};
  return etat.ecrire([](Base& b) { return sceller_journal(b); });
}

Resultat<Octets> EchangeFoyerBase::sommaire() {
  KAVELO_ESSAYER(arret_demande());
  EtatFoyer& etat = foyer_();
  KAVELO_ESSAYER(sceller(etat));
  return etat.lire([&](Base& b) -> Resultat<Octets> {
    KAVELO_ESSAYER(arret_demande());
    return sommaire_synchro(b);
  });
}

Resultat<std::vector<std::string>> EchangeFoyerBase::lignes_a_envoyer(
    radio::VueOctets sommaire_pair) {
  KAVELO_ESSAYER(arret_demande());
  EtatFoyer& etat = foyer_();
  KAVELO_ESSAYER(sceller(etat));
  return etat.lire([&](Base& b) -> Resultat<std::vector<std::string>> {
    KAVELO_ESSAYER(arret_demande());
    return lignes_a_envoyer_synchro(b, sommaire_pair);
  });
}

Resultat<std::pair<Octets, std::size_t>> EchangeFoyerBase::lot_suivant(
    std::span<const std::string> restants) {
  KAVELO_ESSAYER(arret_demande());
  return foyer_().lire([&](Base& b) -> Resultat<std::pair<Octets, std::size_t>> {
    KAVELO_ESSAYER(arret_demande());
    return lot_suivant_synchro(b, restants);
  });
}

Resultat<std::uint64_t> EchangeFoyerBase::appliquer_lot(radio::VueOctets corps) {
  KAVELO_ESSAYER(arret_demande());
  // Read whole before anything changes: a cut batch applies nothing.
  std::vector<LigneSynchro> lignes;
  KAVELO_LIRE(lignes, lire_lot_synchro(corps));
  return foyer_().ecrire([&](Base& b) -> Resultat<std::uint64_t> {
    KAVELO_ESSAYER(arret_demande());
    CompteursSynchro compteurs;
    KAVELO_ESSAYER(appliquer_lot_synchro(b, lignes, compteurs));
    return compteurs.appliquees;
  });
}

}  // namespace kavelo::moteur
