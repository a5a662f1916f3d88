#pragma once
// The household settings: the record, its file parametres.json, its personal
// part kept encrypted in parametres-personnels.json, the shared state that
// holds the record, the one save that changes it, and the settings commands.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "fichier_atomique.hpp"
#include "json.hpp"
#include "lecture_json.hpp"
#include "parametres/parametres_notifications.hpp"

namespace kavelo::app {

// The five ready-made radio messages offered by default.
std::vector<std::string> messages_rapides_par_defaut();
// The same five in English. The defaults are ours, not the household's: the
// page reads them in its language, and they are stored in French.
std::vector<std::string> messages_rapides_anglais();
std::vector<std::string> messages_rapides_affiches(std::vector<std::string> messages, bool anglais);

// Radio messaging and the station.
struct Messagerie {
  std::string indicatif;  // personal
  std::string port;
  std::string nom_module;
  std::string prereglage = "long-fast";
  bool partager_position = false;
  std::uint32_t intervalle_position_min = 30;
  std::vector<std::string> messages_rapides = messages_rapides_par_defaut();  // personal
  std::optional<double> latitude;                                             // personal
  std::optional<double> longitude;                                            // personal
  std::string port_gps;  // empty: no GPS reader
  bool station_de_base = false;
  bool wifi_local = false;

  bool operator==(const Messagerie&) const = default;
};

// Listening to radio traffic and transcribing it.
struct Transcription {
  std::string entree;
  float seuil_db = -38.0f;
  std::uint32_t silence_ms = 1200;
  std::uint32_t duree_max_s = 30;
  std::string canal;        // personal
  std::string vocabulaire;  // personal
  bool conserver_audio = false;

  bool operator==(const Transcription&) const = default;
};

struct MisesAJour {
  // Kept for the file's shape only: update packages are always checked, and
  // the settings never hold this as true.
  bool accepter_non_signes = false;

  bool operator==(const MisesAJour&) const = default;
};

struct Packs {
  std::string adresse;  // personal

  bool operator==(const Packs&) const = default;
};

struct Securite {
  std::optional<bool> masquer_ecran;  // absent: the user has not chosen

  bool operator==(const Securite&) const = default;
};

struct Parametres {
  Messagerie messagerie;
  Transcription transcription;
  MisesAJour mises_a_jour;
  Packs packs;
  Securite securite;
  Notifications notifications;

  bool operator==(const Parametres&) const = default;
};

// The personal part: who the household is and where, stored apart, encrypted.
struct Personnels {
  std::string indicatif;
  std::optional<double> latitude;
  std::optional<double> longitude;
  std::vector<std::string> messages_rapides = messages_rapides_par_defaut();
  std::string canal_ecoute;
  std::string vocabulaire;
  std::string adresse_packs;

  bool operator==(const Personnels&) const = default;
};

Messagerie messagerie_par_defaut();
Parametres parametres_par_defaut();
Personnels personnels_par_defaut();

void to_json(Json& j, const Messagerie& m);
void to_json(Json& j, const Transcription& t);
void to_json(Json& j, const MisesAJour& m);
void to_json(Json& j, const Packs& p);
void to_json(Json& j, const Securite& s);
void to_json(Json& j, const Parametres& p);
void to_json(Json& j, const Personnels& p);

lecture::Lu<void> lire(const Json& v, Messagerie& m);
lecture::Lu<void> lire(const Json& v, Transcription& t);
lecture::Lu<void> lire(const Json& v, MisesAJour& m);
lecture::Lu<void> lire(const Json& v, Packs& p);
lecture::Lu<void> lire(const Json& v, Securite& s);
lecture::Lu<void> lire(const Json& v, Parametres& p);
lecture::Lu<void> lire(const Json& v, Personnels& p);

// A whole record from a JSON value (the page's form): missing sections and
// fields take their defaults. The refusal names where and what was wrong.
lecture::Lu<Parametres> lire_parametres_valeur(const Json& valeur);

// For the command layer's argument reader: throws the JSON type error whose
// text is the refusal.
void from_json(const Json& j, Parametres& p);

// The bytes of parametres.json: two-space indentation, every field, no final
// line break. Personal fields are written as the record holds them.
std::string ecrire_parametres_json(const Parametres& p);
std::string ecrire_parametres_personnels_json(const Personnels& p);

// parametres.json read strictly; none when missing, unreadable or refused. A
// refused file is first kept aside as "<name>.illisible", so the next save
// cannot destroy what the user had, and the error stream says so.
std::optional<Parametres> lire_parametres_json(const std::filesystem::path& chemin);

// The personal part parsed by the rules of parametres.json; none when refused.
std::optional<Personnels> lire_parametres_personnels_json(std::span<const std::uint8_t> texte);

// Reads parametres-personnels.json through the protected folders. Once its
// folder is protected, only an encrypted file that opens with the folder's key
// is accepted: a plain file dropped there is ignored. None when missing,
// unreadable, refused, or while the folder is locked.
std::optional<Personnels> lire_fichier_personnels(const std::filesystem::path& chemin);

Personnels extraire_parametres_personnels(const Parametres& p);
void appliquer_parametres_personnels(Personnels personnels, Parametres& p);
bool parametres_personnels_egaux(const Personnels& a, const Personnels& b);

// The clear copy used while personal values move out of parametres.json.
std::filesystem::path chemin_copie_claire(const std::filesystem::path& chemin_parametres);

// The settings state: one per process, created by the set-up.
class EtatParametres {
 public:
  // What the state's one lock guards.
  struct Contenu {
    Parametres parametres;
    // Whether the personal part has been loaded (the record then holds the
    // user's values; otherwise their defaults).
    bool personnels_disponibles = false;
  };

  EtatParametres(std::filesystem::path chemin_parametres, std::filesystem::path chemin_personnels,
                 Parametres parametres);
  EtatParametres(const EtatParametres&) = delete;
  EtatParametres& operator=(const EtatParametres&) = delete;

  const std::filesystem::path& chemin_parametres() const { return chemin_parametres_; }
  const std::filesystem::path& chemin_personnels() const { return chemin_personnels_; }

  // Runs `f` on the record and the flag with the lock held for its whole run.
  template <class F>
  decltype(auto) sous_verrou(F&& f) {
    std::scoped_lock verrou(verrou_);
    return std::forward<F>(f)(contenu_);
  }

 private:
  const std::filesystem::path chemin_parametres_;
  const std::filesystem::path chemin_personnels_;
  std::mutex verrou_;
  Contenu contenu_;
};

// A complete, independent copy of the held record.
Parametres copier_parametres(EtatParametres& etat);

// The refusal given when the personal part may not be written.
Refus refus_personnels_verrouilles();

// Replaces the held record and saves it: the personal part to its own file
// through the protected folders (encrypted with the vault key), then
// parametres.json with the personal fields at their defaults. While the
// personal part is unavailable, a record that changes it is refused. On
// failure nothing changes: the state keeps its record and both files theirs.
// The two files change together: a save cut by a crash leaves both old or,
// once decided, both new after the next start.
Resultat<void> sauver_parametres(EtatParametres& etat, Parametres nouveau);

// The new version of a settings file, written beside it during a save.
std::filesystem::path chemin_suivant(const std::filesystem::path& fichier);
// The mark that a two-file save is decided.
std::filesystem::path chemin_bascule(const std::filesystem::path& chemin_parametres);
// At start: a decided save's renames finished, an undecided one's new files dropped.
void finir_bascule_parametres(const std::filesystem::path& chemin_parametres,
                              const std::filesystem::path& chemin_personnels);

// Loads the personal part into the state, at start-up and after each unlock:
// while its folder is locked the personal fields hold their defaults and the
// part is unavailable; otherwise the personal file is read (personal values
// still in clear in parametres.json are first moved into it and out of the
// main file) and the part becomes available. On failure the state is unchanged.
Resultat<void> charger_parametres(EtatParametres& etat);

// The record the set-up builds the state with: an interrupted move of
// personal values recovered, parametres.json read (the defaults when it gives
// nothing), and the personal fields at their defaults until the vault's
// loader brings them in.
Parametres parametres_au_demarrage(const std::filesystem::path& chemin_parametres);

inline constexpr std::string_view kFichierParametres = "parametres.json";
inline constexpr std::string_view kFichierPersonnels = "parametres-personnels.json";

// --- Commands ---

// Sets the process-wide interface language from `langue`; answers null.
void definir_langue(RequetePage requete);

// Answers the held record, personal fields included, compact.
void lire_parametres(RequetePage requete, EtatParametres& etat);

// Brings the GPS reader onto a port (trimmed; empty: no reader). The position
// subsystem provides it; a save with no GPS reader to move passes an empty one.
using RelanceGps = std::function<Resultat<void>(const std::string& port)>;

// Reads `valeur`, saves it with sauver_parametres, then moves the GPS reader
// onto the saved port; answers null.
void enregistrer_parametres(RequetePage requete, EtatParametres& etat,
                            const RelanceGps& relance_gps);

// The GPS reader's restart as the position subsystem registers it among the
// shared states once it exists; a save finds none until then.
struct RelanceLecteurGps {
  RelanceGps relancer;
};

// The dispatcher's entries: the states found by type. enregistrer_parametres
// is asynchronous: its starter moves the call onto the task pool and its GPS
// restart onto the blocking pool.
void lire_parametres(RequetePage requete);
void lancer_enregistrer_parametres(RequetePage requete);

// The set-up's settings step: the state built from parametres.json, the
// personal part not yet loaded.
std::shared_ptr<EtatParametres> creer_etat_parametres(const std::filesystem::path& donnees);

}  // namespace kavelo::app
