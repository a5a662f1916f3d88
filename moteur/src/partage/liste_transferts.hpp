#pragma once
// One transfer between terminals as the sharing station keeps it, its JSON
// form (17 keys, compact) and the transfer list file `transferts.json` of
// the sharing folder, read through the protected folders.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kavelo::moteur::partage {

enum class EtatTransfert { Propose, EnAttente, EnCours, Interrompu, Termine, Erreur, Refuse };

std::string_view texte_etat(EtatTransfert etat);
std::optional<EtatTransfert> lire_etat(std::string_view texte);

struct Transfert {
  std::string id;
  std::uint32_t source = 0;
  std::string indicatif;
  std::string genre;  // "fichier" or "pack"
  std::string offre;
  std::string nom;
  std::string version;
  std::uint64_t octets = 0;
  std::string sha256;
  std::uint32_t pour = 0xFFFFFFFF;
  std::uint64_t fait = 0;
  double debit = 0;
  EtatTransfert etat = EtatTransfert::Propose;
  std::optional<std::string> erreur;
  std::uint64_t le_ms = 0;
  std::optional<std::string> chemin;
  bool masque = false;
  // In memory only, on the monotonic clock: no attempt before it.
  std::chrono::steady_clock::time_point pas_avant{};
  bool operator==(const Transfert&) const = default;
};

// The record as JSON, its 17 keys in their order.
nlohmann::ordered_json json_transfert(const Transfert& t);
// One compact object with the 17 keys in their order.
void ecrire_transfert(const Transfert& t, std::string& sortie);
// A compact array of them.
void ecrire_liste_transferts(const std::vector<Transfert>& liste, std::string& sortie);

struct ListeTransfertsLue {
  std::vector<Transfert> transferts;
  std::size_t ignores = 0;  // elements that are not a valid record
};

// A text that is not a JSON array gives an empty list; an element that is
// not a valid record is left out, the others kept in their order. Running
// transfers come back waiting, with no rate.
ListeTransfertsLue lire_liste_transferts_texte(std::string_view texte);

// `transferts.json` of the sharing folder; empty when it is missing,
// unreadable or encrypted under a locked vault. The elements left out are
// counted on the error stream.
std::vector<Transfert> lire_transferts(const std::filesystem::path& dossier_partage);

}  // namespace kavelo::moteur::partage
