#pragma once
// What an invitation hands over (the payload), and the pairing link that
// carries it: a prefix ("kavelo://lier#", or the maker's web address and
// "/lier#"), the version "1." and the payload's compact JSON in base64url.
// The household key and the channel link are secrets: they stay in
// buffers that wipe themselves.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "secret.hpp"

namespace kavelo::moteur::reseau_local {

inline constexpr std::string_view kPrefixeLienSchema = "kavelo://lier#";
inline constexpr std::string_view kCheminLienWeb = "/lier#";
inline constexpr std::size_t kDeMax = 40;

enum class RoleLiaison { Foyer, Groupe };
std::string_view texte_role(RoleLiaison role);
std::optional<RoleLiaison> lire_role(std::string_view texte);

struct Charge {
  RoleLiaison role = RoleLiaison::Foyer;
  std::optional<SecretVariable> groupe;  // the private channel's link, as text bytes
  std::optional<Cle32> foyer;            // the household key
  std::string de;                        // the inviting device's name
};

std::string_view texte_secret(const SecretVariable& octets);

// "Invitation au foyer sans sa clé.", with its English.
Refus refus_invitation_sans_cle();

// The household key text (base64url, no padding) and back:
// "Clé du foyer illisible." for anything but 32 bytes written so.
Resultat<Cle32> decoder_cle_foyer_texte(std::string_view texte);
SecretVariable encoder_cle_foyer_secret(const Cle32& cle);

// Compact, keys role, groupe, foyer, de; an absent field left out.
SecretVariable ecrire_charge_json(const Charge& charge);
// Any key order, unknown keys ignored; a repeated key, a missing `role` or
// `de`, a wrong type or anything after the object refused. `de` cut to 40
// characters; role "groupe" drops `foyer` and needs `groupe`; `groupe` must
// read as a channel link; role "foyer" needs its 32-byte key.
Resultat<Charge> lire_charge(std::span<const std::uint8_t> octets);

// The link of a household invitation: `prefixe`, "1.", base64url of the JSON.
SecretVariable ecrire_lien_liaison(const Charge& charge, std::string_view prefixe);
// The payload of a pasted text: the web form's prefix (when `prefixe_web`
// is not empty), else the scheme's, anywhere in the text; without either,
// the whole text as a channel link (role "groupe", `de` empty).
Resultat<Charge> lire_lien_liaison_texte(std::string_view lien, std::string_view prefixe_web);

}  // namespace kavelo::moteur::reseau_local
