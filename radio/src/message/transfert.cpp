#include "message/transfert.hpp"

#include <algorithm>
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

void ecrire_offre(Octets& o, const Offre& offre) {
  ecrire_bloc_octets(o, std::string_view(offre.id));
  o.push_back(static_cast<std::uint8_t>(offre.genre));
  ecrire_bloc_octets(o, std::string_view(offre.nom));
  ecrire_bloc_octets(o, std::string_view(offre.version));
  ecrire_varint(o, offre.octets);
  ecrire_bloc_octets(o, std::string_view(offre.sha256));
  ecrire_u32(o, offre.pour);
  ecrire_varint(o, offre.le_ms);
}

Octets encoder_trame_transfert(const TrameTransfert& trame) {
  Octets o;
  o.push_back(static_cast<std::uint8_t>(trame.index() + 1));
  std::visit(
      [&o](const auto& t) {
        using T = std::decay_t<decltype(t)>;
        if constexpr (std::is_same_v<T, trame_transfert::Lire>) {
          ecrire_bloc_octets(o, std::string_view(t.offre));
          ecrire_bloc_octets(o, std::string_view(t.chemin));
          ecrire_varint(o, t.decalage);
        } else if constexpr (std::is_same_v<T, trame_transfert::Offres>) {
          ecrire_varint(o, t.offres.size());
          for (const auto& offre : t.offres) ecrire_offre(o, offre);
        } else if constexpr (std::is_same_v<T, trame_transfert::Debut>) {
          ecrire_varint(o, t.taille);
        } else if constexpr (std::is_same_v<T, trame_transfert::Donnees>) {
          o.reserve(t.octets.size() + 11);
          ecrire_bloc_octets(o, VueOctets(t.octets));
        } else if constexpr (std::is_same_v<T, trame_transfert::ErreurPair>) {
          ecrire_bloc_octets(o, std::string_view(t.texte));
        }
      },
      trame);
  return o;
}

namespace {

constexpr std::size_t kMaxAfficheTransfert = 64;

std::string entre_guillemets(std::string_view texte) {
  std::string s = "\"";
  for (const char c : texte) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + '"';
}

std::string afficher_offre(const Offre& o) {
  return "Offre { id: " + entre_guillemets(o.id) +
         ", genre: " + (o.genre == GenreOffre::Pack ? "Pack" : "Fichier") +
         ", nom: " + entre_guillemets(o.nom) + ", version: " + entre_guillemets(o.version) +
         ", octets: " + std::to_string(o.octets) + ", sha256: " + entre_guillemets(o.sha256) +
         ", pour: " + std::to_string(o.pour) + ", le_ms: " + std::to_string(o.le_ms) + " }";
}

}  // namespace

std::string afficher_trame_transfert(const TrameTransfert& trame) {
  return std::visit(
      [](const auto& t) -> std::string {
        using T = std::decay_t<decltype(t)>;
        if constexpr (std::is_same_v<T, trame_transfert::Catalogue>) {
          return "Catalogue";
        } else if constexpr (std::is_same_v<T, trame_transfert::Lire>) {
          return "Lire { offre: " + entre_guillemets(t.offre) +
                 ", chemin: " + entre_guillemets(t.chemin) +
                 ", decalage: " + std::to_string(t.decalage) + " }";
        } else if constexpr (std::is_same_v<T, trame_transfert::Offres>) {
          std::string s = "Offres([";
          const std::size_t n = std::min<std::size_t>(t.offres.size(), 4);
          for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) s += ", ";
            s += afficher_offre(t.offres[i]);
          }
          if (t.offres.size() > n) s += ", … " + std::to_string(t.offres.size()) + " offres";
          return s + "])";
        } else if constexpr (std::is_same_v<T, trame_transfert::Debut>) {
          return "Debut { taille: " + std::to_string(t.taille) + " }";
        } else if constexpr (std::is_same_v<T, trame_transfert::Donnees>) {
          std::string s = "Donnees([";
          const std::size_t n = std::min(t.octets.size(), kMaxAfficheTransfert);
          for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) s += ", ";
            s += std::to_string(t.octets[i]);
          }
          if (t.octets.size() > n) s += ", … " + std::to_string(t.octets.size()) + " octets";
          return s + "])";
        } else if constexpr (std::is_same_v<T, trame_transfert::Fin>) {
          return "Fin";
        } else {
          return "Erreur(" + entre_guillemets(t.texte) + ")";
        }
      },
      trame);
}

namespace {
constexpr std::uint8_t kMagiqueTransfert[4] = {'K', 'V', 'T', 1};
}  // namespace

SalutTransfert ecrire_salut_transfert(const IdentifiantTransfert& groupe,
                                      std::span<const std::uint8_t, 32> alea, std::uint32_t noeud) {
  SalutTransfert s{};
  std::copy(std::begin(kMagiqueTransfert), std::end(kMagiqueTransfert), s.begin());
  std::copy(groupe.begin(), groupe.end(), s.begin() + 4);
  std::copy(alea.begin(), alea.end(), s.begin() + 12);
  for (int i = 0; i < 4; ++i) s[44 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(noeud >> (8 * i));
  return s;
}

std::optional<SalutTransfertLu> lire_salut_transfert(const SalutTransfert& salut) {
  if (!std::equal(std::begin(kMagiqueTransfert), std::end(kMagiqueTransfert), salut.begin())) {
    return std::nullopt;
  }
  SalutTransfertLu lu;
  std::copy_n(salut.begin() + 4, 8, lu.groupe.begin());
  for (int i = 3; i >= 0; --i) lu.noeud = (lu.noeud << 8) | salut[44 + static_cast<std::size_t>(i)];
  return lu;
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
