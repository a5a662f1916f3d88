#pragma once
// Changes of the station's shared objects made here: publishing, withdrawing,
// confirming a point and contributing about an object. Each one is made in
// the store, marked to broadcast, handed to the link when it runs and saved
// before it answers; none while the vault is locked, when the radio files
// are hidden and the store in memory is not the household's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ecrivain_json.hpp"
#include "erreur.hpp"
#include "message/contenu.hpp"
#include "poste_radio/etat_radio.hpp"
#include "poste_radio/objets_actuels.hpp"

namespace kavelo::moteur::partage_radio {

inline constexpr const char* kObjetIntrouvable = "Point ou zone introuvable.";
inline constexpr std::size_t kMaxTexteContribution = 160;

// The key, the new one when `remplace` names nothing the store holds.
Resultat<std::uint64_t> publier_objet_radio(poste_radio::EtatRadio& etat, kavelo::radio::CorpsObjet contenu,
                                            std::optional<std::uint64_t> remplace,
                                            std::uint64_t maintenant_ms);
Resultat<void> retirer_objet_poste(poste_radio::EtatRadio& etat, std::uint64_t cle,
                                   std::uint64_t maintenant_ms);
Resultat<void> confirmer_objet_poste(poste_radio::EtatRadio& etat, std::uint64_t cle,
                                     std::uint64_t maintenant_ms);

// The page's words read into a contribution about `cible`; refused when it
// says nothing.
Resultat<kavelo::radio::ContributionObjet> lire_contribution(std::uint64_t cible, std::string_view genre,
                                                             const std::optional<std::string>& etat,
                                                             const std::optional<std::string>& gravite,
                                                             std::string_view texte,
                                                             std::uint64_t maintenant_ms);
// The new contribution's key.
Resultat<std::uint64_t> contribuer_objet_poste(poste_radio::EtatRadio& etat,
                                               kavelo::radio::ContributionObjet contribution,
                                               std::uint64_t maintenant_ms);

// The listing as the page reads it: every key in order, absent values null.
std::string ecrire_objets_radio_json(const std::vector<poste_radio::ObjetRadioActuel>& objets);
void ecrire_objet_radio_json(EcrivainJson& e, const poste_radio::ObjetRadioActuel& objet);
// The same list for the station as it stands, from the listing kept between
// calls: what changed since the last call is written again, nothing else.
std::string lister_objets_radio_json(poste_radio::EtatRadio& etat);

}  // namespace kavelo::moteur::partage_radio
