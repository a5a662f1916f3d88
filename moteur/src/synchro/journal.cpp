#include "synchro/journal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <variant>
#include <vector>

#include "base/etat_foyer.hpp"
#include "chiffrement/sha256.hpp"
#include "ecrivain_json.hpp"
#include "json_comme_dump.hpp"
#include "json_non_ordonne.hpp"
#include "synchro/synchro_foyer.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::string_view kColonnesLigne =
    "id, rang, le_ms, appareil, auteur_nom, sujet, sujet_uid, action, avant, apres, empreinte";

// ---- Reading rows with their column types checked: a value of the wrong
// type is an error, never silently converted.

const char* const kNomsColonnes[] = {"id",         "rang",  "le_ms",     "appareil",
                                     "auteur_nom", "sujet", "sujet_uid", "action",
                                     "avant",      "apres", "empreinte"};

Erreur erreur_type(int colonne, const char* attendu) {
  return Erreur(std::string("colonne ") + kNomsColonnes[colonne] + " du journal : " + attendu +
                " attendu");
}

Resultat<std::int64_t> entier_requis(const Requete& r, int c) {
  if (!std::holds_alternative<std::int64_t>(r.valeur(c))) return echec(erreur_type(c, "entier"));
  return r.entier(c);
}

Resultat<std::optional<std::int64_t>> entier_optionnel(const Requete& r, int c) {
  if (r.est_nulle(c)) return std::optional<std::int64_t>{};
  auto n = entier_requis(r, c);
  if (!n) return echec(std::move(n.error()));
  return std::optional<std::int64_t>(*n);
}

Resultat<std::string> texte_requis(const Requete& r, int c) {
  ValeurSql v = r.valeur(c);
  if (auto* t = std::get_if<std::string>(&v)) return std::move(*t);
  return echec(erreur_type(c, "texte"));
}

Resultat<std::optional<std::string>> texte_optionnel_journal(const Requete& r, int c) {
  if (r.est_nulle(c)) return std::optional<std::string>{};
  auto t = texte_requis(r, c);
  if (!t) return echec(std::move(t.error()));
  return std::optional<std::string>(std::move(*t));
}

// A row read with kColonnesLigne, its columns at 0 to 10.
Resultat<LigneJournal> lire_ligne(const Requete& r) {
  LigneJournal l;
  KAVELO_LIRE(l.id, entier_requis(r, 0));
  KAVELO_LIRE(l.rang, entier_optionnel(r, 1));
  KAVELO_LIRE(l.le_ms, entier_requis(r, 2));
  KAVELO_LIRE(l.appareil, entier_requis(r, 3));
  KAVELO_LIRE(l.auteur_nom, texte_requis(r, 4));
  KAVELO_LIRE(l.sujet, texte_requis(r, 5));
  KAVELO_LIRE(l.sujet_uid, texte_optionnel_journal(r, 6));
  KAVELO_LIRE(l.action, texte_requis(r, 7));
  KAVELO_LIRE(l.avant, texte_optionnel_journal(r, 8));
  KAVELO_LIRE(l.apres, texte_optionnel_journal(r, 9));
  KAVELO_LIRE(l.empreinte, texte_optionnel_journal(r, 10));
  return l;
}

Resultat<std::vector<LigneJournal>> lire_lignes(Requete& requete) {
  return requete.lire_lignes(lire_ligne);
}

struct Maillon {
  std::int64_t rang = 0;
  std::string empreinte;
};

// Kept prepared, as the seal's other statements: every save seals.
Resultat<Maillon> dernier_maillon(Base& base, std::int64_t appareil) {
  return base.avec_requete_gardee(
      "SELECT rang, empreinte FROM journal WHERE appareil = ?1 AND rang IS NOT NULL "
      "ORDER BY rang DESC LIMIT 1",
      [&](Requete& requete) -> Resultat<Maillon> {
        requete.lier(1, appareil);
        auto pas = requete.pas();
        if (!pas) return echec(std::move(pas.error()));
        if (!*pas) return Maillon{};
        Maillon m;
        KAVELO_LIRE(m.rang, entier_requis(requete, 0));
        // Column 1 here is the fingerprint: report it under its own name.
        ValeurSql empreinte = requete.valeur(1);
        auto* texte = std::get_if<std::string>(&empreinte);
        if (texte == nullptr) return echec(erreur_type(10, "texte"));
        m.empreinte = std::move(*texte);
        return m;
      });
}

Resultat<bool> membre_existe(Base& base, std::int64_t id) {
  auto requete = base.preparer("SELECT EXISTS (SELECT 1 FROM membres WHERE id = ?1)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, id);
  auto pas = requete->pas();
  if (!pas) return echec(std::move(pas.error()));
  return *pas && requete->entier(0) != 0;
}

}  // namespace

// ---- Records

void to_json(Json& j, const BilanChaine& b) {
  j = Json{{"appareil", b.appareil},     {"local", b.local},
           {"entrees", b.entrees},       {"dernier_rang", b.dernier_rang},
           {"manquantes", b.manquantes}, {"rompue_au_rang", nullptr}};
  if (b.rompue_au_rang) j["rompue_au_rang"] = *b.rompue_au_rang;
}

void to_json(Json& j, const BilanJournal& b) {
  j = Json{{"entrees", b.entrees},
           {"non_scellees", b.non_scellees},
           {"chaines", b.chaines},
           {"intact", b.intact}};
}

// ---- Chain

Resultat<std::int64_t> appareil_local(Base& base) {
  return numero_appareil_synchro(base);
}

std::string entier_en_texte(std::int64_t valeur) {
  char tampon[24];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
  return std::string(tampon, fin);
}

namespace {

// What a link's fingerprint covers, viewed in a row or a record.
struct ChampsMaillon {
  std::int64_t le_ms = 0;
  std::int64_t appareil = 0;
  std::string_view auteur_nom;
  std::string_view sujet;
  std::optional<std::string_view> sujet_uid;
  std::string_view action;
  std::optional<std::string_view> avant;
  std::optional<std::string_view> apres;
};

ChampsMaillon champs_de(const LigneJournal& l) {
  const auto vue = [](const std::optional<std::string>& t) {
    return t ? std::optional<std::string_view>(*t) : std::nullopt;
  };
  return {l.le_ms, l.appareil, l.auteur_nom, l.sujet, vue(l.sujet_uid), l.action,
          vue(l.avant), vue(l.apres)};
}

using Hex = std::array<char, 64>;

// One SHA-256 context and one message buffer for a whole chain: a check
// hashes tens of thousands of rows, and a context made for each one cost
// more than the hashing.
class Condenseur {
 public:
  Hex empreinte(std::int64_t rang, std::string_view precedente, const ChampsMaillon& c) {
    static constexpr std::string_view kNul("\0", 1);
    // Short fields are gathered, long ones (the row images) hashed where
    // they lie: the same bytes in the same order, without copying them.
    constexpr std::size_t kLong = 256;
    sha_.recommencer();
    message_.clear();
    bool premier = true;
    const auto ajouter = [&](std::string_view t) {
      if (!premier) message_ += '\x1f';
      premier = false;
      if (t.size() < kLong) {
        message_ += t;
        return;
      }
      sha_.ajouter(message_);
      message_.clear();
      sha_.ajouter(t);
    };
    const auto ajouter_entier = [&](std::int64_t n) {
      char tampon[24];
      const auto fin = std::to_chars(tampon, tampon + sizeof tampon, n).ptr;
      ajouter(std::string_view(tampon, static_cast<std::size_t>(fin - tampon)));
    };
    ajouter(kEtiquetteChaine);
    ajouter_entier(rang);
    ajouter(precedente);
    ajouter_entier(c.le_ms);
    ajouter_entier(c.appareil);
    ajouter(c.auteur_nom);
    ajouter(c.sujet);
    ajouter(c.sujet_uid.value_or(kNul));
    ajouter(c.action);
    ajouter(c.avant.value_or(kNul));
    ajouter(c.apres.value_or(kNul));
    sha_.ajouter(message_);
    const Empreinte256 condense = sha_.finir();
    static constexpr char kHex[] = "0123456789abcdef";
    Hex hex{};
    for (std::size_t i = 0; i < condense.size(); ++i) {
      hex[2 * i] = kHex[condense[i] >> 4];
      hex[2 * i + 1] = kHex[condense[i] & 0x0F];
    }
    return hex;
  }

 private:
  Sha256 sha_;
  std::string message_;
};

// Seals lignes[debut, debut + liens.size()) with the links computed for
// them, in one statement of up to 32 rows: each statement that fires the
// journal's guard first copies the pages it touches aside, in case it fails
// halfway, so one statement for the rows copies each page once.
Resultat<void> sceller_groupe(Base& base, const std::vector<LigneJournal>& lignes,
                              std::size_t debut, std::span<const Maillon> liens) {
  std::string sql = "UPDATE journal SET rang = v.column1, empreinte = v.column2 FROM (VALUES ";
  for (std::size_t k = 0; k < liens.size(); ++k) {
    const std::size_t p = 1 + 3 * k;
    if (k > 0) sql += ", ";
    sql += "(?" + std::to_string(p) + ", ?" + std::to_string(p + 1) + ", ?" +
           std::to_string(p + 2) + ")";
  }
  sql += ") AS v WHERE journal.id = v.column3";
  return base.avec_requete_gardee(sql, [&](Requete& requete) -> Resultat<void> {
    for (std::size_t k = 0; k < liens.size(); ++k) {
      const int p = static_cast<int>(1 + 3 * k);
      requete.lier(p, liens[k].rang)
          .lier(p + 1, std::string_view(liens[k].empreinte))
          .lier(p + 2, lignes[debut + k].id);
    }
    return requete.executer();
  });
}

Resultat<void> sceller_lignes(Base& base, const std::vector<LigneJournal>& lignes,
                              Maillon& dernier, Requete& scellement) {
  // A savepoint around each batch of updates spares a commit per row; on a
  // failure the rows sealed before it are still committed, as if each update
  // stood alone. Bounded batches: inside an open transaction each statement
  // trims the savepoint's undo record from its start, so one savepoint
  // around tens of thousands of rows costs time in their square.
  constexpr std::size_t kLot = 500;
  Resultat<void> resultat;
  Condenseur condenseur;
  std::vector<Maillon> liens;
  for (std::size_t debut = 0; resultat && debut < lignes.size(); debut += kLot) {
    KAVELO_ESSAYER(base.executer("SAVEPOINT scellement_journal"));
    const std::size_t fin = std::min(lignes.size(), debut + kLot);
    for (std::size_t i = debut; resultat && i < fin;) {
      // Groups of 32, 16, … 1 rows: a connection keeps at most six of these
      // statements.
      std::size_t n = 32;
      while (n > fin - i) n /= 2;
      liens.clear();
      for (std::size_t k = 0; k < n; ++k) {
        const Maillon& avant = k == 0 ? dernier : liens.back();
        const Hex hex = condenseur.empreinte(avant.rang + 1, avant.empreinte, champs_de(lignes[i + k]));
        liens.push_back({avant.rang + 1, std::string(hex.data(), hex.size())});
      }
      if (sceller_groupe(base, lignes, i, liens)) {
        dernier = std::move(liens.back());
        i += n;
        continue;
      }
      // The failed statement left nothing: row by row, the rows before the
      // one that fails stay sealed.
      for (std::size_t k = 0; k < n; ++k) {
        resultat = scellement.reinitialiser()
                       .lier(1, liens[k].rang)
                       .lier(2, liens[k].empreinte)
                       .lier(3, lignes[i + k].id)
                       .executer();
        if (!resultat) break;
        dernier = std::move(liens[k]);
      }
      i += n;
    }
    scellement.reinitialiser();
    if (auto fin_lot = base.executer("RELEASE scellement_journal"); !fin_lot) {
      (void)base.executer("ROLLBACK TO scellement_journal");
      (void)base.executer("RELEASE scellement_journal");
      if (resultat) return fin_lot;
    }
  }
  return resultat;
}

}  // namespace

std::string empreinte_maillon(std::int64_t rang, std::string_view precedente,
                              const LigneJournal& ligne) {
  const Hex hex = Condenseur().empreinte(rang, precedente, champs_de(ligne));
  return std::string(hex.data(), hex.size());
}

Resultat<void> sceller_journal(Base& base) {
  auto appareil = appareil_local(base);
  if (!appareil) return echec(std::move(appareil.error()));
  auto maillon = dernier_maillon(base, *appareil);
  if (!maillon) return echec(std::move(maillon.error()));

  // Every write seals its rows, so this is nearly always empty: the partial
  // index journal_a_sceller answers it without reading the journal. The
  // statements are kept prepared: an update of the journal compiles its
  // guard and sync triggers, dearer than sealing a save's few rows.
  std::vector<LigneJournal> lignes;
  KAVELO_LIRE(lignes,
              base.avec_requete_gardee(
                  "SELECT " + std::string(kColonnesLigne) +
                      " FROM journal WHERE appareil = ?1 AND empreinte IS NULL ORDER BY id",
                  [&](Requete& requete) {
                    requete.lier(1, *appareil);
                    return lire_lignes(requete);
                  }));
  if (lignes.empty()) return {};
  return base.avec_requete_gardee(
      "UPDATE journal SET rang = ?1, empreinte = ?2 WHERE id = ?3",
      [&](Requete& scellement) { return sceller_lignes(base, lignes, *maillon, scellement); });
}

namespace {

// A link's fields viewed where SQLite holds the row, checked as lire_ligne
// checks them and in the same order, so that a row of the wrong type fails
// with the same error: no column is copied.
struct VueMaillon {
  std::int64_t rang = 0;
  std::int64_t appareil = 0;
  ChampsMaillon champs;
  std::optional<std::string_view> empreinte;
};

Resultat<VueMaillon> vue_maillon(const Requete& r) {
  static constexpr struct {
    GenreSql genre;
    bool optionnel;
  } kTypes[] = {{GenreSql::Entier, false}, {GenreSql::Entier, true}, {GenreSql::Entier, false},
                {GenreSql::Entier, false}, {GenreSql::Texte, false}, {GenreSql::Texte, false},
                {GenreSql::Texte, true},   {GenreSql::Texte, false}, {GenreSql::Texte, true},
                {GenreSql::Texte, true},   {GenreSql::Texte, true}};
  // Each column's type asked once: every call into the statement takes the
  // connection's mutex, and a check makes tens of them per row.
  std::array<GenreSql, std::size(kTypes)> lus{};
  for (std::size_t c = 0; c < lus.size(); ++c) {
    lus[c] = r.genre(static_cast<int>(c));
    if (lus[c] != kTypes[c].genre && !(kTypes[c].optionnel && lus[c] == GenreSql::Nul))
      return echec(erreur_type(static_cast<int>(c),
                               kTypes[c].genre == GenreSql::Entier ? "entier" : "texte"));
  }
  const auto optionnel = [&](int c) {
    return lus[static_cast<std::size_t>(c)] == GenreSql::Nul
               ? std::nullopt
               : std::optional<std::string_view>(r.vue(c));
  };
  VueMaillon v;
  v.rang = r.entier(1);
  v.appareil = r.entier(3);
  v.champs = {r.entier(2), v.appareil,  r.vue(4),     r.vue(5),
              optionnel(6), r.vue(7),   optionnel(8), optionnel(9)};
  v.empreinte = optionnel(10);
  return v;
}

// A chain key (device, rank) where the rows are cut into slices.
struct Coupe {
  std::int64_t appareil = 0;
  std::int64_t rang = 0;
};

// What one slice of the ranked rows, in chain order, found. Its first chain
// may go on from the slice before it.
struct TrancheJournal {
  std::optional<Coupe> debut, fin;  // [debut, fin); none: open on that side
  std::vector<BilanChaine> chaines;
  bool suite = false;  // chaines[0] continues the chain of the row before debut
  Resultat<void> issue;
};

// The running state of a walk along the chains.
struct Parcours {
  std::optional<std::int64_t> appareil;
  std::int64_t dernier_rang = 0;
  bool precedente_connue = false;
  std::string precedente;
};

constexpr std::string_view kOrdreChaine = " ORDER BY appareil, rang, id";

std::string requete_tranche(const TrancheJournal& t) {
  std::string sql = "SELECT " + std::string(kColonnesLigne) + " FROM journal WHERE rang IS NOT NULL";
  if (t.debut) sql += " AND (appareil, rang) >= (?1, ?2)";
  if (t.fin) sql += " AND (appareil, rang) < (?3, ?4)";
  return sql + std::string(kOrdreChaine);
}

// The walk as it stands after the row just before `debut`: a slice starts
// from it as the whole walk would reach it. A row of the wrong type there is
// the slice before's to report.
Resultat<Parcours> parcours_avant(Base& base, const Coupe& debut) {
  auto requete = base.preparer(
      "SELECT appareil, rang, empreinte FROM journal WHERE rang IS NOT NULL AND "
      "(appareil, rang) < (?1, ?2) ORDER BY appareil DESC, rang DESC, id DESC LIMIT 1");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, debut.appareil).lier(2, debut.rang);
  auto pas = requete->pas();
  if (!pas) return echec(std::move(pas.error()));
  Parcours p;
  if (*pas && requete->genre(0) == GenreSql::Entier && requete->genre(1) == GenreSql::Entier) {
    p.appareil = requete->entier(0);
    p.dernier_rang = requete->entier(1);
    p.precedente_connue = requete->genre(2) == GenreSql::Texte;
    if (p.precedente_connue) p.precedente = requete->vue(2);
  }
  return p;
}

void parcourir_tranche(Base& base, std::int64_t local, TrancheJournal& t) {
  t.issue = [&]() -> Resultat<void> {
    Parcours p;
    if (t.debut) KAVELO_LIRE(p, parcours_avant(base, *t.debut));
    auto requete = base.preparer(requete_tranche(t));
    if (!requete) return echec(std::move(requete.error()));
    if (t.debut) requete->lier(1, t.debut->appareil).lier(2, t.debut->rang);
    if (t.fin) requete->lier(3, t.fin->appareil).lier(4, t.fin->rang);
    Condenseur condenseur;
    return requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
      VueMaillon v;
      KAVELO_LIRE(v, vue_maillon(r));
      if (t.chaines.empty() || t.chaines.back().appareil != v.appareil) {
        const bool suite = t.chaines.empty() && p.appareil == v.appareil;
        t.chaines.push_back({v.appareil, v.appareil == local, 0, 0, 0, std::nullopt});
        t.suite = t.suite || suite;
        if (!suite) {
          p.dernier_rang = 0;
          p.precedente.clear();
          p.precedente_connue = true;
        }
        p.appareil = v.appareil;
      }
      BilanChaine& chaine = t.chaines.back();
      if (v.rang == p.dernier_rang + 1) {
        if (p.precedente_connue) {
          bool rompue = !v.empreinte;
          if (!rompue) {
            const Hex attendue = condenseur.empreinte(v.rang, p.precedente, v.champs);
            rompue = *v.empreinte != std::string_view(attendue.data(), attendue.size());
          }
          if (rompue && !chaine.rompue_au_rang) chaine.rompue_au_rang = v.rang;
        }
      } else if (v.rang > p.dernier_rang + 1) {
        chaine.manquantes += v.rang - p.dernier_rang - 1;
      }
      ++chaine.entrees;
      chaine.dernier_rang = v.rang;
      p.dernier_rang = v.rang;
      p.precedente_connue = v.empreinte.has_value();
      if (v.empreinte) p.precedente.assign(*v.empreinte);
      return {};
    });
  }();
}

// Keys cutting the chains into about `parts` slices of equal spans of ranks,
// found through the chain index alone. None when there is a single part or
// the chains are too many to be worth it.
Resultat<std::vector<Coupe>> coupes_des_chaines(Base& base, std::size_t parts) {
  std::vector<Coupe> coupes;
  if (parts < 2) return coupes;
  struct Etendue {
    std::int64_t appareil, premier, dernier;
  };
  std::vector<Etendue> etendues;
  // Each a seek in the chain index: the first chain, the one after a
  // device, a chain's last rank.
  auto premiere = base.preparer(
      "SELECT appareil, rang FROM journal WHERE rang IS NOT NULL ORDER BY appareil, rang LIMIT 1");
  auto suivante = base.preparer(
      "SELECT appareil, rang FROM journal WHERE appareil > ?1 AND rang IS NOT NULL "
      "ORDER BY appareil, rang LIMIT 1");
  auto dernier = base.preparer(
      "SELECT rang FROM journal WHERE appareil = ?1 AND rang IS NOT NULL ORDER BY rang DESC LIMIT 1");
  if (!premiere) return echec(std::move(premiere.error()));
  if (!suivante) return echec(std::move(suivante.error()));
  if (!dernier) return echec(std::move(dernier.error()));
  constexpr std::size_t kChainesAuPlus = 64;
  std::optional<std::int64_t> apres;
  for (;;) {
    Requete* suivant = apres ? &*suivante : &*premiere;
    if (apres) suivant->reinitialiser().lier(1, *apres);
    auto pas = suivant->pas();
    if (!pas) return echec(std::move(pas.error()));
    if (!*pas) break;
    // Anything but whole numbers is for the walk to report: not cut.
    if (suivant->genre(0) != GenreSql::Entier || suivant->genre(1) != GenreSql::Entier ||
        etendues.size() == kChainesAuPlus)
      return std::vector<Coupe>{};
    const std::int64_t appareil = suivant->entier(0);
    const std::int64_t premier = suivant->entier(1);
    dernier->reinitialiser().lier(1, appareil);
    auto fin = dernier->pas();
    if (!fin) return echec(std::move(fin.error()));
    if (!*fin || dernier->genre(0) != GenreSql::Entier) return std::vector<Coupe>{};
    etendues.push_back({appareil, premier, std::max(premier, dernier->entier(0))});
    apres = appareil;
  }
  long double total = 0;
  for (const Etendue& e : etendues) total += static_cast<long double>(e.dernier - e.premier) + 1;
  if (total < static_cast<long double>(4 * parts)) return coupes;
  const long double pas_coupe = total / static_cast<long double>(parts);
  long double vu = 0, prochaine = pas_coupe;
  for (const Etendue& e : etendues) {
    const long double largeur = static_cast<long double>(e.dernier - e.premier) + 1;
    while (coupes.size() + 1 < parts && prochaine < vu + largeur) {
      const auto decalage = static_cast<std::int64_t>(prochaine - vu);
      const Coupe c{e.appareil, e.premier + std::max<std::int64_t>(decalage, 1)};
      if (c.rang <= e.dernier &&
          (coupes.empty() || coupes.back().appareil != c.appareil || coupes.back().rang < c.rang))
        coupes.push_back(c);
      prochaine += pas_coupe;
    }
    vu += largeur;
  }
  return coupes;
}

// The slices' findings joined in chain order. The first failure in that
// order is the answer, as a single walk would have met it first.
Resultat<std::vector<BilanChaine>> joindre(std::vector<TrancheJournal>& tranches) {
  std::vector<BilanChaine> chaines;
  for (TrancheJournal& t : tranches) {
    if (!t.issue) return echec(std::move(t.issue.error()));
    for (std::size_t i = 0; i < t.chaines.size(); ++i) {
      BilanChaine& c = t.chaines[i];
      if (i == 0 && t.suite && !chaines.empty() && chaines.back().appareil == c.appareil) {
        BilanChaine& suite = chaines.back();
        suite.entrees += c.entrees;
        suite.manquantes += c.manquantes;
        suite.dernier_rang = c.dernier_rang;
        if (!suite.rompue_au_rang) suite.rompue_au_rang = c.rompue_au_rang;
      } else {
        chaines.push_back(c);
      }
    }
  }
  return chaines;
}

}  // namespace

Resultat<BilanJournal> verifier_chaines(Base& base, std::span<Base> aides) {
  KAVELO_ESSAYER(sceller_journal(base));
  auto appareil = appareil_local(base);
  if (!appareil) return echec(std::move(appareil.error()));

  BilanJournal bilan;
  auto entrees = base.entier("SELECT count(*) FROM journal");
  if (!entrees) return echec(std::move(entrees.error()));
  bilan.entrees = entrees->value_or(0);
  auto non_scellees = base.entier("SELECT count(*) FROM journal WHERE empreinte IS NULL");
  if (!non_scellees) return echec(std::move(non_scellees.error()));
  bilan.non_scellees = non_scellees->value_or(0);

  // Each link is checked against the fingerprint stored in the one before
  // it, so slices of the chains are checked side by side, each on its own
  // connection in the same snapshot; each row is checked as it is read.
  // Rows differ in size along the chains: each connection takes every
  // fourth slice of its own, not one stretch, so that all finish together.
  const std::size_t connexions = aides.size() + 1;
  auto coupes = coupes_des_chaines(base, connexions == 1 ? 1 : 4 * connexions);
  if (!coupes) return echec(std::move(coupes.error()));
  std::vector<TrancheJournal> tranches(coupes->size() + 1);
  for (std::size_t i = 0; i < coupes->size(); ++i) {
    tranches[i].fin = (*coupes)[i];
    tranches[i + 1].debut = (*coupes)[i];
  }
  const auto parcourir = [&](Base& connexion, std::size_t premiere) {
    for (std::size_t i = premiere; i < tranches.size(); i += connexions)
      parcourir_tranche(connexion, *appareil, tranches[i]);
  };
  {
    std::vector<std::jthread> fils;
    for (std::size_t i = 1; i < connexions && i < tranches.size(); ++i)
      fils.emplace_back([&, i] { parcourir(aides[i - 1], i); });
    parcourir(base, 0);
  }
  auto chaines = joindre(tranches);
  if (!chaines) return echec(std::move(chaines.error()));
  bilan.chaines = std::move(*chaines);
  for (const BilanChaine& c : bilan.chaines) {
    if (c.rompue_au_rang) bilan.intact = false;
  }
  return bilan;
}

Resultat<std::string> ecrire_verification_chaines(const std::function<Resultat<BilanJournal>()>& verifier) {
  BilanJournal bilan;
  KAVELO_LIRE(bilan, verifier());
  return json_compact(Json(bilan));
}

// ---- Listing

namespace {

constexpr const char* kChampsFiltre[] = {"sujet",    "sujet_uid",   "habitation_id", "depuis_ms",
                                         "jusqu_ms", "avant_le_ms", "avant_id",      "limite"};

[[noreturn]] void refuser_champ(const char* champ, const std::string& attendu, const Json& valeur) {
  throw Json::type_error::create(302,
                                 std::string("field `") + champ + "`: type must be " + attendu +
                                     ", but is " + valeur.type_name(),
                                 nullptr);
}

void lire_champ(const Json& v, std::optional<std::string>& cible, const char* champ) {
  if (v.is_null()) return;
  if (!v.is_string()) refuser_champ(champ, "string", v);
  cible = v.get<std::string>();
}

void lire_champ(const Json& v, std::optional<std::int64_t>& cible, const char* champ) {
  if (v.is_null()) return;
  // Whole numbers only: a fraction is refused, not cut.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      refuser_champ(champ, "an integer within 64 bits", v);
  } else if (!v.is_number_integer()) {
    refuser_champ(champ, "an integer", v);
  }
  cible = v.get<std::int64_t>();
}

void lire_champ_numero(const Json& v, FiltreJournal& f, std::size_t numero) {
  const char* champ = kChampsFiltre[numero];
  switch (numero) {
    case 0:
      return lire_champ(v, f.sujet, champ);
    case 1:
      return lire_champ(v, f.sujet_uid, champ);
    case 2:
      return lire_champ(v, f.habitation_id, champ);
    case 3:
      return lire_champ(v, f.depuis_ms, champ);
    case 4:
      return lire_champ(v, f.jusqu_ms, champ);
    case 5:
      return lire_champ(v, f.avant_le_ms, champ);
    case 6:
      return lire_champ(v, f.avant_id, champ);
    case 7:
      return lire_champ(v, f.limite, champ);
  }
}

// Images written here are one level deep; one received from a linked
// device could nest without end, and reading or writing it back would then
// exhaust the stack.
constexpr int kProfondeurImageMax = 64;

bool trop_profonde(std::string_view texte) {
  int profondeur = 0;
  bool dans_texte = false;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (dans_texte) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        dans_texte = false;
    } else if (c == '"') {
      dans_texte = true;
    } else if (c == '{' || c == '[') {
      if (++profondeur > kProfondeurImageMax) return true;
    } else if (c == '}' || c == ']') {
      --profondeur;
    }
  }
  return false;
}

// A stored row image as the page gets it: members in ascending order of name;
// null when the text is absent or not exactly one JSON value.
Json image_json(const std::optional<std::string>& texte) {
  if (!texte || trop_profonde(*texte)) return nullptr;
  nlohmann::json valeur = lire_json_non_ordonne_ou_rejet(*texte);
  if (valeur.is_discarded()) return nullptr;
  return Json(valeur);
}

// One filter value and its condition, whose marks "?" get the value's number.
struct Condition {
  std::string texte;
  ValeurSql valeur;
};

std::string numeroter(std::string_view texte, std::size_t numero) {
  std::string s;
  for (char c : texte) {
    s += c;
    if (c == '?') s += std::to_string(numero);
  }
  return s;
}

// json_extract on a text that is not JSON is an SQL error: a damaged image
// must never fail a listing, so it reads as having no such member.
std::string membre(std::string_view chemin) {
  const std::string c(chemin);
  return "coalesce(CASE WHEN json_valid(j.apres) THEN json_extract(j.apres, '" + c +
         "') END, CASE WHEN json_valid(j.avant) THEN json_extract(j.avant, '" + c + "') END)";
}

std::string condition_lieu() {
  const std::string lieu = "(SELECT uid FROM synchro_lignes WHERE tab = 'habitations' AND rid = ?)";
  return "((j.sujet = 'habitations' AND j.sujet_uid = " + lieu + ") OR " +
         membre("$.habitation_id") + " = " + lieu +
         " OR (j.sujet IN ('objets_photos', 'objets_acces', 'voitures', 'voitures_releves') AND " +
         membre("$.objet_id") +
         " IN (SELECT s.uid FROM synchro_lignes s JOIN objets o ON o.id = s.rid "
         "WHERE s.tab = 'objets' AND o.habitation_id = ?)) OR (j.sujet = 'cave_sorties' AND " +
         membre("$.lot_id") +
         " IN (SELECT s.uid FROM synchro_lignes s JOIN cave_lots c ON c.id = s.rid "
         "WHERE s.tab = 'cave_lots' AND c.habitation_id = ?)))";
}

}  // namespace

void from_json(const Json& j, FiltreJournal& filtre) {
  FiltreJournal f;
  if (j.is_object()) {
    for (std::size_t i = 0; i < std::size(kChampsFiltre); ++i) {
      if (auto it = j.find(kChampsFiltre[i]); it != j.end()) lire_champ_numero(*it, f, i);
    }
  } else if (j.is_array()) {
    if (j.size() > std::size(kChampsFiltre)) {
      throw Json::type_error::create(
          302, "invalid length " + std::to_string(j.size()) + ", expected at most 8 values",
          nullptr);
    }
    for (std::size_t i = 0; i < j.size(); ++i) lire_champ_numero(j[i], f, i);
  } else {
    throw Json::type_error::create(
        302, std::string("type must be object or array, but is ") + j.type_name(), nullptr);
  }
  filtre = std::move(f);
}

void to_json(Json& j, const EntreeJournal& e) {
  j = Json::object();
  j["id"] = e.id;
  j["le_ms"] = e.le_ms;
  j["appareil"] = e.appareil;
  j["local"] = e.local;
  j["auteur"] = e.auteur ? Json(*e.auteur) : Json(nullptr);
  j["auteur_nom"] = e.auteur_nom;
  j["sujet"] = e.sujet;
  j["sujet_uid"] = e.sujet_uid ? Json(*e.sujet_uid) : Json(nullptr);
  j["action"] = e.action;
  j["avant"] = e.avant;
  j["apres"] = e.apres;
  j["scellee"] = e.scellee;
}

namespace {

// The listing's statement with its filter bound, and this device's number.
struct RequeteJournal {
  Requete requete;
  std::int64_t appareil = 0;
};

// Columns: id, le_ms, appareil, author's member id, auteur_nom, sujet,
// sujet_uid, action, avant, apres, sealed.
Resultat<RequeteJournal> preparer_journal(Base& base, const FiltreJournal& filtre) {
  KAVELO_ESSAYER(sceller_journal(base));
  auto appareil = appareil_local(base);
  if (!appareil) return echec(std::move(appareil.error()));

  std::vector<std::string> conditions;
  std::vector<ValeurSql> valeurs;
  auto ajouter = [&](std::string_view condition, ValeurSql valeur) {
    valeurs.push_back(std::move(valeur));
    conditions.push_back(numeroter(condition, valeurs.size()));
  };
  if (filtre.sujet) ajouter("j.sujet = ?", *filtre.sujet);
  if (filtre.sujet_uid) ajouter("j.sujet_uid = ?", *filtre.sujet_uid);
  if (filtre.habitation_id) ajouter(condition_lieu(), *filtre.habitation_id);
  if (filtre.depuis_ms) ajouter("j.le_ms >= ?", *filtre.depuis_ms);
  if (filtre.jusqu_ms) ajouter("j.le_ms <= ?", *filtre.jusqu_ms);
  if (filtre.avant_le_ms && filtre.avant_id) {
    valeurs.emplace_back(*filtre.avant_le_ms);
    const std::string a = "?" + std::to_string(valeurs.size());
    valeurs.emplace_back(*filtre.avant_id);
    const std::string b = "?" + std::to_string(valeurs.size());
    conditions.push_back("(j.le_ms < " + a + " OR (j.le_ms = " + a + " AND j.id < " + b + "))");
  }
  const std::int64_t limite =
      std::clamp<std::int64_t>(filtre.limite.value_or(kLimiteJournal), 1, kLimiteJournal);

  std::string sql =
      "SELECT j.id, j.le_ms, j.appareil, m.id, j.auteur_nom, j.sujet, j.sujet_uid, j.action, "
      "j.avant, j.apres, j.empreinte IS NOT NULL FROM journal j LEFT JOIN membres m ON m.id = "
      "j.auteur";
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    sql += i == 0 ? " WHERE " : " AND ";
    sql += conditions[i];
  }
  sql += " ORDER BY j.le_ms DESC, j.id DESC LIMIT " + std::to_string(limite);

  auto requete = base.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  for (std::size_t i = 0; i < valeurs.size(); ++i)
    requete->lier(static_cast<int>(i + 1), valeurs[i]);

  return RequeteJournal{std::move(*requete), *appareil};
}

// The text of a JSON string at `i` (its quote), with no escape, control
// character or quote inside: then its bytes are those the library dumps.
std::optional<std::string_view> texte_simple(std::string_view t, std::size_t& i) {
  const std::size_t debut = i;
  for (++i; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c == '"') return t.substr(debut, ++i - debut);
    if (c == '\\' || c < 0x20) return std::nullopt;
  }
  return std::nullopt;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// A number at `i` in JSON's grammar, appended in the library's bytes: an
// integer of up to 18 digits as written, a real by its value. None for
// anything the library might read otherwise ("-0", larger integers, reals
// out of range).
bool ajouter_nombre(std::string& sortie, std::string_view t, std::size_t& i) {
  const std::size_t debut = i;
  if (i < t.size() && t[i] == '-') ++i;
  if (i >= t.size() || !chiffre(t[i])) return false;
  if (t[i] == '0') {
    ++i;
  } else {
    while (i < t.size() && chiffre(t[i])) ++i;
  }
  bool entier = true;
  if (i < t.size() && t[i] == '.') {
    entier = false;
    if (++i >= t.size() || !chiffre(t[i])) return false;
    while (i < t.size() && chiffre(t[i])) ++i;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    entier = false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i >= t.size() || !chiffre(t[i])) return false;
    while (i < t.size() && chiffre(t[i])) ++i;
  }
  const std::string_view jeton = t.substr(debut, i - debut);
  if (entier) {
    const std::size_t chiffres = jeton.size() - (jeton[0] == '-' ? 1 : 0);
    if (chiffres > 18 || jeton == "-0") return false;
    sortie.append(jeton);
    return true;
  }
  double v = 0;
  const auto [fin, erreur] = std::from_chars(jeton.data(), jeton.data() + jeton.size(), v);
  if (erreur != std::errc() || fin != jeton.data() + jeton.size() || !std::isfinite(v))
    return false;
  ajouter_reel_comme_dump(sortie, v);
  return true;
}

// The image as the library dumps it once parsed, for the images this program
// writes: one object with no space, whose keys and texts hold no escape,
// whose values are texts, numbers, true, false or null, each key once.
// False for any other text, left to the library.
bool ajouter_image_plate(std::string& sortie, std::string_view t) {
  if (t.size() < 2 || t.front() != '{' || t.back() != '}' || !est_utf8_valide(t)) return false;
  struct Membre {
    std::string_view cle;  // quotes included
    std::string valeur;
  };
  std::vector<Membre> membres;
  std::size_t i = 1;
  if (t[i] != '}') {
    for (;;) {
      if (t[i] != '"') return false;
      const auto cle = texte_simple(t, i);
      if (!cle || i >= t.size() || t[i] != ':') return false;
      ++i;
      Membre m{*cle, {}};
      if (i >= t.size()) return false;
      if (t[i] == '"') {
        const auto v = texte_simple(t, i);
        if (!v) return false;
        m.valeur = *v;
      } else if (t.substr(i, 4) == "null" || t.substr(i, 4) == "true") {
        m.valeur = t.substr(i, 4);
        i += 4;
      } else if (t.substr(i, 5) == "false") {
        m.valeur = "false";
        i += 5;
      } else if (!ajouter_nombre(m.valeur, t, i)) {
        return false;
      }
      membres.push_back(std::move(m));
      if (i >= t.size()) return false;
      if (t[i] == ',') {
        ++i;
        continue;
      }
      if (t[i] != '}') return false;
      break;
    }
  }
  if (i + 1 != t.size()) return false;
  // In the order of the parsed object's keys, compared without their quotes.
  const auto nue = [](const Membre& m) { return m.cle.substr(1, m.cle.size() - 2); };
  std::ranges::sort(membres, {}, nue);
  if (std::ranges::adjacent_find(membres, {}, nue) != membres.end()) return false;
  sortie.push_back('{');
  for (std::size_t k = 0; k < membres.size(); ++k) {
    if (k > 0) sortie.push_back(',');
    sortie.append(membres[k].cle);
    sortie.push_back(':');
    sortie.append(membres[k].valeur);
  }
  sortie.push_back('}');
  return true;
}

// An image as the Json value of an entry dumps it.
void ecrire_image(EcrivainJson& json, std::string& tampon, const Requete& r, int colonne) {
  if (r.est_nulle(colonne)) return json.nul();
  const std::string_view texte = r.vue(colonne);
  tampon.clear();
  if (ajouter_image_plate(tampon, texte)) return json.brut(tampon);
  if (trop_profonde(texte)) return json.nul();
  const nlohmann::json valeur = lire_json_non_ordonne_ou_rejet(texte);
  if (valeur.is_discarded()) return json.nul();
  json.brut(valeur.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

Resultat<std::vector<EntreeJournal>> lister_journal(Base& base, const FiltreJournal& filtre) {
  auto q = preparer_journal(base, filtre);
  if (!q) return echec(std::move(q.error()));
  const std::int64_t appareil = q->appareil;
  return q->requete.lire_lignes([&](const Requete& r) -> Resultat<EntreeJournal> {
    EntreeJournal e;
    e.id = r.entier(0);
    e.le_ms = r.entier(1);
    e.appareil = r.entier(2);
    e.local = e.appareil == appareil;
    if (!r.est_nulle(3)) e.auteur = r.entier(3);
    e.auteur_nom = r.texte(4);
    e.sujet = r.texte(5);
    if (!r.est_nulle(6)) e.sujet_uid = r.texte(6);
    e.action = r.texte(7);
    e.avant = image_json(r.est_nulle(8) ? std::nullopt : std::optional(r.texte(8)));
    e.apres = image_json(r.est_nulle(9) ? std::nullopt : std::optional(r.texte(9)));
    e.scellee = r.entier(10) != 0;
    return e;
  });
}

Resultat<std::string> ecrire_journal(Base& base, const FiltreJournal& filtre) {
  auto q = preparer_journal(base, filtre);
  if (!q) return echec(std::move(q.error()));
  // Written row by row in the bytes of the entries' Json list, without
  // building it: the images are the most of the answer.
  EcrivainJson json;
  std::string tampon;
  json.debut_liste();
  KAVELO_ESSAYER(q->requete.pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    json.debut_objet();
    json.cle_simple("id");
    json.entier(r.entier(0));
    json.cle_simple("le_ms");
    json.entier(r.entier(1));
    json.cle_simple("appareil");
    json.entier(r.entier(2));
    json.cle_simple("local");
    json.booleen(r.entier(2) == q->appareil);
    json.cle_simple("auteur");
    if (r.est_nulle(3)) {
      json.nul();
    } else {
      json.entier(r.entier(3));
    }
    json.cle_simple("auteur_nom");
    ecrire_texte_comme_dump(json, r.vue(4));
    json.cle_simple("sujet");
    ecrire_texte_comme_dump(json, r.vue(5));
    json.cle_simple("sujet_uid");
    if (r.est_nulle(6)) {
      json.nul();
    } else {
      ecrire_texte_comme_dump(json, r.vue(6));
    }
    json.cle_simple("action");
    ecrire_texte_comme_dump(json, r.vue(7));
    json.cle_simple("avant");
    ecrire_image(json, tampon, r, 8);
    json.cle_simple("apres");
    ecrire_image(json, tampon, r, 9);
    json.cle_simple("scellee");
    json.booleen(r.entier(10) != 0);
    json.fin_objet();
    return {};
  }));
  json.fin_liste();
  return json.prendre();
}

Resultat<std::vector<EntreeJournal>> historique_ligne(Base& base, std::string_view table,
                                                      std::int64_t id) {
  auto requete = base.preparer("SELECT uid FROM synchro_lignes WHERE tab = ?1 AND rid = ?2");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, table).lier(2, id);
  auto pas = requete->pas();
  if (!pas) return echec(std::move(pas.error()));
  if (!*pas) return std::vector<EntreeJournal>{};
  FiltreJournal filtre;
  filtre.sujet = std::string(table);
  filtre.sujet_uid = requete->texte(0);
  return lister_journal(base, filtre);
}

Resultat<std::optional<std::int64_t>> auteur_du_journal(Base& base) {
  return base.entier("SELECT m.id FROM journal_etat e JOIN membres m ON m.id = e.auteur");
}

Resultat<void> definir_auteur_du_journal(Base& base, std::optional<std::int64_t> membre_id) {
  if (membre_id) {
    auto existe = membre_existe(base, *membre_id);
    if (!existe) return echec(std::move(existe.error()));
    if (!*existe) {
      const std::string id = entier_en_texte(*membre_id);
      return echec(
          Erreur(Refus{"membre introuvable : " + id, "household member not found: " + id}));
    }
  }
  auto requete = base.preparer("UPDATE journal_etat SET auteur = ?1");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, membre_id).executer();
}

}  // namespace kavelo::moteur
