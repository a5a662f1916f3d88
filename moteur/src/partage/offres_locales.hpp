#pragma once
// This terminal's file offers: each in its folder `envois/<id>` of the
// sharing folder, the content sealed (`contenu`) and the record `offre.json`
// written last through the protected folders, so that an offer is listed
// only once whole. Also the header of a binary upload.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "source_octets.hpp"
#include "partage/reglages_partage.hpp"

namespace kavelo::moteur::partage {

inline constexpr std::uint32_t kTousLesTerminaux = 0xFFFFFFFF;

struct OffreLocale {
  std::string id;  // 16 lower-case hexadecimal digits, the folder's name
  std::string nom;
  std::uint64_t octets = 0;
  std::string sha256;
  std::uint32_t pour = kTousLesTerminaux;
  std::uint64_t le_ms = 0;
  bool operator==(const OffreLocale&) const = default;
};

void ecrire_offre_locale_json(const OffreLocale& offre, std::string& sortie);
std::optional<OffreLocale> lire_offre_locale_texte(std::string_view texte);

// The header before the bytes of an upload: an object with `nom` and an
// optional `vers` (absent or null: every terminal), or the array of the
// two; a key given twice, a `vers` out of 32 bits or trailing text fail.
struct EnteteFichier {
  std::string nom;
  std::optional<std::uint32_t> vers;
};
Resultat<EnteteFichier> lire_entete_fichier(std::string_view texte);

// The offer of the bytes of `source`, for `pour`: refused when
// empty or over the limit; the content sealed piece by piece while its
// SHA-256 is computed, never held whole; refused while the data directory
// is locked.
Resultat<OffreLocale> ecrire_offre_locale(const std::filesystem::path& dossier_partage,
                                          const ReglagesPartage& reglages, std::string_view nom,
                                          const SourceOctets& source, std::uint32_t pour);

// The offers whose record reads and whose content holds exactly `octets`
// bytes, newest first; equal times keep the listing's order.
std::vector<OffreLocale> lister_offres_locales(const std::filesystem::path& dossier_partage);

// Removes the offer's folder; "Partage inconnu." when there is no such offer.
Resultat<void> retirer_envoi(const std::filesystem::path& dossier_partage, std::string_view id);

// The sealed content of an offer, for serving it.
std::filesystem::path chemin_contenu(const std::filesystem::path& dossier_partage,
                                     const std::string& id);

}  // namespace kavelo::moteur::partage
