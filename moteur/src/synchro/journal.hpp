#pragma once
// The household's change journal. Database triggers write one row per change
// of a synced table; this module seals this device's rows into a SHA-256 hash
// chain (a rank and a fingerprint covering the row and the link before it),
// verifies every chain found, and lists entries for the page.
//
// Every operation takes the household connection, held under the household
// lock by the caller for the whole call.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// What sealing and verification read of a journal row.
struct LigneJournal {
  std::int64_t id = 0;
  std::optional<std::int64_t> rang;
  std::int64_t le_ms = 0;
  std::int64_t appareil = 0;
  std::string auteur_nom;
  std::string sujet;
  std::optional<std::string> sujet_uid;
  std::string action;
  std::optional<std::string> avant;
  std::optional<std::string> apres;
  std::optional<std::string> empreinte;
};

// The rows of one device number.
struct BilanChaine {
  std::int64_t appareil = 0;
  bool local = false;
  std::int64_t entrees = 0;
  std::int64_t dernier_rang = 0;
  std::int64_t manquantes = 0;
  std::optional<std::int64_t> rompue_au_rang;
};

struct BilanJournal {
  std::int64_t entrees = 0;
  std::int64_t non_scellees = 0;
  std::vector<BilanChaine> chaines;  // ascending device number
  bool intact = true;
};

void to_json(Json& j, const BilanChaine& b);
void to_json(Json& j, const BilanJournal& b);

// The 16 bytes that begin every link of every chain. Never to change: chains
// written under one tag verify only under it.
inline constexpr std::string_view kEtiquetteChaine = "kavelo-journal-1";

// This device's number.
Resultat<std::int64_t> appareil_local(Base& base);

// The decimal text of a signed 64-bit integer, its most negative value included.
std::string entier_en_texte(std::int64_t valeur);

// The fingerprint of a row given `rang`, after the link whose fingerprint is
// `precedente` (empty for the first link): 64 lower-case hex digits.
std::string empreinte_maillon(std::int64_t rang, std::string_view precedente,
                              const LigneJournal& ligne);

// Seals this device's unsealed rows, in the order they were written. Rows
// sealed before a failure stay sealed; the next sealing goes on after them.
Resultat<void> sceller_journal(Base& base);

// Seals, then verifies every chain. `aides`, connections reading the same
// snapshot as `base`, check slices of the chains beside it on threads of
// their own; the answer is the same with or without them.
Resultat<BilanJournal> verifier_chaines(Base& base, std::span<Base> aides = {});

// That check's answer as the page reads it (compact JSON). Never kept:
// the check is asked for to find what changed behind the program's back,
// which no key of a kept answer can be sure to see, so each call walks the
// chains again.
Resultat<std::string> ecrire_verification_chaines(const std::function<Resultat<BilanJournal>()>& verifier);

// ---- Listing

// The filter of a listing; every field is optional.
struct FiltreJournal {
  std::optional<std::string> sujet;
  std::optional<std::string> sujet_uid;
  std::optional<std::int64_t> habitation_id;
  std::optional<std::int64_t> depuis_ms;
  std::optional<std::int64_t> jusqu_ms;
  std::optional<std::int64_t> avant_le_ms;
  std::optional<std::int64_t> avant_id;
  std::optional<std::int64_t> limite;
};

// An object with these keys (null counts as absent, other keys are ignored),
// or an array of at most eight values in field order. Texts must be strings,
// integers whole numbers within 64 bits.
void from_json(const Json& j, FiltreJournal& filtre);

inline constexpr std::int64_t kLimiteJournal = 200;

struct EntreeJournal {
  std::int64_t id = 0;
  std::int64_t le_ms = 0;
  std::int64_t appareil = 0;
  bool local = false;
  std::optional<std::int64_t> auteur;
  std::string auteur_nom;
  std::string sujet;
  std::optional<std::string> sujet_uid;
  std::string action;
  Json avant;  // null when absent or not valid JSON
  Json apres;
  bool scellee = false;
};

void to_json(Json& j, const EntreeJournal& e);

// Seals, then lists the entries the filter selects, newest first.
Resultat<std::vector<EntreeJournal>> lister_journal(Base& base, const FiltreJournal& filtre);
// The same entries as the compact JSON text of that list.
Resultat<std::string> ecrire_journal(Base& base, const FiltreJournal& filtre);

// The entries of one row, by its table and local id; none when the row has
// no sync identity (then nothing is sealed either).
Resultat<std::vector<EntreeJournal>> historique_ligne(Base& base, std::string_view table,
                                                      std::int64_t id);

// The member set as author of the journal's changes, when it still exists.
Resultat<std::optional<std::int64_t>> auteur_du_journal(Base& base);

// Sets (or clears, with none) the journal's author; an unknown member is refused.
Resultat<void> definir_auteur_du_journal(Base& base, std::optional<std::int64_t> membre_id);

}  // namespace kavelo::moteur
