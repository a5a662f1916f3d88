#pragma once
// The answers of a file-transfer connection between terminals of a radio
// group once a frame is opened: the catalogue of offers, the pieces of a
// file, the peer's error text; and the connection's own failures.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "erreur.hpp"
#include "message/primitives.hpp"

namespace kavelo::radio {

inline constexpr std::size_t kMaxOffresCatalogue = 4096;

enum class GenreOffre : std::uint8_t { Fichier = 1, Pack = 2 };

struct Offre {
  std::string id;
  GenreOffre genre = GenreOffre::Fichier;
  std::string nom;
  std::string version;
  std::uint64_t octets = 0;
  std::string sha256;
  std::uint32_t pour = 0xFFFFFFFF;  // every terminal of the group
  std::uint64_t le_ms = 0;
  bool operator==(const Offre&) const = default;
};

namespace trame_transfert {
struct Catalogue {
  bool operator==(const Catalogue&) const = default;
};
struct Lire {
  std::string offre;
  std::string chemin;
  std::uint64_t decalage = 0;
  bool operator==(const Lire&) const = default;
};
struct Offres {
  std::vector<Offre> offres;
  bool operator==(const Offres&) const = default;
};
struct Debut {
  std::uint64_t taille = 0;
  bool operator==(const Debut&) const = default;
};
struct Donnees {
  Octets octets;
  bool operator==(const Donnees&) const = default;
};
struct Fin {
  bool operator==(const Fin&) const = default;
};
struct ErreurPair {
  std::string texte;
  bool operator==(const ErreurPair&) const = default;
};
}  // namespace trame_transfert

// In the order of the kind byte (1 to 7).
using TrameTransfert =
    std::variant<trame_transfert::Catalogue, trame_transfert::Lire, trame_transfert::Offres,
                 trame_transfert::Debut, trame_transfert::Donnees, trame_transfert::Fin,
                 trame_transfert::ErreurPair>;

// One entry of an offers answer, and its writer.
Resultat<Offre> lire_offre(Lecteur& lecteur);
void ecrire_offre(Octets& sortie, const Offre& offre);
// The opened bytes of one transfer frame.
Resultat<TrameTransfert> lire_catalogue(VueOctets octets);

// The plaintext of one frame: its kind byte, then its fields.
Octets encoder_trame_transfert(const TrameTransfert& trame);

// The diagnostic form of a frame, as error texts show it:
// `Lire { offre: "f1", chemin: "", decalage: 0 }`, `Donnees([1, 2])`,
// `Erreur("…")`. A long block is cut after its first 64 bytes, so that a
// peer's 64 KiB block never becomes an error text of that size.
std::string afficher_trame_transfert(const TrameTransfert& trame);

// The 48-byte hello each side sends in clear: "KVT" and 1, the group's
// 8-byte identifier, 32 fresh random bytes, the sender's node number
// (little-endian).
inline constexpr std::size_t kTailleSalutTransfert = 48;
using SalutTransfert = std::array<std::uint8_t, kTailleSalutTransfert>;
using IdentifiantTransfert = std::array<std::uint8_t, 8>;

SalutTransfert ecrire_salut_transfert(const IdentifiantTransfert& groupe,
                                      std::span<const std::uint8_t, 32> alea, std::uint32_t noeud);

struct SalutTransfertLu {
  IdentifiantTransfert groupe{};
  std::uint32_t noeud = 0;
};
// None when the magic is not "KVT" and 1.
std::optional<SalutTransfertLu> lire_salut_transfert(const SalutTransfert& salut);

// Why a transfer connection could not give its next frame.
struct ErreurSession {
  enum class Genre { Fermee, Alteree, Io };
  Genre genre = Genre::Io;
  std::string io;  // the input/output error's own text, for `Io`
  std::string texte() const;
};

// Gives the opened bytes of the connection's next frame.
using SourceTrames = std::function<std::expected<Octets, ErreurSession>()>;

// The next answer of the peer; its `ErreurPair` becomes an error bearing
// exactly the peer's text.
Resultat<TrameTransfert> lire_reponse_transfert(const SourceTrames& source);

}  // namespace kavelo::radio
