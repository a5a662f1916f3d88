#pragma once
// What the page shows of the private channel: the channel with its link, QR
// code and key fingerprint, and whether the connected module already uses it.

#include <optional>
#include <string>

#include "canal_prive/canal_prive.hpp"
#include "erreur.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::moteur::canal_prive {

struct GroupeVue {
  std::string nom;
  std::string prereglage;
  std::string empreinte;
  std::string lien;
  std::string qr_svg;
  std::string region;  // "EU_868" or "US"
};

struct ModuleVue {
  std::string nom;
  bool public_ = false;
  bool canal_conforme = false;
  std::optional<bool> preset_conforme;
  std::optional<bool> region_conforme;
  std::optional<bool> mode_licencie;
};

struct VueCanalPrive {
  std::optional<GroupeVue> groupe;
  bool connecte = false;
  std::optional<ModuleVue> module;
};

// The first four bytes of the key's SHA-256, upper-case, "-" after the second:
// every terminal of the group shows the same nine characters.
std::string empreinte_cle(std::span<const std::uint8_t> cle);

// The channel (copied under its lock) then the station (under its own), one
// lock after the other. Fails only when the link makes no QR code.
Resultat<VueCanalPrive> qr_lien_canal(EtatCanalPrive& canal, poste_radio::EtatRadio& radio);

// Compact, keys in the view's order, absent members null.
std::string ecrire_vue_canal_json(const VueCanalPrive& vue);

}  // namespace kavelo::moteur::canal_prive
