#pragma once
// The linked devices: the household this device belongs to (the registry
// kept in radio/foyer.json, encrypted with the personal data), the devices
// of that household heard on the local network, the last sync failure, and
// the sync worker that keeps the household in step.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "liaison/registre_foyer.hpp"
#include "reseau_local/charge_liaison.hpp"
#include "reseau_local/session_scellee.hpp"
#include "secret.hpp"

namespace kavelo::app {

// How many other devices the registry keeps: a flood of invented device
// numbers must not grow the file without end.
inline constexpr std::size_t kAppareilsConnusMax = 64;
inline constexpr std::size_t kNomAppareilMax = 40;
inline constexpr std::chrono::seconds kDureeJoignable{16};

// The running sync worker.
struct TravailleurLiaison {
  Cle32 cle;
  std::shared_ptr<moteur::reseau_local::ArretSession> arret;
  std::shared_ptr<std::atomic<bool>> fini;
  std::thread fil;
};

using Instant = std::chrono::steady_clock::time_point;

// A text that holds a secret (the number, the link, its QR code): wiped when
// it dies or is replaced.
class TexteEfface {
 public:
  TexteEfface() = default;
  explicit TexteEfface(std::string texte) : texte_(std::move(texte)) {}
  TexteEfface(const TexteEfface& autre) : texte_(autre.texte_) {}
  TexteEfface(TexteEfface&& autre) noexcept : texte_(std::move(autre.texte_)) {}
  TexteEfface& operator=(TexteEfface autre) noexcept {
    effacer();
    texte_ = std::move(autre.texte_);
    return *this;
  }
  ~TexteEfface() { effacer(); }
  const std::string& texte() const { return texte_; }

 private:
  void effacer() { effacer_memoire(texte_.data(), texte_.size()); }
  std::string texte_;
};

enum class EtatInvitation { Attente, Liee, Epuisee, Expiree, Erreur };
std::string_view texte_etat_invitation(EtatInvitation etat);

// The one invitation this device offers, and its pairing thread.
struct Invitation {
  EtatInvitation etat = EtatInvitation::Attente;
  std::string detail;  // the joined device's name (liee)
  Refus erreur;        // why it ended (erreur), in both languages
  bool rafale = false;  // epuisee: by exchanges faster than one joiner makes them
  TexteEfface numero;
  TexteEfface lien;
  TexteEfface qr_svg;
  std::uint64_t expire = 0;
  moteur::reseau_local::RoleLiaison role = moteur::reseau_local::RoleLiaison::Foyer;
  std::shared_ptr<std::atomic<bool>> arret;
  std::thread fil;
};

struct EtatLiaison {
  explicit EtatLiaison(std::filesystem::path c) : chemin(std::move(c)) {}

  const std::filesystem::path chemin;  // <data>/radio/foyer.json
  std::atomic<bool> synchro_demandee{false};

  std::mutex verrou_registre;
  std::optional<EnregistreFoyer> registre;

  std::mutex verrou_travailleur;
  std::optional<TravailleurLiaison> travailleur;

  std::mutex verrou_entendus;
  std::map<std::uint64_t, Instant> entendus;
  // Exchanges completed with a device not yet in the registry (a session
  // served before its first announce was heard): their time, given to the
  // device when it is added. Under the same lock; at most 64.
  std::map<std::uint64_t, std::uint64_t> echanges_non_notes;

  // In both languages: the page reads it in its own.
  std::mutex verrou_erreur;
  std::optional<Refus> derniere_erreur;

  std::mutex verrou_invitation;
  std::optional<Invitation> invitation;

  // The invitation read and waiting for its acceptance.
  std::mutex verrou_lien;
  std::optional<moteur::reseau_local::Charge> lien_en_attente;

  // Raised at exit and at the wipe: a join by number in progress gives up.
  std::atomic<bool> fermeture{false};

  // The clock of `entendus`, held by the tests.
  std::function<Instant()> maintenant = [] { return std::chrono::steady_clock::now(); };
};

// Milliseconds since 1970 on the wall clock (0 before it).
std::uint64_t maintenant_registre_ms();

std::optional<EnregistreFoyer> lire_appareils_enregistres(const std::filesystem::path& chemin);
EnregistreFoyer copier_registre(const EnregistreFoyer& registre);
// Applies `changer` to the current registry under one hold of its lock;
// when it answers true, writes the result (on disk first, through the
// protected folders; none deletes the file) and makes it the registry. A
// failure changes nothing. So no two writers lose each other's change.
Resultat<void> ecrire_registre(EtatLiaison& etat,
                               const std::function<bool(std::optional<EnregistreFoyer>&)>& changer);

// The 32 bytes of a household key text, or "Clé du foyer illisible.".
using moteur::reseau_local::decoder_cle_foyer_texte;
// The `foyer` member of an invitation payload: its key, or
// "Invitation au foyer sans sa clé." / "Clé du foyer illisible.".
Resultat<Cle32> decoder_cle_foyer(const Json& charge);
std::string encoder_cle_foyer(const Cle32& cle);

// Emits the event to every page (payload null when none); a failure is
// the caller's to ignore.
Resultat<void> emettre_evenement(std::string_view nom, const Json& donnee = nullptr);
// "foyer-maj" when rows were applied, then "liaison-maj".
void signaler_liaison(std::uint64_t appliquees);
// A completed exchange with that device: the error cleared, its vu and
// synchro set to now, the registry written (a failure is ignored).
void noter_echange(EtatLiaison& etat, std::uint64_t appareil);
// After a session this device served.
void apres_echange(EtatLiaison& etat, std::uint64_t appareil, std::uint64_t appliquees);
// The error, in both languages, becomes the last sync error; "liaison-maj".
void noter_erreur_synchro(EtatLiaison& etat, const Erreur& erreur);

// Whether the device was heard less than 16 s ago; entries 16 s old or older
// are dropped on the way.
bool appareil_joignable(EtatLiaison& etat, std::uint64_t appareil);

}  // namespace kavelo::app
