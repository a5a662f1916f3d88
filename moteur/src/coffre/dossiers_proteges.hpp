#pragma once
// The protected folders: every personal file is written and read through
// this layer, which decides from the path alone how to treat it. Outside any
// registered folder a file is plain; inside an open one it is written in the
// encrypted file format with that folder's key; inside a locked one nothing
// is written at all. The vault registers the data directory here.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "secret.hpp"

namespace kavelo::moteur {

inline constexpr std::string_view kDonneesVerrouillees =
    "Données personnelles verrouillées : déverrouillez Kavelo.";
// The same refusal with its English.
Refus refus_dossier_verrouille();
// Whether a failure is that refusal, in either form.
bool est_refus_verrouille(const Erreur& erreur);

struct AccesDossier {
  enum class Genre { Libre, Ouvert, Verrouille };
  Genre genre = Genre::Libre;
  std::optional<Cle32> cle;  // a copy of the folder's key, only when open
};

// Registers a folder with its key (open) or without (locked), replacing an
// earlier entry for the same folder; the replaced key is wiped.
void enregistrer_dossier_protege(const std::filesystem::path& dossier, const Cle32* cle);

// The registered folder that holds the path (the longest one), and its key.
// Pure path arithmetic: names are compared exactly, component by component.
AccesDossier chercher_cle_dossier(const std::filesystem::path& chemin);

// Writes atomically: plain, encrypted, or refused with kDonneesVerrouillees
// without touching anything.
Resultat<void> ecrire_fichier_personnel(const std::filesystem::path& chemin,
                                        std::span<const std::uint8_t> octets);
Resultat<void> ecrire_fichier_personnel(const std::filesystem::path& chemin,
                                        std::string_view texte);

// Several files written in order as above, their folders flushed once after
// the last rename instead of once per file. Stops at the first failure and
// returns it; the files before it are then replaced, the others untouched.
struct FichierPersonnel {
  std::filesystem::path chemin;
  std::string_view texte;
};
Resultat<void> ecrire_fichiers_personnels(std::span<const FichierPersonnel> fichiers);

// The file's text, or none when it is missing, unreadable, cannot be
// decrypted with the key at hand, or is not UTF-8.
std::optional<std::string> lire_texte_personnel(const std::filesystem::path& chemin);

}  // namespace kavelo::moteur
