#include "poste_radio/transport_serie.hpp"

#include "localisation/localisation.hpp"

namespace kavelo::app {

TransportSerie::TransportSerie(plateforme::PortSerie port, std::string nom)
    : port_(std::move(port)), nom_(std::move(nom)) {}

Resultat<void> TransportSerie::ecrire_vers_module(radio::VueOctets message) {
  radio::Octets trame;
  KAVELO_LIRE(trame, radio::encadrer_message_serie(message));
  return std::move(port_.ecrire(trame.data(), trame.size(), kDelaiEcritureSerieMs))
      .contexte(Refus{"écriture vers le module sur " + nom_ + " impossible",
                      "cannot write to the module on " + nom_});
}

Resultat<bool> TransportSerie::sonder_module() {
  lu_ce_passage_ = false;
  return true;
}

Resultat<std::optional<radio::Octets>> TransportSerie::lire_depuis_module() {
  while (prets_.empty()) {
    if (lu_ce_passage_ && !dernier_plein_) return std::optional<radio::Octets>();
    std::uint8_t tampon[kLectureSerie];
    const auto lu = port_.lire(tampon, sizeof tampon, kAttenteLectureSerieMs);
    lu_ce_passage_ = true;
    dernier_plein_ = false;
    switch (lu.genre) {
      case plateforme::PortSerie::Genre::Octets: {
        dernier_plein_ = lu.octets == sizeof tampon;
        dernier_octet_ = std::chrono::steady_clock::now();
        std::vector<radio::Octets> messages;
        lecteur_.ajouter(radio::VueOctets(tampon, lu.octets), messages);
        for (auto& m : messages) prets_.push_back(std::move(m));
        break;
      }
      case plateforme::PortSerie::Genre::Delai:
      case plateforme::PortSerie::Genre::Interrompue: {
        if (lecteur_.trame_incomplete() && std::chrono::steady_clock::now() - dernier_octet_ >= kSilenceTrameSerie) {
          std::vector<radio::Octets> messages;
          lecteur_.abandonner_incompletes(messages);
          for (auto& m : messages) prets_.push_back(std::move(m));
          if (!prets_.empty()) break;
        }
        return std::optional<radio::Octets>();
      }
      case plateforme::PortSerie::Genre::Fin:
      case plateforme::PortSerie::Genre::Echec:
        // The line says ready and gives nothing, or fails: the module is gone.
        return echec(Erreur(Refus{"Liaison perdue avec le module sur " + nom_ + " : câble débranché ou module éteint",
                                  "Link lost with the module on " + nom_ + ": cable unplugged or module off"}));
    }
  }
  radio::Octets m = std::move(prets_.front());
  prets_.pop_front();
  return std::optional<radio::Octets>(std::move(m));
}

Resultat<std::unique_ptr<moteur::poste_radio::TransportModule>> ouvrir_module_serie(
    const std::string& port) {
  auto ouvert = plateforme::PortSerie::ouvrir(chemin_port_gps(port), 115200);
  if (!ouvert) {
    // The usual reasons are the sentence itself: said once, not again
    // under it in the system's words.
    if (plateforme::PortSerie::absent_ou_occupe(ouvert.error())) {
      return echec(Erreur(Refus{
          "Impossible d'ouvrir " + port + " : module débranché, ou port déjà utilisé par une autre application",
          "Cannot open " + port + ": the module is unplugged, or another program is using the port"}));
    }
    const Refus cause = refus_bilingue(ouvert.error());
    return echec(Erreur(Refus{"Impossible d'ouvrir " + port + " : " + cause.francais + ".",
                              "Cannot open " + port + ": " + cause.anglais + "."}));
  }
  const radio::Octets reveil(radio::kLongueurReveil, radio::kMagieSerie2);
  KAVELO_ESSAYER(std::move(ouvert->ecrire(reveil.data(), reveil.size(), kDelaiEcritureSerieMs))
                     .contexte(Refus{"le module sur " + port + " ne se réveille pas",
                                     "the module on " + port + " does not wake up"}));
  return std::unique_ptr<moteur::poste_radio::TransportModule>(
      std::make_unique<TransportSerie>(std::move(*ouvert), port));
}

}  // namespace kavelo::app
