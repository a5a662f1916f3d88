#include "poste_radio/transport_serie.hpp"

#include "localisation/localisation.hpp"

namespace kavelo::app {

TransportSerie::TransportSerie(plateforme::PortSerie port, std::string nom)
    : port_(std::move(port)), nom_(std::move(nom)) {}

Resultat<void> TransportSerie::ecrire_vers_module(radio::VueOctets message) {
  radio::Octets trame;
  KAVELO_LIRE(trame, radio::encadrer_message_serie(message));
  return std::move(port_.ecrire(trame.data(), trame.size(), kDelaiEcritureSerieMs))
      .contexte("écriture vers le module sur " + nom_);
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
        // The line says ready and gives nothing: the module is gone.
        return echec(Erreur("Liaison perdue avec le module sur " + nom_ +
                            " : câble débranché ou module éteint"));
      case plateforme::PortSerie::Genre::Echec:
        return echec(Erreur(lu.erreur).contexte("lecture du module sur " + nom_));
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
    return echec(std::move(ouvert.error())
                     .contexte("Impossible d'ouvrir " + port +
                               " : module débranché, ou port déjà utilisé par une autre application"));
  }
  const radio::Octets reveil(radio::kLongueurReveil, radio::kMagieSerie2);
  KAVELO_ESSAYER(std::move(ouvert->ecrire(reveil.data(), reveil.size(), kDelaiEcritureSerieMs))
                     .contexte("réveil du module sur " + port));
  return std::unique_ptr<moteur::poste_radio::TransportModule>(
      std::make_unique<TransportSerie>(std::move(*ouvert), port));
}

}  // namespace kavelo::app
