#pragma once
// The shared objects' listing kept between calls. Each call compares the
// station record with the copy kept of it (the only work done under the
// record's lock); only the views that a change touches are written again, and
// an unchanged record gives back the whole kept answer. Whoever changed the
// record, and however, the answer is the one a fresh fold would give.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ecrivain_json.hpp"
#include "poste_radio/objets_actuels.hpp"
#include "poste_radio/poste.hpp"

namespace kavelo::moteur::poste_radio {

class ObjetsRadioGardes {
 public:
  // Writes one view as one JSON value.
  using EcrireVue = void (*)(EcrivainJson&, const ObjetRadioActuel&);

  // The JSON list of the current objects of `poste`, read under `verrou`:
  // the views as `ecrire` writes them, latest activity first (ties in
  // ascending key), separated by commas.
  std::string liste_json(std::mutex& verrou, const Poste& poste, EcrireVue ecrire);

  // Drops everything kept (a wipe or a reload of the record): what a
  // household erased is not held in memory until the next listing.
  void oublier();
  bool vide();

 private:
  struct Copie {
    ObjetRadio objet;
    SuiviObjet suivi;
  };
  struct VueEcrite {
    std::string json;
    std::uint64_t activite = 0;
  };

  // One key whose record or bookkeeping differs from the copy: what the
  // copy held, and what it holds now (in the copy, none once gone).
  struct Ecart {
    std::uint64_t cle = 0;
    std::optional<ObjetRadio> ancien;
    const ObjetRadio* neuf = nullptr;
  };

  // Brings the copy up to date, nothing more: the only step under the
  // record's lock.
  std::vector<Ecart> rattraper(const Poste& poste);
  void noter(std::uint64_t cle, const ObjetRadio* ancien, const ObjetRadio* neuf,
             std::set<std::uint64_t>& a_refaire);
  void reecrire(std::uint64_t cle);
  void assembler();

  std::mutex verrou_;
  EcrireVue ecrire_ = nullptr;
  bool pret_ = false;
  std::map<std::uint64_t, Copie> copie_;
  // Target key to the keys of the contributions aimed at it.
  std::unordered_map<std::uint64_t, std::set<std::uint64_t>> contributions_;
  std::map<std::uint64_t, VueEcrite> vues_;
  std::string reponse_;
};

}  // namespace kavelo::moteur::poste_radio
