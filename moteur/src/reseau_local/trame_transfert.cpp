#include "reseau_local/trame_transfert.hpp"

namespace kavelo::moteur::reseau_local {

namespace {

radio::ErreurSession erreur_io(const radio::ErreurFlux& e) {
  using G = radio::ErreurFlux::Genre;
  radio::ErreurSession s;
  s.genre = radio::ErreurSession::Genre::Io;
  s.io = e.genre == G::Systeme ? e.texte : "fin de connexion inattendue";
  return s;
}

}  // namespace

Resultat<void> sceller_trame(SessionScellee& session, VueOctets clair) {
  auto trame = sceller_trame_scellee(session, clair);
  if (!trame) return echec(std::move(trame.error()));
  return session.flux->ecrire_tout(*trame);
}

std::expected<Octets, radio::ErreurSession> lire_trame_transfert(SessionScellee& session,
                                                                 radio::Echeance echeance) {
  using radio::ErreurSession;
  std::array<std::uint8_t, 4> longueur{};
  if (auto lu = session.flux->lire_exactement(longueur, echeance); !lu) {
    if (lu.error().genre == radio::ErreurFlux::Genre::Fin)
      return std::unexpected(ErreurSession{ErreurSession::Genre::Fermee, {}});
    return std::unexpected(erreur_io(lu.error()));
  }
  const std::uint32_t l = lire_longueur_trame(longueur);
  if (l < kTrameTransfertMin || l > kTrameTransfertMax)
    return std::unexpected(ErreurSession{ErreurSession::Genre::Alteree, {}});
  Octets corps(l);
  if (auto lu = session.flux->lire_exactement(corps, echeance); !lu) {
    return std::unexpected(erreur_io(lu.error()));
  }
  auto clair = ouvrir_trame_scellee(session, longueur, std::move(corps));
  if (!clair) return std::unexpected(ErreurSession{ErreurSession::Genre::Alteree, {}});
  return std::move(*clair);
}

radio::SourceTrames source_trames(SessionScellee& session, std::chrono::milliseconds par_trame) {
  return [&session, par_trame]() {
    return lire_trame_transfert(session, std::chrono::steady_clock::now() + par_trame);
  };
}

}  // namespace kavelo::moteur::reseau_local
