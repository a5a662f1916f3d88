#include "message/transfert.hpp"

#include <string>

namespace kavelo::radio {

Resultat<Offre> lire_offre(Lecteur& l) {
  Offre o;
  KAVELO_LIRE(o.id, lire_bloc_octets(l));
  std::uint8_t genre = 0;
  KAVELO_LIRE(genre, lire_octet(l));
  if (genre != 1 && genre != 2) {
    return echec("genre d'offre inconnu : " + std::to_string(genre));
  }
  o.genre = static_cast<GenreOffre>(genre);
  KAVELO_LIRE(o.nom, lire_bloc_octets(l));
  KAVELO_LIRE(o.version, lire_bloc_octets(l));
  KAVELO_LIRE(o.octets, lire_varint(l));
  KAVELO_LIRE(o.sha256, lire_bloc_octets(l));
  KAVELO_LIRE(o.pour, lire_u32(l));
  KAVELO_LIRE(o.le_ms, lire_varint(l));
  return o;
}

Resultat<TrameTransfert> lire_catalogue(VueOctets octets) {
  if (octets.empty()) return echec(kMessageTronque);
  Lecteur l{octets, 1};
  switch (octets[0]) {
    case 1:
      return trame_transfert::Catalogue{};
    case 2: {
      trame_transfert::Lire t;
      KAVELO_LIRE(t.offre, lire_bloc_octets(l));
      KAVELO_LIRE(t.chemin, lire_bloc_octets(l));
      KAVELO_LIRE(t.decalage, lire_varint(l));
      return t;
    }
    case 3: {
      std::uint64_t n = 0;
      KAVELO_LIRE(n, lire_varint(l));
      if (n > kMaxOffresCatalogue) {
        return echec("catalogue de " + std::to_string(n) + " offres refusé");
      }
      trame_transfert::Offres t;
      for (std::uint64_t i = 0; i < n; ++i) {
        Offre o;
        KAVELO_LIRE(o, lire_offre(l));
        t.offres.push_back(std::move(o));
      }
      return t;
    }
    case 4: {
      trame_transfert::Debut t;
      KAVELO_LIRE(t.taille, lire_varint(l));
      return t;
    }
    case 5: {
      trame_transfert::Donnees t;
      KAVELO_LIRE(t.octets, lire_octets(l));
      return t;
    }
    case 6:
      return trame_transfert::Fin{};
    case 7: {
      trame_transfert::ErreurPair t;
      KAVELO_LIRE(t.texte, lire_bloc_octets(l));
      return t;
    }
    default:
      return echec("trame de transfert inconnue : " + std::to_string(octets[0]));
  }
}

std::string ErreurSession::texte() const {
  switch (genre) {
    case Genre::Fermee:
      return "connexion fermée par l'autre terminal";
    case Genre::Alteree:
      return "bloc altéré ou chiffré avec une autre clé : connexion coupée";
    case Genre::Io:
      break;
  }
  return io;
}

Resultat<TrameTransfert> lire_reponse_transfert(const SourceTrames& source) {
  const auto ouverte = source();
  if (!ouverte) return echec(ouverte.error().texte());
  TrameTransfert trame;
  KAVELO_LIRE(trame, lire_catalogue(*ouverte));
  if (const auto* e = std::get_if<trame_transfert::ErreurPair>(&trame)) return echec(e->texte);
  return trame;
}

}  // namespace kavelo::radio
