#include "poste_radio/envoi_poste.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "file/file_envoi.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/notes_journal.hpp"
#include "poste_radio/stockage.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::poste_radio {

namespace fs = std::filesystem;

namespace {

std::int32_t metres_radio(double m) {
  if (std::isnan(m)) return 0;
  const double r = std::round(m);
  if (r >= 2147483647.0) return 2147483647;
  if (r <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(r);
}

}  // namespace

Refus refus_envoi_radioamateur() {
  return {std::string(note::kRadioamateur.francais), std::string(note::kRadioamateur.anglais)};
}

Resultat<void> envoyer(EtatRadio& etat, std::uint32_t vers, ContenuRadio contenu,
                       std::string_view commande) {
  std::lock_guard liaison(etat.verrou_liaison);
  if (!etat.liaison || !etat.liaison->en_cours()) {
    return echec(Erreur(Refus{"Le poste radio n'est pas connecté.", "The radio station is not connected."}));
  }
  std::lock_guard verrou(etat.poste->verrou);
  Poste& poste = etat.poste->poste;
  if (poste.mode_licencie == std::optional<bool>(true) && !etat.wifi_local->load() &&
      !est_envoi_prioritaire(contenu)) {
    return echec(Erreur(refus_envoi_radioamateur()));
  }
  const auto ligne =
      journaliser_message_poste(poste, poste.noeud.value_or(0), vers, contenu, EtatMessage::EnAttente, std::nullopt);
  auto envoye = envoyer_commande_poste(
      etat.liaison->emetteur,
      commande::Envoyer{ligne ? std::optional<std::uint64_t>(ligne->id) : std::nullopt, std::move(contenu), vers});
  if (!envoye) return echec(erreur_poste_muet(SilencePoste::FilArrete));
  if (auto sauve = stockage_messages_radio(etat.dossier, poste); !sauve) {
    std::fprintf(stderr, "%.*s : %s\n", static_cast<int>(commande.size()), commande.data(),
                 sauve.error().texte().c_str());
  }
  return {};
}

Resultat<std::string> texte_a_envoyer(std::string_view texte) {
  const std::string propre(rogner_blancs(texte));
  if (propre.empty()) return echec(Erreur(Refus{"Le message est vide.", "The message is empty."}));
  if (nombre_caracteres(propre) > kMaxTexteRadio) {
    const std::string n = std::to_string(kMaxTexteRadio);
    return echec(Erreur(Refus{"Message trop long pour la radio : " + n + " caractères au plus.",
                              "Message too long for the radio: " + n + " characters at most."}));
  }
  return propre;
}

ContenuRadio contenu_texte(Poste& poste, const std::string& texte, std::optional<std::uint32_t> vers) {
  const std::uint16_t numero = prochain_numero_texte(poste);
  if (vers && *vers != kTousLesNoeuds) return contenu::TexteDirect{numero, texte};
  return contenu::TexteGroupe{numero, texte};
}

PositionRadio position_radio_poste(const PositionConnue& p, std::uint8_t batterie,
                                   std::uint64_t maintenant_ms) {
  PositionRadio r;
  r.latitude = coordonnee_radio(p.latitude);
  r.longitude = coordonnee_radio(p.longitude);
  r.altitude = p.altitude_m ? metres_radio(*p.altitude_m) : 0;
  r.heure = static_cast<std::uint32_t>(maintenant_ms / 1000);
  r.batterie = batterie;
  return r;
}

Resultat<void> verifier_code_statut(std::int64_t code) {
  if (code < 1 || code > 10) {
    const std::string n = std::to_string(code);
    return echec(Erreur(Refus{"statut inconnu : " + n, "unknown status: " + n}));
  }
  return {};
}

void noter_effacement_messages(const fs::path& dossier, std::uint64_t le_ms) {
  std::error_code code;
  fs::create_directories(dossier, code);
  const fs::path cible = dossier / "effacement.json";
  const fs::path provisoire = dossier / "effacement.provisoire";
  {
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    f << "{\"le_ms\":" << le_ms << "}";
    if (!f.flush()) return;
  }
  fs::rename(provisoire, cible, code);
}

}  // namespace kavelo::moteur::poste_radio
