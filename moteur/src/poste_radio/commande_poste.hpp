#pragma once
// The one way into the station's link thread: an unbounded channel of
// commands with many senders and one receiver, and the one-shot reply an
// `AppliquerCanal` waits for.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "erreur.hpp"
#include "maillage/canal.hpp"
#include "message/contenu.hpp"

namespace kavelo::moteur::poste_radio {

// An unbounded channel: senders are counted (copies included), and the
// receiver's end is noted, so each side can tell when the other is gone.
template <class T>
class Canal {
 public:
  class Emetteur;
  class Recepteur;
  static std::pair<Emetteur, Recepteur> creer() {
    auto etat = std::make_shared<Etat>();
    return {Emetteur(etat), Recepteur(etat)};
  }

  enum class Issue { Valeur, Vide, Delai, Deconnecte };
  struct Recu {
    Issue issue = Issue::Vide;
    std::optional<T> valeur;
  };

 private:
  struct Etat {
    std::mutex verrou;
    std::condition_variable arrivee;
    std::deque<T> file;
    std::size_t emetteurs = 0;
    bool recepteur = true;
  };

 public:
  class Emetteur {
   public:
    Emetteur() = default;
    explicit Emetteur(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) { prendre(); }
    Emetteur(const Emetteur& autre) : etat_(autre.etat_) { prendre(); }
    Emetteur(Emetteur&& autre) noexcept : etat_(std::move(autre.etat_)) {}
    Emetteur& operator=(Emetteur autre) {
      std::swap(etat_, autre.etat_);
      return *this;
    }
    ~Emetteur() {
      if (!etat_) return;
      std::lock_guard verrou(etat_->verrou);
      if (--etat_->emetteurs == 0) etat_->arrivee.notify_all();
    }
    // The value comes back when the receiver is gone.
    std::expected<void, T> envoyer(T valeur) const {
      if (!etat_) return std::unexpected(std::move(valeur));
      std::lock_guard verrou(etat_->verrou);
      if (!etat_->recepteur) return std::unexpected(std::move(valeur));
      etat_->file.push_back(std::move(valeur));
      etat_->arrivee.notify_one();
      return {};
    }

   private:
    void prendre() {
      if (!etat_) return;
      std::lock_guard verrou(etat_->verrou);
      ++etat_->emetteurs;
    }
    std::shared_ptr<Etat> etat_;
  };

  class Recepteur {
   public:
    explicit Recepteur(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {}
    Recepteur(Recepteur&&) noexcept = default;
    Recepteur(const Recepteur&) = delete;
    ~Recepteur() {
      if (!etat_) return;
      std::lock_guard verrou(etat_->verrou);
      etat_->recepteur = false;
      etat_->file.clear();  // what was queued goes with the channel
    }
    Recu prendre() { return attendre_jusqua(std::nullopt, false); }
    // Without a deadline when `delai` is none.
    Recu attendre(std::optional<std::chrono::nanoseconds> delai) {
      std::optional<std::chrono::steady_clock::time_point> fin;
      if (delai) {
        const auto maintenant = std::chrono::steady_clock::now();
        // A deadline past what the clock can hold is no deadline.
        if (*delai < std::chrono::steady_clock::time_point::max() - maintenant) {
          fin = maintenant + *delai;
        }
      }
      return attendre_jusqua(fin, true);
    }

   private:
    Recu attendre_jusqua(std::optional<std::chrono::steady_clock::time_point> fin, bool attendre) {
      std::unique_lock verrou(etat_->verrou);
      const auto pret = [&] { return !etat_->file.empty() || etat_->emetteurs == 0; };
      if (attendre) {
        if (fin) {
          etat_->arrivee.wait_until(verrou, *fin, pret);
        } else {
          etat_->arrivee.wait(verrou, pret);
        }
      }
      if (!etat_->file.empty()) {
        Recu r;
        r.issue = Issue::Valeur;
        r.valeur.emplace(std::move(etat_->file.front()));
        etat_->file.pop_front();
        return r;
      }
      if (etat_->emetteurs == 0) return {Issue::Deconnecte, std::nullopt};
      return {attendre ? Issue::Delai : Issue::Vide, std::nullopt};
    }
    std::shared_ptr<Etat> etat_;
  };
};

using CanalReponse = Canal<std::optional<Erreur>>;

namespace commande {
struct Envoyer {
  std::optional<std::uint64_t> id_journal;
  kavelo::radio::ContenuRadio contenu;
  std::uint32_t destinataire = 0xFFFFFFFF;
};
struct AppliquerCanal {
  CanalReponse::Emetteur reponse;
  kavelo::radio::CanalMaillage canal;
};
struct Arreter {};
}  // namespace commande

using CommandePoste = std::variant<commande::Envoyer, commande::AppliquerCanal, commande::Arreter>;
using CanalPoste = Canal<CommandePoste>;

inline constexpr std::chrono::seconds kDelaiReponsePoste{5};

// Why the station says nothing.
enum class SilencePoste { FilArrete, Delai, ReponseAbandonnee };
// "Le poste radio ne répond plus." over its reason, both with their English.
Erreur erreur_poste_muet(SilencePoste raison);

std::pair<CanalPoste::Emetteur, CanalPoste::Recepteur> creer_canal_poste();

// Fails, giving the command back, once the link thread has ended.
std::expected<void, CommandePoste> envoyer_commande_poste(const CanalPoste::Emetteur& emetteur,
                                                          CommandePoste commande);
CanalPoste::Recu prendre_commande_poste(CanalPoste::Recepteur& recepteur);
CanalPoste::Recu attendre_commande_poste(CanalPoste::Recepteur& recepteur,
                                         std::uint64_t secondes, std::uint32_t nanosecondes);

// Puts the private channel on the module through the link thread and waits
// for its one answer, at most `delai`: silence, a lost link or a reply end
// dropped unanswered give "Le poste radio ne répond plus." over their cause.
Resultat<void> appliquer_canal_poste(const CanalPoste::Emetteur& emetteur,
                                     kavelo::radio::CanalMaillage canal,
                                     std::chrono::nanoseconds delai = kDelaiReponsePoste);

}  // namespace kavelo::moteur::poste_radio
