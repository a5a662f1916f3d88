#pragma once
// The lock: whether a lock code and a duress code are set (their Argon2id
// hashes only), the count of wrong codes and the instant before which no code
// is examined. Kept in `verrou.json` of the data directory, compact JSON, no
// file at all while the record is empty.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "coffre/coffre.hpp"
#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

struct EnregistrementVerrou {
  std::optional<std::string> code;        // PHC string of the lock code
  std::optional<std::string> contrainte;  // PHC string of the duress code
  std::uint32_t erreurs = 0;
  std::uint64_t prochain_essai_ms = 0;
  std::uint32_t echecs_biometrie = 0;

  // No codes and no counts; the wait alone does not count.
  bool vide() const;
  bool operator==(const EnregistrementVerrou&) const = default;
};

inline constexpr std::string_view kFichierVerrou = "verrou.json";

// The record of a file's text; none when the text is not a valid record.
std::optional<EnregistrementVerrou> lire_texte_verrou(std::string_view texte);
std::string texte_verrou(const EnregistrementVerrou& enregistrement);

class Verrou {
 public:
  Verrou(std::filesystem::path chemin, EnregistrementVerrou enregistrement);
  Verrou(const Verrou&) = delete;
  Verrou& operator=(const Verrou&) = delete;

  // Reads verrou.json of the data directory; a missing, unreadable or invalid
  // file gives the empty record, silently, and is left as it is.
  static std::shared_ptr<Verrou> charger(const std::filesystem::path& donnees);

  const std::filesystem::path& chemin() const { return chemin_; }

  // Runs `travail` on the record under the state's lock: every change that
  // must last is saved with ecrire_verrou before the lock is released.
  template <class F>
  decltype(auto) sous_verrou(F&& travail) {
    std::lock_guard garde(mutex_);
    return travail(enregistrement_);
  }

 private:
  const std::filesystem::path chemin_;
  std::mutex mutex_;
  EnregistrementVerrou enregistrement_;
};

// Deletes the file for an empty record, else writes it atomically.
Resultat<void> ecrire_verrou(const std::filesystem::path& chemin,
                             const EnregistrementVerrou& enregistrement);

struct StatutVerrou {
  std::uint64_t attente_s = 0;
  bool code = false;
  bool contrainte = false;
};
StatutVerrou secondes_avant_essai(Verrou& verrou);

// "Code incorrect." with the wait when there is one.
Erreur message_code_incorrect(std::uint64_t attente_s);

// One more failed attempt: counts it (saturating) and sets the next attempt
// by the wait rule; gives the wait in seconds.
std::uint64_t compter_echec(EnregistrementVerrou& enregistrement, std::uint64_t maintenant);

// The check of the current lock code by the commands that change a code,
// run under the lock record's lock, the code trimmed here. A running wait
// refuses without examining the code; a wrong code counts; both save the
// record and end with message_code_incorrect (or the save's error). A right
// code resets the three counters in memory, for the caller's next save.
Resultat<void> controler_code_actuel(const std::filesystem::path& chemin,
                                     EnregistrementVerrou& enregistrement, std::string_view actuel);

// Page command etat_verrou: {"actif", "contrainte", "attente_s"}.
void etat_verrou(RequetePage requete);
void repondre_etat_verrou(RequetePage requete, Verrou& verrou);

// ---- unlocking

struct IssueDeverrouillage {
  enum class Genre { Ouvert, Refuse, Efface };
  Genre genre = Genre::Ouvert;
  std::uint64_t attente_s = 0;  // for Refuse
  bool operator==(const IssueDeverrouillage&) const = default;
};
Json json_issue(const IssueDeverrouillage& issue);

// What an unlock sets going beyond the lock and the vault.
struct SuitesDeverrouillage {
  // Brings the personal data back once the vault has opened.
  std::function<void()> rouvrir_donnees;
  // Wipes the personal data when the duress code was typed, inside the
  // vault's reservation that the unlock holds.
  std::function<void(const Coffre::Reservation&)> effacer_donnees;
};

// The whole decision of an unlock attempt, inside the vault's reservation:
// the duress code first (always one Argon2id computation), then the wait,
// then the lock code, then the vault. A vault that the right code cannot
// open is a failure (its text also becomes the vault's problem).
Resultat<IssueDeverrouillage> traiter_deverrouillage(std::string_view code, Verrou& verrou,
                                                     Coffre& coffre,
                                                     const SuitesDeverrouillage& suites);

// Page command deverrouiller {code}: asynchronous, its work on the blocking pool.
void deverrouiller(RequetePage requete);

}  // namespace kavelo::app
