#pragma once
// The household's private radio channel: one per terminal, kept in
// `radio/groupe.json` as its mesh channel link, written only through the
// protected folders (so encrypted under the vault key), and held in memory
// with its key in self-wiping bytes.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "maillage/canal.hpp"
#include "secret.hpp"

namespace kavelo::moteur::canal_prive {

// A channel whose key is wiped from memory when it is replaced or goes.
struct CanalPrive {
  std::string nom;
  SecretVariable cle;
  std::uint32_t prereglage = kavelo::radio::kLongFast;
  bool region_us = false;

  static CanalPrive depuis(const kavelo::radio::CanalMaillage& canal);
  // A plain copy for the radio library; whoever takes it drops it once used.
  kavelo::radio::CanalMaillage maillage() const;
  // Its link; the plain copy of the key made on the way is wiped.
  std::string lien() const;
  bool operator==(const CanalPrive&) const = default;
};

struct EtatCanalPrive {
  EtatCanalPrive(std::filesystem::path fichier, std::optional<CanalPrive> lu)
      : chemin(std::move(fichier)), canal(std::move(lu)) {}
  const std::filesystem::path chemin;  // <data>/radio/groupe.json
  std::mutex verrou;
  std::optional<CanalPrive> canal;
};

enum class RegionVoulue { Eu868, Us, Toutes };

inline constexpr const char* kAucunCanalPrive = "Créez ou rejoignez d'abord un canal privé.";
Refus refus_aucun_canal_prive();

std::filesystem::path chemin_canal_prive(const std::filesystem::path& donnees);

// "long-fast", "long-slow", "medium-fast"; any other code reads "long-fast".
std::string_view texte_prereglage(std::uint32_t code);
// The code of one of those three names, compared exactly.
std::optional<std::uint32_t> code_prereglage(std::string_view texte);
// "l'Europe (868 MHz)" or "les États-Unis (915 MHz)".
std::string_view texte_bande(bool region_us);
// "Europe (868 MHz)" or "the United States (915 MHz)".
std::string_view texte_bande_anglais(bool region_us);
// "Ce canal règle les modules pour …" when the two bands differ.
Erreur erreur_bande(bool canal_us, bool voulu_us);

// The channel of the file; absent whatever went wrong (missing, locked,
// damaged, a bad link). Reads {"lien": …} or ["…"], nothing after it.
std::optional<CanalPrive> lire_lien_canal(const std::filesystem::path& chemin);

// A copy taken under the lock.
std::optional<CanalPrive> lire_canal_prive(EtatCanalPrive& etat);

// Stores (file first, then memory) or, with none, erases the channel; a
// missing file counts as erased. On failure nothing changes.
Resultat<void> enregistrer_canal_prive(EtatCanalPrive& etat, const std::optional<CanalPrive>& canal);

// The wipe's erasure, whatever the lock: the file (if the tree removal left
// it) and the memory.
Resultat<void> effacer_canal_prive(EtatCanalPrive& etat);

// After an unlock or a restore: the state takes what the file holds now.
void recharger_canal_prive(EtatCanalPrive& etat);

// Reads a pasted link, checks its preset and, unless any will do, its band,
// then stores it. No refusal quotes the link.
Resultat<CanalPrive> verifier_lien_canal(EtatCanalPrive& etat, std::string_view lien,
                                         RegionVoulue region);

// A new channel with 32 random bytes of key: the preset name checked first,
// then the name (trimmed) and the key. Nothing is stored.
Resultat<CanalPrive> tirer_canal_prive(std::string_view nom, std::string_view prereglage, bool region_us);

}  // namespace kavelo::moteur::canal_prive
