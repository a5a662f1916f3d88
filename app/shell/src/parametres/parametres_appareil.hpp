#pragma once
// Device settings: the choices of this one terminal (night display, power
// saving, SOS and dictation keys, sounds, assistant tier, text size, clock),
// kept in plain JSON in appareil.json, apart from the household settings.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "lecture_json.hpp"

namespace kavelo::app {

enum class ModeEconomie { non, oui, batterie };
enum class PalierAssistant { complet, leger, minimal, extraits_seuls };
enum class LangueAppareil { fr, en };
enum class FormatHorloge { lisible, groupe_date_heure, masquee };

struct ReglagesAppareil {
  bool nuit = false;
  std::uint8_t intensite_nuit = 60;  // percent; saved within 10..100
  ModeEconomie economie = ModeEconomie::non;
  std::uint8_t seuil_batterie = 20;  // percent; saved within 5..80
  std::uint32_t veille_ia_min = 2;   // saved within 1..60
  std::uint8_t statut_sos = 6;
  bool sos_volume = false;
  std::optional<std::int32_t> touche_sos;
  std::optional<std::int32_t> touche_dictee_assistant;
  std::optional<std::int32_t> touche_dictee_radio;
  bool raccourcis_dictee = false;
  std::uint32_t verrou_arriere_plan_s = 60;  // 0: the lock closes only at start
  bool bruitages = true;
  bool vibrations = true;
  bool bip_evenements = true;
  bool vibrations_evenements = true;
  std::optional<PalierAssistant> palier_ia;  // absent: chosen from the device's memory
  std::uint16_t taille_texte = 100;          // percent; saved within 80..200
  std::optional<LangueAppareil> langue;      // stored only: never the interface language
  FormatHorloge horloge = FormatHorloge::lisible;
  bool horloge_utc = false;

  bool operator==(const ReglagesAppareil&) const = default;
};

void to_json(Json& j, ModeEconomie m);
void to_json(Json& j, PalierAssistant p);
void to_json(Json& j, LangueAppareil l);
void to_json(Json& j, FormatHorloge h);
void to_json(Json& j, const ReglagesAppareil& r);

lecture::Lu<void> lire(const Json& v, ModeEconomie& m);
lecture::Lu<void> lire(const Json& v, PalierAssistant& p);
lecture::Lu<void> lire(const Json& v, LangueAppareil& l);
lecture::Lu<void> lire(const Json& v, FormatHorloge& h);
lecture::Lu<void> lire(const Json& v, ReglagesAppareil& r);

// For the command layer's argument reader: throws the JSON type error whose
// text is the refusal.
void from_json(const Json& j, ReglagesAppareil& r);

// The bytes of appareil.json: two-space indentation, all 21 members.
std::string ecrire_appareil_json(const ReglagesAppareil& r);

// appareil.json read strictly; none when missing, unreadable or refused.
std::optional<ReglagesAppareil> lire_appareil_json(const std::filesystem::path& chemin);

// The four bounded members brought into their ranges, as a save does.
ReglagesAppareil borner_reglages_appareil(ReglagesAppareil r);

// The hand-over of the tier to the assistant (its `changer_palier_ia`, which
// stores the tier and stops the running engine). It is given the new tier
// (absent: automatic) only when the tier changes: at start when the file
// names one, since the assistant starts on automatic, and after a save that
// changes it. The set-up passes the assistant's once the assistant is built;
// an empty one hands over nothing.
using ChangementPalier = std::function<void(std::optional<PalierAssistant>)>;

// The tier the assistant holds before the first hand-over.
inline constexpr std::optional<PalierAssistant> kPalierAuDemarrage = std::nullopt;

class EtatAppareil {
 public:
  EtatAppareil(std::filesystem::path chemin_appareil, ReglagesAppareil reglages,
               ChangementPalier changer_palier_ia);
  EtatAppareil(const EtatAppareil&) = delete;
  EtatAppareil& operator=(const EtatAppareil&) = delete;

  const std::filesystem::path& chemin_appareil() const { return chemin_appareil_; }

  ReglagesAppareil copier() const;

  // Writes appareil.json, then holds the record and sets the power-saving
  // flag; the lock covers the whole write. A changed tier goes to the
  // assistant after the lock is released.
  Resultat<void> enregistrer(ReglagesAppareil reglages);

  // Start: hands the held tier over when it is not the assistant's own.
  void transmettre_palier_initial() const;

 private:
  void transmettre_palier(std::optional<PalierAssistant> palier) const;

  const std::filesystem::path chemin_appareil_;
  const ChangementPalier changer_palier_ia_;
  mutable std::mutex verrou_;
  ReglagesAppareil reglages_;
};

// The copy of the held record taken under the state's lock.
ReglagesAppareil copier_reglages_appareil(const EtatAppareil& etat);

// Start-up: reads appareil.json of the data directory (the defaults for any
// problem, silently, without touching the file), sets the power-saving flag
// and hands a chosen tier to the assistant.
std::unique_ptr<EtatAppareil> charger_reglages_appareil(
    const std::filesystem::path& dossier_donnees, ChangementPalier changer_palier_ia);

inline constexpr std::string_view kFichierAppareil = "appareil.json";

// --- Commands ---

void lire_appareil(RequetePage requete, EtatAppareil& etat);
void enregistrer_appareil(RequetePage requete, EtatAppareil& etat);
void signaler_economie(RequetePage requete, EtatAppareil& etat);

// The dispatcher's entries: the state found by type.
void lire_appareil(RequetePage requete);
void enregistrer_appareil(RequetePage requete);
void signaler_economie(RequetePage requete);

}  // namespace kavelo::app
